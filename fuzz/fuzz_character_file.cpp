// Fuzz target: loads arbitrary bytes as a character file, as the host's loader does.
// Any input must end in a loaded character or in no character with an error: never a
// crash, a hang, a leak or an object freed twice. A loaded character is stored again
// and the stored bytes loaded once more, so every object the file made is also walked
// by the writer. Message boxes are answered silently, and the profile points the
// picture folder (which a transport reads its picture from) at an empty folder of its
// own, so no input reaches the files of the working folder.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "model/character.h"
#include "model/character_file.h"
#include "platform/msgbox.h"
#include "platform/winapp.h"

namespace {

struct Surroundings {
    Surroundings() {
        AfxSetMessageBoxHandler([](const CString&, UINT type) { return AfxDefaultMessageBoxAnswer(type); });
        char folder[] = "/tmp/fuzz_character_file.XXXXXX";
        if (!mkdtemp(folder)) return;
        m_folder = folder;
        m_pictures = m_folder + "/pictures";
        m_profile = m_folder + "/profile.ini";
        AfxGetApp()->SetProfilePath(m_profile.c_str());
        AfxGetApp()->WriteProfileString("FILE LOCATIONS", "PICTUREFILE", m_pictures.c_str());
    }
    ~Surroundings() {
        if (m_folder.empty()) return;
        unlink(m_profile.c_str());
        rmdir(m_folder.c_str());
    }
    std::string m_folder, m_pictures, m_profile;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static Surroundings surroundings;
    std::unique_ptr<CChar_Character> character(LoadCharacterFromBytes(data, size));
    if (!character) return 0;
    // What loads must store, and what it stores must load again.
    const std::vector<BYTE> stored = StoreCharacterToBytes(*character);
    std::unique_ptr<CChar_Character> again(LoadCharacterFromBytes(stored.data(), stored.size()));
    if (!again) __builtin_trap();
    return 0;
}

// Fuzz target: loads arbitrary bytes as a character file, as the host's loader does.
// Any input must end in a loaded character or in no character with an error: never a
// crash, a hang, a leak or an object freed twice. A loaded character is stored again
// and the stored bytes loaded once more, so every object the file made is also walked
// by the writer. Message boxes are answered silently, and the profile points the
// picture folder (which a transport reads its picture from) at a folder of its own, so
// no input reaches the files of the working folder.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "fuzz_surroundings.h"
#include "model/character.h"
#include "model/character_file.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static FuzzSurroundings surroundings("fuzz_character_file");
    std::unique_ptr<CChar_Character> character(LoadCharacterFromBytes(data, size));
    if (!character) return 0;
    // What loads must store, and what it stores must load again.
    const std::vector<BYTE> stored = StoreCharacterToBytes(*character);
    std::unique_ptr<CChar_Character> again(LoadCharacterFromBytes(stored.data(), stored.size()));
    if (!again) __builtin_trap();
    return 0;
}

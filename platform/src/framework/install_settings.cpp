// Settings of the installation, read from kwzdrask.conf (see install_settings.h).
#include "platform/install_settings.h"

#include <dlfcn.h>
#include <string.h>

#include <cstdlib>
#include <string>
#include <vector>

#include "platform/profile.h"

CString KWZGetInstallSettingsPath() {
    const char* fromEnvironment = std::getenv("KWZDRASK_CONF");
    if (fromEnvironment && *fromEnvironment) return fromEnvironment;

    // The folder of this library, found through the address of one of its functions.
    Dl_info info{};
    std::string library;
    if (dladdr(reinterpret_cast<void*>(&KWZGetInstallSettingsPath), &info) && info.dli_fname)
        library = info.dli_fname;
    size_t slash = library.rfind('/');
    std::string folder = slash == std::string::npos ? std::string(".") : library.substr(0, slash);
    return CString(folder + "/../etc/kwzdrask.conf");
}

CString KWZGetInstallSetting(LPCTSTR section, LPCTSTR key, LPCTSTR defaultValue) {
    CString path = KWZGetInstallSettingsPath();
    std::vector<char> buffer(1024);
    for (;;) {
        DWORD size = static_cast<DWORD>(buffer.size());
        DWORD length = GetPrivateProfileString(section, key, defaultValue, buffer.data(), size, path);
        // A value that (nearly) filled the buffer may have been cut, never inside a UTF-8
        // character, so up to 3 bytes short of the end: read it again with more room.
        if (length + 4 < size || buffer.size() >= (1u << 20)) return CString(buffer.data(), static_cast<int>(length));
        buffer.resize(buffer.size() * 4);
    }
}

namespace {

class SecretText {
public:
    explicit SecretText(CString text) : m_text(std::move(text)) {}
    ~SecretText() { explicit_bzero(m_text.GetBuffer(0), static_cast<size_t>(m_text.GetLength())); }
    SecretText(const SecretText&) = delete;
    SecretText& operator=(const SecretText&) = delete;
    const CString& Text() const { return m_text; }

private:
    CString m_text;
};

}  // namespace

const CString& KWZGetDatabaseConnectString() {
    static const SecretText connect(";PWD=" + KWZGetInstallSetting("Database", "Password", ""));
    return connect.Text();
}

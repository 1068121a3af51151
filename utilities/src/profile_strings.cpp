// Values read from INI files that the caller names.
#include "KWZUtilities.h"
#include "platform/crt.h"
#include "platform/profile.h"

namespace {

// The value is read into a buffer of this many characters, so it comes back cut to one less.
constexpr DWORD kValueBufferSize = 355;

}  // namespace

CString GetPvtProfStr(CString section, CString key, CString defaultValue, CString iniFile) {
    char buffer[kValueBufferSize];
    DWORD length = GetPrivateProfileString(section, key, defaultValue, buffer, kValueBufferSize, iniFile);
    return CString(buffer, static_cast<int>(length));
}

CString GetPvtProfStr(int section, CString key, CString defaultValue, CString iniFile) {
    char name[34];
    return GetPvtProfStr(CString(_itoa(section, name, 10)), key, defaultValue, iniFile);
}

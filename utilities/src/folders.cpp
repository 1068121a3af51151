// The folders that the running program's profile names under "FILE LOCATIONS", and file
// names joined to them. A file name that comes from a profile value or a stored file is
// kept inside its folder.
#include <string>

#include "KWZUtilities.h"
#include "platform/winapp.h"

namespace {

constexpr const char* kSection = "FILE LOCATIONS";

// The folder with its "/"; an unset folder is the working folder.
CString Folder(LPCTSTR key) {
    CString folder = AfxGetApp()->GetProfileString(kSection, key, "");
    if (folder.IsEmpty()) return CString("./");
    if (folder.Right(1) != "/") folder += '/';
    return folder;
}

// The folder joined with the last component of the file name ("/" and "\" both separate
// components, as a name written on Windows uses "\"); an empty, "." or ".." component
// would not name a file in the folder and gives the folder alone.
CString InFolder(LPCTSTR key, const CString& fileName) {
    const std::string& name = fileName.str();
    size_t cut = name.find_last_of("/\\");
    CString last = cut == std::string::npos ? fileName : CString(name.substr(cut + 1));
    if (last.IsEmpty() || last == "." || last == "..") return Folder(key);
    return Folder(key) + last;
}

}  // namespace

CString GetDatabaseDir() { return Folder("DATABASE"); }
CString GetDatabaseDir(CString fileName) { return InFolder("DATABASE", fileName); }
CString GetCharacterDir() { return Folder("CHARACTERFILE"); }
CString GetCharacterDir(CString fileName) { return InFolder("CHARACTERFILE", fileName); }
CString GetTemplateDir() { return Folder("TEMPLATEFILE"); }
CString GetTemplateDir(CString fileName) { return InFolder("TEMPLATEFILE", fileName); }
CString GetPictureDir() { return Folder("PICTUREFILE"); }
CString GetPictureDir(CString fileName) { return InFolder("PICTUREFILE", fileName); }

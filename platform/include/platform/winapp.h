// CWinApp: the process's application object and its profile.
//
// One application object serves the whole process (the platform library holds it): the
// first CWinApp a program constructs becomes it; when no program has made one, AfxGetApp
// gives a default application object, made on first use and named after the executable.
//
// The profile is an INI file (see ini_file.h in the platform sources for its form):
// - after SetRegistryKey(key): $XDG_CONFIG_HOME/<key>/<application name>.ini, or
//   ~/.config/<key>/<application name>.ini when XDG_CONFIG_HOME is unset, empty or relative;
// - without a registry key: <executable name>.ini in the working folder, as the framework
//   keeps a program's INI profile under the executable's name;
// - after SetProfilePath(path): that file, whatever the key (an empty path undoes it).
// The key and the names become single folder and file names ("/" and "\" turn into "_"),
// and section and entry names are only ever looked up in the file, never part of its path.
#pragma once
#include <span>

#include "platform/api.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

class KWZ_PLATFORM_API CWinApp {
public:
    // With no name, the application takes the executable's name.
    explicit CWinApp(LPCTSTR appName = nullptr);
    virtual ~CWinApp();
    CWinApp(const CWinApp&) = delete;
    CWinApp& operator=(const CWinApp&) = delete;

    virtual BOOL InitInstance();
    virtual int ExitInstance();

    // Keeps the profile under this key (a folder of the user's configuration folder).
    void SetRegistryKey(LPCTSTR key);

    // The entry's text; the default (null: the empty text) when the section or entry is
    // missing, or when the profile cannot be read (reported once on stderr).
    CString GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue = nullptr);
    // The entry read as a signed decimal number (no digits: 0); the default when missing.
    UINT GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue);
    // Sets the entry; a null value removes the entry, a null entry the whole section.
    // Every value reads back as written (one with blanks at its ends or quotes around it
    // is stored between double quotes). FALSE when the profile cannot be written, the
    // text would not read back as written (a line break, "=" in an entry name, "]" in a
    // section name) or the profile would grow past 4 MiB; the profile is then unchanged.
    BOOL WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value);
    BOOL WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value);

    // One entry of WriteProfileStrings, read as WriteProfileString reads its arguments.
    struct ProfileEntry {
        LPCTSTR section;
        LPCTSTR entry;
        LPCTSTR value;
    };
    // Our addition: sets the entries in order in one write of the profile, so that the
    // profile holds all of them or, with FALSE, none (nothing is written when any entry
    // would be refused, or when the write fails part way).
    BOOL WriteProfileStrings(std::span<const ProfileEntry> entries);

    // Points the profile at a file of the caller's (a test host's own INI file).
    void SetProfilePath(const CString& iniPath);
    // The file the profile is read from and written to.
    CString GetProfilePath() const;

    // Read-only views of the names: the application's name, the executable's name
    // (without folder) and the registry key (null until SetRegistryKey).
    LPCTSTR m_pszAppName;
    LPCTSTR m_pszExeName;
    LPCTSTR m_pszRegistryKey;

private:
    struct DefaultTag {};
    CWinApp(DefaultTag);  // the default application object, which does not register itself
    friend KWZ_PLATFORM_API CWinApp* AfxGetApp();

    CString m_strAppName;
    CString m_strExeName;
    CString m_strRegistryKey;
    CString m_strProfilePath;
};

// The process's application object; never null.
KWZ_PLATFORM_API CWinApp* AfxGetApp();

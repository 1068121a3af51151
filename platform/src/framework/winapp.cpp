// The application object: its registration, its names and its INI profile.
#include "platform/winapp.h"

#include <pwd.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "ini_file.h"

namespace {

// It is cleared when that object is destroyed, and from then on AfxGetApp falls back to a default
// object.
CWinApp* g_theApp = nullptr;  // the first application object a program constructed

CString ExecutableName() {
    char path[PATH_MAX];
    // readlink writes no terminating NUL, so the string is built from the returned length.
    ssize_t n = readlink("/proc/self/exe", path, sizeof path - 1);
    if (n > 0) {
        std::string full(path, static_cast<std::size_t>(n));
        std::size_t slash = full.rfind('/');
        std::string name = slash == std::string::npos ? full : full.substr(slash + 1);
        if (!name.empty()) return CString(name);
    }
    if (program_invocation_short_name && *program_invocation_short_name) return CString(program_invocation_short_name);
    return CString("KWZDrask");
}

// A name used as one folder or file name: it can never reach another folder.
std::string PathComponent(LPCTSTR name) {
    // For example, "a/b" becomes "a_b", and "..", "." or an empty name become "_".
    std::string s(name ? name : "");
    for (char& c : s)
        if (c == '/' || c == '\\') c = '_';
    if (s.empty() || s == "." || s == "..") s = "_";
    return s;
}

// The user's configuration folder, as the XDG base-directory rules name it.
std::string ConfigHome() {
    // A relative XDG_CONFIG_HOME is ignored. Without HOME the password database is asked, and
    // failing both the working folder is used. With HOME=/home/u the result is /home/u/.config.
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    if (xdg && xdg[0] == '/') return xdg;
    const char* home = std::getenv("HOME");
    if (!home || !*home) {
        const passwd* pw = getpwuid(getuid());
        home = pw ? pw->pw_dir : nullptr;
    }
    return std::string(home && *home ? home : ".") + "/.config";
}

// Null becomes no value, so in a Change a null entry removes the section and a null value removes
// the entry.
std::optional<std::string_view> Optional(LPCTSTR text) {
    if (!text) return std::nullopt;
    return std::string_view(text);
}

}  // namespace

// The delegated constructor first names the app after the executable; a non-empty appName then
// replaces that name.
CWinApp::CWinApp(LPCTSTR appName) : CWinApp(DefaultTag{}) {
    if (appName && *appName) {
        m_strAppName = appName;
        // The pointer aims into m_strAppName, so it is set again whenever that string is assigned.
        m_pszAppName = m_strAppName.GetString();
    }
    if (!g_theApp) g_theApp = this;
}

CWinApp::CWinApp(DefaultTag)
    : m_pszAppName(nullptr), m_pszExeName(nullptr), m_pszRegistryKey(nullptr), m_strExeName(ExecutableName()) {
    m_strAppName = m_strExeName;
    m_pszAppName = m_strAppName.GetString();
    m_pszExeName = m_strExeName.GetString();
}

CWinApp::~CWinApp() {
    if (g_theApp == this) g_theApp = nullptr;
}

BOOL CWinApp::InitInstance() { return TRUE; }

int CWinApp::ExitInstance() { return 0; }

void CWinApp::SetRegistryKey(LPCTSTR key) {
    m_strRegistryKey = key ? key : "";
    // An empty key counts as no key, so GetProfilePath then falls back to the file named after the
    // executable.
    m_pszRegistryKey = m_strRegistryKey.IsEmpty() ? nullptr : m_strRegistryKey.GetString();
}

void CWinApp::SetProfilePath(const CString& iniPath) { m_strProfilePath = iniPath; }

// An explicit path wins. With a registry key "Tools" and app name "View" the path is
// $HOME/.config/Tools/View.ini. Otherwise it is the executable's name plus ".ini", relative to the
// working folder.
CString CWinApp::GetProfilePath() const {
    if (!m_strProfilePath.IsEmpty()) return m_strProfilePath;
    if (m_pszRegistryKey && *m_pszRegistryKey)
        return CString(ConfigHome() + "/" + PathComponent(m_pszRegistryKey) + "/" + PathComponent(m_pszAppName) + ".ini");
    return CString(PathComponent(m_pszExeName) + ".ini");
}

CString CWinApp::GetProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR defaultValue) {
    if (section && entry) {
        if (std::optional<std::string> value = kwz::ini::ReadValue(GetProfilePath().str(), section, entry))
            return CString(std::move(*value));
    }
    return CString(defaultValue);
}

UINT CWinApp::GetProfileInt(LPCTSTR section, LPCTSTR entry, int defaultValue) {
    std::optional<std::string> value;
    if (section && entry) value = kwz::ini::ReadValue(GetProfilePath().str(), section, entry);
    if (!value) return static_cast<UINT>(defaultValue);
    // Text with no leading number parses as 0 rather than the default. The result is clamped to
    // the int range, so "99999999999" gives INT_MAX, and -1 comes back as the UINT 0xFFFFFFFF.
    long long number = std::strtoll(value->c_str(), nullptr, 10);
    if (number > INT_MAX) number = INT_MAX;
    if (number < INT_MIN) number = INT_MIN;
    return static_cast<UINT>(static_cast<int>(number));
}

BOOL CWinApp::WriteProfileString(LPCTSTR section, LPCTSTR entry, LPCTSTR value) {
    const ProfileEntry one{section, entry, value};
    return WriteProfileStrings(std::span(&one, 1));
}

BOOL CWinApp::WriteProfileStrings(std::span<const ProfileEntry> entries) {
    std::vector<kwz::ini::Change> changes;
    changes.reserve(entries.size());
    for (const ProfileEntry& e : entries) {
        if (!e.section) return FALSE;
        // A null entry drops the value and removes the whole section. A null section in any
        // element fails the batch before anything is written.
        changes.push_back({e.section, Optional(e.entry), e.entry ? Optional(e.value) : std::nullopt});
    }
    // All changes go through a single file replacement, so either every change applies or none
    // does.
    return kwz::ini::WriteValues(GetProfilePath().str(), changes) ? TRUE : FALSE;
}

BOOL CWinApp::WriteProfileInt(LPCTSTR section, LPCTSTR entry, int value) {
    return WriteProfileString(section, entry, std::to_string(value).c_str());
}

CWinApp* AfxGetApp() {
    if (g_theApp) return g_theApp;
    // It is created on the first call made while no application object is registered and is never
    // freed, so the pointer stays valid until exit.
    static CWinApp* const defaultApp = new CWinApp(CWinApp::DefaultTag{});
    return defaultApp;
}

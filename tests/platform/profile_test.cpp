// INI files: lookups as the Windows profile functions make them, robustness against files
// that are not INI text, and the application profile's location and writing.
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "platform/profile.h"
#include "platform/winapp.h"
#include "support/file_size_limit.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

using kwztest::ScopedEnv;
using kwztest::ScopedWorkingDir;
using kwztest::TempDir;

// Writes a file below the folder (creating its folders) and returns its path.
std::string WriteFile(const TempDir& dir, const std::string& name, const std::string& content) {
    std::string path = dir.File(name);
    // Creating the parent folders first lets names such as "sub/inner.ini" be written; the
    // temporary ofstream closes at the end of the statement, so the content is in the file before
    // the path is returned.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    std::ofstream(path, std::ios::binary) << content;
    return path;
}

std::string ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    // Reading the whole buffer in binary mode gives back carriage returns and NUL bytes unchanged,
    // which the exact comparisons below depend on.
    text << in.rdbuf();
    return text.str();
}

// The value GetPrivateProfileString gives, with a buffer as large as the utilities use.
std::string Lookup(const char* section, const char* key, const char* defaultValue, const std::string& file) {
    // A value longer than 354 characters is cut to fit this buffer with its NUL.
    char buffer[355];
    DWORD n = GetPrivateProfileString(section, key, defaultValue, buffer, sizeof buffer, file.c_str());
    // Every lookup also checks that the returned count leaves out the NUL and equals the length of
    // the string written.
    EXPECT_EQ(n, std::string(buffer).size());
    return buffer;
}

// The sample holds a comment, an entry before any section, a CRLF line, a line without '=', a
// repeated key and a second section whose name differs only in case.
const char kSample[] =
    "; a comment line\n"
    "orphan=before any section\n"
    "[FILE LOCATIONS]\n"
    "DATABASE =  /data/games  \r\n"
    "Quoted=\"  spaced  \"\n"
    "Single='x'\n"
    "Mismatched=\"abc'\n"
    "Empty=\n"
    "NoEquals\n"
    "DATABASE=a second entry of the same key\n"
    "\n"
    "[  Spaced Section  ]\n"
    "Key=inner\n"
    "[file locations]\n"
    "CHARACTERFILE=from a second section of the same name\n";

struct LookupCase {
    const char* section;
    const char* key;
    const char* defaultValue;
    const char* expected;
};

class IniLookup : public ::testing::Test {
protected:
    TempDir dir;
    std::string file = WriteFile(dir, "sample.ini", kSample);
};

TEST_F(IniLookup, FindsValuesAsWindowsReadsThem) {
    const LookupCase cases[] = {
        {"FILE LOCATIONS", "DATABASE", "d", "/data/games"},        // blanks around key and value dropped
        {"file locations", "database", "d", "/data/games"},        // names compare without case
        {"FILE LOCATIONS", "Quoted", "d", "  spaced  "},           // matching quotes removed, inside kept
        {"FILE LOCATIONS", "Single", "d", "x"},
        {"FILE LOCATIONS", "Mismatched", "d", "\"abc'"},           // unmatched quotes stay
        {"FILE LOCATIONS", "Empty", "d", ""},                      // present but empty: not the default
        {"FILE LOCATIONS", "NoEquals", "d", "d"},
        {"Spaced Section", "Key", "d", "inner"},
        {"FILE LOCATIONS", "CHARACTERFILE", "d", "d"},             // only the first section of a name counts
        {"", "orphan", "d", "d"},                                  // entries before any section belong to none
        {"Missing", "DATABASE", "fallback", "fallback"},
        {"FILE LOCATIONS", "Missing", "fallback", "fallback"},
        {"FILE LOCATIONS", "Missing", "fallback  ", "fallback"},   // the default loses trailing blanks
        {"FILE LOCATIONS", "Missing", nullptr, ""},
        {nullptr, "DATABASE", "d", "d"},
        {"FILE LOCATIONS", nullptr, "d", "d"},
    };
    // A null section or key is shown as "(null)", because building a std::string from a null
    // pointer is not allowed.
    for (const LookupCase& c : cases) {
        SCOPED_TRACE(std::string(c.section ? c.section : "(null)") + "/" + (c.key ? c.key : "(null)"));
        EXPECT_EQ(Lookup(c.section, c.key, c.defaultValue, file), c.expected);
    }
}

TEST_F(IniLookup, CutsTheValueToTheBufferLessOne) {
    std::string longValue(400, 'v');
    // The "start" prefix makes a cut taken from the wrong end of the value show up.
    longValue.replace(0, 5, "start");
    std::string path = WriteFile(dir, "long.ini", "[S]\nK=" + longValue + "\n");
    // 355 bytes hold 354 characters and the NUL; a default longer than the buffer is cut the same
    // way.
    EXPECT_EQ(Lookup("S", "K", "", path), longValue.substr(0, 354));
    EXPECT_EQ(Lookup("S", "Missing", longValue.c_str(), path), longValue.substr(0, 354));

    char small[4] = "???";
    // A buffer of one byte has room only for the NUL, so the count is 0 and the text is empty.
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", small, 1, path.c_str()), 0u);
    EXPECT_STREQ(small, "");
    small[0] = '?';
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", small, 0, path.c_str()), 0u);
    EXPECT_EQ(small[0], '?');  // nothing written, not even the NUL
    // A null buffer gives a count of 0 instead of a write.
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", nullptr, 10, path.c_str()), 0u);
}

TEST_F(IniLookup, CutNeverSplitsAUtf8Character) {
    std::string path = WriteFile(dir, "utf8.ini", "[S]\nK=a\xC3\xA9z\n");  // "aéz"
    char buffer[8];
    // Three bytes leave room for two characters, and the second would be only the first byte of
    // "é", so only "a" is kept and the count is 1.
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", buffer, 3, path.c_str()), 1u);
    EXPECT_STREQ(buffer, "a");
    // Four bytes hold "a" and both bytes of "é", a count of 3.
    EXPECT_EQ(GetPrivateProfileString("S", "K", "", buffer, 4, path.c_str()), 3u);
    EXPECT_STREQ(buffer, "a\xC3\xA9");
}

TEST_F(IniLookup, FilesThatAreNotIniTextGiveTheDefault) {
    // The explicit length of 11 keeps the NUL and control bytes, which a constructor stopping at
    // the first NUL would drop; with them the file is not text, and even its well-formed K=v line
    // is not used.
    std::string binary = WriteFile(dir, "binary.ini", std::string("[S]\nK=v\n\0\x01\x02", 11));
    std::string folder = dir.File("folder.ini");
    std::filesystem::create_directory(folder);
    std::string fifo = dir.File("pipe.ini");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);  // opening must not wait for a writer
    std::string huge = WriteFile(dir, "huge.ini", "[S]\nK=v\n");
    // Growing the file pads it with zeros up to 5 MiB; the test expects the default from a file
    // this large.
    std::filesystem::resize_file(huge, 5 * 1024 * 1024);
    std::string unreadable = WriteFile(dir, "unreadable.ini", "[S]\nK=v\n");
    // Mode 0 takes every permission away from the file.
    chmod(unreadable.c_str(), 0);

    for (const std::string& path : {dir.File("missing.ini"), binary, folder, fifo, huge, std::string("/dev/zero"),
                                    std::string(""), unreadable}) {
        SCOPED_TRACE(path);
        if (path == unreadable && geteuid() == 0) continue;  // the superuser reads it anyway
        EXPECT_EQ(Lookup("S", "K", "default", path), "default");
    }
    char buffer[16];
    // A null file name gives the default too, and its count of 7 is the length of "default".
    EXPECT_EQ(GetPrivateProfileString("S", "K", "default", buffer, sizeof buffer, nullptr), 7u);
}

TEST_F(IniLookup, NameWithoutFolderIsLookedUpInTheWorkingFolder) {
    WriteFile(dir, "drask.ini", "[All]\nEra=medieval\n");
    WriteFile(dir, "sub/inner.ini", "[All]\nEra=space\n");
    ScopedWorkingDir cwd(dir.Path());
    EXPECT_EQ(Lookup("All", "Era", "", "drask.ini"), "medieval");
    // The backslash is taken as a folder separator, so "sub\inner.ini" is found as sub/inner.ini
    // below the working folder.
    EXPECT_EQ(Lookup("All", "Era", "", "sub\\inner.ini"), "space");  // "\" separates folders
}

// The application profile of a program that sets its registry key, in a configuration
// folder of the test's own.
class ApplicationProfile : public ::testing::Test {
protected:
    TempDir config;
    // Points XDG_CONFIG_HOME at the test's own folder while the fixture lives, so each profile is
    // written there.
    ScopedEnv xdg{"XDG_CONFIG_HOME", config.Path()};
};

TEST_F(ApplicationProfile, RegistryKeyKeepsTheProfileInTheConfigurationFolder) {
    CWinApp app("KWZTestProgram");
    app.SetRegistryKey("Corvessa");
    // With a registry key, the profile is <configuration folder>/<key>/<application name>.ini.
    std::string expected = config.File("Corvessa/KWZTestProgram.ini");
    EXPECT_EQ(app.GetProfilePath(), expected.c_str());
    EXPECT_STREQ(app.m_pszRegistryKey, "Corvessa");

    // The first write creates the key's folder, which does not exist yet.
    ASSERT_TRUE(app.WriteProfileString("DATABASE", "USERDEFINED", "user.db"));  // creates the folder
    ASSERT_TRUE(app.WriteProfileInt("CHARACTER", "STARTINGPOINTS", 150));
    // Sections appear in the order they were first written, with a blank line between them and no
    // blanks around '='.
    EXPECT_EQ(ReadFile(expected), "[DATABASE]\nUSERDEFINED=user.db\n\n[CHARACTER]\nSTARTINGPOINTS=150\n");
    EXPECT_EQ(app.GetProfileString("database", "userdefined"), "user.db");
    EXPECT_EQ(app.GetProfileInt("CHARACTER", "STARTINGPOINTS", 200), 150u);
    EXPECT_EQ(app.GetProfileString("CHARACTER", "Missing", "200"), "200");
    // Without a default, a missing entry reads as the empty string.
    EXPECT_EQ(app.GetProfileString("CHARACTER", "Missing"), "");
}

TEST_F(ApplicationProfile, ConfigurationFolderFallsBackToHome) {
    TempDir home;
    ScopedEnv homeVar("HOME", home.Path());
    CWinApp app("KWZTestProgram");
    app.SetRegistryKey("Corvessa");
    // An unset, an empty and a relative XDG_CONFIG_HOME are each passed over, and every one falls
    // back to $HOME/.config.
    for (const std::optional<std::string>& xdgValue : {std::optional<std::string>(), std::optional<std::string>(""),
                                                       std::optional<std::string>("relative/config")}) {
        ScopedEnv xdgVar("XDG_CONFIG_HOME", xdgValue);
        EXPECT_EQ(app.GetProfilePath(), (home.File(".config/Corvessa/KWZTestProgram.ini")).c_str());
    }
}

TEST_F(ApplicationProfile, NamesNeverLeaveTheConfigurationFolder) {
    CWinApp app("../../escape/app");
    app.SetRegistryKey("../key");
    std::string path = app.GetProfilePath().str();
    // Each '/' in the key and the application name becomes '_', so "../key" becomes the single
    // folder ".._key" and "../../escape/app" the single file name ".._.._escape_app.ini", both
    // inside the configuration folder.
    EXPECT_EQ(path, config.File(".._key/.._.._escape_app.ini"));

    // A section or entry name is looked up in the profile, never used as a path.
    ASSERT_TRUE(app.WriteProfileString("../../outside", "../entry", "kept inside"));
    EXPECT_EQ(app.GetProfileString("../../outside", "../entry"), "kept inside");
    // The walk counts exactly two entries, so no folder was made from the section or entry name.
    EXPECT_EQ(std::distance(std::filesystem::recursive_directory_iterator(config.Path()),
                            std::filesystem::recursive_directory_iterator()),
              2);  // the key's folder and the one profile file
}

TEST_F(ApplicationProfile, WithoutRegistryKeyTheProfileIsTheExecutablesIniInTheWorkingFolder) {
    CWinApp app("Another Name");
    EXPECT_EQ(app.m_pszRegistryKey, nullptr);
    // Without a key the profile path is the executable's name plus ".ini", a relative path, so it
    // resolves against the working folder.
    EXPECT_EQ(app.GetProfilePath(), CString(app.m_pszExeName) + ".ini");
    EXPECT_STREQ(app.m_pszExeName, "platform_tests");

    ScopedWorkingDir cwd(config.Path());
    // The file is written after the working folder changes, and the read below finds it there.
    WriteFile(config, "platform_tests.ini", "[FILE LOCATIONS]\nPICTUREFILE=pictures\n");
    EXPECT_EQ(app.GetProfileString("FILE LOCATIONS", "PICTUREFILE"), "pictures");
}

TEST(ApplicationObject, FirstProgramApplicationIsTheProcesssOne) {
    // Before the test makes any application, AfxGetApp gives a fallback named after the
    // executable.
    CWinApp* fallback = AfxGetApp();
    ASSERT_NE(fallback, nullptr);
    EXPECT_STREQ(fallback->m_pszAppName, "platform_tests");  // named after the executable
    {
        CWinApp first("First");
        CWinApp second("Second");
        // The second application does not replace the first one.
        EXPECT_EQ(AfxGetApp(), &first);
        EXPECT_STREQ(AfxGetApp()->m_pszAppName, "First");
    }
    EXPECT_EQ(AfxGetApp(), fallback);  // a destroyed application is never handed out
}

// A test host's own profile file, written and read through the application object.
class HostProfile : public ::testing::Test {
protected:
    // The host's file is set on the process's application for each test, and the destructor clears
    // the path again before dir removes the file's folder.
    HostProfile() { AfxGetApp()->SetProfilePath(CString(path)); }
    ~HostProfile() override { AfxGetApp()->SetProfilePath(CString()); }

    TempDir dir;
    // The host's file has a comment line, a value with " ; " inside it and a blank line between
    // its sections, and the writing tests check that these lines survive.
    std::string path = WriteFile(dir, "host.ini",
                                 "; written by the host\n"
                                 "[DATABASE]\n"
                                 "B5 = basic.db ; not a comment here\n"
                                 "\n"
                                 "[FILE LOCATIONS]\n"
                                 "DATABASE=/games/db\n");
};

TEST_F(HostProfile, ReadsTheHostsFile) {
    CWinApp* app = AfxGetApp();
    EXPECT_EQ(app->GetProfilePath(), path.c_str());
    EXPECT_EQ(app->GetProfileString("FILE LOCATIONS", "DATABASE"), "/games/db");
    // A ';' after the value is kept as part of it; only a line starting with ';' is a comment.
    EXPECT_EQ(app->GetProfileString("DATABASE", "B5"), "basic.db ; not a comment here");
    EXPECT_EQ(app->GetProfileString(nullptr, "B5", "d"), "d");
    // The default of -4 comes back as the UINT it converts to.
    EXPECT_EQ(app->GetProfileInt("DATABASE", "Missing", -4), static_cast<UINT>(-4));
    // "/games/db" starts with no digit, so the entry reads as 0 and the default of 7 is not used.
    EXPECT_EQ(app->GetProfileInt("FILE LOCATIONS", "DATABASE", 7), 0u);  // no digits
}

TEST_F(HostProfile, WritingKeepsEveryOtherLine) {
    CWinApp* app = AfxGetApp();
    // The key matches despite its case and blanks, and the line is rewritten with the key as given
    // here, trimmed to "b5", and with no blanks around '='.
    ASSERT_TRUE(app->WriteProfileString("database", " b5 ", "basic2.db"));  // replaces the entry in place
    ASSERT_TRUE(app->WriteProfileString("DATABASE", "USERDEFINED", "user.db"));  // after the section's last entry
    // A null value removes the entry while the section header stays.
    ASSERT_TRUE(app->WriteProfileString("FILE LOCATIONS", "DATABASE", nullptr)); // removes the entry
    EXPECT_EQ(ReadFile(path),
              "; written by the host\n"
              "[DATABASE]\n"
              "b5=basic2.db\n"
              "USERDEFINED=user.db\n"
              "\n"
              "[FILE LOCATIONS]\n");
    // A null key removes the whole section; the expected file shows that the blank line before the
    // next section goes with it.
    ASSERT_TRUE(app->WriteProfileString("DATABASE", nullptr, nullptr));  // removes the section
    // Removing from a section that does not exist still succeeds, and the file is left as it was.
    ASSERT_TRUE(app->WriteProfileString("Missing", "Key", nullptr));     // nothing to remove
    EXPECT_EQ(ReadFile(path), "; written by the host\n[FILE LOCATIONS]\n");
}

TEST_F(HostProfile, RefusesWritesThatWouldNotReadBackAndChangesNothing) {
    CWinApp* app = AfxGetApp();
    std::string before = ReadFile(path);
    // Each write is refused because its text would not read back: the newline would start a new
    // section, the '=' in the key would split the line earlier, the ']' would end the section
    // header, the blank key trims to nothing, and the section is null.
    EXPECT_FALSE(app->WriteProfileString("DATABASE", "B5", "x\n[Injected]\nK=v"));
    EXPECT_FALSE(app->WriteProfileString("DATABASE", "B5=", "x"));
    EXPECT_FALSE(app->WriteProfileString("DATA]BASE", "B5", "x"));
    EXPECT_FALSE(app->WriteProfileString("DATABASE", "  ", "x"));
    EXPECT_FALSE(app->WriteProfileString(nullptr, "B5", "x"));
    EXPECT_EQ(ReadFile(path), before);
}

// Several entries go in one write of the profile: it holds them all, or none of them.
TEST_F(HostProfile, SeveralEntriesAreWrittenAllOrNone) {
    CWinApp* app = AfxGetApp();
    const std::string before = ReadFile(path);
    // The second entry is invalid, so the first, valid one is not written either.
    const CWinApp::ProfileEntry refused[] = {{"DATABASE", "B6", "six.db"}, {"DATABASE", "B7=", "x"}};
    EXPECT_FALSE(app->WriteProfileStrings(refused)) << "an entry that would not read back";
    EXPECT_EQ(ReadFile(path), before);

    const CWinApp::ProfileEntry entries[] = {
        {"DATABASE", "B6", "six.db"}, {"FILE LOCATIONS", "DATABASE", nullptr}, {"New", "Key", "value"}};
    {
        // The disk fills part way through the longer new text: the old file stays, whole.
        const kwztest::FileSizeLimit full(before.size());
        // errno is cleared so the EFBIG checked below can only come from this write.
        errno = 0;
        EXPECT_FALSE(app->WriteProfileStrings(entries));
        EXPECT_EQ(errno, EFBIG);
    }
    EXPECT_EQ(ReadFile(path), before);
    // The folder holds only host.ini, so no temporary file is left from the failed write.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(dir.Path()), {}), 1) << "no temporary file is left";

    ASSERT_TRUE(app->WriteProfileStrings(entries));
    // B6 goes after the section's last entry, the emptied section keeps its header, and the new
    // section is added at the end after a blank line.
    EXPECT_EQ(ReadFile(path),
              "; written by the host\n"
              "[DATABASE]\n"
              "B5 = basic.db ; not a comment here\n"
              "B6=six.db\n"
              "\n"
              "[FILE LOCATIONS]\n"
              "\n"
              "[New]\n"
              "Key=value\n");
}

TEST_F(HostProfile, EveryValueReadsBackAsWritten) {
    CWinApp* app = AfxGetApp();
    // The reader trims blanks and strips one matching pair of quotes, so these are the values the
    // writer has to protect for each to come back unchanged through both the application and
    // GetPrivateProfileString.
    const char* const values[] = {"  padded  ", "\tindented", "trailing ", "\"quoted\"", "'single'", "\"\"",
                                  "\"", "'", "a \"b\" c", "\"open", "close'", " ", "", "plain ; text"};
    for (const char* value : values) {
        SCOPED_TRACE(std::string("[") + value + "]");
        ASSERT_TRUE(app->WriteProfileString("Values", "Key", value));
        EXPECT_EQ(app->GetProfileString("Values", "Key", "default"), value);
        char buffer[64];
        GetPrivateProfileString("Values", "Key", "default", buffer, sizeof buffer, path.c_str());
        EXPECT_STREQ(buffer, value);
    }
    ASSERT_TRUE(app->WriteProfileString("Values", "Key", "plain"));
    EXPECT_NE(ReadFile(path).find("\nKey=plain\n"), std::string::npos) << "a value that needs no quotes gets none";
}

TEST_F(HostProfile, AWriteThatWouldMakeTheFileTooLargeIsRefused) {
    CWinApp* app = AfxGetApp();
    const std::string before = ReadFile(path);
    // The test expects a 4 MiB value to be refused, to leave the file as it was, and to leave the
    // profile able to read and to take later writes.
    const std::string huge(4 * 1024 * 1024, 'x');
    EXPECT_FALSE(app->WriteProfileString("DATABASE", "Huge", huge.c_str()));
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_EQ(app->GetProfileString("FILE LOCATIONS", "DATABASE"), "/games/db") << "the profile still reads";
    EXPECT_TRUE(app->WriteProfileString("DATABASE", "B6", "more.db")) << "and takes later writes";
    EXPECT_EQ(app->GetProfileString("DATABASE", "B6"), "more.db");
}

TEST_F(HostProfile, AProfileThatCannotBeReadIsReportedOnce) {
    CWinApp* app = AfxGetApp();
    // Grown to 5 MiB, the host's file reads like any file too large: both reads give the default
    // and the write is refused, yet stderr must name the path only once, so its first and last
    // positions must be the same.
    std::filesystem::resize_file(path, 5 * 1024 * 1024);
    testing::internal::CaptureStderr();
    EXPECT_EQ(app->GetProfileString("FILE LOCATIONS", "DATABASE", "default"), "default");
    EXPECT_EQ(app->GetProfileString("DATABASE", "B5", "default"), "default");
    EXPECT_FALSE(app->WriteProfileString("DATABASE", "B6", "x"));
    const std::string reported = testing::internal::GetCapturedStderr();
    EXPECT_NE(reported.find(path), std::string::npos) << reported;
    EXPECT_EQ(reported.find(path), reported.rfind(path)) << "once: " << reported;
}

TEST_F(HostProfile, NeverOverwritesAFileItCannotRead) {
    // The explicit length keeps the NUL; the write is refused and the file keeps its exact bytes.
    std::string binary = std::string("[S]\nK=v\n\0binary", 15);
    std::ofstream(path, std::ios::binary | std::ios::trunc) << binary;
    EXPECT_FALSE(AfxGetApp()->WriteProfileString("S", "K", "new"));
    EXPECT_EQ(ReadFile(path), binary);
}

}  // namespace

// Folders from the running program's profile, with file names kept inside them.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "KWZUtilities.h"
#include "platform/winapp.h"
#include "support/temp_dir.h"

namespace {

// Points the program's profile at an INI file of the test's own for its lifetime.
class FoldersTest : public ::testing::Test {
protected:
    // The temporary stream is flushed and closed at the end of the statement, before the profile
    // is pointed at the file.
    void UseProfile(const std::string& text) {
        std::ofstream(m_profile) << text;
        AfxGetApp()->SetProfilePath(m_profile.c_str());
    }
    // Undoes UseProfile before m_dir removes the file, so the next test does not read this test's
    // settings.
    void TearDown() override { AfxGetApp()->SetProfilePath(""); }

    kwztest::TempDir m_dir;
    std::string m_profile = m_dir.File("program.ini");
};

// The same function name fills both pointers; the pointer type picks the overload, with no
// argument for the folder and a CString argument for a file.
struct FolderLookup {
    const char* key;
    CString (*folder)();
    CString (*file)(CString);
};

// The order must match the folders array in the first test, which is indexed in parallel.
const FolderLookup kLookups[] = {
    {"DATABASE", GetDatabaseDir, GetDatabaseDir},
    {"CHARACTERFILE", GetCharacterDir, GetCharacterDir},
    {"TEMPLATEFILE", GetTemplateDir, GetTemplateDir},
    {"PICTUREFILE", GetPictureDir, GetPictureDir},
};

TEST_F(FoldersTest, EachLookupReadsItsOwnKeyAndJoinsWithSlash) {
    UseProfile("[FILE LOCATIONS]\nDATABASE=/srv/db\nCHARACTERFILE=/home/p/chars\n"
               "TEMPLATEFILE=/home/p/templates\nPICTUREFILE=/home/p/pictures\n");
    const char* folders[] = {"/srv/db", "/home/p/chars", "/home/p/templates", "/home/p/pictures"};
    // Each getter must read its own key: a getter reading another key would give the wrong one of
    // the four folders.
    for (size_t i = 0; i < std::size(kLookups); ++i) {
        CString folder = folders[i];
        EXPECT_EQ(kLookups[i].folder(), folder + "/") << kLookups[i].key;
        EXPECT_EQ(kLookups[i].file("x.dat"), folder + "/x.dat") << kLookups[i].key;
    }
}

// DATABASE is empty and the other three keys are absent, and in both cases the working folder "./"
// is used.
TEST_F(FoldersTest, AnUnsetFolderIsTheWorkingFolder) {
    UseProfile("[FILE LOCATIONS]\nDATABASE=\n");
    for (const FolderLookup& lookup : kLookups) {
        EXPECT_EQ(lookup.folder(), "./") << lookup.key;
        EXPECT_EQ(lookup.file("Basic.db"), "./Basic.db") << lookup.key;
    }
}

TEST_F(FoldersTest, ASettingEndingInSlashGetsNoSecondOne) {
    UseProfile("[FILE LOCATIONS]\nDATABASE=/srv/db/\n");
    EXPECT_EQ(GetDatabaseDir(), "/srv/db/");
    EXPECT_EQ(GetDatabaseDir("Basic.db"), "/srv/db/Basic.db");
}

// Only the last name in the given text is kept, with backslashes counted as separators too:
// "../../etc/passwd" becomes "/srv/db/passwd". A name that is ".", "..", empty or ends in a
// separator leaves the folder alone.
TEST_F(FoldersTest, FileNamesStayInsideTheFolder) {
    UseProfile("[FILE LOCATIONS]\nDATABASE=/srv/db\n");
    struct Case {
        const char* fileName;
        const char* path;
    } const cases[] = {
        {"Basic.db", "/srv/db/Basic.db"},
        {"../../etc/passwd", "/srv/db/passwd"},
        {"/etc/passwd", "/srv/db/passwd"},
        {"C:\\Data\\Basic.db", "/srv/db/Basic.db"},  // a name written on Windows
        {"sub/..", "/srv/db/"},                        // refused: the folder alone
        {"..", "/srv/db/"},
        {".", "/srv/db/"},
        {"", "/srv/db/"},
        {"Data\\", "/srv/db/"},
        {"..Basic.db", "/srv/db/..Basic.db"},          // a name, not a step up
    };
    for (const Case& c : cases) EXPECT_EQ(GetDatabaseDir(c.fileName), c.path) << c.fileName;
}

}  // namespace

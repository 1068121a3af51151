// The first start makes the profile and an empty user-defined database in the user's
// folders, and never replaces either.
#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

#include "editor/main_window/first_start.h"
#include "editor/main_window/main_window_logic.h"
#include "editor_fixture.h"
#include "platform/dao.h"
#include "platform/winapp.h"
#include "support/file_size_limit.h"
#include "support/fixture_db.h"
#include "support/held_fifo.h"
#include "support/message_recorder.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace fs = std::filesystem;

namespace {


class FirstStartTest : public ::testing::Test {
protected:
    void TearDown() override { AfxDaoTerm(); }

    kwztest::TempDir home;
    kwztest::ScopedEnv config{"XDG_CONFIG_HOME", home.File("config")};
    kwztest::ScopedEnv data{"XDG_DATA_HOME", home.File("data")};
    CWinApp app{"KWZDrask Editor"};
    const std::string profile = home.File("config/Corvessa/KWZDrask Editor.ini");
    const std::string database = home.File("data/kwzdrask/userdefined.db");

    void SetUp() override { app.SetRegistryKey("Corvessa"); }
};

}  // namespace

TEST_F(FirstStartTest, MakesTheProfileAndAnEmptyDatabaseOfEveryUserTable) {
    ASSERT_EQ(app.GetProfilePath(), profile.c_str());
    const FirstStartResult result = PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str());
    EXPECT_EQ(result.error, "");
    EXPECT_TRUE(result.profileCreated);
    EXPECT_TRUE(result.databaseCreated);
    EXPECT_EQ(app.GetProfileString("FILE LOCATIONS", "DATABASE"), home.File("data/kwzdrask").c_str());
    EXPECT_EQ(app.GetProfileString("DATABASE", "USERDEFINED"), "userdefined.db");
    // The KIT files and templates have a folder of their own beside the database.
    EXPECT_EQ(app.GetProfileString("FILE LOCATIONS", "TEMPLATEFILE"), home.File("data/kwzdrask/templates").c_str());
    EXPECT_TRUE(fs::is_directory(home.File("data/kwzdrask/templates")));
    EXPECT_FALSE(fs::exists(database + ".new"));

    CDaoDatabase db;
    db.Open(database.c_str(), FALSE, FALSE, kwztest::DatabaseConnectString());
    std::vector<CString> tables;
    for (int i = 0; i < db.GetTableDefCount(); ++i) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(i, info, AFX_DAO_ALL_INFO);
        tables.push_back(info.m_strName);
        EXPECT_EQ(info.m_lRecordCount, 0) << info.m_strName;
    }
    EXPECT_EQ(tables, (std::vector<CString>{"Advantages", "Armor", "Disadvantages", "Equipment", "Races", "Racial Advantages",
                                            "Racial Disadvantages", "Skills", "Spells", "Weapons"}));
    db.Close();

    // The editor opens on it: the races, empty, only Add.
    kwztest::MessageRecorder boxes;
    CAfxPrompt prompt;
    kwztest::ScriptedDialogs dialogs;
    MainWindowLogic window(prompt, dialogs);
    window.OnInitDialog();
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_EQ(window.Controls().tableName, "Races");
    EXPECT_EQ(window.Controls().totalNumber, "0");
    EXPECT_FALSE(window.Controls().editEnabled);
    EXPECT_TRUE(window.Controls().addEnabled);
}

TEST_F(FirstStartTest, NeverReplacesAProfileOrADatabaseThatExists) {
    ASSERT_TRUE(PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str()).error.IsEmpty());
    kwztest::ExecuteOn(database, "INSERT INTO [Races] ([Identifier],[ID]) VALUES (1,'Kept');");
    AfxDaoTerm();
    std::ofstream(profile, std::ios::app) << "\n[CHARACTER]\nSTARTINGPOINTS=150\n";
    const std::string profileBefore = kwztest::ReadTextFile(profile);
    const std::string databaseBefore = kwztest::ReadTextFile(database);

    fs::remove(home.File("data/kwzdrask/templates"));  // a folder the profile names is made again

    const FirstStartResult again = PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str());
    EXPECT_TRUE(fs::is_directory(home.File("data/kwzdrask/templates")));
    EXPECT_FALSE(again.profileCreated);
    EXPECT_FALSE(again.databaseCreated);
    EXPECT_EQ(again.error, "");
    EXPECT_EQ(kwztest::ReadTextFile(profile), profileBefore);
    EXPECT_EQ(kwztest::ReadTextFile(database), databaseBefore);
}

TEST_F(FirstStartTest, ADatabaseTheProfileNamesElsewhereIsTheUsersAndIsNotMade) {
    fs::create_directories(fs::path(profile).parent_path());
    std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << home.File("elsewhere")
                           << "\n[DATABASE]\nUSERDEFINED=mine.db\n";
    const FirstStartResult result = PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str());
    EXPECT_FALSE(result.profileCreated);
    EXPECT_FALSE(result.databaseCreated);
    EXPECT_EQ(result.error, "");
    EXPECT_FALSE(fs::exists(home.File("elsewhere/mine.db")));
    // A profile that names no template folder is left so: the working folder serves.
    EXPECT_EQ(app.GetProfileString("FILE LOCATIONS", "TEMPLATEFILE"), "");
    EXPECT_FALSE(fs::exists(home.File("data/kwzdrask/templates")));
}

// A first start that cannot make a usable database leaves none and writes no profile, so
// once the cause is mended (the environment, the schema) the next start is a first start
// again, and makes both in the folders the environment names then.
TEST_F(FirstStartTest, AStartThatMakesNoUsableDatabaseWritesNoProfileAndTheNextStartIsAFirstStart) {
    const std::string empty = home.File("empty.sql"), folder = home.File("schema.sql"),
                      missing = home.File("no-schema.sql"), broken = home.File("broken.sql");
    std::ofstream{empty};
    fs::create_directories(folder);
    std::ofstream(broken) << "CREATE TABLE [Races] ([Identifier] LONG);\nCREATE TABLE oops(;\n";
    // The working schema with blanks after it, one byte past what is read. Both ends of the
    // FIFO are held, so nothing can wait on it.
    const std::string tooLarge = home.File("large.sql");
    std::string padded = kwztest::ReadTextFile(kwztest::EditorSchemaPath());
    padded.resize(kMaxSchemaSize + 1, ' ');
    std::ofstream(tooLarge, std::ios::binary) << padded;
    const kwztest::HeldFifo fifo(home.File("pipe.sql"));
    struct Case {
        const char* name;
        std::string dataHome;  // XDG_DATA_HOME of the failed start; empty: the fixture's
        std::string schema;
        std::string report;  // the error's start; a reason follows
    };
    const std::string created = "The user-defined database " + database + " cannot be created: ";
    const Case cases[] = {
        {"a data folder that cannot be written", "/proc/self/cannot", kwztest::EditorSchemaPath(),
         "The user-defined database /proc/self/cannot/kwzdrask/userdefined.db cannot be created: "},
        {"an empty schema", "", empty, created + "the schema " + empty + " makes no table."},
        {"a schema that is a folder", "", folder, "The database schema " + folder + " cannot be read: it is a folder."},
        {"a missing schema", "", missing,
         "The database schema " + missing + " cannot be read: No such file or directory."},
        {"a broken schema", "", broken, created},
        {"a schema larger than any", "", tooLarge,
         "The database schema " + tooLarge + " cannot be read: it is larger than 8 MiB, more than a schema holds."},
        {"a schema that is a device", "", "/dev/zero", "The database schema /dev/zero cannot be read: it is a device."},
        {"a schema that is a FIFO", "", fifo.Path(),
         "The database schema " + fifo.Path() + " cannot be read: it is a named pipe (FIFO)."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwztest::ScopedEnv dataHome("XDG_DATA_HOME", c.dataHome.empty() ? home.File("data") : c.dataHome);
        const FirstStartResult failed = PrepareFirstStart(app, c.schema.c_str());
        EXPECT_EQ(failed.error.Find(c.report.c_str()), 0) << failed.error;
        EXPECT_GT(failed.error.GetLength(), static_cast<int>(c.report.size()) - 1) << "a reason follows";
        EXPECT_EQ(failed.error.Find('\n'), -1) << failed.error;
        EXPECT_FALSE(failed.profileCreated);
        EXPECT_FALSE(failed.databaseCreated);
        EXPECT_TRUE(failed.profileMissing) << "the program ends";
        EXPECT_FALSE(fs::exists(profile));
        EXPECT_FALSE(fs::exists(database));
        EXPECT_FALSE(fs::exists(database + ".new"));
    }

    fs::resize_file(tooLarge, kMaxSchemaSize);  // a schema of the limit is read whole
    const FirstStartResult mended = PrepareFirstStart(app, tooLarge.c_str());
    EXPECT_EQ(mended.error, "");
    EXPECT_TRUE(mended.profileCreated);
    EXPECT_TRUE(mended.databaseCreated);
    EXPECT_FALSE(mended.profileMissing);
    EXPECT_EQ(app.GetProfileString("FILE LOCATIONS", "DATABASE"), home.File("data/kwzdrask").c_str());
    EXPECT_EQ(app.GetProfileString("FILE LOCATIONS", "TEMPLATEFILE"), home.File("data/kwzdrask/templates").c_str());
}

// Every failure of the first start is reported, each with its reason.
TEST_F(FirstStartTest, ReportsEveryFailureWithItsReason) {
    struct Case {
        const char* name;
        const char* variable;
        std::string value;
        std::vector<std::string> reports;  // the error's lines
        bool databaseCreated;              // before the profile could not be written
    };
    const Case cases[] = {
        {"a data folder whose name holds a line break",
         "XDG_DATA_HOME",
         home.File("da\nta"),
         {"The profile " + profile + " cannot be written: the name of the data folder, from XDG_DATA_HOME or HOME, "
                                     "holds a line break."},
         false},
        {"a profile folder that cannot be made",
         "XDG_CONFIG_HOME",
         "/proc/self/cannot",
         {"The profile /proc/self/cannot/Corvessa/KWZDrask Editor.ini cannot be written: No such file or directory."},
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        kwztest::ScopedEnv variable(c.variable, c.value);
        const FirstStartResult result = PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str());
        EXPECT_EQ(result.databaseCreated, c.databaseCreated);
        EXPECT_FALSE(result.profileCreated);
        EXPECT_TRUE(result.profileMissing) << "the program ends";
        std::vector<std::string> lines;
        std::istringstream error(result.error.str());
        for (std::string line; std::getline(error, line);) lines.push_back(line);
        ASSERT_EQ(lines.size(), c.reports.size()) << result.error;
        for (size_t i = 0; i < lines.size(); ++i) EXPECT_EQ(lines[i].rfind(c.reports[i], 0), 0u) << lines[i];
        EXPECT_GT(lines.back().size(), c.reports.back().size() - 1) << "a reason follows";
        AfxDaoTerm();
        std::error_code ec;
        fs::remove(profile, ec);
        fs::remove(database, ec);
    }
}

// A profile folder that fills part way through the first start: the profile is written
// whole or not at all, so the start after the failed one is a first start again.
TEST_F(FirstStartTest, AProfileThatCannotBeWrittenWholeLeavesNoneAndTheNextStartIsAFirstStart) {
    std::uintmax_t whole = 0;  // the size of a whole new profile naming these data folders
    {
        kwztest::ScopedEnv elsewhere("XDG_CONFIG_HOME", home.File("elsewhere"));
        ASSERT_EQ(PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str()).error, "");
        whole = fs::file_size(app.GetProfilePath().str());
    }
    ASSERT_TRUE(fs::exists(database)) << "the start below writes the profile alone";
    {
        const kwztest::FileSizeLimit full(whole - 1);  // every byte but the last fits
        const FirstStartResult failed = PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str());
        EXPECT_EQ(failed.error, ("The profile " + profile + " cannot be written: " + std::strerror(EFBIG) + ".").c_str());
        EXPECT_TRUE(failed.profileMissing) << "the program ends";
        EXPECT_FALSE(failed.profileCreated);
    }
    EXPECT_FALSE(fs::exists(profile)) << kwztest::ReadTextFile(profile);
    EXPECT_TRUE(fs::is_empty(fs::path(profile).parent_path())) << "no temporary file is left";

    const FirstStartResult next = PrepareFirstStart(app, kwztest::EditorSchemaPath().c_str());
    EXPECT_EQ(next.error, "");
    EXPECT_TRUE(next.profileCreated);
    EXPECT_FALSE(next.databaseCreated) << "the database made before is kept";
    EXPECT_EQ(app.GetProfileString("FILE LOCATIONS", "DATABASE"), home.File("data/kwzdrask").c_str());
    EXPECT_EQ(app.GetProfileString("DATABASE", "USERDEFINED"), "userdefined.db");
    EXPECT_EQ(fs::file_size(profile), whole);
}

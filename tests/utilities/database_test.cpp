// Opening game databases with the installation's password, and recordsets as read-only
// dynasets.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "KWZUtilities.h"
#include "platform/dao.h"
#include "support/fixture_db.h"
#include "support/scoped_env.h"
#include "support/temp_dir.h"

namespace {

// Script that CreateEncryptedDatabase runs to fill each fixture database: one Skills table with
// the single row (1, 'Climbing'), which the recordset tests read back.
const char* const kSkillsSql =
    "CREATE TABLE [Skills] ([Identifier] LONG, [Description] TEXT(50));\n"
    "INSERT INTO [Skills] ([Identifier], [Description]) VALUES (1, 'Climbing');\n";

// Each test gets a fresh folder; m_game is declared after m_dir, so it is initialised after the
// folder exists and can use m_dir.File.
class OpenDatabaseTest : public ::testing::Test {
protected:
    // Every test starts with game.db already made, so a failed open in a test comes from the case
    // it sets up, not from a missing file.
    void SetUp() override { kwztest::CreateEncryptedDatabase(m_game, kSkillsSql); }

    kwztest::TempDir m_dir;
    std::string m_game = m_dir.File("game.db");
};

TEST_F(OpenDatabaseTest, OpensADatabaseWithTheInstallationsPassword) {
    CDaoDatabase db;
    ASSERT_EQ(OpenDatabase(&db, m_game.c_str()), TRUE);
    EXPECT_TRUE(db.IsOpen());
}

TEST_F(OpenDatabaseTest, FailsQuietlyOnADatabaseWithAnotherPassword) {
    std::string otherConf = m_dir.File("other.conf");
    // The temporary stream is closed at the end of this statement, so the settings are on disk
    // before ScopedEnv points the variable at them.
    std::ofstream(otherConf) << "[Database]\nPassword=not-the-game-password\n";
    std::string stranger = m_dir.File("stranger.db");
    {
        // The stranger database is made while conf is alive; the block closes before the stranger
        // is opened, so that open runs without it.
        kwztest::ScopedEnv conf("KWZDRASK_CONF", otherConf);
        kwztest::CreateEncryptedDatabase(stranger, kSkillsSql);

        // The connect string was built when the library loaded: a later change of the
        // settings file does not reach it.
        CDaoDatabase game;
        EXPECT_EQ(OpenDatabase(&game, m_game.c_str()), TRUE);
    }
    CDaoDatabase db;
    // stderr is captured around the failing open to show that OpenDatabase reports the wrong
    // password only through its return value.
    testing::internal::CaptureStderr();
    EXPECT_EQ(OpenDatabase(&db, stranger.c_str()), FALSE);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");  // no message
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(OpenDatabaseTest, ReportsAMissingDatabaseAndCreatesNothing) {
    std::string missing = m_dir.File("missing.db");
    CDaoDatabase db;
    EXPECT_EQ(OpenDatabase(&db, missing.c_str()), FALSE);
    // Opening must not create the file it failed to find.
    EXPECT_FALSE(std::filesystem::exists(missing));
    EXPECT_EQ(OpenDatabase(&db, m_dir.Path().c_str()), FALSE);  // a folder is no database
    // A null database pointer is refused with FALSE.
    EXPECT_EQ(OpenDatabase(nullptr, m_game.c_str()), FALSE);
}

// Records how the recordset was opened; its class prefers snapshots.
class SnapshotRecordset : public CDaoRecordset {
public:
    // The default type is set to snapshot, so dynaset in m_openType can only come from the type
    // OpenRecordSet passes.
    explicit SnapshotRecordset(CDaoDatabase* db) : CDaoRecordset(db) { m_nDefaultType = dbOpenSnapshot; }
    // The arguments are recorded before delegating, so the recordset still really opens and its
    // fields can be read.
    void Open(int openType, LPCTSTR sql, int options) override {
        m_openType = openType;
        m_options = options;
        CDaoRecordset::Open(openType, sql, options);
    }
    int m_openType = 0;
    int m_options = 0;
};

TEST_F(OpenDatabaseTest, OpensEveryRecordsetAsAReadOnlyDynaset) {
    CDaoDatabase db;
    ASSERT_EQ(OpenDatabase(&db, m_game.c_str()), TRUE);
    SnapshotRecordset rs(&db);
    ASSERT_EQ(OpenRecordSet(&rs, "SELECT * FROM [Skills] WHERE [Identifier] = 1"), TRUE);
    EXPECT_EQ(rs.m_openType, dbOpenDynaset);
    EXPECT_EQ(rs.m_options, dbReadOnly);
    // Reading the field proves the recordset opened on the matching row, not just that Open was
    // called.
    EXPECT_EQ(rs.GetFieldText("Description"), "Climbing");
}

TEST_F(OpenDatabaseTest, ARecordsetThatCannotOpenGivesFalse) {
    CDaoDatabase db;
    ASSERT_EQ(OpenDatabase(&db, m_game.c_str()), TRUE);
    CDaoRecordset noTable(&db);
    EXPECT_EQ(OpenRecordSet(&noTable, "SELECT * FROM [No Such Table]"), FALSE);
    CDaoDatabase closed;
    CDaoRecordset onClosed(&closed);
    // A recordset on a database that was never opened fails with FALSE.
    EXPECT_EQ(OpenRecordSet(&onClosed, "SELECT * FROM [Skills]"), FALSE);
    EXPECT_EQ(OpenRecordSet(nullptr, "SELECT * FROM [Skills]"), FALSE);
}

}  // namespace

// CDaoDatabase over SQLCipher: opening (right and wrong password, missing and foreign
// files), the connection cache, Execute with Jet column types, and the table listing.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/dao.h"
#include "support/fixture_db.h"
#include "support/ordinary_user.h"

namespace fs = std::filesystem;
using kwztest::CreateEncryptedDatabase;
using kwztest::DatabaseConnectString;
using kwztest::DatabasePassword;
using kwztest::TempDir;

namespace {

// Two rows with Identifiers 1 and 2 and pages B49 and B50; the doubled quote stores one
// apostrophe. Later tests count on these values.
const char* const kSkillsSql = R"sql(
CREATE TABLE [Skills] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY, [ID] TEXT(255), [Page] TEXT(50));
INSERT INTO [Skills] ([Identifier], [ID], [Page]) VALUES (1, 'Axe/Mace', 'B49');
INSERT INTO [Skills] ([Identifier], [ID], [Page]) VALUES (2, 'Ogre''s Club', 'B50');
)sql";

// Names every entry of the folder, so a test can tell that opening left no extra file beside the
// database.
std::vector<std::string> FilesIn(const std::string& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    return names;
}

// The description of the CDaoException that fn throws ("" when it throws none).
template <typename Fn>
std::string DaoError(Fn fn) {
    // Only CDaoException is caught; any other exception still fails the test.
    try {
        fn();
    } catch (CDaoException& e) {
        return e.GetErrorMessage().str();
    }
    return "";
}

// The total runs across the whole process, so tests compare the difference before and after, never
// the raw value.
LONG OpenedCount() { return AfxDaoGetCacheStats().lConnectionsOpened; }

class DaoDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets a fresh encrypted database in its own temporary folder.
        path = dir.File("game.db");
        CreateEncryptedDatabase(path, kSkillsSql);
    }
    // AfxDaoTerm drops the connections the cache keeps after Close, so none of them carries over
    // into the next test.
    void TearDown() override { AfxDaoTerm(); }

    TempDir dir;
    std::string path;
};

}  // namespace

TEST_F(DaoDatabaseTest, OpensTheEncryptedFileWithTheInstallationPassword) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    EXPECT_TRUE(db.IsOpen());
    EXPECT_EQ(db.GetName(), path.c_str());
    db.Close();
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(DaoDatabaseTest, TheFileIsEncrypted) {
    std::ifstream in(path, std::ios::binary);
    char header[16] = {};
    in.read(header, sizeof header);
    // A plain SQLite file starts with this 15-character text; an encrypted one must not.
    EXPECT_NE(std::string(header, 15), "SQLite format 3");
}

TEST_F(DaoDatabaseTest, WrongPasswordFailsAtOpenAndChangesNothing) {
    auto before = fs::last_write_time(path);
    auto size = fs::file_size(path);
    CDaoDatabase db;
    std::string error = DaoError([&] { db.Open(path.c_str(), FALSE, FALSE, ";PWD=not-the-password"); });
    EXPECT_EQ(error, "Not a valid password.");
    EXPECT_FALSE(db.IsOpen());
    // A refused open leaves no side file behind, and the file keeps its time and size.
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"game.db"});
    EXPECT_EQ(fs::last_write_time(path), before);
    EXPECT_EQ(fs::file_size(path), size);
}

TEST_F(DaoDatabaseTest, NoPasswordFailsAtOpen) {
    CDaoDatabase db;
    // Open without a connect string supplies no key, and that fails like a wrong one.
    EXPECT_EQ(DaoError([&] { db.Open(path.c_str()); }), "Not a valid password.");
}

TEST_F(DaoDatabaseTest, WrongPasswordIsNotServedFromTheCache) {
    CDaoDatabase good;
    good.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    CDaoDatabase bad;
    // The good connection is cached for this path, but a different key is checked against the
    // file, not matched by path alone.
    EXPECT_EQ(DaoError([&] { bad.Open(path.c_str(), FALSE, FALSE, ";PWD=not-the-password"); }),
              "Not a valid password.");
    EXPECT_FALSE(bad.IsOpen());
}

// A key that fails on a file held open under another key is wrong; on a file nobody has
// opened it may be wrong, or the file may be no database, and the message says both.
TEST_F(DaoDatabaseTest, AWrongPasswordIsCalledSoOnlyWhereTheFileIsKnownToBeADatabase) {
    CDaoDatabase held;
    held.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    // Close leaves the connection in the cache, so the file is known to be a database when the
    // next key fails.
    held.Close();  // its connection stays open for the next user
    CDaoDatabase db;
    EXPECT_EQ(DaoError([&] { db.Open(path.c_str(), FALSE, FALSE, ";PWD=not-the-password"); }),
              "Not a valid password.");
    // With the cache emptied, nothing shows that the file is a database, so the message gives both
    // causes.
    AfxDaoTerm();
    EXPECT_EQ(DaoError([&] { db.Open(path.c_str(), FALSE, FALSE, ";PWD=not-the-password"); }),
              "Not a valid password, or the file is not a database.");
    EXPECT_FALSE(db.IsOpen());
}

TEST_F(DaoDatabaseTest, MissingFileFailsAndIsNotCreated) {
    std::string missing = dir.File("missing.db");
    CDaoDatabase db;
    std::string error = DaoError([&] { db.Open(missing.c_str(), FALSE, FALSE, DatabaseConnectString()); });
    // The message names the path as given, and Open never creates the file.
    EXPECT_EQ(error, "Could not find file '" + missing + "'.");
    EXPECT_FALSE(fs::exists(missing));
    EXPECT_EQ(FilesIn(dir.Path()), std::vector<std::string>{"game.db"});
}

TEST_F(DaoDatabaseTest, CreateMakesAnEncryptedDatabaseAndNeverReplacesAFile) {
    const std::string fresh = dir.File("new.db");
    {
        CDaoDatabase db;
        // Create leaves the new database open, so the table can be made at once; the end of the
        // block closes it.
        db.Create(fresh.c_str(), DatabaseConnectString());
        EXPECT_TRUE(db.IsOpen());
        db.Execute("CREATE TABLE [Races] ([Identifier] LONG)");
    }
    CDaoDatabase reopened;
    reopened.Open(fresh.c_str(), FALSE, FALSE, DatabaseConnectString());
    EXPECT_EQ(reopened.GetTableDefCount(), 1);
    // A different key failing to open the new file shows that it was written encrypted.
    EXPECT_NE(DaoError([&] { CDaoDatabase other; other.Open(fresh.c_str(), FALSE, FALSE, ";PWD=wrong"); }), "");

    const auto sizeBefore = fs::file_size(path);
    CDaoDatabase again;
    // Create on an existing file throws a message containing "already exists" and leaves the
    // file's size unchanged.
    EXPECT_NE(DaoError([&] { again.Create(path.c_str(), DatabaseConnectString()); }).find("already exists"),
              std::string::npos);
    EXPECT_FALSE(again.IsOpen());
    EXPECT_EQ(fs::file_size(path), sizeBefore);
    // A file inside a folder that does not exist cannot be created.
    EXPECT_NE(DaoError([&] { again.Create(dir.File("no/such/folder.db").c_str(), DatabaseConnectString()); }), "");
}

TEST_F(DaoDatabaseTest, FilesThatAreNoEncryptedDatabaseFailWithoutShowingThePassword) {
    struct Case {
        const char* name;
        std::string content;  // written to the file; "<folder>" makes a folder instead
        const char* expected;
    };
    // Each case names the file, what it holds and the expected message, where %s stands for the
    // file's path; the last case opens the empty path itself.
    const std::vector<Case> cases = {
        {"empty.db", "", "Unrecognized database format '%s'."},
        {"plain.db", std::string("SQLite format 3\0", 16) + std::string(4080, '\0'),
         "Unrecognized database format '%s' (the file is not encrypted)."},
        {"notes.txt", std::string(8192, 'x'), "Not a valid password, or the file is not a database."},
        {"folder", "<folder>", "'%s' is a folder, not a database file."},
        {"", "", "Could not find file ''."},
    };
    for (const Case& c : cases) {
        // An empty name gives an empty path, and nothing is written for it.
        std::string file = *c.name ? dir.File(c.name) : std::string();
        if (c.content == "<folder>")
            fs::create_directory(file);
        else if (!file.empty())
            std::ofstream(file, std::ios::binary) << c.content;
        CDaoDatabase db;
        std::string error = DaoError([&] { db.Open(file.c_str(), FALSE, FALSE, DatabaseConnectString()); });
        std::string expected = c.expected;
        // Puts the real path in place of %s, so the first case expects the full path of empty.db
        // inside the quotes.
        if (auto at = expected.find("%s"); at != std::string::npos) expected.replace(at, 2, file);
        EXPECT_EQ(error, expected) << c.name;
        // Whatever the failure, the message must not carry the installation password.
        EXPECT_EQ(error.find(DatabasePassword().str()), std::string::npos) << c.name;
        EXPECT_FALSE(db.IsOpen()) << c.name;
        // Only the empty file is checked this way: opening it must not write a header into it.
        if (c.content.empty() && !file.empty()) {
            EXPECT_EQ(fs::file_size(file), 0u) << "an empty file stays empty";
        }
    }
}

TEST_F(DaoDatabaseTest, SecondOpenOfTheSameFileReusesTheConnection) {
    // Starts from an empty cache, so the first open below counts as opened and not as reused.
    AfxDaoTerm();
    LONG opened = OpenedCount();
    LONG reused = AfxDaoGetCacheStats().lConnectionsReused;
    {
        CDaoDatabase first;
        first.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
        // Closing keeps the connection cached, and the second open reuses it.
        first.Close();
        CDaoDatabase second;
        second.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
        CDaoDatabase third;  // open at the same time as the second
        // The path differs as text but names the same file, so it shares the second's connection:
        // one connection opened and two reuses in all.
        third.Open((dir.Path() + "/./game.db").c_str(), FALSE, FALSE, DatabaseConnectString());
        EXPECT_EQ(second.Connection(), third.Connection());
    }
    EXPECT_EQ(OpenedCount() - opened, 1);
    EXPECT_EQ(AfxDaoGetCacheStats().lConnectionsReused - reused, 2);
}

TEST_F(DaoDatabaseTest, ReadOnlyOpenHasAConnectionOfItsOwnAndRefusesWrites) {
    CDaoDatabase writer;
    writer.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    CDaoDatabase reader;
    // The third argument asks for read-only; such a connection is kept apart from the writable one
    // and refuses the DELETE.
    reader.Open(path.c_str(), FALSE, TRUE, DatabaseConnectString());
    EXPECT_NE(reader.Connection(), writer.Connection());
    EXPECT_NE(DaoError([&] { reader.Execute("DELETE FROM [Skills]"); }), "");
    CDaoRecordset rs(&writer);
    rs.Open(dbOpenSnapshot, "SELECT * FROM [Skills]");
    // Moving to the last row makes the record count cover every row; it is still 2, so the refused
    // DELETE removed nothing.
    rs.MoveLast();
    EXPECT_EQ(rs.GetRecordCount(), 2);
}

TEST_F(DaoDatabaseTest, FileDeletedAfterCachingIsReportedMissing) {
    {
        CDaoDatabase db;
        db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    }
    // The cache still holds a connection to the removed file; the next Open must check the file
    // itself and must not create it anew.
    fs::remove(path);
    CDaoDatabase db;
    EXPECT_EQ(DaoError([&] { db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString()); }),
              "Could not find file '" + path + "'.");
    EXPECT_FALSE(fs::exists(path));
}

TEST_F(DaoDatabaseTest, FileReplacedAfterCachingIsOpenedAnew) {
    {
        CDaoDatabase db;
        db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    }
    std::string other = dir.File("other.db");
    CreateEncryptedDatabase(other, "CREATE TABLE [Spells] ([Identifier] LONG);");
    // The rename puts a different file at the cached path; the cache must notice, open one new
    // connection, and the listing then shows only Spells.
    fs::rename(other, path);

    LONG opened = OpenedCount();
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    EXPECT_EQ(OpenedCount() - opened, 1);
    ASSERT_EQ(db.GetTableDefCount(), 1);
    CDaoTableDefInfo info;
    db.GetTableDefInfo(0, info);
    EXPECT_EQ(info.m_strName, "Spells");
}

TEST_F(DaoDatabaseTest, ExecuteCountsTheRowsItChanged) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    // Identifier 3 gets page B50, so rows 2 and 3 both match the next UPDATE, which counts 2.
    db.Execute("INSERT INTO [Skills] ([Identifier], [ID], [Page]) VALUES (3, 'Bow', 'B50')");
    EXPECT_EQ(db.GetRecordsAffected(), 1);
    db.Execute("UPDATE [Skills] SET [Page] = 'B51' WHERE [Page] = 'B50'");
    EXPECT_EQ(db.GetRecordsAffected(), 2);
    // A statement that writes no row reports 0, not the previous count.
    db.Execute("CREATE TABLE [Skills-Guns] ([Identifier] LONG)");
    EXPECT_EQ(db.GetRecordsAffected(), 0);
}

// A trigger's own writes are not the statement's: a caller that checks how many rows an
// UPDATE rewrote learns the rows its WHERE matched.
TEST_F(DaoDatabaseTest, RowsATriggerChangesAreNotCountedAsTheStatements) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    db.Execute("CREATE TABLE [Changes] ([Page] TEXT(50))");
    db.Execute("CREATE TRIGGER [Logged] AFTER UPDATE ON [Skills] BEGIN "
               "INSERT INTO [Changes] VALUES (new.[Page]); INSERT INTO [Changes] VALUES (old.[Page]); END");
    // No row has Identifier 7, so the WHERE matches nothing, the trigger never runs, and the count
    // is 0.
    db.Execute("UPDATE [Skills] SET [Page] = 'B61' WHERE [Identifier] = 7");
    EXPECT_EQ(db.GetRecordsAffected(), 0);
    db.Execute("UPDATE [Skills] SET [Page] = 'B60' WHERE [Identifier] = 1");
    // The trigger adds two rows to Changes for the one updated row, yet the count stays 1.
    EXPECT_EQ(db.GetRecordsAffected(), 1);
    db.Execute("DROP TABLE [Changes]");
    EXPECT_EQ(db.GetRecordsAffected(), 0) << "a statement that writes no row counts none";
}

// The engine opens a file the user may not write read-only, although writing was asked
// for. Once the user may write it, the next Open writes: the read-only connection the
// cache holds is not handed out for it.
TEST_F(DaoDatabaseTest, AFileMadeWritableAgainIsWrittenWithoutARestart) {
    // Runs the rest as a user whom file permissions bind, so mode 0444 really stops writes.
    kwztest::AsOrdinaryUser user(dir.Path());
    const std::string own = dir.File("own.db");
    CreateEncryptedDatabase(own, kSkillsSql);
    // Mode 0444 lets every user read the file and none write it.
    ASSERT_EQ(chmod(own.c_str(), 0444), 0);
    AfxDaoTerm();  // the connection that made it may write it still
    const char* const insert = "INSERT INTO [Skills] ([Identifier], [ID]) VALUES (3, 'Bow')";
    {
        CDaoDatabase db;
        db.Open(own.c_str(), FALSE, FALSE, DatabaseConnectString());
        EXPECT_EQ(db.GetTableDefCount(), 1) << "it reads";
        // Open succeeded read-only although writing was asked for, and the engine refuses the
        // insert with its own text.
        EXPECT_EQ(DaoError([&] { db.Execute(insert); }), "attempt to write a readonly database");
    }
    // Mode 0644 lets the owner write again; the next Open must get a writable connection, not the
    // cached read-only one.
    ASSERT_EQ(chmod(own.c_str(), 0644), 0);
    CDaoDatabase db;
    db.Open(own.c_str(), FALSE, FALSE, DatabaseConnectString());
    EXPECT_EQ(DaoError([&] { db.Execute(insert); }), "");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT [ID] FROM [Skills] WHERE [Identifier] = 3");
    // The inserted row reads back, showing that the write reached the file.
    EXPECT_EQ(rs.GetFieldText("ID"), "Bow");
    rs.Close();

    // Opened again while the file is still writable, the new connection is reused.
    const LONG opened = OpenedCount();
    CDaoDatabase again;
    again.Open(own.c_str(), FALSE, FALSE, DatabaseConnectString());
    // It gets the same connection as db, and no new connection is opened.
    EXPECT_EQ(again.Connection(), db.Connection());
    EXPECT_EQ(OpenedCount(), opened);
}

TEST_F(DaoDatabaseTest, FailingStatementsThrowTheEnginesText) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    struct Case {
        const char* sql;
        const char* expected;
    };
    // Each case pairs a statement with its exact message; the first clashes with the key of row 1,
    // and the last holds two statements, which Execute refuses whole.
    const Case cases[] = {
        {"INSERT INTO [Skills] ([Identifier], [ID]) VALUES (1, 'Again')", "UNIQUE constraint failed: Skills.Identifier"},
        {"CREATE TABLE [Skills] ([Identifier] LONG)", "table [Skills] already exists"},
        {"DROP TABLE [Skills-Unknown]", "no such table: Skills-Unknown"},
        {"", "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'."},
        {"SELECT * FROM [Skills]", "Cannot execute a select query."},
        {"UPDATE [Skills] SET [Page] = 'x'; DROP TABLE [Skills]", "Characters found after end of SQL statement."},
    };
    // dbFailOnError is passed with every statement so that each failure throws.
    for (const Case& c : cases) EXPECT_EQ(DaoError([&] { db.Execute(c.sql, dbFailOnError); }), c.expected) << c.sql;

    // The refused second statement did not run, nor the first.
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT [Page] FROM [Skills] WHERE [Identifier] = 1");
    // Row 1 still has page B49: the refused UPDATE, which has no WHERE, would have set it to 'x'.
    EXPECT_EQ(rs.GetFieldText("Page"), "B49");
}

TEST_F(DaoDatabaseTest, StatementsOnAClosedDatabaseFail) {
    CDaoDatabase db;
    // Both Execute and the table count check for an open database first.
    EXPECT_EQ(DaoError([&] { db.Execute("DELETE FROM [Skills]"); }), "The database is not open.");
    EXPECT_EQ(DaoError([&] { db.GetTableDefCount(); }), "The database is not open.");
}

// Jet types become the SQLite types that keep values as they were written.
TEST_F(DaoDatabaseTest, CreateTableMapsJetColumnTypes) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    // One column of each Jet type, plus one whose name is in double quotes, to show that the
    // quoting style does not matter.
    db.Execute(
        "CREATE TABLE [Kinds] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY, [Name] TEXT(20), "
        "[Notes] MEMO, [Plain] TEXT, [Code] CHAR(4), [Long Text] LONGTEXT, [Count] LONG, [Small] SHORT, "
        "[Tiny] BYTE, [Flag] YESNO, [Bit] BIT, [Weight] DOUBLE, [Ratio] SINGLE, [Price] CURRENCY, "
        "[Made] DATETIME, [Number] INTEGER, \"Quoted\" MEMO)");
    db.Execute(
        "INSERT INTO [Kinds] ([Name], [Notes], [Plain], [Code], [Long Text], [Count], [Small], [Tiny], [Flag], "
        "[Bit], [Weight], [Ratio], [Price], [Made], [Number], \"Quoted\") "
        "VALUES ('007', '0123', '1e3', '0042', '00', '12', '7', '3', -1, 0, '1.5', 2, '3.25', '2000-04-15', 9, '0.50')");

    struct Case {
        const char* column;
        const char* type;   // typeof() of the stored value
        const char* text;   // the value read back as text
    };
    const Case cases[] = {
        {"Identifier", "integer", "1"},  {"Name", "text", "007"},   {"Notes", "text", "0123"},
        {"Plain", "text", "1e3"},        {"Code", "text", "0042"},  {"Long Text", "text", "00"},
        {"Count", "integer", "12"},      {"Small", "integer", "7"}, {"Tiny", "integer", "3"},
        {"Flag", "integer", "-1"},       {"Bit", "integer", "0"},   {"Weight", "real", "1.5"},
        {"Ratio", "real", "2"},          {"Price", "real", "3.25"}, {"Made", "text", "2000-04-15"},
        {"Number", "integer", "9"},      {"Quoted", "text", "0.50"},
    };
    for (const Case& c : cases) {
        CDaoRecordset rs(&db);
        // For each column, typeof() shows how the value was stored and the alias Value reads it
        // back.
        std::string sql = std::string("SELECT typeof([") + c.column + "]) AS [Kind], [" + c.column + "] AS [Value] FROM [Kinds]";
        rs.Open(dbOpenSnapshot, sql.c_str());
        EXPECT_EQ(rs.GetFieldText("Kind"), c.type) << c.column;
        EXPECT_EQ(rs.GetFieldText("Value"), c.text) << c.column;
    }
}

// A text column keeps its declared width in the table's description; other sizes go.
TEST_F(DaoDatabaseTest, CreateTableKeepsTheWidthOfTextColumns) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    // COUNTER(1, 1) becomes INTEGER; TEXT(20) and CHAR (4) keep their widths, the latter with its
    // space; MEMO becomes plain TEXT.
    db.Execute("CREATE TABLE [Widths] ([Identifier] COUNTER(1, 1), [Name] TEXT(20), [Code] CHAR (4), [Notes] MEMO)");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "PRAGMA table_info('Widths')");
    std::vector<CString> types;
    for (; !rs.IsEOF(); rs.MoveNext()) types.push_back(rs.GetFieldText("type"));
    EXPECT_EQ(types, (std::vector<CString>{"INTEGER", "TEXT(20)", "TEXT (4)", "TEXT"}));
}

TEST_F(DaoDatabaseTest, CounterColumnNumbersNewRows) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    // No Identifier is given, so the COUNTER column numbers the row after the two existing ones:
    // 3.
    db.Execute("INSERT INTO [Skills] ([ID]) VALUES ('Numbered')");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenDynaset, "SELECT [Identifier] FROM [Skills] WHERE [ID] = 'Numbered'");
    // The field name may be given in brackets.
    EXPECT_EQ(rs.GetFieldText("[Identifier]"), "3");
}

TEST_F(DaoDatabaseTest, TypeWordsOutsideTypePositionStayAsWritten) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    // Long, Text and Counter are column and constraint names here, and 'LONG' is a literal; only
    // words in type position are mapped, so [Long] keeps '0010' as text.
    db.Execute(
        "CREATE TABLE [Memo] ([Long] TEXT(10), Text MEMO DEFAULT 'LONG', [Yes (No)] YESNO, "
        "CONSTRAINT Counter UNIQUE ([Long]))");
    db.Execute("INSERT INTO [Memo] ([Long], Text, [Yes (No)]) VALUES ('0010', '08', -1)");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT * FROM [Memo]");
    EXPECT_EQ(rs.GetFieldText("Long"), "0010");
    EXPECT_EQ(rs.GetFieldText("Text"), "08");
    EXPECT_EQ(rs.GetFieldText("Yes (No)"), "-1");

    // A table made from a query has no column types: its aliases stay as written.
    db.Execute("CREATE TABLE [Copy] AS SELECT * FROM (SELECT 1 AS x, 2 long)");
    CDaoRecordset copy(&db);
    copy.Open(dbOpenSnapshot, "SELECT * FROM [Copy]");
    EXPECT_EQ(copy.GetFieldText("long"), "2");
}

TEST_F(DaoDatabaseTest, TableListingIsOrderedByNameWithoutCaseAndHidesEngineTables) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    // The names differ in case, so the listing's case-blind order shows.
    for (const char* sql : {"CREATE TABLE [skills-Zeta] ([Identifier] LONG)", "CREATE TABLE [Advantages] ([Identifier] LONG)",
                            "CREATE TABLE [Skills-Alpha] ([Identifier] LONG)",
                            // an SQLite AUTOINCREMENT makes the engine's own sqlite_sequence table
                            "CREATE TABLE [armor] ([Identifier] INTEGER PRIMARY KEY AUTOINCREMENT)"})
        db.Execute(sql);
    // The insert makes the engine create sqlite_sequence, which the listing must hide.
    db.Execute("INSERT INTO [armor] DEFAULT VALUES");

    // Five tables: Skills from the fixture and the four made above, with sqlite_sequence left out
    // of the count.
    ASSERT_EQ(db.GetTableDefCount(), 5);
    std::vector<std::string> names;
    for (int i = 0; i < db.GetTableDefCount(); ++i) {
        CDaoTableDefInfo info;
        db.GetTableDefInfo(i, info, AFX_DAO_PRIMARY_INFO);
        names.push_back(info.m_strName.str());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"Advantages", "armor", "Skills", "Skills-Alpha", "skills-Zeta"}));

    CDaoTableDefInfo info;
    // Secondary info adds the record count: Skills, third in the order, holds the two fixture
    // rows.
    db.GetTableDefInfo(2, info, AFX_DAO_PRIMARY_INFO | AFX_DAO_SECONDARY_INFO);
    EXPECT_EQ(info.m_strName, "Skills");
    EXPECT_EQ(info.m_lRecordCount, 2);
    // An index outside 0..count-1 is refused, with the same message on either side.
    EXPECT_EQ(DaoError([&] { db.GetTableDefInfo(5, info); }), "Item not found in this collection.");
    EXPECT_EQ(DaoError([&] { db.GetTableDefInfo(-1, info); }), "Item not found in this collection.");

    db.Execute("DROP TABLE [Skills-Alpha]");
    // Dropping a table shortens the listing at once.
    EXPECT_EQ(db.GetTableDefCount(), 4);
}

// The engine is SQLCipher, and no plain SQLite is loaded beside it.
TEST_F(DaoDatabaseTest, EngineIsSqlCipherAlone) {
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "PRAGMA cipher_version");
    ASSERT_FALSE(rs.IsEOF());
    EXPECT_FALSE(rs.GetFieldText("cipher_version").IsEmpty());

    // Lists the files mapped into this process; the check relies on Linux's /proc.
    std::ifstream maps("/proc/self/maps");
    std::string line;
    bool cipher = false;
    while (std::getline(maps, line)) {
        // Any mapping of a plain SQLite library fails the test.
        EXPECT_EQ(line.find("libsqlite3"), std::string::npos) << line;
        cipher = cipher || line.find("libsqlcipher") != std::string::npos;
    }
    EXPECT_TRUE(cipher);
}

// The test-support helpers every subsystem's tests use: statement splitting, encrypted
// fixture databases and temporary folders.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/dao.h"
#include "support/fixture_db.h"

namespace fs = std::filesystem;
using kwztest::CreateEncryptedDatabase;
using kwztest::CreateEncryptedDatabaseFromFile;
using kwztest::DatabaseConnectString;
using kwztest::SplitSqlStatements;
using kwztest::TempDir;

// The cases show a statement ending only at a semicolon followed by nothing but blanks up to a
// line end or the end of the text. In "SELECT 1; SELECT 2;\n" the first semicolon has more text on
// its line, so both selects stay one statement. Semicolons inside quoted text, bracketed names and
// "--" comments never end a statement. The ending semicolon is dropped, and a piece holding only
// blanks or a comment gives no statement. A comment that comes before a statement stays part of
// it.
TEST(SplitSqlStatements, EndsStatementsOnlyAtASemicolonThatEndsALine) {
    struct Case {
        const char* sql;
        std::vector<std::string> statements;
    };
    const Case cases[] = {
        {"CREATE TABLE [A] ([X] LONG);\nINSERT INTO [A] VALUES (1);\n", {"CREATE TABLE [A] ([X] LONG)", "INSERT INTO [A] VALUES (1)"}},
        {"INSERT INTO [A] VALUES (1)", {"INSERT INTO [A] VALUES (1)"}},
        {"SELECT 'a;\nb';\n", {"SELECT 'a;\nb'"}},
        {"SELECT 'it''s;'; \t\r\nSELECT 2;", {"SELECT 'it''s;'", "SELECT 2"}},
        {"SELECT [odd;\nname] FROM [T];\n", {"SELECT [odd;\nname] FROM [T]"}},
        {"SELECT 1; SELECT 2;\n", {"SELECT 1; SELECT 2"}},
        {"SELECT 1; -- first\nSELECT 2;\n", {"SELECT 1", "SELECT 2"}},
        {"-- only a comment;\n\n  ;\n", {}},
        {"-- don't split here;\nSELECT 1;\n", {"-- don't split here;\nSELECT 1"}},
        {"", {}},
    };
    // Streaming the input after the check makes a failing case name itself in the test output.
    for (const Case& c : cases) EXPECT_EQ(SplitSqlStatements(c.sql), c.statements) << c.sql;
}

// The fixture opens with the connect string the support helpers supply, so the helper must key the
// file with the password that string carries. The text '0123' reads back with its leading zero.
// Only the one created table is counted.
TEST(FixtureDatabase, MakesAnEncryptedDatabaseThatOpensWithTheInstallationPassword) {
    TempDir dir;
    std::string path = dir.File("fixture.db");
    CreateEncryptedDatabase(path, "CREATE TABLE [Skills] ([Identifier] LONG, [ID] MEMO);\n"
                                  "INSERT INTO [Skills] VALUES (1, '0123');\n");
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, TRUE, DatabaseConnectString());
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT * FROM [Skills]");
    EXPECT_EQ(rs.GetFieldText("ID"), "0123");
    EXPECT_EQ(db.GetTableDefCount(), 1);
}

// Two CREATE statements written to a file, one per line, give a database with two tables.
TEST(FixtureDatabase, ReadsTheStatementsFromAFile) {
    TempDir dir;
    std::string sqlFile = dir.File("tables.sql");
    std::ofstream(sqlFile) << "CREATE TABLE [One] ([Identifier] LONG);\nCREATE TABLE [Two] ([Identifier] LONG);\n";
    CreateEncryptedDatabaseFromFile(dir.File("fixture.db"), sqlFile);
    CDaoDatabase db;
    db.Open(dir.File("fixture.db").c_str(), FALSE, FALSE, DatabaseConnectString());
    EXPECT_EQ(db.GetTableDefCount(), 2);
    // A statement file that does not exist makes the helper throw std::runtime_error.
    EXPECT_THROW(CreateEncryptedDatabaseFromFile(dir.File("other.db"), dir.File("missing.sql")), std::runtime_error);
}

// An empty text has no statements to run, yet a file is still made that opens and holds no tables.
TEST(FixtureDatabase, EmptyTextStillMakesADatabase) {
    TempDir dir;
    CreateEncryptedDatabase(dir.File("empty.db"), "");
    CDaoDatabase db;
    db.Open(dir.File("empty.db").c_str(), FALSE, FALSE, DatabaseConnectString());
    EXPECT_EQ(db.GetTableDefCount(), 0);
}

// The exception text carries both the failing statement, without its semicolon, and the engine's
// message. The half-built file is gone afterwards, even though the CREATE before the failing
// statement succeeded.
TEST(FixtureDatabase, FailingStatementIsNamedAndLeavesNoFile) {
    TempDir dir;
    std::string path = dir.File("broken.db");
    try {
        CreateEncryptedDatabase(path, "CREATE TABLE [A] ([X] LONG);\nINSERT INTO [Missing] VALUES (1);\n");
        FAIL() << "no exception";
    } catch (std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("INSERT INTO [Missing] VALUES (1)"), std::string::npos) << e.what();
        EXPECT_NE(std::string(e.what()).find("no such table: Missing"), std::string::npos) << e.what();
    }
    EXPECT_FALSE(fs::exists(path));
}

// An existing file at the target path makes the helper throw. The file's first line is still "keep
// me" afterwards, so it was not overwritten.
TEST(FixtureDatabase, RefusesToOverwriteAFile) {
    TempDir dir;
    std::string path = dir.File("taken.db");
    std::ofstream(path) << "keep me";
    EXPECT_THROW(CreateEncryptedDatabase(path, ""), std::runtime_error);
    std::ifstream in(path);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "keep me");
}

// Two live TempDir objects get distinct folders that start out empty. Leaving the block removes
// the folder even though it holds a subfolder with a file in it. File joins the folder and a name
// with "/".
TEST(TempDir, IsAFreshFolderRemovedWithItsContents) {
    std::string path;
    {
        TempDir dir;
        TempDir other;
        path = dir.Path();
        EXPECT_NE(dir.Path(), other.Path());
        EXPECT_TRUE(fs::is_directory(path));
        EXPECT_TRUE(fs::is_empty(path));
        fs::create_directory(dir.File("sub"));
        std::ofstream(dir.File("sub/file.txt")) << "x";
        EXPECT_EQ(dir.File("a.db"), path + "/a.db");
    }
    EXPECT_FALSE(fs::exists(path));
}

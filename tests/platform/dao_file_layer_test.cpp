// The stand-in's connections read a database file through a layer that keeps the file's
// size for the length of one read transaction. What another connection writes between
// two look-ups (rows added, the file grown, shrunk, or read through a write-ahead log)
// is seen by the next look-up in full.
#include <gtest/gtest.h>

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

#include <filesystem>
#include <string>

#include "platform/dao.h"
#include "support/fixture_db.h"

namespace {

using kwztest::DatabaseConnectString;

class DaoFileLayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        path = dir.File("game.db");
        kwztest::CreateEncryptedDatabase(path, "CREATE TABLE [Notes] ([Identifier] LONG, [Body] MEMO);\n"
                                               "INSERT INTO [Notes] VALUES (1, 'first');\n");
        reader.Open(path.c_str(), FALSE, TRUE, DatabaseConnectString());  // a connection of its own
    }
    void TearDown() override {
        reader.Close();
        AfxDaoTerm();
    }

    // "rows/bytes" as the reader sees them now: every page of the table is read.
    std::string Seen() {
        CDaoRecordset rs(&reader);
        rs.Open(dbOpenSnapshot, "SELECT count(*) AS n, sum(length([Body])) AS bytes FROM [Notes]");
        return rs.GetFieldText("n").str() + "/" + rs.GetFieldText("bytes").str();
    }

    kwztest::TempDir dir;
    std::string path;
    CDaoDatabase reader;
};

TEST_F(DaoFileLayerTest, AFileGrownAndShrunkBetweenLookUpsIsReadInFull) {
    ASSERT_EQ(Seen(), "1/5");
    CDaoDatabase writer;
    writer.Open(path.c_str(), FALSE, FALSE, DatabaseConnectString());
    ASSERT_NE(writer.Connection(), reader.Connection());
    auto fileSize = [&] { return std::filesystem::file_size(path); };
    auto before = fileSize();

    writer.Execute("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 300) "
                   "INSERT INTO [Notes] SELECT i, printf('%.2000c', 'x') FROM n");
    ASSERT_GT(fileSize(), before + 100 * 1024);
    EXPECT_EQ(Seen(), "300/598005");

    writer.Execute("DELETE FROM [Notes] WHERE [Identifier] > 10");
    writer.Execute("VACUUM");
    ASSERT_LT(fileSize(), before + 64 * 1024);
    EXPECT_EQ(Seen(), "10/18005");
}

// A database another program switched to a write-ahead log: rows still in the log, and
// the file grown when the log is copied into it, are seen alike.
TEST_F(DaoFileLayerTest, ADatabaseReadThroughAWriteAheadLogIsSeenInFull) {
    ASSERT_EQ(Seen(), "1/5");
    sqlite3* other = nullptr;
    CString password = kwztest::DatabasePassword();
    ASSERT_EQ(sqlite3_open_v2(path.c_str(), &other, SQLITE_OPEN_READWRITE, nullptr), SQLITE_OK);
    auto run = [&](const char* sql) { return sqlite3_exec(other, sql, nullptr, nullptr, nullptr); };
    ASSERT_EQ(sqlite3_key(other, password.GetString(), password.GetLength()), SQLITE_OK);
    ASSERT_EQ(run("PRAGMA journal_mode=WAL; PRAGMA wal_autocheckpoint=0"), SQLITE_OK);

    ASSERT_EQ(run("WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < 100) "
                  "INSERT INTO Notes SELECT i, printf('%.1000c', 'y') FROM n"),
              SQLITE_OK);
    EXPECT_EQ(Seen(), "100/99005") << "rows in the log";
    ASSERT_EQ(run("PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    EXPECT_EQ(Seen(), "100/99005") << "the same rows, now in the file";
    ASSERT_EQ(run("DELETE FROM Notes WHERE Identifier > 1; VACUUM; PRAGMA wal_checkpoint(TRUNCATE)"), SQLITE_OK);
    EXPECT_EQ(Seen(), "1/5") << "after a delete and a vacuum";
    sqlite3_close_v2(other);
}

}  // namespace

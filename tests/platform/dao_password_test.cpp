// The password of a connect string reaches the database engine whole: a database keyed
// by the sqlcipher shell with a password holding ";" opens with exactly that password.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "platform/dao.h"
#include "support/temp_dir.h"

namespace {

// Makes a database with the sqlcipher shell, keyed with password, holding one row.
void MakeWithTheShell(const std::string& path, const std::string& password) {
    FILE* shell = popen(("sqlcipher '" + path + "' >/dev/null").c_str(), "w");
    ASSERT_NE(shell, nullptr);
    const std::string script = "PRAGMA key = '" + password + "';\n"
                               "CREATE TABLE [Skills] ([Identifier] INTEGER, [ID] TEXT);\n"
                               "INSERT INTO [Skills] VALUES (1, 'Axe/Mace');\n";
    std::fputs(script.c_str(), shell);
    ASSERT_EQ(pclose(shell), 0) << "the sqlcipher shell is part of the toolchain";
}

std::string OpenError(const std::string& path, const char* connect) {
    CDaoDatabase db;
    try {
        db.Open(path.c_str(), FALSE, TRUE, connect);
    } catch (CDaoException& e) {
        return e.GetErrorMessage().str();
    }
    return "";
}

TEST(DaoPassword, APasswordHoldingSemicolonsIsTheWholeKey) {
    kwztest::TempDir dir;
    const std::string path = dir.File("semicolons.db");
    MakeWithTheShell(path, "to;be;or");

    ASSERT_EQ(OpenError(path, ";PWD=to;be;or"), "");
    CDaoDatabase db;
    db.Open(path.c_str(), FALSE, TRUE, ";PWD=to;be;or");
    CDaoRecordset rs(&db);
    rs.Open(dbOpenSnapshot, "SELECT [ID] FROM [Skills]");
    EXPECT_EQ(rs.GetFieldText("[ID]"), "Axe/Mace");
    rs.Close();
    db.Close();

    EXPECT_EQ(OpenError(path, ";PWD=to"), "Not a valid password.");
    EXPECT_EQ(OpenError(path, ";PWD=to;be;or;"), "Not a valid password.");
    AfxDaoTerm();
}

}  // namespace

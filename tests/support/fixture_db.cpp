// Encrypted fixture databases: the platform's CDaoDatabase::Create makes the empty
// file, then every statement runs through CDaoDatabase::Execute, as the system's own
// statements do.
#include "support/fixture_db.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/dao.h"
#include "platform/install_settings.h"
#include "platform/sql_script.h"
#include "support/fixture_cache.h"

namespace kwztest {

CString DatabasePassword() { return KWZGetInstallSetting("Database", "Password", ""); }

CString DatabaseConnectString() { return KWZGetDatabaseConnectString(); }

std::vector<std::string> SplitSqlStatements(const std::string& sql) {
    std::vector<std::string> statements;
    for (const CString& statement : KWZSplitSqlScript(sql)) statements.push_back(statement.str());
    return statements;
}

namespace {

// Makes path a copy of the database kept for sql and opens it once, as a database just
// made is opened, so that its connection is held alike. False, and no file, without one.
bool OpenKeptCopy(const std::string& path, const std::string& sql, const CString& password) {
    if (!TakeKeptDatabase(path, password.str(), sql)) return false;
    try {
        CDaoDatabase db;
        db.Open(path.c_str(), FALSE, FALSE, ";PWD=" + password);
        return true;
    } catch (CDaoException&) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);  // the database is made instead
        return false;
    }
}

}  // namespace

void CreateEncryptedDatabase(const std::string& path, const std::string& sql) {
    if (std::filesystem::exists(path)) throw std::runtime_error("fixture database already exists: " + path);
    CString password = DatabasePassword();
    if (password.IsEmpty())
        throw std::runtime_error("no database password in the installation settings " +
                                 KWZGetInstallSettingsPath().str());
    if (OpenKeptCopy(path, sql, password)) return;
    std::string failure;
    {
        CDaoDatabase db;
        try {
            db.Create(path.c_str(), ";PWD=" + password);
            for (const std::string& statement : SplitSqlStatements(sql)) {
                try {
                    db.Execute(statement.c_str(), dbFailOnError);
                } catch (CDaoException& e) {
                    failure = "statement failed: " + statement + "\n  " + e.GetErrorMessage().str();
                    break;
                }
            }
        } catch (CDaoException& e) {
            failure = "cannot create the database " + path + ": " + e.GetErrorMessage().str();
        }
    }
    if (!failure.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw std::runtime_error(failure);
    }
    KeepDatabase(path, password.str(), sql);
}

std::string ReadTextFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read " + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void CreateEncryptedDatabaseFromFile(const std::string& path, const std::string& sqlFile) {
    CreateEncryptedDatabase(path, ReadTextFile(sqlFile));
}

}  // namespace kwztest

// Encrypted fixture databases: the empty file is made and keyed with SQLCipher itself
// (the platform's Open never creates a file), then every statement runs through the
// platform's CDaoDatabase::Execute, as the system's own statements do.
#include "support/fixture_db.h"

#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>

#include <cctype>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "platform/dao.h"
#include "platform/install_settings.h"

namespace kwztest {

namespace {

// After a ";" only blanks or a "--" comment may follow on its line for it to end a statement.
bool RestOfLineIsBlank(const std::string& sql, size_t i) {
    while (i < sql.size() && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r')) ++i;
    return i >= sql.size() || sql[i] == '\n' || sql.compare(i, 2, "--") == 0;
}

std::string Trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

// Writes the first, encrypted page, so the file is a database with no tables.
void CreateEmptyEncryptedFile(const std::string& path, const CString& password) {
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_key(db, password.GetString(), password.GetLength());
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "CREATE TABLE kwz_fixture_start(x); DROP TABLE kwz_fixture_start;", nullptr, nullptr,
                          nullptr);
    std::string error = rc == SQLITE_OK ? std::string() : std::string(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) throw std::runtime_error("cannot create the database " + path + ": " + error);
}

}  // namespace

CString DatabasePassword() { return KWZGetInstallSetting("Database", "Password", ""); }

CString DatabaseConnectString() { return KWZGetDatabaseConnectString(); }

std::vector<std::string> SplitSqlStatements(const std::string& sql) {
    std::vector<std::string> statements;
    std::string current;
    bool meaningful = false;  // current holds more than blanks and comments
    auto flush = [&] {
        if (meaningful) statements.push_back(Trimmed(current));
        current.clear();
        meaningful = false;
    };
    char quote = 0;  // the character that ends the quoted text or bracketed name we are in
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (quote) {
            current += c;
            if (c == quote) {
                if (quote != ']' && i + 1 < sql.size() && sql[i + 1] == quote)
                    current += sql[++i];  // a doubled quote stays inside
                else
                    quote = 0;
            }
            continue;
        }
        if (sql.compare(i, 2, "--") == 0) {
            size_t end = sql.find('\n', i);
            if (end == std::string::npos) end = sql.size();
            current.append(sql, i, end - i);
            i = end - 1;
            continue;
        }
        if (c == ';' && RestOfLineIsBlank(sql, i + 1)) {
            flush();
            size_t end = sql.find('\n', i);  // a comment after the ";" belongs to the statement it ends
            i = end == std::string::npos ? sql.size() : end;
            continue;
        }
        if (c == '\'' || c == '"' || c == '`') quote = c;
        if (c == '[') quote = ']';
        if (!std::isspace(static_cast<unsigned char>(c))) meaningful = true;
        current += c;
    }
    flush();
    return statements;
}

void CreateEncryptedDatabase(const std::string& path, const std::string& sql) {
    if (std::filesystem::exists(path)) throw std::runtime_error("fixture database already exists: " + path);
    CString password = DatabasePassword();
    if (password.IsEmpty())
        throw std::runtime_error("no database password in the installation settings " +
                                 KWZGetInstallSettingsPath().str());
    CreateEmptyEncryptedFile(path, password);

    std::string failure;
    {
        CDaoDatabase db;
        try {
            db.Open(path.c_str(), FALSE, FALSE, ";PWD=" + password);
            for (const std::string& statement : SplitSqlStatements(sql)) {
                try {
                    db.Execute(statement.c_str(), dbFailOnError);
                } catch (CDaoException& e) {
                    failure = "statement failed: " + statement + "\n  " + e.GetErrorMessage().str();
                    break;
                }
            }
        } catch (CDaoException& e) {
            failure = "cannot open the new database " + path + ": " + e.GetErrorMessage().str();
        }
    }
    if (!failure.empty()) {
        std::error_code ignored;
        std::filesystem::remove(path, ignored);
        throw std::runtime_error(failure);
    }
}

void CreateEncryptedDatabaseFromFile(const std::string& path, const std::string& sqlFile) {
    std::ifstream in(sqlFile, std::ios::binary);
    if (!in) throw std::runtime_error("cannot read the SQL file " + sqlFile);
    std::ostringstream text;
    text << in.rdbuf();
    CreateEncryptedDatabase(path, text.str());
}

}  // namespace kwztest

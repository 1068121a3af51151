// Encrypted fixture databases made at test time from SQL text kept in the repository,
// with the installation's database password (never a binary file in the repository).
#pragma once
#include <string>
#include <vector>

#include "platform/cstring.h"
#include "support/temp_dir.h"

namespace kwztest {

// The installation's database password (KWZGetInstallSetting "Database"/"Password").
CString DatabasePassword();
// ";PWD=" + that password: the connect string every game database opens with.
CString DatabaseConnectString();

// Creates the encrypted database file path (which must not exist yet) and runs every
// statement of sql on it through CDaoDatabase::Execute, so Jet-style CREATE TABLE
// statements work. Throws std::runtime_error naming the failing statement and the
// engine's text; the half-made file is removed then. Within a test run that keeps its
// fixture databases (fixture_cache.h), a text made before gives a copy of that database.
void CreateEncryptedDatabase(const std::string& path, const std::string& sql);
// The same with the SQL text read from a file (for example tests/fixtures/<name>.sql).
void CreateEncryptedDatabaseFromFile(const std::string& path, const std::string& sqlFile);

// The whole content of a text file (such as tests/fixtures/<name>.sql). Throws
// std::runtime_error naming the file when it cannot be read.
std::string ReadTextFile(const std::string& path);

// The statements of an SQL text: a ";" at the end of a line (blanks and a "--" comment
// may follow it) ends a statement, unless it stands inside quotes or brackets. Blank
// statements and statements of comments only are left out.
std::vector<std::string> SplitSqlStatements(const std::string& sql);

}  // namespace kwztest

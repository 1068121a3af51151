// Game databases for tests: encrypted databases of every game table, made at test time
// from tests/fixtures/game_schema.sql and game_rows.sql, and a profile that names them.
//
//   kwztest::TempDir dir;
//   kwztest::MakeGameDatabases(dir.Path(), {{BOOK_5}, {SOURCE_USERDEFINED, "INSERT INTO [Skills] ..."}});
//   // now CSearchProcessor::Search finds rows of BOOK_5 and USERDEFINED
//
// The shared rows use the identifiers 1 to 9 of every table; a test's own rows (extraSql)
// take identifiers from 100 up. See game_rows.sql for what the shared rows hold.
#pragma once
#include <string>
#include <vector>

#include "platform/cstring.h"

namespace kwztest {

// One database of the fixture: its source code and SQL statements of the test's own,
// run after the shared schema and rows (statements end with ";" at the end of a line).
struct GameDatabase {
    GameDatabase(CString code, std::string sql = std::string()) : sourceCode(code), extraSql(sql) {}
    CString sourceCode;
    std::string extraSql;
};

// In folder: makes the file "<code>.mdb" for every entry (schema, shared rows, extraSql),
// writes the profile "profile.ini" with "FILE LOCATIONS"/"DATABASE" = folder and
// "DATABASE"/<code> = "<code>.mdb", and points the running program's profile at it
// (it stays there until something points it elsewhere). Returns the profile's path.
// Throws std::runtime_error naming the statement when one fails.
std::string MakeGameDatabases(const std::string& folder, const std::vector<GameDatabase>& databases);

// The path of the database file the fixture made for code in folder.
std::string GameDatabasePath(const std::string& folder, const CString& sourceCode);

// The text of a file of tests/fixtures (for example "model_advantages.sql"); throws
// std::runtime_error when it cannot be read.
std::string ReadFixtureFile(const char* name);

}  // namespace kwztest

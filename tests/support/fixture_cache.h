// Fixture databases kept for one test run. Making an encrypted database derives its key
// twice (the file is made, then opened), slow on purpose and several times slower under
// a sanitizer, and CTest starts a test program once per case, so each case made its
// program's databases again. When the environment variable KWZ_TEST_FIXTURE_CACHE names
// a folder (scripts/test.sh gives each test run an empty one), a database made from a text
// is kept there, and a later database of the same text and password, made by the same
// build of the libraries that make databases, is a copy of it.
#pragma once
#include <string>

namespace kwztest {

// Makes path (which must not exist) a copy of the kept database of sql and password.
// False, and no file at path, when there is no cache or it holds no such database.
bool TakeKeptDatabase(const std::string& path, const std::string& password, const std::string& sql);

// Keeps a copy of the database just made at path from sql and password, when there is a
// cache; a copy that cannot be kept is left out.
void KeepDatabase(const std::string& path, const std::string& password, const std::string& sql);

}  // namespace kwztest

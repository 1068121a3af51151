// Game databases for tests, made from the shared schema and rows of tests/fixtures.
#include "support/game_fixture.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "platform/winapp.h"
#include "support/fixture_db.h"

namespace kwztest {

// The folder comes from the build (KWZ_TEST_FIXTURES_DIR), not from __FILE__, which a
// compiler cache may have made relative to the build folder.
std::string ReadFixtureFile(const char* name) {
    return ReadTextFile((std::filesystem::path(KWZ_TEST_FIXTURES_DIR) / name).string());
}

std::string GameDatabasePath(const std::string& folder, const CString& sourceCode) {
    return folder + "/" + sourceCode.str() + ".mdb";
}

std::string MakeGameDatabases(const std::string& folder, const std::vector<GameDatabase>& databases) {
    const std::string shared =
        ReadFixtureFile("game_schema.sql") + "\n" + ReadFixtureFile("game_rows.sql") + "\n";
    // One transaction per file: the file is written once instead of once per statement.
    for (const GameDatabase& db : databases)
        CreateEncryptedDatabase(GameDatabasePath(folder, db.sourceCode),
                                "BEGIN TRANSACTION;\n" + shared + db.extraSql + "\nCOMMIT TRANSACTION;\n");

    const std::string profile = folder + "/profile.ini";
    std::ofstream(profile, std::ios::trunc).close();
    CWinApp* app = AfxGetApp();
    app->SetProfilePath(profile.c_str());
    bool written = app->WriteProfileString("FILE LOCATIONS", "DATABASE", folder.c_str());
    for (const GameDatabase& db : databases)
        written = written && app->WriteProfileString("DATABASE", db.sourceCode, (db.sourceCode + ".mdb").GetString());
    if (!written) throw std::runtime_error("cannot write the profile " + profile);
    return profile;
}

}  // namespace kwztest

// The user-defined database of the editor's benchmarks: made once per program in a
// folder of its own from the editor's schema and a benchmark's rows, with the running
// program's profile naming it, as the editor finds its database.
#pragma once
#include <fstream>
#include <string>

#include "platform/winapp.h"
#include "support/fixture_db.h"
#include "support/temp_dir.h"

namespace editorbench {

struct UserDatabase {
    kwztest::TempDir dir;
    std::string path = dir.File("userdefined.db");

    std::string profile = dir.File("profile.ini");

    // rowsSql runs after the schema: it may fill, drop or declare tables anew.
    explicit UserDatabase(const std::string& rowsSql) {
        kwztest::CreateEncryptedDatabase(
            path, kwztest::ReadTextFile(KWZ_SOURCE_DIR "/editor/schema/userdefined.sql") + "\n" + rowsSql);
        std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << dir.Path()
                               << "\n\n[DATABASE]\nUSERDEFINED=userdefined.db\n";
        Use();
    }

    // Points the running program's profile at this database (a program that makes
    // several uses each in turn).
    void Use() const { AfxGetApp()->SetProfilePath(profile.c_str()); }
};

}  // namespace editorbench

// The game databases of the equipment-family tests: the shared rows and
// tests/fixtures/model_equipment.sql in the book #5 database and the user-defined one,
// made once per test program; every test points the profile at them again.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "kwz_codes.h"
#include "platform/winapp.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace modeltest {

class EquipmentDatabases : public testing::Test {
protected:
    // Made on first use and removed with the folder when the program ends.
    static const std::string& Profile() {
        static const kwztest::TempDir folder;
        static const std::string profile = kwztest::MakeGameDatabases(
            folder.Path(), {{BOOK_5, ReadFixture("model_equipment.sql")}, {SOURCE_USERDEFINED, ReadFixture("model_equipment.sql")}});
        return profile;
    }

    void SetUp() override {
        m_previousProfile = AfxGetApp()->GetProfilePath();
        AfxGetApp()->SetProfilePath(Profile().c_str());
    }
    void TearDown() override { AfxGetApp()->SetProfilePath(m_previousProfile); }

    static std::string ReadFixture(const char* name) {
        const auto path = std::filesystem::path(KWZ_SOURCE_DIR) / "tests" / "fixtures" / name;
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }

private:
    CString m_previousProfile;
};

}  // namespace modeltest

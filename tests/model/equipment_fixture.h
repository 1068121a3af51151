// The game databases of the equipment-family tests: the shared rows and
// tests/fixtures/model_equipment.sql in the book #5 database and the user-defined one,
// made once per test program; every test points the profile at them again.
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "kwz_codes.h"
#include "platform/winapp.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace modeltest {

class EquipmentDatabases : public testing::Test {
protected:
    static void SetUpTestSuite() {
        if (s_profile) return;
        s_folder = new kwztest::TempDir;  // lives as long as the program
        const std::string rows = ReadFixture("model_equipment.sql");
        s_profile = new std::string(
            kwztest::MakeGameDatabases(s_folder->Path(), {{BOOK_5, rows}, {SOURCE_USERDEFINED, rows}}));
    }

    void SetUp() override {
        m_previousProfile = AfxGetApp()->GetProfilePath();
        AfxGetApp()->SetProfilePath(s_profile->c_str());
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
    static inline kwztest::TempDir* s_folder = nullptr;
    static inline std::string* s_profile = nullptr;
    CString m_previousProfile;
};

}  // namespace modeltest

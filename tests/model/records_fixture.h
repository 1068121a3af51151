// A test base for the model's direct database readers: game databases of book #5 and of
// the user-defined database, made once per test suite from the shared rows and those of
// tests/fixtures/model_records.sql, with the profile pointed at them before every test
// and every message box recorded.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "kwz_codes.h"
#include "platform/winapp.h"
#include "support/game_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace modeltest {

inline std::string RecordsFixtureSql() { return kwztest::ReadFixtureFile("model_records.sql"); }

// A database key that the profile does not know, and the file name the profile gives it.
inline const CString kUnknownDatabaseKey = "BOOK62";

class RecordsDatabaseTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<kwztest::TempDir>();
        const std::string rows = RecordsFixtureSql();
        ASSERT_FALSE(rows.empty());
        s_profile = kwztest::MakeGameDatabases(s_dir->Path(), {{BOOK_5, rows}, {SOURCE_USERDEFINED, rows}});
    }
    static void TearDownTestSuite() { s_dir.reset(); }

    void SetUp() override { AfxGetApp()->SetProfilePath(s_profile.c_str()); }

    kwztest::MessageRecorder m_boxes;  // every box; tests say how many they expect

    static inline std::unique_ptr<kwztest::TempDir> s_dir;
    static inline std::string s_profile;
};

}  // namespace modeltest

// A test base for model items that look their rows up: fresh game databases of book #5
// and of the user-defined database, each with the shared rows and those of
// tests/fixtures/model_advantages.sql, and the profile pointing at them.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "kwz_codes.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace modeltest {

inline std::string ModelFixtureSql() { return kwztest::ReadFixtureFile("model_advantages.sql"); }

class ModelDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string rows = ModelFixtureSql();
        ASSERT_FALSE(rows.empty());
        kwztest::MakeGameDatabases(m_dir.Path(), {{BOOK_5, rows}, {SOURCE_USERDEFINED, rows}});
    }

    kwztest::TempDir m_dir;
};

}  // namespace modeltest

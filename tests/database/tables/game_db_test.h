// Shared pieces of the database tests that run on fixture game databases: a test base
// that makes the databases, and an owner for the arrays the search processor returns.
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "database/search_processor.h"
#include "kwz_codes.h"
#include "platform/dao.h"
#include "support/fixture_db.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace kwzdbtest {

// Owns a result array and its records, as every caller of the search processor must.
class Results {
public:
    explicit Results(CObArray* array) : m_array(array) {}
    ~Results() {
        if (!m_array) return;
        for (int i = 0; i < m_array->GetSize(); ++i) delete m_array->GetAt(i);
    }
    Results(const Results&) = delete;
    Results& operator=(const Results&) = delete;

    bool IsNull() const { return m_array == nullptr; }
    int Count() const { return m_array ? m_array->GetSize() : 0; }
    template <class Item>
    Item* At(int index) const {
        return static_cast<Item*>(m_array->GetAt(index));
    }

private:
    std::unique_ptr<CObArray> m_array;
};

// A test on the user-defined database and the one of book 5, both made fresh per test.
class GameDatabaseTest : public ::testing::Test {
protected:
    void SetUp() override { kwztest::MakeGameDatabases(m_dir.Path(), {{SOURCE_USERDEFINED}, {BOOK_5}}); }

    CSearchProcessor& Processor() {
        CSearchProcessor* processor = GetSearchProcessor();
        EXPECT_NE(processor, nullptr);
        return *processor;
    }

    // Opens the user-defined database directly, to look behind the search processor.
    void OpenUserDatabase(CDaoDatabase& database) {
        database.Open(kwztest::GameDatabasePath(m_dir.Path(), SOURCE_USERDEFINED).c_str(), FALSE, FALSE,
                      kwztest::DatabaseConnectString());
    }

    // The number of rows of a table of the user-defined database (-1 when it is missing).
    LONG RowCount(const char* table) {
        CDaoDatabase database;
        OpenUserDatabase(database);
        CDaoRecordset recordset(&database);
        try {
            recordset.Open(dbOpenSnapshot, CString("SELECT * FROM ") + table);
        } catch (CDaoException&) {
            return -1;
        }
        if (recordset.IsEOF()) return 0;
        recordset.MoveLast();
        return recordset.GetRecordCount();
    }

    kwztest::TempDir m_dir;
};

}  // namespace kwzdbtest

// Every allocation of the first look-up on a database failing in turn: the look-up opens
// the database, whose connection the database layer keeps, and prepares its statement,
// which the connection keeps. Before every run the kept connections are closed, so each
// run is a first look-up (failing_lookups.h says what each run must come to). The
// database is encrypted with a raw key, which the engine takes as the key itself, so
// that opening it anew for every run derives no key.
#include <gtest/gtest.h>

#include "database/races.h"
#include "database/search_processor.h"
#include "database/search_results.h"
#include "failing_lookups.h"
#include "platform/dao.h"
#include "record_text.h"
#include "support/fixture_db.h"
#include "support/game_fixture.h"
#include "support/temp_dir.h"

namespace allocfail {
namespace {

const CString kRawKeyConnect = ";PWD=x'2DD29CA851E7B56E4697B0E1F08507293D761A05CE4D1B628663F411A8086D99'";

// The steps of a search after the database is open, on a database opened here.
class SearchSteps : public CSearchProcessor {
public:
    using CSearchProcessor::FillResults;
    using CSearchProcessor::OpenSearchRecordset;
};

// Opens the database and looks the race up as a search does, writes what it found into
// text and frees it, all counted; false when it ended with std::bad_alloc.
bool FirstLookUp(FailingAllocation& failing, const CString& path, std::string& text) {
    text.clear();
    return failing.Run([&] {
        CDaoDatabase database;
        database.Open(path, FALSE, FALSE, kRawKeyConnect);
        TBL_Race table;
        table.SetIdentifier(kRow);
        SearchSteps steps;
        CDaoRecordset* recordset = table.CreateRecordset(&database);
        OwnedObArray records(new CObArray);
        if (!steps.OpenSearchRecordset(recordset, table.GetSelectSQL()) ||
            !steps.FillResults(&table, recordset, records.get())) {
            text = kNothing;
            return;
        }
        RecordText out(text);
        WriteRecords<ITEM_Race>(out, *records);
    });
}

TEST(FirstLookUpAllocationFailure, EveryAllocationOfTheFirstLookUpMayFail) {
    kwztest::TempDir dir;
    const CString path = dir.File("raw-key.db").c_str();
    {
        CDaoDatabase database;
        database.Create(path, kRawKeyConnect);
        const std::string sql =
            kwztest::ReadFixtureFile("game_schema.sql") + "\n" + kwztest::ReadFixtureFile("long_text_rows.sql");
        for (const std::string& statement : kwztest::SplitSqlStatements(sql)) database.Execute(statement.c_str());
    }
    AfxDaoTerm();
    const long allocations = CheckEveryAllocationFailing(
        [&](FailingAllocation& failing, std::string& text) { return FirstLookUp(failing, path, text); },
        [] { AfxDaoTerm(); });
    RecordProperty("first race", std::to_string(allocations));
}

}  // namespace
}  // namespace allocfail

// What the editor's record write costs on a user-defined database of 10,000 records in
// each of its tables (made from the editor's schema), and what its two checks add:
//   QuickCheck       the engine's quick check, which the write runs once for each
//                    connection opened on the database before writing it
//   EditWrite        one edit of a race as the race dialog writes it: transaction, the
//                    table's rows counted, UPDATE, the written row read back with the
//                    table's rows counted again, the width check, commit
//   TableRowCount    the count of the races: the one query the check of what a write did
//                    adds to an edit
//   WrittenRow/0, /1 the written row read back without and with the table's rows counted
//                    in the same query: what the check adds to every write's read-back
#include <benchmark/benchmark.h>
#include <sys/stat.h>

#include <memory>
#include <string>

#include "database/races.h"
#include "editor/records/record_write.h"
#include "editor_bench_database.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "support/fixture_db.h"

namespace {

constexpr int kRecords = 10000;

const char* const kTables[] = {"Advantages", "Disadvantages", "Racial Advantages", "Racial Disadvantages", "Skills",
                               "Spells",     "Races",         "Armor",             "Equipment",            "Weapons"};

// The user-defined database with kRecords records in every table, and a profile naming it.
editorbench::UserDatabase& Database() {
    static editorbench::UserDatabase database([] {
        std::string sql;
        for (const char* table : kTables)
            sql += "WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                   std::to_string(kRecords) + ") INSERT INTO [" + table +
                   "] ([Identifier],[ID],[Category Identifier],[Page],[Description]) SELECT i, 'Item ' || i, i % 5 + "
                   "1, 'B' || (i % 500), 'The description of item ' || i || ', a sentence or two as a book gives "
                   "it, with a little more text after it.' FROM n;\n";
        return sql;
    }());
    return database;
}

// An open connection to the database, its key derived before the measurement.
struct Open {
    CDaoDatabase database;
    Open() { database.Open(Database().path.c_str(), FALSE, FALSE, kwztest::DatabaseConnectString()); }
};

// Runs a query and reads its first column's text, as the editor's queries do.
void Query(benchmark::State& state, CDaoDatabase& database, const CString& sql, const char* column) {
    CDaoRecordset rows(&database);
    rows.Open(dbOpenSnapshot, sql, dbReadOnly);
    if (rows.IsEOF()) state.SkipWithError("no row");
    else benchmark::DoNotOptimize(rows.GetFieldText(column).GetLength());
    rows.Close();
}

// Counter "MB": the size of the database file.
void BM_QuickCheck(benchmark::State& state) {
    Open open;
    for (auto _ : state) {
        CDaoRecordset check(&open.database);
        check.Open(dbOpenSnapshot, "PRAGMA quick_check(1)", dbReadOnly);
        benchmark::DoNotOptimize(check.IsEOF());
        check.Close();
    }
    struct stat file {};
    stat(Database().path.c_str(), &file);
    state.counters["MB"] = static_cast<double>(file.st_size) / 1e6;
}
BENCHMARK(BM_QuickCheck)->Unit(benchmark::kMillisecond);

class SilentPrompt : public IPrompt {
public:
    int MessageBox(const CString& text, UINT) override {
        last = text;
        return IDOK;
    }
    CString last;
};

void BM_EditWrite(benchmark::State& state) {
    Open open;
    SilentPrompt prompt;
    LONG identifier = 0;
    auto write = [&] {
        identifier = identifier % kRecords + 1;
        auto race = std::make_unique<TBL_Race>();
        race->SetDatabase("USERDEFINED");
        race->SetID("Race " + std::to_string(identifier));
        race->m_lCategoryIdentifier = 2;
        race->m_dCost = 25;
        race->SetPage("R20");
        race->SetKITFilename("race.kit");
        race->SetDescription("Rewritten by the benchmark.");
        RecordWrite record{std::move(race), "RACE", {}, {}};
        return WriteRecord(prompt, record, 2, identifier).written;
    };
    if (!write()) state.SkipWithError(prompt.last.GetString());  // the quick check runs here, once
    for (auto _ : state)
        if (!write()) state.SkipWithError(prompt.last.GetString());
}
BENCHMARK(BM_EditWrite)->Unit(benchmark::kMicrosecond);

void BM_TableRowCount(benchmark::State& state) {
    Open open;
    for (auto _ : state) Query(state, open.database, "SELECT COUNT(*) AS [Rows] FROM [Races]", "Rows");
}
BENCHMARK(BM_TableRowCount)->Unit(benchmark::kMicrosecond);

void BM_WrittenRow(benchmark::State& state) {
    Open open;
    const CString counted = state.range(0) ? "(SELECT COUNT(*) FROM [Races]) AS [Rows In Table], " : "";
    LONG identifier = 0;
    for (auto _ : state) {
        identifier = identifier % kRecords + 1;
        Query(state, open.database,
              "SELECT " + counted + "* FROM [Races] WHERE [Identifier] = " + std::to_string(identifier).c_str(), "ID");
    }
}
BENCHMARK(BM_WrittenRow)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

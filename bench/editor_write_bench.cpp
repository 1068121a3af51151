// What the editor's record write costs on a user-defined database of 10,000 records in
// each of its tables (made from the editor's schema), and what its two checks add:
//   QuickCheck       the engine's quick check, which the write runs once for each
//                    connection opened on the database before writing it
//   EditWrite        one edit of a race as the race dialog writes it: transaction, the
//                    table's rows counted, UPDATE, the written row read back with the
//                    table's rows counted again and each column set compared with the
//                    value written, the width check, commit
//   TableRowCount    the count of the races: the one query the check of what a write did
//                    adds to an edit
//   WrittenRow/0, /1 the written row read back without and with the table's rows counted
//                    in the same query: what the count adds to every write's read-back
//   WrittenRow/2     the same with the table's rows counted and the seven columns an edit
//                    of a race sets compared with the values written, each of them held
//                    (so every comparison is made): the read-back as every write runs it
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

// Runs a query and reads a column's text, as the editor's queries do.
CString Query(benchmark::State& state, CDaoDatabase& database, const CString& sql, const char* column) {
    CDaoRecordset rows(&database);
    rows.Open(dbOpenSnapshot, sql, dbReadOnly);
    CString text;
    if (rows.IsEOF()) state.SkipWithError("no row");
    else text = rows.GetFieldText(column);
    benchmark::DoNotOptimize(text.GetLength());
    rows.Close();
    return text;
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

void BM_EditWrite(benchmark::State& state) {
    Open open;
    CString refusal;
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
        const WriteOutcome outcome = WriteRecord(record, RecordMode::Edit, identifier);
        if (outcome.refusal) refusal = outcome.refusal->message;
        return outcome.written;
    };
    if (!write()) state.SkipWithError(refusal.GetString());  // the quick check runs here, once
    for (auto _ : state)
        if (!write()) state.SkipWithError(refusal.GetString());
}
BENCHMARK(BM_EditWrite)->Unit(benchmark::kMicrosecond);

void BM_TableRowCount(benchmark::State& state) {
    Open open;
    for (auto _ : state) Query(state, open.database, "SELECT COUNT(*) AS [Rows] FROM [Races]", "Rows");
}
BENCHMARK(BM_TableRowCount)->Unit(benchmark::kMicrosecond);

// The comparisons of the check after an edit of race i, with the values the race was
// made with (the three it was made without compared with NULL).
CString ComparedAsWritten(int i) {
    const std::string n = std::to_string(i);
    return CString("CASE WHEN [ID] IS NOT 'Item ") + n.c_str() + "' COLLATE BINARY THEN 1 " +
           "WHEN [Category Identifier] IS NOT " + std::to_string(i % 5 + 1).c_str() + " COLLATE BINARY THEN 2 " +
           "WHEN [Cost] IS NOT NULL COLLATE BINARY THEN 3 WHEN [Stereotype] IS NOT NULL COLLATE BINARY THEN 4 " +
           "WHEN [Page] IS NOT 'B" + std::to_string(i % 500).c_str() + "' COLLATE BINARY THEN 5 " +
           "WHEN [KIT Filename] IS NOT NULL COLLATE BINARY THEN 6 " +
           "WHEN [Description] IS NOT 'The description of item " + n.c_str() +
           ", a sentence or two as a book gives it, with a little more text after it.' COLLATE BINARY THEN 7 " +
           "ELSE 0 END AS [First Column Not As Written], ";
}

void BM_WrittenRow(benchmark::State& state) {
    Open open;
    const CString counted = state.range(0) ? "(SELECT COUNT(*) FROM [Races]) AS [Rows In Table], " : "";
    // Downwards from the last race through the upper half, which the edits above (a few
    // hundred, from the first race up) never rewrite, however many reads a run makes.
    LONG identifier = 0;
    for (auto _ : state) {
        identifier = identifier % (kRecords / 2) + 1;
        const int race = kRecords + 1 - identifier;
        const CString compared = state.range(0) == 2 ? ComparedAsWritten(race) : CString();
        const CString read = Query(
            state, open.database,
            "SELECT " + counted + compared + "* FROM [Races] WHERE [Identifier] = " + std::to_string(race).c_str(),
            state.range(0) == 2 ? "First Column Not As Written" : "ID");
        if (state.range(0) == 2 && read != "0") state.SkipWithError("a value compared is not the one held");
    }
}
BENCHMARK(BM_WrittenRow)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMicrosecond);

}  // namespace

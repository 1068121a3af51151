// What the editor's main window costs to start and to step with Next through the races
// as other programs leave them:
//   twins  16,000 identifiers each held first by a nameless row and then by a named one
//          (no record the window can show), between record 1 and the last
//   view   a view of 32,000 records
// and what each click runs:
//   Start  the window's start: record 1 of the races, counted, with its buttons' states
//   Next   Next from record 1 to the next record (over all the twins to the last), with
//          the buttons' states
// Each must cost the same few queries whatever the table holds, each no more than a sort
// of its rows.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/main_window/main_window_logic.h"
#include "editor_bench_database.h"

namespace {

constexpr int kUnshowable = 16000;
constexpr LONG kLastRecord = kUnshowable + 2;
constexpr int kViewRecords = 32000;

// The races' columns as the editor's schema declares them, but for a key, so numbers
// may repeat.
constexpr const char* kRaceColumns =
    "([Identifier] LONG,[ID] TEXT(50),[Category Identifier] LONG,[Cost] TEXT(50),[Stereotype] MEMO,[Page] TEXT(50),"
    "[KIT Filename] TEXT(255),[Sub-Table] TEXT(50),[Description] MEMO)";

// The numbers first to last, as the rows of a recursive query n(i).
std::string Numbers(LONG first, LONG last) {
    return "WITH RECURSIVE n(i) AS (SELECT " + std::to_string(first) + " UNION ALL SELECT i + 1 FROM n WHERE i < " +
           std::to_string(last) + ") ";
}

// A database of races as another program leaves them, and what a start and a Next show.
struct Races {
    editorbench::UserDatabase database;
    LONG afterNext;           // the record Next shows from record 1
    bool nextEnabledAfter;    // Next's state there
};

// Record 1, then kUnshowable numbers whose first row has no name, then the last.
Races& Twins() {
    static Races races{
        editorbench::UserDatabase([] {
            const std::string hidden = Numbers(2, kUnshowable + 1) +
                                       "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) SELECT i, ";
            return std::string("DROP TABLE [Races];\n") + "CREATE TABLE [Races] " + kRaceColumns + ";\n" +
                   "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) VALUES (1,'First',1);\n" + hidden +
                   "'', 1 FROM n;\n" + hidden + "'Named ' || i, 1 FROM n;\n" +
                   "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) VALUES (" +
                   std::to_string(kLastRecord) + ",'Last',1);\n";
        }()),
        kLastRecord, false};
    return races;
}

// The races as a view of a table of kViewRecords records.
Races& View() {
    static Races races{
        editorbench::UserDatabase(std::string("DROP TABLE [Races];\n") + "CREATE TABLE [Race Rows] " + kRaceColumns +
                                  ";\n" + "CREATE VIEW [Races] AS SELECT * FROM [Race Rows];\n" +
                                  Numbers(1, kViewRecords) +
                                  "INSERT INTO [Race Rows] ([Identifier],[ID],[Category Identifier]) SELECT i, "
                                  "'Race ' || i, 1 FROM n;\n"),
        2, true};
    return races;
}

// Every message box is a fault here: the first one ends the benchmark with its text.
class FailingPrompt : public IPrompt {
public:
    int MessageBox(const CString& text, UINT) override {
        if (last.IsEmpty()) last = text;
        return IDOK;
    }
    CString last;
};

class NoDialogs : public IRecordDialogRunner {
public:
    RecordDialogResult RunRecordDialog(const RecordDialogRequest&) override { return {}; }
};

// Checks what the window shows after a start (record 1) or a Next.
void Expect(benchmark::State& state, const MainWindowLogic& window, const FailingPrompt& prompt, LONG record,
            bool previous, bool next) {
    if (!prompt.last.IsEmpty()) state.SkipWithError(prompt.last.GetString());
    else if (window.CurrentRecord() != record) state.SkipWithError("the wrong record is shown");
    else if (window.Controls().previousEnabled != previous || window.Controls().nextEnabled != next)
        state.SkipWithError("the buttons' states are wrong");
}

void BM_Start(benchmark::State& state, Races& (*races)()) {
    races().database.Use();
    FailingPrompt prompt;
    NoDialogs dialogs;
    for (auto _ : state) {
        MainWindowLogic window(prompt, dialogs);
        window.OnInitDialog();
        Expect(state, window, prompt, 1, false, true);
    }
}
BENCHMARK_CAPTURE(BM_Start, twins, Twins)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Start, view, View)->Unit(benchmark::kMillisecond);

void BM_Next(benchmark::State& state, Races& (*races)()) {
    const Races& shown = races();
    shown.database.Use();
    FailingPrompt prompt;
    NoDialogs dialogs;
    MainWindowLogic window(prompt, dialogs);
    for (auto _ : state) {
        state.PauseTiming();
        window.ChooseTable("RACE");
        state.ResumeTiming();
        window.OnNext();
        Expect(state, window, prompt, shown.afterNext, true, shown.nextEnabledAfter);
    }
}
BENCHMARK_CAPTURE(BM_Next, twins, Twins)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Next, view, View)->Unit(benchmark::kMillisecond);

}  // namespace

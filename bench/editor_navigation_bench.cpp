// What the editor's main window costs to start and to step with Next on a table that
// another program wrote with 16,000 identifiers each held first by a nameless row and
// then by a named one (no record the window can show), between record 1 and the last:
//   Start  the window's start: record 1 of the races, counted, with its buttons' states
//   Next   Next from record 1 over all of them to the last, with the buttons' states
// Each must cost the same few queries whatever the table holds.
#include <benchmark/benchmark.h>

#include <string>

#include "editor/main_window/main_window_logic.h"
#include "editor_bench_database.h"

namespace {

constexpr int kUnshowable = 16000;
constexpr LONG kLastRecord = kUnshowable + 2;

// The races as another program declares them (an [Identifier] without a key, so numbers
// repeat): record 1, then kUnshowable numbers whose first row has no name, then the last.
editorbench::UserDatabase& Database() {
    static editorbench::UserDatabase database([] {
        const std::string hidden = "WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < " +
                                   std::to_string(kUnshowable + 1) +
                                   ") INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) SELECT i, ";
        return "DROP TABLE [Races];\n"
               "CREATE TABLE [Races] ([Identifier] LONG,[ID] TEXT(50),[Category Identifier] LONG,[Cost] TEXT(50),"
               "[Stereotype] MEMO,[Page] TEXT(50),[KIT Filename] TEXT(255),[Sub-Table] TEXT(50),[Description] MEMO);\n"
               "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) VALUES (1,'First',1);\n" +
               hidden + "'', 1 FROM n;\n" + hidden + "'Named ' || i, 1 FROM n;\n" +
               "INSERT INTO [Races] ([Identifier],[ID],[Category Identifier]) VALUES (" + std::to_string(kLastRecord) +
               ",'Last',1);\n";
    }());
    return database;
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

// Checks what the window shows after a start (record 1) or a Next (the last record).
void Expect(benchmark::State& state, const MainWindowLogic& window, const FailingPrompt& prompt, LONG record,
            bool previous, bool next) {
    if (!prompt.last.IsEmpty()) state.SkipWithError(prompt.last.GetString());
    else if (window.CurrentRecord() != record) state.SkipWithError("the wrong record is shown");
    else if (window.Controls().previousEnabled != previous || window.Controls().nextEnabled != next)
        state.SkipWithError("the buttons' states are wrong");
}

void BM_Start(benchmark::State& state) {
    Database();
    FailingPrompt prompt;
    NoDialogs dialogs;
    for (auto _ : state) {
        MainWindowLogic window(prompt, dialogs);
        window.OnInitDialog();
        Expect(state, window, prompt, 1, false, true);
    }
}
BENCHMARK(BM_Start)->Unit(benchmark::kMillisecond);

void BM_Next(benchmark::State& state) {
    Database();
    FailingPrompt prompt;
    NoDialogs dialogs;
    MainWindowLogic window(prompt, dialogs);
    for (auto _ : state) {
        state.PauseTiming();
        window.ChooseTable("RACE");
        state.ResumeTiming();
        window.OnNext();
        Expect(state, window, prompt, kLastRecord, true, false);
    }
}
BENCHMARK(BM_Next)->Unit(benchmark::kMillisecond);

}  // namespace

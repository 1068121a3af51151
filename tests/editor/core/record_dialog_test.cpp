// The record dialogs' fixture.
#include "record_dialog_test.h"

#include "editor/character_dialogs/race_dialog.h"

// Shared by every test of the fixture; RowCount, TableExists and the tests' direct SQL all work on
// the database file at its Path().
kwztest::SuiteDatabase RecordDialogTest::s_suite;

namespace kwztest {

// Logs each request, then builds a dialog from the fixture's prompt and files and keeps it in last
// so tests can inspect it after the run. The first queued script is moved out and erased before it
// runs, so scripts serve dialogs in the order they were queued, one each.
RecordDialogResult UserAtDialogs::RunRecordDialog(const RecordDialogRequest& request) {
    requests.push_back(request);
    last = MakeRecordDialog(request, m_prompt, m_files);
    // A request MakeRecordDialog cannot build returns an empty result and consumes no script.
    if (!last) return RecordDialogResult{};
    last->OnInitDialog();
    if (!m_scripts.empty()) {
        Script script = std::move(m_scripts.front());
        m_scripts.erase(m_scripts.begin());
        script(*last);
    }
    // Closes a dialog that the script left open, or that had no script, as cancelled, so Result()
    // is read from a dialog that has been told to end.
    if (!last->Ended()) last->OnClicked(IDCANCEL);
    return last->Result();
}

}  // namespace kwztest

// Builds an Add-mode request; count fills lRecordCount. For example, AddRequest(RecordKind::Skill,
// 1, "Skills-Electronics", "SKILL") is a sub-list request, which the skill tests expect to be
// captioned "Add Skill SubList".
RecordDialogRequest RecordDialogTest::AddRequest(RecordKind kind, LONG count, CString type, CString owner) {
    RecordDialogRequest request;
    request.kind = kind;
    request.nMode = RecordMode::Add;
    request.lRecordCount = count;
    request.strType = type;
    request.strOwnerType = owner;
    return request;
}

// Searches the control's entries for an exact match and selects the first match by index. If there
// is no match, it records a non-fatal failure and leaves the selection as it was.
void kwztest::Pick(CRecordDialog& dialog, int id, const CString& text) {
    const std::vector<CString>& entries = dialog.Controls()[id].entries;
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i] == text) return dialog.SetSelection(id, static_cast<int>(i));
    ADD_FAILURE() << "no entry \"" << text << "\" in control " << id;
}

// Sends the scroll code times times; zero or a negative count sends nothing.
void kwztest::Arrow(CRecordDialog& dialog, int scrollBarId, int code, int times) {
    for (int i = 0; i < times; ++i) dialog.OnVScroll(scrollBarId, code);
}

void kwztest::FillRace(CRecordDialog& race, const CString& name) {
    race.SetText(IDC_RACE_NAME, name);
    Pick(race, IDC_CATEGORY, "Special");
    race.SetText(IDC_RACE_KIT_FILE, "gnome.kit");
}

CString kwztest::Selected(const CRecordDialog& dialog, int id) {
    const ControlState& state = dialog.Controls()[id];
    return state.selection < 0 ? CString("<none>") : state.entries[static_cast<size_t>(state.selection)];
}

// Reads the COUNT(*) back as text under the alias Rows and parses it with std::stol, which throws
// if the text is not a number.
long RecordDialogTest::RowCount(const char* table) {
    return std::stol(
        kwztest::QueryText(s_suite.Path(), "SELECT COUNT(*) AS [Rows] FROM [" + std::string(table) + "]", "Rows").str());
}

bool RecordDialogTest::TableExists(const char* table) {
    std::string literal;
    // Doubles each apostrophe so the name fits inside the single-quoted SQL literal: O'Brien
    // becomes O''Brien.
    for (const char* c = table; *c; ++c) literal += *c == '\'' ? "''" : std::string(1, *c);
    return kwztest::QueryText(s_suite.Path(),
                              "SELECT COUNT(*) AS [Tables] FROM sqlite_master WHERE type = 'table' AND name = '" +
                                  literal + "'",
                              "Tables") != "0";
}

// Steps build on each other, because nothing is cleared between them, so they must follow the
// order in which the dialog checks its fields. Each OK must bring a plain MB_OK box with the
// step's message, move focus to the named control and leave the dialog open.
void RecordDialogTest::ExpectAskedInOrder(CRecordDialog& dialog, const std::vector<RequiredStep>& steps) {
    for (const RequiredStep& step : steps) {
        step.fill(dialog);
        dialog.OnClicked(IDOK);
        EXPECT_EQ(boxes.Last().text, step.message);
        EXPECT_EQ(boxes.Last().type, MB_OK) << step.message;
        EXPECT_EQ(dialog.Controls().Focus(), step.focus) << step.message;
        EXPECT_FALSE(dialog.Ended()) << step.message;
    }
}

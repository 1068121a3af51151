// The fixture of the record dialogs: the editor's fixture database (made once per suite
// and put back before every test), the message boxes recorded and answered, a file
// chooser that answers as a test says, and the main window's logic running the real
// dialogs with a script in the user's place.
#pragma once
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "editor/main_window/main_window_logic.h"
#include "editor/dialogs/record_dialog_factory.h"
#include "editor_fixture.h"
#include "platform/dao.h"
#include "platform/winapp.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace kwztest {

// The record dialogs as the program runs them, with the next script of the queue playing
// the user; a dialog with no script left is cancelled. The last dialog stays for a look.
class UserAtDialogs : public IRecordDialogRunner {
public:
    using Script = std::function<void(CRecordDialog&)>;
    UserAtDialogs(IPrompt& prompt, IFileChooser& files) : m_prompt(prompt), m_files(files) {}
    void Then(Script script) { m_scripts.push_back(std::move(script)); }
    RecordDialogResult RunRecordDialog(const RecordDialogRequest& request) override;

    std::vector<RecordDialogRequest> requests;
    std::unique_ptr<CRecordDialog> last;

private:
    IPrompt& m_prompt;
    IFileChooser& m_files;
    std::vector<Script> m_scripts;
};

// What the user does and sees in a dialog.
// Picks the entry of a list or combo box with this text (a test fails when there is none).
void Pick(CRecordDialog& dialog, int id, const CString& text);
void Arrow(CRecordDialog& dialog, int scrollBarId, int code, int times = 1);
inline const CString& TextOf(const CRecordDialog& dialog, int id) { return dialog.Controls()[id].text; }
// The selected entry's text; "<none>" when nothing is selected.
CString Selected(const CRecordDialog& dialog, int id);
inline const std::vector<CString>& EntriesOf(const CRecordDialog& dialog, int id) {
    return dialog.Controls()[id].entries;
}
inline bool Shown(const CRecordDialog& dialog, int id) { return dialog.Controls()[id].visible; }
// Fills a race as a user does: a name, a category and a KIT file, nothing else.
void FillRace(CRecordDialog& race, const CString& name);

}  // namespace kwztest

class RecordDialogTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_suite.Make(); }
    static void TearDownTestSuite() { s_suite.Remove(); }
    void SetUp() override { s_suite.Use(true); }

    // A dialog opened as the main window opens it, initialised and ready for the user.
    template <class Dialog>
    std::unique_ptr<Dialog> Open(RecordDialogRequest request) {
        std::unique_ptr<CRecordDialog> dialog = MakeRecordDialog(request, prompt, files);
        dialog->OnInitDialog();
        return std::unique_ptr<Dialog>(static_cast<Dialog*>(dialog.release()));
    }
    static RecordDialogRequest AddRequest(RecordKind kind, LONG count, CString type = CString(),
                                          CString owner = CString());

    // A column of the row with this identifier; "<no row>" when there is none.
    static CString Stored(const char* table, LONG identifier, const char* column) {
        return kwztest::StoredText(s_suite.Path(), table, identifier, column);
    }
    static long RowCount(const char* table);
    static bool TableExists(const char* table);

    // What the user fills in before pressing OK, and what OK then asks for: its message
    // and the control that gets the focus.
    struct RequiredStep {
        std::function<void(CRecordDialog&)> fill;
        const char* message;
        int focus;
    };
    // Fills each step and presses OK: every time the dialog stays open with the step's
    // message and focus.
    void ExpectAskedInOrder(CRecordDialog& dialog, const std::vector<RequiredStep>& steps);

    static kwztest::SuiteDatabase s_suite;

    kwztest::MessageRecorder boxes;
    CAfxPrompt prompt;
    kwztest::ScriptedFileChooser files;
    kwztest::UserAtDialogs user{prompt, files};
    MainWindowLogic window{prompt, user};
};

// The fixture of the main window's logic: the editor's fixture database (made once per
// suite and put back before every test, so a test may change it freely), the platform's
// message boxes recorded, and scripted record dialogs.
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "editor/main_window/main_window_logic.h"
#include "editor_fixture.h"
#include "platform/dao.h"
#include "platform/winapp.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

// Which of Previous, Edit, Next and Add are enabled.
struct Buttons {
    bool previous, edit, next, add;
    bool operator==(const Buttons&) const = default;
};

inline std::ostream& operator<<(std::ostream& os, const Buttons& b) {
    return os << "{previous " << b.previous << ", edit " << b.edit << ", next " << b.next << ", add " << b.add << "}";
}

inline Buttons ButtonStatesOf(const MainWindowLogic& window) {
    const WindowControls& c = window.Controls();
    return {c.previousEnabled, c.editEnabled, c.nextEnabled, c.addEnabled};
}

class MainWindowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { s_suite.Make(); }
    static void TearDownTestSuite() { s_suite.Remove(); }
    void SetUp() override { s_suite.Use(true); }

    // The rows' texts as the window shows them, for rows 1 to count.
    std::vector<CString> Labels(int count) const {
        return {window.Controls().labels.begin(), window.Controls().labels.begin() + count};
    }
    std::vector<CString> Values(int count) const {
        return {window.Controls().values.begin(), window.Controls().values.begin() + count};
    }
    // The number of rows shown from the top (label and value; row 4's value may give way
    // to the cover list).
    int VisibleRows() const {
        int rows = 0;
        while (rows < kFieldRowCount && window.Controls().labelVisible[static_cast<size_t>(rows)]) ++rows;
        for (int row = rows; row < kFieldRowCount; ++row)
            EXPECT_FALSE(window.Controls().labelVisible[static_cast<size_t>(row)] ||
                         window.Controls().valueVisible[static_cast<size_t>(row)])
                << "row " << row + 1 << " shown below a hidden row";
        return rows;
    }
    Buttons ButtonStates() const { return ButtonStatesOf(window); }

    static kwztest::SuiteDatabase s_suite;

    kwztest::MessageRecorder boxes;
    CAfxPrompt prompt;
    kwztest::ScriptedDialogs dialogs;
    MainWindowLogic window{prompt, dialogs};
};


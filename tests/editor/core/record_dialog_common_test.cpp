// What every record dialog shares, on a small dialog of the test's own: spinner numbers
// with their steps, bounds and formats, radio-button groups and check boxes, and the
// list and combo boxes' order, searches and selection.
#include <gtest/gtest.h>

#include <limits>

#include "editor/dialogs/record_dialog.h"
#include "support/message_recorder.h"

namespace {

// Numbers 1 (whole, no bound), 2 (hundredths, none below 0 after a step down) and 3
// (whole, stepped down only from above 0); radio buttons 21 to 23 and 24 to 25 in two
// groups; check box 30.
const DialogTemplate& CountersTemplate() {
    // The template is built once, on first use, by a static lambda. Scroll bars 11 to 16 sit next
    // to the numbers, and 16 has no arrow entry below.
    static const DialogTemplate dialog = [] {
        DialogTemplate d{900, "Counters", 100, 100, "MS Sans Serif", 8, 0, {}};
        for (int id : {1, 2, 3}) d.controls.push_back({id, ControlKind::Static, "0", {0, 0, 10, 8}, CS_CENTER});
        for (int id : {11, 12, 13, 14, 15, 16})
            d.controls.push_back({id, ControlKind::ScrollBar, "", {0, 0, 9, 16}, 0});
        d.controls.push_back({21, ControlKind::RadioButton, "A", {0, 0, 20, 10}, CS_GROUP});
        d.controls.push_back({22, ControlKind::RadioButton, "B", {0, 0, 20, 10}, 0});
        d.controls.push_back({23, ControlKind::RadioButton, "C", {0, 0, 20, 10}, 0});
        d.controls.push_back({24, ControlKind::RadioButton, "D", {0, 0, 20, 10}, CS_GROUP});
        d.controls.push_back({25, ControlKind::RadioButton, "E", {0, 0, 20, 10}, 0});
        d.controls.push_back({30, ControlKind::CheckBox, "F", {0, 0, 20, 10}, 0});
        // The list box is sorted (CS_SORT). The list test checks where entries land.
        d.controls.push_back({40, ControlKind::ListBox, "", {0, 0, 20, 30}, CS_SORT});
        return d;
    }();
    return dialog;
}

class CCountersDlg : public CRecordDialog {
public:
    explicit CCountersDlg(IPrompt& prompt) : CRecordDialog(CountersTemplate(), prompt) {}
    // The list is bound to control 40 of the dialog's own controls, so it works on the template's
    // sorted list box.
    CListBox m_lstSorted{m_controls, 40};
    using CRecordDialog::SetNumber;
    using CRecordDialog::SetNumberFrom;
    using CRecordDialog::ShowNumbers;

protected:
    // These no-op overrides leave only the behaviour shared in CRecordDialog to be exercised.
    void DoDataExchange(bool) override {}
    bool ValidateEntries() override { return false; }
    RecordWrite PrepareWrite() override { return {}; }
    std::span<const SpinnerNumber> SpinnerNumbers() const override {
        // The second field is the number of stored units per shown whole: 1 for numbers 1 and 3,
        // and 100 for number 2, which is kept in hundredths.
        static constexpr SpinnerNumber numbers[] = {{1, 1, -1}, {2, 100, 2}, {3, 1, -1}};
        return numbers;
    }
    std::span<const SpinnerArrow> SpinnerArrows() const override {
        // Each entry gives a scroll bar, its number, its step in shown units and its bound. Bar 12
        // moves number 2 by 0.10 and bar 13 by 0.01, so up, up, tens up, up gives 0.13.
        static constexpr SpinnerArrow arrows[] = {
            {11, 1, 10, SpinBound::None},          {12, 2, 10, SpinBound::ZeroAfterDecrement},
            {13, 2, 1, SpinBound::ZeroAfterDecrement}, {14, 3, 10, SpinBound::ZeroAfterDecrement},
            {15, 3, 1, SpinBound::OnlyAboveZero},
        };
        return arrows;
    }
};

struct Press {
    int scrollBar;
    int code;
};

}  // namespace

TEST(RecordDialogCommon, SpinnerArrowsStepTheirNumbersWithinTheirBounds) {
    struct Case {
        const char* what;
        std::vector<Press> presses;
        int number;
        const char* shown;
    };
    const Case cases[] = {
        {"no bound goes below 0", {{11, SB_LINEDOWN}, {11, SB_LINEDOWN}}, 1, "-20"},
        {"up adds the step", {{11, SB_LINEUP}}, 1, "10"},
        {"hundredths never drift", {{13, SB_LINEUP}, {13, SB_LINEUP}, {12, SB_LINEUP}, {13, SB_LINEUP}}, 2, "0.13"},
        {"0.05 less 0.1 becomes 0", {{13, SB_LINEUP}, {13, SB_LINEUP}, {13, SB_LINEUP}, {13, SB_LINEUP},
                                     {13, SB_LINEUP}, {12, SB_LINEDOWN}}, 2, "0"},
        {"5 less 10 becomes 0", {{15, SB_LINEUP}, {15, SB_LINEUP}, {15, SB_LINEUP}, {15, SB_LINEUP}, {15, SB_LINEUP},
                                 {14, SB_LINEDOWN}}, 3, "0"},
        {"1 is taken only from above 0", {{15, SB_LINEUP}, {15, SB_LINEDOWN}, {15, SB_LINEDOWN}}, 3, "0"},
        {"other codes change nothing", {{11, 5}, {16, SB_LINEUP}}, 1, "0"},
    };
    CAfxPrompt prompt;
    for (const Case& c : cases) {
        // A fresh dialog for each case starts every number at 0.
        CCountersDlg dialog(prompt);
        dialog.OnInitDialog();
        for (const Press& press : c.presses) dialog.OnVScroll(press.scrollBar, press.code);
        EXPECT_EQ(dialog.Controls()[c.number].text, c.shown) << c.what;
    }
}

// A whole number keeps within a LONG, hundredths within 64 bits: a step stops there.
TEST(RecordDialogCommon, AStepAtTheLimitOfANumberStopsThere) {
    constexpr LONGLONG kLongMax = 2147483647, kLongMin = -2147483647 - 1;
    constexpr LONGLONG kUnitsMax = 9223372036854775807;
    struct Case {
        const char* what;
        int number;
        LONGLONG start;
        Press press;
        LONGLONG units;
        const char* shown;
    };
    // A step that would overflow stops at the limit instead of wrapping. For number 2, the units
    // are hundredths, so kUnitsMax shows as "92233720368547758.07".
    const Case cases[] = {
        {"a whole number up to a LONG's highest", 1, kLongMax - 3, {11, SB_LINEUP}, kLongMax, "2147483647"},
        {"a whole number down to a LONG's lowest", 1, kLongMin + 3, {11, SB_LINEDOWN}, kLongMin, "-2147483648"},
        {"hundredths up to 64 bits' highest", 2, kUnitsMax - 5, {12, SB_LINEUP}, kUnitsMax, "92233720368547758.07"},
        {"hundredths down from 64 bits' highest", 2, kUnitsMax, {13, SB_LINEDOWN}, kUnitsMax - 1,
         "92233720368547758.06"},
    };
    CAfxPrompt prompt;
    for (const Case& c : cases) {
        CCountersDlg dialog(prompt);
        dialog.OnInitDialog();
        dialog.SetNumber(c.number, c.start);
        dialog.OnVScroll(c.press.scrollBar, c.press.code);
        EXPECT_EQ(dialog.Number(c.number), c.units) << c.what;
        EXPECT_EQ(dialog.Controls()[c.number].text, c.shown) << c.what;
    }
}

// Hundredths of a stored number beyond 64 bits, or of no number at all, start at the
// nearest bound (0 for no number) with a message; an arrow makes them the field's own.
TEST(RecordDialogCommon, AStoredNumberTheFieldCannotHoldIsReported) {
    struct Case {
        double stored;
        const char* shown;
    };
    const Case cases[] = {
        {1e300, "92233720368547758.07"},
        {-1e17, "-92233720368547758.08"},
        {std::numeric_limits<double>::infinity(), "92233720368547758.07"},
        {std::numeric_limits<double>::quiet_NaN(), "0"},
    };
    kwztest::MessageRecorder boxes;
    CAfxPrompt prompt;
    for (const Case& c : cases) {
        CCountersDlg dialog(prompt);
        dialog.OnInitDialog();
        const size_t before = boxes.Count();
        dialog.SetNumberFrom(2, c.stored);
        dialog.ShowNumbers();
        // Each stored value the field cannot hold raises exactly one message box.
        EXPECT_EQ(boxes.Count(), before + 1) << c.stored;
        EXPECT_EQ(dialog.Controls()[2].text, c.shown) << c.stored;
    }
    CCountersDlg dialog(prompt);
    dialog.OnInitDialog();
    // 3000000000 hundredths fit in 64 bits and are shown without ".00". The box count stays at the
    // four raised by the cases above.
    dialog.SetNumberFrom(2, 30000000.0);  // 3000000000 hundredths: held
    dialog.ShowNumbers();
    EXPECT_EQ(dialog.Controls()[2].text, "30000000");
    EXPECT_EQ(boxes.Count(), 4u);
}

TEST(RecordDialogCommon, RadioButtonsCheckOneOfTheirGroupAndCheckBoxesToggle) {
    CAfxPrompt prompt;
    CCountersDlg dialog(prompt);
    dialog.OnInitDialog();
    auto checked = [&] {
        std::vector<int> ids;
        for (int id : {21, 22, 23, 24, 25, 30})
            if (dialog.Controls()[id].checked) ids.push_back(id);
        return ids;
    };
    // CS_GROUP starts a new group, so 21 to 23 form one group and 24 to 25 another. Clicking 23
    // unchecks 22 but leaves 25 checked.
    dialog.OnClicked(22);
    dialog.OnClicked(25);
    EXPECT_EQ(checked(), (std::vector<int>{22, 25}));
    dialog.OnClicked(23);
    // The check box belongs to no group, and each click flips it.
    dialog.OnClicked(30);
    EXPECT_EQ(checked(), (std::vector<int>{23, 25, 30}));
    dialog.OnClicked(30);
    EXPECT_EQ(checked(), (std::vector<int>{23, 25}));
}

TEST(RecordDialogCommon, ListsKeepTheEditorsOrderAndFindEntriesWithoutRegardToCase) {
    CAfxPrompt prompt;
    CCountersDlg dialog(prompt);
    dialog.OnInitDialog();
    CListBox& list = dialog.m_lstSorted;
    list.AddString("beta");
    list.SetCurSel(0);
    list.AddString("alpha");
    list.AddString("Alpha");
    // "Alpha" is placed ahead of "alpha" although it was added later.
    EXPECT_EQ(list.Entries(), (std::vector<CString>{"Alpha", "alpha", "beta"}));
    // The selection, set on "beta" while it was at index 0, follows the entry to index 2.
    EXPECT_EQ(list.GetSelectedText(), "beta");  // the selection stays on its entry
    // An exact search ignores case but not length, so "bet" finds nothing.
    EXPECT_EQ(list.FindStringExact("BETA"), 2);
    EXPECT_EQ(list.FindStringExact("bet"), -1);
    // A prefix search ignores case and selects the first match. A prefix with no match clears the
    // selection to -1.
    list.SelectByPrefix("AL");
    EXPECT_EQ(list.GetCurSel(), 0);
    list.SelectByPrefix("gamma");
    EXPECT_EQ(list.GetCurSel(), -1);
    list.SetCurSel(2);
    // Deleting an entry above the selection shifts the selection so it stays on "beta". Deleting
    // the selected entry itself, now at index 1, clears it.
    list.DeleteString(0);
    EXPECT_EQ(list.GetSelectedText(), "beta");
    list.DeleteString(1);
    EXPECT_EQ(list.GetCurSel(), -1);
}

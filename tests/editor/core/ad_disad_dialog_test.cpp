// The advantage and disadvantage dialog: its captions, the cost controls and cost text of
// every style and their reading back, the cost list, the base bonus, and its records.
#include "editor/character_dialogs/ad_disad_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Steps a cost number from 0 to value with its two arrows, as a user does.
void SetCost(CRecordDialog& dialog, int tensId, int onesId, int value) {
    // The sign picks the arrow direction and the magnitude is split into tens and ones clicks. For
    // example, -15 gives one tens click down and five ones clicks down, and 0 gives no clicks.
    const int code = value < 0 ? SB_LINEDOWN : SB_LINEUP;
    Arrow(dialog, tensId, code, std::abs(value) / 10);
    Arrow(dialog, onesId, code, std::abs(value) % 10);
}

// One style's inputs and its expected stored texts. Fields a, b and c are the three cost numbers.
// The flag ticks the base-bonus box. The last two fields are the expected Cost and BaseBonus
// columns.
struct CostCase {
    const char* style;
    int a, b, c;
    std::vector<std::pair<int, int>> entries;  // the second and third numbers of each "<<"
    bool baseBonus;
    // The Cost column expected after the add, and again after the unchanged edit.
    const char* cost;
    // Only the two "Base Per" styles store "1" or "0" here; every other style leaves the column
    // empty.
    const char* storedBaseBonus;
};

}  // namespace

// The cost text of each style is written as the style's shape asks, and an edit reads it
// back into the numbers or the cost list.
TEST_F(RecordDialogTest, EachStyleWritesItsCostTextAndReadsItBack) {
    // Each row traces a cost shape. "Base Per" with 10, 5 and 2 gives "10 + 5 per 2". The entries
    // 5 and 10 give "5/10". The entries 3 per 1 and 5 per 2 give "3 per 1/5 per 2".
    const CostCase cases[] = {
        {"Single", 0, 0, 0, {}, false, "0", ""},
        {"Description", -15, 0, 0, {}, false, "-15", ""},
        {"Per", 5, 2, 0, {}, false, "5 per 2", ""},
        {"Per w/ No Bonus Display", -5, 1, 0, {}, false, "-5 per 1", ""},
        {"Base Per", 10, 5, 2, {}, true, "10 + 5 per 2", "1"},
        {"Base Per w/ Description", 10, 5, 2, {}, false, "10 + 5 per 2", "0"},
        {"Multiple", 0, 0, 0, {{5, 0}, {10, 0}}, false, "5/10", ""},
        {"Multiple Per w/ Description", 0, 0, 0, {{3, 1}, {5, 2}}, false, "3 per 1/5 per 2", ""},
        {"Variable", 0, 0, 0, {}, false, "Variable", ""},
    };
    // Adds therefore go to the "Racial Disadvantages" table, which the Stored checks read.
    window.ChooseTable("RACDISAD");
    for (const CostCase& c : cases) {
        SCOPED_TRACE(c.style);
        // The queued action runs on the dialog that the following window.OnAdd opens.
        user.Then([&](CRecordDialog& dialog) {
            dialog.SetText(IDC_DESCRIPTION, c.style);
            Pick(dialog, IDC_CATEGORY, "All");
            Pick(dialog, IDC_STYLE, c.style);
            SetCost(dialog, IDC_COST1_TENS, IDC_COST1_ONES, c.a);
            SetCost(dialog, IDC_COST2_TENS, IDC_COST2_ONES, c.b);
            SetCost(dialog, IDC_COST3_TENS, IDC_COST3_ONES, c.c);
            // Each entry first winds both numbers back to zero, because SetCost counts up from 0
            // and the previous entry's numbers are still showing. The ones-down loop reaches zero
            // only because every entry here is positive.
            for (const auto& [b, third] : c.entries) {
                while (dialog.Number(IDC_COST2) != 0) Arrow(dialog, IDC_COST2_ONES, SB_LINEDOWN);
                while (dialog.Number(IDC_COST3) != 0) Arrow(dialog, IDC_COST3_ONES, SB_LINEDOWN);
                SetCost(dialog, IDC_COST2_TENS, IDC_COST2_ONES, b);
                SetCost(dialog, IDC_COST3_TENS, IDC_COST3_ONES, third);
                dialog.OnClicked(IDC_ADD_COST);
            }
            // The click toggles the box on; it starts unticked.
            if (c.baseBonus) dialog.OnClicked(IDC_BASE_BONUS);
            dialog.OnClicked(IDOK);
            EXPECT_TRUE(dialog.Ended());
        });
        window.OnAdd();
        // The record just written is the one the main window now points at.
        const LONG written = window.CurrentRecord();
        EXPECT_EQ(Stored("Racial Disadvantages", written, "Cost"), c.cost);
        EXPECT_EQ(Stored("Racial Disadvantages", written, "BaseBonus"), c.storedBaseBonus);

        user.Then([&](CRecordDialog& dialog) {
            EXPECT_EQ(Selected(dialog, IDC_STYLE), c.style);
            const bool multiple = !c.entries.empty();
            // Multiple styles leave the number boxes at 0, and so does the "Variable" text; every
            // other style reads its numbers back from the cost text.
            EXPECT_EQ(dialog.Number(IDC_COST1), multiple ? 0 : (CString(c.cost) == "Variable" ? 0 : c.a));
            EXPECT_EQ(dialog.Number(IDC_COST2), multiple ? 0 : c.b);
            EXPECT_EQ(dialog.Number(IDC_COST3), multiple ? 0 : c.c);
            EXPECT_EQ(dialog.Controls()[IDC_BASE_BONUS].checked, c.baseBonus);
            // The cost list is refilled from the stored text, one entry per "/" part.
            EXPECT_EQ(EntriesOf(dialog, IDC_COST_LIST).size(), c.entries.size());
            dialog.OnClicked(IDOK);  // written back unchanged
        });
        window.OnEdit();
        // An edit with no changes must write the same texts, which proves the round trip.
        EXPECT_EQ(Stored("Racial Disadvantages", written, "Cost"), c.cost);
        EXPECT_EQ(Stored("Racial Disadvantages", written, "BaseBonus"), c.storedBaseBonus);
    }
    // No case showed any message box.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogTest, EachStyleShowsItsCostControls) {
    struct Case {
        const char* style;
        std::vector<int> shown;
    };
    const Case cases[] = {
        {"Single", {IDC_COST1}},
        {"Per w/ Description", {IDC_COST1, IDC_COST_PER1, IDC_COST2}},
        {"Base Per", {IDC_COST1, IDC_COST_BASE, IDC_COST2, IDC_COST_PER2, IDC_COST3, IDC_BASE_BONUS}},
        {"Multiple", {IDC_COST_LIST, IDC_ADD_COST, IDC_REMOVE_COST, IDC_COST2}},
        {"Multiple Per", {IDC_COST_LIST, IDC_ADD_COST, IDC_REMOVE_COST, IDC_COST2, IDC_COST_PER2, IDC_COST3}},
        {"Variable w/ Description", {IDC_COST_VARIABLE}},
        {"List", {IDC_COST_VARIABLE, IDC_SUBTABLE_LABEL, IDC_SUBTABLE}},
    };
    // Every cost-related control is checked in every case, so a control that a style does not list
    // must be hidden.
    const int controls[] = {IDC_COST1,     IDC_COST1_TENS, IDC_COST_PER1,  IDC_COST2,       IDC_COST2_ONES,
                            IDC_COST_PER2, IDC_COST3,      IDC_COST_BASE,  IDC_BASE_BONUS,  IDC_COST_VARIABLE,
                            IDC_COST_LIST, IDC_ADD_COST,   IDC_REMOVE_COST, IDC_SUBTABLE_LABEL, IDC_SUBTABLE};
    auto dialog = Open<CAddAdDisadDlg>(AddRequest(RecordKind::AdDisad, 3, "AD"));
    // Before any style is picked, the sub-table field is hidden.
    EXPECT_FALSE(Shown(*dialog, IDC_SUBTABLE));
    for (const Case& c : cases) {
        Pick(*dialog, IDC_STYLE, c.style);
        for (int id : controls) {
            // The arrow controls are not listed per case. They are expected to follow their number
            // box, so a cost-1 tens arrow shows exactly when cost 1 shows, and likewise for the
            // cost-2 ones arrow.
            const bool expected = std::find(c.shown.begin(), c.shown.end(), id) != c.shown.end() ||
                                  (id == IDC_COST1_TENS && Shown(*dialog, IDC_COST1)) ||
                                  (id == IDC_COST2_ONES && Shown(*dialog, IDC_COST2));
            EXPECT_EQ(Shown(*dialog, id), expected) << c.style << ", control " << id;
        }
    }
}

TEST_F(RecordDialogTest, ChangingTheStyleSetsTheNumbersBackToZeroAndKeepsTheCostList) {
    auto dialog = Open<CAddAdDisadDlg>(AddRequest(RecordKind::AdDisad, 3, "AD"));
    Pick(*dialog, IDC_STYLE, "Multiple");
    // Four clicks up give 4, which the add puts in the list as "4".
    Arrow(*dialog, IDC_COST2_ONES, SB_LINEUP, 4);
    dialog->OnClicked(IDC_ADD_COST);
    Pick(*dialog, IDC_STYLE, "Base Per");
    Arrow(*dialog, IDC_COST1_TENS, SB_LINEUP);
    Arrow(*dialog, IDC_COST3_ONES, SB_LINEDOWN);
    // One tens click gives 10, and one ones click down gives -1, so these numbers may go negative.
    EXPECT_EQ(TextOf(*dialog, IDC_COST1), "10");
    EXPECT_EQ(TextOf(*dialog, IDC_COST3), "-1");
    // Switching style resets all three numbers and their texts to 0, but the entry "4" added under
    // "Multiple" stays in the list.
    Pick(*dialog, IDC_STYLE, "Per");
    for (int id : {IDC_COST1, IDC_COST2, IDC_COST3}) {
        EXPECT_EQ(dialog->Number(id), 0);
        EXPECT_EQ(TextOf(*dialog, id), "0");
    }
    EXPECT_EQ(EntriesOf(*dialog, IDC_COST_LIST), (std::vector<CString>{"4"}));
}

TEST_F(RecordDialogTest, AMultipleStyleNeedsTwoEntriesAndRefusesADuplicate) {
    auto dialog = Open<CAddAdDisadDlg>(AddRequest(RecordKind::AdDisad, 3, "AD"));
    dialog->SetText(IDC_DESCRIPTION, "Allies");
    Pick(*dialog, IDC_CATEGORY, "Modern");
    Pick(*dialog, IDC_STYLE, "Multiple w/ Description");
    dialog->OnClicked(IDC_ADD_COST);  // the second number, 0
    // One tens click raises the second number from 0 to 10.
    Arrow(*dialog, IDC_COST2_TENS, SB_LINEUP);
    dialog->OnClicked(IDC_ADD_COST);
    // Adding 10 a second time is refused with a message, and the list keeps one 10.
    dialog->OnClicked(IDC_ADD_COST);
    EXPECT_EQ(boxes.Last().text, "Duplicate Cost entered!");
    EXPECT_EQ(EntriesOf(*dialog, IDC_COST_LIST), (std::vector<CString>{"0", "10"}));  // unsorted: as added

    // Selects the "0" entry so the first remove takes it out.
    dialog->SetSelection(IDC_COST_LIST, 0);
    dialog->OnClicked(IDC_REMOVE_COST);
    dialog->OnClicked(IDC_REMOVE_COST);  // nothing selected any more: nothing happens
    EXPECT_EQ(EntriesOf(*dialog, IDC_COST_LIST), (std::vector<CString>{"10"}));
    // The focus-request count is taken now so the OK check can prove it asks for no focus change.
    const int focusRequests = dialog->Controls().FocusRequests();
    // Clearing the boxes leaves only the OK's own message to count.
    boxes.Clear();
    dialog->OnClicked(IDOK);
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text,
              "Not enough Selections to qualify as a multiple selection! \n\n Either add more selections or choose the "
              "single selection equivalent!");
    EXPECT_EQ(dialog->Controls().FocusRequests(), focusRequests);  // the focus stays where it is
    EXPECT_FALSE(dialog->Ended());
    // The refused OK writes nothing, so the table still holds its three rows.
    EXPECT_EQ(RowCount("Advantages"), 3);
}

TEST_F(RecordDialogTest, APerCostWithoutPerCannotBeReadAndShowsZero) {
    // Record 1 is a "Per" style, and a cost of plain "2" has no "per" part to split.
    ExecuteOn(s_suite.Path(), "UPDATE [Advantages] SET [Cost] = '2' WHERE [Identifier] = 1;");
    window.ChooseTable("AD");
    user.Then([](CRecordDialog& dialog) {
        EXPECT_EQ(Selected(dialog, IDC_STYLE), "Per");  // not "Per w/ Description", further down
        EXPECT_EQ(TextOf(dialog, IDC_COST1), "0");
        EXPECT_EQ(TextOf(dialog, IDC_COST2), "0");
    });
    // The edit shows one error, and the numbers stay at 0 rather than taking a part of the text.
    window.OnEdit();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Error reading cost information!");
}

// The caption depends on the record type and on the mode. A sub-list table name such as "Racial
// Advantages-Senses" gets the sub-list caption. The two RACDISAD rows expect "Racial Disadvantage"
// for an add and "Edit Disadvantage" for an edit.
TEST_F(RecordDialogTest, TheCaptionFollowsTheTypeAndTheMode) {
    struct Case {
        const char* type;
        RecordMode mode;
        const char* caption;
    };
    const Case cases[] = {
        {"AD", RecordMode::Add, "Add Advantage"},
        {"AD", RecordMode::Edit, "Edit Advantage"},
        {"DISAD", RecordMode::Add, "Add Disadvantage"},
        {"DISAD", RecordMode::Edit, "Edit Disadvantage"},
        {"RACAD", RecordMode::Add, "Add Racial Advantage"},
        {"RACAD", RecordMode::Edit, "Edit Racial Advantage"},
        {"RACDISAD", RecordMode::Add, "Racial Disadvantage"},
        {"RACDISAD", RecordMode::Edit, "Edit Disadvantage"},
        {"Racial Advantages-Senses", RecordMode::Add, "Add Ad/Disad Sub-List"},
        {"Racial Advantages-Senses", RecordMode::Edit, "Edit Ad/Disad Sub-List"},
    };
    for (const Case& c : cases) {
        // The request is built for an add and then switched to the case's mode.
        RecordDialogRequest request = AddRequest(RecordKind::AdDisad, 1, c.type);
        request.nMode = c.mode;
        EXPECT_EQ(Open<CAddAdDisadDlg>(request)->Controls().caption, c.caption)
            << c.type << (c.mode == RecordMode::Add ? " add" : " edit");
    }
}

TEST_F(RecordDialogTest, TheBaseBonusSurvivesAnEdit) {
    // 'x' is no value the checkbox can show, so this checks that a "Per" record's edit leaves the
    // column untouched.
    ExecuteOn(s_suite.Path(), "UPDATE [Advantages] SET [BaseBonus] = 'x' WHERE [Identifier] = 1;");
    window.ChooseTable("AD");
    user.Then([](CRecordDialog& dialog) { dialog.OnClicked(IDOK); });  // Acute Hearing, "Per"
    window.OnEdit();
    EXPECT_EQ(Stored("Advantages", 1, "BaseBonus"), "x");
    window.OnNext();
    window.OnNext();  // Charisma, "Base Per" with the base bonus "1"
    user.Then([](CRecordDialog& dialog) {
        EXPECT_TRUE(dialog.Controls()[IDC_BASE_BONUS].checked);
        EXPECT_EQ(TextOf(dialog, IDC_COST1), "5");
        EXPECT_EQ(TextOf(dialog, IDC_COST2), "5");
        EXPECT_EQ(TextOf(dialog, IDC_COST3), "1");
        dialog.OnClicked(IDOK);
    });
    window.OnEdit();
    // The checkbox state is written back as "1".
    EXPECT_EQ(Stored("Advantages", 4, "BaseBonus"), "1");
    // The cost text is rebuilt from the three numbers 5, 5 and 1 as "5 + 5 per 1".
    EXPECT_EQ(Stored("Advantages", 4, "Cost"), "5 + 5 per 1");
}

TEST_F(RecordDialogTest, TheAdvantageDialogAsksForItsRequiredFieldsInOrder) {
    auto dialog = Open<CAddAdDisadDlg>(AddRequest(RecordKind::AdDisad, 2, "DISAD"));
    // Each OK stops at the first missing field and asks for it, so three OKs with one more field
    // each give the three messages in order.
    dialog->OnClicked(IDOK);
    dialog->SetText(IDC_DESCRIPTION, "Greed");
    dialog->OnClicked(IDOK);
    Pick(*dialog, IDC_CATEGORY, "Medieval");
    dialog->OnClicked(IDOK);
    const std::vector<CString> asked = {"Please enter a Description!", "Please enter a Category!",
                                        "Please enter a Style!"};
    EXPECT_EQ(boxes.Texts(), asked);
    // The focus ends on the field asked for last.
    EXPECT_EQ(dialog->Controls().Focus(), IDC_STYLE);
    Pick(*dialog, IDC_STYLE, "Single");
    // One tens click down makes the single cost -10.
    Arrow(*dialog, IDC_COST1_TENS, SB_LINEDOWN, 1);
    dialog->OnClicked(IDOK);
    EXPECT_TRUE(dialog->Ended());
    EXPECT_EQ(Stored("Disadvantages", 3, "ID"), "Greed");
    // The category and style are stored as their table identifiers: "Medieval" is 2 and "Single"
    // is 2.
    EXPECT_EQ(Stored("Disadvantages", 3, "Category Identifier"), "2");
    EXPECT_EQ(Stored("Disadvantages", 3, "Style Identifier"), "2");
    EXPECT_EQ(Stored("Disadvantages", 3, "Cost"), "-10");
}

TEST_F(RecordDialogTest, EveryTextOfAnAdvantageRoundTripsWithItsApostrophes) {
    // The text mixes an apostrophe, a semicolon and a comment marker, which SQL text must carry
    // literally.
    const CString hostile = "O'Brien; --";
    window.ChooseTable("AD");
    user.Then([&](CRecordDialog& dialog) {
        for (int id : {IDC_DESCRIPTION, IDC_PAGE, IDC_TEXT_DESCRIPTION}) dialog.SetText(id, hostile);
        Pick(dialog, IDC_CATEGORY, "All");
        Pick(dialog, IDC_STYLE, "List");
        // A "List" style takes a sub-table name, which is stored with the "Advantages-" prefix,
        // and a table of that name is created.
        dialog.SetText(IDC_SUBTABLE, hostile);
        dialog.OnClicked(IDOK);
    });
    window.OnAdd();
    for (const char* column : {"ID", "Page", "Description"}) EXPECT_EQ(Stored("Advantages", 5, column), hostile);
    EXPECT_EQ(Stored("Advantages", 5, "Sub-Table"), "Advantages-" + hostile);
    // The created table is named with the literal text, apostrophe included.
    EXPECT_TRUE(TableExists("Advantages-O'Brien; --"));
    user.Then([&](CRecordDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_DESCRIPTION), hostile);
        EXPECT_EQ(TextOf(dialog, IDC_SUBTABLE), "Advantages-" + hostile);
        dialog.OnClicked(IDOK);
    });
    window.OnEdit();
    // The edit dialog closed on OK, and no message box appeared during either step.
    EXPECT_TRUE(user.last->Ended());
    EXPECT_EQ(boxes.Count(), 0u);
}

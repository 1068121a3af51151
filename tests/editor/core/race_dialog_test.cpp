// The race dialog from the main window: adding and editing, the cost spinner, the KIT
// file, the required fields, and what the write sequence promises, shown on races.
#include <fstream>
#include <string>

#include "editor/character_dialogs/race_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// The five text controls of a race dialog. The round-trip test writes the same text into each one
// and reads it back from the columns ID, Stereotype, Page, KIT Filename and Description, in that
// order.
const int kRaceTexts[] = {IDC_RACE_NAME, IDC_RACE_STEREOTYPE, IDC_PAGE, IDC_RACE_KIT_FILE, IDC_TEXT_DESCRIPTION};

}  // namespace

TEST_F(RecordDialogTest, AddingARaceToAnEmptyTableWritesIdentifierOneAndShowsIt) {
    // Emptying the table makes the add request carry a record count of 0, yet the new row must
    // still get identifier 1.
    ExecuteOn(s_suite.Path(), "DELETE FROM [Races];");
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(race.Controls().caption, "Add Race");
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "0");
        FillRace(race, "Gnome");
        // The cost starts at "0". Two presses on the tens arrow and five on the ones arrow give 2
        // × 10 + 5 × 1 = 25.
        Arrow(race, IDC_RACE_COST_TENS, SB_LINEUP, 2);
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEUP, 5);
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "25");
        race.SetText(IDC_RACE_STEREOTYPE, "Tinkers");
        race.SetText(IDC_PAGE, "R40");
        race.SetText(IDC_TEXT_DESCRIPTION, "Small and clever.");
        race.OnClicked(IDOK);
        EXPECT_TRUE(race.Ended());
    });
    window.OnAdd();
    EXPECT_EQ(user.requests.at(0).lRecordCount, 0);
    EXPECT_EQ(Stored("Races", 1, "ID"), "Gnome");
    // The category is set only by FillRace, so the stored "5" is the identifier of whatever
    // category it picks.
    EXPECT_EQ(Stored("Races", 1, "Category Identifier"), "5");
    EXPECT_EQ(Stored("Races", 1, "Cost"), "25");
    EXPECT_EQ(Stored("Races", 1, "Stereotype"), "Tinkers");
    // The KIT file name is not typed in this lambda, so "gnome.kit" is the name FillRace enters.
    EXPECT_EQ(Stored("Races", 1, "KIT Filename"), "gnome.kit");
    EXPECT_EQ(Stored("Races", 1, "Description"), "Small and clever.");
    // After an add, the window moves to the new record and counts it, with no message box on the
    // way.
    EXPECT_EQ(window.CurrentRecord(), 1);
    EXPECT_EQ(window.TotalRecords(), 1);
    EXPECT_EQ(window.Value(1), "Gnome");
    EXPECT_EQ(window.Value(7), "Available");
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogTest, EditingARaceShowsItAndRewritesItsRow) {
    window.ChooseTable("RACE");
    // The fixture's table holds Elf at identifier 1, Dwarf at 2 and Orc at 3, so one step forward
    // from the first record reaches the dwarf.
    window.OnNext();  // the dwarf, record 2
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(race.Controls().caption, "Edit Race");
        EXPECT_EQ(TextOf(race, IDC_RACE_NAME), "Dwarf");
        EXPECT_EQ(Selected(race, IDC_CATEGORY), "Special");
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "25");
        EXPECT_EQ(TextOf(race, IDC_RACE_STEREOTYPE), "Stout");
        EXPECT_EQ(TextOf(race, IDC_PAGE), "R20");
        EXPECT_EQ(TextOf(race, IDC_RACE_KIT_FILE), "dwarf.kit");
        EXPECT_EQ(TextOf(race, IDC_TEXT_DESCRIPTION), "");
        // Three ones presses on the stored 25 give 28. The window shows the cost as value 3 and
        // the stereotype as value 4.
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEUP, 3);
        race.SetText(IDC_RACE_STEREOTYPE, "Stout and stubborn");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Races", 2, "Cost"), "28");
    EXPECT_EQ(Stored("Races", 2, "Stereotype"), "Stout and stubborn");
    // Record 1 and the row count are untouched, so the edit rewrote row 2 in place and inserted
    // nothing.
    EXPECT_EQ(Stored("Races", 1, "ID"), "Elf");
    EXPECT_EQ(RowCount("Races"), 3);
    EXPECT_EQ(window.CurrentRecord(), 2);
    EXPECT_EQ(window.Value(3), "28");
    EXPECT_EQ(window.Value(4), "Stout and stubborn");
}

TEST_F(RecordDialogTest, CancelWritesNothingAndLeavesTheWindowAsItWas) {
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        race.SetText(IDC_RACE_NAME, "Changed");
        Arrow(race, IDC_RACE_COST_TENS, SB_LINEUP);
        race.OnClicked(IDCANCEL);
    });
    window.OnEdit();
    // A cancelled dialog leaves the stored name "Elf" and cost "40" as they were, so neither the
    // renamed text nor the tens press reached the table.
    EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
    EXPECT_EQ(Stored("Races", 1, "ID"), "Elf");
    EXPECT_EQ(Stored("Races", 1, "Cost"), "40");
    EXPECT_EQ(window.Value(1), "Elf");
    EXPECT_EQ(window.TotalRecords(), 3);
}

TEST_F(RecordDialogTest, TheRaceCostGoesBelowZeroAndKeepsAStoredFraction) {
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        FillRace(race, "Goblin");
        // There is no lower bound on the race cost. Two tens down and one ones down from 0 give
        // -20 - 1 = -21.
        Arrow(race, IDC_RACE_COST_TENS, SB_LINEDOWN, 2);
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEDOWN);
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "-21");
        race.OnClicked(IDOK);
    });
    window.OnAdd();
    EXPECT_EQ(Stored("Races", 4, "Cost"), "-21");

    // A fraction is written straight into row 4, the goblin just added. Choosing the table again
    // reloads it, and three steps forward from record 1 reach record 4.
    ExecuteOn(s_suite.Path(), "UPDATE [Races] SET [Cost] = '7.5' WHERE [Identifier] = 4;");
    window.ChooseTable("RACE");
    for (int i = 0; i < 3; ++i) window.OnNext();
    user.Then([](CRecordDialog& race) {
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "7");  // shown without decimals
        // The step adds one whole unit to the stored hundredths, so 750 + 100 = 850. The hidden
        // half survives and is written back as "8.50", while the field shows only the whole part.
        Arrow(race, IDC_RACE_COST_ONES, SB_LINEUP);
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "8");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Races", 4, "Cost"), "8.50");
}

TEST_F(RecordDialogTest, ALargeRaceCostIsShownAndWrittenBackExactly) {
    // 30000000 is 3000000000 hundredths, beyond 32 bits.
    ExecuteOn(s_suite.Path(), "UPDATE [Races] SET [Cost] = '30000000' WHERE [Identifier] = 1;");
    window.ChooseTable("RACE");
    user.Then([](CRecordDialog& race) {
        // The value is shown and written back with no rounding and no message box, so hundredths
        // above the 32-bit range are held in a wider number.
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "30000000");
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_TRUE(user.last->Ended());
    EXPECT_EQ(Stored("Races", 1, "Cost"), "30000000");
    EXPECT_EQ(window.Value(3), "30000000");
    EXPECT_EQ(boxes.Count(), 0u);
}

// A cost whose hundredths no 64-bit number holds is reported, and OK writes nothing
// while it is untouched, so the stored value stays as it is.
TEST_F(RecordDialogTest, ARaceCostTooLargeForTheFieldIsReportedAndNeverOverwritten) {
    // 1e20 is 1e22 hundredths, beyond the 64-bit maximum of about 9.22e18.
    const char* tooLarge = "100000000000000000000";
    ExecuteOn(s_suite.Path(), std::string("UPDATE [Races] SET [Cost] = '") + tooLarge + "' WHERE [Identifier] = 1;");
    window.ChooseTable("RACE");
    user.Then([&](CRecordDialog& race) {
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_NE(boxes[0].text.Find("too large"), -1);
        // The highest 64-bit value, 9223372036854775807 hundredths, is shown as its whole part
        // only.
        EXPECT_EQ(TextOf(race, IDC_RACE_COST), "92233720368547758");  // its nearest bound
        race.SetText(IDC_RACE_STEREOTYPE, "Changed");
        // OK on an untouched clamped cost repeats the first message, puts the focus on the cost
        // and keeps the dialog open, even though another field was changed.
        race.OnClicked(IDOK);
        EXPECT_EQ(boxes.Count(), 2u);
        EXPECT_EQ(boxes.Last().text, boxes[0].text);
        EXPECT_EQ(race.Controls().Focus(), IDC_RACE_COST);
        EXPECT_FALSE(race.Ended());
        race.OnClicked(IDCANCEL);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Races", 1, "Cost"), tooLarge);
    // "Graceful and long-lived" is the fixture's elf stereotype, so the changed stereotype was not
    // written either.
    EXPECT_EQ(Stored("Races", 1, "Stereotype"), "Graceful and long-lived");
}

TEST_F(RecordDialogTest, TheRaceDialogAsksForItsRequiredFieldsInOrder) {
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 3));
    struct Step {
        std::function<void(CRecordDialog&)> fill;
        const char* message;
        int focus;
    };
    // The fields are asked for in order: name, then category, then KIT file. Each step fills only
    // the field the previous message named, so each OK fails on the next field.
    const Step steps[] = {
        {[](CRecordDialog&) {}, "Please enter Race Description!", IDC_RACE_NAME},
        {[](CRecordDialog& d) { d.SetText(IDC_RACE_NAME, "Gnome"); }, "Please enter Race Category!", IDC_CATEGORY},
        {[](CRecordDialog& d) { Pick(d, IDC_CATEGORY, "All"); }, "Please enter KIT-File Name!", IDC_RACE_KIT_FILE},
    };
    for (const Step& step : steps) {
        step.fill(*race);
        race->OnClicked(IDOK);
        EXPECT_EQ(boxes.Last().text, step.message);
        EXPECT_EQ(boxes.Last().type, MB_OK);
        EXPECT_EQ(race->Controls().Focus(), step.focus) << step.message;
        EXPECT_FALSE(race->Ended());
    }
    // None of the refused OK clicks inserted a row.
    EXPECT_EQ(RowCount("Races"), 3);
    race->SetText(IDC_RACE_KIT_FILE, "gnome.kit");
    race->OnClicked(IDOK);
    EXPECT_TRUE(race->Ended());
    EXPECT_EQ(RowCount("Races"), 4);
}

TEST_F(RecordDialogTest, TheKITButtonPutsTheChosenFilesNameInTheField) {
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 3));
    // The chooser returns a full path, but only its last component, spaces included, goes into the
    // field.
    files.answer = "/home/player/kits/Hill Dwarf.kit";
    race->OnClicked(IDC_RACE_KIT_BROWSE);
    EXPECT_EQ(TextOf(*race, IDC_RACE_KIT_FILE), "Hill Dwarf.kit");
    ASSERT_EQ(files.asked.size(), 1u);
    EXPECT_NE(files.asked[0].filter.Find("*.kit"), -1);
    // An empty answer leaves the field with the name chosen before.
    files.answer.Empty();  // the user closes the chooser without a choice
    race->OnClicked(IDC_RACE_KIT_BROWSE);
    EXPECT_EQ(TextOf(*race, IDC_RACE_KIT_FILE), "Hill Dwarf.kit");
}

TEST_F(RecordDialogTest, EveryTextOfARaceRoundTripsWithItsApostrophes) {
    // The apostrophe has to survive the quoting in the written SQL, and the semicolon and double
    // dash have to be stored as plain text.
    const CString hostile = "O'Brien; --";
    window.ChooseTable("RACE");
    user.Then([&](CRecordDialog& race) {
        for (int id : kRaceTexts)
            race.SetText(id, hostile);
        Pick(race, IDC_CATEGORY, "All");
        race.OnClicked(IDOK);
    });
    window.OnAdd();
    for (const char* column : {"ID", "Stereotype", "Page", "KIT Filename", "Description"})
        EXPECT_EQ(Stored("Races", 4, column), hostile) << column;
    EXPECT_EQ(RowCount("Races"), 4);

    // After the add the window sits on record 4. Editing it shows each text as stored, which
    // proves that loading undoes the quoting.
    user.Then([&](CRecordDialog& race) {
        for (int id : kRaceTexts)
            EXPECT_EQ(TextOf(race, id), hostile) << id;
        race.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_TRUE(user.last->Ended());
    EXPECT_EQ(Stored("Races", 4, "ID"), hostile);
}

TEST_F(RecordDialogTest, ANewRecordTakesTheIdentifierAfterTheHighestEvenBehindAGap) {
    // Deleting identifier 2 leaves identifiers 1 and 3 with a count of 2.
    ExecuteOn(s_suite.Path(), "DELETE FROM [Races] WHERE [Identifier] = 2;");
    window.ChooseTable("RACE");
    ASSERT_EQ(window.TotalRecords(), 2);
    user.Then([](CRecordDialog& race) {
        FillRace(race, "Gnome");
        race.OnClicked(IDOK);
    });
    window.OnAdd();  // the count + 1 would be 3, the orc's
    EXPECT_EQ(Stored("Races", 3, "ID"), "Orc");
    // The new identifier is the highest one plus one, 3 + 1 = 4, so the orc's row is not
    // overwritten.
    EXPECT_EQ(Stored("Races", 4, "ID"), "Gnome");
    EXPECT_EQ(user.last->Result().lIdentifier, 4);
    EXPECT_EQ(window.CurrentRecord(), 4);
    EXPECT_EQ(window.Value(1), "Gnome");
}

TEST_F(RecordDialogTest, ATextLongerThanItsColumnIsRefusedNamingTheField) {
    auto race = Open<CAddRaceDlg>(AddRequest(RecordKind::Race, 3));
    // A 51-character name is one over the column's 50-character width, so OK names the field and
    // puts the focus on it.
    FillRace(*race, CString(std::string(51, 'x')));
    race->OnClicked(IDOK);
    EXPECT_EQ(boxes.Last().text, "Description is too long! Please enter at most 50 characters.");
    EXPECT_EQ(race->Controls().Focus(), IDC_RACE_NAME);
    EXPECT_FALSE(race->Ended());
    EXPECT_EQ(RowCount("Races"), 3);

    // The width counts characters: fifty accented letters fit.
    std::string accented;
    // Each "é" is two UTF-8 bytes, so the name is 100 bytes but 50 characters. It passes, and the
    // length check moves on to Page.
    for (int i = 0; i < 50; ++i) accented += "\xC3\xA9";
    race->SetText(IDC_RACE_NAME, CString(accented));
    race->SetText(IDC_PAGE, CString(std::string(51, '9')));
    race->OnClicked(IDOK);
    EXPECT_EQ(boxes.Last().text, "Page is too long! Please enter at most 50 characters.");
    EXPECT_EQ(race->Controls().Focus(), IDC_PAGE);
    race->SetText(IDC_PAGE, "R1");
    race->OnClicked(IDOK);
    EXPECT_TRUE(race->Ended());
    EXPECT_EQ(Stored("Races", 4, "ID"), CString(accented));
}

TEST_F(RecordDialogTest, ADatabaseThatCannotBeOpenedKeepsTheDialogOpenAndWritesNothing) {
    window.ChooseTable("RACE");
    const std::string profile = s_suite.File("gone.ini");
    // The profile points the database at "gone.db" in the suite's directory, where no such file
    // exists.
    std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << s_suite.File("") << "\n[DATABASE]\nUSERDEFINED=gone.db\n";
    user.Then([&](CRecordDialog& race) {
        FillRace(race, "Gnome");
        // The profile is switched only after the dialog has opened, so only the write fails.
        // s_suite.Use() then restores the fixture's profile, so the later checks read the real
        // table.
        AfxGetApp()->SetProfilePath(profile.c_str());
        race.OnClicked(IDOK);
        s_suite.Use();
        EXPECT_FALSE(race.Ended());
    });
    window.OnAdd();
    ASSERT_GE(boxes.Count(), 1u);
    // The write fails with a stop-icon box, the dialog stays open, and neither the window nor the
    // table gains a row.
    EXPECT_EQ(boxes[0].text, "No Further Information Available!");
    EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
    EXPECT_EQ(user.last->Result().nResult, IDCANCEL);
    EXPECT_EQ(window.TotalRecords(), 3);
    EXPECT_EQ(RowCount("Races"), 3);
}

// Stepping through a table, the buttons' states, and Add and Edit through the record
// dialogs: what goes to the dialog and what the window shows after it.
#include <fstream>
#include <string>

#include "editor/editor_codes.h"
#include "main_window_test.h"

// OnInitDialog loads the starting table and shows its first record. One Next moves to record 2,
// where every button is enabled. One Previous returns to record 1, where only Previous is
// disabled.
TEST_F(MainWindowTest, NextAndPreviousStepThroughTheRecords) {
    window.OnInitDialog();
    window.OnNext();
    EXPECT_EQ(window.Controls().currentNumber, "2");
    EXPECT_EQ(window.Value(1), "Dwarf");
    EXPECT_EQ(window.Value(7), "None");  // an empty description
    // On a record with records on both sides, all four buttons are enabled.
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
    window.OnPrevious();
    EXPECT_EQ(window.Controls().currentNumber, "1");
    EXPECT_EQ(ButtonStates(), (Buttons{false, true, true, true}));
}

// The AD table holds identifiers 1, 2 and 4, so the second Next lands on 4 rather than 3. Previous
// from 4 goes straight back to 2. Stepping follows the identifiers that exist, not the current
// number plus or minus one.
TEST_F(MainWindowTest, NextAndPreviousStepOverAMissingIdentifier) {
    window.ChooseTable("AD");
    window.OnNext();
    window.OnNext();  // 3 is missing
    EXPECT_EQ(window.CurrentRecord(), 4);
    EXPECT_EQ(window.Value(1), "Charisma");
    EXPECT_EQ(window.Value(3), "Base Per");
    // The count is the number of rows (3), while the current identifier is 4. Next is off at 4
    // because no higher identifier exists.
    EXPECT_EQ(window.TotalRecords(), 3);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false, true}));
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 2);
    EXPECT_EQ(window.Value(1), "Allies");
}

// With the added row the identifiers are 1, 2, 4 and 7, so the count is 4 but the last identifier
// is 7. Next must stay enabled on 4 even though 4 equals the count, and it must reach 7.
TEST_F(MainWindowTest, NextReachesEveryRecordBeyondGapsWiderThanTheCount) {
    // Identifiers 1, 2, 4 and 7: four records, the last numbered far past the count.
    kwztest::ExecuteOn(s_suite.Path(),
                       "INSERT INTO [Advantages] ([Identifier],[ID],[Category Identifier],[Cost],[Page],"
                       "[Style Identifier]) VALUES (7,'Danger Sense',1,'15','B20',1);");
    window.ChooseTable("AD");
    EXPECT_EQ(window.TotalRecords(), 4);
    window.OnNext();
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 4);
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 7);
    EXPECT_EQ(window.Value(1), "Danger Sense");
    // The current number shows the identifier (7) and the total shows the row count (4), so the
    // two labels can disagree in this way.
    EXPECT_EQ(window.Controls().currentNumber, "7");
    EXPECT_EQ(window.Controls().totalNumber, "4");
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false, true}));
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 4);
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 2);
    kwztest::ExecuteOn(s_suite.Path(), "DELETE FROM [Advantages] WHERE [Identifier] = 7;");
}

// The scripted dialog answers OK and carries 5 in its result. While it "runs", it inserts row 5 as
// a real dialog would, so the window finds a new record behind the gap at 3 that it can show.
TEST_F(MainWindowTest, ARecordAddedBehindAGapIsReachedAgainWithNext) {
    window.ChooseTable("AD");
    dialogs.Push({IDOK, false, 5}, [](const RecordDialogRequest&) {
        kwztest::ExecuteOn(s_suite.Path(),
                           "INSERT INTO [Advantages] ([Identifier],[ID],[Category Identifier],[Cost],[Page],"
                           "[Style Identifier]) VALUES (5,'Empathy',1,'15','B20',1);");
    });
    window.OnAdd();
    // After Add the window is on the new record, 5, and the count has grown from 3 to 4.
    EXPECT_EQ(window.CurrentRecord(), 5);
    EXPECT_EQ(window.TotalRecords(), 4);
    window.OnPrevious();
    EXPECT_EQ(window.CurrentRecord(), 4);
    // From 4, Next is enabled again because 5 now lies past it.
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, true, true}));
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 5);
    EXPECT_EQ(window.Value(1), "Empathy");
    kwztest::ExecuteOn(s_suite.Path(), "DELETE FROM [Advantages] WHERE [Identifier] = 5;");
}

// In DISAD the first row has no name, and choosing the table leaves the current record at 0. Next
// still finds 2, the first record with a name.
TEST_F(MainWindowTest, ATableWhoseFirstRecordHasNoNameIsReachedWithNext) {
    window.ChooseTable("DISAD");
    EXPECT_EQ(window.CurrentRecord(), 0);
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 2);
    EXPECT_EQ(window.Value(1), "Bad Temper");
    EXPECT_EQ(window.Value(3), "Multiple Per w/ Description");
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false, true}));
    window.OnPrevious();  // nothing named before it: the record stays
    EXPECT_EQ(window.CurrentRecord(), 2);
}

// Choosing the table that is already shown resets the window to its first record rather than
// keeping record 2. The menu check follows the table chosen: checking SPELLS unchecks RACE.
TEST_F(MainWindowTest, ChoosingTheCurrentTableAgainShowsItsFirstRecord) {
    window.ChooseTable("RACE");
    window.OnNext();
    window.ChooseTable("RACE");
    EXPECT_EQ(window.CurrentRecord(), 1);
    EXPECT_TRUE(window.Menu().IsChecked(ID_EDITORS_RACE));
    window.ChooseTable("SPELLS");
    EXPECT_FALSE(window.Menu().IsChecked(ID_EDITORS_RACE));
    EXPECT_TRUE(window.Menu().IsChecked(ID_EDITORS_SPELLS));
}

// RACDISAD starts empty, so the Add request carries a count of 0 and no values. After the scripted
// insert, the window reads the row back as record 1 of 1, with Previous and Next both off.
TEST_F(MainWindowTest, AddHandsTheCountToTheDialogAndShowsTheNewRecord) {
    window.ChooseTable("RACDISAD");
    dialogs.Push({IDOK, false}, [](const RecordDialogRequest&) {
        kwztest::ExecuteOn(s_suite.Path(),
                           "INSERT INTO [Racial Disadvantages] ([Identifier],[ID],[Category Identifier],[Cost],[Page],"
                           "[Style Identifier]) VALUES (1,'Short Lifespan',1,'-10','R9',2);");
    });
    window.OnAdd();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const RecordDialogRequest& request = dialogs.requests[0];
    EXPECT_EQ(request.kind, RecordKind::AdDisad);
    // Add hands mode 1 to the dialog; Edit, below, hands mode 2.
    EXPECT_EQ(request.nMode, 1);
    EXPECT_EQ(request.lRecordCount, 0);
    EXPECT_EQ(request.strType, "RACDISAD");
    EXPECT_TRUE(request.values.empty());
    EXPECT_EQ(window.CurrentRecord(), 1);
    EXPECT_EQ(window.TotalRecords(), 1);
    EXPECT_EQ(window.Value(1), "Short Lifespan");
    EXPECT_EQ(ButtonStates(), (Buttons{false, true, false, true}));
    kwztest::ExecuteOn(s_suite.Path(), "DELETE FROM [Racial Disadvantages];");
}

// Edit passes the dialog the current identifier, the count, and every shown value except the text
// description.
TEST_F(MainWindowTest, EditHandsOverTheRecordShownButItsDescriptionRow) {
    window.ChooseTable("WEAPONS");
    window.OnNext();  // the longbow, a ranged weapon
    window.OnEdit();
    ASSERT_EQ(dialogs.requests.size(), 1u);
    const RecordDialogRequest& request = dialogs.requests[0];
    EXPECT_EQ(request.kind, RecordKind::Weapon);
    EXPECT_EQ(request.nMode, 2);
    EXPECT_EQ(request.lCurrentNumber, 2);
    EXPECT_EQ(request.lRecordCount, 4);
    // The longbow's weapon kind, 2, is handed separately in lWeaponKind.
    EXPECT_EQ(request.lWeaponKind, 2);
    // A weapon carries 17 values: the 7 an advantage also gets, plus 10 more.
    EXPECT_EQ(request.values.size(), 7u + 10u);
    EXPECT_EQ(request.Value(RecordField::ID), "Longbow");
    EXPECT_EQ(request.Value(RecordField::Recoil), "-1");
    EXPECT_EQ(request.Value(RecordField::Special), "Two hands");
    // The text description never travels in the values list, for any record kind.
    for (const HandedValue& value : request.values) EXPECT_NE(value.field, RecordField::TextDescription);

    window.ChooseTable("AD");
    window.OnNext();
    window.OnNext();
    window.OnEdit();
    const RecordDialogRequest& advantage = dialogs.requests[1];
    EXPECT_EQ(advantage.strType, "AD");
    EXPECT_EQ(advantage.Value(RecordField::Style), "Base Per");
    EXPECT_EQ(advantage.Value(RecordField::BaseBonus), "1");
    EXPECT_EQ(advantage.values.size(), 7u);

    window.ChooseTable("SKILL");
    window.OnEdit();
    const RecordDialogRequest& skill = dialogs.requests[2];
    EXPECT_EQ(skill.strType, "");  // the skill dialog keeps its own "SKILL"
    EXPECT_EQ(skill.Value(RecordField::SubTable), "Skills-Electronics");
    // For the skill, the description is handed in strDescription rather than among the values.
    EXPECT_EQ(skill.strDescription, "Wiring things.");
}

// With no script queued the scripted dialog cancels. The request is still recorded, but the
// window's values, number and record stay as they were before Edit.
TEST_F(MainWindowTest, ACancelledEditLeavesTheWindowAsItWas) {
    window.OnInitDialog();
    window.OnNext();
    const WindowControls before = window.Controls();
    window.OnEdit();  // the script is empty: Cancel
    EXPECT_EQ(dialogs.requests.size(), 1u);
    EXPECT_EQ(window.Controls().values, before.values);
    EXPECT_EQ(window.Controls().currentNumber, before.currentNumber);
    EXPECT_EQ(window.CurrentRecord(), 2);
}

// After OK the window reads the record again from the database. The Notes the script changed
// behind its back therefore show in row 6.
TEST_F(MainWindowTest, AnEditedRecordIsReadAgain) {
    window.ChooseTable("SPELLS");
    dialogs.Push({IDOK, false}, [](const RecordDialogRequest&) {
        kwztest::ExecuteOn(s_suite.Path(), "UPDATE [Spells] SET [Notes] = 'Lights a hall.' WHERE [Identifier] = 1;");
    });
    window.OnEdit();
    EXPECT_EQ(window.Value(6), "Lights a hall.");
    kwztest::ExecuteOn(s_suite.Path(), "UPDATE [Spells] SET [Notes] = 'Lights a room.' WHERE [Identifier] = 1;");
}

// The CDaoException thrown from the dialog is caught and reported in one message box that contains
// its text. The count stays 3 and Next still works afterwards.
TEST_F(MainWindowTest, ADatabaseErrorInADialogIsReportedAndTheWindowGoesOn) {
    window.ChooseTable("RACE");
    dialogs.Push({IDOK, false}, [](const RecordDialogRequest&) { throw CDaoException(3022, "The changes were not made."); });
    window.OnAdd();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_NE(boxes[0].text.Find("The changes were not made."), -1);
    EXPECT_EQ(window.TotalRecords(), 3);
    window.OnNext();
    EXPECT_EQ(window.CurrentRecord(), 2);
}

// The profile points the database folder at an empty temporary folder and the user-defined
// database at a file that does not exist there. Every open therefore fails.
TEST(MainWindowMissingDatabase, IsReportedAndTheWindowStaysUsable) {
    kwztest::TempDir dir;
    const std::string profile = dir.File("profile.ini");
    std::ofstream(profile) << "[FILE LOCATIONS]\nDATABASE=" << dir.Path() << "\n[DATABASE]\nUSERDEFINED=gone.db\n";
    AfxGetApp()->SetProfilePath(profile.c_str());
    kwztest::MessageRecorder boxes;
    CAfxPrompt prompt;
    kwztest::ScriptedDialogs dialogs;
    MainWindowLogic window(prompt, dialogs);
    window.OnInitDialog();
    // The count, the record, then once for every kind of sub-list.
    ASSERT_EQ(boxes.Count(), 3u + 5u * 2u);
    // Thirteen boxes are expected: three for the count and the record, then two for each of the
    // five sub-list kinds. The last box, at index 12, is one of these.
    EXPECT_EQ(boxes[0].text, "Failure to open Database!");
    EXPECT_EQ(boxes[2].text, "Failure to open Database: gone.db");
    EXPECT_EQ(boxes[12].text, "Failure to open Database: gone.db");
    // The window still names the starting table and shows a count of 0. The Editors menu gets no
    // sub-list popups, only its own items.
    EXPECT_EQ(window.Controls().tableName, "Races");
    EXPECT_EQ(window.Controls().totalNumber, "0");
    EXPECT_EQ(window.Menu().GetMenuItemCount(kEditorsMenuPosition), kEditorsOwnItemCount);
    // With no database, Next, choosing another table and Add must run without failing. The table
    // code still changes to ARMOR while the record stays at 0.
    window.OnNext();
    window.ChooseTable("ARMOR");
    window.OnAdd();
    EXPECT_EQ(window.TableCode(), "ARMOR");
    EXPECT_EQ(window.CurrentRecord(), 0);
}

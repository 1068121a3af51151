// The sub-list popups of the Editors menu: their order and entries, choosing an entry,
// the check marks, and rebuilding after a dialog created or dropped a sub-table.
#include <functional>
#include <string>
#include <vector>

#include "editor/tables/editor_codes.h"
#include "main_window_test.h"

namespace {

// The Editors menu's texts from position 14 on, and the entries of the popup titled title.
std::vector<CString> PopupTitles(const CMenuModel& menu) {
    // The loop starts past the Editors menu's own items, so only the popups appended after them
    // are collected, in menu order.
    std::vector<CString> titles;
    for (int i = kEditorsOwnItemCount; i < menu.GetMenuItemCount(kEditorsMenuPosition); ++i)
        titles.push_back(menu.GetMenuString(kEditorsMenuPosition, i));
    return titles;
}

// Collects the text and command of every entry under each popup with this title. An empty result
// means there is no such popup, or one with no entries.
std::vector<std::pair<CString, UINT>> Entries(const CMenuModel& menu, const char* title) {
    std::vector<std::pair<CString, UINT>> entries;
    for (const MenuItem& popup : menu.BarPopup(kEditorsMenuPosition).items)
        if (popup.kind == MenuItem::Kind::Popup && popup.text == title)
            for (const MenuItem& entry : popup.items) entries.emplace_back(entry.text, entry.command);
    return entries;
}

using Entry = std::pair<CString, UINT>;

}  // namespace

TEST_F(MainWindowTest, TheEditorsMenuListsTheSubTablesOfEveryKindInTheirInsertionOrder) {
    window.OnInitDialog();
    const CMenuModel& menu = window.Menu();
    EXPECT_EQ(menu.GetMenuString(kEditorsMenuPosition, 0), "&Race");
    // The popups' order differs from their command numbering below: Skills is second here but
    // numbered 1028, the last.
    EXPECT_EQ(PopupTitles(menu), (std::vector<CString>{"Advantages-Sublists", "Skills-Sublists",
                                                       "Racial Disadvantages-Sublists", "Racial Advantages-Sublists",
                                                       "Disadvantages-Sublists"}));
    // A table of racial advantages is listed under both advantage kinds, with two numbers.
    EXPECT_EQ(Entries(menu, "Advantages-Sublists"), (std::vector<Entry>{{"Racial Advantages-Senses", 1024}}));
    // Likewise the racial disadvantage table is listed under Disadvantages as 1025 and under
    // Racial Disadvantages as 1027.
    EXPECT_EQ(Entries(menu, "Disadvantages-Sublists"), (std::vector<Entry>{{"Racial Disadvantages-Taboos", 1025}}));
    EXPECT_EQ(Entries(menu, "Racial Advantages-Sublists"), (std::vector<Entry>{{"Racial Advantages-Senses", 1026}}));
    EXPECT_EQ(Entries(menu, "Racial Disadvantages-Sublists"),
              (std::vector<Entry>{{"Racial Disadvantages-Taboos", 1027}}));
    EXPECT_EQ(Entries(menu, "Skills-Sublists"), (std::vector<Entry>{{"Skills-Electronics", 1028}}));
    // Building the popups leaves the check mark on the race table shown at the start.
    EXPECT_TRUE(menu.IsChecked(ID_EDITORS_RACE));
}

TEST_F(MainWindowTest, ChoosingASubListEntryShowsItsFirstRecordAndMovesTheCheckMark) {
    window.OnInitDialog();
    // 1026 is the racial advantage sub-table under Racial Advantages, and OnCommand reports it as
    // handled.
    EXPECT_TRUE(window.OnCommand(1026));
    // A sub-table is shown under the sub-list code, with no caption and its own count of two.
    EXPECT_EQ(window.TableCode(), "AdDisadSublist");
    EXPECT_EQ(window.Controls().tableName, "");
    EXPECT_EQ(window.Controls().totalNumber, "2");
    EXPECT_EQ(window.Value(1), "Night Vision");
    EXPECT_EQ(window.Value(6), "Available");
    EXPECT_EQ(window.Controls().labels[6], "Sub-Table:");
    EXPECT_TRUE(window.Menu().IsChecked(1026));
    // The check follows the command chosen, not the table: 1024 reads the same table but stays
    // unchecked.
    EXPECT_FALSE(window.Menu().IsChecked(1024));  // the same table under the other kind
    EXPECT_FALSE(window.Menu().IsChecked(ID_EDITORS_RACE));
    window.OnNext();
    EXPECT_EQ(window.Value(1), "Keen Smell");

    window.OnCommand(1026);  // the same entry again keeps its check mark
    EXPECT_TRUE(window.Menu().IsChecked(1026));
    // Choosing the entry again also goes back to record 1, though OnNext had moved to the second.
    EXPECT_EQ(window.CurrentRecord(), 1);

    window.OnCommand(ID_EDITORS_ARMOR);
    EXPECT_FALSE(window.Menu().IsChecked(1026));
    EXPECT_TRUE(window.Menu().IsChecked(ID_EDITORS_ARMOR));
    EXPECT_EQ(window.CheckedSubList(), nullptr);
}

TEST_F(MainWindowTest, AnAddToASubListHandsItsTableAndOwnerToTheDialog) {
    window.OnInitDialog();
    window.OnCommand(1028);
    EXPECT_EQ(window.TableCode(), "SkillSublist");
    EXPECT_EQ(window.Value(1), "Computers");
    EXPECT_EQ(window.Controls().labels[8], "Sub-Table:");
    window.OnAdd();
    window.OnEdit();
    ASSERT_EQ(dialogs.requests.size(), 2u);
    EXPECT_EQ(dialogs.requests[0].kind, RecordKind::Skill);
    // For an add in a sub-table, the dialog gets the sub-table's name as its type and the owning
    // table's code as owner.
    EXPECT_EQ(dialogs.requests[0].strType, "Skills-Electronics");
    EXPECT_EQ(dialogs.requests[0].strOwnerType, "SKILL");
    EXPECT_EQ(dialogs.requests[1].strType, "Skills-Electronics");
    // The record handed over for the edit carries an empty Sub-Table value.
    EXPECT_EQ(dialogs.requests[1].Value(RecordField::SubTable), "");
}

TEST_F(MainWindowTest, ARebuildKeepsTheChosenEntryAndItsCheckMarkUnderTheirNewNumbers) {
    window.OnInitDialog();
    window.OnCommand(1026);  // "Racial Advantages-Senses" under the racial advantages
    window.OnNext();
    // While it is open, the scripted dialog creates a second advantage sub-table, then closes with
    // IDOK.
    dialogs.Push({IDOK, true}, [](const RecordDialogRequest&) {
        kwztest::ExecuteOn(s_suite.Path(), "CREATE TABLE [Advantages-Allies] ([Identifier] LONG, [ID] TEXT(50));");
    });
    window.OnEdit();  // an edit that made a sub-table rebuilds the popups too
    // The new table takes 1024 and each later entry moves up by one: the racial advantage table
    // under Advantages goes to 1025, and the chosen entry goes from 1026 to 1027.
    EXPECT_EQ(Entries(window.Menu(), "Advantages-Sublists"),
              (std::vector<Entry>{{"Advantages-Allies", 1024}, {"Racial Advantages-Senses", 1025}}));
    EXPECT_EQ(Entries(window.Menu(), "Racial Advantages-Sublists"),
              (std::vector<Entry>{{"Racial Advantages-Senses", 1027}}));
    // The current and the checked sub-list must both point at the renumbered entry, 1027. The old
    // number 1026 would now mean the Disadvantages entry.
    ASSERT_NE(window.CurrentSubList(), nullptr);
    EXPECT_EQ(window.CurrentSubList()->m_nCommandID, 1027u);
    EXPECT_EQ(window.CheckedSubList()->m_nCommandID, 1027u);
    EXPECT_TRUE(window.Menu().IsChecked(1027));
    EXPECT_FALSE(window.Menu().IsChecked(1026));  // now Disadvantages' entry
    EXPECT_EQ(window.TableCode(), "AdDisadSublist");
    EXPECT_EQ(window.Value(1), "Keen Smell");
    window.OnNext();  // the sub-table is still the one read
    // Keen Smell is the last of the two records, so Next leaves it in place.
    EXPECT_EQ(window.Value(1), "Keen Smell");
    window.OnPrevious();
    EXPECT_EQ(window.Value(1), "Night Vision");
}

TEST_F(MainWindowTest, ASubListWhoseTableWasDroppedGivesWayToItsOwnersTable) {
    window.OnInitDialog();
    window.OnCommand(1028);
    dialogs.Push({IDOK, true}, [](const RecordDialogRequest&) {
        // The rename during the dialog removes Skills-Electronics, the sub-table being shown.
        kwztest::ExecuteOn(s_suite.Path(), "ALTER TABLE [Skills-Electronics] RENAME TO [Gone-Electronics];");
    });
    window.OnEdit();
    // After the edit the window falls back to the owner table SKILL, shows its first record and
    // moves the check mark to the Skills command.
    EXPECT_EQ(window.TableCode(), "SKILL");
    EXPECT_EQ(window.Controls().tableName, "Skills");
    EXPECT_EQ(window.Value(1), "Electronics");
    EXPECT_TRUE(window.Menu().IsChecked(ID_EDITORS_SKILLS));
    EXPECT_EQ(window.CurrentSubList(), nullptr);
    EXPECT_TRUE(Entries(window.Menu(), "Skills-Sublists").empty());
}

TEST(SubListMenus, OnlySkillSubTablesGiveOnePopupAtTheEndNumberedFrom1024AndNoneGiveNone) {
    kwztest::TempDir dir;
    // A fresh database without the two racial sub-tables leaves Skills-Electronics as the only
    // sub-table.
    const std::string database = kwztest::MakeEditorDatabase(
        dir.Path(), "DROP TABLE [Racial Advantages-Senses];\nDROP TABLE [Racial Disadvantages-Taboos];\n");
    kwztest::MessageRecorder boxes;
    CAfxPrompt prompt;
    kwztest::ScriptedDialogs dialogs;
    MainWindowLogic window(prompt, dialogs);
    window.OnInitDialog();
    const CMenuModel& menu = window.Menu();
    // There is one popup after the own items, and its single entry takes 1024, so numbering starts
    // at 1024 over whichever entries exist.
    ASSERT_EQ(menu.GetMenuItemCount(kEditorsMenuPosition), kEditorsOwnItemCount + 1);
    EXPECT_EQ(menu.GetMenuString(kEditorsMenuPosition, kEditorsOwnItemCount), "Skills-Sublists");
    EXPECT_EQ(Entries(menu, "Skills-Sublists"), (std::vector<Entry>{{"Skills-Electronics", 1024}}));

    kwztest::ExecuteOn(database, "DROP TABLE [Skills-Electronics];");
    // Once the last sub-table is gone, the rebuild removes the popup entirely and empties the
    // entry list, showing no box.
    window.RebuildSubListMenus();
    EXPECT_EQ(window.Menu().GetMenuItemCount(kEditorsMenuPosition), kEditorsOwnItemCount);
    EXPECT_TRUE(window.SubListItems().empty());
    EXPECT_EQ(boxes.Count(), 0u);
    AfxDaoTerm();
}

TEST_F(MainWindowTest, OnlyTheTablesAndTheSubListEntriesCanCarryACheckMark) {
    window.OnInitDialog();
    std::vector<UINT> checkable, plain;
    // Recurses into popups and sorts each command item by whether it can carry a check. Items of
    // any other kind are skipped.
    std::function<void(const std::vector<MenuItem>&)> walk = [&](const std::vector<MenuItem>& items) {
        for (const MenuItem& item : items) {
            if (item.kind == MenuItem::Kind::Popup) walk(item.items);
            if (item.kind == MenuItem::Kind::Command) (item.checkable ? checkable : plain).push_back(item.command);
        }
    };
    for (const MenuItem& popup : window.Menu().Popups()) walk(popup.items);
    EXPECT_EQ(plain, (std::vector<UINT>{ID_FILE_EXIT, ID_HELP_ABOUT}));
    // Table commands come first, as EditorsTableCommands lists them. The sub-list numbers then
    // follow popup order, not numbering: Advantages 1024, Skills 1028, Racial Disadvantages 1027,
    // Racial Advantages 1026, Disadvantages 1025.
    std::vector<UINT> expected;
    for (const TableCommand& table : EditorsTableCommands()) expected.push_back(table.command);
    for (UINT entry : {1024u, 1028u, 1027u, 1026u, 1025u}) expected.push_back(entry);  // in the popups' order
    EXPECT_EQ(checkable, expected);
}

// What the main window shows of the first record of each table: the caption, the labels
// and values of the rows it uses, the numbers and the buttons.
#include <string>
#include <vector>

#include "editor/tables/editor_codes.h"
#include "main_window_test.h"

namespace {

struct TableCase {
    const char* code;
    const char* caption;
    const char* total;
    const char* current;
    std::vector<CString> labels;
    std::vector<CString> values;
    Buttons buttons;
};

// The seven rows shared by the four advantage and disadvantage tables (AD, DISAD, RACAD,
// RACDISAD).
const std::vector<CString> kAdLabels = {"Description:", "Category:", "Style:", "Cost:", "Page:", "Text Description:",
                                        "Sub-Table:"};

// One case per table, in the order the test chooses them. ARMOR, EQUIPMENT and WEAPONS expect no
// caption. DISAD and RACDISAD expect current number 0, with every value empty.
const std::vector<TableCase> kTables = {
    {"RACE", "Races", "3", "1",
     {"Description:", "Category:", "Cost:", "Stereotype:", "Page:", "Kit-File:", "Text Description:"},
     {"Elf", "Medieval", "40", "Graceful and long-lived", "R12", "elf.kit", "Available"},
     {false, true, true, true}},
    // Identifiers 1, 2 and 4: three records.
    {"AD", "Advantages", "3", "1", kAdLabels,
     {"Acute Hearing", "All", "Per", "2 per 1", "B19", "Available", ""},
     {false, true, true, true}},
    // Record 1 has an empty [ID]: nothing is shown, but the count is there to step on.
    {"DISAD", "Disadvantages", "2", "0", kAdLabels, {"", "", "", "", "", "", ""}, {false, false, true, true}},
    {"RACAD", "Racial Advantages", "1", "1", kAdLabels,
     {"Keen Senses", "Medieval", "List", "Variable", "R5", "None", "Racial Advantages-Senses"},
     {false, true, false, true}},
    // An empty table: only Add.
    {"RACDISAD", "Racial Disadvantages", "0", "0", kAdLabels, {"", "", "", "", "", "", ""},
     {false, false, false, true}},
    {"SKILL", "Skills", "2", "1",
     {"Description:", "Skill-type:", "Category:", "Group:", "Style:", "Defaults:", "Page:", "Text Description:",
      "Sub-Table:"},
     {"Electronics", "Mental Hard", "Space", "SCIENTIFIC-HARD/CW-BLOCK", "List", "IQ-6", "B58", "Available",
      "Skills-Electronics"},
     {false, true, true, true}},
    {"SPELLS", "Spells", "1", "1",
     {"Description:", "College:", "Category:", "Skill-type:", "Style:", "Notes:", "Page:", "Text Description:",
      "Prerequisites:", "Spell-Class:", "Casting-Time:", "Casting-Cost:", "Maintanence-Cost:"},
     {"Light", "Light-Dark", "Medieval", "Mental Average", "Single", "Lights a room.", "M33", "Available",
      "Magical Aptitude", "Regular", "1 sec.", "1", "1"},
     {false, true, false, true}},
    {"ARMOR", "", "2", "1",
     {"Description:", "Category:", "Legality:", "Covers:", "Cost:", "Weight:", "Tech-Level:", "PD:", "DR:", "Page:",
      "Text Description:"},
     {"Great Helm", "Medieval", "3", "3/4/5/6/8", "340", "10", "0", "3", "4", "B210", "None"},
     {false, true, true, true}},
    {"EQUIPMENT", "", "2", "1",
     {"Description:", "Category:", "Cost:", "Weight:", "Tech-Level:", "Page:", "Text Description:"},
     {"Backpack", "All", "60", "10", "3", "B212", "Available"},
     {false, true, true, true}},
    // A melee weapon: the common rows and four of its own.
    {"WEAPONS", "", "4", "1",
     {"Description:", "Category:", "Cost:", "Weight:", "Tech-Level:", "Legality:", "Page:", "Text Description:",
      "Min ST:", "Damage:", "Reach:", "Special:"},
     {"Broadsword", "Medieval", "500", "3", "2", "4", "B206", "None", "10", "sw+1 cut", "1", "Parry 1/2"},
     {false, true, true, true}},
};

}  // namespace

TEST_F(MainWindowTest, EachTableShowsItsFirstRecordWithItsLabelsAndRows) {
    // The window is started once, and the loop then chooses each table on that same window. Each
    // choice must therefore also clear what the previous table left, such as ARMOR's hidden fourth
    // value before EQUIPMENT.
    window.OnInitDialog();
    for (const TableCase& table : kTables) {
        SCOPED_TRACE(table.code);
        window.ChooseTable(table.code);
        const WindowControls& shown = window.Controls();
        EXPECT_EQ(window.TableCode(), table.code);
        EXPECT_EQ(shown.tableName, table.caption);
        EXPECT_EQ(shown.totalNumber, table.total);
        EXPECT_EQ(shown.currentNumber, table.current);
        // The label count is the expected number of visible rows, for example 7 for RACE and 13
        // for SPELLS.
        const int rows = static_cast<int>(table.labels.size());
        EXPECT_EQ(VisibleRows(), rows);
        EXPECT_EQ(Labels(rows), table.labels);
        EXPECT_EQ(Values(rows), table.values);
        // Per the cases, the first button is off on a first record and the third on a last one.
        // The fourth stays on even for an empty table.
        EXPECT_EQ(ButtonStates(), table.buttons);
        // Only ARMOR shows the cover list. For it the fourth value control (index 3) is hidden,
        // though its text, 3/4/5/6/8, is still expected in Values.
        EXPECT_EQ(shown.coverListVisible, std::string(table.code) == "ARMOR");
        EXPECT_EQ(shown.valueVisible[3], std::string(table.code) != "ARMOR");
        EXPECT_TRUE(window.Menu().IsChecked(TableCommandOf(table.code)));
    }
    // The streamed text is evaluated only when the check fails, that is when at least one box
    // exists, so boxes[0] is in range.
    EXPECT_EQ(boxes.Count(), 0u) << boxes[0].text;
}

TEST_F(MainWindowTest, TheStartShowsTheFirstRaceWithRaceCheckedAndTheFieldsOfTheTemplateBeforeIt) {
    // Before OnInitDialog the controls hold the template's own placeholder texts.
    EXPECT_EQ(window.Controls().labels[0], "Field 1:");
    EXPECT_EQ(window.Controls().values[18], "Value 19");
    window.OnInitDialog();
    EXPECT_EQ(window.Controls().tableName, "Races");
    EXPECT_EQ(window.Controls().currentNumber, "1");
    // Value counts rows from 1, so Value(1) is the first row, the Elf's Description.
    EXPECT_EQ(window.Value(1), "Elf");
    EXPECT_TRUE(window.Menu().IsChecked(ID_EDITORS_RACE));
    // The description text is kept apart from the rows: row 7 of this race shows Available, not
    // this text.
    EXPECT_EQ(window.Description(), "Tall folk of the woods.");
}

TEST_F(MainWindowTest, ArmorListsTheCoversOfItsHitLocationsOnceInTheirOrder) {
    window.ChooseTable("ARMOR");
    // Five stored numbers give three names here, so a name reached by more than one number is
    // listed once.
    EXPECT_EQ(window.Controls().covers, (std::vector<CString>{"Head", "Face", "Arms"}));
    window.OnNext();
    // The next armor replaces the list rather than adding to it.
    EXPECT_EQ(window.Controls().covers, std::vector<CString>{"Feet"});
    // Leaving the armor shows row 4's value again and hides the list.
    window.ChooseTable("EQUIPMENT");
    EXPECT_TRUE(window.Controls().valueVisible[3]);
    EXPECT_FALSE(window.Controls().coverListVisible);
}

TEST_F(MainWindowTest, WeaponsShowTheRowsOfTheirKind) {
    struct KindCase {
        const char* name;
        LONG kind;
        int rows;
        int specialRow;  // 0: none
        const char* special;
    };
    // The four weapons in record order, one of each kind. Their visible row counts, 12, 18, 19 and
    // 8, differ by kind.
    const KindCase kinds[] = {
        {"Broadsword", 1, 12, 12, "Parry 1/2"},
        {"Longbow", 2, 18, 18, "Two hands"},
        {"Spear", 3, 19, 19, "Thrown"},
        {"Club", 4, 8, 0, ""},
    };
    window.ChooseTable("WEAPONS");
    for (const KindCase& weapon : kinds) {
        SCOPED_TRACE(weapon.name);
        EXPECT_EQ(window.Value(1), weapon.name);
        EXPECT_EQ(window.WeaponKind(), weapon.kind);
        EXPECT_EQ(VisibleRows(), weapon.rows);
        if (weapon.specialRow) {
            // labels is indexed from 0 while Value counts from 1, hence the minus one: the spear's
            // row 19 is labels[18].
            EXPECT_EQ(window.Controls().labels[static_cast<size_t>(weapon.specialRow - 1)], "Special:");
            EXPECT_EQ(window.Value(weapon.specialRow), weapon.special);
        }
        // Each weapon is shown right after the previous one, so rows of a longer kind must be
        // hidden again, for example from the spear's 19 down to the club's 8.
        window.OnNext();
    }
    // Back from the spear (kind 3) to the longbow: rows 19 hides again, 9 reads "Min ST:".
    window.OnPrevious();
    window.OnPrevious();
    EXPECT_EQ(window.Value(1), "Longbow");
    EXPECT_EQ(VisibleRows(), 18);
    EXPECT_EQ(window.Controls().labels[8], "Min ST:");
}

TEST_F(MainWindowTest, EquipmentKeepsItsEquipmentTypeForTheDialog) {
    window.ChooseTable("EQUIPMENT");
    // The record's equipment type is kept on the window for the dialog and is read again with each
    // record: 8 for the backpack, 6 for the rope.
    EXPECT_EQ(window.EquipType(), 8);
    window.OnNext();
    EXPECT_EQ(window.Value(1), "Rope");
    EXPECT_EQ(window.EquipType(), 6);
    EXPECT_EQ(window.Value(7), "None");
}

TEST_F(MainWindowTest, AStoredValueNoTableKnowsShowsAsBadEntry) {
    window.ChooseTable("RACE");
    window.OnNext();
    window.OnNext();
    EXPECT_EQ(window.Value(1), "Orc");
    // The orc's second row holds a stored value that no table knows, and the window shows Bad
    // Entry in its place.
    EXPECT_EQ(window.Value(2), "Bad Entry");
    EXPECT_EQ(window.Value(7), "None");  // a NULL description
    // The orc is the last of three races, so only the third button, stepping forward, is off.
    EXPECT_EQ(ButtonStates(), (Buttons{true, true, false, true}));
}

TEST_F(MainWindowTest, TheDescriptionLookUpReadsOneRowAndReportsATableItCannotRead) {
    // The arguments are the identifier, the table and the database's profile key. Record 1 of
    // SKILL has a description.
    EXPECT_EQ(window.LookupDescription(1, "SKILL", "USERDEFINED"), "Wiring things.");
    EXPECT_EQ(window.LookupDescription(2, "SKILL", "USERDEFINED"), "");
    // An empty description and a missing record (99) both give an empty text without any box, as
    // the next check confirms.
    EXPECT_EQ(window.LookupDescription(99, "SKILL", "USERDEFINED"), "");
    EXPECT_EQ(boxes.Count(), 0u);
    // An unknown table or an unknown database key also gives an empty text, but each one shows a
    // stop box.
    EXPECT_EQ(window.LookupDescription(1, "No Such Table", "USERDEFINED"), "");
    EXPECT_EQ(window.LookupDescription(1, "SKILL", "NOSUCHKEY"), "");
    // ASSERT rather than EXPECT, so boxes[1] below is read only when two boxes exist.
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].text, "No Further Information Available!");
    EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
    EXPECT_EQ(boxes[1].text, "No Further Information Available!");
}

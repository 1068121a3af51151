// Sub-tables of the advantage and skill dialogs: their names and prefixes, the two
// questions before one is given up, create, drop and rename, the names and tables a
// drop never reaches, and one write as one transaction.
#include "editor/character_dialogs/ad_disad_dialog.h"
#include "editor/tables/editor_codes.h"
#include "editor/character_dialogs/skill_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Expected text of the yes/no question asked when an entry leaves the "List" style; tests compare
// it verbatim.
const char* const kStyleRemoved =
    "List Style was removed. This will remove sub-table information. Do you wish to Proceed?";
// Expected text of the question asked when the sub-table name changes, also compared verbatim.
const char* const kNameChanged =
    "The sub-table name was change. This will remove sub-table information. Do you wish to Proceed?";

// Fills a new entry of the style "List" with its sub-table name.
void FillListEntry(CRecordDialog& dialog, RecordKind kind, const CString& subTable) {
    // Only skill dialogs need a group and a type here. The sub-table is set last, and an empty
    // name leaves it for the caller to set later.
    dialog.SetText(IDC_DESCRIPTION, "Listed");
    Pick(dialog, IDC_CATEGORY, "All");
    Pick(dialog, IDC_STYLE, "List");
    if (kind == RecordKind::Skill) {
        Pick(dialog, IDC_SKILL_GROUP, "Hobby");
        dialog.OnClicked(IDC_ADD_GROUP);
        Pick(dialog, IDC_SKILL_TYPE, "Mental Easy");
    }
    dialog.SetText(IDC_SUBTABLE, subTable);
}

// The titles and entries of the Editors menu's sub-list popups.
std::vector<CString> PopupEntries(const MainWindowLogic& window, const char* title) {
    // Walks the Editors menu's bar popup and collects the entries of every sub-popup titled title.
    // An unknown or empty popup gives an empty vector, which one test uses to show that a popup
    // was emptied.
    std::vector<CString> entries;
    for (const MenuItem& item : window.Menu().BarPopup(kEditorsMenuPosition).items)
        if (item.kind == MenuItem::Kind::Popup && item.text == title)
            for (const MenuItem& entry : item.items) entries.push_back(entry.text);
    return entries;
}

// The command of the sub-list entry of a sub-table under one of its owning kinds.
UINT SubListCommand(const MainWindowLogic& window, const char* subTable, const char* owner) {
    // Returns the command of the first item that matches both the sub-table and the owner. If none
    // matches, it records a failure and returns 0.
    for (const CSubListMenuItem& item : window.SubListItems())
        if (item.m_strSubTable == subTable && item.m_strOwnerType == owner) return item.m_nCommandID;
    ADD_FAILURE() << "no entry " << subTable << " under " << owner;
    return 0;
}

}  // namespace

TEST_F(RecordDialogTest, AListEntryCreatesItsSubTableNamedWithThePrefixOfItsKind) {
    struct Case {
        RecordKind kind;
        const char* type;
        const char* owner;
        const char* typed;
        // typed is what the user enters, and subTable is the name expected to be both stored and
        // created.
        const char* table;  // where the entry is written
        const char* subTable;
    };
    // Each kind puts its own prefix in front: "Curses" becomes "Disadvantages-Curses", and under
    // RACAD "Sharp" becomes "Racial Advantages-Sharp". The third row expects "My Advantages-Extra"
    // to be kept as typed.
    const Case cases[] = {
        {RecordKind::AdDisad, "DISAD", "", "Curses", "Disadvantages", "Disadvantages-Curses"},
        {RecordKind::AdDisad, "Racial Advantages-Senses", "RACAD", "Sharp", "Racial Advantages-Senses",
         "Racial Advantages-Sharp"},
        {RecordKind::AdDisad, "AD", "", "My Advantages-Extra", "Advantages", "My Advantages-Extra"},
        {RecordKind::Skill, "", "", "Gadgets", "Skills", "Skills-Gadgets"},
        {RecordKind::Skill, "Skills-Electronics", "SKILL", "Circuits", "Skills-Electronics", "Skills-Circuits"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.subTable);
        // The current row count serves as the request's record count; the identifier actually
        // written comes back in Result().lIdentifier.
        const long before = RowCount(c.table);
        std::unique_ptr<CRecordDialog> dialog =
            MakeRecordDialog(AddRequest(c.kind, before, c.type, c.owner), prompt, files);
        dialog->OnInitDialog();
        FillListEntry(*dialog, c.kind, c.typed);
        dialog->OnClicked(IDOK);
        ASSERT_TRUE(dialog->Ended());
        EXPECT_EQ(Stored(c.table, dialog->Result().lIdentifier, "Sub-Table"), c.subTable);
        EXPECT_TRUE(TableExists(c.subTable));
        // Creating a sub-table sets bSubListsChanged, the flag that a changed sub-list menu
        // depends on.
        EXPECT_TRUE(dialog->Result().bSubListsChanged);
    }
    // A new entry asks no question, so no box appears in any of the cases.
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(RecordDialogTest, TheMainWindowListsANewSubTableAtOnce) {
    window.OnInitDialog();
    window.ChooseTable("DISAD");
    user.Then([](CRecordDialog& dialog) {
        FillListEntry(dialog, RecordKind::AdDisad, "Curses");
        dialog.OnClicked(IDOK);
    });
    window.OnAdd();
    // The new table sits beside the existing racial one in the popup right after OnAdd.
    EXPECT_EQ(PopupEntries(window, "Disadvantages-Sublists"),
              (std::vector<CString>{"Disadvantages-Curses", "Racial Disadvantages-Taboos"}));
    // Column 7 of the main window shows the stored sub-table name.
    EXPECT_EQ(window.Value(7), "Disadvantages-Curses");
}

TEST_F(RecordDialogTest, GivingUpAListStyleAsksAndOnYesDropsTheSubTable) {
    window.OnInitDialog();
    window.ChooseTable("SKILL");  // Electronics, "List" with "Skills-Electronics"
    user.Then([](CRecordDialog& skill) {
        EXPECT_TRUE(Shown(skill, IDC_SUBTABLE));
        // Picking "Single" hides the sub-table field at once, before any OK.
        Pick(skill, IDC_STYLE, "Single");
        EXPECT_FALSE(Shown(skill, IDC_SUBTABLE));
        // The first answer, No, keeps the dialog open; the second answer, Yes, ends it and clears
        // the field.
        skill.OnClicked(IDOK);  // answered No
        EXPECT_FALSE(skill.Ended());
        skill.OnClicked(IDOK);  // answered Yes
        EXPECT_TRUE(skill.Ended());
        EXPECT_EQ(TextOf(skill, IDC_SUBTABLE), "");
    });
    // Answers are queued before OnEdit because the script runs inside it; they are used in the
    // order given.
    boxes.Answer({IDNO, IDYES});
    window.OnEdit();
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].text, kStyleRemoved);
    EXPECT_EQ(boxes[0].type, MB_YESNO);
    // The row loses its sub-table name and takes style code "2", the code spells store for
    // "Single".
    EXPECT_EQ(Stored("Skills", 1, "Sub-Table"), "");
    EXPECT_EQ(Stored("Skills", 1, "Style Identifier"), "2");
    EXPECT_FALSE(TableExists("Skills-Electronics"));
    EXPECT_TRUE(user.last->Result().bSubListsChanged);
    // The dropped table was the only one in that popup, so the popup is now empty.
    EXPECT_TRUE(PopupEntries(window, "Skills-Sublists").empty());
}

TEST_F(RecordDialogTest, ANoToAQuestionWritesNothing) {
    window.ChooseTable("SKILL");
    user.Then([](CRecordDialog& skill) {
        skill.SetText(IDC_SUBTABLE, "Skills-Gadgets");
        // Typing a new name brings the rename question; No keeps the dialog open, and Cancel then
        // ends it without writing.
        skill.OnClicked(IDOK);  // answered No
        skill.OnClicked(IDCANCEL);
    });
    boxes.Answer({IDNO});
    window.OnEdit();
    // Only one question was asked, and neither table was changed.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kNameChanged}));
    EXPECT_EQ(Stored("Skills", 1, "Sub-Table"), "Skills-Electronics");
    EXPECT_TRUE(TableExists("Skills-Electronics"));
    EXPECT_FALSE(TableExists("Skills-Gadgets"));
    EXPECT_FALSE(user.last->Result().bSubListsChanged);
}

TEST_F(RecordDialogTest, RenamingASubTableAsksAndOnYesDropsTheOldAndCreatesTheNew) {
    struct Case {
        const char* typed;
        const char* created;
    };
    // A change of letter case alone is a new name too.
    const Case cases[] = {{"Gadgets", "Skills-Gadgets"}, {"Skills-electronics", "Skills-electronics"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        // Resets the database to its starting state so each case begins from "Skills-Electronics".
        ResetEditorDatabase(s_suite.Path());
        window.ChooseTable("SKILL");
        user.Then([&](CRecordDialog& skill) {
            skill.SetText(IDC_SUBTABLE, c.typed);
            skill.OnClicked(IDOK);
        });
        // Clears earlier boxes so Texts() shows only this case's question.
        boxes.Clear();
        boxes.Answer({IDYES});
        window.OnEdit();
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kNameChanged}));
        EXPECT_EQ(Stored("Skills", 1, "Sub-Table"), c.created);
        EXPECT_TRUE(TableExists(c.created));
        EXPECT_FALSE(TableExists("Skills-Electronics"));
        // The new table starts empty; the old table's rows are not carried over.
        EXPECT_EQ(RowCount(c.created), 0);
        EXPECT_TRUE(user.last->Result().bSubListsChanged);
    }
}

TEST_F(RecordDialogTest, EditingAListEntryWithoutChangesAsksNothingAndKeepsItsSubTable) {
    window.ChooseTable("SKILL");
    // Saves Electronics with nothing changed.
    user.Then([](CRecordDialog& skill) { skill.OnClicked(IDOK); });
    window.OnEdit();
    EXPECT_TRUE(user.last->Ended());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(user.last->Result().bSubListsChanged);
    // The sub-table's single row is still there.
    EXPECT_EQ(RowCount("Skills-Electronics"), 1);
}

// A sub-table of racial advantages is listed under the advantages too. An entry made
// there is prefixed as an advantage's; saved unchanged through the racial advantages'
// popup, whose prefix differs, its sub-table keeps its name and its rows.
TEST_F(RecordDialogTest, AnUnchangedSaveThroughTheOtherOwnersMenuKeepsTheSubTableAsStored) {
    window.OnInitDialog();
    // Adding through the advantages' entry for this table gives the new sub-table the
    // "Advantages-" prefix, as record 3.
    window.OnCommand(SubListCommand(window, "Racial Advantages-Senses", "AD"));
    user.Then([](CRecordDialog& entry) {
        FillListEntry(entry, RecordKind::AdDisad, "Claws");
        entry.OnClicked(IDOK);
    });
    window.OnAdd();
    ASSERT_EQ(Stored("Racial Advantages-Senses", 3, "Sub-Table"), "Advantages-Claws");
    // Puts a row into the new sub-table so the later check can show the rows survived.
    ExecuteOn(s_suite.Path(), "INSERT INTO [Advantages-Claws] ([Identifier],[ID]) VALUES (1,'Sharp Claws');");

    window.OnCommand(SubListCommand(window, "Racial Advantages-Senses", "RACAD"));
    while (window.CurrentRecord() < 3 && window.Controls().nextEnabled) window.OnNext();
    ASSERT_EQ(window.Value(1), "Listed");
    user.Then([](CRecordDialog& entry) {
        EXPECT_EQ(TextOf(entry, IDC_SUBTABLE), "Advantages-Claws");
        entry.OnClicked(IDOK);
    });
    boxes.Clear();
    window.OnEdit();
    EXPECT_TRUE(user.last->Ended());
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(user.last->Result().bSubListsChanged);
    EXPECT_EQ(Stored("Racial Advantages-Senses", 3, "Sub-Table"), "Advantages-Claws");
    EXPECT_EQ(RowCount("Advantages-Claws"), 1);
    // The prefix of the popup used for this save was not added in front of the stored name.
    EXPECT_FALSE(TableExists("Racial Advantages-Advantages-Claws"));

    // Renamed there, it takes that popup's prefix, after the question.
    user.Then([](CRecordDialog& entry) {
        // A real rename takes the prefix of the popup it is made from, after the question, and the
        // old table is dropped.
        entry.SetText(IDC_SUBTABLE, "Talons");
        entry.OnClicked(IDOK);
    });
    boxes.Answer({IDYES});
    window.OnEdit();
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kNameChanged}));
    EXPECT_EQ(Stored("Racial Advantages-Senses", 3, "Sub-Table"), "Racial Advantages-Talons");
    EXPECT_TRUE(TableExists("Racial Advantages-Talons"));
    EXPECT_FALSE(TableExists("Advantages-Claws"));
}

// A drop leaves alone a sub-table another row still names, a game table of its own, and
// a name that is empty.
TEST_F(RecordDialogTest, ADropNeverReachesASharedBuiltInOrEmptyName) {
    // Creates "Skills-Languages" and points skill 1 at it, then gives skill 2 a style code with no
    // sub-table name behind it.
    ExecuteOn(s_suite.Path(),
              "CREATE TABLE [Skills-Languages] ([Identifier] LONG, [ID] TEXT(50));\n"
              "UPDATE [Skills] SET [Sub-Table] = 'Skills-Languages' WHERE [Identifier] = 1;\n"
              "UPDATE [Skills] SET [Style Identifier] = 10 WHERE [Identifier] = 2;");
    struct Case {
        const char* table;
        LONG record;
        const char* kept;
    };
    // Cases: Allies, whose sub-table a racial entry also names; skill 1, now naming
    // "Skills-Languages"; and skill 2, with an empty name.
    const Case cases[] = {
        {"AD", 2, "Racial Advantages-Senses"},  // Allies; the racial "Keen Senses" names it too
        {"SKILL", 1, "Skills-Languages"},
        {"SKILL", 2, ""},  // Broadsword: "List" without a name
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.table);
        window.ChooseTable(c.table);
        while (window.CurrentRecord() < c.record && window.Controls().nextEnabled) window.OnNext();
        ASSERT_EQ(window.CurrentRecord(), c.record);
        user.Then([](CRecordDialog& dialog) {
            Pick(dialog, IDC_STYLE, "Single");
            dialog.OnClicked(IDOK);
        });
        // Each question is answered Yes, yet in every case bSubListsChanged stays false.
        boxes.Answer({IDYES});
        window.OnEdit();
        EXPECT_TRUE(user.last->Ended());
        EXPECT_FALSE(user.last->Result().bSubListsChanged);
        // The empty-name case has no table to look for.
        if (*c.kept) {
            EXPECT_TRUE(TableExists(c.kept));
        }
    }
    // Allies loses its sub-table name even though the shared table is kept.
    EXPECT_EQ(Stored("Advantages", 2, "Sub-Table"), "");
    // The question is still asked once per case, three times in all.
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>(3, kStyleRemoved)));
}

TEST_F(RecordDialogTest, ASubTableNameMustBeOneThatCanBeMade) {
    struct Case {
        CString typed;
        const char* message;
    };
    // Blanks alone count as no name. Forty letters plus the 11-character "Advantages-" prefix make
    // 51, one over the limit of 50. A name that already exists as a table is refused.
    const Case cases[] = {
        {"   ", "Please enter a Sub-Table Name!"},
        {CString(std::string(40, 'n')),
         "The Sub-Table Name is too long! With its prefix it may have at most 50 characters."},
        {"Open[", "A Sub-Table Name may not hold \"[\", \"]\", a double quote or a control character!"},
        {"Close]", "A Sub-Table Name may not hold \"[\", \"]\", a double quote or a control character!"},
        {"Say \"so\"", "A Sub-Table Name may not hold \"[\", \"]\", a double quote or a control character!"},
        {"Tab\there", "A Sub-Table Name may not hold \"[\", \"]\", a double quote or a control character!"},
        {"Racial Advantages-Senses", "A table named \"Racial Advantages-Senses\" already exists! Please enter another "
                                     "Sub-Table Name."},
        {"advantages-allies", nullptr},  // accepted, with the prefix in front
    };
    // The table holds three advantages, and every refusal must leave it at three.
    auto dialog = Open<CAddAdDisadDlg>(AddRequest(RecordKind::AdDisad, 3, "AD"));
    FillListEntry(*dialog, RecordKind::AdDisad, "");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes.Clear();
        // Each case replaces the previous name in the same open dialog.
        dialog->SetText(IDC_SUBTABLE, c.typed);
        dialog->OnClicked(IDOK);
        // The accepted case has no message and ends the loop.
        if (!c.message) break;
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].text, c.message);
        EXPECT_EQ(dialog->Controls().Focus(), IDC_SUBTABLE);
        EXPECT_FALSE(dialog->Ended());
        EXPECT_EQ(RowCount("Advantages"), 3);
    }
    EXPECT_TRUE(dialog->Ended());
    // The prefix is prepended even to a lowercase "advantages-" name.
    EXPECT_EQ(Stored("Advantages", 5, "Sub-Table"), "Advantages-advantages-allies");
}

TEST_F(RecordDialogTest, AWriteTheEngineRefusesHalfWayLeavesNothingWritten) {
    auto skill = Open<CAddSkillDlg>(AddRequest(RecordKind::Skill, 2));
    // "Maneuvers" gives "Skills-Maneuvers", which the engine refuses partway through the write.
    FillListEntry(*skill, RecordKind::Skill, "Maneuvers");  // a game table of its own
    skill->OnClicked(IDOK);
    ASSERT_EQ(boxes.Count(), 1u);
    // The box carries the engine's own text and a stop icon, and the dialog stays open.
    EXPECT_NE(boxes[0].text.Find("No statement to run"), -1);
    EXPECT_EQ(boxes[0].type, MB_ICONSTOP);
    EXPECT_FALSE(skill->Ended());
    // The record was refused together with the table, so both the row and the sub-table are
    // absent.
    EXPECT_EQ(RowCount("Skills"), 2);  // the record went with the refused table
    EXPECT_FALSE(TableExists("Skills-Maneuvers"));

    // Retrying with a name the engine accepts, in the same dialog, writes record 3.
    skill->SetText(IDC_SUBTABLE, "Gadgets");
    skill->OnClicked(IDOK);
    EXPECT_TRUE(skill->Ended());
    EXPECT_EQ(Stored("Skills", 3, "Sub-Table"), "Skills-Gadgets");
}

// The skill dialog: captions, groups chosen by name and stored as codes, an unknown code
// kept, the required fields, and skill records from the main window.
#include "editor/tables/editor_codes.h"
#include "editor/character_dialogs/skill_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Fills every field the skill dialog requires except the sub-table, which "Single" does not need.
// The "Craft" group reaches the groups list only through the IDC_ADD_GROUP click.
void FillSkill(CRecordDialog& skill, const CString& name) {
    skill.SetText(IDC_DESCRIPTION, name);
    Pick(skill, IDC_SKILL_GROUP, "Craft");
    skill.OnClicked(IDC_ADD_GROUP);
    Pick(skill, IDC_CATEGORY, "Medieval");
    Pick(skill, IDC_STYLE, "Single");
    Pick(skill, IDC_SKILL_TYPE, "Mental Average");
}

}  // namespace

TEST_F(RecordDialogTest, SkillGroupsAreChosenByNameAndStoredAsCodesInTheListsOrder) {
    window.ChooseTable("SKILL");
    user.Then([](CRecordDialog& skill) {
        EXPECT_EQ(skill.Controls().caption, "Add Skill");
        // Because the combo is sorted, "Animal" comes first.
        EXPECT_EQ(EntriesOf(skill, IDC_SKILL_GROUP).front(), "Animal");  // the combo is sorted
        skill.SetText(IDC_DESCRIPTION, "Sword Magic");
        Pick(skill, IDC_SKILL_GROUP, "Magic");
        skill.OnClicked(IDC_ADD_GROUP);
        Pick(skill, IDC_SKILL_GROUP, "Combat-Weapon-Melee");
        // Adds "Combat-Weapon-Melee" a second time, which brings the one "Duplicate Group chosen!"
        // box checked after OnAdd and leaves the list unchanged.
        skill.OnClicked(IDC_ADD_GROUP);
        skill.OnClicked(IDC_ADD_GROUP);
        // "Magic" was added first but is listed second, so the groups list sorts by name rather
        // than keeping the order of adding.
        EXPECT_EQ(EntriesOf(skill, IDC_SKILL_GROUPS), (std::vector<CString>{"Combat-Weapon-Melee", "Magic"}));
        Pick(skill, IDC_CATEGORY, "Special");
        Pick(skill, IDC_STYLE, "Description");
        Pick(skill, IDC_SKILL_TYPE, "Mental Very Hard");
        skill.SetText(IDC_SKILL_DEFAULTS, "IQ-6");
        skill.OnClicked(IDOK);
    });
    // Runs the script queued above inside OnAdd. The table had two skills, so the new row is
    // record 3.
    window.OnAdd();
    ASSERT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Duplicate Group chosen!");
    // Names are stored as codes joined by "/" in the list's order: Combat-Weapon-Melee becomes
    // CW-MELEE, then Magic becomes MAGICAL.
    EXPECT_EQ(Stored("Skills", 3, "Skill Group"), "CW-MELEE/MAGICAL");
    EXPECT_EQ(Stored("Skills", 3, "Category Identifier"), "5");
    EXPECT_EQ(Stored("Skills", 3, "Style Identifier"), "3");
    EXPECT_EQ(Stored("Skills", 3, "Skill Type Identifier"), "7");
    EXPECT_EQ(Stored("Skills", 3, "Defaults"), "IQ-6");
    // Column 4 of the main window shows the stored code string, not the names.
    EXPECT_EQ(window.Value(4), "CW-MELEE/MAGICAL");

    user.Then([](CRecordDialog& skill) {
        EXPECT_EQ(skill.Controls().caption, "Edit Skill");
        // Editing turns the stored codes back into the names the list offers.
        EXPECT_EQ(EntriesOf(skill, IDC_SKILL_GROUPS), (std::vector<CString>{"Combat-Weapon-Melee", "Magic"}));
        EXPECT_EQ(Selected(skill, IDC_SKILL_TYPE), "Mental Very Hard");
        // Index 1 is "Magic"; removing it leaves only CW-MELEE to store.
        skill.SetSelection(IDC_SKILL_GROUPS, 1);
        skill.OnClicked(IDC_REMOVE_GROUP);
        skill.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Skills", 3, "Skill Group"), "CW-MELEE");
}

TEST_F(RecordDialogTest, AGroupCodeWithoutANameIsKeptAndAnEmptyListGivesNoEntries) {
    window.ChooseTable("SKILL");  // Electronics: "SCIENTIFIC-HARD/CW-BLOCK"
    user.Then([](CRecordDialog& skill) {
        // The stored "SCIENTIFIC-HARD/CW-BLOCK" loads as entries. CW-BLOCK has no name and stays
        // as its code, and the sorted list puts it before "Scientific-Hard".
        EXPECT_EQ(EntriesOf(skill, IDC_SKILL_GROUPS), (std::vector<CString>{"CW-BLOCK", "Scientific-Hard"}));
        skill.OnClicked(IDOK);
    });
    window.OnEdit();
    // Saving without changes still rewrites the field in the list's order, which reverses the two
    // codes.
    EXPECT_EQ(Stored("Skills", 1, "Skill Group"), "CW-BLOCK/SCIENTIFIC-HARD");

    // Empties record 2's groups straight in the database, then OnNext moves the window onto that
    // record.
    ExecuteOn(s_suite.Path(), "UPDATE [Skills] SET [Skill Group] = '' WHERE [Identifier] = 2;");
    window.OnNext();
    user.Then([](CRecordDialog& skill) {
        // An empty stored field gives no entries at all, not one blank entry.
        EXPECT_TRUE(EntriesOf(skill, IDC_SKILL_GROUPS).empty());
        skill.OnClicked(IDOK);
        // With no group, OK is refused: a box appears, the dialog stays open and focus goes to the
        // group combo.
        EXPECT_FALSE(skill.Ended());
        EXPECT_EQ(skill.Controls().Focus(), IDC_SKILL_GROUP);
    });
    window.OnEdit();
    EXPECT_EQ(boxes.Last().text, "Please enter Skill Group!");
}

TEST_F(RecordDialogTest, TheSkillDialogAsksForItsRequiredFieldsInOrder) {
    // Opened directly, with a count of two existing skills, so no script is needed.
    auto skill = Open<CAddSkillDlg>(AddRequest(RecordKind::Skill, 2));
    struct Step {
        std::function<void(CRecordDialog&)> fill;
        const char* message;
        int focus;
    };
    // Each step adds one field to those already filled. The last one picks "List" in its earlier
    // style step, which makes the sub-table name required too.
    const Step steps[] = {
        {[](CRecordDialog&) {}, "Please enter Skill Description!", IDC_DESCRIPTION},
        {[](CRecordDialog& s) { s.SetText(IDC_DESCRIPTION, "Smithing"); }, "Please enter Skill Group!",
         IDC_SKILL_GROUP},
        {[](CRecordDialog& s) {
             Pick(s, IDC_SKILL_GROUP, "Craft-Metal");
             s.OnClicked(IDC_ADD_GROUP);
         },
         "Please enter Skill Category!", IDC_CATEGORY},
        {[](CRecordDialog& s) { Pick(s, IDC_CATEGORY, "All"); }, "Please enter Skill Style!", IDC_STYLE},
        {[](CRecordDialog& s) { Pick(s, IDC_STYLE, "List"); }, "Please enter Skill Type!", IDC_SKILL_TYPE},
        {[](CRecordDialog& s) { Pick(s, IDC_SKILL_TYPE, "Physical Hard"); }, "Please enter Skill Sub-Table Name!",
         IDC_SUBTABLE},
    };
    for (const Step& step : steps) {
        step.fill(*skill);
        skill->OnClicked(IDOK);
        EXPECT_EQ(boxes.Last().text, step.message);
        EXPECT_EQ(skill->Controls().Focus(), step.focus) << step.message;
        EXPECT_FALSE(skill->Ended());
    }
    // No OK got through, so the table still has its two rows.
    EXPECT_EQ(RowCount("Skills"), 2);
}

TEST_F(RecordDialogTest, TheSkillCaptionTellsTheSkillsTableFromASubList) {
    EXPECT_EQ(Open<CAddSkillDlg>(AddRequest(RecordKind::Skill, 2))->Controls().caption, "Add Skill");
    const RecordDialogRequest subList = AddRequest(RecordKind::Skill, 1, "Skills-Electronics", "SKILL");
    // The same dialog class takes the SubList caption when the request names a sub-list type and
    // an owner.
    EXPECT_EQ(Open<CAddSkillDlg>(subList)->Controls().caption, "Add Skill SubList");
    window.OnInitDialog();
    // Opening this command from the sub-lists menu switches the window to the SkillSublist table
    // code.
    window.OnCommand(ID_FIRST_SUBLIST + 4);  // "Skills-Electronics", the last kind built
    ASSERT_EQ(window.TableCode(), "SkillSublist");
    user.Then([](CRecordDialog& skill) {
        EXPECT_EQ(skill.Controls().caption, "Edit Skill SubList");
        EXPECT_EQ(TextOf(skill, IDC_DESCRIPTION), "Computers");
        skill.SetText(IDC_SKILL_DEFAULTS, "Electronics-4");
        skill.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Skills-Electronics", 1, "Defaults"), "Electronics-4");
    // The group is untouched by the script and keeps its stored code.
    EXPECT_EQ(Stored("Skills-Electronics", 1, "Skill Group"), "SCIENTIFIC-HARD");
}

TEST_F(RecordDialogTest, EveryTextOfASkillRoundTripsWithItsApostrophes) {
    // Holds an apostrophe, a semicolon and a comment marker; every text column must store it
    // verbatim.
    const CString hostile = "O'Brien; --";
    window.ChooseTable("SKILL");
    user.Then([&](CRecordDialog& skill) {
        FillSkill(skill, hostile);
        // Sets the same text in every free-text field; the description also goes in through
        // FillSkill.
        for (int id : {IDC_SKILL_DEFAULTS, IDC_PAGE, IDC_TEXT_DESCRIPTION}) skill.SetText(id, hostile);
        skill.OnClicked(IDOK);
    });
    window.OnAdd();
    // The description is stored in the ID column.
    for (const char* column : {"ID", "Defaults", "Page", "Description"})
        EXPECT_EQ(Stored("Skills", 3, column), hostile) << column;
    // Column 1 of the main window shows the new description.
    EXPECT_EQ(window.Value(1), hostile);
}

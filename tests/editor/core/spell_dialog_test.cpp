// The spell dialog from the main window: adding and editing a spell, its colleges as a
// list field, and its required fields.
#include <functional>

#include "editor/character_dialogs/spell_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Fills the fields the spell dialog requires; the college reaches the colleges list only through
// the IDC_ADD_COLLEGE click.
void FillSpell(CRecordDialog& spell, const CString& name) {
    spell.SetText(IDC_DESCRIPTION, name);
    Pick(spell, IDC_SPELL_COLLEGE, "Healing");
    spell.OnClicked(IDC_ADD_COLLEGE);
    Pick(spell, IDC_CATEGORY, "Medieval");
    Pick(spell, IDC_SKILL_TYPE, "Mental Hard");
    Pick(spell, IDC_STYLE, "Single");
}

}  // namespace

TEST_F(RecordDialogTest, AddingASpellStoresItsCollegesInTheListsOrderAndEveryField) {
    window.ChooseTable("SPELLS");
    user.Then([](CRecordDialog& spell) {
        EXPECT_EQ(spell.Controls().caption, "Add Spell");
        FillSpell(spell, "Lend Health");
        // "Animal" is added after "Healing" but sorts ahead of it, which gives the stored
        // "Animal/Healing".
        Pick(spell, IDC_SPELL_COLLEGE, "Animal");
        spell.OnClicked(IDC_ADD_COLLEGE);
        EXPECT_EQ(EntriesOf(spell, IDC_SPELL_COLLEGES), (std::vector<CString>{"Animal", "Healing"}));
        spell.SetText(IDC_SPELL_NOTES, "Touch only.");
        spell.SetText(IDC_PAGE, "M50");
        spell.SetText(IDC_TEXT_DESCRIPTION, "Gives health away.");
        spell.SetText(IDC_SPELL_PREREQUISITE, "Minor Healing");
        spell.SetText(IDC_SPELL_CLASS, "Regular");
        spell.SetText(IDC_SPELL_CASTING_TIME, "1 sec.");
        spell.SetText(IDC_SPELL_CASTING_COST, "1 per HT");
        spell.SetText(IDC_SPELL_MAINTENANCE_COST, "-");
        spell.OnClicked(IDOK);
        EXPECT_TRUE(spell.Ended());
    });
    // One spell existed before, so the new row is record 2.
    window.OnAdd();
    const struct {
        const char* column;
        const char* text;
    } stored[] = {
        {"ID", "Lend Health"},          {"College", "Animal/Healing"},     {"Category Identifier", "2"},
        {"Skill Type Identifier", "6"}, {"Style Identifier", "2"},          {"Notes", "Touch only."},
        {"Page", "M50"},                {"Description", "Gives health away."}, {"Prerequisite", "Minor Healing"},
        {"Spell Class", "Regular"},     {"Casting Time", "1 sec."},        {"Casting Cost", "1 per HT"},
        {"Maintanence Cost", "-"},
    };
    // Checks each column separately, so a failure names the column.
    for (const auto& column : stored) EXPECT_EQ(Stored("Spells", 2, column.column), column.text) << column.column;
    // After adding, the window moves to the new record.
    EXPECT_EQ(window.CurrentRecord(), 2);
    EXPECT_EQ(window.Value(2), "Animal/Healing");
    // Valid input brings no message box at all.
    EXPECT_EQ(boxes.Count(), 0u);

    user.Then([](CRecordDialog& spell) {
        EXPECT_EQ(spell.Controls().caption, "Edit Spell");
        // Editing reloads the colleges from the stored string and reselects each combo by its
        // stored code.
        EXPECT_EQ(EntriesOf(spell, IDC_SPELL_COLLEGES), (std::vector<CString>{"Animal", "Healing"}));
        EXPECT_EQ(Selected(spell, IDC_CATEGORY), "Medieval");
        EXPECT_EQ(Selected(spell, IDC_SKILL_TYPE), "Mental Hard");
        EXPECT_EQ(Selected(spell, IDC_STYLE), "Single");
        EXPECT_EQ(TextOf(spell, IDC_SPELL_MAINTENANCE_COST), "-");
        EXPECT_EQ(TextOf(spell, IDC_TEXT_DESCRIPTION), "Gives health away.");
        // Index 0 is "Animal"; removing it leaves only "Healing".
        spell.SetSelection(IDC_SPELL_COLLEGES, 0);
        spell.OnClicked(IDC_REMOVE_COLLEGE);
        spell.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Spells", 2, "College"), "Healing");
    // Editing rewrites record 2 and adds no row.
    EXPECT_EQ(RowCount("Spells"), 2);
}

TEST_F(RecordDialogTest, ACollegeIsListedOnceAndOnlyASelectedOneIsRemoved) {
    // Opened directly with one existing spell.
    auto spell = Open<CAddSpellDlg>(AddRequest(RecordKind::Spell, 1));
    // Adding with no college chosen changes nothing and shows no box.
    spell->OnClicked(IDC_ADD_COLLEGE);  // nothing chosen yet
    EXPECT_TRUE(EntriesOf(*spell, IDC_SPELL_COLLEGES).empty());
    Pick(*spell, IDC_SPELL_COLLEGE, "Gate");
    spell->OnClicked(IDC_ADD_COLLEGE);
    // A second add of "Gate" brings exactly one "Duplicate College chosen!" box and does not list
    // it twice.
    spell->OnClicked(IDC_ADD_COLLEGE);
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "Duplicate College chosen!");
    EXPECT_EQ(EntriesOf(*spell, IDC_SPELL_COLLEGES), std::vector<CString>{"Gate"});
    // Removing with nothing selected in the list is a no-op with no box, so the count stays at 1.
    spell->OnClicked(IDC_REMOVE_COLLEGE);  // no entry selected
    EXPECT_EQ(EntriesOf(*spell, IDC_SPELL_COLLEGES), std::vector<CString>{"Gate"});
    EXPECT_EQ(boxes.Count(), 1u);
}

TEST_F(RecordDialogTest, TheSpellDialogAsksForItsRequiredFieldsInOrder) {
    auto spell = Open<CAddSpellDlg>(AddRequest(RecordKind::Spell, 1));
    // Unlike the skill dialog, this dialog asks for the type before the style.
    ExpectAskedInOrder(*spell, {
        {[](CRecordDialog&) {}, "Please enter Spell Description!", IDC_DESCRIPTION},
        {[](CRecordDialog& d) { d.SetText(IDC_DESCRIPTION, "Itch"); }, "Please enter a Spell College!",
         IDC_SPELL_COLLEGE},
        {[](CRecordDialog& d) {
             Pick(d, IDC_SPELL_COLLEGE, "Animal");
             d.OnClicked(IDC_ADD_COLLEGE);
         },
         "Please enter Spell Category!", IDC_CATEGORY},
        {[](CRecordDialog& d) { Pick(d, IDC_CATEGORY, "All"); }, "Please enter Spell Type!", IDC_SKILL_TYPE},
        {[](CRecordDialog& d) { Pick(d, IDC_SKILL_TYPE, "Physical Easy"); }, "Please enter Spell Style!", IDC_STYLE},
    });
    // Every refused OK left the table at its one row.
    EXPECT_EQ(RowCount("Spells"), 1);
    // Once the last required field is filled, the same dialog accepts OK and writes record 2.
    // "Description" stores style code "3", as it does for skills.
    Pick(*spell, IDC_STYLE, "Description");
    spell->OnClicked(IDOK);
    EXPECT_TRUE(spell->Ended());
    EXPECT_EQ(Stored("Spells", 2, "Style Identifier"), "3");
}

TEST_F(RecordDialogTest, AStoredCollegeTheListDoesNotOfferIsKeptOnEdit) {
    // Gives spell 1 a college string before the window loads it.
    ExecuteOn(s_suite.Path(), "UPDATE [Spells] SET [College] = 'Light-Dark/Weather' WHERE [Identifier] = 1;");
    window.ChooseTable("SPELLS");
    user.Then([](CRecordDialog& spell) {
        EXPECT_EQ(TextOf(spell, IDC_DESCRIPTION), "Light");
        // Both parts are listed as stored, split at "/".
        EXPECT_EQ(EntriesOf(spell, IDC_SPELL_COLLEGES), (std::vector<CString>{"Light-Dark", "Weather"}));
        EXPECT_EQ(Selected(spell, IDC_SKILL_TYPE), "Mental Average");
        EXPECT_EQ(TextOf(spell, IDC_SPELL_PREREQUISITE), "Magical Aptitude");
        spell.OnClicked(IDOK);
    });
    window.OnEdit();
    // user.last is the dialog of the latest OnEdit run.
    EXPECT_TRUE(user.last->Ended());
    // Saving unchanged keeps the college string, and the untouched casting time survives the
    // rewrite.
    EXPECT_EQ(Stored("Spells", 1, "College"), "Light-Dark/Weather");
    EXPECT_EQ(Stored("Spells", 1, "Casting Time"), "1 sec.");
}

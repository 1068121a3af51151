// The weapon dialog from the main window: the four weapon kinds and the fields each
// shows, damage entries built from their parts, the columns each kind writes, the
// spinner bounds and the required fields.
#include <functional>
#include <string>

#include "editor/equipment_dialogs/weapon_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Fills description, category, legality and tech level, the four fields the dialog asks for before
// anything else (see the required-fields test), so a test only has to set what its weapon kind
// adds.
void FillWeapon(CRecordDialog& weapon, const CString& name) {
    weapon.SetText(IDC_DESCRIPTION, name);
    Pick(weapon, IDC_CATEGORY, "Medieval");
    Pick(weapon, IDC_LEGALITY, "4");
    Pick(weapon, IDC_TECH_LEVEL, "2");
}

// Steps a whole number with its arrow of 1 until it shows target.
void StepTo(CRecordDialog& weapon, int valueId, int onesId, long target) {
    // Re-reads the shown value after every arrow press, so the loop goes by what the dialog
    // actually shows; SB_LINEUP raises the value by one and SB_LINEDOWN lowers it, so going from 0
    // to -1 takes one SB_LINEDOWN.
    for (long value = std::stol(TextOf(weapon, valueId).str()); value != target;
         value = std::stol(TextOf(weapon, valueId).str()))
        weapon.OnVScroll(onesId, value < target ? SB_LINEUP : SB_LINEDOWN);
}

// Builds a damage entry from its parts and presses "<<".
void AddDamage(CRecordDialog& weapon, const CString& base, int modifier, const CString& type, int dice = 0) {
    // Modifier and dice count are stepped before the base and type are picked; dice defaults to 0
    // and only shows in the entry for the "Dice" base, e.g. Dice, -1, Impaling, 2 gives "2d-1
    // imp".
    StepTo(weapon, IDC_DAMAGE_MODIFIER, IDC_DAMAGE_MODIFIER_ONES, modifier);
    StepTo(weapon, IDC_DICE, IDC_DICE_ONES, dice);
    Pick(weapon, IDC_DAMAGE_BASE, base);
    Pick(weapon, IDC_DAMAGE_TYPE, type);
    // "<<" adds the entry built from the current parts: Swing, 2, Cutting gives "sw+2 cut", and a
    // modifier of 0 is left out, as in "thr imp".
    weapon.OnClicked(IDC_ADD_DAMAGE);
}

// The groups of a kind, shown or not, as the kind's rows say.
void ExpectKindShown(const CRecordDialog& weapon, const std::vector<int>& shown, const std::vector<int>& hidden) {
    // Streaming the id into the failure message names the control that broke the expectation.
    for (int id : shown) EXPECT_TRUE(Shown(weapon, id)) << id;
    for (int id : hidden) EXPECT_FALSE(Shown(weapon, id)) << id;
}

}  // namespace

// A standard weapon is the kind checked when the dialog opens; it hides every damage, reach,
// strength and special group, and OK succeeds without any damage entry.
TEST_F(RecordDialogTest, AStandardWeaponNeedsNoDamageAndWritesNoKindColumns) {
    window.ChooseTable("WEAPONS");
    // The lambda plays the user in the dialog that window.OnAdd() opens below; the main window's
    // checks run after it returns.
    user.Then([](CRecordDialog& weapon) {
        EXPECT_EQ(weapon.Controls().caption, "Add Weapon Item");
        EXPECT_TRUE(weapon.Controls()[IDC_STANDARD_WEAPON].checked);
        ExpectKindShown(weapon, {IDC_DESCRIPTION, IDC_ITEM_COST},
                        {IDC_DAMAGE_LIST, IDC_DICE, IDC_WEAPON_SS, IDC_WEAPON_REACH, IDC_WEAPON_MIN_ST,
                         IDC_WEAPON_SPECIAL, IDC_WEAPON_SPECIAL_NOTE});
        FillWeapon(weapon, "Torch");
        // Text typed into the hidden special field must not reach the database: the stored Special
        // below stays empty.
        weapon.SetText(IDC_WEAPON_SPECIAL, "never written");
        // One arrow up on the ones digit of the cost gives a cost of 1, checked as the stored "1".
        Arrow(weapon, IDC_ITEM_COST_ONES, SB_LINEUP);
        weapon.OnClicked(IDOK);
        EXPECT_TRUE(weapon.Ended());
    });
    window.OnAdd();
    // Standard writes kind 4; melee writes 1 and ranged 2, as the other tests check. The new row
    // gets identifier 5.
    EXPECT_EQ(Stored("Weapons", 5, "Equip-Type Identifier"), "4");
    EXPECT_EQ(Stored("Weapons", 5, "Cost"), "1");
    EXPECT_EQ(Stored("Weapons", 5, "Legality"), "4");
    EXPECT_EQ(Stored("Weapons", 5, "Special"), "");
    EXPECT_EQ(Stored("Weapons", 5, "Damage"), "");
    EXPECT_EQ(window.Value(1), "Torch");
}

// A melee weapon refuses OK until it has at least one damage entry; the refusal shows one message
// box and moves focus to the damage base.
TEST_F(RecordDialogTest, AMeleeWeaponNeedsADamageEntryAndStoresItsEntriesInOrder) {
    window.ChooseTable("WEAPONS");
    user.Then([](CRecordDialog& weapon) {
        FillWeapon(weapon, "Falchion");
        weapon.OnClicked(IDC_MELEE_WEAPON);
        weapon.OnClicked(IDOK);
        EXPECT_FALSE(weapon.Ended());
        AddDamage(weapon, "Thrust", 0, "Impaling");
        AddDamage(weapon, "Swing", 2, "Cutting");
        // The list is kept sorted, not in the order of adding: "sw+2 cut" comes before the earlier
        // "thr imp".
        EXPECT_EQ(EntriesOf(weapon, IDC_DAMAGE_LIST), (std::vector<CString>{"sw+2 cut", "thr imp"}));
        weapon.SetText(IDC_WEAPON_REACH, "1");
        // Tens up once gives 10, ones up twice adds 2, so Min ST is stored as "12".
        Arrow(weapon, IDC_WEAPON_MIN_ST_TENS, SB_LINEUP);
        Arrow(weapon, IDC_WEAPON_MIN_ST_ONES, SB_LINEUP, 2);
        weapon.SetText(IDC_WEAPON_SPECIAL, "Parry 0");
        // SS belongs to ranged weapons and is hidden for melee, so this text must not be written
        // (stored SS is empty).
        weapon.SetText(IDC_WEAPON_SS, "kept out");
        weapon.OnClicked(IDOK);
        EXPECT_TRUE(weapon.Ended());
    });
    window.OnAdd();
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes[0].text, "Please enter at least one Damage Type!");
    // user.last is the dialog the script ran last; focus was left on the damage base by the
    // refused OK.
    EXPECT_EQ(user.last->Controls().Focus(), IDC_DAMAGE_BASE);
    EXPECT_EQ(Stored("Weapons", 5, "Equip-Type Identifier"), "1");
    // Stored damage joins the list's entries in list order with "/".
    EXPECT_EQ(Stored("Weapons", 5, "Damage"), "sw+2 cut/thr imp");
    EXPECT_EQ(Stored("Weapons", 5, "Reach"), "1");
    EXPECT_EQ(Stored("Weapons", 5, "Min ST"), "12");
    EXPECT_EQ(Stored("Weapons", 5, "Special"), "Parry 0");
    EXPECT_EQ(Stored("Weapons", 5, "SS"), "");
    // Row 10 of the main window shows a melee weapon's damage.
    EXPECT_EQ(window.Value(10), "sw+2 cut/thr imp");
}

// Bases and types are abbreviated (Swing "sw", Thrust "thr", Dice "<n>d"; Cutting "cut", Impaling
// "imp", Crushing "cr"); a second "sw+2 cut" is refused with one message, while "sw+1 cut" and
// "sw-1 cr" differ and are kept.
TEST_F(RecordDialogTest, DamageEntriesAreBuiltFromTheirPartsAndListedOnce) {
    auto weapon = Open<CAddWeaponDlg>(AddRequest(RecordKind::Weapon, 4));
    weapon->OnClicked(IDC_MELEE_WEAPON);
    AddDamage(*weapon, "Swing", 2, "Cutting");
    AddDamage(*weapon, "Dice", -1, "Impaling", 2);
    AddDamage(*weapon, "Thrust", 0, "Crushing");
    AddDamage(*weapon, "Swing", 2, "Cutting");
    AddDamage(*weapon, "Swing", 1, "Cutting");
    AddDamage(*weapon, "Swing", -1, "Crushing");
    EXPECT_EQ(EntriesOf(*weapon, IDC_DAMAGE_LIST),
              (std::vector<CString>{"2d-1 imp", "sw+1 cut", "sw+2 cut", "sw-1 cr", "thr cr"}));
    EXPECT_EQ(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, "Duplicate Damage type entered!");

    // Without a damage type "<<" adds nothing and says nothing.
    weapon->SetSelection(IDC_DAMAGE_TYPE, -1);
    // Selection -1 means no damage type is picked.
    weapon->OnClicked(IDC_ADD_DAMAGE);
    EXPECT_EQ(EntriesOf(*weapon, IDC_DAMAGE_LIST).size(), 5u);
    EXPECT_EQ(boxes.Count(), 1u);
    // Remove takes out the entry selected in the list, leaving 4 of the 5.
    Pick(*weapon, IDC_DAMAGE_LIST, "thr cr");
    weapon->OnClicked(IDC_REMOVE_DAMAGE);
    EXPECT_EQ(EntriesOf(*weapon, IDC_DAMAGE_LIST).size(), 4u);
}

// The kinds act as radio buttons: each click shows its groups and hides the others, and checking
// one unchecks the rest.
TEST_F(RecordDialogTest, EachWeaponKindShowsItsFields) {
    auto weapon = Open<CAddWeaponDlg>(AddRequest(RecordKind::Weapon, 4));
    const std::vector<int> damage = {IDC_DAMAGE_LABEL, IDC_DAMAGE_LIST, IDC_DAMAGE_BASE, IDC_DAMAGE_TYPE,
                                     IDC_ADD_DAMAGE, IDC_DAMAGE_MODIFIER};
    const std::vector<int> ranged = {IDC_WEAPON_SS, IDC_WEAPON_ACC, IDC_WEAPON_RECOIL, IDC_WEAPON_MAX_DAM_LABEL};
    const std::vector<int> reach = {IDC_WEAPON_REACH_LABEL, IDC_WEAPON_REACH};
    const std::vector<int> common = {IDC_WEAPON_MIN_ST, IDC_WEAPON_MIN_ST_ONES, IDC_WEAPON_SPECIAL,
                                     IDC_WEAPON_SPECIAL_NOTE};
    // a is taken by value, so the named groups stay unchanged for the later calls.
    auto join = [](std::vector<int> a, const std::vector<int>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    weapon->OnClicked(IDC_MELEE_WEAPON);
    // Melee: damage, reach and common shown, ranged hidden; ranged swaps reach for ranged;
    // melee/ranged shows all; standard shows none.
    ExpectKindShown(*weapon, join(join(damage, reach), common), ranged);
    weapon->OnClicked(IDC_RANGED_WEAPON);
    ExpectKindShown(*weapon, join(join(damage, ranged), common), reach);
    weapon->OnClicked(IDC_MELEE_RANGED_WEAPON);
    ExpectKindShown(*weapon, join(join(join(damage, ranged), reach), common), {});
    EXPECT_TRUE(weapon->Controls()[IDC_MELEE_RANGED_WEAPON].checked);
    EXPECT_FALSE(weapon->Controls()[IDC_MELEE_WEAPON].checked);
    weapon->OnClicked(IDC_STANDARD_WEAPON);
    ExpectKindShown(*weapon, {}, join(join(join(damage, ranged), reach), common));
}

// The dice count shows only while the kind is melee and the base is "Dice"; switching to any other
// kind hides it even with "Dice" still picked.
TEST_F(RecordDialogTest, TheDiceCountShowsForDiceAndFollowsTheKindsRules) {
    auto weapon = Open<CAddWeaponDlg>(AddRequest(RecordKind::Weapon, 4));
    weapon->OnClicked(IDC_MELEE_WEAPON);
    EXPECT_FALSE(Shown(*weapon, IDC_DICE));
    Pick(*weapon, IDC_DAMAGE_BASE, "Dice");
    EXPECT_TRUE(Shown(*weapon, IDC_DICE));
    EXPECT_TRUE(Shown(*weapon, IDC_DICE_TENS));
    for (int kind : {IDC_RANGED_WEAPON, IDC_MELEE_RANGED_WEAPON, IDC_STANDARD_WEAPON}) {
        Pick(*weapon, IDC_DAMAGE_BASE, "Dice");
        weapon->OnClicked(kind);
        EXPECT_FALSE(Shown(*weapon, IDC_DICE)) << kind;
    }
    // Melee leaves the dice count as it is, shown or hidden.
    weapon->OnClicked(IDC_MELEE_WEAPON);
    // Coming back to melee does not re-show the dice count although "Dice" is still picked;
    // picking "Dice" again does.
    EXPECT_FALSE(Shown(*weapon, IDC_DICE));
    Pick(*weapon, IDC_DAMAGE_BASE, "Dice");
    weapon->OnClicked(IDC_MELEE_WEAPON);
    EXPECT_TRUE(Shown(*weapon, IDC_DICE));
    Pick(*weapon, IDC_DAMAGE_BASE, "Swing");
    EXPECT_FALSE(Shown(*weapon, IDC_DICE));
}

// Cost cannot go below 0: 0.05 minus 0.1 clamps to 0. The damage modifier may go negative (-1,
// then -11 with a tens step), but dice count and Min ST stop at 0: dice 12 minus 10 is 2, minus 10
// again clamps to 0.
TEST_F(RecordDialogTest, WeaponNumbersKeepTheirBounds) {
    auto weapon = Open<CAddWeaponDlg>(AddRequest(RecordKind::Weapon, 4));
    Arrow(*weapon, IDC_ITEM_COST_HUNDREDTHS, SB_LINEUP, 5);
    Arrow(*weapon, IDC_ITEM_COST_TENTHS, SB_LINEDOWN);
    EXPECT_EQ(TextOf(*weapon, IDC_ITEM_COST), "0");
    Arrow(*weapon, IDC_DAMAGE_MODIFIER_ONES, SB_LINEDOWN);
    EXPECT_EQ(TextOf(*weapon, IDC_DAMAGE_MODIFIER), "-1");
    Arrow(*weapon, IDC_DAMAGE_MODIFIER_TENS, SB_LINEDOWN);
    EXPECT_EQ(TextOf(*weapon, IDC_DAMAGE_MODIFIER), "-11");
    Arrow(*weapon, IDC_DICE_ONES, SB_LINEUP, 12);
    Arrow(*weapon, IDC_DICE_TENS, SB_LINEDOWN);
    EXPECT_EQ(TextOf(*weapon, IDC_DICE), "2");
    Arrow(*weapon, IDC_DICE_TENS, SB_LINEDOWN);
    EXPECT_EQ(TextOf(*weapon, IDC_DICE), "0");
    Arrow(*weapon, IDC_DICE_ONES, SB_LINEDOWN);
    Arrow(*weapon, IDC_WEAPON_MIN_ST_ONES, SB_LINEDOWN);
    Arrow(*weapon, IDC_WEAPON_MIN_ST_TENS, SB_LINEDOWN);
    EXPECT_EQ(TextOf(*weapon, IDC_DICE), "0");
    EXPECT_EQ(TextOf(*weapon, IDC_WEAPON_MIN_ST), "0");
}

// Row 1 of the fixture is a melee Broadsword; turning it ranged hides reach, so the changed reach
// text is not written and the stored "1" stays, while SS and ACC are written.
TEST_F(RecordDialogTest, EditingAMeleeWeaponIntoARangedOneLeavesItsReachAsStored) {
    window.ChooseTable("WEAPONS");
    ASSERT_EQ(window.Value(1), "Broadsword");
    user.Then([](CRecordDialog& weapon) {
        EXPECT_EQ(weapon.Controls().caption, "Edit Weapon");
        EXPECT_TRUE(weapon.Controls()[IDC_MELEE_WEAPON].checked);
        EXPECT_FALSE(weapon.Controls()[IDC_STANDARD_WEAPON].checked);
        EXPECT_EQ(EntriesOf(weapon, IDC_DAMAGE_LIST), std::vector<CString>{"sw+1 cut"});
        EXPECT_EQ(TextOf(weapon, IDC_WEAPON_MIN_ST), "10");
        EXPECT_EQ(TextOf(weapon, IDC_WEAPON_REACH), "1");
        EXPECT_EQ(TextOf(weapon, IDC_ITEM_COST), "500");
        EXPECT_EQ(Selected(weapon, IDC_LEGALITY), "4");
        EXPECT_EQ(Selected(weapon, IDC_TECH_LEVEL), "2");
        weapon.OnClicked(IDC_RANGED_WEAPON);
        weapon.SetText(IDC_WEAPON_REACH, "changed but hidden");
        weapon.SetText(IDC_WEAPON_SS, "12");
        weapon.SetText(IDC_WEAPON_ACC, "1");
        weapon.OnClicked(IDOK);
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Weapons", 1, "Equip-Type Identifier"), "2");
    EXPECT_EQ(Stored("Weapons", 1, "Reach"), "1");
    EXPECT_EQ(Stored("Weapons", 1, "SS"), "12");
    EXPECT_EQ(Stored("Weapons", 1, "ACC"), "1");
    EXPECT_EQ(Stored("Weapons", 1, "Damage"), "sw+1 cut");
    // The main window follows the new kind at once: row 11 now shows the ranged field SS.
    EXPECT_EQ(window.WeaponKind(), 2);
    EXPECT_EQ(window.Value(11), "12");  // "SS:" of a ranged weapon
}

TEST_F(RecordDialogTest, TheWeaponDialogAsksForItsRequiredFieldsInOrder) {
    auto weapon = Open<CAddWeaponDlg>(AddRequest(RecordKind::Weapon, 4));
    // Each step fills the field the previous step was asked for, then expects the next message and
    // the control given focus.
    ExpectAskedInOrder(*weapon, {
        {[](CRecordDialog&) {}, "Please enter a Description!", IDC_DESCRIPTION},
        {[](CRecordDialog& d) { d.SetText(IDC_DESCRIPTION, "Sling"); }, "Please enter a Category!", IDC_CATEGORY},
        {[](CRecordDialog& d) { Pick(d, IDC_CATEGORY, "All"); }, "Please set the items Legality!", IDC_LEGALITY},
        {[](CRecordDialog& d) { Pick(d, IDC_LEGALITY, "6"); }, "Please enter the Tech-Level!", IDC_TECH_LEVEL},
        {[](CRecordDialog& d) {
             Pick(d, IDC_TECH_LEVEL, "0");
             // A ranged weapon needs a damage entry too, so after the four common fields the
             // damage base is asked for.
             d.OnClicked(IDC_RANGED_WEAPON);
         },
         "Please enter at least one Damage Type!", IDC_DAMAGE_BASE},
    });
    AddDamage(*weapon, "Swing", 0, "Crushing");
    weapon->OnClicked(IDOK);
    EXPECT_TRUE(weapon->Ended());
    EXPECT_EQ(Stored("Weapons", 5, "Damage"), "sw cr");
    // Min ST was never touched and is written as its default "0".
    EXPECT_EQ(Stored("Weapons", 5, "Min ST"), "0");
}

// A weapon whose kind is none of 1 to 4 shows the common rows 1 to 8 only; its dialog
// shows it as a standard weapon, and that is what OK writes.
TEST_F(RecordDialogTest, AWeaponKindOutsideOneToFourShowsAsAStandardWeapon) {
    // Kind 7 is put straight into the database for row 3, since the dialog itself only writes 1 to
    // 4.
    ExecuteOn(s_suite.Path(), "UPDATE [Weapons] SET [Equip-Type Identifier] = 7 WHERE [Identifier] = 3;");
    window.ChooseTable("WEAPONS");
    // Two steps from row 1 reach row 3.
    window.OnNext();
    window.OnNext();
    ASSERT_EQ(window.Value(1), "Spear");
    EXPECT_EQ(window.WeaponKind(), 7);
    for (int row = 1; row <= kFieldRowCount; ++row) {
        // Rows are numbered from 1 while the visibility vectors index from 0.
        EXPECT_EQ(window.Controls().labelVisible[static_cast<size_t>(row - 1)], row <= 8) << row;
        EXPECT_EQ(window.Controls().valueVisible[static_cast<size_t>(row - 1)], row <= 8) << row;
    }
    user.Then([](CRecordDialog& weapon) {
        EXPECT_TRUE(weapon.Controls()[IDC_STANDARD_WEAPON].checked);
        EXPECT_FALSE(Shown(weapon, IDC_DAMAGE_LIST));
        weapon.OnClicked(IDOK);
        EXPECT_TRUE(weapon.Ended());
    });
    window.OnEdit();
    EXPECT_EQ(Stored("Weapons", 3, "Equip-Type Identifier"), "4");
    // OK on the standard kind writes 4 but leaves the stored damage as it was.
    EXPECT_EQ(Stored("Weapons", 3, "Damage"), "thr+2 imp");
    EXPECT_EQ(window.WeaponKind(), 4);
}

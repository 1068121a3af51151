// The rule sets of the smaller books as the host meets them through the loaded
// special-calculation library: books #6, #12, #14, #24, #30, #34, #45 and #47, both the
// item side (the advantage entry point) and the skill side (the skill entry point).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KWZUtilities.h"
#include "model/skill_groups.h"
#include "model/spell_colleges.h"
#include "speccalc_host.h"

using namespace rulestest;

namespace {

using Strings = std::vector<CString>;

// Adds nothing to SpecCalcHost. These tests use its shared `character` along with the Item, Own,
// OwnSkill, Variant, File, Process and Notes helpers.
class SmallerBooks : public SpecCalcHost {};

// The level count is the cost divided by the cost per level, 20 / 10 = 2. At a quarter per level
// that gives 0.5 Basic Speed. This book's speed item writes no note.
TEST_F(SmallerBooks, Book6sRacialSpeedGivesAQuarterPerLevel) {
    CChar_Ad_Disad* speed = Item(BOOK_6, LIST_RACAD, 3, "Fleet", 20.0);
    speed->SetCostPerLevel(10.0);
    Process(speed);
    EXPECT_EQ(character.GetBasicSpeedBonus(), 0.5);
    // Disadvantage 3 goes through the rules too. The check after it shows that neither item leaves
    // a note.
    Process(Item(BOOK_6, LIST_DISAD, 3, "Slow"));
    EXPECT_TRUE(Notes(character).empty());
}

// ---- Book #12 ----

TEST_F(SmallerBooks, Book12sNaturalArmourFollowsTheVariantOfItsOwnBook) {
    // Each row holds a list code, an item ID, a variant number and the book it is read from, the
    // expected PD and DR, and the expected texts of the PD notes followed by the DR notes.
    struct Case {
        const char* what;
        const CString& listCode;
        LONG id, subOption;
        const CString& subOptionSource;
        LONG pd, dr;
        Strings notes;
    };
    // Thick fur gives PD+1 and DR+1 only when its variant comes from book 12; the same variant
    // taken from book 14 gives nothing. ID 12 on the advantage list gives no armour, only a Fright
    // Check note.
    const Case cases[] = {
        {"thick fur", LIST_RACAD, 12, 3, BOOK_12, 1, 1, {"Thick Fur PD+1", "Thick Fur DR+1"}},
        {"average fur", LIST_RACAD, 12, 2, BOOK_12, 0, 1, {"Average Fur DR+1"}},
        {"fur without armour", LIST_RACAD, 12, 1, BOOK_12, 0, 0, {}},
        {"thick fur of another book", LIST_RACAD, 12, 3, BOOK_14, 0, 0, {}},
        {"armour plates", LIST_RACAD, 14, 6, BOOK_12, 2, 3, {"Armor Plates PD+2", "Armor Plates DR+3"}},
        {"carapace", LIST_RACAD, 14, 5, BOOK_12, 2, 2, {"Carapace PD+2", "Carapace DR+2"}},
        {"advantage 12", LIST_AD, 12, 3, BOOK_12, 0, 0, {}},
    };
    for (const Case& c : cases) {
        // A fresh sheet for each row keeps bonuses and notes from piling up across cases.
        CChar_Character sheet;
        specCalcAd(&sheet, Variant(Item(BOOK_12, c.listCode, c.id, "Hide"), c.subOption, c.subOptionSource), 1, false);
        EXPECT_EQ(sheet.GetPDBonus(), c.pd) << c.what;
        EXPECT_EQ(sheet.GetDRBonus(), c.dr) << c.what;
        // PD notes are collected before DR notes, so the expected texts must follow that order.
        Strings texts;
        for (int i = 0; i < sheet.GetPDNotes()->GetSize(); ++i) texts.push_back(sheet.GetPDNotes()->GetAt(i));
        for (int i = 0; i < sheet.GetDRNotes()->GetSize(); ++i) texts.push_back(sheet.GetDRNotes()->GetAt(i));
        EXPECT_EQ(texts, c.notes) << c.what;
        Strings notes;
        // The general notes are built from the row's numbers. For example, thick fur's pd of 1
        // gives "+1 to PD Bonus from Hide".
        if (c.pd) notes.push_back("+" + LongtoString(c.pd, 0) + " to PD Bonus from Hide");
        if (c.dr) notes.push_back("+" + LongtoString(c.dr, 0) + " to DR Bonus from Hide");
        // Only the advantage-list row (ID 12) expects the Fright Check note; the racial rows never
        // do.
        if (c.listCode == LIST_AD) notes.push_back("+2 to Fright Check from Hide");
        EXPECT_EQ(Notes(sheet), notes) << c.what;
    }
}

TEST_F(SmallerBooks, Book12sChecksReactionsAndDefences) {
    Process(Item(BOOK_12, LIST_AD, 4, "Fearless"));
    Process(Item(BOOK_12, LIST_AD, 13, "Steady"));
    Process(Item(BOOK_12, LIST_AD, 25, "Unshakable"));
    Process(Item(BOOK_12, LIST_DISAD, 49, "Jumpy"));
    // The Fright Check bonuses add up on one character: 3 + 1 + 5 − 1 = 8.
    EXPECT_EQ(character.GetFrightCheckBonus(), 3 + 1 + 5 - 1);
    Process(Item(BOOK_12, LIST_AD, 21, "Healthy"));
    Process(Item(BOOK_12, LIST_AD, 54, "Very Healthy"));
    Process(Item(BOOK_12, LIST_DISAD, 35, "Sickly"));
    Process(Item(BOOK_12, LIST_DISAD, 37, "Very Sickly"));
    // The health items cancel out: 1 + 2 − 1 − 2 = 0.
    EXPECT_EQ(character.GetHealthCheckBonus(), 1 + 2 - 1 - 2);
    Process(Item(BOOK_12, LIST_AD, 55, "Tough Limbs"));
    EXPECT_EQ(character.GetCripplingInjuryCheckBonus(), 5);
    Process(Item(BOOK_12, LIST_AD, 18, "Quick"));
    EXPECT_EQ(character.GetDodgeBonus(), 1);
    // Weapon Master's parry depends on its cost. At 20 points it adds nothing; at 10 points it
    // adds 1, and the first run leaves parry at 0.
    Process(Item(BOOK_12, LIST_AD, 19, "Weapon Master", 20.0));
    EXPECT_EQ(character.GetParryBonus(), 0);
    Process(Item(BOOK_12, LIST_AD, 19, "Weapon Master", 10.0));
    EXPECT_EQ(character.GetParryBonus(), 1);

    // A separate sheet keeps the notes list down to Bad Smell's two notes.
    CChar_Character sheet;
    specCalcAd(&sheet, Item(BOOK_12, LIST_DISAD, 15, "Bad Smell"), 1, false);
    EXPECT_EQ(sheet.GetReactionBonus(), -2);
    EXPECT_EQ(sheet.GetOppositeSexReactionBonus(), -2);
    EXPECT_EQ(Notes(sheet), (Strings{"-2 to Reaction from Bad Smell", "-2 to Reaction (Opposite Sex) from Bad Smell"}));
}

TEST_F(SmallerBooks, ClericalMagicAndAdvantage72RaiseTheOwnedSpellsByBaseCost) {
    UseRuleGameDatabases();  // the spells' rows hold their colleges
    // Variant 5 at 10 points writes its +2 note even though no spell is owned yet.
    Process(Variant(Item(BOOK_12, LIST_AD, 59, "Clerical Magic", 10.0), 5, BOOK_12));
    EXPECT_EQ(Notes(character), (Strings{"+2 to All Spells from Clerical Magic"})) << "also without spells";

    CChar_Skill_Spell* healing = File(character.GetSpells(), MakeSpell(BOOK_5, kHealingSpellId, ""));
    CChar_Skill_Spell* other = OwnSpell(BOOK_30, 160, "Light", COLLEGEBIT_LIGHT_DARK);
    healing->GetDisplayName();  // reads the row and with it the college abbreviations
    // Variant 6 at 4 points raises only the Healing spell, not book 30's Light spell. Variant 5 at
    // 4 points finds no row, so it adds no bonus and no note.
    Process(Variant(Item(BOOK_12, LIST_AD, 59, "Clerical Magic", 4.0), 6, BOOK_12));
    Process(Variant(Item(BOOK_12, LIST_AD, 59, "Clerical Magic", 4.0), 5, BOOK_12));  // no row of this cost
    EXPECT_EQ(healing->GetBonus(), 2);
    EXPECT_EQ(other->GetBonus(), 0);
    // Advantage 72 at 25 points adds 2 to every owned spell. Healing goes from 2 to 4 and Light
    // from 0 to 2.
    Process(Item(BOOK_12, LIST_AD, 72, "Magic Resistance", 25.0));
    EXPECT_EQ(healing->GetBonus(), 4);
    EXPECT_EQ(other->GetBonus(), 2);
    EXPECT_EQ(Notes(character), (Strings{"+2 to All Spells from Clerical Magic", "+2 to All Spells from Clerical Magic",
                                         "+2 to All Spells from Magic Resistance"}));
}

TEST_F(SmallerBooks, Book12sSkillsGainOnBothSides) {
    CChar_Skill_Base* owned = OwnSkill(BOOK_12, 98, "Theology");
    // Devout raises the owned book-12 Theology (skill 98) by 3 through the item side.
    Process(Item(BOOK_12, LIST_AD, 34, "Devout"));
    EXPECT_EQ(owned->GetBonus(), 3);

    Own(BOOK_12, LIST_AD, 34, "Devout");
    Own(BOOK_5, LIST_AD, 18, "Animal Empathy");
    Own(BOOK_5, LIST_AD, 9, "Absolute Direction");
    struct Case {
        LONG id;
        LONG bonus;
    };
    // Through the skill side, skills 98, 96 and 5 each get 3 and skill 7 gets nothing. Because 7
    // comes last and adds no note, the last note comes from skill 5 and names Absolute Direction.
    for (const Case& c : {Case{98, 3}, Case{96, 3}, Case{5, 3}, Case{7, 0}}) {
        CChar_Skill_Base* skill = OwnSkill(BOOK_12, c.id, "Later");
        Process(skill);
        EXPECT_EQ(skill->GetBonus(), c.bonus) << c.id;
    }
    EXPECT_EQ(Notes(character).back(), "+3 to Later from Absolute Direction");
}

// ---- Book #14 ----

TEST_F(SmallerBooks, Book14sReflexesGiveOwnedSkillsMoreThanLaterOnes) {
    CChar_Skill_Base* owned = OwnSkill(BOOK_14, 61, "Fast-Draw");
    CChar_Skill_Base* otherBook = OwnSkill(BOOK_5, 61, "Fast-Draw (basic)");
    CChar_Ad_Disad* master = Own(BOOK_14, LIST_AD, 3, "Master Reflexes");
    // Master Reflexes gives 3 to the owned book-14 skill 61 but nothing to book 5's skill of the
    // same ID. It also gives 3 to each defence and 2 to Fright Checks.
    Process(master);
    EXPECT_EQ(owned->GetBonus(), 3);
    EXPECT_EQ(otherBook->GetBonus(), 0);
    EXPECT_EQ(character.GetDodgeBonus(), 3);
    EXPECT_EQ(character.GetParryBonus(), 3);
    EXPECT_EQ(character.GetBlockBonus(), 3);
    EXPECT_EQ(character.GetFrightCheckBonus(), 2);

    CChar_Skill_Base* later = OwnSkill(BOOK_14, 61, "Fast-Draw (later)");
    // A skill added afterwards gets only 1 from the skill side while Master Reflexes alone is
    // owned.
    Process(later);
    EXPECT_EQ(later->GetBonus(), 1);
    Own(BOOK_14, LIST_AD, 2, "Trained Reflexes");
    // The bonus is reset to 0 so that the expected 2 is this run's result alone, with Trained
    // Reflexes now owned as well.
    later->SetBonus(0);
    Process(later);
    EXPECT_EQ(later->GetBonus(), 2);
}

TEST_F(SmallerBooks, Book14sSkill1TakesItsThreeItemsFromTheirLists) {
    // Bad Sight counts only from the disadvantage list. The same ID filed as an advantage adds
    // nothing, so the sum is −1 + 1 + 1 = 1.
    Own(BOOK_5, LIST_DISAD, 14, "Bad Sight");
    Own(BOOK_5, LIST_AD, 61, "Dexterous Hands");
    Own(BOOK_1, LIST_RACAD, 57, "Expressive");
    Own(BOOK_5, LIST_AD, 14, "Bad Sight (an advantage)");
    CChar_Skill_Base* gesture = OwnSkill(BOOK_14, 1, "Gesture");
    Process(gesture);
    EXPECT_EQ(gesture->GetBonus(), -1 + 1 + 1);
    EXPECT_EQ(Notes(character), (Strings{"-1 to Gesture from Bad Sight", "+1 to Gesture from Dexterous Hands",
                                         "+1 to Gesture from Expressive"}));
}

TEST_F(SmallerBooks, TheSensesOfBooks14And34TakeTheDescriptionBonus) {
    Process(Item(BOOK_14, LIST_DISAD, 2, "Hard of Hearing (-3)"));
    Process(Item(BOOK_14, LIST_DISAD, 3, "Bad Nose (-2)"));
    Process(Item(BOOK_34, LIST_DISAD, 1, "Distracted (-1)"));
    CChar_Ad_Disad* endurance = Item(BOOK_34, LIST_AD, 1, "Mana Endurance (+2)");
    // Mana Endurance takes the +2 from its text plus its level of 1, giving 3. The note then names
    // the item "(+3)".
    endurance->SetLevel(1);
    Process(endurance);
    EXPECT_EQ(character.GetHearingCheckBonus(), -3);
    EXPECT_EQ(character.GetSmellTasteCheckBonus(), -2);
    EXPECT_EQ(character.GetPerceptionCheckBonus(), -1);
    EXPECT_EQ(character.GetSpellFatigueBonus(), 3);
    EXPECT_EQ(Notes(character).back(), "+3 to Spell Fatigue Bonus from Mana Endurance (+3)");
}

// ---- Book #24 ----

TEST_F(SmallerBooks, Book24sSkill6AddsTheMageryLevelOfTheLastAdvantageThatGivesOne) {
    // Each owned row gives the advantage's book, ID and points. A null subOptionSource means no
    // variant is set.
    struct Owned {
        const CString& source;
        LONG id;
        LONG subOption;
        const CString* subOptionSource;
        double points;
    };
    struct Case {
        const char* what;
        std::vector<Owned> owned;
        LONG bonus;
    };
    // Within a row the later advantages win only when they give a level. For example, #30's
    // variant at 17 points gives none, so 72's 3 stays.
    const Case cases[] = {
        {"variant 1 of #30 at 16, then 72 at 30", {{BOOK_5, 28, 1, &BOOK_30, 16}, {BOOK_12, 72, 0, nullptr, 30}}, 3},
        {"variant 1 of #30 at 17", {{BOOK_5, 28, 1, &BOOK_30, 17}}, 0},
        {"72 at 30, then variant 1 of #30 at 17", {{BOOK_12, 72, 0, nullptr, 30}, {BOOK_5, 28, 1, &BOOK_30, 17}}, 3},
        {"variant 1 of #5 at 25", {{BOOK_5, 28, 1, &BOOK_5, 25}}, 2},
        {"variant 1 of #14 at any points", {{BOOK_5, 28, 1, &BOOK_14, 3}}, 4},
        {"variant 3 of #34", {{BOOK_5, 28, 3, &BOOK_34, 0}}, 6},
        {"variant 6 of #12's Clerical Magic at 4", {{BOOK_12, 59, 6, &BOOK_12, 4}}, 2},
        {"variant 7 of #34", {{BOOK_5, 28, 7, &BOOK_34, 0}}, 0},
    };
    for (const Case& c : cases) {
        CChar_Character sheet;
        for (const Owned& o : c.owned) {
            CChar_Ad_Disad* advantage = File(sheet.GetAdvantages(), MakeTrait(LIST_AD, o.source, o.id, o.points));
            // The variant is set on the advantage after it is filed, and only when the row names a
            // variant book.
            if (o.subOptionSource) Variant(advantage, o.subOption, *o.subOptionSource);
        }
        CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(BOOK_24, 6, "Thaumatology"));
        specCalcSkill(&sheet, skill, 1);
        EXPECT_EQ(skill->GetBonus(), c.bonus) << c.what;
        // This skill rule changes the bonus but never writes a note.
        EXPECT_TRUE(Notes(sheet).empty());
    }
}

// ---- Book #45 ----

// The advantage's side counts a skill with the Force group among its groups and keys on
// the variant and base cost; the skill's side counts a skill of the Force group alone and
// keys on the total points only.
TEST_F(SmallerBooks, Book45sForceRulesDifferOnTheTwoSides) {
    CChar_Skill_Base* force = OwnSkill(BOOK_45, 3, "Telekinesis", SKILLGROUP_FORCE);
    CChar_Skill_Base* forceAndMore = OwnSkill(BOOK_12, 4, "Mind Shield", SKILLGROUP_FORCE | SKILLGROUP_PSIONIC);
    Process(Variant(Item(BOOK_45, LIST_AD, 3, "Force Sensitive", 25.0), 1, BOOK_45));
    // Variant 1 at 25 points adds nothing. Variant 2 at the same cost adds 2 to both skills and
    // writes a general note plus one note per skill.
    EXPECT_TRUE(Notes(character).empty()) << "variant 1 is for 15 points";
    Process(Variant(Item(BOOK_45, LIST_AD, 3, "Force Sensitive", 25.0), 2, BOOK_45));
    EXPECT_EQ(force->GetBonus(), 2);
    EXPECT_EQ(forceAndMore->GetBonus(), 2);
    EXPECT_EQ(Notes(character),
              (Strings{"+2 to All Force Skills from Force Sensitive", "+2 to Telekinesis from Force Sensitive",
                       "+2 to Mind Shield from Force Sensitive"}));

    struct Case {
        double points;
        LONG groups;
        LONG bonus;
    };
    // On the skill side, 25 points gives 2, 35 gives 3, and 20 gives 0. A skill that also has the
    // Psionic group gets nothing.
    for (const Case& c : {Case{25, SKILLGROUP_FORCE, 2}, Case{20, SKILLGROUP_FORCE, 0},
                          Case{25, SKILLGROUP_FORCE | SKILLGROUP_PSIONIC, 0}, Case{35, SKILLGROUP_FORCE, 3}}) {
        CChar_Character sheet;
        File(sheet.GetAdvantages(), MakeTrait(LIST_AD, BOOK_45, 3, c.points));  // no variant
        CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(BOOK_45, 9, "Later"));
        skill->SetGroups(c.groups);
        specCalcSkill(&sheet, skill, 1);
        EXPECT_EQ(skill->GetBonus(), c.bonus) << c.points << ", groups " << c.groups;
        // The skill side changes only the bonus; it writes no note.
        EXPECT_TRUE(Notes(sheet).empty());
    }
}

// ---- Books #47 and #30 ----

TEST_F(SmallerBooks, Book47sSmallRaceHalvesTheMoveEachTimeItIsProcessed) {
    CChar_Ad_Disad* small = Item(BOOK_47, LIST_RACAD, 4, "Small");
    EXPECT_EQ(character.GetMoveMultiplier(), 1.0);
    Process(small);
    EXPECT_EQ(character.GetMoveMultiplier(), 0.5);
    // Running the same item a second time halves the multiplier again, so 0.5 becomes 0.25. No
    // note is written.
    Process(small);
    EXPECT_EQ(character.GetMoveMultiplier(), 0.25);
    EXPECT_TRUE(Notes(character).empty());
}

TEST_F(SmallerBooks, Book30sAdvantagesChangeNothing) {
    OwnSkill(BOOK_30, 1, "Skill");
    // Advantages 1, 3 and 28 of book 30, each with variant 1 at 15 points, leave no note even with
    // a book-30 skill owned.
    for (LONG id : {1, 3, 28}) Process(Variant(Item(BOOK_30, LIST_AD, id, "Advantage", 15.0), 1, BOOK_30));
    EXPECT_TRUE(Notes(character).empty());
}

}  // namespace

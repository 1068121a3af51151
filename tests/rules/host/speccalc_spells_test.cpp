// The spell rules as the host meets them through the loaded special-calculation library:
// every spell, whatever its book, runs the spell sets of Magical Aptitude's variants (and
// of book #12's Clerical Magic and advantage 72) and then the mental-skill bonus level.
// The rows name no spell; they look for the advantage the character owns.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KWZUtilities.h"
#include "model/spell_colleges.h"
#include "speccalc_host.h"

using namespace rulestest;

namespace {

using Strings = std::vector<CString>;

// Magical Aptitude of the variant filed in the character's advantages, at its base cost
// plus the cost modifier in total points.
CChar_Ad_Disad* FileMagery(CChar_Character& sheet, LONG subOption, const CString& subOptionSource, double cost,
                           double modifier = 0.0, const CString& listCode = LIST_AD) {
    auto magery = MakeTrait(listCode, BOOK_5, 28);
    magery->SetDescription("Magical Aptitude");
    magery->SetCost(cost);
    magery->RecalculateCost();
    magery->SetCostModifier(modifier);
    magery->SetSubOption(subOption);
    magery->SetSubOptionSource(subOptionSource);
    return File(sheet.GetAdvantages(), std::move(magery));
}

class SpellRules : public SpecCalcHost {
protected:
    CChar_Ad_Disad* OwnMagery(LONG subOption, const CString& subOptionSource, double cost, double modifier = 0.0,
                              const CString& listCode = LIST_AD) {
        return FileMagery(character, subOption, subOptionSource, cost, modifier, listCode);
    }
    // The bonus a new spell of the colleges gets.
    LONG BonusOf(LONG colleges, const CString& source = BOOK_12, LONG id = 200) {
        CChar_Skill_Spell* spell = OwnSpell(source, id, "Spell", colleges);
        Process(spell);
        return spell->GetBonus();
    }
};

TEST_F(SpellRules, MagicalAptitudeGivesEverySpellTheBonusOfItsVariantsPointsWithoutANote) {
    struct Case {
        const char* what;
        LONG subOption;
        const CString& subOptionSource;
        double cost, modifier;
        LONG bonus;
    };
    const CString none;
    const Case cases[] = {
        {"any variant at 15", 1, BOOK_5, 15, 0, 1},
        {"any variant at 15 + 1", 1, BOOK_5, 15, 1, 0},
        {"any variant at 25", 7, BOOK_37, 25, 0, 2},
        {"any variant at 15.5", 0, none, 15.5, 0, 0},
        {"variant 2 of #12 at 13", 2, BOOK_12, 13, 0, 2},
        {"variant 2 of #12 at 16", 2, BOOK_12, 16, 0, 0},
        {"variant 4 of #12 at 16", 4, BOOK_12, 16, 0, 2},
        {"variant 3 of #14 at 22", 3, BOOK_14, 22, 0, 3},
        {"variant 1 of #14 at 70", 1, BOOK_14, 70, 0, 4},
        {"variant 1 of #14 at 69", 1, BOOK_14, 69, 0, 0},
        {"variant 1 of #14 at 71", 1, BOOK_14, 70, 1, 0},
        {"variant 4 of #30 at 13", 4, BOOK_30, 13, 0, 2},
        {"variant 2 of #30 at 10", 2, BOOK_30, 10, 0, 1},
        {"variant 2 of #37 at 14", 2, BOOK_37, 14, 0, 2},
        {"variant 6 of #37 at 10", 6, BOOK_37, 10, 0, 2},
        {"variant 5 of #37 at 18", 5, BOOK_37, 18, 0, 3},
        {"variant 3 of #34 at 85", 3, BOOK_34, 85, 0, 6},
        {"variant 3 of #34 at 105", 3, BOOK_34, 105, 0, 0},
        {"variant 5 of #34 at 80", 5, BOOK_34, 80, 0, 6},
        {"variant 5 of #34 at 100", 5, BOOK_34, 100, 0, 7},
        {"variant 5 of #34 at 105 + 3", 5, BOOK_34, 105, 3, 7},
        {"variant 5 of #34 at 129", 5, BOOK_34, 129, 0, 7},
        {"variant 5 of #34 at 130", 5, BOOK_34, 130, 0, 8},
    };
    for (const Case& c : cases) {
        CChar_Character sheet;
        FileMagery(sheet, c.subOption, c.subOptionSource, c.cost, c.modifier);
        for (const CString* source : {&BOOK_5, &BOOK_30, &SOURCE_USERDEFINED}) {
            CChar_Skill_Spell* spell = File(sheet.GetSpells(), MakeSpell(*source, 200, "Spell"));
            EXPECT_EQ(specCalcSkill(&sheet, spell, 1), 1);
            EXPECT_EQ(spell->GetBonus(), c.bonus) << c.what << ", a spell of " << *source;
        }
        EXPECT_TRUE(Notes(sheet).empty()) << c.what;
    }
}

TEST_F(SpellRules, TheFirstQualifyingAdvantageCountsOnceAndARacialOneNever) {
    OwnMagery(1, BOOK_5, 15, 0, LIST_RACAD);
    EXPECT_EQ(BonusOf(COLLEGEBIT_LIGHT_DARK), 0);
    OwnMagery(1, BOOK_5, 15);
    OwnMagery(2, BOOK_5, 15);
    EXPECT_EQ(BonusOf(COLLEGEBIT_LIGHT_DARK), 1);
}

TEST_F(SpellRules, TheSetsAddUp) {
    OwnMagery(1, BOOK_5, 25);
    Variant(Own(BOOK_12, LIST_AD, 59, "Clerical Magic", 10.0), 5, BOOK_12);
    EXPECT_EQ(BonusOf(COLLEGEBIT_LIGHT_DARK), 4);
}

// Variant 6 of book #30 is bound to Air: the Air and Fire groups keep the amount, the
// Water group loses 1 and the Earth group 2.
TEST_F(SpellRules, AnElementalVariantGivesEachSpellTheAmountPlusItsElementalModifier) {
    OwnMagery(6, BOOK_30, 16);
    struct Case {
        const char* spell;
        LONG colleges;
        const CString& source;
        LONG id;
        LONG bonus;
    };
    const Case cases[] = {
        {"Air", COLLEGEBIT_ELEMENTAL_AIR, BOOK_12, 200, 2},
        {"Fire", COLLEGEBIT_ELEMENTAL_FIRE, BOOK_12, 201, 2},
        {"Water", COLLEGEBIT_ELEMENTAL_WATER, BOOK_12, 202, 1},
        {"Earth", COLLEGEBIT_ELEMENTAL_EARTH, BOOK_12, 203, 0},
        {"no group", COLLEGEBIT_DIVINATION, BOOK_12, 204, 2},
        {"book #5's 59", COLLEGEBIT_ELEMENTAL_EARTH, BOOK_5, 59, 2},
        {"Meta-Spells", COLLEGEBIT_META_SPELLS, BOOK_12, 205, 2},
    };
    for (const Case& c : cases) EXPECT_EQ(BonusOf(c.colleges, c.source, c.id), c.bonus) << c.spell;
    EXPECT_TRUE(Notes(character).empty());
}

// The college rows come after the book-#5 set and before the others: a spell outside the
// advantage's colleges loses what it had, and then gains from the sets after them.
TEST_F(SpellRules, TheCollegeVariantZeroesTheSpellsOutsideItsCollegesBeforeTheLaterSetsAdd) {
    auto magery = MakeMageryTrait(BOOK_5, 28, COLLEGEBIT_ELEMENTAL_FIRE | COLLEGEBIT_MOVEMENT);
    magery->SetDescription("Fire Magery");
    magery->SetCostModifier(16.0);
    Variant(File(character.GetAdvantages(), std::move(magery)), 1, BOOK_30);
    Variant(Own(BOOK_12, LIST_AD, 59, "Clerical Magic", 10.0), 5, BOOK_12);

    CChar_Skill_Spell* fire = OwnSpell(BOOK_12, 200, "Fireball", COLLEGEBIT_ELEMENTAL_FIRE);
    CChar_Skill_Spell* light = OwnSpell(BOOK_12, 201, "Light", COLLEGEBIT_LIGHT_DARK);
    light->SetBonus(3);
    light->SetBaseLevel(12);
    Process(fire);
    Process(light);
    EXPECT_EQ(fire->GetBonus(), 2 + 2);
    EXPECT_EQ(light->GetBonus(), 0 + 2);
    EXPECT_EQ(light->GetBaseLevel(), 0);

    // The same variant on an advantage without a college set fits no college row.
    CChar_Character sheet;
    FileMagery(sheet, 1, BOOK_30, 16);
    CChar_Skill_Spell* spell = File(sheet.GetSpells(), MakeSpell(BOOK_12, 201, "Light"));
    spell->SetBonus(3);
    specCalcSkill(&sheet, spell, 1);
    EXPECT_EQ(spell->GetBonus(), 3);
}

TEST_F(SpellRules, ClericalMagicOfHealingRaisesOnlyTheSpellsOfItsCollege) {
    UseRuleGameDatabases();  // the spells' rows hold their colleges
    Variant(Own(BOOK_12, LIST_AD, 59, "Clerical Magic", 4.0), 6, BOOK_12);
    struct Case {
        LONG id;
        LONG bonus;
    };
    for (const Case& c : {Case{kHealingSpellId, 2}, Case{kEmpathyHealingSpellId, 2}, Case{160, 0}}) {
        CChar_Skill_Spell* spell = File(character.GetSpells(), MakeSpell(BOOK_5, c.id, ""));
        spell->GetDisplayName();  // reads the row and with it the college abbreviations
        Process(spell);
        EXPECT_EQ(spell->GetBonus(), c.bonus) << c.id;
    }
    EXPECT_TRUE(Notes(character).empty());
}

TEST_F(SpellRules, Advantage72GivesATenthOfItsBaseCostWithANoteEvenOfNothing) {
    struct Case {
        double cost;
        LONG bonus;
        const char* note;
    };
    for (const Case& c :
         {Case{25, 2, "+2 to Spell from Magic Resistance"}, Case{5, 0, "+0 to Spell from Magic Resistance"}}) {
        CChar_Character sheet;
        File(sheet.GetAdvantages(), MakeTrait(LIST_AD, BOOK_12, 72, 99.0))->SetDescription("Magic Resistance");
        static_cast<CChar_Ad_Disad*>(sheet.GetAdvantageAt(0))->SetCost(c.cost);
        CChar_Skill_Spell* spell = File(sheet.GetSpells(), MakeSpell(BOOK_30, 200, "Spell"));
        specCalcSkill(&sheet, spell, 1);
        EXPECT_EQ(spell->GetBonus(), c.bonus) << c.cost;
        EXPECT_EQ(Notes(sheet), Strings{c.note});
    }
}

TEST_F(SpellRules, TheMentalSkillBonusLevelComesLastForEverySpellWithoutANote) {
    for (LONG level : {0, 1, 2, 3}) {
        CChar_Character sheet;
        sheet.SetMentalSkillBonusLevel(level);
        CChar_Skill_Spell* spell = File(sheet.GetSpells(), MakeSpell(SOURCE_USERDEFINED, 7, "Spell"));
        specCalcSkill(&sheet, spell, 1);
        EXPECT_EQ(spell->GetBonus(), level == 1 || level == 2 ? level : 0) << level;
        EXPECT_TRUE(Notes(sheet).empty());
    }
}

}  // namespace

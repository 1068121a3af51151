// Skill-side and spell-side primitives called as a row would call them, for what no row
// of the books reaches: the note switches, the every-skill wildcard, and racial
// skill-category items without a cost per level or a set of groups. The rows themselves
// are tested through the loaded library.
#include <gtest/gtest.h>

#include <vector>

#include "model/skill_groups.h"
#include "model/spell_colleges.h"
#include "primitives/owned_trait_index.h"
#include "primitives/racial_traits.h"
#include "primitives/skill_side.h"
#include "primitives/spell_side.h"
#include "rule_databases.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

using Strings = std::vector<CString>;

class SkillSidePrimitive : public ::testing::Test {
protected:
    // Items and skills are named by their descriptions and names; look-ups fail quietly.
    void SetUp() override { UseNoGameDatabases(); }

    CChar_Ad_Disad* OwnMagery(double cost) {
        CChar_Ad_Disad* magery = File(character.GetAdvantages(), MakeMagery(BOOK_34, 5, cost));
        magery->SetCost(cost);
        magery->SetDescription("Magery");
        return magery;
    }

    kwztest::MessageRecorder databaseFailures;
    CChar_Character character;
};

TEST_F(SkillSidePrimitive, TheSpellRowsNoteOnlyWhenTheirNoteSwitchIsOn) {
    OwnMagery(130.0);
    CChar_Skill_Spell* spell = File(character.GetSpells(), MakeSpell(BOOK_5, 7, "Light"));
    for (bool note : {false, true}) {
        ApplySpellBonusIfHasAdvantage(&character, character.GetAdvantages(), spell, EVERY_ID, BOOK_5, 28, 130.0, 2, 5,
                                      BOOK_34, LIST_AD, note);
        ApplySpellBonusIfHasAdvantageLevel(&character, character.GetAdvantages(), spell, 7, BOOK_5, 28, 105.0, 25, 7, 5,
                                           BOOK_34, LIST_AD, note);
    }
    EXPECT_EQ(spell->GetBonus(), 2 * (2 + 8));
    EXPECT_EQ(Notes(character), (Strings{"+2 to Light from Magery", "+8 to Light from Magery"}));

    ApplySpellBonusIfHasAdvantage(&character, character.GetAdvantages(), spell, 8, BOOK_5, 28, 130.0, 2, 5, BOOK_34,
                                  LIST_AD, true);  // another spell's row
    EXPECT_EQ(spell->GetBonus(), 20);
}

TEST_F(SkillSidePrimitive, TheEverySkillRowsGiveTheirBonusWithoutANote) {
    CChar_Ad_Disad* talent = File(character.GetAdvantages(), MakeTrait(LIST_AD, BOOK_5, 22, 10.0));
    talent->SetDescription("Language Talent (+2)");
    CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(BOOK_12, 40, "Riding"));
    ApplySkillBonusFromAdvantageDesc(&character, skill, EVERY_ID, BOOK_5, 22, LIST_AD);
    ApplySkillBonusIfHasAdvantageCost(&character, character.GetAdvantages(), skill, EVERY_ID, BOOK_5, 22, 10.0, 1,
                                      LIST_AD);
    EXPECT_EQ(skill->GetBonus(), 3);
    EXPECT_TRUE(Notes(character).empty());

    ApplySkillBonusFromAdvantageDesc(&character, skill, 40, BOOK_5, 22, LIST_AD);
    EXPECT_EQ(Notes(character), (Strings{"+2 to Riding from Language Talent (+2)"}));
}

// A racial skill-category item names its groups with its bit set: one without a cost per
// level gives its groups 0 (and notes it), one of another class names no group.
TEST_F(SkillSidePrimitive, ASkillCategoryWithoutACostPerLevelOrABitSetGivesNothing) {
    CChar_Skill_Base* riding = File(character.GetSkills(), MakeSkill(BOOK_12, 40, "Riding"));
    riding->SetGroups(SKILLGROUP_ANIMAL);
    auto categories = MakeMageryTrait(BOOK_1, 128, SKILLGROUP_ANIMAL);
    categories->SetTypeCode(LIST_RACAD);
    categories->SetDescription("Beast Kin");
    categories->SetCost(10.0);
    ApplyRacialSkillCategoryBonus(&character, categories.get(), 128, LIST_RACAD);
    EXPECT_EQ(riding->GetBonus(), 0);
    EXPECT_EQ(Notes(character), (Strings{"+0 to Riding from Beast Kin"}));

    auto plain = MakeTrait(LIST_RACAD, BOOK_1, 128);
    plain->SetCost(10.0);
    plain->SetCostPerLevel(5.0);
    ApplyRacialSkillCategoryBonus(&character, plain.get(), 128, LIST_RACAD);
    File(character.GetAdvantages(), std::move(plain));
    ApplyRacialSkillCategoryBonusToSkill(&character, riding, character.GetAdvantages(), 128, LIST_RACAD, BOOK_1);
    EXPECT_EQ(riding->GetBonus(), 0);
    EXPECT_EQ(Notes(character).size(), 1u);
}

// Within a skill's or spell's run the searches share an index of the lists; it answers
// as a walk of the list would, first match first, entries of another kind left out.
TEST_F(SkillSidePrimitive, ARunsIndexFindsWhatAWalkOfTheListFinds) {
    CObArray* advantages = character.GetAdvantages();
    CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(BOOK_5, 7, "Navigation"));
    auto grant = [&](const CString& source) {
        ApplySkillBonusIfHasAdvantage(&character, advantages, skill, 7, source, 9, 1, LIST_AD);
    };
    File(advantages, MakeTrait(LIST_AD, BOOK_12, 9))->SetDescription("First");
    File(advantages, MakeSkill(BOOK_5, 9, "Not an advantage"));  // left out
    File(advantages, MakeTrait(LIST_AD, BOOK_5, 9))->SetDescription("Second");
    File(advantages, MakeTrait(LIST_AD, BOOK_5, 9))->SetDescription("Third");
    {
        const SpecCalcTraitIndexScope run;
        grant(BOOK_5);
        grant(BOOK_12);
        grant(BOOK_14);
        // A list that changed after all is indexed again.
        File(advantages, MakeTrait(LIST_AD, BOOK_14, 9))->SetDescription("Fourth");
        grant(BOOK_14);
    }
    grant(BOOK_5);  // outside a run: a walk of the list
    EXPECT_EQ(skill->GetBonus(), 4);
    EXPECT_EQ(Notes(character), (Strings{"+1 to Navigation from Second", "+1 to Navigation from First",
                                         "+1 to Navigation from Fourth", "+1 to Navigation from Second"}));
}

}  // namespace

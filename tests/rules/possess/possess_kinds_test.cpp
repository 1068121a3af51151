// The possession rule kinds: when a row concerns the candidate, what refuses it, and the
// one stop-icon box each refusal shows.
#include <gtest/gtest.h>

#include "possess_kinds.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

// Every refusal box these kinds show is expected to use this OK-with-stop-icon type.
constexpr UINT kStopOk = MB_OK | MB_ICONSTOP;

// Each test gets a fresh recorder of message boxes, an empty character and an empty owned list.
// Box counts therefore start at zero.
class PossessKinds : public ::testing::Test {
protected:
    void ExpectOneRefusal(const CString& text) {
        // ASSERT stops the test before boxes[0] is read if no box, or more than one, was shown.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].text, text);
        EXPECT_EQ(boxes[0].type, kStopOk);
    }

    kwztest::MessageRecorder boxes;
    CChar_Character character;
    OwnedList list;
};

// The arguments name the candidate's ID, then the owned trait's book and ID, the name for the box,
// and the list codes of candidate and owned trait. Two matching owned traits still give one box
// and a false result.
TEST_F(PossessKinds, AdDisadConflictRefusesTheOwnedTraitOnce) {
    auto candidate = MakeTrait(LIST_RACAD, BOOK_1, 20);
    list.Hold(MakeTrait(LIST_RACAD, BOOK_6, 2));
    list.Hold(MakeTrait(LIST_RACAD, BOOK_6, 2));  // a second match shows no second box

    EXPECT_FALSE(CheckAdDisadConflict(&list, candidate.get(), 20, BOOK_6, 2, "Enhanced Move", LIST_RACAD, LIST_RACAD));
    ExpectOneRefusal(CString("Enhanced Move") + kAdDisadConflict);
}

// Each owned trait differs from the row in one field only, and none may refuse. A source spelled
// in lower case does not match, so the source comparison is case-sensitive.
TEST_F(PossessKinds, AdDisadConflictMatchesSourceIdAndListCodeExactly) {
    struct Case {
        const char* what;
        const CString* listCode;
        const CString* source;
        LONG id;
        const char* ownedSource;  // overrides source when set
    };
    // A null ownedSource keeps *source; a set one replaces it after the trait is made.
    const Case owned[] = {
        {"another list code", &LIST_DISAD, &BOOK_5, 7, nullptr},
        {"another book", &LIST_RACDISAD, &BOOK_12, 7, nullptr},
        {"another ID", &LIST_RACDISAD, &BOOK_5, 8, nullptr},
        {"the book's code in lower case", &LIST_RACDISAD, &BOOK_5, 7, "book05"},
    };
    auto candidate = MakeTrait(LIST_AD, BOOK_5, 5);
    for (const Case& c : owned) {
        OwnedList holder;
        auto trait = MakeTrait(*c.listCode, *c.source, c.id);
        if (c.ownedSource) trait->SetSource(c.ownedSource);
        holder.Hold(std::move(trait));
        EXPECT_TRUE(CheckAdDisadConflict(&holder, candidate.get(), 5, BOOK_5, 7, "Acute Vision", LIST_AD, LIST_RACDISAD))
            << c.what;
    }
    EXPECT_EQ(boxes.Count(), 0u);
}

// The owned trait matches, yet nothing is refused. One candidate's list code and the other's ID
// differ from the row's, so the row does not concern them.
TEST_F(PossessKinds, RowsConcernOnlyTheCandidateOfTheirIdAndListCode) {
    list.Hold(MakeTrait(LIST_RACDISAD, BOOK_1, 13));
    auto ordinary = MakeTrait(LIST_DISAD, BOOK_1, 36);  // a "DISAD" against a row for "RACDISAD"
    auto otherId = MakeTrait(LIST_RACDISAD, BOOK_1, 37);

    EXPECT_TRUE(CheckAdDisadConflict(&list, ordinary.get(), 36, BOOK_1, 13, "Bad Grip", LIST_RACDISAD, LIST_RACDISAD));
    EXPECT_TRUE(CheckAdDisadConflict(&list, otherId.get(), 36, BOOK_1, 13, "Bad Grip", LIST_RACDISAD, LIST_RACDISAD));
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(PossessKinds, TraitWalksPassOverWhatIsNoTraitAndANullList) {
    auto candidate = MakeTrait(LIST_AD, BOOK_5, 10);
    // A null entry and a skill with the owned book and ID sit in the list. Neither is treated as
    // an owned trait.
    list.Add(nullptr);
    list.Hold(MakeSkill(BOOK_5, 10));  // a skill with the owned trait's book and ID

    EXPECT_TRUE(CheckAdDisadConflict(&list, candidate.get(), 10, BOOK_5, 10, "Good Appearance", LIST_AD, LIST_AD));
    // A null list is read as owning nothing, so the candidate passes.
    EXPECT_TRUE(CheckAdDisadConflict(nullptr, candidate.get(), 10, BOOK_5, 10, "Good Appearance", LIST_AD, LIST_AD));
    EXPECT_EQ(boxes.Count(), 0u);
}

// A default skill and a heading with the same book and ID do not conflict. Only a plain skill of
// book #5, ID 79, refuses, and the box uses kSkillConflict.
TEST_F(PossessKinds, SkillConflictCountsOnlyPlainSkillsOfTheCharacter) {
    auto candidate = MakeTrait(LIST_RACDISAD, BOOK_1, 43);
    File(character.GetSkills(), MakeSkill<CChar_Skill_Default>(BOOK_5, 79));  // "DS": not a plain skill
    File(character.GetSkills(), std::make_unique<CChar_Skill_Heading>());
    EXPECT_TRUE(CheckSkillConflict(&character, candidate.get(), 43, BOOK_5, 79, "Non-Inconographic", LIST_RACDISAD));
    EXPECT_EQ(boxes.Count(), 0u);

    File(character.GetSkills(), MakeSkill(BOOK_5, 79));
    EXPECT_FALSE(CheckSkillConflict(&character, candidate.get(), 43, BOOK_5, 79, "Non-Inconographic", LIST_RACDISAD));
    ExpectOneRefusal(CString("Non-Inconographic") + kSkillConflict);
}

// A spell with the same ID from another book passes. Only the row's book, BOOK_24, refuses, and
// the refusal still uses the skill-conflict text.
TEST_F(PossessKinds, SpellConflictSpeaksOfSkills) {
    auto candidate = MakeTrait(LIST_DISAD, BOOK_5, 49);
    File(character.GetSpells(), MakeSpell(BOOK_30, 172));
    EXPECT_TRUE(CheckSpellConflict(character.GetSpells(), candidate.get(), 49, LIST_DISAD, 172, BOOK_24,
                                   "No Taste/Smell"));
    EXPECT_EQ(boxes.Count(), 0u);

    File(character.GetSpells(), MakeSpell(BOOK_24, 172));
    EXPECT_FALSE(CheckSpellConflict(character.GetSpells(), candidate.get(), 49, LIST_DISAD, 172, BOOK_24,
                                    "No Taste/Smell"));
    ExpectOneRefusal(CString("No Taste/Smell") + kSkillConflict);
}

// Held is variant 3 of BOOK_30 and the candidate is variant 1 of BOOK_12. The check refuses only
// when the row names all four values exactly.
TEST_F(PossessKinds, VariantConflictComparesBothVariantsWhole) {
    auto held = MakeTrait(LIST_AD, BOOK_5, 28);
    held->SetSubOption(3);
    held->SetSubOptionSource(BOOK_30);
    list.Hold(std::move(held));
    auto candidate = MakeTrait(LIST_AD, BOOK_5, 28);
    candidate->SetSubOption(1);
    candidate->SetSubOptionSource(BOOK_12);

    auto check = [&](LONG candidateVariant, const CString& candidateSource, LONG ownedVariant,
                     const CString& ownedSource) {
        return CheckVariantConflict(&list, candidate.get(), 28, BOOK_5, candidateVariant, candidateSource, LIST_AD,
                                    ownedVariant, ownedSource, LIST_AD, "Magical Aptitude");
    };
    // Each passing call below changes just one of the four values from the refusing set.
    EXPECT_TRUE(check(1, BOOK_30, 3, BOOK_30));  // the candidate's variant source differs
    EXPECT_TRUE(check(2, BOOK_12, 3, BOOK_30));  // the candidate's variant number differs
    EXPECT_TRUE(check(1, BOOK_12, 3, BOOK_12));  // the owned variant's source differs
    EXPECT_EQ(boxes.Count(), 0u);

    EXPECT_FALSE(check(1, BOOK_12, 3, BOOK_30));
    ExpectOneRefusal(CString("Magical Aptitude") + kAdDisadConflict);
}

// The variant sources differ from anything named, yet numbers 2 and 5 are enough to refuse.
// Changing either number lets the candidate pass.
TEST_F(PossessKinds, VariantNumberConflictIgnoresVariantSources) {
    auto held = MakeTrait(LIST_AD, BOOK_12, 59);
    held->SetSubOption(5);
    held->SetSubOptionSource(BOOK_37);
    list.Hold(std::move(held));
    auto candidate = MakeTrait(LIST_AD, BOOK_12, 72);
    candidate->SetSubOption(2);
    candidate->SetSubOptionSource(BOOK_14);

    EXPECT_TRUE(CheckVariantNumberConflict(&list, candidate.get(), 72, 3, BOOK_12, 59, 5, "Power", LIST_AD, LIST_AD));
    EXPECT_TRUE(CheckVariantNumberConflict(&list, candidate.get(), 72, 2, BOOK_12, 59, 6, "Power", LIST_AD, LIST_AD));
    EXPECT_FALSE(CheckVariantNumberConflict(&list, candidate.get(), 72, 2, BOOK_12, 59, 5, "Power", LIST_AD, LIST_AD));
    ExpectOneRefusal(CString("Power") + kAdDisadConflict);
}

// Only a candidate cost exactly equal to -15.0 refuses; -15.000001 is already treated as
// different.
TEST_F(PossessKinds, LevelSkillConflictNeedsTheExactCost) {
    File(character.GetSkills(), MakeSkill(BOOK_5, 2));
    auto candidate = MakeTrait(LIST_DISAD, BOOK_5, 66);
    for (double cost : {-10.0, -15.000001, -5.0}) {
        candidate->SetCost(cost);
        EXPECT_TRUE(CheckLevelSkillConflict(&character, candidate.get(), 66, BOOK_5, 2, "Shyness", -15.0, LIST_DISAD))
            << cost;
    }
    EXPECT_EQ(boxes.Count(), 0u);

    candidate->SetCost(-15.0);
    EXPECT_FALSE(CheckLevelSkillConflict(&character, candidate.get(), 66, BOOK_5, 2, "Shyness", -15.0, LIST_DISAD));
    ExpectOneRefusal(CString("Shyness") + kLevelSkillConflict);
}

// The description's bonus is taken off the level before comparing with the current value 10. For
// example, 12 with "(+1)" gives 11, above 10, so it is refused, while 9 with "(-1)" gives 10.
TEST_F(PossessKinds, LevelAgainstCurrentValueTakesTheDescriptionBonusOff) {
    struct Case {
        LONG level;
        const char* description;
        bool allowed;
    };
    const Case cases[] = {
        {11, "Reduced Hit Points (+1)", true},  // 11 - 1 = 10
        {12, "Reduced Hit Points (+1)", false},
        {10, "Reduced Hit Points", true},
        {11, "Reduced Hit Points", false},
        {9, "Reduced Hit Points (-1)", true},  // 9 + 1 = 10
    };
    auto candidate = MakeTrait(LIST_RACDISAD, BOOK_1, 18);
    for (const Case& c : cases) {
        candidate->SetLevel(c.level);
        candidate->SetDescription(c.description);
        EXPECT_EQ(CheckLevelAgainstCurrentValue(candidate.get(), 18, 10, "Reduced Hit Points", "Hit Point Total",
                                                LIST_RACDISAD),
                  c.allowed)
            << c.level << " " << c.description;
    }
    // The two refusals, 12 "(+1)" and 11 plain, each show one box.
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].text,
              "Reduced Hit Points cannot be taken at this level!\nThis would surpass the Character's current Hit Point "
              "Total.");
    EXPECT_EQ(boxes[0].type, kStopOk);
}

// At INT32_MIN, taking off +1 wraps to INT32_MAX and is refused above 0. At INT32_MAX, taking off
// -1 wraps to INT32_MIN, which is not above INT32_MIN, so only one box appears.
TEST_F(PossessKinds, LevelAgainstCurrentValueWrapsAtTheEdgesOfTheRangeAsTheHostsLongDoes) {
    auto candidate = MakeTrait(LIST_RACDISAD, BOOK_1, 18);
    candidate->SetLevel(INT32_MIN);
    candidate->SetDescription("(+1)");  // INT32_MIN - 1 wraps to INT32_MAX, above 0
    EXPECT_FALSE(CheckLevelAgainstCurrentValue(candidate.get(), 18, 0, "X", "Y", LIST_RACDISAD));
    candidate->SetLevel(INT32_MAX);
    candidate->SetDescription("(-1)");  // INT32_MAX + 1 wraps to INT32_MIN, below everything
    EXPECT_TRUE(CheckLevelAgainstCurrentValue(candidate.get(), 18, INT32_MIN, "X", "Y", LIST_RACDISAD));
    EXPECT_EQ(boxes.Count(), 1u);
}

// The arguments are the candidate's ID, the limit, the value and the row's cost. A value equal to
// the limit passes, and so does a value above it at another cost. Only 16 at the candidate's own
// cost, -10, refuses.
TEST_F(PossessKinds, LevelAgainstLimitRefusesAValueAboveTheLimitAtTheRowsCost) {
    auto candidate = MakeTrait(LIST_DISAD, BOOK_5, 29);
    candidate->SetCost(-10.0);
    EXPECT_TRUE(CheckLevelAgainstLimit(candidate.get(), 29, 15, 15, -10.0, "Fat", "allowable Health", LIST_DISAD));
    EXPECT_TRUE(CheckLevelAgainstLimit(candidate.get(), 29, 15, 16, -20.0, "Fat", "allowable Health", LIST_DISAD));
    EXPECT_EQ(boxes.Count(), 0u);

    EXPECT_FALSE(CheckLevelAgainstLimit(candidate.get(), 29, 15, 16, -10.0, "Fat", "allowable Health", LIST_DISAD));
    ExpectOneRefusal("Fat cannot be taken at this level!\nThis would surpass the Character's current allowable Health.");
}

// Selectors 1 to 4 pick ST, DX, IQ and HT. A base equal to the minimum of 10 passes, and one below
// it refuses with the attribute's name in the box.
TEST_F(PossessKinds, AttributeMinimumNamesTheAttributeOfTheSelector) {
    struct Case {
        int selector;
        const char* name;
        void (CChar_Character::*setBase)(LONG);
    };
    const Case cases[] = {
        {1, "Strength", &CChar_Character::SetBaseST},
        {2, "Dexterity", &CChar_Character::SetBaseDX},
        {3, "Intelligence", &CChar_Character::SetBaseIQ},
        {4, "Health", &CChar_Character::SetBaseHT},
    };
    auto candidate = MakeTrait(LIST_AD, BOOK_5, 36);
    for (const Case& c : cases) {
        // Clearing the boxes gives each selector its own single refusal to check.
        boxes.Clear();
        (character.*c.setBase)(10);
        EXPECT_TRUE(CheckAttributeMinimum(&character, candidate.get(), 36, LIST_AD, 10, c.selector, "Rapid Healing"));
        (character.*c.setBase)(9);
        EXPECT_FALSE(CheckAttributeMinimum(&character, candidate.get(), 36, LIST_AD, 10, c.selector, "Rapid Healing"));
        ExpectOneRefusal(CString("Rapid Healing cannot be taken!\nCharacter's ") + c.name +
                         " not high enough to possesses this Advantages/Disadvantages!");
    }
}

// A base of 9 plus a modifier of 1 reaches the minimum of 10, so the total is what counts.
TEST_F(PossessKinds, AttributeMinimumCountsTheModifier) {
    auto candidate = MakeTrait(LIST_AD, BOOK_5, 36);
    character.SetBaseHT(9);
    character.SetHTModifier(1);
    EXPECT_TRUE(CheckAttributeMinimum(&character, candidate.get(), 36, LIST_AD, 10, 4, "Rapid Healing"));
}

// Selector 5 names no attribute, so even a minimum of 1000 refuses nothing. The message shown
// directly for selector 0 leaves the name blank, which gives a double space.
TEST_F(PossessKinds, AttributeMinimumWithAnUnknownSelectorRefusesNothing) {
    auto candidate = MakeTrait(LIST_AD, BOOK_5, 36);
    EXPECT_TRUE(CheckAttributeMinimum(&character, candidate.get(), 36, LIST_AD, 1000, 5, "Rapid Healing"));
    EXPECT_EQ(boxes.Count(), 0u);
    ShowAttributeTooLowMessage("Rapid Healing", 0);  // the message of no attribute leaves the name empty
    EXPECT_EQ(boxes.Last().text,
              "Rapid Healing cannot be taken!\nCharacter's  not high enough to possesses this Advantages/Disadvantages!");
}

// A skill whose own ID differs from the row's, or a row whose list code differs from the owned
// trait's, passes. Only the matching pair refuses.
TEST_F(PossessKinds, SkillKindsTestTheCandidateIdAlone) {
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 37));
    auto skill = MakeSkill(BOOK_5, 2);
    auto other = MakeSkill(BOOK_5, 3);

    EXPECT_TRUE(CheckSkillAdDisadConflict(character.GetDisadvantages(), other.get(), 2, BOOK_5, 37, "Accounting",
                                          LIST_DISAD));
    EXPECT_TRUE(CheckSkillAdDisadConflict(character.GetDisadvantages(), skill.get(), 2, BOOK_5, 37, "Accounting",
                                          LIST_RACDISAD));
    EXPECT_EQ(boxes.Count(), 0u);
    EXPECT_FALSE(CheckSkillAdDisadConflict(character.GetDisadvantages(), skill.get(), 2, BOOK_5, 37, "Accounting",
                                           LIST_DISAD));
    ExpectOneRefusal(CString("Accounting") + kAdDisadConflict);
}

// The owned disadvantage refuses Teaching only once its own cost equals the row's -15.0.
TEST_F(PossessKinds, SkillLevelConflictNeedsTheOwnedTraitsExactCost) {
    auto shyness = MakeTrait(LIST_DISAD, BOOK_5, 66);
    shyness->SetCost(-10.0);
    CChar_Ad_Disad* held = File(character.GetDisadvantages(), std::move(shyness));
    auto teaching = MakeSkill(BOOK_5, 165);

    EXPECT_TRUE(CheckSkillAdDisadLevelConflict(character.GetDisadvantages(), teaching.get(), 165, BOOK_5, 66,
                                               "Teaching", -15.0, LIST_DISAD));
    EXPECT_EQ(boxes.Count(), 0u);
    held->SetCost(-15.0);
    EXPECT_FALSE(CheckSkillAdDisadLevelConflict(character.GetDisadvantages(), teaching.get(), 165, BOOK_5, 66,
                                                "Teaching", -15.0, LIST_DISAD));
    ExpectOneRefusal(CString("Teaching") + kAdDisadLevelConflict);
}

// An owned racial disadvantage 49 does not match a row for LIST_DISAD. Adding a plain one with the
// same book and ID refuses the spell.
TEST_F(PossessKinds, SpellAdDisadConflictRefusesBesideTheTrait) {
    File(character.GetDisadvantages(), MakeTrait(LIST_RACDISAD, BOOK_5, 49));
    auto spell = MakeSpell(BOOK_24, 172);
    EXPECT_TRUE(CheckSpellAdDisadConflict(character.GetDisadvantages(), spell.get(), 172, 49, BOOK_5, LIST_DISAD,
                                          "Far-Tasting"));
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 49));
    EXPECT_FALSE(CheckSpellAdDisadConflict(character.GetDisadvantages(), spell.get(), 172, 49, BOOK_5, LIST_DISAD,
                                           "Far-Tasting"));
    ExpectOneRefusal(CString("Far-Tasting") + kAdDisadConflict);
}

}  // namespace

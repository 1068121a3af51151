// The racial book's rules as the host meets them through the loaded special-calculation
// library: the racial attributes, the racial size and the second strength, the granted
// advantages of racial advantage 10, the rows of the racial items, and the skill sides of
// the racial items that every skill gets, whatever its book.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KWZUtilities.h"
#include "model/skill_groups.h"
#include "model/skill_kinds.h"
#include "speccalc_host.h"

using namespace rulestest;

namespace {

using Strings = std::vector<CString>;

class RacialRules : public SpecCalcHost {
protected:
    // Makes an item of the racial book; the list code decides which rule side applies.
    CChar_Ad_Disad* Racial(const CString& listCode, LONG id, const char* description, double cost = 0.0) {
        return Item(BOOK_1, listCode, id, description, cost);
    }
    // A racial skill-category item: its bit set names the skill groups it changes.
    CChar_Ad_Disad* Categories(const CString& listCode, LONG id, LONG groups, double cost, double costPerLevel,
                               const char* description) {
        // The groups bit set goes into the trait through MakeMageryTrait. Cost and cost per level
        // are set together because the level is derived from the two.
        auto trait = MakeMageryTrait(BOOK_1, id, groups);
        trait->SetTypeCode(listCode);
        trait->SetCost(cost);
        trait->SetCostPerLevel(costPerLevel);
        trait->SetDescription(description);
        // Only LIST_RACAD is filed among the advantages; any other list code goes to the
        // disadvantages.
        return listCode == LIST_RACAD ? File(character.GetAdvantages(), std::move(trait))
                                      : File(character.GetDisadvantages(), std::move(trait));
    }
};

// ---- Attributes ----

TEST_F(RacialRules, TheAttributeRulesAddTheNumberInTheItemsText) {
    using Modifier = LONG (CChar_Character::*)() const;
    // `modifier` points to the character getter that is read after the call, so one table can
    // check all four attributes.
    struct Case {
        const CString& listCode;
        LONG id;
        const char* description;
        Modifier modifier;
        LONG change;
        const char* note;  // null: none
    };
    // Advantages 91–94 and disadvantages 30–33 each add the signed number from their text.
    // "Clever" with no number still writes a "+0" note.
    const Case cases[] = {
        {LIST_RACAD, 91, "Strong (+2)", &CChar_Character::GetSTModifier, 2, "+2 to Strength from Strong (+2)"},
        {LIST_RACAD, 92, "Clever (+1)", &CChar_Character::GetIQModifier, 1, "+1 to Intelligence from Clever (+1)"},
        {LIST_RACAD, 93, "Nimble (+3)", &CChar_Character::GetDXModifier, 3, "+3 to Dexterity from Nimble (+3)"},
        {LIST_RACAD, 94, "Hardy (+1)", &CChar_Character::GetHTModifier, 1, "+1 to Health from Hardy (+1)"},
        {LIST_RACDISAD, 30, "Weak (-2)", &CChar_Character::GetSTModifier, -2, "-2 to Strength from Weak (-2)"},
        {LIST_RACDISAD, 31, "Dull (-1)", &CChar_Character::GetIQModifier, -1, "-1 to Intelligence from Dull (-1)"},
        {LIST_RACDISAD, 32, "Clumsy (-3)", &CChar_Character::GetDXModifier, -3, "-3 to Dexterity from Clumsy (-3)"},
        {LIST_RACDISAD, 33, "Frail (-1)", &CChar_Character::GetHTModifier, -1, "-1 to Health from Frail (-1)"},
        {LIST_RACAD, 92, "Clever", &CChar_Character::GetIQModifier, 0, "+0 to Intelligence from Clever"},
        // The other side's ID, and a racial-book item filed under another list code.
        {LIST_RACAD, 31, "Dull (-1)", &CChar_Character::GetIQModifier, 0, nullptr},
        {LIST_RACDISAD, 91, "Strong (+2)", &CChar_Character::GetSTModifier, 0, nullptr},
        {LIST_AD, 91, "Strong (+2)", &CChar_Character::GetSTModifier, 0, nullptr},
        {LIST_DISAD, 30, "Weak (-2)", &CChar_Character::GetSTModifier, 0, nullptr},
    };
    for (const Case& c : cases) {
        CChar_Character sheet;
        // The call returns 1 in every row, including the rows whose rule does not apply.
        EXPECT_EQ(specCalcAd(&sheet, Racial(c.listCode, c.id, c.description), 1, false), 1);
        EXPECT_EQ((sheet.*c.modifier)(), c.change) << c.description;
        EXPECT_EQ(Notes(sheet), c.note ? Strings{c.note} : Strings{}) << c.listCode << " " << c.id;
    }
}

// The strength factor comes from the first racial size (racial advantage 42, a step per
// 50 points, or 96, a step per 30) in the character's list; the second strength, when
// the character uses one, takes the number itself, and its note says so.
TEST_F(RacialRules, RacialStrengthGrowsWithTheRacialSizeButTheSecondStrengthTakesTheNumberItself) {
    struct Case {
        const char* size;
        const CString* source;  // null: no size
        const CString& listCode;
        LONG id;
        double points;
        LONG strength;
    };
    // The Strong item's +2 is scaled by (steps + 1), where steps is the size's points divided by
    // the step size. For 42 at 100 points, 100 / 50 = 2, so the result is 3 × 2 = 6. At 99.5
    // points there is 1 step (4), and at 49 points there are none (2).
    const Case cases[] = {
        {"no size", nullptr, LIST_RACAD, 0, 0, 2},
        {"42 at 100 points", &BOOK_1, LIST_RACAD, 42, 100, 6},
        {"42 at 99.5 points", &BOOK_1, LIST_RACAD, 42, 99.5, 4},
        {"42 at 49 points", &BOOK_1, LIST_RACAD, 42, 49, 2},
        {"96 at 60 points", &BOOK_1, LIST_RACAD, 96, 60, 6},
        {"96 of another book", &BOOK_12, LIST_RACAD, 96, 30, 4},
        {"42 filed as an advantage", &BOOK_1, LIST_AD, 42, 100, 2},
    };
    for (bool secondStrength : {false, true}) {
        for (const Case& c : cases) {
            CChar_Character sheet;
            // The second-strength flag changes only the secondary strength and the extra note. The
            // scaled modifier is the same either way.
            sheet.SetSecondarySTFlag(secondStrength ? 1 : 0);
            if (c.source) File(sheet.GetAdvantages(), MakeTrait(c.listCode, *c.source, c.id, c.points));
            specCalcAd(&sheet, Racial(LIST_RACAD, 91, "Strong (+2)"), 1, false);
            EXPECT_EQ(sheet.GetSTModifier(), c.strength) << c.size;
            // The expected note uses the scaled number, for example "+6 to Strength from Strong
            // (+2)".
            Strings notes{"+" + LongtoString(c.strength, 0) + " to Strength from Strong (+2)"};
            if (secondStrength) notes.push_back("+2 to Secondary Strength from Strong (+2)");
            // Without the flag the secondary strength stays at 0.
            EXPECT_EQ(sheet.GetSecondaryST(), secondStrength ? 2 : 0) << c.size;
            EXPECT_EQ(Notes(sheet), notes) << c.size;
        }
    }
}

TEST_F(RacialRules, TheRacialSizeMultipliesTheStrengthByItsWholeSteps) {
    struct Case {
        LONG id;
        double points;
        // Modifier 2 means a strength of 12. For 42 at 100 points there are 2 steps, 3 × 12 = 36,
        // and the new modifier is 36 − 10 = 26. For 96 at 30 points there is 1 step, giving 24 and
        // a modifier of 14.
        LONG modifier;  // from 2: a strength of 12 becomes (steps + 1) × 12
    };
    for (const Case& c : {Case{42, 50, 14}, Case{42, 49, 2}, Case{42, 100, 26}, Case{96, 30, 14}, Case{96, 29, 2}}) {
        CChar_Character sheet;
        sheet.SetSTModifier(2);
        CChar_Ad_Disad* size = Racial(LIST_RACAD, c.id, "Large");
        // Here the points are taken from the cost modifier, not from the cost.
        size->SetCostModifier(c.points);
        specCalcAd(&sheet, size, 1, false);
        EXPECT_EQ(sheet.GetSTModifier(), c.modifier) << c.id << " at " << c.points;
        EXPECT_TRUE(Notes(sheet).empty());
    }
}

TEST_F(RacialRules, DualStrengthReadsBothStrengthsAndTheKindAfterTheLastDash) {
    struct Case {
        LONG id;
        const char* description;
        LONG strength, secondStrength, flag, kind;
    };
    // Each strength in the text becomes a modifier from 10, so 15 gives 5 and 12 gives 2. A single
    // number sets no second strength and leaves the flag at 0. No number at all gives −10. The
    // kind comes only from a letter after " - ": S gives 2, F gives 1, and otherwise 0.
    const Case cases[] = {
        {127, "Dual Strength (15/12) S", 5, 2, 1, 0},   {127, "Dual Strength (15/12) - S", 5, 2, 1, 2},
        {130, "Dual Strength (15/12) - F", 5, 2, 1, 1}, {127, "Dual Strength (12/14)", 2, 4, 1, 0},
        {130, "Dual Strength (12)", 2, 0, 0, 0},        {127, "Dual Strength", -10, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CChar_Character sheet;
        specCalcAd(&sheet, Racial(LIST_RACAD, c.id, c.description), 1, false);
        EXPECT_EQ(sheet.GetSTModifier(), c.strength) << c.description;
        EXPECT_EQ(sheet.GetSecondaryST(), c.secondStrength) << c.description;
        EXPECT_EQ(sheet.GetSecondarySTFlag(), c.flag) << c.description;
        EXPECT_EQ(sheet.GetSecondarySTKind(), c.kind) << c.description;
        EXPECT_TRUE(Notes(sheet).empty());
    }
}

// ---- Granted advantages ----

// The race is filed first, so the basic rulebook's rules of Charisma and Language Talent
// find it owned and raise them once more (one and two levels).
TEST_F(RacialRules, TheGrantingRaceRaisesItsSkillsAndAddsCharismaAndLanguageTalentUnlessNoNewItems) {
    // Both flag settings are run on fresh sheets. With noNewItems the skills are still raised but
    // nothing is added to the advantages.
    for (bool noNewItems : {false, true}) {
        CChar_Character sheet;
        auto own = [&](const CString& source, LONG id, const char* name) {
            return File(sheet.GetSkills(), MakeSkill(source, id, name));
        };
        CChar_Skill_Base* acting = own(BOOK_5, 2, "Acting");
        // A heading filed between the skills does not stop the rule from reaching Riding after it.
        File(sheet.GetSkills(), std::make_unique<CChar_Skill_Heading>());
        CChar_Skill_Base* riding = own(BOOK_5, 165, "Riding");
        // Only book 5's skills 2 and 165 are raised. A different ID in the same book, or the same
        // ID in another book, keeps 0.
        CChar_Skill_Base* otherId = own(BOOK_5, 3, "Acrobatics");
        CChar_Skill_Base* otherBook = own(BOOK_12, 2, "Acting (other book)");
        CChar_Ad_Disad* race = File(sheet.GetAdvantages(), MakeTrait(LIST_RACAD, BOOK_1, 10));
        race->SetDescription("Elven Heritage");
        // The points spent are recorded before the call so the test can show that the granted
        // items add no cost.
        const double spent = sheet.GetPointsSpent();

        EXPECT_EQ(specCalcAd(&sheet, race, 1, noNewItems), 1);
        EXPECT_EQ(acting->GetBonus(), 1);
        EXPECT_EQ(riding->GetBonus(), 1);
        EXPECT_EQ(otherId->GetBonus(), 0);
        EXPECT_EQ(otherBook->GetBonus(), 0);
        Strings notes{"+1 to Acting from Elven Heritage", "+1 to Riding from Elven Heritage"};
        if (noNewItems) {
            EXPECT_EQ(sheet.GetAdvantageCount(), 1);
            EXPECT_EQ(Notes(sheet), notes);
            continue;
        }
        ASSERT_EQ(sheet.GetAdvantageCount(), 3);
        // The granted advantages are appended after the race, at positions 1 and 2.
        // GetAdvantageAt's result is cast to read the trait fields.
        const auto* charisma = static_cast<CChar_Ad_Disad*>(sheet.GetAdvantageAt(1));
        const auto* talent = static_cast<CChar_Ad_Disad*>(sheet.GetAdvantageAt(2));
        EXPECT_EQ(charisma->GetID(), 11);
        EXPECT_EQ(charisma->GetSource(), BOOK_5);
        EXPECT_EQ(charisma->GetTypeCode(), LIST_AD);
        EXPECT_EQ(charisma->GetDescription(), "Charisma (+0)");
        // Charisma reaches level 2 from two +1 notes, and Language Talent reaches level 4 from two
        // +2 notes.
        EXPECT_EQ(charisma->GetLevel(), 2);
        EXPECT_EQ(talent->GetID(), 22);
        EXPECT_EQ(talent->GetDescription(), "Language Talent (+0)");
        EXPECT_EQ(talent->GetLevel(), 4);
        EXPECT_EQ(sheet.GetPointsSpent(), spent) << "both are added at no cost";
        for (const char* note :
             {"+1 to Charisma (+2) from Elven Heritage", "+1 to Charisma (+2) from Elven Heritage",
              "+2 to Language Talent (+4) from Elven Heritage", "+2 to Language Talent (+4) from Elven Heritage"})
            notes.push_back(note);
        EXPECT_EQ(Notes(sheet), notes);
    }
}

TEST_F(RacialRules, TheGrantingRaceRaisesAnOwnedCharismaAndReRunsItsRulesAlsoWithNoNewItems) {
    CChar_Ad_Disad* race = Own(BOOK_1, LIST_RACAD, 10, "Elven Heritage");
    // The owned Charisma starts at level 1 and ends at 3 after two +1 raises, even though
    // noNewItems is set.
    CChar_Ad_Disad* charisma = Own(BOOK_5, LIST_AD, 11, "Charisma (+0)");
    charisma->SetLevel(1);
    Own(BOOK_12, LIST_AD, 22, "Language Talent (+0)");  // another book's: not the one granted

    Process(race, true);
    EXPECT_EQ(charisma->GetLevel(), 3);
    // Three entries remain: the race, Charisma, and book 12's Language Talent. Nothing is granted
    // in its place.
    EXPECT_EQ(character.GetAdvantageCount(), 3) << "nothing added";
    EXPECT_EQ(Notes(character),
              (Strings{"+1 to Charisma (+3) from Elven Heritage", "+1 to Charisma (+3) from Elven Heritage"}));
}

// ---- Rows of the racial items ----

TEST_F(RacialRules, TheRacialItemsRaiseTheirSkillsAndValues) {
    CChar_Skill_Base* climbing = OwnSkill(BOOK_5, 41, "Climbing");
    CChar_Skill_Base* tracking = OwnSkill(BOOK_5, 171, "Tracking");
    CChar_Skill_Base* gesture = OwnSkill(BOOK_14, 1, "Gesture");

    // Brachiator gives Climbing +5, Keen Nose and Hunter give Tracking 4 + 1, and Expressive gives
    // the book-14 Gesture skill +1.
    Process(Racial(LIST_RACAD, 102, "Brachiator"));
    Process(Racial(LIST_RACAD, 100, "Keen Nose"));
    Process(Racial(LIST_RACAD, 112, "Hunter"));
    Process(Racial(LIST_RACAD, 57, "Expressive"));
    EXPECT_EQ(climbing->GetBonus(), 5);
    EXPECT_EQ(tracking->GetBonus(), 5);
    EXPECT_EQ(gesture->GetBonus(), 1);

    // Racial speed 41 with 20 / 10 = 2 levels gives 2.0, a whole point per level where book 6
    // gives a quarter. It writes no note.
    CChar_Ad_Disad* speed = Racial(LIST_RACAD, 41, "Fleet", 20.0);
    speed->SetCostPerLevel(10.0);
    Process(speed);
    EXPECT_EQ(character.GetBasicSpeedBonus(), 2.0);
    Process(Racial(LIST_RACAD, 56, "Tough Hide", 74.0));
    EXPECT_EQ(character.GetPDBonus(), 2);
    CChar_Ad_Disad* resistance = Variant(Racial(LIST_RACAD, 11, "Damage Resistance", 9.0), 1, BOOK_1);
    // The damage-resistance variant is read from the sub-table set here, and it gives DR 3.
    resistance->SetSubTable("Racial Advantages-Damage Resistance");
    Process(resistance);
    EXPECT_EQ(character.GetDRBonus(), 3);
    EXPECT_EQ(Notes(character), (Strings{"+5 to Climbing from Brachiator", "+4 to Tracking from Keen Nose",
                                         "+1 to Tracking from Hunter", "+1 to Gesture from Expressive",
                                         "+2 to PD Bonus from Tough Hide", "+3 to DR Bonus from Damage Resistance"}));
}

TEST_F(RacialRules, RacialDisadvantage42LowersItsGroupAndFourteenSkillsOnlyWhenOwnedFirst) {
    CChar_Skill_Base* sword = OwnSkill(BOOK_12, 300, "Sword", SKILLGROUP_COMBAT_WEAPON);
    CChar_Skill_Base* named = OwnSkill(BOOK_5, 190, "Sleight of Hand", SKILLGROUP_COMBAT_WEAPON);
    CChar_Skill_Base* gesture = OwnSkill(BOOK_14, 1, "Gesture");
    CChar_Skill_Base* other = OwnSkill(BOOK_5, 189, "Singing");
    CChar_Ad_Disad* clumsy = Own(BOOK_1, LIST_RACDISAD, 42, "Ham-Fisted");

    // Sword loses 3 through its group and Gesture loses 3 by name. Sleight of Hand is both in the
    // group and named, so it loses 6. Singing is untouched.
    Process(clumsy);
    EXPECT_EQ(sword->GetBonus(), -3);
    EXPECT_EQ(named->GetBonus(), -6) << "in the group and named";
    EXPECT_EQ(gesture->GetBonus(), -3);
    EXPECT_EQ(other->GetBonus(), 0);

    // A skill added afterwards: no skill rule gives this penalty.
    CChar_Skill_Base* later = OwnSkill(BOOK_5, 122, "Gesture (later)", SKILLGROUP_COMBAT_WEAPON);
    Process(later);
    EXPECT_EQ(later->GetBonus(), 0);
}

TEST_F(RacialRules, RacialDisadvantagesLowerHitPointsMoveAndWill) {
    // The numbers in the text set Hit Points −2 and Move −1. Weak Will, with no number, gives Will
    // −6.
    CChar_Ad_Disad* frail = Racial(LIST_RACDISAD, 18, "Frail (-2)");
    Process(frail);
    Process(Racial(LIST_RACDISAD, 19, "Slow (-1)"));
    Process(Racial(LIST_RACDISAD, 22, "Weak Will"));
    EXPECT_EQ(character.GetHitPointBonus(), -2);
    EXPECT_EQ(character.GetMoveBonus(), -1.0);
    EXPECT_EQ(character.GetWillCheckBonus(), -6);
    EXPECT_EQ(Notes(character), (Strings{"-2 to Hit Point Bonus from Frail (-2)", "-1 to Move from Slow (-1)",
                                         "-6 to Will Check from Weak Will"}));
}

// ---- Skill sides, for every skill ----

TEST_F(RacialRules, ASkillModifierChangesTheOneSkillItNamesOnBothSides) {
    CChar_Skill_Base* owned = OwnSkill(BOOK_5, 30, "Brawling");
    CChar_Skill_Base* otherBook = OwnSkill(BOOK_30, 30, "Brawling (other book)");
    CChar_Ad_Disad* modifier = Own(BOOK_1, LIST_RACAD, 95, "Skill Knack (-2)");
    // The link names book 5's skill 30, so book 30's skill of the same ID is never changed.
    modifier->SetLinkedID(30);
    modifier->SetLinkedSource(BOOK_5);

    Process(modifier);
    EXPECT_EQ(owned->GetBonus(), -2);
    EXPECT_EQ(otherBook->GetBonus(), 0);

    // Added later: the skill side names the modifier after "Skill Modifier: ".
    CChar_Skill_Base* later = OwnSkill(BOOK_5, 30, "Brawling (later)");
    Process(later);
    // Running the other book's skill through the skill side still adds nothing and writes no note.
    Process(otherBook);
    EXPECT_EQ(later->GetBonus(), -2);
    EXPECT_EQ(otherBook->GetBonus(), 0);
    EXPECT_EQ(Notes(character), (Strings{"-2 to Brawling from Skill Knack (-2)",
                                         "-2 to Brawling (later) from Skill Modifier: Skill Knack (-2)"}));
}

TEST_F(RacialRules, ARacialDisadvantageNamingASkillLowersALaterOneOnceWhateverItsBook) {
    // Both disadvantages link to book 30's skill 7. The result of −2, not −5, shows that only the
    // first filed counts.
    for (const char* description : {"Bad Back (-2)", "Bad Back (-3)"}) {
        CChar_Ad_Disad* disadvantage = Own(BOOK_1, LIST_RACDISAD, 51, description);
        disadvantage->SetLinkedID(7);
        disadvantage->SetLinkedSource(BOOK_30);
    }
    CChar_Skill_Base* skill = OwnSkill(BOOK_30, 7, "Lifting");  // a book without skill rules
    Process(skill);
    EXPECT_EQ(skill->GetBonus(), -2);
    EXPECT_EQ(Notes(character), (Strings{"-2 to Lifting from Bad Back (-2)"}));
}

TEST_F(RacialRules, RacialSkillCategoriesGiveTheirLevelsToTheSkillsOfTheirGroupsOnBothSides) {
    CChar_Skill_Base* riding = OwnSkill(BOOK_12, 40, "Riding", SKILLGROUP_ANIMAL);
    File(character.GetSkills(), std::make_unique<CChar_Skill_Heading>());
    CChar_Skill_Base* packing = OwnSkill(BOOK_5, 130, "Packing", SKILLGROUP_ANIMAL | SKILLGROUP_OUTDOOR);
    CChar_Skill_Base* singing = OwnSkill(BOOK_5, 189, "Singing", SKILLGROUP_ARTISTIC);
    // The level is the cost divided by the cost per level: −10 / −5 = 2 for Fear of Beasts (−2 to
    // each skill in its group), and 15 / 5 = 3 for Bards.
    CChar_Ad_Disad* fear = Categories(LIST_RACDISAD, 52, SKILLGROUP_ANIMAL, -10.0, -5.0, "Fear of Beasts");
    CChar_Ad_Disad* bond = Categories(LIST_RACAD, 128, SKILLGROUP_ARTISTIC | SKILLGROUP_OUTDOOR, 15.0, 5.0, "Bards");

    Process(fear);
    Process(bond);
    EXPECT_EQ(riding->GetBonus(), -2);
    // Packing is in both the Animal and Outdoor groups, so it takes −2 + 3 = 1.
    EXPECT_EQ(packing->GetBonus(), -2 + 3);
    EXPECT_EQ(singing->GetBonus(), 3);
    EXPECT_EQ(Notes(character), (Strings{"-2 to Riding from Fear of Beasts", "-2 to Packing from Fear of Beasts",
                                         "+3 to Packing from Bards", "+3 to Singing from Bards"}));

    // A skill added later gets both, from the skill side.
    CChar_Skill_Base* later = OwnSkill(BOOK_45, 9, "Herding", SKILLGROUP_ANIMAL | SKILLGROUP_ARTISTIC);
    Process(later);
    EXPECT_EQ(later->GetBonus(), 3 - 2);
    EXPECT_EQ(Notes(character).size(), 6u);
    // On the skill side, Bards' note comes before Fear of Beasts', the reverse of the order in
    // which they were processed above.
    EXPECT_EQ(Notes(character)[4], "+3 to Herding from Bards");
    EXPECT_EQ(Notes(character)[5], "-2 to Herding from Fear of Beasts");
}

}  // namespace

// Special-calculation primitives, called as the rows call them, on characters and items
// built with the model: which items and list entries they match, what they add, set or
// multiply, and the bonus notes they write. The rows of the basic rulebook are tested
// through the loaded library (speccalc_book5_test.cpp); here are the primitives' own edge
// cases that the basic rulebook's rows do not reach, among them those of primitives that
// only other books' rows call.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "KWZUtilities.h"
#include "model/skill_kinds.h"
#include "model/spell_colleges.h"
#include "primitives/attribute_defence.h"
#include "primitives/reaction_checks.h"
#include "primitives/skill_spell_bonus.h"
#include "rule_databases.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

using Strings = std::vector<CString>;

// Each test gets a new fixture object, so every test starts from an empty character. Items made by
// Item live in held, outside the character's lists. The primitives receive raw pointers that stay
// valid until the test ends.
class SpecCalcPrimitive : public ::testing::Test {
protected:
    // Display names are the notes' subjects and origins; the items and skills here are
    // named by their descriptions and names, and their rows' look-ups fail quietly.
    void SetUp() override { UseNoGameDatabases(); }

    // An item that the test holds (not in the character's lists), named "Item".
    CChar_Ad_Disad* Item(const CString& listCode, LONG id, double cost = 0.0) {
        // Every item comes from book #5. Its list code is compared with the row's list code: a
        // different code makes each primitive here do nothing.
        auto trait = MakeTrait(listCode, BOOK_5, id);
        // The description is the origin that notes name, as in "+1 to Gesture from Item". Tests
        // that need a different origin overwrite it afterwards.
        trait->SetDescription("Item");
        // The cost is the input of the cost-based primitives. Tests that match on total points
        // also call RecalculateCost, since the cost alone is not the total.
        trait->SetCost(cost);
        // Hold takes ownership of the item and returns a raw pointer for the test to pass on.
        return held.Hold(std::move(trait));
    }
    CChar_Skill_Base* OwnSkill(const CString& source, LONG id, const CString& name, LONG groups = 0) {
        // File moves the skill into the character's skill list and returns a raw pointer to it;
        // the list owns the skill.
        CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(source, id, name));
        // Groups is a bit mask. The category and group primitives match any skill whose mask
        // contains their group bit.
        skill->SetGroups(groups);
        return skill;
    }
    CChar_Skill_Spell* OwnSpell(LONG id, const CString& name, LONG colleges) {
        // A spell's colleges are bits too. The college and elemental primitives read them from the
        // spell itself, not from a database row.
        CChar_Skill_Spell* spell = File(character.GetSpells(), MakeSpell(BOOK_5, id, name));
        spell->AddCollege(colleges);
        return spell;
    }

    // Members are built in declaration order, so the recorder exists before the character and the
    // held items and is destroyed after them.
    kwztest::MessageRecorder databaseFailures;
    CChar_Character character;
    // Declared after character, so held and its items are destroyed before the character that
    // their notes were written to.
    OwnedList held;
};

// ---- Skill and spell bonuses ----

TEST_F(SpecCalcPrimitive, ASkillBonusReachesEveryOwnedSkillOfTheRowsBookAndIdButNoHeadingOrDisplayOnlyLine) {
    // Two skills share book #5 and ID 122, with a heading, a display-only line and another book's
    // skill between them. The bonus must skip the three middle entries and reach both ends.
    CChar_Skill_Base* first = OwnSkill(BOOK_5, 122, "Gesture");
    // A heading is a list entry but not a skill, so the primitive has to step over it.
    File(character.GetSkills(), std::make_unique<CChar_Skill_Heading>());
    // The display-only line has the right book and ID, and still gets nothing.
    CChar_Skill_Base* displayOnly =
        File(character.GetSkills(), MakeSkill<CChar_Skill_Default_DisplayOnly>(BOOK_5, 122, "Gesture (default)"));
    CChar_Skill_Base* otherBook = OwnSkill(BOOK_12, 122, "Other book");
    CChar_Skill_Base* second = OwnSkill(BOOK_5, 122, "Gesture again");

    // The item's list code is LIST_RACAD but the row's is LIST_AD, so no skill changes and no note
    // is written.
    ApplySkillBonus(&character, Item(LIST_RACAD, 61), 61, BOOK_5, 122, 1, LIST_AD);  // another list code
    EXPECT_TRUE(Notes(character).empty());

    ApplySkillBonus(&character, Item(LIST_AD, 61), 61, BOOK_5, 122, 1, LIST_AD);
    EXPECT_EQ(first->GetBonus(), 1);
    EXPECT_EQ(second->GetBonus(), 1);
    EXPECT_EQ(displayOnly->GetBonus(), 0);
    EXPECT_EQ(otherBook->GetBonus(), 0);
    // One note per skill reached, in list order, each named by the skill's name.
    EXPECT_EQ(Notes(character), (Strings{"+1 to Gesture from Item", "+1 to Gesture again from Item"}));
}

TEST_F(SpecCalcPrimitive, ASpecialtyBonusNeedsTheExactNameText) {
    // Both skills share book and ID, so only the name text tells them apart. "Electronics:
    // Sensors" differs after the colon and gets nothing.
    CChar_Skill_Base* computers = OwnSkill(BOOK_5, 56, "Electronics: Computers");
    CChar_Skill_Base* sensors = OwnSkill(BOOK_5, 56, "Electronics: Sensors");
    ApplySkillSpecialtyBonus(&character, Item(LIST_AD, 30), 30, BOOK_5, 56, 3, "Electronics: Computers", LIST_AD);
    EXPECT_EQ(computers->GetBonus(), 3);
    EXPECT_EQ(sensors->GetBonus(), 0);
}

TEST_F(SpecCalcPrimitive, ADescriptionBonusAddsTheLevelAndWritesNoNoteForEverySkill) {
    CChar_Ad_Disad* item = Item(LIST_AD, 22);
    // The number in the description is the base bonus. The item's level is added to it: 2 + 1 = 3.
    item->SetDescription("Language Talent (+2)");
    item->SetLevel(1);
    CChar_Skill_Base* named = OwnSkill(BOOK_5, 93, "Linguistics");
    CChar_Skill_Base* other = OwnSkill(BOOK_12, 7, "Riddles");

    ApplySkillBonusFromDesc(&character, item, 22, BOOK_5, 93, LIST_AD);
    EXPECT_EQ(named->GetBonus(), 3);
    // The note's origin rewrites the description's number with the raised total, so "(+2)" becomes
    // "(+3)".
    EXPECT_EQ(Notes(character), (Strings{"+3 to Linguistics from Language Talent (+3)"}));

    // SOURCE_ALL with EVERY_ID reaches every skill whatever its book and ID. Linguistics goes from
    // 3 to 6 and Riddles from 0 to 3.
    ApplySkillBonusFromDesc(&character, item, 22, SOURCE_ALL, EVERY_ID, LIST_AD);
    EXPECT_EQ(named->GetBonus(), 6);
    EXPECT_EQ(other->GetBonus(), 3);
    // The all-skills form writes no note, so only the first call's note remains.
    EXPECT_EQ(Notes(character).size(), 1u);
}

TEST_F(SpecCalcPrimitive, ACategoryBonusReachesTheSkillsOfTheGroupWhateverTheirBook) {
    // Riding is from book #12 and has a second group bit. It still matches, because only the
    // ANIMAL bit is asked for.
    CChar_Skill_Base* riding = OwnSkill(BOOK_12, 40, "Riding", SKILLGROUP_ANIMAL | SKILLGROUP_ATHLETIC);
    // Climbing shares the ATHLETIC bit with Riding but lacks ANIMAL, so it gets nothing.
    CChar_Skill_Base* climbing = OwnSkill(BOOK_5, 41, "Climbing", SKILLGROUP_ATHLETIC);
    ApplyCategorySkillBonus(&character, Item(LIST_AD, 9), 9, LIST_AD, SKILLGROUP_ANIMAL, 4);
    EXPECT_EQ(riding->GetBonus(), 4);
    EXPECT_EQ(climbing->GetBonus(), 0);
    EXPECT_EQ(Notes(character), (Strings{"+4 to Riding from Item"}));
}

TEST_F(SpecCalcPrimitive, ASkillBonusUnlessTheOtherItemIsHeldGoesToTheFirstOfAPairOnly) {
    CChar_Skill_Base* skill = OwnSkill(BOOK_5, 76, "Lip Reading");
    CChar_Ad_Disad* deafness = Item(LIST_DISAD, 19);
    deafness->SetDescription("Deafness");
    // Both runs pass the same arguments. Only the disadvantage list changes between them.
    auto run = [&] {
        ApplySkillBonusUnlessHasItem(&character, deafness, 19, LIST_DISAD, 76, BOOK_5, 3, character.GetDisadvantages(),
                                     48, BOOK_5, LIST_DISAD);
    };
    // The other item's ID is owned, but from book #12, so it does not count as held and the bonus
    // applies.
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_12, 48));  // the other ID, another book
    run();
    EXPECT_EQ(skill->GetBonus(), 3);
    EXPECT_EQ(Notes(character), (Strings{"+3 to Lip Reading from Deafness"}));

    // Now disadvantage 48 of book #5 is owned. The second run adds nothing and writes no note: the
    // bonus stays 3 and one note remains.
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 48));
    run();
    EXPECT_EQ(skill->GetBonus(), 3);
    EXPECT_EQ(Notes(character).size(), 1u);
}

TEST_F(SpecCalcPrimitive, RaisingAnAdvantageLevelRaisesTheItemOnceAndNamesItWithItsNewLevel) {
    CChar_Ad_Disad* charisma = Item(LIST_AD, 11);
    charisma->SetDescription("Charisma (+0)");
    charisma->SetLevel(1);
    // Two owned racial advantages match the row's book and ID. Charisma is still raised only once,
    // from 1 to 2 and not to 3.
    for (int i = 0; i < 2; ++i) File(character.GetAdvantages(), MakeTrait(LIST_RACAD, BOOK_1, 10))->SetDescription("Elf");

    RaiseAdvantageLevel(&character, charisma, 11, BOOK_1, 10, LIST_AD, LIST_RACAD, 1);
    EXPECT_EQ(charisma->GetLevel(), 2);
    // The note names the raised item with its new total, "(+2)", and takes the owned item's
    // description, "Elf", as its origin.
    EXPECT_EQ(Notes(character), (Strings{"+1 to Charisma (+2) from Elf"}));
    // The owned matching items keep their own level; only the item passed in is raised.
    EXPECT_EQ(static_cast<CChar_Ad_Disad*>(character.GetAdvantageAt(0))->GetLevel(), 0);

    // The row asks for book #5, but the owned advantages come from book #1. Nothing matches and
    // the level stays 2.
    RaiseAdvantageLevel(&character, charisma, 11, BOOK_5, 10, LIST_AD, LIST_RACAD, 1);  // owned in another book
    EXPECT_EQ(charisma->GetLevel(), 2);
}

TEST_F(SpecCalcPrimitive, AnAllSpellsBonusIsATenthOfTheCostTruncatedTowardZero) {
    CChar_Skill_Spell* spell = OwnSpell(100, "Light", COLLEGEBIT_LIGHT_DARK);
    struct Case {
        double cost, divisor;
        LONG amount;
    };
    // 25/10 = 2.5 gives 2. -25/10 = -2.5 gives -2, so truncation goes toward zero, not down. 9/10
    // gives 0. A divisor of 0 gives 0 rather than dividing.
    for (const Case& c : {Case{25.0, 10.0, 2}, Case{-25.0, 10.0, -2}, Case{9.0, 10.0, 0}, Case{25.0, 0.0, 0}}) {
        // The same spell is reused in every case, so its bonus is reset first.
        spell->SetBonus(0);
        ApplyAllSpellsBonus(&character, character.GetSpells(), Item(LIST_AD, 72, c.cost), 72, SOURCE_ALL, EVERY_ID,
                            c.divisor, LIST_AD);
        EXPECT_EQ(spell->GetBonus(), c.amount) << c.cost << " / " << c.divisor;
        // A note is written even when the amount is 0 ("+0 to All Spells"). A negative amount
        // carries its own minus sign from LongtoString.
        EXPECT_EQ(Notes(character).back(), CString(c.amount < 0 ? "" : "+") + LongtoString(c.amount, 0) +
                                               " to All Spells from Item");
    }
}

TEST_F(SpecCalcPrimitive, AGroupBonusByCostForTheForceGroupNotesItOnceAndEachForceSkill) {
    CChar_Skill_Base* force = OwnSkill(BOOK_45, 3, "Telekinesis", SKILLGROUP_FORCE);
    CChar_Skill_Base* forceAndMore = OwnSkill(BOOK_12, 4, "Mind Shield", SKILLGROUP_FORCE | SKILLGROUP_PSIONIC);
    CChar_Skill_Base* other = OwnSkill(BOOK_45, 5, "Piloting", SKILLGROUP_VEHICLE);
    CChar_Ad_Disad* item = Item(LIST_AD, 3, 25.0);
    // The item's variant is sub-option 2 of book #45. The row must name the same pair to act.
    item->SetSubOption(2);
    item->SetSubOptionSource(BOOK_45);

    // The row's sub-option 1 differs from the item's 2: no skill changes and no note is written.
    ApplyGroupSkillBonusByCost(&character, character.GetSkills(), item, 3, SOURCE_ALL, FORCE_SKILLS, 25.0, 2, 1,
                               BOOK_45, LIST_AD);  // another sub-option
    EXPECT_TRUE(Notes(character).empty());

    // The cost 25.0 and amount 2 go with sub-option 2 of book #45, which matches the item.
    ApplyGroupSkillBonusByCost(&character, character.GetSkills(), item, 3, SOURCE_ALL, FORCE_SKILLS, 25.0, 2, 2,
                               BOOK_45, LIST_AD);
    EXPECT_EQ(force->GetBonus(), 2);
    EXPECT_EQ(forceAndMore->GetBonus(), 2);
    EXPECT_EQ(other->GetBonus(), 0);
    // The group note comes first, then one note per matching skill in list order. Mind Shield is
    // reached although it is from book #12 and has a second group bit. Piloting lacks the FORCE
    // bit and is not reached.
    EXPECT_EQ(Notes(character), (Strings{"+2 to All Force Skills from Item", "+2 to Telekinesis from Item",
                                         "+2 to Mind Shield from Item"}));
}

TEST_F(SpecCalcPrimitive, ANamedCollegeBonusNotesAllSpellsButRaisesOnlyTheCollegesSpells) {
    UseRuleGameDatabases();  // the spells' rows hold their colleges
    std::vector<CChar_Skill_Spell*> spells;
    // Two healing spells and one other spell. Their names are left empty and come from the
    // database rows.
    for (LONG id : {kHealingSpellId, kEmpathyHealingSpellId, LONG{160}}) {
        spells.push_back(File(character.GetSpells(), MakeSpell(BOOK_5, id, "")));
        // This must happen before the bonus. Here the colleges come only from the rows, not from
        // AddCollege.
        spells.back()->GetDisplayName();  // reads the row and with it the college abbreviations
    }
    CChar_Ad_Disad* item = Item(LIST_AD, 59, 4.0);
    item->SetSubOption(6);
    item->SetSubOptionSource(BOOK_12);

    // "Heal" is the college text to match. 4.0 and 2 are the cost and amount, and 6 of book #12 is
    // the item's variant.
    ApplyNamedCollegeSpellBonus(&character, character.GetSpells(), item, 59, SOURCE_ALL, EVERY_ID, 4.0, 2, 6, BOOK_12,
                                "Heal", LIST_AD);
    EXPECT_EQ(spells[0]->GetBonus(), 2);
    EXPECT_EQ(spells[1]->GetBonus(), 2);
    EXPECT_EQ(spells[2]->GetBonus(), 0);
    // Only the "All Spells" note is written, with no per-spell notes, even though the third spell
    // is not raised.
    EXPECT_EQ(Notes(character), (Strings{"+2 to All Spells from Item"}));
}

TEST_F(SpecCalcPrimitive, ACollegeGroupBonusGivesEachSpellTheAmountPlusItsOwnElementalModifier) {
    // Element 1 (Air), amount 1; the spells in both orders.
    struct Spell {
        LONG id;
        LONG colleges;
        LONG bonus;
    };
    // For Air each bonus is 1 plus the spell's elemental modifier. Earth gives 1 + (-2) = -1,
    // Water gives 1 + (-1) = 0, and Air and Divination give 1 + 0 = 1.
    const Spell spells[] = {{100, COLLEGEBIT_ELEMENTAL_EARTH, -1},
                            {101, COLLEGEBIT_ELEMENTAL_WATER, 0},
                            {102, COLLEGEBIT_ELEMENTAL_AIR, 1},
                            {103, COLLEGEBIT_DIVINATION, 1}};
    // The list is built in both orders. This shows that each spell's bonus depends only on its own
    // colleges and not on where it stands in the list.
    for (bool reversed : {false, true}) {
        // A new sheet for each order, so the second pass does not add to the first pass's bonuses.
        CChar_Character sheet;
        std::vector<std::pair<CChar_Skill_Spell*, LONG>> owned;
        for (int i = 0; i < 4; ++i) {
            const Spell& s = spells[reversed ? 3 - i : i];
            auto spell = MakeSpell(BOOK_5, s.id);
            spell->AddCollege(s.colleges);
            owned.emplace_back(File(sheet.GetSpells(), std::move(spell)), s.bonus);
        }
        CChar_Ad_Disad* item = Item(LIST_AD, 28, 10.0);
        item->SetSubOption(6);
        item->SetSubOptionSource(BOOK_30);
        ApplyCollegeGroupSpellBonus(&sheet, sheet.GetSpells(), item, 28, 10.0, 1, 6, BOOK_30, LIST_AD, ELEMENT_AIR);
        for (const auto& [spell, bonus] : owned) EXPECT_EQ(spell->GetBonus(), bonus) << "spell " << spell->GetID();
        // One note per call, naming All Spells, whatever each spell received.
        EXPECT_EQ(Notes(sheet), (Strings{"+1 to All Spells from Item"}));
    }
}

TEST_F(SpecCalcPrimitive, TheElementalModifierFollowsTheElementsRelationsToTheSpellsColleges) {
    struct Case {
        const char* spell;
        LONG colleges;
        int air, earth, fire, water;
    };
    // Opposed elements give -2 (Air and Earth, Fire and Water), and Air and Water or Earth and
    // Fire give -1. A college of several groups takes its highest value: Gate against Earth is
    // max(-2 from Air, -1 from Fire) = -1.
    const Case cases[] = {
        {"Air only", COLLEGEBIT_ELEMENTAL_AIR, 0, -2, 0, -1},
        {"Earth only", COLLEGEBIT_ELEMENTAL_EARTH, -2, 0, -1, 0},
        {"Fire only", COLLEGEBIT_ELEMENTAL_FIRE, 0, -1, 0, -2},
        {"Water only", COLLEGEBIT_ELEMENTAL_WATER, -1, 0, -2, 0},
        {"Meta-Spells, in every group", COLLEGEBIT_META_SPELLS, 0, 0, 0, 0},
        {"Gate, in the Air and Fire groups", COLLEGEBIT_GATE, 0, -1, 0, -1},
        {"Healing and Sound", COLLEGEBIT_HEALING | COLLEGEBIT_SOUND, 0, 0, 0, 0},
        {"Divination, in no group", COLLEGEBIT_DIVINATION, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto spell = MakeSpell(BOOK_12, 59);
        spell->AddCollege(c.colleges);
        const int expected[] = {c.air, c.earth, c.fire, c.water};
        // The index element - 1 assumes that ELEMENT_AIR is 1 and that the four elements run in
        // the column order air, earth, fire, water.
        for (int element = ELEMENT_AIR; element <= ELEMENT_WATER; ++element)
            EXPECT_EQ(GetElementalSpellModifier(spell.get(), element), expected[element - 1])
                << c.spell << ", element " << element;
        // Element numbers outside 1 to 4 give 0 for every spell.
        for (int element : {0, 5}) EXPECT_EQ(GetElementalSpellModifier(spell.get(), element), 0) << c.spell;
    }
    // An Earth spell of book #12 gives -2 against Air above. Book #5's spells 59 and 61 with the
    // same college give 0, so the book and ID also decide.
    for (LONG id : {59, 61}) {
        auto spell = MakeSpell(BOOK_5, id);
        spell->AddCollege(COLLEGEBIT_ELEMENTAL_EARTH);
        EXPECT_EQ(GetElementalSpellModifier(spell.get(), ELEMENT_AIR), 0) << "spell " << id << " of book #5";
    }
}

// ---- Attributes, movement and defences ----

TEST_F(SpecCalcPrimitive, FixedDefenceAndSpeedBonusesAddTheirAmountWithANote) {
    CChar_Ad_Disad* item = Item(LIST_AD, 13);
    ApplyDodgeBonus(&character, item, 13, 1, LIST_AD);
    ApplyParryBonus(&character, item, 13, 2, LIST_AD);
    ApplyBlockBonus(&character, item, 13, 3, LIST_AD);
    // The basic-speed bonus is kept as a double, so -1 is compared as -1.0.
    ApplyBasicSpeedBonus(&character, item, 13, -1, LIST_AD);
    // The other list code leaves Dodge at 1 and adds no fifth note.
    ApplyDodgeBonus(&character, Item(LIST_RACAD, 13), 13, 1, LIST_AD);  // another list code
    EXPECT_EQ(character.GetDodgeBonus(), 1);
    EXPECT_EQ(character.GetParryBonus(), 2);
    EXPECT_EQ(character.GetBlockBonus(), 3);
    EXPECT_EQ(character.GetBasicSpeedBonus(), -1.0);
    // Notes follow the call order. The negative amount is written with its minus sign instead of a
    // plus.
    EXPECT_EQ(Notes(character), (Strings{"+1 to Dodge from Item", "+2 to Parry from Item", "+3 to Block from Item",
                                         "-1 to Basic Speed from Item"}));
}

TEST_F(SpecCalcPrimitive, DescriptionBonusesAddTheItemsLevel) {
    CChar_Ad_Disad* item = Item(LIST_RACAD, 26);
    item->SetDescription("Hardy (+2)");
    // The level is still at its default here, so the bonus is just the description's 2, and the
    // origin keeps "(+2)".
    ApplyHitPointBonus(&character, item, 26, LIST_RACAD);
    // From here every bonus is 2 + 1 = 3, and the note names the item as "Hardy (+3)".
    item->SetLevel(1);
    ApplyFatigueBonus(&character, item, 26, LIST_RACAD);
    ApplySpellFatigueBonus(&character, item, 26, LIST_RACAD);
    ApplyMoveBonusFromDesc(&character, item, 26, LIST_RACAD);
    EXPECT_EQ(character.GetHitPointBonus(), 2);
    EXPECT_EQ(character.GetFatigueBonus(), 3);
    EXPECT_EQ(character.GetSpellFatigueBonus(), 3);
    EXPECT_EQ(character.GetMoveBonus(), 3.0);
    EXPECT_EQ(Notes(character), (Strings{"+2 to Hit Point Bonus from Hardy (+2)", "+3 to Fatigue Bonus from Hardy (+3)",
                                         "+3 to Spell Fatigue Bonus from Hardy (+3)", "+3 to Move from Hardy (+3)"}));
}

TEST_F(SpecCalcPrimitive, TheMoveMultiplierIsMultipliedWithoutANote) {
    CChar_Ad_Disad* item = Item(LIST_RACAD, 4);
    // The multiplier starts at 1. Each call multiplies it, so two calls of 0.5 give 0.25 rather
    // than 0.5.
    ScaleMoveMultiplier(&character, item, 4, LIST_RACAD, 0.5);
    EXPECT_EQ(character.GetMoveMultiplier(), 0.5);
    ScaleMoveMultiplier(&character, item, 4, LIST_RACAD, 0.5);
    EXPECT_EQ(character.GetMoveMultiplier(), 0.25);
    EXPECT_TRUE(Notes(character).empty());
}

TEST_F(SpecCalcPrimitive, PDAndDRByTotalPointsNeedTheExactPoints) {
    struct Case {
        double points;
        LONG dr;
        Strings texts;
    };
    // The rows ask for exactly 10 or 25 points. 10 matches only the first, 25 only the second (DR
    // 2, not 1 + 2), and 15 matches neither, leaving no DR and no notes.
    for (const Case& c : {Case{10, 1, {"Toughness DR+1"}}, Case{25, 2, {"Toughness DR+2"}}, Case{15, 0, {}}}) {
        CChar_Character sheet;
        // A new item for each case. It stays held until the test ends, while the sheet is
        // replaced.
        CChar_Ad_Disad* item = Item(LIST_AD, 40, c.points);
        item->RecalculateCost();  // total points = base cost
        ApplyDRBonus(&sheet, item, 40, 10, 1, "Toughness DR+1", LIST_AD);
        ApplyDRBonus(&sheet, item, 40, 25, 2, "Toughness DR+2", LIST_AD);
        EXPECT_EQ(sheet.GetDRBonus(), c.dr) << c.points << " points";
        Strings texts;
        for (int i = 0; i < sheet.GetDRNotes()->GetSize(); ++i) texts.push_back(sheet.GetDRNotes()->GetAt(i));
        EXPECT_EQ(texts, c.texts);
        // Each row that acts writes one DR note and one bonus note, so both counts are equal.
        EXPECT_EQ(Notes(sheet).size(), c.texts.size());
    }
    CChar_Ad_Disad* shield = Item(LIST_AD, 7, 10.0);
    shield->RecalculateCost();
    ApplyPDBonus(&character, shield, 7, 10, 1, "Shield PD+1", LIST_AD);
    // The points argument 10 equals the shield's total, so Parry rises by 1. The same row with 20
    // does nothing.
    ApplyParryBonusByPoints(&character, shield, 7, 1, LIST_AD, 10);
    ApplyParryBonusByPoints(&character, shield, 7, 1, LIST_AD, 20);
    EXPECT_EQ(character.GetPDBonus(), 1);
    EXPECT_EQ(character.GetPDNotes()->GetAt(0), "Shield PD+1");
    EXPECT_EQ(character.GetParryBonus(), 1);
    EXPECT_EQ(Notes(character), (Strings{"+1 to PD Bonus from Item", "+1 to Parry from Item"}));
}

TEST_F(SpecCalcPrimitive, RacialPDAndDRAreTheBaseCostInWholePointsOfTheirCost) {
    struct Case {
        double cost;
        LONG pd;
    };
    // The bonus is the cost in whole steps of 25. 50 gives 2, 74 (2.96) gives 2, 49 gives 1 and 24
    // gives 0.
    for (const Case& c : {Case{50, 2}, Case{74, 2}, Case{49, 1}, Case{24, 0}}) {
        CChar_Character sheet;
        ApplyRacialPDBonus(&sheet, Item(LIST_RACAD, 56, c.cost), 56, 25, "Passive Def PD+", LIST_RACAD);
        EXPECT_EQ(sheet.GetPDBonus(), c.pd) << c.cost;
        // The PD note is the row's text with the amount appended, even when it is 0 ("Passive Def
        // PD+0").
        EXPECT_EQ(sheet.GetPDNotes()->GetAt(0), "Passive Def PD+" + LongtoString(c.pd, 0));
        EXPECT_EQ(Notes(sheet), (Strings{"+" + LongtoString(c.pd, 0) + " to PD Bonus from Item"}));
    }
    CChar_Character noCost;
    // A separate sheet, so the earlier sheets' PD bonuses cannot hide this result.
    ApplyRacialPDBonus(&noCost, Item(LIST_RACAD, 56, 50), 56, 0, "Passive Def PD+", LIST_RACAD);
    EXPECT_EQ(noCost.GetPDBonus(), 0) << "a cost per point of 0 gives 0";

    struct DRCase {
        LONG subOption;
        const char* subTable;
        LONG dr;
    };
    // Both the sub-option 1 and the exact sub-table text must match. Changing either one leaves
    // the DR at 0.
    for (const DRCase& c : {DRCase{1, "Racial Advantages-Damage Resistance", 3},
                            DRCase{2, "Racial Advantages-Damage Resistance", 0}, DRCase{1, "Racial Advantages-Other", 0}}) {
        CChar_Character sheet;
        CChar_Ad_Disad* item = Item(LIST_RACAD, 11, 9.0);
        item->SetSubOption(c.subOption);
        item->SetSubOptionSource(BOOK_1);
        item->SetSubTable(c.subTable);
        ApplyRacialDRBonus(&sheet, item, 11, 3, "Dam Resis DR+", 1, "Racial Advantages-Damage Resistance", LIST_RACAD);
        EXPECT_EQ(sheet.GetDRBonus(), c.dr) << c.subOption << " " << c.subTable;
        // A row that does not act writes no DR note at all.
        EXPECT_EQ(sheet.GetDRNotes()->GetSize(), c.dr ? 1 : 0);
        if (c.dr) {
            EXPECT_EQ(sheet.GetDRNotes()->GetAt(0), "Dam Resis DR+3");
        }
    }
}

TEST_F(SpecCalcPrimitive, OnlyTheNaturalArmourRowOfTheItemsVariantActs) {
    CChar_Ad_Disad* fur = Item(LIST_RACAD, 12);
    // The item's variant is sub-option 3 of book #12.
    fur->SetSubOption(3);
    fur->SetSubOptionSource(BOOK_12);
    // This row is for sub-option 2, so it is skipped.
    ApplyNaturalDRBonus(&character, fur, 12, 1, 2, BOOK_12, "Average Fur DR+1", LIST_RACAD);
    ApplyNaturalPDBonus(&character, fur, 12, 1, 3, BOOK_12, "Thick Fur PD+1", LIST_RACAD);
    ApplyNaturalDRBonus(&character, fur, 12, 1, 3, BOOK_12, "Thick Fur DR+1", LIST_RACAD);
    // This row has the right sub-option but book #14, so it is skipped and the DR stays 1.
    ApplyNaturalDRBonus(&character, fur, 12, 1, 3, BOOK_14, "Other book DR+1", LIST_RACAD);
    EXPECT_EQ(character.GetPDBonus(), 1);
    EXPECT_EQ(character.GetDRBonus(), 1);
    EXPECT_EQ(character.GetPDNotes()->GetAt(0), "Thick Fur PD+1");
    EXPECT_EQ(character.GetDRNotes()->GetAt(0), "Thick Fur DR+1");
    // Only the two rows that acted write a bonus note.
    EXPECT_EQ(Notes(character), (Strings{"+1 to PD Bonus from Item", "+1 to DR Bonus from Item"}));
}

// Target puts owned advantages 38 of book #5 on the character. Holder makes the item, advantage
// 43. Adjust calls the primitive with a 20-point minimum and the given change.
class LinkedAdvantageCost : public SpecCalcPrimitive {
protected:
    // An owned advantage 38 of book #5 of the given points.
    CChar_Ad_Disad* Target(double points, double costModifier = 0.0) {
        auto target = MakeTrait(LIST_AD, BOOK_5, 38);
        target->SetCost(points);
        // The total is fixed from the cost before the modifier is set. The primitive then works on
        // that total and on the modifier.
        target->RecalculateCost();
        target->SetCostModifier(costModifier);
        return File(character.GetAdvantages(), std::move(target));
    }
    // The item: advantage 43 of the given points before its cost modifier.
    CChar_Ad_Disad* Holder(double points, double costModifier = 0.0) {
        CChar_Ad_Disad* item = Item(LIST_AD, 43, points);
        item->RecalculateCost();
        item->SetCostModifier(costModifier);
        return item;
    }
    void Adjust(CChar_Ad_Disad* item, double change) {
        AdjustLinkedAdvantageCost(&character, character.GetAdvantages(), item, 43, LIST_AD, 20.0, 38, BOOK_5, LIST_AD,
                                  change);
    }
    // Base-class members are built first, so the character exists when this snapshot of its
    // available points is taken.
    double available = character.GetPointsAvailable();
};

TEST_F(LinkedAdvantageCost, AnOwnedTargetCostsLessAndThePointsComeBack) {
    CChar_Ad_Disad* target = Target(10);
    CChar_Ad_Disad* second = Target(10);
    // The holder's 20 points meet the 20-point minimum exactly.
    Adjust(Holder(20), -5.0);
    EXPECT_EQ(target->GetTotalPoints(), 5.0);
    EXPECT_EQ(second->GetTotalPoints(), 5.0) << "every owned target, not only the first";
    // Each target gives back 5 points, so 10 come back in all and the points spent go to -10.
    EXPECT_EQ(character.GetPointsAvailable(), available + 10.0);
    EXPECT_EQ(character.GetPointsSpent(), -10.0);
    EXPECT_TRUE(Notes(character).empty());
}

TEST_F(LinkedAdvantageCost, ATargetNeverGoesBelowNothingAndItsNewModifierStartsFromTheItemsOwn) {
    CChar_Ad_Disad* small = Target(3);
    Adjust(Holder(25), -5.0);
    // A 3-point target given -5 ends at 0 points, not -2. The available points stay as they were.
    EXPECT_EQ(small->GetTotalPoints(), 0.0);
    EXPECT_EQ(character.GetPointsAvailable(), available);

    // The target's earlier modifier is replaced by the item's modifier plus the change.
    CChar_Ad_Disad* adjusted = Target(10, -2.0);
    Adjust(Holder(20, 1.0), -5.0);
    // The holder's modifier plus the change gives 1 + (-5) = -4, and the target's own -2 is
    // dropped.
    EXPECT_EQ(adjusted->GetCostModifier(), -4.0);
}

TEST_F(LinkedAdvantageCost, NothingChangesBelowTheMinimumOrWithoutTheTarget) {
    // No target is owned, so the call changes nothing.
    Adjust(Holder(25), -5.0);  // no target owned
    CChar_Ad_Disad* target = Target(10);
    // 19 points is below the 20-point minimum, so nothing changes.
    Adjust(Holder(19), -5.0);
    Adjust(Holder(21, -2.0), -5.0);  // 19 points with its modifier, 21 before it: enough
    // -2 from the holder plus -5 gives -7. The available points still rise by only 5, the size of
    // the change.
    EXPECT_EQ(target->GetCostModifier(), -7.0);
    EXPECT_EQ(character.GetPointsAvailable(), available + 5.0);
}

TEST_F(LinkedAdvantageCost, TheStepRuleLowersByEveryWholeStep) {
    struct Case {
        double points;
        double modifier;
    };
    // With steps of 15 points: 30 gives 2 steps (-10), 44 (2.93) still gives 2, 45 gives 3 (-15),
    // and 14 gives no whole step (0).
    for (const Case& c : {Case{30, -10}, Case{44, -10}, Case{45, -15}, Case{14, 0}}) {
        CChar_Ad_Disad* target = Target(40);
        CChar_Ad_Disad* item = Item(LIST_AD, 31, c.points);
        item->RecalculateCost();
        AdjustLinkedAdvantageCost2(&character, character.GetAdvantages(), item, 31, LIST_AD, 15.0, 38, BOOK_5, LIST_AD,
                                   -5.0);
        EXPECT_EQ(target->GetCostModifier(), c.modifier) << c.points << " points";
        // The case's target is removed, so each case owns only its own target.
        character.RemoveAdvantage(0);
    }
    CChar_Ad_Disad* target = Target(40);
    // A step of 0 points: the call leaves the target's modifier at 0 rather than dividing by zero.
    AdjustLinkedAdvantageCost2(&character, character.GetAdvantages(), Holder(30), 43, LIST_AD, 0.0, 38, BOOK_5,
                               LIST_AD, -5.0);
    EXPECT_EQ(target->GetCostModifier(), 0.0) << "a step of 0 points is no step";
}

// ---- Reaction and check modifiers ----

TEST_F(SpecCalcPrimitive, ReactionBonusesChangeBothReactionModifiersWithANoteEach) {
    ApplyReactionBonus(&character, Item(LIST_DISAD, 15), 15, -2, LIST_DISAD);
    // The row's list code is LIST_DISAD, so this LIST_AD item is ignored and both modifiers stay
    // at -2.
    ApplyReactionBonus(&character, Item(LIST_AD, 15), 15, -2, LIST_DISAD);  // another list code
    EXPECT_EQ(character.GetReactionBonus(), -2);
    EXPECT_EQ(character.GetOppositeSexReactionBonus(), -2);
    // One call writes two notes: one for each reaction modifier.
    EXPECT_EQ(Notes(character), (Strings{"-2 to Reaction from Item", "-2 to Reaction (Opposite Sex) from Item"}));
}

TEST_F(SpecCalcPrimitive, ReactionBySubOptionNeedsTheItemsBookAndVariant) {
    struct Case {
        const CString& source;
        LONG subOption;
        const CString& subOptionSource;
        LONG reaction, oppositeSex;
    };
    // Only the first case matches in all three respects: the item's book, its sub-option and the
    // sub-option's book. Every other case leaves both modifiers at 0.
    const Case cases[] = {{BOOK_5, 2, BOOK_5, 2, 4}, {BOOK_5, 4, BOOK_5, 0, 0}, {BOOK_5, 2, BOOK_12, 0, 0},
                          {BOOK_12, 2, BOOK_5, 0, 0}};
    for (const Case& c : cases) {
        CChar_Character sheet;
        CChar_Ad_Disad* item = Item(LIST_AD, 10);
        item->SetSource(c.source);
        item->SetSubOption(c.subOption);
        item->SetSubOptionSource(c.subOptionSource);
        for (LONG subOption : {1, 2, 3}) {
            // Each row holds the reaction and opposite-sex amounts for sub-option 1, 2 or 3. Only
            // the row matching the item's sub-option acts.
            const LONG amounts[][2] = {{1, 1}, {2, 4}, {2, 6}};
            ApplyReactionBonusBySubOption(&sheet, item, BOOK_5, 10, amounts[subOption - 1][0],
                                          amounts[subOption - 1][1], subOption, BOOK_5, LIST_AD);
        }
        EXPECT_EQ(sheet.GetReactionBonus(), c.reaction) << c.source << " " << c.subOption << " " << c.subOptionSource;
        EXPECT_EQ(sheet.GetOppositeSexReactionBonus(), c.oppositeSex);
        // A matching row writes two notes, one per modifier.
        EXPECT_EQ(Notes(sheet).size(), c.reaction ? 2u : 0u);
    }
}

TEST_F(SpecCalcPrimitive, EveryCheckModifierTakesItsFixedAmountOrTheDescriptionBonusWithoutTheLevel) {
    using Fixed = void (*)(CChar_Character*, CChar_Ad_Disad*, LONG, LONG, const CString&);
    using FromDesc = void (*)(CChar_Character*, CChar_Ad_Disad*, LONG, const CString&);
    struct Check {
        Fixed fixed;
        FromDesc fromDesc;
        // The getter is a pointer to a member function, so one loop can check all nine bonuses.
        LONG (CChar_Character::*get)() const;
        const char* subject;
    };
    const Check checks[] = {
        {ApplyHealthCheckBonus, ApplyHealthCheckBonusFromDesc, &CChar_Character::GetHealthCheckBonus, "Health Check"},
        {ApplyWillCheckBonus, ApplyWillCheckBonusFromDesc, &CChar_Character::GetWillCheckBonus, "Will Check"},
        {ApplyFrightCheckBonus, ApplyFrightCheckBonusFromDesc, &CChar_Character::GetFrightCheckBonus, "Fright Check"},
        {ApplyHearingCheckBonus, ApplyHearingCheckBonusFromDesc, &CChar_Character::GetHearingCheckBonus,
         "Hearing Check"},
        {ApplyPerceptionCheckBonus, ApplyPerceptionCheckBonusFromDesc, &CChar_Character::GetPerceptionCheckBonus,
         "Perception Check"},
        {ApplySmellTasteCheckBonus, ApplySmellTasteCheckBonusFromDesc, &CChar_Character::GetSmellTasteCheckBonus,
         "Smell/Taste Check"},
        {ApplyMentalStunCheckBonus, ApplyMentalStunCheckBonusFromDesc, &CChar_Character::GetMentalStunCheckBonus,
         "Mental Stun Check"},
        {ApplyPhysicalStunCheckBonus, ApplyPhysicalStunCheckBonusFromDesc, &CChar_Character::GetPhysicalStunCheckBonus,
         "Physical Stun Check"},
        {ApplyCripplingInjuryCheckBonus, ApplyCripplingInjuryCheckBonusFromDesc,
         &CChar_Character::GetCripplingInjuryCheckBonus, "Crippling Injury Check"},
    };
    for (const Check& check : checks) {
        CChar_Character sheet;
        CChar_Ad_Disad* described = Item(LIST_AD, 39);
        described->SetDescription("Strong Will (+3)");
        described->SetLevel(2);
        CChar_Ad_Disad* plain = Item(LIST_AD, 39);
        // -1000 sets the fixed part apart from the description parts, so the total shows each
        // part: -1000 + 3 + 0 = -997.
        check.fixed(&sheet, Item(LIST_DISAD, 19), 19, -1000, LIST_DISAD);
        // The description's 3 is added without the level 2, but the note names the item as "Strong
        // Will (+5)", with the level.
        check.fromDesc(&sheet, described, 39, LIST_AD);
        // A description with no number adds 0 and still writes a "+0" note.
        check.fromDesc(&sheet, plain, 39, LIST_AD);
        // The other list code adds nothing and writes no note.
        check.fromDesc(&sheet, described, 39, LIST_RACAD);  // another list code
        EXPECT_EQ((sheet.*check.get)(), -997) << check.subject;
        const CString subject = check.subject;
        EXPECT_EQ(Notes(sheet), (Strings{"-1000 to " + subject + " from Item", "+3 to " + subject + " from Strong Will (+5)",
                                         "+0 to " + subject + " from Item"}));
    }
    CChar_Ad_Disad* charming = Item(LIST_AD, 42);
    charming->SetDescription("Voice (+1)");
    // The description's 1 goes to both the general and the opposite-sex reaction modifiers.
    ApplyReactionBonusFromDesc(&character, charming, 42, LIST_AD);
    EXPECT_EQ(character.GetReactionBonus(), 1);
    EXPECT_EQ(character.GetOppositeSexReactionBonus(), 1);
}

}  // namespace

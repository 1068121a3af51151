// The basic rulebook's advantage and disadvantage rules as the host meets them: the
// special-calculation library loaded with dlopen, the advantage entry point bound by its
// decorated name, and characters and items built with the host's own copy of the model.
// Each case states what the item changes and the bonus notes it writes, in order.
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

// Book #5's items, and skills and spells of book #5 and #12 by default.
class Book5Rules : public SpecCalcHost {
protected:
    // Item always uses book #5 as the source. listCode chooses the ordinary or racial advantage or
    // disadvantage list, and the cost defaults to 0.
    CChar_Ad_Disad* Item(const CString& listCode, LONG id, const char* description, double cost = 0.0) {
        return SpecCalcHost::Item(BOOK_5, listCode, id, description, cost);
    }
    // Skills default to book #5 with no groups, while spells default to book #12 in the next
    // helper.
    CChar_Skill_Base* OwnSkill(LONG id, const char* name, LONG groups = 0, const CString& source = BOOK_5) {
        return SpecCalcHost::OwnSkill(source, id, name, groups);
    }
    CChar_Skill_Spell* OwnSpell(LONG id, const char* name, LONG colleges, const CString& source = BOOK_12) {
        return SpecCalcHost::OwnSpell(source, id, name, colleges);
    }
    // Files a racial advantage of book #1 on the fixture's character.
    void OwnRacial(LONG id, const char* description) { Own(BOOK_1, LIST_RACAD, id, description); }
};

// ---- Advantages ----

TEST_F(Book5Rules, CombatReflexesRaisesItsSkillTheDefencesAndTwoChecks) {
    // Fast-Draw is skill 61, the one skill Combat Reflexes raises.
    CChar_Skill_Base* skill = OwnSkill(61, "Fast-Draw");
    Process(Item(LIST_RACAD, 13, "Racial Reflexes"));  // the rows name "AD" only
    EXPECT_TRUE(Notes(character).empty());

    Process(Item(LIST_AD, 13, "Combat Reflexes"));
    EXPECT_EQ(skill->GetBonus(), 1);
    EXPECT_EQ(character.GetDodgeBonus(), 1);
    EXPECT_EQ(character.GetParryBonus(), 1);
    EXPECT_EQ(character.GetBlockBonus(), 1);
    EXPECT_EQ(character.GetFrightCheckBonus(), 2);
    EXPECT_EQ(character.GetMentalStunCheckBonus(), 6);
    // The notes come in the order the changes are made: the skill, then Dodge, Parry and Block,
    // then the two checks. Each note ends with the item's description.
    EXPECT_EQ(Notes(character), (Strings{"+1 to Fast-Draw from Combat Reflexes", "+1 to Dodge from Combat Reflexes",
                                         "+1 to Parry from Combat Reflexes", "+1 to Block from Combat Reflexes",
                                         "+2 to Fright Check from Combat Reflexes",
                                         "+6 to Mental Stun Check from Combat Reflexes"}));
}

TEST_F(Book5Rules, AppearanceGivesTheReactionsOfItsVariant) {
    // Each Case holds a sub-option and its book, with the reaction and opposite-sex reaction
    // bonuses it should give.
    struct Case {
        LONG subOption;
        const CString& subOptionSource;
        LONG reaction, oppositeSex;
    };
    // Variant 2 of book #5 gives +2 and +4, but the same number from book #12 gives nothing.
    // Variant 4 of book #5 also gives nothing, so the match needs both the number and the book.
    for (const Case& c : {Case{1, BOOK_5, 1, 1}, Case{2, BOOK_5, 2, 4}, Case{3, BOOK_5, 2, 6}, Case{2, BOOK_12, 0, 0},
                          Case{4, BOOK_5, 0, 0}}) {
        // A fresh sheet for each case keeps bonuses from earlier cases from adding up.
        CChar_Character sheet;
        // The call returns 1 in every case, including those that change nothing.
        EXPECT_EQ(specCalcAd(&sheet, Variant(Item(LIST_AD, 10, "Attractive"), c.subOption, c.subOptionSource), 1,
                             false),
                  1);
        EXPECT_EQ(sheet.GetReactionBonus(), c.reaction) << c.subOption << " of " << c.subOptionSource;
        EXPECT_EQ(sheet.GetOppositeSexReactionBonus(), c.oppositeSex) << c.subOption << " of " << c.subOptionSource;
        // Every case with a reaction bonus also has an opposite-sex bonus, and each writes one
        // note, so two notes are expected for those cases and none otherwise.
        EXPECT_EQ(Notes(sheet).size(), c.reaction ? 2u : 0u);
    }
}

TEST_F(Book5Rules, MagicalAptitudeRaisesEverySpellByItsVariantAndBaseCost) {
    struct Case {
        const char* variant;
        LONG subOption;
        const CString& subOptionSource;
        double cost;
        LONG bonus;
        bool note;
    };
    const CString none;
    // For the "any variant" rows the bonus follows the cost alone: 15 gives 1, 25 gives 2 and 35
    // gives 3. At 15.5 the bonus is 0, so the cost must match exactly. Book #12 variant 1 gives 2
    // at 13 but 0 at 10. Book #34 variant 5 rises from 6 to 9 with cost but writes no note.
    // Variant 3 of book #37 has no rows at all.
    const Case cases[] = {
        {"any variant at 15", 0, none, 15, 1, true},
        {"any variant at 25", 3, BOOK_37, 25, 2, true},
        {"any variant at 35", 2, BOOK_30, 35, 3, true},
        {"15.5 is not 15", 0, none, 15.5, 0, false},
        {"variant 1 of book #12 at 13", 1, BOOK_12, 13, 2, true},
        {"variant 1 of book #12 at 10", 1, BOOK_12, 10, 0, false},
        {"variant 4 of book #12 at 22", 4, BOOK_12, 22, 3, true},
        {"variant 2 of book #14 at 16", 2, BOOK_14, 16, 2, true},
        {"variant 1 of book #14 at 70", 1, BOOK_14, 70, 4, true},
        {"variant 2 of book #34 at 65", 2, BOOK_34, 65, 5, true},
        {"variant 4 of book #34 at 85", 4, BOOK_34, 85, 0, false},
        {"variant 5 of book #34 at 80", 5, BOOK_34, 80, 6, false},
        {"variant 5 of book #34 at 100", 5, BOOK_34, 100, 7, false},
        {"variant 5 of book #34 at 105", 5, BOOK_34, 105, 7, false},
        {"variant 5 of book #34 at 129", 5, BOOK_34, 129, 7, false},
        {"variant 5 of book #34 at 130", 5, BOOK_34, 130, 8, false},
        {"variant 5 of book #34 at 155", 5, BOOK_34, 155, 9, false},
        {"variant 5 of book #30 at 18", 5, BOOK_30, 18, 3, true},
        {"variant 3 of book #37 at 10 (no rows)", 3, BOOK_37, 10, 0, false},
    };
    for (const Case& c : cases) {
        CChar_Character sheet;
        std::vector<CChar_Skill_Spell*> spells;
        // Two spells are filed and the second is moved to book #30, to show the bonus reaches
        // spells of either book.
        for (LONG id : {200, 201}) spells.push_back(File(sheet.GetSpells(), MakeSpell(BOOK_12, id, "Seek Water")));
        spells[1]->SetSource(BOOK_30);
        CChar_Ad_Disad* magery = Variant(Item(LIST_AD, 28, "Magical Aptitude", c.cost), c.subOption, c.subOptionSource);
        specCalcAd(&sheet, magery, 1, true);
        for (CChar_Skill_Spell* spell : spells) EXPECT_EQ(spell->GetBonus(), c.bonus) << c.variant;
        // The expected note puts the bonus after a plus sign and formats it with LongtoString and
        // no decimals.
        const Strings notes = c.note ? Strings{"+" + LongtoString(c.bonus, 0) + " to All Spells from Magical Aptitude"}
                                     : Strings{};
        EXPECT_EQ(Notes(sheet), notes) << c.variant;
    }
}

TEST_F(Book5Rules, MagicalAptitudeNotesAllSpellsAlsoWithoutSpells) {
    // The note is written even with no spells owned: 25 points give +2.
    Process(Item(LIST_AD, 28, "Magical Aptitude", 25.0));
    EXPECT_EQ(Notes(character), (Strings{"+2 to All Spells from Magical Aptitude"}));
}

TEST_F(Book5Rules, MagicalAptitudeOfBook14BringsSecretTrueNameOnce) {
    CChar_Skill_Spell* spell = OwnSpell(200, "Seek Water", COLLEGEBIT_KNOWLEDGE);
    CChar_Ad_Disad* magery = Variant(Item(LIST_AD, 28, "Magical Aptitude", 70.0), 1, BOOK_14);
    // Points spent are recorded first so that the test can show the added disadvantage lowers them
    // by 20.
    const double spent = character.GetPointsSpent();

    Process(magery, true);
    EXPECT_EQ(character.GetDisadvantageCount(), 0) << "noNewItems adds nothing";
    // Two further calls follow. The bonus adds up to 12, three times +4, while the disadvantage is
    // added only once.
    Process(magery);
    Process(magery);
    EXPECT_EQ(spell->GetBonus(), 12);
    ASSERT_EQ(character.GetDisadvantageCount(), 1);
    const auto* secret = static_cast<CChar_Ad_Disad*>(character.GetDisadvantageAt(0));
    EXPECT_EQ(secret->GetID(), 95);
    EXPECT_EQ(secret->GetSource(), BOOK_5);
    EXPECT_EQ(secret->GetTypeCode(), LIST_DISAD);
    EXPECT_EQ(secret->GetDescription(), "Secret: True Name");
    EXPECT_EQ(secret->GetTotalPoints(), -20.0);
    EXPECT_EQ(character.GetPointsSpent(), spent - 20.0);
    // Each of the three calls writes the same note, and the added disadvantage writes none.
    EXPECT_EQ(Notes(character), Strings(3, "+4 to All Spells from Magical Aptitude")) << "no note of its own";
}

TEST_F(Book5Rules, SecretTrueNameCountsAsHeldOnlyByItsExactBookIdListAndText) {
    // Each Case describes the disadvantage already held and how many items the call should add.
    struct Case {
        const char* held;
        const CString& source;
        const CString& listCode;
        const char* description;
        int added;
    };
    // Only the exact book, list and text stop the addition. Changing the book, using the racial
    // list or altering the text each leads to one more disadvantage.
    for (const Case& c : {Case{"the same", BOOK_5, LIST_DISAD, "Secret: True Name", 0},
                          Case{"another book's", BOOK_12, LIST_DISAD, "Secret: True Name", 1},
                          Case{"a racial one", BOOK_5, LIST_RACDISAD, "Secret: True Name", 1},
                          Case{"another text", BOOK_5, LIST_DISAD, "Secret: True Name (Hidden)", 1}}) {
        CChar_Character sheet;
        // The held trait is id 95 in every case. Only its source, list and description vary.
        File(sheet.GetDisadvantages(), MakeTrait(c.listCode, c.source, 95))->SetDescription(c.description);
        specCalcAd(&sheet, Variant(Item(LIST_AD, 28, "Magical Aptitude", 70.0), 1, BOOK_14), 1, false);
        EXPECT_EQ(sheet.GetDisadvantageCount(), 1 + c.added) << c.held;
    }
}

TEST_F(Book5Rules, MageryOfCollegesRaisesItsCollegesAndZeroesEveryOtherSpell) {
    CChar_Skill_Spell* fire = OwnSpell(200, "Fireball", COLLEGEBIT_ELEMENTAL_FIRE);
    CChar_Skill_Spell* light = OwnSpell(201, "Light", COLLEGEBIT_LIGHT_DARK);
    // Light starts with a bonus of 3 and a base level of 12, so the test can show that both are
    // reset to zero.
    light->SetBonus(3);
    light->SetBaseLevel(12);
    // The college set is Fire and Movement. With variant 1 of book #30 at 16 points, the Fire
    // spell gains +2.
    auto magery = MakeMageryTrait(BOOK_5, 28, COLLEGEBIT_ELEMENTAL_FIRE | COLLEGEBIT_MOVEMENT);
    magery->SetDescription("Fire Magery");
    magery->SetCost(16.0);
    Variant(magery.get(), 1, BOOK_30);

    Process(magery.get());
    EXPECT_EQ(fire->GetBonus(), 2);
    EXPECT_EQ(light->GetBonus(), 0);
    EXPECT_EQ(light->GetBaseLevel(), 0);
    EXPECT_EQ(Notes(character), (Strings{"+2 to All Spells from Fire Magery"}));

    // The same variant on an advantage without a college set changes nothing.
    Process(Variant(Item(LIST_AD, 28, "Magical Aptitude", 16.0), 1, BOOK_30));
    // The Fire spell stays at 2 and no note is added.
    EXPECT_EQ(fire->GetBonus(), 2);
    EXPECT_EQ(Notes(character).size(), 1u);
}

TEST_F(Book5Rules, ElementalMageryGivesEachSpellItsElementsModifier) {
    // Each Spell holds the bonus expected under each element's variant.
    struct Spell {
        const char* name;
        LONG id;
        const CString& source;
        LONG colleges;
        LONG air, earth, fire, water;  // the bonus at +3 for the variant of each element
    };
    // Under the Air variant, the Air spell gets 3, the Earth spell 1, the Fire spell 3 and the
    // Water spell 2. Meta-Spells and Divination get 3 under every element. Book #5 spells 59 and
    // 61 always get 3, while the same spell 59 from book #12 follows its Earth college.
    const Spell spells[] = {
        {"Air", 200, BOOK_12, COLLEGEBIT_ELEMENTAL_AIR, 3, 1, 3, 2},
        {"Earth", 201, BOOK_12, COLLEGEBIT_ELEMENTAL_EARTH, 1, 3, 2, 3},
        {"Fire", 202, BOOK_12, COLLEGEBIT_ELEMENTAL_FIRE, 3, 2, 3, 1},
        {"Water", 203, BOOK_12, COLLEGEBIT_ELEMENTAL_WATER, 2, 3, 1, 3},
        {"Meta-Spells", 204, BOOK_12, COLLEGEBIT_META_SPELLS, 3, 3, 3, 3},
        {"Divination, no group", 205, BOOK_12, COLLEGEBIT_DIVINATION, 3, 3, 3, 3},
        {"book #5 spell 59", 59, BOOK_5, COLLEGEBIT_ELEMENTAL_EARTH, 3, 3, 3, 3},
        {"book #5 spell 61", 61, BOOK_5, COLLEGEBIT_ELEMENTAL_FIRE, 3, 3, 3, 3},
        {"book #12 spell 59", 59, BOOK_12, COLLEGEBIT_ELEMENTAL_EARTH, 1, 3, 2, 3},
    };
    // expected[element - 1] reads the columns in the order Air, Earth, Fire, Water, starting from
    // ELEMENT_AIR.
    for (LONG element = ELEMENT_AIR; element <= ELEMENT_WATER; ++element) {
        CChar_Character sheet;
        std::vector<CChar_Skill_Spell*> owned;
        for (const Spell& s : spells) {
            owned.push_back(File(sheet.GetSpells(), MakeSpell(s.source, s.id, s.name)));
            owned.back()->AddCollege(s.colleges);
        }
        // Variants 6 to 9 of book #30 are bound to Air, Earth, Fire and Water.
        specCalcAd(&sheet, Variant(Item(LIST_AD, 28, "Magical Aptitude", 22.0), 5 + element, BOOK_30), 1, false);
        for (size_t i = 0; i < owned.size(); ++i) {
            const LONG expected[] = {spells[i].air, spells[i].earth, spells[i].fire, spells[i].water};
            EXPECT_EQ(owned[i]->GetBonus(), expected[element - 1]) << spells[i].name << ", element " << element;
        }
        // The note always reads +3, whatever each spell received.
        EXPECT_EQ(Notes(sheet), (Strings{"+3 to All Spells from Magical Aptitude"}));
    }
}

TEST_F(Book5Rules, LanguageTalentRaisesItsSkillsThenItsOwnLevelForTheRacialAdvantage) {
    CChar_Skill_Base* linguistics = OwnSkill(93, "Linguistics");
    CChar_Skill_Base* languages = OwnSkill(99, "Languages");
    // The talent starts at level 1, and its description reads "(+2)".
    CChar_Ad_Disad* talent = Item(LIST_AD, 22, "Language Talent (+2)");
    talent->SetLevel(1);

    Process(talent);
    EXPECT_EQ(linguistics->GetBonus(), 3);
    EXPECT_EQ(languages->GetBonus(), 3);
    EXPECT_EQ(character.GetSkillSlotA()->GetBonus(), 0) << "an empty slot is left alone";
    // Without the racial advantage the talent's own level is left at 1.
    EXPECT_EQ(talent->GetLevel(), 1);

    OwnRacial(10, "Elven Heritage");
    // Slot A gets id 120 so the second call has a filled slot to raise.
    character.GetSkillSlotA()->SetID(120);  // a skill the host put in the slot
    // The skill bonuses add to those of the first call: Linguistics goes from 3 to 6. Slot A gains
    // 3, and the talent's level rises to 3.
    Process(talent);
    EXPECT_EQ(linguistics->GetBonus(), 6);
    EXPECT_EQ(character.GetSkillSlotA()->GetBonus(), 3);
    EXPECT_EQ(talent->GetLevel(), 3);
    // The list holds four skill notes and one note from Elven Heritage, with none for slot A. The
    // talent's name reads "(+3)" in the skill notes and "(+5)" in the racial one.
    EXPECT_EQ(Notes(character),
              (Strings{"+3 to Linguistics from Language Talent (+3)", "+3 to Languages from Language Talent (+3)",
                       "+3 to Linguistics from Language Talent (+3)", "+3 to Languages from Language Talent (+3)",
                       "+2 to Language Talent (+5) from Elven Heritage"}));
}

TEST_F(Book5Rules, ToughnessGivesDRAtTenAndTwentyFivePointsOnly) {
    struct Case {
        double points;
        LONG dr;
        const char* text;
    };
    // Only 10 and 25 points give DR. 15 points give neither a bonus nor a note.
    for (const Case& c : {Case{10, 1, "Toughness DR+1"}, Case{25, 2, "Toughness DR+2"}, Case{15, 0, nullptr}}) {
        CChar_Character sheet;
        specCalcAd(&sheet, Item(LIST_AD, 40, "Toughness", c.points), 1, false);
        EXPECT_EQ(sheet.GetDRBonus(), c.dr) << c.points;
        // The DR notes are a separate list holding "Toughness DR+N", besides the usual bonus note.
        ASSERT_EQ(sheet.GetDRNotes()->GetSize(), c.text ? 1 : 0) << c.points;
        if (c.text) {
            EXPECT_EQ(sheet.GetDRNotes()->GetAt(0), c.text);
            EXPECT_EQ(Notes(sheet), (Strings{"+" + LongtoString(c.dr, 0) + " to DR Bonus from Toughness"}));
        }
    }
}

TEST_F(Book5Rules, TheLinkedAdvantageCostsLessFromTwentyPointsOn) {
    // The target is advantage 38 at 10 points, recalculated so that its total matches the cost
    // before Mana Link is processed.
    auto target = MakeTrait(LIST_AD, BOOK_5, 38);
    target->SetCost(10.0);
    target->RecalculateCost();
    CChar_Ad_Disad* owned = File(character.GetAdvantages(), std::move(target));
    const double available = character.GetPointsAvailable();

    // At 19 points the linked advantage stays at 10. At 20 it drops to 5, available points rise by
    // 5, and no note is written.
    Process(Item(LIST_AD, 43, "Mana Link", 19.0));
    EXPECT_EQ(owned->GetTotalPoints(), 10.0);
    Process(Item(LIST_AD, 43, "Mana Link", 20.0));
    EXPECT_EQ(owned->GetTotalPoints(), 5.0);
    EXPECT_EQ(character.GetPointsAvailable(), available + 5.0);
    EXPECT_TRUE(Notes(character).empty());
}

// ---- Disadvantages ----

TEST_F(Book5Rules, UglinessGivesTheReactionOfItsVariant) {
    Process(Variant(Item(LIST_DISAD, 6, "Ugly"), 3, BOOK_5));
    // Variant 6 adds nothing, so the totals and notes come from Ugly's variant 3 alone.
    Process(Variant(Item(LIST_DISAD, 6, "Monstrous"), 6, BOOK_5));
    EXPECT_EQ(character.GetReactionBonus(), -4);
    EXPECT_EQ(character.GetOppositeSexReactionBonus(), -4);
    EXPECT_EQ(Notes(character), (Strings{"-4 to Reaction from Ugly", "-4 to Reaction (Opposite Sex) from Ugly"}));
}

TEST_F(Book5Rules, DeafnessTakesTheHearingCheckAwayAndSharesItsBonusWithItsPair) {
    CChar_Skill_Base* s93 = OwnSkill(93, "Linguistics");
    CChar_Skill_Base* s98 = OwnSkill(98, "Sign Language");
    CChar_Skill_Base* s76 = OwnSkill(76, "Lip Reading");
    CChar_Skill_Base* s146 = OwnSkill(146, "Observation");

    // Linguistics loses 3 and the other three skills gain 3. The hearing check loses 1000.
    Process(Item(LIST_DISAD, 19, "Deafness"));
    EXPECT_EQ(s93->GetBonus(), -3);
    EXPECT_EQ(s98->GetBonus(), 3);
    EXPECT_EQ(s76->GetBonus(), 3);
    EXPECT_EQ(s146->GetBonus(), 3);
    EXPECT_EQ(character.GetHearingCheckBonus(), -1000);
    EXPECT_EQ(Notes(character), (Strings{"-3 to Linguistics from Deafness", "+3 to Sign Language from Deafness",
                                         "+3 to Lip Reading from Deafness", "+3 to Observation from Deafness",
                                         "-1000 to Hearing Check from Deafness"}));

    // Disadvantage 48 held: skills 76 and 146 keep what they have, from either side.
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 48));
    // The second call lowers the hearing check again, to -2000, but skill 76 stays at 3.
    Process(Item(LIST_DISAD, 19, "Deafness"));
    EXPECT_EQ(s76->GetBonus(), 3);
    EXPECT_EQ(character.GetHearingCheckBonus(), -2000);
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 19));
    Process(Item(LIST_DISAD, 48, "Mute"));
    EXPECT_EQ(s146->GetBonus(), 3);
}

TEST_F(Book5Rules, TheSmellAndTasteCheckLosesAThousand) {
    Process(Item(LIST_DISAD, 49, "No Sense of Smell/Taste"));
    EXPECT_EQ(character.GetSmellTasteCheckBonus(), -1000);
    EXPECT_EQ(Notes(character), (Strings{"-1000 to Smell/Taste Check from No Sense of Smell/Taste"}));
}

TEST_F(Book5Rules, Disadvantage66LowersItsTwelveSkillsByItsBaseCost) {
    // The twelve ids are all of book #5 and all receive the same bonus.
    const LONG ids[] = {2, 18, 38, 51, 62, 96, 104, 126, 136, 141, 160, 165};
    struct Case {
        double cost;
        LONG bonus;
    };
    // -5 gives -1 and -10 gives -2. -15 has no row and gives nothing.
    for (const Case& c : {Case{-5.0, -1}, Case{-10.0, -2}, Case{-15.0, 0}}) {
        CChar_Character sheet;
        std::vector<CChar_Skill_Base*> skills;
        for (LONG id : ids) skills.push_back(File(sheet.GetSkills(), MakeSkill(BOOK_5, id, "Social Skill")));
        // Skill 2 of book #12 shares an id with a listed skill but comes from another book, so it
        // is untouched.
        CChar_Skill_Base* other = File(sheet.GetSkills(), MakeSkill(BOOK_12, 2, "Other book"));
        specCalcAd(&sheet, Item(LIST_DISAD, 66, "Shyness", c.cost), 1, false);
        for (CChar_Skill_Base* skill : skills) EXPECT_EQ(skill->GetBonus(), c.bonus) << c.cost << ", " << skill->GetID();
        EXPECT_EQ(other->GetBonus(), 0);
        ASSERT_EQ(Notes(sheet).size(), c.bonus ? 12u : 0u);
        if (c.bonus) {
            // Only the first of the twelve notes is checked. Its negative number carries its own
            // sign.
            EXPECT_EQ(Notes(sheet)[0], LongtoString(c.bonus, 0) + " to Social Skill from Shyness");
        }
    }
}

TEST_F(Book5Rules, OdiousHabitsReactionIsTheBonusItsDisplayNameShows) {
    // The reaction equals the "-2" shown in the item's display name.
    Process(Item(LIST_DISAD, 63, "Odious Habit (-2)"));
    EXPECT_EQ(character.GetReactionBonus(), -2);
    EXPECT_EQ(character.GetOppositeSexReactionBonus(), -2);
    EXPECT_EQ(Notes(character), (Strings{"-2 to Reaction from Odious Habit (-2)",
                                         "-2 to Reaction (Opposite Sex) from Odious Habit (-2)"}));
}

TEST_F(Book5Rules, ANamedSkillInThePenalisedGroupLosesTwice) {
    CChar_Skill_Base* named = OwnSkill(122, "Sword", SKILLGROUP_COMBAT_WEAPON);
    CChar_Skill_Base* inGroup = OwnSkill(300, "Axe", SKILLGROUP_COMBAT_WEAPON);
    CChar_Skill_Base* outside = OwnSkill(301, "Cooking");
    Process(Item(LIST_DISAD, 52, "One Arm"));
    EXPECT_EQ(named->GetBonus(), -6);
    EXPECT_EQ(inGroup->GetBonus(), -3);
    EXPECT_EQ(outside->GetBonus(), 0);
    // Sword appears in the group pass beside Axe, then again on its own row, so it loses 3 twice,
    // 6 in all.
    EXPECT_EQ(Notes(character), (Strings{"-3 to Sword from One Arm", "-3 to Axe from One Arm", "-3 to Sword from One Arm"}));
}

TEST_F(Book5Rules, LameLowersMoveOrLimitsItAndPenalisesTheCombatSkillsOnce) {
    struct Case {
        LONG subOption;
        double basicSpeedBonus, moveLimit;
        const char* moveNote;  // null: none
        LONG penalty;
    };
    // Sub-option 0 changes neither speed nor move, keeps the move limit at -1 and penalises by 0.
    // Sub-option 1 takes 3 from basic speed. Sub-options 2 and 3 cap Move at 2 and 0. Their
    // penalties are 3 and 6.
    const Case cases[] = {{0, 0.0, -1.0, nullptr, 0},
                          {1, -3.0, -1.0, "-3 to Move from Lame", 3},
                          {2, 0.0, 2.0, "-6 to Move (Max 2) from Lame", 6},
                          {3, 0.0, 0.0, "-6 to Move (Max 0) from Lame", 6}};
    for (const Case& c : cases) {
        CChar_Character sheet;
        auto own = [&](const CString& source, LONG id, const char* name, LONG groups) {
            CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(source, id, name));
            skill->SetGroups(groups);
            return skill;
        };
        // The penalised skills are melee, block, a skill in both groups, book #5 skill 3 with no
        // groups, and book #5 skill 194 in the melee group. Each loses the penalty once.
        const std::vector<CChar_Skill_Base*> penalised = {
            own(BOOK_12, 300, "Broadsword", SKILLGROUP_CW_MELEE),
            own(BOOK_12, 301, "Shield", SKILLGROUP_CW_BLOCK),
            own(BOOK_12, 302, "Cloak", SKILLGROUP_CW_MELEE | SKILLGROUP_CW_BLOCK),
            own(BOOK_5, 3, "Acrobatics", 0),
            own(BOOK_5, 194, "Running", SKILLGROUP_CW_MELEE),
        };
        // Skill 3 of book #14 and a ranged skill are left alone.
        CChar_Skill_Base* otherBook = own(BOOK_14, 3, "Acrobatics (other book)", 0);
        CChar_Skill_Base* ranged = own(BOOK_12, 303, "Bow", SKILLGROUP_CW_RANGED);

        specCalcAd(&sheet, Variant(Item(LIST_DISAD, 42, "Lame"), c.subOption, BOOK_5), 1, false);
        EXPECT_EQ(sheet.GetBasicSpeedBonus(), c.basicSpeedBonus) << c.subOption;
        EXPECT_EQ(sheet.GetMoveLimit(), c.moveLimit) << c.subOption;
        Strings notes;
        if (c.moveNote) notes.push_back(c.moveNote);
        for (CChar_Skill_Base* skill : penalised) {
            EXPECT_EQ(skill->GetBonus(), -c.penalty) << c.subOption << ", " << skill->GetName();
            // Every penalised skill gets a note even when the penalty is 0, and that note is
            // written "+0". The move note comes first.
            notes.push_back((c.penalty ? "-" : "+") + LongtoString(c.penalty, 0) + " to " + skill->GetName() +
                            " from Lame");
        }
        EXPECT_EQ(otherBook->GetBonus(), 0);
        EXPECT_EQ(ranged->GetBonus(), 0);
        EXPECT_EQ(Notes(sheet), notes) << c.subOption;
    }
}

TEST_F(Book5Rules, RacialItemsOfTheBasicRulebookMatchNoRow) {
    OwnSkill(3, "Acrobatics", SKILLGROUP_CW_MELEE);
    OwnSkill(61, "Fast-Draw");
    // The racial lists of book #5 items for Lame, Deafness and Magical Aptitude change nothing and
    // write no notes.
    Process(Variant(Item(LIST_RACDISAD, 42, "Lame"), 1, BOOK_5));
    Process(Item(LIST_RACDISAD, 19, "Deafness"));
    Process(Item(LIST_RACAD, 28, "Magical Aptitude", 15.0));
    EXPECT_TRUE(Notes(character).empty());
    EXPECT_EQ(character.GetBasicSpeedBonus(), 0.0);
    EXPECT_EQ(character.GetHearingCheckBonus(), 0);
}

}  // namespace

// The basic rulebook's skill rules as the host meets them through the loaded
// special-calculation library: a skill processed while the character owns the items the
// rows name gets their bonuses and notes; the rules of the rule set's own (the move limit,
// the tech level, the skill speed, the tenths of skills 99 and 93) and the bands of the IQ.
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

// Fixture for book #5's skill rules; the tests that need a fresh sheet per case build their own
// CChar_Character and call specCalcSkill on it directly, while the others use the fixture's shared
// character through Own, OwnSkill and Process.
class Book5Skills : public SpecCalcHost {
protected:
    // A skill of book #5 at a level before its bonus, processed as the host adds it.
    CChar_Skill_Base* AddSkill(LONG id, const char* name, LONG level = 10, LONG groups = 0) {
        // The skill is filed on the character first, so it is already in the skills list when the
        // rules walk it.
        CChar_Skill_Base* skill = OwnSkill(BOOK_5, id, name, groups);
        // The base level is set before Process so that rules reading the level, such as the tenth
        // of Languages, see it.
        skill->SetBaseLevel(level);
        Process(skill);
        return skill;
    }
};

// The three advantages give +1, +2 and +3, summed to 6, each with its own note. Racial Reflexes is
// filed under LIST_RACAD, and the expected notes show it adds nothing.
TEST_F(Book5Skills, FastDrawTakesEachOfItsThreeAdvantagesWithANoteEach) {
    Own(BOOK_5, LIST_AD, 13, "Combat Reflexes");
    Own(BOOK_14, LIST_AD, 2, "Trained Reflexes");
    Own(BOOK_14, LIST_AD, 3, "Master Reflexes");
    Own(BOOK_14, LIST_RACAD, 3, "Racial Reflexes");  // another list code
    CChar_Skill_Base* skill = AddSkill(61, "Fast-Draw");
    EXPECT_EQ(skill->GetBonus(), 6);
    EXPECT_EQ(Notes(character),
              (Strings{"+1 to Fast-Draw from Combat Reflexes", "+2 to Fast-Draw from Trained Reflexes",
                       "+3 to Fast-Draw from Master Reflexes"}));
}

// Every id here is expected to get zero bonus and no note. The disadvantage shares advantage 9's
// ID, but its list code differs, so it never counts as that advantage.
TEST_F(Book5Skills, ASkillWithoutRowsOrWithoutTheItemsIsLeftAlone) {
    Own(BOOK_5, LIST_AD, 13, "Combat Reflexes");
    Own(BOOK_5, LIST_DISAD, 9, "Not Absolute Direction");  // advantage 9's ID as a disadvantage
    // Each skill is processed on the same character, so a note left by any of them would show in
    // the check after the loop.
    for (LONG id : {1, 7, 60}) EXPECT_EQ(AddSkill(id, "Skill")->GetBonus(), 0) << id;
    EXPECT_TRUE(Notes(character).empty());
}

// Both items qualify, yet the bonus is 4 rather than 8, and only the first one filed is named in
// the note.
TEST_F(Book5Skills, TheFirstOfTwoQualifyingItemsCountsOnce) {
    Own(BOOK_5, LIST_AD, 9, "Absolute Direction");
    Own(BOOK_5, LIST_AD, 9, "Absolute Direction Again");
    EXPECT_EQ(AddSkill(7, "Navigation")->GetBonus(), 4);
    EXPECT_EQ(Notes(character), (Strings{"+4 to Navigation from Absolute Direction"}));
}

// Shyness is matched by its exact total points. -5 gives -1 and -10 gives -2, while -15 and the
// in-between -5.5 match no row and give 0.
TEST_F(Book5Skills, ShynessCountsByItsTotalPointsHere) {
    struct Case {
        double points;
        LONG bonus;
    };
    for (const Case& c : {Case{-5.0, -1}, Case{-10.0, -2}, Case{-15.0, 0}, Case{-5.5, 0}}) {
        CChar_Character sheet;
        // The disadvantage is filed with the case's points and then renamed, so the note can name
        // "Shyness".
        File(sheet.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 66, c.points))->SetDescription("Shyness");
        CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(BOOK_5, 2, "Acting"));
        specCalcSkill(&sheet, skill, 1);
        EXPECT_EQ(skill->GetBonus(), c.bonus) << c.points;
        // A note is written only when the bonus is not zero, so the cases of 0 expect an empty
        // list.
        EXPECT_EQ(Notes(sheet).size(), c.bonus ? 1u : 0u) << c.points;
    }
}

// Owning both Mute and Deafness still gives +3 only once. The note names Deafness, though Mute was
// filed first.
TEST_F(Book5Skills, LipReadingTakesEitherDisadvantageOnceNamingTheFirstPairsItem) {
    Own(BOOK_5, LIST_DISAD, 48, "Mute");
    Own(BOOK_5, LIST_DISAD, 19, "Deafness");
    EXPECT_EQ(AddSkill(76, "Lip Reading")->GetBonus(), 3);
    EXPECT_EQ(Notes(character), (Strings{"+3 to Lip Reading from Deafness"}));
}

// The bonus comes from the description's +2 plus the level 1, which gives 3. The note shows the
// description with that sum, "(+3)".
TEST_F(Book5Skills, LanguageTalentAddsItsDescriptionBonusAndLevelToLinguistics) {
    CChar_Ad_Disad* talent = Own(BOOK_5, LIST_AD, 22, "Language Talent (+2)");
    talent->SetLevel(1);
    EXPECT_EQ(AddSkill(93, "Linguistics")->GetBonus(), 3);
    EXPECT_EQ(Notes(character), (Strings{"+3 to Linguistics from Language Talent (+3)"}));
}

// Only option 2 with its option source BOOK_5 gives the +3. Changing either the number or the
// source gives 0, and no case writes a note.
TEST_F(Book5Skills, ElectronicsGainsFromItsAdvantageOnlyWithItsOption) {
    Own(BOOK_5, LIST_AD, 30, "Gadgeteer");
    struct Case {
        LONG option;
        const CString& optionSource;
        LONG bonus;
    };
    // All three skills go onto the fixture's one character, so the final empty-notes check covers
    // every case together.
    for (const Case& c : {Case{2, BOOK_5, 3}, Case{1, BOOK_5, 0}, Case{2, BOOK_12, 0}}) {
        CChar_Skill_Base* skill = OwnSkill(BOOK_5, 56, "Electronics");
        skill->SetOption(c.option);
        skill->SetOptionSource(c.optionSource);
        Process(skill);
        EXPECT_EQ(skill->GetBonus(), c.bonus) << c.option << " of " << c.optionSource;
    }
    EXPECT_TRUE(Notes(character).empty());
}

// Skill 26 falls by 2 when the ST total is 11 instead of 13. Skill 70 falls by 2 when DX is 8
// instead of 10, and it ignores an ST of 8.
TEST_F(Book5Skills, StrengthAndDexterityBelowTheirMinimumLowerTheirSkills) {
    struct Case {
        LONG skillId;
        LONG st, dx;
        LONG bonus;
        const char* note;
    };
    const Case cases[] = {
        {26, 13, 10, 0, nullptr}, {26, 11, 10, -2, "-2 to Skill from Strength"},
        {70, 13, 10, 0, nullptr}, {70, 13, 8, -2, "-2 to Skill from Dexterity"},
        {70, 8, 10, 0, nullptr},
    };
    for (const Case& c : cases) {
        CChar_Character sheet;
        // A base one below the case's ST plus a modifier of 1 reaches the case's total. This shows
        // the rule reads the total and not the base.
        sheet.SetBaseST(c.st - 1);
        sheet.SetSTModifier(1);  // the totals count
        sheet.SetBaseDX(c.dx);
        CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(BOOK_5, c.skillId, "Skill"));
        specCalcSkill(&sheet, skill, 1);
        EXPECT_EQ(skill->GetBonus(), c.bonus) << c.skillId << " at ST " << c.st << ", DX " << c.dx;
        EXPECT_EQ(Notes(sheet), c.note ? Strings{c.note} : Strings{});
    }
}

// The bands are read from the cases: an IQ total of 9 gives 0, 10 and 11 give +1, and 12 up to 18
// give +2.
TEST_F(Book5Skills, TheIQSkillsGainByTheBandOfTheIQTotal) {
    struct Case {
        LONG iq;
        LONG bonus;
    };
    for (LONG skillId : {20, 25, 77, 78}) {
        for (const Case& c : {Case{9, 0}, Case{10, 1}, Case{11, 1}, Case{12, 2}, Case{18, 2}}) {
            CChar_Character sheet;
            // A base two above with a modifier of -2 makes the total equal c.iq, so only the total
            // can decide the band.
            sheet.SetBaseIQ(c.iq + 2);
            sheet.SetIQModifier(-2);
            CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(BOOK_5, skillId, "Skill"));
            // Skill 1 has no rows; it must stay at 0 while the IQ skill on the same sheet gains.
            CChar_Skill_Base* neighbour = File(sheet.GetSkills(), MakeSkill(BOOK_5, 1, "No rows"));
            specCalcSkill(&sheet, skill, 1);
            specCalcSkill(&sheet, neighbour, 1);
            EXPECT_EQ(skill->GetBonus(), c.bonus) << skillId << " at IQ " << c.iq;
            EXPECT_EQ(neighbour->GetBonus(), 0);
            const Strings notes{"+" + LongtoString(c.bonus, 0) + " to Skill from Current Intelligence Level"};
            EXPECT_EQ(Notes(sheet), c.bonus ? notes : Strings{}) << skillId << " at IQ " << c.iq;
        }
    }
}

// Traced through the cases, tech level -1 gives 0, 0 gives -2, 1 to 3 give -1, 4 and 5 give 0, 6
// and 7 give +1, and 8 and above give +3.
TEST_F(Book5Skills, TheTechLevelSkillFollowsTheTechLevel) {
    struct Case {
        LONG techLevel;
        LONG bonus;  // 0: no note
    };
    const Case cases[] = {{-1, 0}, {0, -2}, {1, -1}, {3, -1}, {4, 0}, {5, 0}, {6, 1}, {7, 1}, {8, 3}, {12, 3}};
    for (const Case& c : cases) {
        CChar_Character sheet;
        sheet.SetTechLevel(c.techLevel);
        CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(BOOK_5, 64, "Scrounging"));
        specCalcSkill(&sheet, skill, 1);
        EXPECT_EQ(skill->GetBonus(), c.bonus) << "tech level " << c.techLevel;
        // The "+" is added only for a positive bonus, because LongtoString of a negative value
        // already starts with its minus sign.
        const Strings notes{(c.bonus > 0 ? "+" : "") + LongtoString(c.bonus, 0) +
                            " to Scrounging from Current Tech Level"};
        EXPECT_EQ(Notes(sheet), c.bonus ? notes : Strings{}) << "tech level " << c.techLevel;
    }
    // A fresh sheet starts at tech level 7, which falls in the +1 band.
    CChar_Character fresh;
    EXPECT_EQ(fresh.GetTechLevel(), 7) << "a new character's: +1";
}

// Levels 1 and 2 add that amount to book #5's skill 130, while 0 and 3 add nothing. Book #12's
// skill 130 is never raised, and no note is written.
TEST_F(Book5Skills, TheMentalSkillBonusLevelRaisesSkill130WithoutANote) {
    for (LONG level : {0, 1, 2, 3}) {
        CChar_Character sheet;
        sheet.SetMentalSkillBonusLevel(level);
        CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(BOOK_5, 130, "Meditation"));
        CChar_Skill_Base* other = File(sheet.GetSkills(), MakeSkill(BOOK_12, 130, "Meditation (other book)"));
        specCalcSkill(&sheet, skill, 1);
        specCalcSkill(&sheet, other, 1);
        EXPECT_EQ(skill->GetBonus(), level == 1 || level == 2 ? level : 0) << level;
        EXPECT_EQ(other->GetBonus(), 0);
        EXPECT_TRUE(Notes(sheet).empty());
    }
}

// ---- The move limit and the skill speed ----

// The rule belongs to the basic rulebook's skills: another book's combat skill keeps its bonus.
TEST_F(Book5Skills, TheMoveLimitPenalisesALaterCombatSkillOnceByTheFirstDisadvantagesVariant) {
    // Each case files one variant-bearing disadvantage 42, and then a second one, "Lame Too", at
    // variant 2. The expected penalty shows which of the two the rule read.
    struct Case {
        const char* what;
        const CString& listCode;
        const CString& source;
        LONG subOption;
        LONG penalty;
        const char* from;
    };
    // Variant 1 costs 3, variant 3 costs 6 and variant 4 costs 0. The disadvantage's own book does
    // not matter. A racial one is passed over, so "Lame Too" at variant 2 gives 6.
    const Case cases[] = {
        {"variant 1", LIST_DISAD, BOOK_5, 1, 3, "Lame"},
        {"variant 3", LIST_DISAD, BOOK_5, 3, 6, "Lame"},
        {"variant 4", LIST_DISAD, BOOK_5, 4, 0, "Lame"},
        {"another book's", LIST_DISAD, BOOK_12, 1, 3, "Lame"},
        {"a racial one before the other", LIST_RACDISAD, BOOK_5, 1, 6, "Lame Too"},
    };
    for (const Case& c : cases) {
        CChar_Character sheet;
        Variant(File(sheet.GetDisadvantages(), MakeTrait(c.listCode, c.source, 42)), c.subOption, BOOK_5)
            ->SetDescription("Lame");
        Variant(File(sheet.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 42)), 2, BOOK_5)
            ->SetDescription("Lame Too");
        // Each call files a new skill with the given groups on the same sheet. The notes therefore
        // build up across the four calls.
        auto process = [&](const CString& source, LONG id, LONG groups) {
            CChar_Skill_Base* skill = File(sheet.GetSkills(), MakeSkill(source, id, "Skill"));
            skill->SetGroups(groups);
            specCalcSkill(&sheet, skill, 1);
            return skill->GetBonus();
        };
        // The book-#5 melee and block skills take the penalty, but a ranged skill and book #12's
        // melee skill keep 0. That makes two notes per case.
        EXPECT_EQ(process(BOOK_5, 1, SKILLGROUP_CW_MELEE | SKILLGROUP_CW_BLOCK), -c.penalty) << c.what;
        EXPECT_EQ(process(BOOK_5, 3, SKILLGROUP_CW_BLOCK), -c.penalty) << c.what;
        EXPECT_EQ(process(BOOK_5, 5, SKILLGROUP_CW_RANGED), 0) << c.what;
        EXPECT_EQ(process(BOOK_12, 3, SKILLGROUP_CW_MELEE), 0) << c.what;
        // Even a zero penalty writes a note, "+0 … from Lame", so every case expects exactly two
        // equal notes.
        const CString note = (c.penalty ? "-" : "+") + LongtoString(c.penalty, 0) + " to Skill from " + c.from;
        EXPECT_EQ(Notes(sheet), Strings(2, note)) << c.what;
    }
}

// With no items, Running keeps bonus 0, and the skill speed is set from its level 13 to 13/8 =
// 1.625.
TEST_F(Book5Skills, RunningSetsTheSkillSpeedFromItsBonusAfterTheMoveLimit) {
    CChar_Skill_Base* running = AddSkill(135, "Running", 13);
    EXPECT_EQ(character.GetSkillSpeedBonus(), 1.625);
    EXPECT_TRUE(Notes(character).empty());

    Variant(Own(BOOK_5, LIST_DISAD, 42, "Lame"), 2, BOOK_5);
    // The bonus is reset before the second run so that the penalty is not stacked on the earlier
    // result.
    running->SetBonus(0);
    Process(running);
    EXPECT_EQ(running->GetBonus(), -6);
    // After variant 2's -6 the speed becomes (13 − 6)/8 = 0.875. It replaces 1.625 rather than
    // being added to it.
    EXPECT_EQ(character.GetSkillSpeedBonus(), 7 / 8.0) << "set, not added";
    EXPECT_EQ(Notes(character), (Strings{"-6 to Running from Lame"}));
}

// ---- Skills 99 and 93 ----

TEST_F(Book5Skills, LanguagesGivesATenthOfItsLevelToEveryLinguisticsAndAlwaysNotesIt) {
    // A tenth of the level, rounded down: 19 gives 1, 9 gives 0 and 25 gives 2. It goes to both
    // book-#5 Linguistics skills, but not to book #12's.
    struct Case {
        LONG level;
        LONG tenth;
    };
    for (const Case& c : {Case{19, 1}, Case{9, 0}, Case{25, 2}}) {
        CChar_Character sheet;
        std::vector<CChar_Skill_Base*> linguistics;
        for (int i = 0; i < 2; ++i)
            linguistics.push_back(File(sheet.GetSkills(), MakeSkill(BOOK_5, 93, "Linguistics")));
        // A heading among the skills must be passed over without upsetting the walk.
        File(sheet.GetSkills(), std::make_unique<CChar_Skill_Heading>());
        CChar_Skill_Base* otherBook = File(sheet.GetSkills(), MakeSkill(BOOK_12, 93, "Linguistics (other book)"));
        CChar_Skill_Base* languages = File(sheet.GetSkills(), MakeSkill(BOOK_5, 99, "Languages"));
        languages->SetBaseLevel(c.level);
        // The bonus of 20 stays on Languages, and the tenth is taken from the base level alone.
        languages->SetBonus(20);  // not counted
        specCalcSkill(&sheet, languages, 1);
        for (CChar_Skill_Base* skill : linguistics) EXPECT_EQ(skill->GetBonus(), c.tenth) << c.level;
        EXPECT_EQ(otherBook->GetBonus(), 0);
        EXPECT_EQ(languages->GetBonus(), 20);
        // The "All Languages" note is written even when the tenth is 0.
        EXPECT_EQ(Notes(sheet), (Strings{"+" + LongtoString(c.tenth, 0) + " to All Languages from Languages"}));
    }
}

// Language Talent raises Languages by 3, but Linguistics gets 19/10 = 1 rather than (19 + 3)/10 =
// 2. Both notes appear, the talent's first.
TEST_F(Book5Skills, LanguagesTakesLanguageTalentButItsTenthLeavesTheBonusOut) {
    CChar_Ad_Disad* talent = Own(BOOK_5, LIST_AD, 22, "Language Talent (+2)");
    talent->SetLevel(1);
    CChar_Skill_Base* linguistics = OwnSkill(BOOK_5, 93, "Linguistics");
    CChar_Skill_Base* languages = AddSkill(99, "Languages", 19);
    EXPECT_EQ(languages->GetBonus(), 3);
    EXPECT_EQ(linguistics->GetBonus(), 1);
    EXPECT_EQ(Notes(character),
              (Strings{"+3 to Languages from Language Talent (+3)", "+1 to All Languages from Languages"}));
}

// Two Languages skills are filed: 24 with bonus 3, then 5 with bonus 3. The first gives (24 +
// 3)/10 = 2, which is Linguistics' bonus, and no note is written.
TEST_F(Book5Skills, LinguisticsTakesATenthOfTheFirstLanguagesLevelAndBonus) {
    for (LONG level : {24, 5}) {
        CChar_Skill_Base* languages = OwnSkill(BOOK_5, 99, "Languages");
        languages->SetBaseLevel(level);
        languages->SetBonus(3);
    }
    CChar_Skill_Base* linguistics = AddSkill(93, "Linguistics");
    EXPECT_EQ(linguistics->GetBonus(), 2);
    EXPECT_TRUE(Notes(character).empty());
}

// ---- The racial book's skill sides ----

TEST_F(Book5Skills, TheRacialAdvantagesGiveTheirSkillsWhenTheyAreAddedLater) {
    // Book #1's racial advantages are owned before the skills exist. Acting gets +1, and Tracking
    // gets 4 + 1 = 5, with one note per advantage.
    Own(BOOK_1, LIST_RACAD, 10, "Elven Heritage");
    Own(BOOK_1, LIST_RACAD, 100, "Keen Nose");
    Own(BOOK_1, LIST_RACAD, 112, "Hunter");
    EXPECT_EQ(AddSkill(2, "Acting")->GetBonus(), 1);
    EXPECT_EQ(AddSkill(171, "Tracking")->GetBonus(), 5);
    EXPECT_EQ(Notes(character), (Strings{"+1 to Acting from Elven Heritage", "+4 to Tracking from Keen Nose",
                                         "+1 to Tracking from Hunter"}));
}

}  // namespace

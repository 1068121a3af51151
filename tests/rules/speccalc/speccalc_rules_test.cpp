// Special-calculation rule sets and entry points: every row runs for every item, the
// dispatch picks the set of the item's book, the entry points leave everything unchanged
// when switched off or given what is not the host's objects, the IQ-dependent skills
// follow the IQ band, and the checks processor is the style recalculation's road in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "checks_processor.h"
#include "model/checks_hook.h"
#include "model/note.h"
#include "platform/mainwnd.h"
#include "rule_databases.h"
#include "rule_fixtures.h"
#include "speccalc/speccalc_exports.h"
#include "speccalc_dispatch.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

class SpecCalcRules : public ::testing::Test {
protected:
    // The items are named by their descriptions; their rows' look-ups fail quietly.
    void SetUp() override { UseNoGameDatabases(); }
    SpecCalcItemCall ItemCall(CChar_Ad_Disad* item) { return {&character, item, false}; }

    kwztest::MessageRecorder databaseFailures;
    CChar_Character character;
};

constexpr SpecCalcItemRow kRows[] = {
    ApplyDodgeBonusRow{13, 1, LIST_AD},
    ApplyDodgeBonusRow{14, 5, LIST_AD},
    ApplyDodgeBonusRow{13, 5, LIST_RACAD},
    ApplyParryBonusRow{13, 2, LIST_AD},
};

TEST_F(SpecCalcRules, EveryRowRunsInOrderAndASecondRunAddsAgain) {
    auto item = MakeTrait(LIST_AD, BOOK_5, 13);
    item->SetDescription("Combat Reflexes");
    EXPECT_TRUE(RunSpecCalcRules(kRows, ItemCall(item.get())));
    EXPECT_EQ(character.GetDodgeBonus(), 1);
    EXPECT_EQ(character.GetParryBonus(), 2);
    EXPECT_EQ(Notes(character), (std::vector<CString>{"+1 to Dodge from Combat Reflexes",
                                                      "+2 to Parry from Combat Reflexes"}));

    EXPECT_TRUE(RunSpecCalcRules(kRows, ItemCall(item.get())));
    EXPECT_EQ(character.GetDodgeBonus(), 2);
    EXPECT_EQ(Notes(character).size(), 4u);
    EXPECT_TRUE(RunSpecCalcRules(SpecCalcItemRuleSet{}, ItemCall(item.get())));
}

// A row's selected amount is read when the row runs: here from the item's display name,
// which shows its level.
constexpr SpecCalcItemRow kSelectedAmount[] = {ApplyReactionBonusRow{63, kItemDisplayNameBonus, LIST_DISAD}};

TEST_F(SpecCalcRules, ASelectedAmountIsReadWhenTheRowRuns) {
    struct Case {
        const char* description;
        LONG level;
    };
    for (const Case& c : {Case{"Odious Habit (-1)", 0}, Case{"Odious Habit (+1)", 2}}) {
        auto item = MakeTrait(LIST_DISAD, BOOK_5, 63);
        item->SetDescription(c.description);
        item->SetLevel(c.level);
        RunSpecCalcRules(kSelectedAmount, ItemCall(item.get()));
    }
    EXPECT_EQ(character.GetReactionBonus(), -1 + 3);
    EXPECT_EQ(Notes(character).back(), "+3 to Reaction (Opposite Sex) from Odious Habit (+3)");
}

// A rule of the set's own runs at its place: the racial advantage it files is seen by the
// row after it, not by the row before.
void FileElvenBlood(const SpecCalcItemCall& call) {
    call.character->AddAdDisad(LIST_RACAD, 10, 0.0, "Elven Blood", BOOK_1, 0, CString(), 0);
}
constexpr SpecCalcItemRow kOwnRuleRows[] = {
    RaiseAdvantageLevelRow{11, BOOK_1, 10, LIST_AD, LIST_RACAD, 1},
    SpecCalcItemOwnRule{FileElvenBlood},
    RaiseAdvantageLevelRow{11, BOOK_1, 10, LIST_AD, LIST_RACAD, 2},
};

TEST_F(SpecCalcRules, AnOwnRuleRunsAtItsPlace) {
    auto charisma = MakeTrait(LIST_AD, BOOK_5, 11);
    charisma->SetDescription("Charisma (+0)");
    RunSpecCalcRules(kOwnRuleRows, ItemCall(charisma.get()));
    EXPECT_EQ(charisma->GetLevel(), 2);
    EXPECT_EQ(Notes(character), (std::vector<CString>{"+2 to Charisma (+2) from Elven Blood"}));
}

constexpr SpecCalcItemRow kBook5Rows[] = {ApplyDodgeBonusRow{13, 1, LIST_AD}};
constexpr SpecCalcItemRow kBook14Rows[] = {ApplyDodgeBonusRow{13, 10, LIST_AD}};
constinit const SpecCalcItemRuleSet kBook5{kBook5Rows};
constinit const SpecCalcItemRuleSet kBook14{kBook14Rows};
constexpr SpecCalcItemBookRuleSet kBooks[] = {{&BOOK_5, &kBook5}, {&BOOK_14, &kBook14}, {&BOOK_5, &kBook14}};

TEST_F(SpecCalcRules, OnlyTheSetOfTheFirstBookEqualToTheSourceRuns) {
    auto item = MakeTrait(LIST_AD, BOOK_5, 13);
    item->SetDescription("Combat Reflexes");
    EXPECT_TRUE(RunSpecCalcBookRules(kBooks, BOOK_5, ItemCall(item.get())));
    EXPECT_EQ(Notes(character), (std::vector<CString>{"+1 to Dodge from Combat Reflexes"}));

    for (const CString& source : {SOURCE_USERDEFINED, CString("Book05"), BOOK_1})
        EXPECT_TRUE(RunSpecCalcBookRules(kBooks, source, ItemCall(item.get()))) << source;
    EXPECT_EQ(character.GetDodgeBonus(), 1);
}

class SpecCalcEntryPoints : public SpecCalcRules {
protected:
    // What the entry points may change: bonuses of the character and of its skills, notes.
    void ExpectUnchanged(const char* what) {
        EXPECT_TRUE(Notes(character).empty()) << what;
        EXPECT_EQ(character.GetDodgeBonus(), 0) << what;
        EXPECT_EQ(skill->GetBonus(), 0) << what;
    }

    CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(BOOK_5, 20, "Area Knowledge"));
};

TEST_F(SpecCalcEntryPoints, SwitchedOffTheyReturnOneChangingNothing) {
    auto racial = MakeTrait(LIST_RACAD, BOOK_1, 91);
    EXPECT_EQ(speccalc_DoSpecialCalcAdProc(&character, racial.get(), 0, false), 1);
    EXPECT_EQ(speccalc_DoSpecialCalcAdProc(nullptr, nullptr, 0, false), 1);
    EXPECT_EQ(speccalc_DoSpecialCalcSkillProc(&character, skill, 0), 1);
    EXPECT_EQ(speccalc_DoSpecialCalcSkillProc(nullptr, nullptr, 0), 1);
    ExpectUnchanged("switched off");
}

TEST_F(SpecCalcEntryPoints, WhatIsNotTheHostsObjectsGivesZeroAndChangesNothing) {
    auto trait = MakeTrait(LIST_AD, BOOK_5, 13);
    CChar_Note note;
    CChar_Skill_Heading heading;
    EXPECT_EQ(speccalc_DoSpecialCalcAdProc(nullptr, trait.get(), 1, false), 0);
    EXPECT_EQ(speccalc_DoSpecialCalcAdProc(&note, trait.get(), 1, false), 0);
    EXPECT_EQ(speccalc_DoSpecialCalcAdProc(&character, nullptr, 1, false), 0);
    EXPECT_EQ(speccalc_DoSpecialCalcAdProc(&character, skill, 1, false), 0);
    EXPECT_EQ(speccalc_DoSpecialCalcSkillProc(trait.get(), skill, 1), 0);
    EXPECT_EQ(speccalc_DoSpecialCalcSkillProc(&character, trait.get(), 1), 0);
    EXPECT_EQ(speccalc_DoSpecialCalcSkillProc(&character, &heading, 1), 0);
    EXPECT_EQ(speccalc_DoSpecialCalcSkillProc(&character, &note, 1), 0);
    speccalc_UpdateSpecialIQSkills(9, 12, nullptr);
    speccalc_UpdateSpecialIQSkills(9, 12, &note);
    ExpectUnchanged("foreign objects");
}

TEST_F(SpecCalcEntryPoints, EveryKindOfItemReturnsOne) {
    for (const CString& listCode : {LIST_AD, LIST_RACAD, LIST_DISAD, LIST_RACDISAD, LIST_SUPER_AD, LIST_SUPER_DISAD}) {
        auto trait = MakeTrait(listCode, BOOK_5, 13);
        EXPECT_EQ(speccalc_DoSpecialCalcAdProc(&character, trait.get(), 1, true), 1) << listCode;
    }
    auto atDefault = MakeSkill<CChar_Skill_Default>(BOOK_5, 1);
    auto language = MakeSkill<CChar_Skill_DefaultLanguage>(BOOK_5, 1);
    auto displayOnly = MakeSkill<CChar_Skill_Default_DisplayOnly>(BOOK_5, 1);
    auto ritual = MakeSkill<CChar_Skill_Ritual>(BOOK_5, 1);
    auto spell = MakeSpell(BOOK_30, 1);
    for (CObject* item : {static_cast<CObject*>(skill), static_cast<CObject*>(atDefault.get()),
                          static_cast<CObject*>(language.get()), static_cast<CObject*>(displayOnly.get()),
                          static_cast<CObject*>(ritual.get()), static_cast<CObject*>(spell.get())})
        EXPECT_EQ(speccalc_DoSpecialCalcSkillProc(&character, item, 1), 1);
}

TEST_F(SpecCalcEntryPoints, TheIQDependentSkillsFollowTheChangeOfIQBand) {
    struct Case {
        LONG oldIQ, newIQ, delta;
        const char* amount;  // as the notes show it
    };
    const Case cases[] = {{9, 12, 2, "+2"},  {12, 10, -1, "-1"}, {10, 11, 0, ""},
                          {13, 18, 0, ""},   {12, 9, -2, "-2"},  {11, 12, 1, "+1"}};
    // The display names look the skills' rows up; without game databases the model reports
    // that it cannot open them, which is not what this test is about.
    kwztest::MessageRecorder databaseFailures;
    for (const Case& c : cases) {
        CChar_Character sheet;
        std::vector<CChar_Skill_Base*> moved;
        for (LONG id : {20, 25, 77, 78}) moved.push_back(File(sheet.GetSkills(), MakeSkill(BOOK_5, id, "IQ skill")));
        CChar_Skill_Base* otherBook = File(sheet.GetSkills(), MakeSkill(BOOK_12, 20, "Other book"));
        CChar_Skill_Base* otherId = File(sheet.GetSkills(), MakeSkill(BOOK_5, 21, "Other ID"));
        File(sheet.GetSkills(), std::make_unique<CChar_Skill_Heading>());
        CChar_Skill_Base* displayOnly =
            File(sheet.GetSkills(), MakeSkill<CChar_Skill_Default_DisplayOnly>(BOOK_5, 20, "Display only"));
        CChar_Skill_Base* spell = File(sheet.GetSpells(), MakeSpell(BOOK_5, 20));

        speccalc_UpdateSpecialIQSkills(c.oldIQ, c.newIQ, &sheet);

        for (CChar_Skill_Base* s : moved) EXPECT_EQ(s->GetBonus(), c.delta) << c.oldIQ << " to " << c.newIQ;
        for (CChar_Skill_Base* s : {otherBook, otherId, displayOnly, spell}) EXPECT_EQ(s->GetBonus(), 0);
        const std::vector<CString> expected(c.delta == 0 ? 0 : 4,
                                            c.amount + CString(" to IQ skill from Current Intelligence"));
        EXPECT_EQ(Notes(sheet), expected) << c.oldIQ << " to " << c.newIQ;
    }
}

class ChecksProcessor : public SpecCalcRules {
protected:
    void SetSwitch(BYTE value) {
        options.m_bSpecialCalc = value;
        AfxSetMainWndOptions(&options);
    }
    void TearDown() override { AfxSetMainWndOptions(nullptr); }

    KWZMainWndOptions options{};
};

TEST_F(ChecksProcessor, IsOneInstanceMadeOnFirstUse) {
    kwztest::MessageRecorder boxes;
    CCharacterChecksProcessor* processor = GetCharacterChecksProcessor();
    ASSERT_NE(processor, nullptr);
    EXPECT_EQ(GetCharacterChecksProcessor(), processor);
    EXPECT_EQ(boxes.Count(), 0u);
}

// A null skill tells the two apart: switched off, the entry point returns 1 before it
// looks at its arguments; switched on, it refuses them with 0.
TEST_F(ChecksProcessor, RunsTheSkillRulesOnlyWhenTheHostsSwitchByteIsOne) {
    CCharacterChecksProcessor* processor = GetCharacterChecksProcessor();
    ASSERT_NE(processor, nullptr);
    struct Case {
        BYTE byte;
        int result;
    };
    for (const Case& c : {Case{1, 0}, Case{0, 1}, Case{2, 1}, Case{255, 1}}) {
        SetSwitch(c.byte);
        EXPECT_EQ(processor->DoSpecialCalcSkill(&character, nullptr), c.result) << int{c.byte};
    }
    AfxSetMainWndOptions(nullptr);  // a host without options: switched off
    EXPECT_EQ(processor->DoSpecialCalcSkill(&character, nullptr), 1);
}

TEST_F(ChecksProcessor, TheLoadedLibraryFillsTheModelsStyleHook) {
    KWZSpecialCalcSkillHook hook = GetSpecialCalcSkillHook();
    ASSERT_NE(hook, nullptr);
    SetSwitch(1);
    EXPECT_EQ(hook(&character, nullptr, 1), 0);  // through the processor, switched on
    SetSwitch(0);
    EXPECT_EQ(hook(&character, nullptr, 0), 1);

    CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(BOOK_5, 20, "Area Knowledge"));
    EXPECT_TRUE(RunSpecialCalcSkillHook(&character, skill));
}

}  // namespace

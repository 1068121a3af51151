// Prerequisite tables, the add-anyway question and the entry points: rows concern their
// candidate alone, every unmet requirement asks in row order until the first No,
// alternatives are one requirement with one question, special checks ask for themselves,
// parts run in order, the dispatch picks the table of the candidate's book, and the entry
// points refuse what is not the host's objects silently.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "model/note.h"
#include "prereq/prereq_exports.h"
#include "prereq_dispatch.h"
#include "prereq_rows.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

// The exact text of the add-anyway box for a name. The tests compare recorded boxes against it, so
// any wording change in AskAddSkillAnyway must change this too.
CString Question(const char* name) {
    return CString(name) + " prerequisites have not been met!\nCharacter cannot possess this skill!\n\nAdd Skill anyway?";
}

// A requirement of the tests' own, noting that it was tested: met when the list the row
// names holds at least count entries.
std::vector<std::string> g_tested;
// The name is recorded before the list is read, so g_tested shows every row that ran, met or not.
// A null list counts as unmet.
bool RequireEntries(const PrereqCall& call, const PrereqRow& row) {
    g_tested.push_back(row.displayName);
    // The list is picked by the row's input, so a row with a value input such as IQTotal finds no
    // list and is never met.
    const CObArray* list = PrereqListOf(call, row.input);
    return list && list->GetSize() >= row.count;
}
// Builds a special requirement met at count entries. The input defaults to the owned list, which
// starts empty in the fixture.
constexpr PrereqRow EntriesRow(LONG candidateId, const char* displayName, int count,
                               PrereqInput input = PrereqInput::Owned) {
    PrereqRow row = PrereqSpecialRequirement(candidateId, displayName, RequireEntries, input);
    row.count = count;
    return row;
}

// A table's run with the player answering from a script: the verdict and the questions.
struct Answered {
    // The table's result, and every box text in the order shown.
    bool verdict;
    std::vector<CString> questions;
    // Defaulted equality, so a case fails on a different verdict or on any extra, missing or
    // reordered question.
    bool operator==(const Answered&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Answered& run) {
    out << (run.verdict ? "true" : "false");
    for (const CString& question : run.questions) out << " | " << question.GetString();
    return out;
}
// The answers are queued in order before the run, so the nth box shown gets the nth answer.
Answered RunAnswering(PrereqTable table, const PrereqCall& call, const std::vector<int>& answers) {
    kwztest::MessageRecorder boxes;
    for (int answer : answers) boxes.Answer({answer});
    const bool verdict = RunPrereqTable(table, call);
    return {verdict, boxes.Texts()};
}

class PrereqTables : public ::testing::Test {
protected:
    // g_tested is global and outlives each test, so it is cleared before each one.
    void SetUp() override { g_tested.clear(); }
    PrereqCall SpellCall(CChar_Skill_Base* spell) { return {&owned, &character, spell, nullptr, spell}; }

    CChar_Character character;
    OwnedList owned;
    // Spell 36 of book #30, the candidate most rows below name.
    std::unique_ptr<CChar_Skill_Spell> spell = MakeSpell(BOOK_30, 36, "Alter Visage");
};

TEST(AddSkillAnyway, AsksYesNoWithTheStopIconAndTakesOnlyYes) {
    struct Case {
        int answer;
        bool added;
    };
    // Only IDYES adds. No, Cancel and even OK refuse.
    for (const Case& c : {Case{IDYES, true}, Case{IDNO, false}, Case{IDCANCEL, false}, Case{IDOK, false}}) {
        kwztest::MessageRecorder boxes({c.answer});
        EXPECT_EQ(AskAddSkillAnyway("Fireball"), c.added) << c.answer;
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_EQ(boxes[0].text, Question("Fireball"));
        // The type is MB_YESNO combined with MB_ICONSTOP, as the test's name says.
        EXPECT_EQ(boxes[0].type, 0x14u);
    }
}

// The owned list starts empty, so candidate 36's rows (8 entries and 1 entry) are unmet. The
// middle row carries the candidate's name but another ID, so it is skipped.
constexpr PrereqRow kTwoRequirements[] = {
    EntriesRow(36, "Body Control spells", 8),
    EntriesRow(99, "Alter Visage", 100),  // another candidate's row, under this candidate's name
    EntriesRow(36, "Shapeshifting", 1),
};

TEST_F(PrereqTables, EveryUnmetRowAsksInRowOrderUntilTheFirstNo) {
    struct Case {
        std::vector<int> answers;
        Answered run;
    };
    // Two Yeses pass after both questions. A No ends with false, and a No to the first question
    // means Shapeshifting is never asked.
    const Case cases[] = {
        {{IDYES, IDYES}, {true, {Question("Body Control spells"), Question("Shapeshifting")}}},
        {{IDYES, IDNO}, {false, {Question("Body Control spells"), Question("Shapeshifting")}}},
        {{IDNO}, {false, {Question("Body Control spells")}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RunAnswering(kTwoRequirements, SpellCall(spell.get()), c.answers), c.run);
}

TEST_F(PrereqTables, RowsOfOtherCandidatesPassUnreadAndMetRowsPassSilently) {
    kwztest::MessageRecorder boxes;
    // Same name but ID 1: rows are matched by ID, so nothing is tested.
    auto other = MakeSpell(BOOK_30, 1, "Alter Visage");
    EXPECT_TRUE(RunPrereqTable(kTwoRequirements, SpellCall(other.get())));
    EXPECT_TRUE(g_tested.empty());

    // Eight owned spells meet both rows (8 >= 8 and 8 >= 1), so the run passes with no box.
    for (int i = 0; i < 8; ++i) owned.Hold(MakeSpell(BOOK_30, 100 + i));
    EXPECT_TRUE(RunPrereqTable(kTwoRequirements, SpellCall(spell.get())));
    EXPECT_EQ(boxes.Count(), 0u);
    // An empty table has no unmet row and passes.
    EXPECT_TRUE(RunPrereqTable({}, SpellCall(spell.get())));
}

// Three alternatives of one candidate, and a requirement after them.
constexpr PrereqRow kAlternatives[] = {
    OrNext(EntriesRow(36, "Trace Teleport", 3)),
    OrNext(EntriesRow(36, "Trace Teleport", 2)),
    EntriesRow(36, "Trace Teleport", 5),
    EntriesRow(36, "after", 1),
};

TEST_F(PrereqTables, AlternativesAreOneRequirementWithOneQuestion) {
    const std::string group = "Trace Teleport";
    struct Case {
        int owned;
        std::vector<int> answers;
        std::vector<std::string> tested;
        Answered run;
    };
    // Traced with the limits 3, 2 and 5. With 3 owned the first alternative is met and the rest
    // are untested. With 2 the first fails and the second is met. With 0 all three are tested and
    // one question is asked under the group's name, and a No stops before "after". Answering Yes
    // reaches "after", which is unmet at 0 < 1 and asks.
    const Case cases[] = {
        {3, {}, {group, "after"}, {true, {}}},  // the first alternative settles the group
        {2, {}, {group, group, "after"}, {true, {}}},
        {0, {IDNO}, {group, group, group}, {false, {Question("Trace Teleport")}}},
        {0, {IDYES, IDNO}, {group, group, group, "after"}, {false, {Question("Trace Teleport"), Question("after")}}},
    };
    // The fixture clears g_tested once per test, so each case clears it itself and gets a fresh
    // list.
    for (const Case& c : cases) {
        g_tested.clear();
        OwnedList list;
        for (int i = 0; i < c.owned; ++i) list.Hold(MakeSpell(BOOK_30, 100 + i));
        EXPECT_EQ(RunAnswering(kAlternatives, {&list, &character, spell.get(), nullptr, spell.get()}, c.answers), c.run);
        EXPECT_EQ(g_tested, c.tested);
    }
}

// A check of the tests' own that asks twice and takes the second answer, after its
// further rows.
bool AskTwice(const PrereqCall& call, const PrereqRow& row) {
    // The further rows run first. A No there returns false before this check's own questions.
    if (!RunPrereqTable(*row.subTable, call)) return false;
    // The first answer is discarded. Only the second decides the check.
    AskAddSkillAnyway("first");
    return AskAddSkillAnyway("second");
}
constexpr PrereqRow kCheckRows[] = {EntriesRow(36, "further", 1)};
// The further rows AskTwice runs: one entry needed, so with the empty owned list they ask.
constinit const PrereqTable kCheckFurther{kCheckRows};
constexpr PrereqRow kChecks[] = {
    PrereqSpecialCheck(99, "another's", AskTwice, &kCheckFurther),
    PrereqSpecialCheck(36, "Alter Visage", AskTwice, &kCheckFurther),
    EntriesRow(36, "after", 1),
};

TEST_F(PrereqTables, ASpecialCheckRunsForItsCandidateAloneAndAsksForItself) {
    struct Case {
        std::vector<int> answers;
        Answered run;
    };
    // The check of candidate 99 never runs. Traced: a No to "further" ends the run. Then Yes, No
    // and Yes pass, since the No to "first" is ignored, and Yes to "after" passes. In the last
    // case a No to "second" fails the check, and "after" is never asked.
    const Case cases[] = {
        {{IDNO}, {false, {Question("further")}}},
        {{IDYES, IDNO, IDYES, IDYES},
         {true, {Question("further"), Question("first"), Question("second"), Question("after")}}},
        {{IDYES, IDYES, IDNO}, {false, {Question("further"), Question("first"), Question("second")}}},
    };
    for (const Case& c : cases) EXPECT_EQ(RunAnswering(kChecks, SpellCall(spell.get()), c.answers), c.run);
}

TEST_F(PrereqTables, ARowWithoutANameOfItsOwnAsksUnderTheCandidatesDisplayName) {
    constexpr PrereqRow row = PrereqHasSkill(PrereqInput::Owned, 36, BOOK_5, 102, kPrereqCandidatesName);
    // The display name also looks the spell's row up; there is no game database here, and
    // the boxes that say so come first.
    kwztest::MessageRecorder boxes({}, IDYES);
    // Passes because the recorder answers Yes to the question; only the last box is checked, for
    // the reason given above.
    EXPECT_TRUE(RunPrereqRow(row, SpellCall(spell.get())));
    ASSERT_GE(boxes.Count(), 1u);
    EXPECT_EQ(boxes.Last().text, Question("Alter Visage"));
}

constexpr PrereqRow kPart1Rows[] = {EntriesRow(36, "part 1", 1)};
constexpr PrereqRow kPart2Rows[] = {EntriesRow(36, "part 2", 1)};
constexpr PrereqRow kPart3Rows[] = {EntriesRow(36, "part 3", 1)};
constinit const PrereqTable kPart1{kPart1Rows};
constinit const PrereqTable kPart2{kPart2Rows};
constinit const PrereqTable kPart3{kPart3Rows};
// A table whose rows are only sub-tables, each holding one unmet row for candidate 36.
constexpr PrereqRow kParts[] = {PrereqSubTable(kPart1), PrereqSubTable(kPart2), PrereqSubTable(kPart3)};

TEST_F(PrereqTables, PartsRunInOrderAndANoEndsTheWholeTable) {
    // Yes to part 1, No to part 2, so part 3 is never tested and the whole table fails.
    kwztest::MessageRecorder boxes({IDYES, IDNO});
    EXPECT_FALSE(RunPrereqTable(kParts, SpellCall(spell.get())));
    EXPECT_EQ(g_tested, (std::vector<std::string>{"part 1", "part 2"}));
}

TEST_F(PrereqTables, RowsReadTheListsAndValuesTheyNameWhenTheyRun) {
    File(character.GetAdvantages(), MakeTrait(LIST_AD, BOOK_5, 1));
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 1));
    File(character.GetSkills(), MakeSkill(BOOK_5, 1));
    const PrereqCall call = SpellCall(spell.get());
    // Each list input maps to its list: the call's owned list, or the character's advantages,
    // disadvantages or skills.
    EXPECT_EQ(PrereqListOf(call, PrereqInput::Owned), &owned);
    EXPECT_EQ(PrereqListOf(call, PrereqInput::Advantages), character.GetAdvantages());
    EXPECT_EQ(PrereqListOf(call, PrereqInput::Disadvantages), character.GetDisadvantages());
    EXPECT_EQ(PrereqListOf(call, PrereqInput::Skills), character.GetSkills());
    // A value input names no list, so it gives null.
    EXPECT_EQ(PrereqListOf(call, PrereqInput::IQTotal), nullptr);

    character.SetBaseIQ(12);
    character.SetIQModifier(1);
    character.SetBaseDX(9);
    character.SetDXModifier(2);
    // Totals add base and modifier: 12 + 1 = 13 and 9 + 2 = 11, and IQ plus DX is 13 + 11 = 24.
    EXPECT_EQ(PrereqValueOf(call, PrereqInput::IQTotal), 13);
    EXPECT_EQ(PrereqValueOf(call, PrereqInput::DXTotal), 11);
    EXPECT_EQ(PrereqValueOf(call, PrereqInput::IQPlusDXTotal), 24);
    EXPECT_EQ(PrereqCandidateId(call), 36);
}

constexpr PrereqRow kBook30Rows[] = {EntriesRow(36, "book 30", 1)};
constexpr PrereqRow kBook5Rows[] = {EntriesRow(36, "book 5", 1)};
constinit const PrereqTable kBook30{kBook30Rows};
constinit const PrereqTable kBook5{kBook5Rows};
// Book #30 appears twice. The test below shows that only its first entry runs, so the "book 5"
// rows under the second entry are never tested.
constexpr PrereqBookTable kBooks[] = {{&BOOK_5, &kBook5}, {&BOOK_30, &kBook30}, {&BOOK_30, &kBook5}};

TEST_F(PrereqTables, ExactlyOneTableRunsTheFirstOfTheCandidatesBook) {
    kwztest::MessageRecorder boxes({IDYES});
    EXPECT_TRUE(RunPrereqBookTable(kBooks, BOOK_30, SpellCall(spell.get())));
    EXPECT_EQ(g_tested, (std::vector<std::string>{"book 30"}));
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{Question("book 30")}));
}

TEST_F(PrereqTables, ACandidateOfNoBookPassesWithoutAQuestion) {
    kwztest::MessageRecorder boxes;
    // Sources must match exactly. Lowercase and a trailing space find no table, nor does BOOK_24,
    // which kBooks lacks, so each passes untested.
    for (const CString& source : {SOURCE_USERDEFINED, CString("book30"), CString("BOOK30 "), BOOK_24})
        EXPECT_TRUE(RunPrereqBookTable(kBooks, source, SpellCall(spell.get()))) << source;
    EXPECT_TRUE(g_tested.empty());
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(PrereqTables, DisadvantagesHaveNoPrerequisites) {
    kwztest::MessageRecorder boxes;
    auto trait = MakeTrait(LIST_RACDISAD, BOOK_1, 1);
    // A racial disadvantage passes both through the dispatcher and through the advantage entry
    // point, returning 1 with no box.
    EXPECT_TRUE(DispatchPrereqDisadRules(&owned, &character, trait.get()));
    EXPECT_EQ(preq_DoPrereqAdProc(&owned, &character, trait.get(), 1), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(PrereqTables, SwitchedOffTheEntryPointsPassAtOnceReadingNothing) {
    kwztest::MessageRecorder boxes;
    // With the last argument 0 the entry points return 1 even with null pointers, so nothing is
    // read.
    EXPECT_EQ(preq_DoPrereqAdProc(nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(preq_DoPrereqSkillProc(nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(PrereqTables, WhatIsNotTheHostsObjectsIsRefusedWithoutAQuestion) {
    kwztest::MessageRecorder boxes;
    auto trait = MakeTrait(LIST_AD, BOOK_1, 5);
    auto skill = MakeSkill(BOOK_5, 2);
    CChar_Note note;
    CChar_Skill_Heading heading;
    struct Case {
        const char* what;
        int (*entry)(CObArray*, CObject*, CObject*, int);
        CObArray* list;
        CObject* character;
        CObject* candidate;
    };
    const Case cases[] = {
        {"advantage, no list", preq_DoPrereqAdProc, nullptr, &character, trait.get()},
        {"advantage, no character", preq_DoPrereqAdProc, &owned, nullptr, trait.get()},
        {"advantage, a note for the character", preq_DoPrereqAdProc, &owned, &note, trait.get()},
        {"advantage, a skill for the trait", preq_DoPrereqAdProc, &owned, &character, skill.get()},
        {"advantage, no candidate", preq_DoPrereqAdProc, &owned, &character, nullptr},
        {"skill, no list", preq_DoPrereqSkillProc, nullptr, &character, skill.get()},
        {"skill, a trait for the character", preq_DoPrereqSkillProc, &owned, trait.get(), skill.get()},
        {"skill, a trait for the skill", preq_DoPrereqSkillProc, &owned, &character, trait.get()},
        {"skill, a heading for the skill", preq_DoPrereqSkillProc, &owned, &character, &heading},
        {"skill, a note for the skill", preq_DoPrereqSkillProc, &owned, &character, &note},
    };
    // Each wrong or missing object gives 0 with the last argument 1, and the check below shows no
    // box was shown.
    for (const Case& c : cases) EXPECT_EQ(c.entry(c.list, c.character, c.candidate, 1), 0) << c.what;
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(PrereqTables, KindsWithoutPrerequisitesPass) {
    kwztest::MessageRecorder boxes;
    // Each of these trait list codes passes through the advantage entry point with no box.
    for (const CString& listCode : {LIST_AD, LIST_RACAD, LIST_DISAD, LIST_SUPER_AD, LIST_SUPER_DISAD}) {
        auto trait = MakeTrait(listCode, BOOK_1, 1);
        EXPECT_EQ(preq_DoPrereqAdProc(&owned, &character, trait.get(), 1), 1) << listCode;
    }
    auto atDefault = MakeSkill<CChar_Skill_Default>(BOOK_5, 1);
    auto maneuver = MakeSkill<CChar_Skill_Maneuver>(BOOK_5, 1);
    auto skill = MakeSkill(BOOK_12, 1);
    // Default and maneuver skills, a skill of book #12 and a spell no row names all return 1
    // without any box.
    auto rowless = MakeSpell(BOOK_30, 13);  // a spell of book #30 that no row names
    for (CObject* candidate : {static_cast<CObject*>(atDefault.get()), static_cast<CObject*>(maneuver.get()),
                               static_cast<CObject*>(skill.get()), static_cast<CObject*>(rowless.get())})
        EXPECT_EQ(preq_DoPrereqSkillProc(&owned, &character, candidate, 1), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace

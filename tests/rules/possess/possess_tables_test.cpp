// Possession tables and the entry points: rows run in order up to the first refusal,
// further tables run at their place, rows read the lists and values they name, the
// dispatch picks the table of the candidate's book, and the entry points refuse what is
// not the host's objects without reading further.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "possess_dispatch.h"
#include "possess/possess_exports.h"
#include "possess_list_index.h"
#include "possess_rows.h"
#include "rule_fixtures.h"
#include "model/note.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

// A kind of the tests' own: notes that its row ran, and passes unless its limit is 1.
std::vector<std::string> g_ran;
// Has the signature of a row kind so that it can stand in a table. It records its row's name in
// g_ran, which shows which rows ran and in what order, and it refuses by returning false only when
// the row's limit is 1.
bool NoteRow(const PossessCall&, const PossessRow& row) {
    g_ran.push_back(row.displayName);
    return row.limit != 1;
}
// Uses limit as the refusal flag and leaves every other field at its default.
constexpr PossessRow Noting(const char* name, bool refuses = false) {
    PossessRow row;
    row.kind = NoteRow;
    row.displayName = name;
    row.limit = refuses ? 1 : 0;
    return row;
}

// SetUp clears g_ran because it is global and shared across tests. boxes captures the messages
// that rows show, so tests can read refusal texts and count them.
class PossessTables : public ::testing::Test {
protected:
    void SetUp() override { g_ran.clear(); }
    // The fields are the owned list, the character, the trait candidate and the skill candidate; a
    // trait call leaves the skill null.
    PossessCall TraitCall(CChar_Ad_Disad* trait) { return {&owned, &character, trait, nullptr}; }

    kwztest::MessageRecorder boxes;
    SpeedCharacter character;
    OwnedList owned;
};

// "c" refuses too but must never run, because "b" refuses first.
constexpr PossessRow kFirstRefusalRows[] = {Noting("a"), Noting("b", true), Noting("c", true)};
constexpr PossessRow kInnerRows[] = {Noting("inner 1"), Noting("inner 2", true)};
constinit const PossessTable kInner{kInnerRows};
// "after" must never run, because "inner 2" refuses inside the further table and that refusal ends
// the outer table as well.
constexpr PossessRow kOuterRows[] = {Noting("before"), PossessSubTableRow(kInner), Noting("after")};

TEST_F(PossessTables, RowsRunInOrderUntilTheFirstRefusal) {
    auto trait = MakeTrait(LIST_AD, BOOK_5, 1);
    EXPECT_FALSE(RunPossessTable(kFirstRefusalRows, TraitCall(trait.get())));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"a", "b"}));
    // An empty table has nothing to refuse, so it allows.
    EXPECT_TRUE(RunPossessTable({}, TraitCall(trait.get())));
}

TEST_F(PossessTables, AFurtherTableRunsAtItsPlaceAndItsRefusalEndsTheTable) {
    auto trait = MakeTrait(LIST_AD, BOOK_5, 1);
    EXPECT_FALSE(RunPossessTable(kOuterRows, TraitCall(trait.get())));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"before", "inner 1", "inner 2"}));
}

// Each row refuses when the list it names holds (#5, 7, "DISAD").
constexpr PossessRow kListRows[] = {
    AdDisadConflictRow(PossessList::Passed, 1, BOOK_5, 7, "from the list passed", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(PossessList::Advantages, 1, BOOK_5, 7, "from the advantages", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(PossessList::Disadvantages, 1, BOOK_5, 7, "from the disadvantages", LIST_AD, LIST_DISAD),
    SpellConflictRow(PossessList::Spells, 1, LIST_AD, 7, BOOK_5, "from the spells"),
};

// Each case files one matching entry in a single list. The rows run in order, the earlier rows
// search lists that hold nothing and pass, and the row naming that list refuses, so the only
// message begins with that row's display name.
TEST_F(PossessTables, RowsSearchTheListTheyName) {
    auto trait = MakeTrait(LIST_AD, BOOK_5, 1);
    struct Case {
        CObArray* list;
        bool spell;
        const char* refusedBy;
    };
    const Case cases[] = {
        {&owned, false, "from the list passed"},
        {character.GetAdvantages(), false, "from the advantages"},
        {character.GetDisadvantages(), false, "from the disadvantages"},
        {character.GetSpells(), true, "from the spells"},
    };
    for (const Case& c : cases) {
        boxes.Clear();
        if (c.spell)
            File(c.list, MakeSpell(BOOK_5, 7));
        else
            File(c.list, MakeTrait(LIST_DISAD, BOOK_5, 7));
        EXPECT_FALSE(RunPossessTable(kListRows, TraitCall(trait.get())));
        // ASSERT so that boxes[0] is valid below; a count of exactly 1 also shows that the refusal
        // stopped the later rows.
        ASSERT_EQ(boxes.Count(), 1u);
        EXPECT_TRUE(boxes[0].text.Find(c.refusedBy) == 0) << boxes[0].text;
        // Empties the list so that the next case finds its match only in its own list.
        CKWZBaseObject::DeleteArrayElements(c.list);
    }
}

TEST_F(PossessTables, LevelRowsReadTheCurrentValueWhenTheyRun) {
    struct Case {
        double basicSpeed;
        int value;
    };
    // A speed whose whole part is the smallest number wraps to the largest, as the host's LONG does.
    for (const Case& c : {Case{5.75, 4}, Case{6.0, 5}, Case{4.99, 3}, Case{-2147483648.0, INT32_MAX}}) {
        character.SetBasicSpeed(c.basicSpeed);
        EXPECT_EQ(PossessValueOf(TraitCall(nullptr), PossessValue::BasicSpeedLessOne), c.value) << c.basicSpeed;
    }
    character.SetBaseHT(12);
    character.SetHTModifier(-1);
    // HTTotal adds the modifier to the base: 12 - 1 = 11.
    EXPECT_EQ(PossessValueOf(TraitCall(nullptr), PossessValue::HTTotal), 11);

    static constexpr PossessRow rows[] = {LevelAgainstCurrentValueRow(19, PossessValue::BasicSpeedLessOne,
                                                                      "Reduced Move", "Basic Speed", LIST_RACDISAD)};
    character.SetBasicSpeed(5.75);
    auto move = MakeTrait(LIST_RACDISAD, BOOK_1, 19);
    move->SetDescription("Reduced Move");
    move->SetLevel(4);
    // With a speed of 5.75 the value is 4, so level 4 equals it and passes, while level 5 exceeds
    // it and refuses with the message below.
    EXPECT_TRUE(RunPossessTable(rows, TraitCall(move.get())));
    move->SetLevel(5);
    EXPECT_FALSE(RunPossessTable(rows, TraitCall(move.get())));
    EXPECT_EQ(boxes.Last().text,
              "Reduced Move cannot be taken at this level!\nThis would surpass the Character's current Basic Speed.");
}

TEST_F(PossessTables, TraitRowsPassASkillCandidateAndSkillRowsATrait) {
    File(character.GetDisadvantages(), MakeTrait(LIST_DISAD, BOOK_5, 37));
    static constexpr PossessRow rows[] = {
        AdDisadConflictRow(PossessList::Disadvantages, 2, BOOK_5, 37, "trait row", LIST_AD, LIST_DISAD),
        SkillAdDisadConflictRow(PossessList::Disadvantages, 2, BOOK_5, 37, "skill row", LIST_DISAD),
    };
    auto skill = MakeSkill(BOOK_5, 2);
    // The call carries a skill and no trait, so the trait row passes and the skill row finds ID 37
    // among the disadvantages and refuses.
    EXPECT_FALSE(RunPossessTable(rows, {nullptr, &character, nullptr, skill.get()}));
    EXPECT_TRUE(boxes.Last().text.Find("skill row") == 0);

    boxes.Clear();
    auto trait = MakeTrait(LIST_RACAD, BOOK_5, 2);
    // The trait's list code is LIST_RACAD and the trait row asks for LIST_AD, so neither row
    // applies and no box is shown.
    EXPECT_TRUE(RunPossessTable(rows, TraitCall(trait.get())));
    EXPECT_EQ(boxes.Count(), 0u);
}

// The index of the call's lists by ID only spares reading entries that cannot match:
// with it and without it, every kind of row gives the same verdict and the same boxes,
// whatever the lists hold (IDs at the ends of the range, other books, list codes,
// variants and costs, entries of other kinds, null entries).
TEST_F(PossessTables, TheIndexOfTheListsChangesNoVerdict) {
    // Includes 0, negatives, both ends of the 32-bit range, and 7 twice, so the index must keep
    // duplicate IDs apart from one another.
    const LONG ids[] = {1, 7, 0, -3, INT32_MIN, INT32_MAX, 1024, 7};
    int n = 0;
    for (LONG id : ids) {
        for (CObArray* list : {static_cast<CObArray*>(&owned), character.GetDisadvantages()}) {
            // n cycles the list code every 3, the book every 4 and the cost every 2, which mixes
            // the entries that each row must tell apart.
            auto trait = MakeTrait(n % 3 ? LIST_DISAD : LIST_RACDISAD, n % 4 ? BOOK_5 : BOOK_12, id);
            trait->SetSubOption(n % 3);
            trait->SetSubOptionSource(BOOK_5);
            trait->SetCost(n % 2 ? -15.0 : -10.0);
            File(list, std::move(trait));
            ++n;
        }
        File(character.GetSkills(), MakeSkill(n % 4 ? BOOK_5 : BOOK_12, id));
        File(character.GetSpells(), MakeSpell(BOOK_24, id));
    }
    owned.Add(nullptr);
    owned.Hold(MakeSkill(BOOK_5, 9));  // no trait: its ID counts for nothing
    File(character.GetSkills(), std::make_unique<CChar_Skill_Heading>());
    File(character.GetSkills(), MakeSkill<CChar_Skill_Default>(BOOK_5, 12));
    File(character.GetSpells(), MakeSkill(BOOK_24, 13));  // a skill among the spells

    auto trait = MakeTrait(LIST_DISAD, BOOK_5, 66);
    trait->SetCost(-15.0);
    trait->SetSubOption(1);
    trait->SetSubOptionSource(BOOK_5);
    auto skill = MakeSkill(BOOK_5, 2);
    const PossessCall calls[] = {TraitCall(trait.get()), {nullptr, &character, nullptr, skill.get()}};
    // 9, 12 and 13 are held only by entries that are not traits or are filed under another kind; 8
    // is held nowhere.
    const LONG asked[] = {1, 7, 0, -3, INT32_MIN, INT32_MAX, 1024, 9, 12, 13, 2, 8};  // held or not, by kind
    for (LONG ownedId : asked) {
        for (LONG variant : {0, 1, 2}) {
            const PossessRow rows[] = {
                AdDisadConflictRow(PossessList::Passed, 66, BOOK_5, ownedId, "passed", LIST_DISAD, LIST_DISAD),
                AdDisadConflictRow(PossessList::Disadvantages, 66, BOOK_12, ownedId, "other book", LIST_DISAD,
                                   LIST_RACDISAD),
                VariantNumberConflictRow(PossessList::Passed, 66, 1, BOOK_5, ownedId, variant, "number", LIST_DISAD,
                                         LIST_DISAD),
                VariantConflictRow(PossessList::Disadvantages, ownedId, BOOK_5, 1, BOOK_5, LIST_DISAD, variant, BOOK_5,
                                   LIST_DISAD, "variant"),
                SkillConflictRow(66, BOOK_5, ownedId, "skill", LIST_DISAD),
                LevelSkillConflictRow(66, BOOK_5, ownedId, "skill at a level", -15.0, LIST_DISAD),
                SpellConflictRow(PossessList::Spells, 66, LIST_DISAD, ownedId, BOOK_24, "spell"),
                SkillAdDisadConflictRow(PossessList::Disadvantages, 2, BOOK_5, ownedId, "skill's trait", LIST_DISAD),
                SkillAdDisadLevelConflictRow(PossessList::Passed, 2, BOOK_5, ownedId, "at a cost", -15.0, LIST_DISAD),
                SpellAdDisadConflictRow(PossessList::Disadvantages, 2, ownedId, BOOK_12, LIST_RACDISAD, "spell's"),
            };
            for (const PossessRow& row : rows) {
                // The call is a copy each time, so the listIndex set below never carries over into
                // the next unindexed run.
                for (PossessCall call : calls) {
                    call.ownedList = &owned;  // a skill row may search it too
                    boxes.Clear();
                    const bool walked = row.kind(call, row);
                    const std::vector<CString> walkedBoxes = boxes.Texts();
                    boxes.Clear();
                    // A fresh index for each comparison, so nothing built in one run is seen by
                    // another.
                    PossessListIndex index;
                    call.listIndex = &index;
                    EXPECT_EQ(row.kind(call, row), walked) << row.displayName << " " << ownedId << " " << variant;
                    EXPECT_EQ(boxes.Texts(), walkedBoxes) << row.displayName << " " << ownedId << " " << variant;
                }
            }
        }
    }
}

constexpr PossessRow kBook5Rows[] = {Noting("book 5")};
constexpr PossessRow kBook1Rows[] = {Noting("book 1", true)};
constinit const PossessTable kBook5{kBook5Rows};
constinit const PossessTable kBook1{kBook1Rows};
// BOOK_5 appears twice with different tables, so the test shows which of the two entries is taken.
constexpr PossessBookTable kBooks[] = {{&BOOK_5, &kBook5}, {&BOOK_1, &kBook1}, {&BOOK_5, &kBook1}};

TEST_F(PossessTables, TheFirstBookEqualToTheSourceChoosesTheTable) {
    auto trait = MakeTrait(LIST_AD, BOOK_5, 1);
    EXPECT_TRUE(RunPossessBookTable(kBooks, BOOK_5, TraitCall(trait.get())));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"book 5"}));  // only the first of the two rows for book #5

    g_ran.clear();
    EXPECT_FALSE(RunPossessBookTable(kBooks, BOOK_1, TraitCall(trait.get())));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"book 1"}));
}

TEST_F(PossessTables, ASourceOfNoBookIsAllowedUnread) {
    auto trait = MakeTrait(LIST_AD, BOOK_5, 1);
    // Sources equal to no book in kBooks choose no table, allow, and run no row.
    for (const CString& source : {SOURCE_USERDEFINED, CString("book05"), CString(), BOOK_12}) {
        EXPECT_TRUE(RunPossessBookTable(kBooks, source, TraitCall(trait.get()))) << source;
    }
    EXPECT_TRUE(g_ran.empty());
}

class PossessEntryPoints : public PossessTables {};

TEST_F(PossessEntryPoints, SwitchedOffTheyAllowAtOnceReadingNothing) {
    // With the last argument 0 both entry points return 1 even with null arguments, which shows
    // that they read none of them.
    EXPECT_EQ(possess_DoPossessAdChecking(nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(possess_DoPossessSkillChecking(nullptr, nullptr, 0), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(PossessEntryPoints, WhatIsNotTheHostsObjectsIsRefusedSilently) {
    auto trait = MakeTrait(LIST_AD, BOOK_5, 5);
    auto skill = MakeSkill(BOOK_5, 2);
    CChar_Note note;
    CChar_Skill_Heading heading;
    struct AdCase {
        const char* what;
        CObArray* list;
        CObject* character;
        CObject* candidate;
    };
    const AdCase adCases[] = {
        {"no list", nullptr, &character, trait.get()},
        {"no character", &owned, nullptr, trait.get()},
        {"a trait for the character", &owned, trait.get(), trait.get()},
        {"no candidate", &owned, &character, nullptr},
        {"a skill for the trait", &owned, &character, skill.get()},
        {"a note for the trait", &owned, &character, &note},
    };
    // With checking on, every case gives 0, and the check at the end confirms that no box was
    // shown.
    for (const AdCase& c : adCases) EXPECT_EQ(possess_DoPossessAdChecking(c.list, c.character, c.candidate, 1), 0) << c.what;

    struct SkillCase {
        const char* what;
        CObject* character;
        CObject* candidate;
    };
    const SkillCase skillCases[] = {
        {"no character", nullptr, skill.get()},
        {"a note for the character", &note, skill.get()},
        {"no candidate", &character, nullptr},
        {"a trait for the skill", &character, trait.get()},
        {"a heading for the skill", &character, &heading},
    };
    for (const SkillCase& c : skillCases)
        EXPECT_EQ(possess_DoPossessSkillChecking(c.character, c.candidate, 1), 0) << c.what;
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(PossessEntryPoints, EveryKindOfCandidateWithoutRulesIsAllowed) {
    // Every list code in each of the two books and the user-defined source, with ID 1, must come
    // through allowed and without a message.
    for (const CString& listCode : {LIST_AD, LIST_RACAD, LIST_DISAD, LIST_RACDISAD, LIST_SUPER_AD, LIST_SUPER_DISAD}) {
        for (const CString* book : {&BOOK_1, &BOOK_5, &SOURCE_USERDEFINED}) {
            auto trait = MakeTrait(listCode, *book, 1);
            EXPECT_EQ(possess_DoPossessAdChecking(&owned, &character, trait.get(), 1), 1) << listCode << " " << *book;
        }
    }
    auto skill = MakeSkill(BOOK_5, 1);
    auto spell = MakeSpell(BOOK_30, 1);
    auto atDefault = MakeSkill<CChar_Skill_Default>(BOOK_5, 1);
    for (CObject* candidate : {static_cast<CObject*>(skill.get()), static_cast<CObject*>(spell.get()),
                               static_cast<CObject*>(atDefault.get())})
        EXPECT_EQ(possess_DoPossessSkillChecking(&character, candidate, 1), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

}  // namespace

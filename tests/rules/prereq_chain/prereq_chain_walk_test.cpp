// The spell chain processor against encrypted game databases of books #5 and #30 made from
// the repository's SQL: the walk is breadth first and keeps duplicates, builds every
// prerequisite from the database of its book, ends at the first step that appends nothing
// and says so in two boxes (how it ended, then the names it found), refuses what is not a
// spell, and stops at its limit.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "chain/spell_prereq_processor.h"
#include "platform/winapp.h"
#include "rule_fixtures.h"
#include "support/game_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

using namespace rulestest;

namespace {

const CString kUnable = "Unable to determine prerequisites.";
const CString kEnd = "End of Chain.";
const CString kLowMagery = "Insufficient Magery Level to determine prerequisites.";

// "BOOK05 24" for each spell of a chain, in order.
std::vector<std::string> Elements(const CObArray& chain) {
    std::vector<std::string> elements;
    for (int i = 0; i < chain.GetSize(); ++i) {
        const auto* spell = static_cast<const CChar_Skill_Base*>(chain.GetAt(i));
        elements.push_back(spell->GetSource().str() + " " + std::to_string(spell->GetID()));
    }
    return elements;
}

class SpellChain : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<kwztest::TempDir>();
        s_profile = kwztest::MakeGameDatabases(s_dir->Path(),
                                               {{BOOK_5, kwztest::ReadFixtureFile("prereq_chain_book05.sql")},
                                                {BOOK_30, kwztest::ReadFixtureFile("prereq_chain_book30.sql")}});
    }
    static void TearDownTestSuite() { s_dir.reset(); }
    void SetUp() override { AfxGetApp()->SetProfilePath(s_profile.c_str()); }

    // Magery through the basic advantage's first variant: 15 points for level 1, 25 for 2,
    // 35 for 3; 0 gives none.
    static void GiveMagery(CChar_Character& character, double points) {
        if (points > 0) File(character.GetAdvantages(), MakeMagery(BOOK_5, 1, points));
    }

    CSpellPrereqProcessor& processor = *GetSpellPrereqProcessor();

    static inline std::unique_ptr<kwztest::TempDir> s_dir;
    static inline std::string s_profile;
};

TEST_F(SpellChain, WalksBreadthFirstAndSaysHowItEndedAndWhatItFound) {
    struct Case {
        const char* what;
        CString book;
        LONG id;
        double magery;
        int code;
        std::vector<std::string> chain;
        CString message;
        CString names;
    };
    const Case cases[] = {
        {"another book", SOURCE_USERDEFINED, 28, 0, 2, {}, kUnable, ""},
        {"a book's code in other letter case", "book05", 28, 0, 2, {}, kUnable, ""},
        // 24 and 43, then what 24 adds (23) before what 43 adds (42); 23 ends the chain.
        {"#5 28", BOOK_5, 28, 0, 3, {"BOOK05 24", "BOOK05 43", "BOOK05 23", "BOOK05 42"}, kEnd,
         "Create Air, Destroy Water, Purify Air, Create Water, "},
        // 33 and 34 both lead to 32; 32 has no rules.
        {"#5 36", BOOK_5, 36, 0, 2, {"BOOK05 33", "BOOK05 34", "BOOK05 32", "BOOK05 32"}, kUnable,
         "Create Fire, Shape Fire, Ignite Fire, Ignite Fire, "},
        {"#5 22 below Magery 2", BOOK_5, 22, 24.5, 4, {}, kLowMagery, ""},
        {"#5 22 with Magery 2", BOOK_5, 22, 25, 0, {"BOOK05 21", "BOOK05 20"}, kUnable,
         "Control Air Elemental, Summon Air Elemental, "},
        // Prerequisites of two books, each built from its own book's database.
        {"#30 247", BOOK_30, 247, 0, 2, {"BOOK30 195", "BOOK05 82", "BOOK30 238"}, kUnable,
         "Hide, Fear, Forgetfulness, "},
        {"#24 76 with Magery 3", BOOK_24, 76, 35, 0,
         {"BOOK30 56", "BOOK05 25", "BOOK05 13", "BOOK05 34", "BOOK05 44"}, kUnable,
         "Shape Stone, Shape Air, Shape Earth, Shape Fire, Shape Water, "},
        {"#24 76 below Magery 3", BOOK_24, 76, 34.5, 4, {}, kLowMagery, ""},
        // 70 adds 69, which the database does not hold.
        {"#5 70", BOOK_5, 70, 0, 3, {}, kEnd, ""},
        // 51 appends 61, then its add rule finds no 48: the walk still goes on with 61,
        // whose Magery rule ends it.
        {"#5 51", BOOK_5, 51, 0, 4, {"BOOK05 61"}, kLowMagery, "Recover Strength, "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CChar_Character character;
        GiveMagery(character, c.magery);
        auto spell = MakeSpell(c.book, c.id, "Start");
        OwnedList chain;
        kwztest::MessageRecorder boxes;
        EXPECT_EQ(processor.WalkPrereqChain(&character, spell.get(), &chain), c.code);
        EXPECT_EQ(Elements(chain), c.chain);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{c.message, c.names}));
        for (const auto& box : boxes.Boxes()) EXPECT_EQ(box.type, 0u);
    }
}

TEST_F(SpellChain, TheChainProcessorAlwaysAnswersOne) {
    CChar_Character character;
    for (LONG id : {22, 28, 70}) {
        auto spell = MakeSpell(BOOK_5, id);
        OwnedList chain;
        kwztest::MessageRecorder boxes;
        EXPECT_EQ(processor.DeterminePrereqChain(&character, spell.get(), &chain), 1) << id;
        EXPECT_EQ(boxes.Count(), 2u);
    }
    EXPECT_EQ(GetSpellPrereqProcessor(), &processor);
}

TEST_F(SpellChain, TheCallersSpellsAreWalkedFirstAndListedWithTheRest) {
    CChar_Character character;
    auto spell = MakeSpell(BOOK_5, 33);
    OwnedList chain;
    chain.Hold(MakeSpell(BOOK_5, 24, "Caller's Air"));
    kwztest::MessageRecorder boxes;
    // 33 appends 32; then 24 (the caller's) appends 23 and 32 ends the walk.
    EXPECT_EQ(processor.WalkPrereqChain(&character, spell.get(), &chain), 2);
    EXPECT_EQ(Elements(chain), (std::vector<std::string>{"BOOK05 24", "BOOK05 32", "BOOK05 23"}));
    EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kUnable, "Caller's Air, Ignite Fire, Purify Air, "}));
}

TEST_F(SpellChain, WhatIsNotASpellIsNotWalkedAndNothingIsAppended) {
    CChar_Character character;
    auto spell = MakeSpell(BOOK_5, 28);
    auto skill = MakeSkill(BOOK_5, 28);
    OwnedList chain;
    chain.Hold(MakeSpell(BOOK_5, 24));
    OwnedList chainWithSkill;
    chainWithSkill.Hold(MakeSpell(BOOK_5, 24));
    chainWithSkill.Hold(MakeSkill(BOOK_5, 24));
    CObArray chainWithNull;
    chainWithNull.Add(nullptr);
    struct Case {
        const char* what;
        CObject* character;
        CObject* spell;
        CObArray* chain;
    };
    const Case cases[] = {
        {"a skill to walk from", &character, skill.get(), &chain},
        {"a skill among the caller's elements", &character, spell.get(), &chainWithSkill},
        {"a null element", &character, spell.get(), &chainWithNull},
        {"no character", nullptr, spell.get(), &chain},
        {"a spell for the character", spell.get(), spell.get(), &chain},
        {"no spell", &character, nullptr, &chain},
        {"no chain", &character, spell.get(), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        kwztest::MessageRecorder boxes;
        EXPECT_EQ(processor.WalkPrereqChain(c.character, c.spell, c.chain), 2);
        EXPECT_EQ(boxes.Texts(), (std::vector<CString>{kUnable, ""}));
    }
    EXPECT_EQ(Elements(chain), (std::vector<std::string>{"BOOK05 24"}));
    EXPECT_EQ(Elements(chainWithSkill), (std::vector<std::string>{"BOOK05 24", "BOOK05 24"}));
    EXPECT_EQ(chainWithNull.GetSize(), 1);
}

TEST_F(SpellChain, TheWalkStopsOnceTheChainHoldsItsLimit) {
    // Every #5 2 adds #5 1 ("Light"); 600 of them given would walk on and on.
    CChar_Character character;
    auto spell = MakeSpell(BOOK_5, 2);
    OwnedList chain;
    for (int i = 0; i < 600; ++i) chain.Hold(MakeSpell(BOOK_5, 2, "Beast Summoning"));
    kwztest::MessageRecorder boxes;
    EXPECT_EQ(processor.WalkPrereqChain(&character, spell.get(), &chain), 0);
    ASSERT_EQ(chain.GetSize(), kSpellChainLimit);
    EXPECT_EQ(Elements(chain)[599], "BOOK05 2");
    EXPECT_EQ(Elements(chain)[600], "BOOK05 1");
    ASSERT_EQ(boxes.Count(), 2u);
    EXPECT_EQ(boxes[0].text, kUnable);
}

TEST_F(SpellChain, ASpellBuiltFromTheDatabaseCarriesItsRowsIdentityAndOnePoint) {
    std::unique_ptr<CChar_Skill_Spell> spell(processor.CreateSpellFromDatabase(11, BOOK_30));
    ASSERT_TRUE(spell);
    EXPECT_EQ(spell->GetID(), 11);
    EXPECT_EQ(spell->GetSource(), BOOK_30);
    EXPECT_EQ(spell->GetSkillType(), 7);
    EXPECT_EQ(spell->GetPoints(), 1.0);
    EXPECT_EQ(spell->GetName(), "");
    EXPECT_EQ(spell->GetColleges(), 0);
    EXPECT_EQ(spell->GetDisplayName(), "Shapeshifting");

    kwztest::MessageRecorder boxes;
    EXPECT_EQ(processor.CreateSpellFromDatabase(11, BOOK_5), nullptr);
    EXPECT_EQ(boxes.Count(), 0u);
}

// One step of the walk per case: the code and what the spell's rules append.
TEST_F(SpellChain, EachBooksRulesAppendTheSpellsPrerequisitesInOrder) {
    struct Case {
        CString book;
        LONG id;
        double magery;
        int code;
        std::vector<std::string> appended;
    };
    const Case cases[] = {
        {BOOK_30, 266, 15, 2, {}},  // a Magery rule alone, met
        {BOOK_30, 266, 14.5, 4, {}},  // and missed
        {BOOK_30, 142, 0, 2, {"BOOK30 331"}},  // an also rule alone: the table ends without a code of its own
        {BOOK_30, 204, 24.5, 4, {}},  // Magery first, before any of its five prerequisites
        {BOOK_30, 1, 0, 1, {"BOOK05 1"}},  // a prerequisite of another book may carry the spell's number
        {BOOK_30, 213, 0, 2, {}},  // no rule
        {BOOK_24, 57, 35, 1, {"BOOK30 11"}},
        {BOOK_24, 326, 0, 1, {"BOOK30 326"}},
        {BOOK_24, 332, 0, 0, {}},
        {BOOK_24, 337, 0, 2, {}},  // after "Toughen": no rule
        {BOOK_5, 23, 0, 3, {}},
        {BOOK_5, 49, 15, 2, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.book.str() + " " + std::to_string(c.id));
        CChar_Character character;
        GiveMagery(character, c.magery);
        auto spell = MakeSpell(c.book, c.id);
        OwnedList chain;
        EXPECT_EQ(processor.GetSpellPrereqs(&character, spell.get(), &chain), c.code);
        EXPECT_EQ(Elements(chain), c.appended);
    }
}

}  // namespace

// The three rule libraries as the host program meets them: loaded with dlopen from the
// build's lib/ folder, their entry points bound by decorated name, and called with
// characters and items that the host built with its own copy of the model. The road of
// one item is possession, prerequisites, special calculation; the order is the host's.
#include <cxxabi.h>
#include <dlfcn.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "model/checks_hook.h"
#include "model/note.h"
#include "host_library.h"
#include "platform/mainwnd.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

using namespace rulestest;

namespace {

std::string Demangled(const char* decoratedName) {
    int status = 0;
    std::unique_ptr<char, decltype(&std::free)> text(abi::__cxa_demangle(decoratedName, nullptr, nullptr, &status),
                                                     &std::free);
    return status == 0 ? text.get() : std::string();
}

class Host : public ::testing::Test, protected EntryPoints {
protected:
    void SetUp() override {
        ASSERT_TRUE(AllBound()) << "an entry point is missing: " << LoadError();
    }

    // What the rules may change: the character's bonuses and notes, the items' bonuses.
    void ExpectUnchanged(const CChar_Character& sheet, const CChar_Skill_Base& item) {
        EXPECT_EQ(sheet.GetBonusMessages().GetSize(), 0);
        EXPECT_EQ(sheet.GetDodgeBonus(), 0);
        EXPECT_EQ(sheet.GetSTModifier(), 0);
        EXPECT_EQ(item.GetBonus(), 0);
    }

    CChar_Character character;
};

TEST_F(Host, FindsEveryEntryPointByItsDecoratedName) {
    for (const Export& e : kExports) {
        void* handle = Load(e.library);
        ASSERT_NE(handle, nullptr) << LibraryPath(e.library) << ": " << LoadError();
        EXPECT_NE(dlsym(handle, e.decoratedName), nullptr) << e.decoratedName;
        EXPECT_EQ(Demangled(e.decoratedName), e.signature);
    }
}

TEST_F(Host, TheRoadOfASpellWithoutRulesAllowsItAsksNothingAndChangesNothing) {
    CChar_Skill_Spell* spell = File(character.GetSpells(), MakeSpell(SOURCE_USERDEFINED, 2, "Beast Seeker"));
    for (int answer : {IDYES, IDNO}) {
        kwztest::MessageRecorder boxes({answer});
        EXPECT_EQ(possessSkill(&character, spell, 1), 1);
        EXPECT_EQ(prereqSkill(character.GetSpells(), &character, spell, 1), 1);
        EXPECT_EQ(specCalcSkill(&character, spell, 1), 1);
        EXPECT_EQ(boxes.Count(), 0u);
    }
    ExpectUnchanged(character, *spell);
}

TEST_F(Host, TheRoadOfAnAdvantageWithoutRulesAllowsItAsksNothingAndChangesNothing) {
    auto skill = MakeSkill(BOOK_5, 20, "Area Knowledge");
    CChar_Skill_Base* owned = File(character.GetSkills(), std::move(skill));
    for (const CString& listCode : {LIST_RACAD, LIST_DISAD}) {
        auto trait = MakeTrait(listCode, BOOK_1, 90);  // an ID that no rule of the racial book names
        trait->SetDescription("Racial Trait (+2)");
        CObArray* ownedList = listCode == LIST_RACAD ? character.GetAdvantages() : character.GetDisadvantages();
        kwztest::MessageRecorder boxes({IDNO});
        EXPECT_EQ(possessAd(ownedList, &character, trait.get(), 1), 1);
        EXPECT_EQ(prereqAd(ownedList, &character, trait.get(), 1), 1);
        EXPECT_EQ(specCalcAd(&character, trait.get(), 1, false), 1);
        EXPECT_EQ(boxes.Count(), 0u);
    }
    ExpectUnchanged(character, *owned);
}

TEST_F(Host, SwitchedOffEveryEntryPointReturnsOneAndTouchesNothing) {
    kwztest::MessageRecorder boxes;
    EXPECT_EQ(possessAd(nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(possessSkill(nullptr, nullptr, 0), 1);
    EXPECT_EQ(prereqAd(nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(prereqSkill(nullptr, nullptr, nullptr, 0), 1);
    EXPECT_EQ(specCalcAd(nullptr, nullptr, 0, false), 1);
    EXPECT_EQ(specCalcSkill(nullptr, nullptr, 0), 1);
    EXPECT_EQ(boxes.Count(), 0u);
}

// The libraries tell the host's objects apart by their class records and type codes,
// which match across modules by name.
TEST_F(Host, ObjectsOfTheWrongKindAreRefusedWithoutReadingThem) {
    kwztest::MessageRecorder boxes;
    auto trait = MakeTrait(LIST_AD, BOOK_5, 13);
    auto skill = MakeSkill(BOOK_5, 20);
    CChar_Note note;
    CObArray* list = character.GetAdvantages();
    EXPECT_EQ(possessAd(list, &character, skill.get(), 1), 0);
    EXPECT_EQ(possessAd(list, &note, trait.get(), 1), 0);
    EXPECT_EQ(possessSkill(&character, trait.get(), 1), 0);
    EXPECT_EQ(prereqAd(nullptr, &character, trait.get(), 1), 0);
    EXPECT_EQ(prereqSkill(list, trait.get(), skill.get(), 1), 0);
    EXPECT_EQ(specCalcAd(&character, &note, 1, false), 0);
    EXPECT_EQ(specCalcSkill(&character, trait.get(), 1), 0);
    updateIQ(9, 12, &note);
    EXPECT_EQ(boxes.Count(), 0u);
}

TEST_F(Host, TheIQUpdateChangesTheHostsSkillsInPlace) {
    kwztest::MessageRecorder databaseFailures;  // display names look rows up; there are no game databases here
    CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(BOOK_5, 25, "Acting"));
    updateIQ(9, 12, &character);
    EXPECT_EQ(skill->GetBonus(), 2);
    ASSERT_EQ(character.GetBonusMessages().GetSize(), 1);
    EXPECT_EQ(character.GetBonusMessages()[0], "+2 to Acting from Current Intelligence");
}

TEST_F(Host, TheSpecialCalculationLibraryFillsTheModelsStyleHook) {
    KWZSpecialCalcSkillHook hook = GetSpecialCalcSkillHook();
    ASSERT_NE(hook, nullptr);
    Dl_info info{};
    ASSERT_NE(dladdr(reinterpret_cast<void*>(hook), &info), 0);
    EXPECT_EQ(std::string(info.dli_fname), LibraryPath("KWZ_DraskSpecialCalc"));

    // The hook goes through the library's checks processor, which reads the host's switch:
    // switched on, the library refuses a missing skill; switched off, it returns 1 at once.
    KWZMainWndOptions options{};
    options.m_bSpecialCalc = 1;
    AfxSetMainWndOptions(&options);
    EXPECT_EQ(hook(&character, nullptr, 1), 0);
    options.m_bSpecialCalc = 0;
    EXPECT_EQ(hook(&character, nullptr, 0), 1);
    AfxSetMainWndOptions(nullptr);

    // The host's copy of the model reaches it.
    CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(BOOK_5, 20, "Area Knowledge"));
    EXPECT_TRUE(RunSpecialCalcSkillHook(&character, skill));
}

}  // namespace

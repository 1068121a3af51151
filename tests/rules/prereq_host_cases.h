// The prerequisite tables as the host meets them, for the tests of every book: the library
// loaded with dlopen, the host's character and candidates built with its own copy of the
// model, the questions answered from a script. Each case fills a character, names the
// questions it expects in order and the verdict; a candidate whose requirements are all
// met is asked nothing.
#pragma once
#include <gtest/gtest.h>

#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host_library.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

namespace rulestest {

// The host's character, filled by a case.
struct Sheet {
    CChar_Character character;

    void Spell(LONG id, const CString& source = BOOK_5) { File(character.GetSpells(), MakeSpell(source, id)); }
    void Spells(const CString& collegeText, int count) {
        for (int i = 0; i < count; ++i)
            File(character.GetSpells(), MakeCollegeSpell(BOOK_5, 1000 + character.GetSpells()->GetSize(), collegeText));
    }
    void Skill(LONG id, LONG level = 10, const CString& source = BOOK_5) {
        File(character.GetSkills(), MakeSkill(source, id))->SetBaseLevel(level);
    }
    void Advantage(const CString& listCode, const CString& source, LONG id) {
        File(character.GetAdvantages(), MakeTrait(listCode, source, id));
    }
    void Magery(const CString& variantSource, LONG variant, double points, const CString& listCode = LIST_AD) {
        File(character.GetAdvantages(), MakeMagery(variantSource, variant, points, listCode));
    }
    // Magical Aptitude of the basic variant at the level (1 to 3).
    void Magery(int level) { Magery(BOOK_5, 1, 5 + 10.0 * level); }
    void Disadvantage(const CString& listCode, const CString& source, LONG id) {
        File(character.GetDisadvantages(), MakeTrait(listCode, source, id));
    }
};
using Owns = std::function<void(Sheet&)>;

struct Case {
    const char* what;
    Owns owns;
    std::vector<int> answers;  // then No to every further question
    int verdict;
    std::vector<std::string> questions;  // the display names asked, in order
    // What the host does while the n-th question (from 0) is shown, before it is answered.
    std::function<void(Sheet&, std::size_t n)> atQuestion = nullptr;
};

class PrereqHost : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(prereqAd && prereqSkill) << LoadError(); }

    // Runs every case for a candidate made afresh (the host's list of the candidate's kind
    // is the character's own), and checks the verdict and the questions.
    void ExpectCases(const std::function<std::unique_ptr<CObject>()>& candidate, const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            Sheet sheet;
            if (c.owns) c.owns(sheet);
            std::unique_ptr<CObject> item = candidate();
            kwztest::MessageRecorder boxes({}, IDNO);
            for (int answer : c.answers) boxes.Answer({answer});
            if (c.atQuestion) boxes.OnEachBox([&](std::size_t n) { c.atQuestion(sheet, n); });
            const bool isTrait = item->IsKindOf(RUNTIME_CLASS(CChar_Ad_Disad));
            const bool isSpell = !isTrait && static_cast<CChar_Skill_Base*>(item.get())->GetObjectType() == TYPE_SPELL;
            CObArray* owned = isTrait   ? sheet.character.GetAdvantages()
                              : isSpell ? sheet.character.GetSpells()
                                        : sheet.character.GetSkills();
            const int verdict = (isTrait ? prereqAd : prereqSkill)(owned, &sheet.character, item.get(), 1);
            EXPECT_EQ(verdict, c.verdict) << c.what;
            std::vector<CString> questions;
            for (const std::string& name : c.questions)
                questions.push_back(CString(name.c_str()) + " prerequisites have not been met!" +
                                    "\nCharacter cannot possess this skill!\n\nAdd Skill anyway?");
            EXPECT_EQ(boxes.Texts(), questions) << c.what;
            for (const auto& box : boxes.Boxes()) EXPECT_EQ(box.type, 0x14u) << c.what;
        }
    }
    static std::function<std::unique_ptr<CObject>()> Spell(LONG id, const CString& name = "Spell",
                                                           const CString& source = BOOK_5) {
        return [=] { return std::unique_ptr<CObject>(MakeSpell(source, id, name)); };
    }
    static std::function<std::unique_ptr<CObject>()> Skill(const CString& source, LONG id, const CString& name) {
        return [=] { return std::unique_ptr<CObject>(MakeSkill(source, id, name)); };
    }
    static std::function<std::unique_ptr<CObject>()> Trait(const CString& listCode, LONG id) {
        return [=] { return std::unique_ptr<CObject>(MakeTrait(listCode, BOOK_1, id)); };
    }

    PrereqFn prereqAd = BindAs<PrereqFn>(kExports[2].decoratedName);
    PrereqFn prereqSkill = BindAs<PrereqFn>(kExports[3].decoratedName);
};

inline const Owns kNothing = nullptr;

}  // namespace rulestest

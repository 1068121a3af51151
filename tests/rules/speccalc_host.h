// The special-calculation library as the host meets it in the rule tests: loaded with
// dlopen, its entry points bound by their decorated names, and called with a character
// and items built with the host's own copy of the model. The host files an item in the
// character's lists first and then calls the entry point (the rules of some racial items
// read what the character owns, so the order changes their results).
#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "host_library.h"
#include "rule_databases.h"
#include "rule_fixtures.h"
#include "support/message_recorder.h"

namespace rulestest {

class SpecCalcHost : public ::testing::Test {
protected:
    // The items are named by their descriptions and names; their rows' look-ups fail quietly.
    void SetUp() override {
        ASSERT_NE(specCalcAd, nullptr) << LoadError();
        ASSERT_NE(specCalcSkill, nullptr) << LoadError();
        UseNoGameDatabases();
    }

    // Processes an advantage or disadvantage (filed or not) as the host does, switched on.
    void Process(CChar_Ad_Disad* item, bool noNewItems = false) {
        EXPECT_EQ(specCalcAd(&character, item, 1, noNewItems), 1);
    }
    // Processes a skill or spell of the character's.
    void Process(CChar_Skill_Base* skill) { EXPECT_EQ(specCalcSkill(&character, skill, 1), 1); }

    // A trait of the book with its description and base cost, which are also its total
    // points; the host holds it.
    CChar_Ad_Disad* Item(const CString& source, const CString& listCode, LONG id, const char* description,
                         double cost = 0.0) {
        return held.Hold(Trait(source, listCode, id, description, cost));
    }
    // The same, filed in the character's list of its kind.
    CChar_Ad_Disad* Own(const CString& source, const CString& listCode, LONG id, const char* description,
                        double cost = 0.0) {
        const bool advantage = listCode == LIST_AD || listCode == LIST_RACAD;
        return File(advantage ? character.GetAdvantages() : character.GetDisadvantages(),
                    Trait(source, listCode, id, description, cost));
    }
    static CChar_Ad_Disad* Variant(CChar_Ad_Disad* item, LONG subOption, const CString& subOptionSource) {
        item->SetSubOption(subOption);
        item->SetSubOptionSource(subOptionSource);
        return item;
    }
    CChar_Skill_Base* OwnSkill(const CString& source, LONG id, const char* name, LONG groups = 0) {
        CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill(source, id, name));
        skill->SetGroups(groups);
        return skill;
    }
    CChar_Skill_Spell* OwnSpell(const CString& source, LONG id, const char* name, LONG colleges) {
        CChar_Skill_Spell* spell = File(character.GetSpells(), MakeSpell(source, id, name));
        spell->AddCollege(colleges);
        return spell;
    }

    AdSpecCalcFn specCalcAd = BindAs<AdSpecCalcFn>(kExports[4].decoratedName);
    SkillSpecCalcFn specCalcSkill = BindAs<SkillSpecCalcFn>(kExports[5].decoratedName);
    kwztest::MessageRecorder databaseFailures;
    CChar_Character character;
    OwnedList held;

private:
    static std::unique_ptr<CChar_Ad_Disad> Trait(const CString& source, const CString& listCode, LONG id,
                                                 const char* description, double cost) {
        auto trait = MakeTrait(listCode, source, id);
        trait->SetDescription(description);
        trait->SetCost(cost);
        trait->RecalculateCost();  // its total points are its cost
        return trait;
    }
};

}  // namespace rulestest

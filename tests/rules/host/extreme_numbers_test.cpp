// The three rule libraries on characters whose numbers are at the ends of their range, as
// a character file or a host may hold them: every bonus, level, attribute, modifier and
// description bonus at one whole extreme, every cost and point at one real extreme. Every
// entry point runs over the books' items at each extreme, on a character (its skills, its
// traits and the skill in its single-skill slot) at each extreme; the sanitizer build
// (which runs this test as every other) stops at any arithmetic that overflows. The rules
// wrap as the host's 32-bit LONG does; the IQ update's results are checked by value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "host_library.h"
#include "platform/msgbox.h"
#include "rule_fixtures.h"

using namespace rulestest;

namespace {

struct Extreme {
    LONG whole;   // bonuses, levels, attributes and their modifiers, description bonuses, the IQs
    double real;  // costs and points
};
// clang-format off
constexpr Extreme kExtremes[] = {
    {INT32_MIN, -DBL_MAX}, {INT32_MIN + 1, -2147483649.0}, {-1, -1.0}, {0, 0.0}, {1, 1.0},
    {INT32_MAX - 1, 2147483648.0}, {INT32_MAX, DBL_MAX}};
// clang-format on

// The items that run, by kind: the books whose tables hold rules for that kind, each with
// a bound above every ID its rows name.
struct BookIds {
    const CString* book;
    LONG ids;
};
constexpr BookIds kTraitBooks[] = {{&BOOK_1, 132}, {&BOOK_5, 100}, {&BOOK_6, 32},  {&BOOK_12, 104}, {&BOOK_14, 64},
                                   {&BOOK_30, 32}, {&BOOK_34, 32}, {&BOOK_45, 32}, {&BOOK_47, 32}};
const CString* const kTraitListCodes[] = {&LIST_AD, &LIST_RACAD, &LIST_DISAD, &LIST_RACDISAD};
constexpr BookIds kSkillBooks[] = {{&BOOK_5, 200}, {&BOOK_12, 132}, {&BOOK_14, 64}, {&BOOK_24, 32},
                                   {&BOOK_30, 32}, {&BOOK_34, 32},  {&BOOK_45, 32}};
constexpr BookIds kSpellBooks[] = {{&BOOK_5, 100}, {&BOOK_24, 400}, {&BOOK_30, 352}};

// What the character holds: the skills whose bonuses the item rules raise, and the traits
// that the skill rules read (the racial skill modifier 95 and the linked disadvantage 51
// name the skill being processed).
constexpr BookIds kHeldSkills[] = {{&BOOK_5, 200}, {&BOOK_12, 132}, {&BOOK_14, 64}};
struct HeldTraits {
    const CString* book;
    const CString* listCode;
    LONG ids[10];  // 0 ends the list
};
const HeldTraits kHeldTraits[] = {
    {&BOOK_1, &LIST_RACAD, {10, 57, 95, 100, 102, 112, 128}},
    {&BOOK_1, &LIST_RACDISAD, {51, 52}},
    {&BOOK_5, &LIST_AD, {1, 9, 13, 16, 18, 22, 28, 30, 42, 61}},
    {&BOOK_5, &LIST_DISAD, {14, 19, 29, 33, 42, 48, 55, 66, 67}},
    {&BOOK_12, &LIST_AD, {34, 59, 72}},
    {&BOOK_14, &LIST_AD, {2, 3}},
    {&BOOK_45, &LIST_AD, {3}},
};
constexpr LONG kSkillModifier = 95;
constexpr LONG kLinkedDisadvantage = 51;
// The skill a host put in the character's single-skill slot (any ID but 0 fills it), whose
// bonus advantage 22 of book #5 raises.
constexpr LONG kSlotSkill = 120;

// The skills of book #5 whose bonus follows the IQ band.
constexpr LONG kIQBandSkills[] = {20, 25, 77, 78};

// Items whose display names are already known, as a look-up leaves them, so that no note
// needs a database. (To the libraries each is of its base class: it adds nothing.)
struct NamedTrait : CChar_Ad_Disad_Magery_Colleges {
    NamedTrait() { m_strDisplayName = "Trait"; }
};
template <class Kind>
struct Named : Kind {
    Named() { this->m_strDisplayName = "Skill"; }
};

// The character's numbers; its attribute totals are their modifiers (base values 0).
void SetNumbers(SpeedCharacter& character, const Extreme& e) {
    for (CharacterWhole set : kCharacterWholeNumbers) (character.*set)(e.whole);
    for (CharacterReal set : kCharacterRealNumbers) (character.*set)(e.real);
    character.SetSecondarySTFlag(1);
    character.SetBasicSpeed(e.real);
}

void SetNumbers(CChar_Ad_Disad& trait, const Extreme& e) {
    trait.SetDescription(("Trait (" + std::to_string(e.whole) + ")").c_str());
    trait.SetLevel(e.whole);
    trait.SetCost(e.real);
    trait.SetCostPerLevel(e.real);
    trait.SetCostModifier(e.real);
    trait.RecalculateCost();
}

void SetNumbers(CChar_Skill_Base& skill, const Extreme& e) {
    skill.SetBonus(e.whole);
    skill.SetBaseLevel(e.whole);
    skill.SetPoints(e.real);
    skill.SetCost(e.real);
}

// A trait of every college and skill group, its numbers at the extreme.
std::unique_ptr<CChar_Ad_Disad> Trait(const CString& listCode, const CString& book, LONG id, const Extreme& e) {
    auto trait = std::make_unique<NamedTrait>();
    trait->SetTypeCode(listCode);
    trait->SetSource(book);
    trait->SetID(id);
    trait->SetColleges(-1);
    SetNumbers(*trait, e);
    return trait;
}

// A skill or spell in every group, its numbers at the extreme.
template <class Kind>
std::unique_ptr<Kind> Skill(const CString& book, LONG id, const Extreme& e) {
    std::unique_ptr<Kind> skill = MakeSkill<Named<Kind>>(book, id);
    skill->SetGroups(-1);
    SetNumbers(*skill, e);
    return skill;
}

CObArray* ListOf(CChar_Character& character, const CString& listCode) {
    return listCode == LIST_AD || listCode == LIST_RACAD ? character.GetAdvantages() : character.GetDisadvantages();
}

// Takes an item the host filed out of its list again (it stays the test's).
void TakeOut(CObArray* list, CObject* item) {
    for (int i = list->GetSize() - 1; i >= 0; --i)
        if (list->GetAt(i) == item) return list->RemoveAt(i);
}

class ExtremeNumbers : public ::testing::Test, protected EntryPoints {
protected:
    void SetUp() override {
        ASSERT_TRUE(AllBound()) << "an entry point is missing: " << LoadError();
        // Refusals and "add anyway?" questions are answered as unattended boxes are.
        m_previousBoxes =
            AfxSetMessageBoxHandler([](const CString&, UINT type) { return AfxDefaultMessageBoxAnswer(type); });
    }
    void TearDown() override { AfxSetMessageBoxHandler(std::move(m_previousBoxes)); }

private:
    KWZMessageBoxHandler m_previousBoxes;
};

// The character holds its numbers at one extreme while each item is filed, run through its
// kind's three entry points with its own numbers at each extreme, and taken out again;
// then the IQ update runs from every extreme IQ to the character's. Both sides run over
// every extreme because a rule that adds an item's number to the character's overflows
// only where the two lie apart: description bonus plus level at one extreme is small once
// wrapped (at 2^31 - 1 it is -2), so at the same extreme the sum stays in range.
TEST_F(ExtremeNumbers, EveryEntryPointRunsOverTheBooksItemsAtEveryExtreme) {
    for (const Extreme& held : kExtremes) {
        SCOPED_TRACE(testing::Message() << "the character at " << held.whole << " and " << held.real);
        SpeedCharacter character;
        std::vector<CChar_Skill_Base*> heldSkills{character.GetSkillSlotA()};
        character.GetSkillSlotA()->SetID(kSlotSkill);
        std::vector<CChar_Skill_Base*> bandSkills;
        for (const auto& [book, ids] : kHeldSkills)
            for (LONG id = 0; id < ids; ++id) {
                heldSkills.push_back(File(character.GetSkills(), Skill<CChar_Skill_Base>(*book, id, held)));
                if (*book == BOOK_5 && std::ranges::count(kIQBandSkills, id)) bandSkills.push_back(heldSkills.back());
            }
        std::vector<CChar_Ad_Disad*> heldTraits;
        std::vector<CChar_Ad_Disad*> linkedTraits;
        for (const auto& [book, listCode, ids] : kHeldTraits)
            for (LONG id : ids) {
                if (id == 0) break;
                heldTraits.push_back(File(ListOf(character, *listCode), Trait(*listCode, *book, id, held)));
                if (*book == BOOK_1 && (id == kSkillModifier || id == kLinkedDisadvantage))
                    linkedTraits.push_back(heldTraits.back());
            }

        for (const Extreme& e : kExtremes) {
            SCOPED_TRACE(testing::Message() << "the items at " << e.whole << " and " << e.real);
            // What the items before changed goes back to the extreme.
            for (CChar_Skill_Base* skill : heldSkills) SetNumbers(*skill, held);
            for (CChar_Ad_Disad* trait : heldTraits) SetNumbers(*trait, held);

            auto runSkills = [&](CChar_Skill_Base& item, CObArray* list, std::span<const BookIds> books) {
                for (const auto& [book, ids] : books)
                    for (LONG id = 0; id < ids; ++id) {
                        item.SetSource(*book);
                        item.SetID(id);
                        SetNumbers(item, e);
                        SetNumbers(character, held);
                        for (CChar_Ad_Disad* linked : linkedTraits) {
                            linked->SetLinkedID(id);
                            linked->SetLinkedSource(*book);
                        }
                        list->Add(&item);
                        possessSkill(&character, &item, 1);
                        prereqSkill(list, &character, &item, 1);
                        EXPECT_EQ(specCalcSkill(&character, &item, 1), 1);
                        TakeOut(list, &item);
                    }
            };
            runSkills(*Skill<CChar_Skill_Base>(BOOK_5, 0, e), character.GetSkills(), kSkillBooks);
            runSkills(*Skill<CChar_Skill_Spell>(BOOK_5, 0, e), character.GetSpells(), kSpellBooks);

            const std::unique_ptr<CChar_Ad_Disad> trait = Trait(LIST_AD, BOOK_5, 0, e);
            trait->SetLinkedID(kIQBandSkills[0]);  // the skill a racial skill item names
            trait->SetLinkedSource(BOOK_5);
            for (const auto& [book, ids] : kTraitBooks)
                for (const CString* listCode : kTraitListCodes)
                    for (LONG id = 0; id < ids; ++id) {
                        trait->SetSource(*book);
                        trait->SetTypeCode(*listCode);
                        trait->SetID(id);
                        SetNumbers(*trait, e);
                        SetNumbers(character, held);
                        CObArray* list = ListOf(character, *listCode);
                        list->Add(trait.get());
                        possessAd(list, &character, trait.get(), 1);
                        prereqAd(list, &character, trait.get(), 1);
                        EXPECT_EQ(specCalcAd(&character, trait.get(), 1, false), 1);
                        TakeOut(list, trait.get());
                    }
        }

        for (const Extreme& before : kExtremes) {
            SetNumbers(character, held);
            for (CChar_Skill_Base* band : bandSkills) SetNumbers(*band, held);
            updateIQ(before.whole, held.whole, &character);
        }
    }
}

// A band skill's bonus at an end of its range moves by the change of band and wraps; the
// note shows the change.
TEST_F(ExtremeNumbers, TheIQUpdateWrapsABandSkillsBonusAtTheEndsOfItsRange) {
    struct Case {
        LONG bonus, oldIQ, newIQ;
        LONG bonusAfter;
        const char* note;
    };
    const Case cases[] = {
        {INT32_MAX, 11, 12, INT32_MIN, "+1 to Skill from Current Intelligence"},
        {INT32_MIN, 12, 11, INT32_MAX, "-1 to Skill from Current Intelligence"},
        {INT32_MAX - 1, INT32_MIN, INT32_MAX, INT32_MIN, "+2 to Skill from Current Intelligence"},
        {INT32_MIN + 1, INT32_MAX, INT32_MIN, INT32_MAX, "-2 to Skill from Current Intelligence"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.bonus << " from IQ " << c.oldIQ << " to " << c.newIQ);
        CChar_Character character;
        CChar_Skill_Base* skill = File(character.GetSkills(), MakeSkill<Named<CChar_Skill_Base>>(BOOK_5, 20));
        skill->SetBonus(c.bonus);
        updateIQ(c.oldIQ, c.newIQ, &character);
        EXPECT_EQ(skill->GetBonus(), c.bonusAfter);
        EXPECT_EQ(Notes(character), std::vector<CString>{c.note});
    }
}

}  // namespace

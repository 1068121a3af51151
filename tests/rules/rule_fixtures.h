// Characters and items for the rule libraries' tests, built with the model as a host
// builds them. Items put in the character's lists belong to the character; the others
// belong to the test (std::unique_ptr, or an OwnedList that deletes what it holds).
#pragma once
#include <memory>
#include <vector>

#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/base_object.h"
#include "model/character.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/spell.h"
#include "platform/collections.h"

namespace rulestest {

// A trait (advantage, disadvantage or racial trait) of the given list code, book and ID.
inline std::unique_ptr<CChar_Ad_Disad> MakeTrait(const CString& listCode, const CString& source, LONG id) {
    auto trait = std::make_unique<CChar_Ad_Disad>();
    trait->SetTypeCode(listCode);
    trait->SetSource(source);
    trait->SetID(id);
    trait->SetDescription("Trait " + source);
    return trait;
}

// A trait whose total points (cost after modifiers plus cost modifier) are points.
inline std::unique_ptr<CChar_Ad_Disad> MakeTrait(const CString& listCode, const CString& source, LONG id,
                                                 double points) {
    auto trait = MakeTrait(listCode, source, id);
    trait->SetCostModifier(points);
    return trait;
}

// Magical Aptitude (advantage 28 of book #5) of the variant (its book and number), with
// its total points.
inline std::unique_ptr<CChar_Ad_Disad> MakeMagery(const CString& variantSource, LONG variant, double points,
                                                  const CString& listCode = LIST_AD) {
    auto trait = MakeTrait(listCode, BOOK_5, 28, points);
    trait->SetSubOptionSource(variantSource);
    trait->SetSubOption(variant);
    return trait;
}

// A skill-family object of class Kind ("SK" by default) of the given book and ID, named so
// that its display name needs no database.
template <class Kind = CChar_Skill_Base>
std::unique_ptr<Kind> MakeSkill(const CString& source, LONG id, const CString& name = "Skill") {
    auto skill = std::make_unique<Kind>();
    skill->SetSource(source);
    skill->SetID(id);
    skill->SetName(name);
    return skill;
}

inline std::unique_ptr<CChar_Skill_Spell> MakeSpell(const CString& source, LONG id, const CString& name = "Spell") {
    return MakeSkill<CChar_Skill_Spell>(source, id, name);
}

// A spell with the college text of its database row ("Elemental Air/Movement") and the
// college bits the text gives, as the spell's own look-up would set them. (A spell to
// the libraries: the class adds nothing, so its class record is the spell's.)
struct SpellOfColleges : CChar_Skill_Spell {
    explicit SpellOfColleges(const CString& collegeText) {
        m_strCollegeText = collegeText;
        ParseColleges(collegeText);
    }
};
inline std::unique_ptr<CChar_Skill_Spell> MakeCollegeSpell(const CString& source, LONG id, const CString& collegeText) {
    std::unique_ptr<CChar_Skill_Spell> spell = std::make_unique<SpellOfColleges>(collegeText);
    spell->SetSource(source);
    spell->SetID(id);
    spell->SetName("Spell");
    return spell;
}

// A Magery-colleges advantage (list code "AD") of the given book and ID with the college bits.
inline std::unique_ptr<CChar_Ad_Disad_Magery_Colleges> MakeMageryTrait(const CString& source, LONG id, LONG colleges) {
    auto trait = std::make_unique<CChar_Ad_Disad_Magery_Colleges>();
    trait->SetTypeCode(LIST_AD);
    trait->SetSource(source);
    trait->SetID(id);
    trait->SetDescription("Magery " + source);
    trait->SetColleges(colleges);
    return trait;
}

// The character's bonus notes, in order.
inline std::vector<CString> Notes(const CChar_Character& character) {
    std::vector<CString> notes;
    for (int i = 0; i < character.GetBonusMessages().GetSize(); ++i) notes.push_back(character.GetBonusMessages()[i]);
    return notes;
}

// A character whose Basic Speed a test can set (the host computes it).
struct SpeedCharacter : CChar_Character {
    void SetBasicSpeed(double speed) { m_dBasicSpeed = speed; }
};

// The character's numbers that the rules read, besides the attributes' base values: the
// attribute modifiers, the secondary ST, the tech level, the mental-skill bonus level and
// every defence, reaction and check bonus; and the real ones, the Basic Speed and Move
// bonuses and the Move multiplier. (The rules set the skill speed bonus, the Move limit and
// the kind of secondary ST without reading them.)
using CharacterWhole = void (CChar_Character::*)(LONG);
using CharacterReal = void (CChar_Character::*)(double);
// clang-format off
inline constexpr CharacterWhole kCharacterWholeNumbers[] = {
    &CChar_Character::SetSTModifier, &CChar_Character::SetDXModifier, &CChar_Character::SetIQModifier,
    &CChar_Character::SetHTModifier, &CChar_Character::SetSecondaryST, &CChar_Character::SetTechLevel,
    &CChar_Character::SetMentalSkillBonusLevel, &CChar_Character::SetDodgeBonus, &CChar_Character::SetParryBonus,
    &CChar_Character::SetBlockBonus, &CChar_Character::SetHitPointBonus, &CChar_Character::SetFatigueBonus,
    &CChar_Character::SetSpellFatigueBonus, &CChar_Character::SetDRBonus, &CChar_Character::SetPDBonus,
    &CChar_Character::SetReactionBonus, &CChar_Character::SetOppositeSexReactionBonus,
    &CChar_Character::SetHealthCheckBonus, &CChar_Character::SetWillCheckBonus,
    &CChar_Character::SetFrightCheckBonus, &CChar_Character::SetHearingCheckBonus,
    &CChar_Character::SetPerceptionCheckBonus, &CChar_Character::SetSmellTasteCheckBonus,
    &CChar_Character::SetMentalStunCheckBonus, &CChar_Character::SetPhysicalStunCheckBonus,
    &CChar_Character::SetCripplingInjuryCheckBonus};
inline constexpr CharacterReal kCharacterRealNumbers[] = {
    &CChar_Character::SetBasicSpeedBonus, &CChar_Character::SetMoveBonus, &CChar_Character::SetMoveMultiplier};
// clang-format on

// The possession library's refusal texts, after the row's display name.
inline constexpr const char* kAdDisadConflict =
    " cannot be taken!\nCharacter already possesses Advantages/Disadvantages which disallow this!";
inline constexpr const char* kSkillConflict =
    " cannot be taken!\nCharacter already possesses skills which disallow this!";
inline constexpr const char* kLevelSkillConflict =
    " cannot be taken at this level!\nCharacter already possesses skills which disallow this!";
inline constexpr const char* kAdDisadLevelConflict =
    " cannot be taken!\nCharacter already possesses Advantages/Disadvantages at a level which disallow this!";

// Hands an item to a list of the character's (which then owns it) and returns it.
template <class Item>
Item* File(CObArray* list, std::unique_ptr<Item> item) {
    Item* raw = item.release();
    list->Add(raw);
    return raw;
}

// A host's working list that owns its entries.
struct OwnedList : CObArray {
    ~OwnedList() override { CKWZBaseObject::DeleteArrayElements(this); }
    template <class Item>
    Item* Hold(std::unique_ptr<Item> item) {
        return File(this, std::move(item));
    }
};

}  // namespace rulestest

// The own rules of the basic rulebook's advantage and disadvantage tables.
#include "books/book05_own_rules.h"

#include <algorithm>
#include <iterator>

#include "primitives/primitive_steps.h"

namespace {

constexpr LONG kMagicalAptitude = 28;
constexpr LONG kSecretTrueNameId = 95;
const char* const kSecretTrueName = "Secret: True Name";
constexpr double kSecretTrueNameCost = -20.0;

// Skills of book #5 that the move limit penalises whatever their groups.
constexpr LONG kMoveLimitSkills[] = {3, 41, 47, 135, 148, 194};

// What disadvantage 42 does to the character's movement, by sub-option.
struct MoveLimitVariant {
    LONG subOption;
    LONG penalty;
    const char* note;
    double moveLimit;  // -1.0: the Basic Speed bonus falls by the penalty instead
};
constexpr MoveLimitVariant kMoveLimitVariants[] = {
    {1, 3, "Move", -1.0},
    {2, 6, "Move (Max 2)", 2.0},
    {3, 6, "Move (Max 0)", 0.0},
};

const MoveLimitVariant* FindMoveLimitVariant(LONG subOption) {
    for (const MoveLimitVariant& variant : kMoveLimitVariants)
        if (variant.subOption == subOption) return &variant;
    return nullptr;
}

}  // namespace

void ApplyBonusToSkillSlotFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                   const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    const LONG amount = DescBonusPlusLevel(*item);
    CChar_Skill_Base* slot = character->GetSkillSlotA();
    if (!slot || slot->GetID() == 0) return;  // the slot holds no skill
    RaiseBonus(*slot, amount);
}

void AddSecretTrueName(const SpecCalcItemCall& call) {
    const CChar_Ad_Disad& item = *call.item;
    if (item.GetID() != kMagicalAptitude || item.GetSubOptionSource() != BOOK_14 || item.GetSubOption() != 1 ||
        item.GetTypeCode() != LIST_AD || call.noNewItems)
        return;
    const bool owned = FindTrait(call.character->GetDisadvantages(), [](const CChar_Ad_Disad& disad) {
        return disad.GetSource() == BOOK_5 && ItemIs(disad, kSecretTrueNameId, LIST_DISAD) &&
               disad.GetDescription() == kSecretTrueName;
    }) != nullptr;
    if (!owned)
        call.character->AddAdDisad(LIST_DISAD, kSecretTrueNameId, kSecretTrueNameCost, kSecretTrueName, BOOK_5, 0,
                                   CString(), 0);
}

LONG MoveLimitPenalty(LONG subOption) {
    const MoveLimitVariant* variant = FindMoveLimitVariant(subOption);
    return variant ? variant->penalty : 0;
}

bool IsMoveLimitPenalised(const CChar_Skill_Base& skill) {
    if (skill.IsInGroup(SKILLGROUP_CW_MELEE) || skill.IsInGroup(SKILLGROUP_CW_BLOCK)) return true;
    return skill.GetSource() == BOOK_5 &&
           std::find(std::begin(kMoveLimitSkills), std::end(kMoveLimitSkills), skill.GetID()) !=
               std::end(kMoveLimitSkills);
}

void ApplyMoveLimitDisad(const SpecCalcItemCall& call) {
    CChar_Character& character = *call.character;
    CChar_Ad_Disad& item = *call.item;
    if (!ItemIs(item, kMoveLimitDisad, LIST_DISAD)) return;

    const MoveLimitVariant* variant = FindMoveLimitVariant(item.GetSubOption());
    const LONG penalty = variant ? variant->penalty : 0;
    if (variant) {
        if (variant->moveLimit < 0.0)
            character.SetBasicSpeedBonus(character.GetBasicSpeedBonus() - penalty);
        else
            character.SetMoveLimit(variant->moveLimit);  // set, not added: a second run sets the same limit
        NoteFromItem(character, -penalty, variant->note, item);
    }
    // Every sub-option penalises the skills, with a note of 0 where the penalty is 0.
    ForEachWalkedSkill(character.GetSkills(), [&](CChar_Skill_Base& skill) {
        if (!IsMoveLimitPenalised(skill)) return;
        RaiseBonus(skill, -penalty);
        NoteFromItem(character, -penalty, skill.GetDisplayName(), item);
    });
}

// Racial primitives.
#include "primitives/racial_traits.h"

#include "KWZUtilities.h"
#include "model/advantage_variants.h"
#include "primitives/skill_side_steps.h"

namespace {

// ID of the racial advantage whose rows each name the one skill they change;
// ApplyRacialSkillModifiers looks it up.
constexpr LONG kSkillModifier = 95;
const char* const kSkillModifierOrigin = "Skill Modifier: ";

// What a racial skill-category item gives each skill of its groups: its base cost / cost
// per level, truncated toward zero (0 without a cost per level), negated for a negative
// cost per level.
LONG CategoryLevels(const CChar_Ad_Disad& item) {
    // Cost 10 with 5 per level gives 2, and cost 7 with 5 per level gives 1 after truncation. A
    // cost per level of 0 gives 0 through TruncatedQuotient.
    const LONG levels = TruncatedQuotient(item.GetCost(), item.GetCostPerLevel());
    // A negative cost per level flips the sign. Cost -10 with -5 per level divides to 2, and the
    // function returns 0 minus 2, which is -2.
    if (item.GetCostPerLevel() >= 0.0) return levels;
    return WrappingDifference(0, levels);
}

}  // namespace

void ApplyRacialSkillModifiers(CChar_Character* character, CChar_Skill_Base* skill) {
    CChar_Ad_Disad* modifier =
        FindOwnedTrait(character->GetAdvantages(), kSkillModifier, [&](const CChar_Ad_Disad& trait) {
            // Only a modifier linked to this skill counts: both its linked ID and its linked
            // source must be the skill's.
            return TraitOf(trait, BOOK_1, LIST_RACAD) && trait.GetLinkedID() == skill->GetID() &&
                   trait.GetLinkedSource() == skill->GetSource();
        });
    if (!modifier) return;
    // Only the description's number is added, not the item's level. The note names the item behind
    // the "Skill Modifier: " prefix.
    const LONG amount = GetDescBonus(modifier->GetDescription());
    RaiseBonus(*skill, amount);
    NoteOnSkill(*character, amount, *skill, kSkillModifierOrigin + modifier->GetDisplayName());
}

void ApplyRacialSkillCategoryBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                   const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // An item the row names but of another class carries no group bits, so nothing changes.
    const CChar_Ad_Disad_Magery_Colleges* categories = CollegeSetItem(*item);
    if (!categories) return;
    const LONG amount = CategoryLevels(*item);
    // The amount is fixed before the walk. Each skill that shares a group gets it, with a note
    // naming that skill.
    ForEachWalkedSkill(character->GetSkills(), [&](CChar_Skill_Base& skill) {
        if (!categories->HasCollege(skill.GetGroups())) return;
        RaiseBonus(skill, amount);
        NoteFromItem(*character, amount, skill.GetDisplayName(), *item);
    });
}

void ApplyRacialSkillCategoryBonusToSkill(CChar_Character* character, CChar_Skill_Base* skill, CObArray* list, LONG id,
                                          const CString& listCode, const CString& source) {
    ForEachOwnedTrait(
        list, id, [&](const CChar_Ad_Disad& trait) { return TraitOf(trait, source, listCode); },
        [&](CChar_Ad_Disad& trait) {
            const CChar_Ad_Disad_Magery_Colleges* categories = CollegeSetItem(trait);
            if (!categories || !categories->HasCollege(skill->GetGroups())) return;
            // Every matching trait adds its own levels, so two owned category items both raise the
            // skill, each with a note.
            const LONG amount = CategoryLevels(trait);
            RaiseBonus(*skill, amount);
            NoteOnSkill(*character, amount, *skill, trait.GetDisplayName());
        });
}

void ApplyRacialBasicSpeed(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, double perLevel,
                           const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // For example, 3 levels at 0.25 per level add 0.75. The sum stays a double and no note is
    // written.
    character->SetBasicSpeedBonus(character->GetBasicSpeedBonus() + item->GetNumberOfLevels() * perLevel);
}

// Skill and spell bonus primitives and the elemental spell modifier.
#include "primitives/skill_spell_bonus.h"

#include "KWZUtilities.h"
#include "model/advantage_variants.h"
#include "model/spell_colleges.h"
#include "primitives/primitive_steps.h"

namespace {

// The notee used as the single summary note whenever a spell row covers every element (listId
// EVERY_ID) instead of writing one note per element.
const char* const kAllSpells = "All Spells";
// Used only by ApplyGroupSkillBonusByCost, as the summary note when a row's listId is
// FORCE_SKILLS.
const char* const kAllForceSkills = "All Force Skills";

// The skills of a skill-list walk: source (exact, or "ALL" where allowed) and ID.
bool SkillIs(const CChar_Skill_Base& skill, const CString& source, LONG skillId) {
    // Both tests use ==, so a row's source and ID must equal the skill's exactly; the walks that
    // take "ALL" or -1 use SourceMatches and IdMatches instead.
    return skill.GetID() == skillId && skill.GetSource() == source;
}

// Every walked skill of the character that passes test: bonus += amount and a note.
template <class Test>
void RaiseOwnedSkills(CChar_Character& character, CChar_Ad_Disad& item, LONG amount, Test test) {
    // Walks the character's own skill list; each skill that passes gets the same amount and its
    // own note naming the item as the origin.
    ForEachWalkedSkill(character.GetSkills(), [&](CChar_Skill_Base& skill) {
        if (!test(skill)) return;
        RaiseBonus(skill, amount);
        NoteFromItem(character, amount, skill.GetDisplayName(), item);
    });
}

// Every walked element of list of source (or "ALL") and listId (or -1): bonus += amount,
// with a note per element unless listId is -1.
void RaiseListElements(CChar_Character& character, CObArray* list, CChar_Ad_Disad& item, const CString& source,
                       LONG listId, LONG amount) {
    // Walks the list the row passes, not necessarily the character's skills; the per-element note
    // is left out for EVERY_ID because the callers write one summary note instead.
    ForEachWalkedSkill(list, [&](CChar_Skill_Base& element) {
        if (!SourceMatches(source, element.GetSource()) || !IdMatches(listId, element.GetID())) return;
        RaiseBonus(element, amount);
        if (listId != EVERY_ID) NoteFromItem(character, amount, element.GetDisplayName(), item);
    });
}

// The keys of the variant rows: base cost, then the variant.
bool CostAndVariantAre(const CChar_Ad_Disad& item, double cost, LONG subOption, const CString& subOptionSource) {
    // The cost is compared with == on doubles, so a row's cost must be the exact value the item
    // stores.
    return item.GetCost() == cost && VariantIs(item, subOption, subOptionSource);
}

}  // namespace

void ApplySkillBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                     LONG skillId, LONG amount, const CString& typeCode) {
    // The item check comes first, so a row for another item returns before any skill is walked.
    if (!ItemIs(*item, itemId, typeCode)) return;
    RaiseOwnedSkills(*character, *item, amount,
                     [&](const CChar_Skill_Base& skill) { return SkillIs(skill, source, skillId); });
}

void ApplySkillSpecialtyBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                              LONG skillId, LONG amount, const char* name, const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // GetName is compared exactly, so another specialty of the same skill ID and source is
    // skipped.
    RaiseOwnedSkills(*character, *item, amount, [&](const CChar_Skill_Base& skill) {
        return SkillIs(skill, source, skillId) && skill.GetName() == name;
    });
}

void ApplySkillBonusFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                             LONG skillId, const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // The amount is computed once before the walk, so every matched skill gets the same value even
    // if the walk changes bonuses.
    const LONG amount = DescBonusPlusLevel(*item);
    ForEachWalkedSkill(character->GetSkills(), [&](CChar_Skill_Base& skill) {
        if (!SourceMatches(source, skill.GetSource()) || !IdMatches(skillId, skill.GetID())) return;
        RaiseBonus(skill, amount);
        if (skillId != EVERY_ID) NoteFromItem(*character, amount, skill.GetDisplayName(), *item);
    });
}

void ApplyCategorySkillBonus(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& typeCode,
                             LONG groupBit, LONG amount) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // IsInGroup returns a BOOL, so any nonzero result counts as membership.
    RaiseOwnedSkills(*character, *item, amount,
                     [&](const CChar_Skill_Base& skill) { return skill.IsInGroup(groupBit) != FALSE; });
}

void ApplySkillBonusUnlessHasItem(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                  const CString& typeCode, LONG skillId, const CString& skillSource, LONG amount,
                                  CObArray* list, LONG otherId, const CString& otherSource,
                                  const CString& otherTypeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // Only the presence of the other trait matters; FindTrait stops at the first match.
    const bool holdsOther = FindTrait(list, [&](const CChar_Ad_Disad& trait) {
        return trait.GetSource() == otherSource && ItemIs(trait, otherId, otherTypeCode);
    }) != nullptr;
    // Owning the other trait blocks the bonus entirely, and no note is written.
    if (holdsOther) return;
    RaiseOwnedSkills(*character, *item, amount,
                     [&](const CChar_Skill_Base& skill) { return SkillIs(skill, skillSource, skillId); });
}

void RaiseAdvantageLevel(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId, const CString& source,
                         LONG targetId, const CString& typeCode, const CString& targetTypeCode, LONG amount) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // The first matching advantage is used; its display name becomes the note's origin.
    CChar_Ad_Disad* owned = FindTrait(character->GetAdvantages(), [&](const CChar_Ad_Disad& advantage) {
        return advantage.GetSource() == source && ItemIs(advantage, targetId, targetTypeCode);
    });
    if (!owned) return;
    // The raise changes the item's own level, not any skill, and it must come before the note.
    item->SetLevel(WrappingSum(item->GetLevel(), amount));
    // The item's display name after the raise shows its new level.
    character->AddBonusMessage(amount, item->GetDisplayName(), owned->GetDisplayName());
}

void ApplySpellListBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                         const CString& source, LONG listId, double cost, LONG amount, const CString& typeCode) {
    // Besides ID and list code, the item's base cost must equal the row's cost exactly.
    if (!ItemIs(*item, itemId, typeCode) || item->GetCost() != cost) return;
    // For EVERY_ID this summary is the only note, because RaiseListElements writes none per
    // element; it is written even when no element matches.
    if (listId == EVERY_ID) NoteFromItem(*character, amount, kAllSpells, *item);
    RaiseListElements(*character, list, *item, source, listId, amount);
}

void ApplyAllSpellsBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                         const CString& source, LONG listId, double divisor, const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode)) return;
    // Truncated toward zero: a cost of 30 with divisor 10 gives 3, and a cost of 25 gives 2.
    const LONG amount = TruncatedQuotient(item->GetCost(), divisor);
    if (listId == EVERY_ID) NoteFromItem(*character, amount, kAllSpells, *item);
    RaiseListElements(*character, list, *item, source, listId, amount);
}

void ApplyGroupSkillBonusByCost(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                const CString& source, LONG listId, double cost, LONG amount, LONG subOption,
                                const CString& subOptionSource, const CString& typeCode) {
    // Cost and variant must both match, besides ID and list code.
    if (!ItemIs(*item, itemId, typeCode) || !CostAndVariantAre(*item, cost, subOption, subOptionSource)) return;
    if (listId == EVERY_ID) NoteFromItem(*character, amount, kAllSpells, *item);
    // A FORCE_SKILLS row gets this summary and also a note per raised element, since the
    // per-element note below is skipped only for EVERY_ID.
    if (listId == FORCE_SKILLS) NoteFromItem(*character, amount, kAllForceSkills, *item);
    ForEachWalkedSkill(list, [&](CChar_Skill_Base& element) {
        if (!SourceMatches(source, element.GetSource())) return;
        // For FORCE_SKILLS, membership in the Force group replaces the ID test; the source filter
        // still applies either way.
        const bool qualifies = listId == FORCE_SKILLS ? element.IsInGroup(SKILLGROUP_FORCE) != FALSE
                                                      : IdMatches(listId, element.GetID());
        if (!qualifies) return;
        RaiseBonus(element, amount);
        if (listId != EVERY_ID) NoteFromItem(*character, amount, element.GetDisplayName(), *item);
    });
}

void ApplyGroupSkillBonusByLevel(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                 const CString& source, LONG listId, double baseCost, LONG costPerStep,
                                 LONG baseAmount, LONG subOption, const CString& subOptionSource,
                                 const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode) || !VariantIs(*item, subOption, subOptionSource)) return;
    // With baseCost 15, costPerStep 5 and baseAmount 1, a cost of 25 gives 1 + 2 = 3, and a cost
    // of 22 gives 1 + 1 = 2 because 7 / 5 truncates to 1.
    const LONG amount = WrappingSum(baseAmount, TruncatedQuotient(item->GetCost() - baseCost, costPerStep));
    // Unlike the cost-keyed rows, this primitive writes no "All Spells" summary, even for
    // EVERY_ID.
    RaiseListElements(*character, list, *item, source, listId, amount);
}

void ApplyNamedCollegeSpellBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                 const CString& source, LONG listId, double cost, LONG amount, LONG subOption,
                                 const CString& subOptionSource, const char* abbreviation,
                                 const CString& typeCode) {
    if (!ItemIs(*item, itemId, typeCode) || !CostAndVariantAre(*item, cost, subOption, subOptionSource)) return;
    // Written once the item matches, before any spell is tested, so it appears even when no spell
    // qualifies; matched spells get no note of their own.
    NoteFromItem(*character, amount, kAllSpells, *item);
    ForEachSpell(list, [&](CChar_Skill_Spell& spell) {
        // The abbreviation only has to occur in the spell's college abbreviation text; it need not
        // equal that text.
        if (SourceMatches(source, spell.GetSource()) && IdMatches(listId, spell.GetID()) &&
            StringIn(abbreviation, spell.GetCollegeAbbreviationText()))
            RaiseBonus(spell, amount);
    });
}

void ApplyCollegeGroupSpellBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                                 double cost, LONG amount, LONG subOption, const CString& subOptionSource,
                                 const CString& typeCode, LONG element) {
    if (!ItemIs(*item, itemId, typeCode) || !CostAndVariantAre(*item, cost, subOption, subOptionSource)) return;
    NoteFromItem(*character, amount, kAllSpells, *item);
    ForEachSpell(list, [&](CChar_Skill_Spell& spell) {
        // Every spell of the list is raised, with no source or ID filter. For example, amount 2 on
        // a spell of the opposite element gives 2 - 2 = 0.
        RaiseBonus(spell, WrappingSum(amount, GetElementalSpellModifier(&spell, element)));
    });
}

void ApplyCollegeSpellBonus(CChar_Character* character, CObArray* list, CChar_Ad_Disad* item, LONG itemId,
                            double cost, LONG amount, LONG subOption, const CString& subOptionSource,
                            const CString& typeCode) {
    // The college-set check precedes the ID check, so an item without a college set returns before
    // any key is compared.
    const CChar_Ad_Disad_Magery_Colleges* collegeSet = CollegeSetItem(*item);
    if (!collegeSet) return;
    if (!ItemIs(*item, itemId, typeCode) || !CostAndVariantAre(*item, cost, subOption, subOptionSource)) return;
    const LONG colleges = collegeSet->GetColleges();
    NoteFromItem(*character, amount, kAllSpells, *item);
    // The college mask is read once, and each spell is raised or cleared against it.
    ForEachSpell(list, [&](CChar_Skill_Spell& spell) { RaiseOrClearByColleges(spell, colleges, amount); });
}

int GetElementalSpellModifier(CChar_Skill_Spell* spell, int element) {
    // A null spell has no modifier.
    if (!spell) return 0;
    // These two spells of book #5 take no modifier for any element.
    if (spell->GetSource() == BOOK_5 && (spell->GetID() == 59 || spell->GetID() == 61)) return 0;
    // The element's own group and its first other element's group come first: a spell in
    // one of them and in another group (a Meta-Spells spell is in every group) gives 0.
    if (spell->IsInCollege(ElementGroupColleges(element)) || IsSpellOfFirstOtherElement(element, spell)) return 0;
    // The order decides overlaps: a spell in both the second other element's group and the
    // opposite element's group gets -1, not -2.
    if (IsSpellOfSecondOtherElement(element, spell)) return -1;
    if (IsSpellOfOppositeElement(element, spell)) return -2;
    return 0;
}

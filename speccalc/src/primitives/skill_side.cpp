// Skill-side primitives.
#include "primitives/skill_side.h"

#include "KWZUtilities.h"
#include "model/magery_levels.h"
#include "primitives/skill_side_steps.h"

namespace {

// ID of the only skill that ApplySkillBonusFromMentalLevel raises.
constexpr LONG kMentalLevelSkill = 130;
// Origin text of the note that ApplyIQBandSkillBonus writes.
const char* const kCurrentIntelligenceLevel = "Current Intelligence Level";

// The skill is the row's, or the row's ID is -1 (every skill).
bool SkillIdMatches(LONG rowSkillId, const CChar_Skill_Base& skill) { return IdMatches(rowSkillId, skill.GetID()); }

// The skill is the row's; -1 is every skill and -2 a skill whose only group is the Force
// group (one that is also in another group does not count).
bool SkillIdOrForceMatches(LONG rowSkillId, const CChar_Skill_Base& skill) {
    // The group bits are compared for exact equality, so a skill in the Force group plus one more
    // group fails. A -2 row never reaches SkillIdMatches.
    if (rowSkillId == FORCE_SKILLS) return skill.GetGroups() == SKILLGROUP_FORCE;
    return SkillIdMatches(rowSkillId, skill);
}

// Rows with -1 or -2 can raise many skills, and their callers skip the note for them.
bool IsWildcard(LONG rowSkillId) { return rowSkillId == EVERY_ID || rowSkillId == FORCE_SKILLS; }

CChar_Ad_Disad* FindOwned(CObArray* list, const CString& source, LONG id, const CString& listCode) {
    return FindOwnedTrait(list, id, [&](const CChar_Ad_Disad& trait) { return TraitOf(trait, source, listCode); });
}

}  // namespace

void ApplySkillBonusIfHasAdvantage(CChar_Character* character, CObArray* list, CChar_Skill_Base* skill, LONG skillId,
                                   const CString& source, LONG id, LONG amount, const CString& listCode) {
    // Only an exact ID matches here; -1 is not treated as every skill, unlike in
    // ApplySkillBonusFromAdvantageDesc.
    if (skill->GetID() != skillId) return;
    CChar_Ad_Disad* owned = FindOwned(list, source, id, listCode);
    if (!owned) return;
    RaiseBonus(*skill, amount);
    NoteOnSkill(*character, amount, *skill, owned->GetDisplayName());
}

void ApplySkillBonusFromAdvantageDesc(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId,
                                      const CString& source, LONG id, const CString& listCode) {
    if (!SkillIdMatches(skillId, *skill)) return;
    // The search always covers the character's advantages. The amount is the description bonus
    // plus the item's level.
    CChar_Ad_Disad* owned = FindOwned(character->GetAdvantages(), source, id, listCode);
    if (!owned) return;
    const LONG amount = DescBonusPlusLevel(*owned);
    RaiseBonus(*skill, amount);
    // A -1 row raises every skill without a note; a named skill gets one.
    if (skillId != EVERY_ID) NoteOnSkill(*character, amount, *skill, owned->GetDisplayName());
}

void ApplySkillBonusIfHasAdvantageCost(CChar_Character* character, CObArray* list, CChar_Skill_Base* skill,
                                       LONG skillId, const CString& source, LONG id, double totalPoints, LONG amount,
                                       const CString& listCode) {
    if (!SkillIdOrForceMatches(skillId, *skill)) return;
    CChar_Ad_Disad* owned = FindOwnedTrait(list, id, [&](const CChar_Ad_Disad& trait) {
        // Total points are compared as doubles with ==, so only an exact cost matches: 15.0
        // matches a row of 15, but 15.5 does not.
        return trait.GetTotalPoints() == totalPoints && TraitOf(trait, source, listCode);
    });
    if (!owned) return;
    RaiseBonus(*skill, amount);
    if (!IsWildcard(skillId)) NoteOnSkill(*character, amount, *skill, owned->GetDisplayName());
}

void ApplySkillOptionBonusIfHasAdvantage(CObArray* list, CChar_Skill_Base* skill, LONG skillId, LONG option,
                                         const CString& optionSource, const CString& source, LONG id, LONG amount,
                                         const CString& listCode) {
    if (skill->GetID() != skillId || skill->GetOption() != option || skill->GetOptionSource() != optionSource) return;
    // No character is passed in, so this primitive writes no note.
    if (FindOwned(list, source, id, listCode)) RaiseBonus(*skill, amount);
}

void ApplyAttributeShortfallPenalty(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId,
                                    LONG attributeTotal, LONG minimum, const char* attributeName) {
    if (skill->GetID() != skillId || attributeTotal >= minimum) return;
    // For example, a total of 8 against a minimum of 10 gives 8 minus 10, which is -2, as both the
    // bonus change and the note. A total of 10 or more returned above.
    const LONG penalty = WrappingDifference(attributeTotal, minimum);  // minus the shortfall
    RaiseBonus(*skill, penalty);
    character->AddBonusMessage(penalty, skill->GetDisplayName(), attributeName);
}

void ApplySkillBonusIfHasEitherItem(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId, CObArray* list1,
                                    LONG id1, const CString& source1, const CString& listCode1, CObArray* list2,
                                    LONG id2, const CString& source2, const CString& listCode2, LONG amount) {
    if (skill->GetID() != skillId) return;
    CChar_Ad_Disad* owned = FindOwned(list1, source1, id1, listCode1);
    // list2 is searched only when list1 has no match. Owning both therefore gives the amount once,
    // noted from the list1 item.
    if (!owned) owned = FindOwned(list2, source2, id2, listCode2);
    if (!owned) return;
    RaiseBonus(*skill, amount);
    NoteOnSkill(*character, amount, *skill, owned->GetDisplayName());
}

void ApplySkillBonusFromMentalLevel(CChar_Character* character, CChar_Skill_Base* skill) {
    // The bonus is added without a note and without a check for 0.
    if (skill->GetID() == kMentalLevelSkill) RaiseBonus(*skill, MentalLevelBonus(*character));
}

// IQ 9 gives 0, IQ 10 or 11 gives 1, and IQ 12 and up gives 2.
LONG IQBandBonus(LONG iq) { return iq < 10 ? 0 : (iq < 12 ? 1 : 2); }

void ApplyIQBandSkillBonus(CChar_Character* character, CChar_Skill_Base* skill, LONG skillId) {
    if (skill->GetID() != skillId) return;
    const LONG amount = IQBandBonus(character->GetIQ());
    // An IQ below 10 leaves the skill untouched and writes no note.
    if (amount == 0) return;
    RaiseBonus(*skill, amount);
    character->AddBonusMessage(amount, skill->GetDisplayName(), kCurrentIntelligenceLevel);
}

void ApplyMageryLevelSkillBonus(CObArray* list, CChar_Skill_Base* skill, LONG skillId) {
    if (skill->GetID() != skillId) return;
    int level = 0;
    ForEachTrait(list, [&](const CChar_Ad_Disad& advantage) {
        const MageryLevelRow* row = FindMageryLevelRow(advantage);
        // The last trait in list order that yields a positive level wins. Levels 2 then 1 give 1,
        // not 3 or 2.
        if (const int given = row ? row->LevelAtPoints(advantage.GetTotalPoints()) : 0; given > 0) level = given;
    });
    // With no such trait the level stays 0. No note is written in either case.
    RaiseBonus(*skill, level);
}

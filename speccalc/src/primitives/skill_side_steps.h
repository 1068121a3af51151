// The steps the skill-side and spell-side primitives share: the search most of them start
// with (does the character own an advantage or disadvantage of a given ID, and source,
// list code, points...? the first such trait of a list, or every one, in list order), the
// note on the processed skill, and the bonus of the mental-skill bonus level.
#pragma once
#include "primitives/owned_trait_index.h"
#include "primitives/primitive_steps.h"

// The first trait of list with the ID for which test(trait) holds; null when there is
// none. Within a skill's or spell's run, from the run's index of the list.
template <class Test>
CChar_Ad_Disad* FindOwnedTrait(CObArray* list, LONG id, Test test) {
    if (const auto indexed = SpecCalcTraitIndexScope::TraitsWithId(list, id)) {
        for (CChar_Ad_Disad* trait : *indexed)
            if (test(*trait)) return trait;
        return nullptr;
    }
    return FindTrait(list, [&](const CChar_Ad_Disad& trait) { return trait.GetID() == id && test(trait); });
}

// Calls visit(trait) for every trait of list with the ID for which test(trait) holds.
template <class Test, class Visit>
void ForEachOwnedTrait(CObArray* list, LONG id, Test test, Visit visit) {
    if (const auto indexed = SpecCalcTraitIndexScope::TraitsWithId(list, id)) {
        for (CChar_Ad_Disad* trait : *indexed)
            if (test(*trait)) visit(*trait);
        return;
    }
    ForEachTrait(list, [&](CChar_Ad_Disad& trait) {
        if (trait.GetID() == id && test(trait)) visit(trait);
    });
}

// The trait is of the source and has the list code (its ID is tested by the search).
inline bool TraitOf(const CChar_Ad_Disad& trait, const CString& source, const CString& listCode) {
    return trait.GetTypeCode() == listCode && trait.GetSource() == source;
}

// The note amount " to " the skill's (or spell's) display name " from " from.
inline void NoteOnSkill(CChar_Character& character, LONG amount, CChar_Skill_Base& skill, const CString& from) {
    character.AddBonusMessage(amount, skill.GetDisplayName(), from);
}

// What the character's mental-skill bonus level adds: the level when it is 1 or 2, else 0.
inline LONG MentalLevelBonus(const CChar_Character& character) {
    const LONG level = character.GetMentalSkillBonusLevel();
    return level == 1 || level == 2 ? level : 0;
}

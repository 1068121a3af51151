// The checks of the twelve possession row kinds.
#include "possess_kinds.h"

#include "KWZUtilities.h"
#include "kwz_wrapping.h"
#include "model/host_objects.h"
#include "possess_attributes.h"

namespace {

// The gate of the trait kinds: the row concerns the candidate by its ID and list code.
bool Concerns(const CChar_Ad_Disad* candidate, LONG candidateId, const CString& candidateListCode) {
    // The ID is compared first and the list code only after it. A null candidate yields false
    // here, so every trait kind then returns true and shows nothing.
    return candidate && candidate->GetID() == candidateId && candidate->GetTypeCode() == candidateListCode;
}

// The ID first: it is read without a copy and sorts out nearly every entry.
bool IsTrait(const CChar_Ad_Disad& entry, const CString& source, LONG id, const CString& listCode) {
    // All three must be equal for a match: the ID, the owned book (source) and the owned list
    // code. The owned list code can differ from the candidate's, so a row can set an advantage
    // against a disadvantage.
    return entry.GetID() == id && entry.GetSource() == source && entry.GetTypeCode() == listCode;
}

// Whether an entry of list is a trait that match accepts.
template <class Match>
bool HoldsTrait(CObArray* list, Match match) {
    // match runs only on entries that pass the trait-kind test, so the static_cast on the line
    // below never sees an entry of another family.
    if (!list) return false;
    HostKindTest isTrait(RUNTIME_CLASS(CChar_Ad_Disad));
    for (int i = 0; i < list->GetSize(); ++i) {
        CObject* entry = list->GetAt(i);
        if (isTrait(entry) && match(*static_cast<const CChar_Ad_Disad*>(entry))) return true;
    }
    return false;
}

// Whether list holds an entry of object type `type` (a skill-family kind) with that source
// and ID. Only skill-family entries are read (a heading is none), the ID before the texts.
bool HoldsSkillEntry(CObArray* list, const CString& type, const CString& source, LONG id) {
    // The type comparison is what tells the two callers apart. HoldsPlainSkill passes TYPE_SKILL
    // and HoldsSpell passes TYPE_SPELL, so a spell with the same source and ID never counts as a
    // skill.
    if (!list) return false;
    HostKindTest isSkill(RUNTIME_CLASS(CChar_Skill_Base));
    for (int i = 0; i < list->GetSize(); ++i) {
        CObject* entry = list->GetAt(i);
        if (!isSkill(entry)) continue;
        const CChar_Skill_Base* skill = static_cast<const CChar_Skill_Base*>(entry);
        if (skill->GetID() == id && skill->GetObjectType() == type && skill->GetSource() == source) return true;
    }
    return false;
}

// Whether the character's skill list holds a plain skill ("SK") (source, id).
bool HoldsSkill(CChar_Character* character, const CString& source, LONG id) {
    // With no character nothing is held, so the skill kinds pass instead of refusing.
    return character && HoldsPlainSkill(character->GetSkills(), source, id);
}

// Whether list holds a spell ("SP") (source, id).
bool HoldsSpell(CObArray* list, const CString& source, LONG id) {
    return HoldsSkillEntry(list, TYPE_SPELL, source, id);
}

// Shows the refusal and refuses.
bool Refuse(void (*show)(CString), const CString& displayName) {
    // Refuse always returns false. That is why each kind's `!owned || Refuse(...)` yields true
    // with no box when nothing is owned, and false after exactly one box when something is.
    show(displayName);
    return false;
}

}  // namespace

// The same test is also reached from the row appliers, which run it over the index's entries of
// one ID before a skill kind walks the whole skill list.
bool HoldsPlainSkill(CObArray* list, const CString& source, LONG id) {
    return HoldsSkillEntry(list, TYPE_SKILL, source, id);
}

bool CheckSkillConflict(CChar_Character* character, CChar_Ad_Disad* candidate, LONG candidateId, CString ownedSource,
                        LONG ownedId, CString displayName, CString candidateListCode) {
    if (!Concerns(candidate, candidateId, candidateListCode)) return true;
    // The owned skill is looked up in the character's own skill list, not in a list passed by the
    // row.
    return !HoldsSkill(character, ownedSource, ownedId) || Refuse(ShowSkillConflictMessage, displayName);
}

bool CheckSpellConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG candidateId, CString candidateListCode,
                        LONG ownedId, CString ownedSource, CString displayName) {
    if (!Concerns(candidate, candidateId, candidateListCode)) return true;
    return !HoldsSpell(list, ownedSource, ownedId) || Refuse(ShowSkillConflictMessage, displayName);
}

bool CheckAdDisadConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG candidateId, CString ownedSource,
                          LONG ownedId, CString displayName, CString candidateListCode, CString ownedListCode) {
    if (!Concerns(candidate, candidateId, candidateListCode)) return true;
    // The lambda captures the owned values by reference. HoldsTrait stops at the first matching
    // entry, so duplicates of the owned trait still give one refusal.
    const bool owned = HoldsTrait(list, [&](const CChar_Ad_Disad& entry) {
        return IsTrait(entry, ownedSource, ownedId, ownedListCode);
    });
    return !owned || Refuse(ShowAdDisadConflictMessage, displayName);
}

bool CheckVariantConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG traitId, CString ownedSource,
                          LONG candidateVariant, CString candidateVariantSource, CString candidateListCode,
                          LONG ownedVariant, CString ownedVariantSource, CString ownedListCode, CString displayName) {
    // Beyond the shared gate, the candidate must carry this row's variant number and variant book.
    // A candidate of the right ID with any other variant passes.
    if (!Concerns(candidate, traitId, candidateListCode) || candidate->GetSubOption() != candidateVariant ||
        candidate->GetSubOptionSource() != candidateVariantSource)
        return true;
    const bool owned = HoldsTrait(list, [&](const CChar_Ad_Disad& entry) {
        // The owned trait must have the same ID as the candidate (traitId) but may sit in another
        // list code, with its own variant number and book.
        return IsTrait(entry, ownedSource, traitId, ownedListCode) && entry.GetSubOption() == ownedVariant &&
               entry.GetSubOptionSource() == ownedVariantSource;
    });
    return !owned || Refuse(ShowAdDisadConflictMessage, displayName);
}

bool CheckVariantNumberConflict(CObArray* list, CChar_Ad_Disad* candidate, LONG candidateId, LONG candidateVariant,
                                CString ownedSource, LONG ownedId, LONG ownedVariant, CString displayName,
                                CString candidateListCode, CString ownedListCode) {
    // Only the variant number gates the candidate here; its variant book is never read.
    if (!Concerns(candidate, candidateId, candidateListCode) || candidate->GetSubOption() != candidateVariant)
        return true;
    const bool owned = HoldsTrait(list, [&](const CChar_Ad_Disad& entry) {
        return IsTrait(entry, ownedSource, ownedId, ownedListCode) && entry.GetSubOption() == ownedVariant;
    });
    return !owned || Refuse(ShowAdDisadConflictMessage, displayName);
}

bool CheckLevelSkillConflict(CChar_Character* character, CChar_Ad_Disad* candidate, LONG candidateId,
                             CString ownedSource, LONG ownedId, CString displayName, double cost,
                             CString candidateListCode) {
    // The cost gate is an exact double comparison. For example, a row with cost 10 concerns a
    // candidate costing 10.0 but not one costing 15, which passes.
    if (!Concerns(candidate, candidateId, candidateListCode) || candidate->GetCost() != cost) return true;
    return !HoldsSkill(character, ownedSource, ownedId) || Refuse(ShowLevelSkillConflictMessage, displayName);
}

bool CheckLevelAgainstCurrentValue(CChar_Ad_Disad* candidate, LONG candidateId, int currentValue,
                                   CString displayName, CString quantityName, CString candidateListCode) {
    if (!Concerns(candidate, candidateId, candidateListCode)) return true;
    // The taken levels are the candidate's level less the bonus GetDescBonus reads from its
    // description. For example, level 5 with a bonus of 2 gives 3, which is refused when
    // currentValue is 2.
    const LONG levels = WrappingDifference(candidate->GetLevel(), GetDescBonus(candidate->GetDescription()));
    // A level equal to the current value is allowed; only a level above it refuses.
    if (levels <= currentValue) return true;
    ShowLevelSurpassedMessage(displayName, quantityName);
    return false;
}

bool CheckLevelAgainstLimit(CChar_Ad_Disad* candidate, LONG candidateId, int limit, int currentValue, double cost,
                            CString displayName, CString quantityName, CString candidateListCode) {
    // The candidate's level is not read here: once the ID, list code and cost match, only
    // currentValue against limit decides. For example, limit 3 with a current value of 4 refuses.
    if (!Concerns(candidate, candidateId, candidateListCode) || candidate->GetCost() != cost) return true;
    if (currentValue <= limit) return true;
    ShowLevelSurpassedMessage(displayName, quantityName);
    return false;
}

bool CheckAttributeMinimum(CChar_Character* character, CChar_Ad_Disad* candidate, LONG candidateId,
                           CString candidateListCode, int minimum, int selector, CString displayName) {
    // A null character passes, so the attribute total is never read through a null pointer.
    if (!Concerns(candidate, candidateId, candidateListCode) || !character) return true;
    const PossessAttribute* attribute = FindPossessAttribute(selector);
    // The total is read through the table's pointer to member. For example, selector 3 with
    // minimum 12 refuses a total of 11 and accepts 12.
    if (!attribute || (character->*attribute->total)() >= minimum) return true;
    ShowAttributeTooLowMessage(displayName, selector);
    return false;
}

bool CheckSkillAdDisadConflict(CObArray* list, CChar_Skill_Base* candidate, LONG candidateId, CString ownedSource,
                               LONG ownedId, CString displayName, CString ownedListCode) {
    // A skill or spell candidate is gated on its ID alone. Its list code and source are not
    // compared.
    if (!candidate || candidate->GetID() != candidateId) return true;
    const bool owned = HoldsTrait(list, [&](const CChar_Ad_Disad& entry) {
        return IsTrait(entry, ownedSource, ownedId, ownedListCode);
    });
    return !owned || Refuse(ShowAdDisadConflictMessage, displayName);
}

bool CheckSkillAdDisadLevelConflict(CObArray* list, CChar_Skill_Base* candidate, LONG candidateId,
                                    CString ownedSource, LONG ownedId, CString displayName, double ownedCost,
                                    CString ownedListCode) {
    if (!candidate || candidate->GetID() != candidateId) return true;
    const bool owned = HoldsTrait(list, [&](const CChar_Ad_Disad& entry) {
        // The owned trait counts only when its cost equals ownedCost exactly, so the same trait
        // taken at another cost does not refuse.
        return IsTrait(entry, ownedSource, ownedId, ownedListCode) && entry.GetCost() == ownedCost;
    });
    return !owned || Refuse(ShowAdDisadLevelConflictMessage, displayName);
}

// The spell's form of CheckSkillAdDisadConflict: the same test, its arguments in another order.
bool CheckSpellAdDisadConflict(CObArray* list, CChar_Skill_Base* candidate, LONG candidateId, LONG ownedId,
                               CString ownedSource, CString ownedListCode, CString displayName) {
    return CheckSkillAdDisadConflict(list, candidate, candidateId, ownedSource, ownedId, displayName, ownedListCode);
}

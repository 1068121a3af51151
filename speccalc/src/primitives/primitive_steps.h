// The steps the special-calculation primitives share: matching the item a row names,
// walking a list of the character's, the source and ID wildcards, whole numbers taken from
// doubles, and the bonus notes that name the item.
#pragma once
#include "kwz_codes.h"
#include "kwz_wrapping.h"
#include "model/advantage.h"
#include "model/advantage_variants.h"
#include "model/character.h"
#include "model/host_objects.h"
#include "model/skill.h"
#include "model/spell.h"
#include "speccalc_call.h"

// The item is the one a row names: its ID and its list code are the row's.
inline bool ItemIs(const CChar_Ad_Disad& item, LONG itemId, const CString& typeCode) {
    return item.GetID() == itemId && item.GetTypeCode() == typeCode;
}

// The item's variant (sub-option and the book that defines it) is the row's.
inline bool VariantIs(const CChar_Ad_Disad& item, LONG subOption, const CString& subOptionSource) {
    return item.GetSubOption() == subOption && item.GetSubOptionSource() == subOptionSource;
}

// A row's source matches the element's source, or the row's source is "ALL".
inline bool SourceMatches(const CString& rowSource, const CString& source) {
    return rowSource == SOURCE_ALL || source == rowSource;
}

// A row's ID matches the element's ID, or the row's ID is -1 (every element).
inline bool IdMatches(LONG rowId, LONG id) { return rowId == EVERY_ID || id == rowId; }

// A list entry that the walks visit: a skill-family object that is neither a heading
// ("SH") nor a display-only default ("DSDO"); null for those and for foreign objects.
inline CChar_Skill_Base* WalkedSkill(CObject* entry) {
    const CString type = GetHostObjectType(entry);
    if (type == TYPE_SKILL_HEADING || type == TYPE_SKILL_DEFAULT_DISPLAYONLY) return nullptr;
    return AsHostSkill(entry);
}

// A walked entry that is a spell ("SP"), else null.
inline CChar_Skill_Spell* WalkedSpell(CObject* entry) {
    if (GetHostObjectType(entry) != TYPE_SPELL) return nullptr;
    return static_cast<CChar_Skill_Spell*>(AsHostSkill(entry));
}

// Calls visit(skill) for every walked entry of list, in list order. The size is read
// again after every entry, so an entry that a visit adds is visited too.
template <class Visit>
void ForEachWalkedSkill(CObArray* list, Visit visit) {
    if (!list) return;
    for (int i = 0; i < list->GetSize(); ++i)
        if (CChar_Skill_Base* skill = WalkedSkill(list->GetAt(i))) visit(*skill);
}

// Calls visit(spell) for every spell of list, in list order.
template <class Visit>
void ForEachSpell(CObArray* list, Visit visit) {
    if (!list) return;
    for (int i = 0; i < list->GetSize(); ++i)
        if (CChar_Skill_Spell* spell = WalkedSpell(list->GetAt(i))) visit(*spell);
}

// The first advantage or disadvantage of list, in list order, for which test(trait) is
// true; null when there is none.
template <class Test>
CChar_Ad_Disad* FindTrait(CObArray* list, Test test) {
    if (!list) return nullptr;
    for (int i = 0; i < list->GetSize(); ++i)
        if (CChar_Ad_Disad* trait = AsHostAdDisad(list->GetAt(i)); trait && test(*trait)) return trait;
    return nullptr;
}

// Calls visit(trait) for every advantage or disadvantage of list, in list order.
template <class Visit>
void ForEachTrait(CObArray* list, Visit visit) {
    if (!list) return;
    for (int i = 0; i < list->GetSize(); ++i)
        if (CChar_Ad_Disad* trait = AsHostAdDisad(list->GetAt(i))) visit(*trait);
}

// dividend / divisor truncated toward zero; 0 for a divisor of 0 and for a quotient that
// a LONG cannot hold (a rule never divides by 0).
LONG TruncatedQuotient(double dividend, double divisor);

// The bonus in the item's description ("Acute Hearing (+2)" gives 2) plus its level.
LONG DescBonusPlusLevel(const CChar_Ad_Disad& item);

// The bonus note amount " to " what " from " the item's display name.
inline void NoteFromItem(CChar_Character& character, LONG amount, const CString& what, CChar_Ad_Disad& item) {
    character.AddBonusMessage(amount, what, item.GetDisplayName());
}

// A skill's bonus rises by amount (a negative amount lowers it).
inline void RaiseBonus(CChar_Skill_Base& skill, LONG amount) { skill.SetBonus(WrappingSum(skill.GetBonus(), amount)); }

// The college set a Magery-colleges advantage carries (a racial skill-category item keeps
// its skill-group bits there); null for an item of another class, which has none.
inline const CChar_Ad_Disad_Magery_Colleges* CollegeSetItem(const CChar_Ad_Disad& item) {
    if (item.GetObjectType() != TYPE_ADDISAD_MAG) return nullptr;
    return static_cast<const CChar_Ad_Disad_Magery_Colleges*>(&item);
}

// A spell in the colleges gains amount; one outside has its bonus and its level before the
// bonus set to 0 (overwritten, not left alone: a bonus that an earlier row gave is lost).
inline void RaiseOrClearByColleges(CChar_Skill_Spell& spell, LONG colleges, LONG amount) {
    if (spell.IsInCollege(colleges)) {
        RaiseBonus(spell, amount);
    } else {
        spell.SetBonus(0);
        spell.SetBaseLevel(0);
    }
}

// A LONG bonus field of the character and the subject of its notes ("Dodge", ...).
struct CharacterBonusField {
    LONG (CChar_Character::*get)() const;
    void (CChar_Character::*set)(LONG);
    const char* subject;
};

// The field += amount, and the note amount " to " subject " from " the item.
inline void AddToField(CChar_Character& character, const CharacterBonusField& field, LONG amount,
                       CChar_Ad_Disad& item) {
    (character.*field.set)(WrappingSum((character.*field.get)(), amount));
    NoteFromItem(character, amount, field.subject, item);
}

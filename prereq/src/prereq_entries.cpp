// Reading list entries for the prerequisite tests.
#include "prereq_entries.h"

#include "KWZUtilities.h"
#include "kwz_codes.h"
#include "model/host_objects.h"
#include "model/spell.h"

const PrereqEntries::EntryKind PrereqEntries::kNothing{};

const PrereqEntries::EntryKind& PrereqEntries::Kind(int index) {
    const CObject* entry = m_list->GetAt(index);
    if (!entry) return kNothing;
    const CRuntimeClass* cls = entry->GetRuntimeClass();
    if (cls == m_last.cls) return m_last;
    // A class's type code is fixed (every model class of these lists returns a constant),
    // so what is learnt of one entry holds for every entry of its class.
    EntryKind kind;
    kind.cls = cls;
    kind.skill = entry->IsKindOf(RUNTIME_CLASS(CChar_Skill_Base));
    kind.trait = entry->IsKindOf(RUNTIME_CLASS(CChar_Ad_Disad));
    if (kind.skill) {
        const CString type = GetHostObjectType(entry);
        kind.matchable = type != TYPE_SKILL_HEADING && type != TYPE_SKILL_DEFAULT_DISPLAYONLY;
        kind.spell = type == TYPE_SPELL && entry->IsKindOf(RUNTIME_CLASS(CChar_Skill_Spell));
    }
    m_last = kind;
    return m_last;
}

const CChar_Skill_Base* PrereqEntries::SkillAt(int index) const {
    return static_cast<const CChar_Skill_Base*>(m_list->GetAt(index));
}

const CChar_Skill_Spell* PrereqEntries::Spell(int index) {
    return Kind(index).spell ? static_cast<const CChar_Skill_Spell*>(m_list->GetAt(index)) : nullptr;
}

const CChar_Ad_Disad* PrereqEntries::Trait(int index) {
    return Kind(index).trait ? static_cast<const CChar_Ad_Disad*>(m_list->GetAt(index)) : nullptr;
}

// The ID is compared first: it is the cheap test that fails for nearly every entry.
bool PrereqEntries::IsSkillMatch(int index, const PrereqItem& item) {
    const CChar_Skill_Base* skill = Matchable(index);
    return skill && skill->GetID() == item.id && skill->GetSource() == *item.source;
}

bool PrereqEntries::IsTraitMatch(int index, const PrereqItem& item) {
    const CChar_Ad_Disad* trait = Trait(index);
    return trait && trait->GetID() == item.id && trait->GetSource() == *item.source &&
           trait->GetTypeCode() == *item.listCode;
}

bool PrereqEntries::IsItem(int index, const PrereqItem& item) {
    const CChar_Skill_Base* skill = Skill(index);
    return skill && skill->GetID() == item.id && skill->GetSource() == *item.source;
}

bool PrereqSpellHasCollege(const CChar_Skill_Spell& spell, const CString& college) {
    return StringIn(college, spell.GetCollegeText()) != 0;
}

bool PrereqListHoldsItem(CObArray* list, const PrereqItem& item) {
    PrereqEntries entries(list);
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.IsItem(i, item)) return true;
    return false;
}

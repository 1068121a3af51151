// Reading list entries for the prerequisite tests.
#include "prereq_entries.h"

#include "kwz_codes.h"
#include "model/host_objects.h"

const PrereqEntries::EntryKind PrereqEntries::kNothing{};

// A class's type code is fixed (every model class of these lists returns a constant), so
// what is learnt of one entry holds for every entry of its class.
const PrereqEntries::EntryKind& PrereqEntries::Learn(const CObject* entry) {
    EntryKind kind;
    kind.cls = entry->GetRuntimeClass();
    kind.skill = entry->IsKindOf(RUNTIME_CLASS(CChar_Skill_Base));
    kind.trait = !kind.skill && entry->IsKindOf(RUNTIME_CLASS(CChar_Ad_Disad));
    if (kind.skill) {
        const CString type = GetHostObjectType(entry);
        kind.matchable = type != TYPE_SKILL_HEADING && type != TYPE_SKILL_DEFAULT_DISPLAYONLY;
        kind.spell = type == TYPE_SPELL && entry->IsKindOf(RUNTIME_CLASS(CChar_Skill_Spell));
    }
    m_last = kind;
    return m_last;
}

bool PrereqListHoldsItem(CObArray* list, const PrereqItem& item) {
    PrereqEntries entries(list);
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.IsItem(i, item)) return true;
    return false;
}

// How the prerequisite tests read the entries of a list the host passed. An entry's kind
// is told by its class record and its type code, never by the language's type
// information; a walk keeps what it learnt of the last class it met, so a list of one
// kind costs one look at the class per entry. An entry of no kind a test reads (a heading
// read as a skill, a trait in a spell list, a null entry) is passed over. Every walk
// reads the list's size anew at each step.
#pragma once
#include <string>

#include "model/advantage.h"
#include "model/skill.h"
#include "model/spell.h"
#include "platform/cobject.h"
#include "platform/collections.h"
#include "prereq_rows.h"

// Whether a college text names the college: its name occurs in the text, letter case
// counting. (StringIn's search, without copying its arguments: the college tests read
// every spell of the list.)
inline bool PrereqTextNamesCollege(const CString& collegeText, const CString& college) {
    return collegeText.str().find(college.str()) != std::string::npos;
}

class PrereqEntries {
public:
    explicit PrereqEntries(CObArray* list) : m_list(list) {}

    // The entry count; 0 for no list.
    int Size() const { return m_list ? m_list->GetSize() : 0; }

    // The entry as a skill-family object of any type code, or null.
    const CChar_Skill_Base* Skill(int index) { return Kind(index).skill ? As<CChar_Skill_Base>(index) : nullptr; }
    // A skill-family entry that a skill match may accept: neither a skill-list heading
    // ("SH") nor a display-only default ("DSDO").
    const CChar_Skill_Base* Matchable(int index) {
        return Kind(index).matchable ? As<CChar_Skill_Base>(index) : nullptr;
    }
    // A spell ("SP"), or null.
    const CChar_Skill_Spell* Spell(int index) { return Kind(index).spell ? As<CChar_Skill_Spell>(index) : nullptr; }
    // An advantage, disadvantage or racial trait, or null.
    const CChar_Ad_Disad* Trait(int index) { return Kind(index).trait ? As<CChar_Ad_Disad>(index) : nullptr; }

    // Whether the entry is a skill match of the item: matchable, with its book and ID. The
    // ID is compared first: it is the cheap test that fails for nearly every entry.
    bool IsSkillMatch(int index, const PrereqItem& item) {
        const CChar_Skill_Base* skill = Matchable(index);
        return skill && skill->GetID() == item.id && skill->GetSource() == *item.source;
    }
    // Whether the entry is a trait with the item's book, ID and list code.
    bool IsTraitMatch(int index, const PrereqItem& item) {
        const CChar_Ad_Disad* trait = Trait(index);
        return trait && trait->GetID() == item.id && trait->GetSource() == *item.source &&
               trait->GetTypeCode() == *item.listCode;
    }
    // Whether the entry is a skill-family object of the item's book and ID, whatever its
    // type code (the owned-spell look-ups of the special checks).
    bool IsItem(int index, const PrereqItem& item) {
        const CChar_Skill_Base* skill = Skill(index);
        return skill && skill->GetID() == item.id && skill->GetSource() == *item.source;
    }
    // Whether the entry is a spell whose college text names the college; an entry that is
    // no spell has no college. (Inline: the college tests ask it of every spell, several
    // times a check.)
    bool IsSpellOfCollege(int index, const CString& college) {
        const CChar_Skill_Spell* spell = Spell(index);
        return spell && PrereqTextNamesCollege(spell->GetCollegeText(), college);
    }

private:
    struct EntryKind {
        const CRuntimeClass* cls = nullptr;
        bool skill = false;
        bool matchable = false;
        bool spell = false;
        bool trait = false;
    };
    // What the entry is, learnt once for each class met in a row.
    const EntryKind& Kind(int index) {
        const CObject* entry = m_list->GetAt(index);
        if (!entry) return kNothing;
        return entry->GetRuntimeClass() == m_last.cls ? m_last : Learn(entry);
    }
    const EntryKind& Learn(const CObject* entry);
    template <class Class>
    const Class* As(int index) const {
        return static_cast<const Class*>(m_list->GetAt(index));
    }

    CObArray* m_list;
    EntryKind m_last;
    static const EntryKind kNothing;
};

// Whether list holds an entry of the item's book and ID, of any type code.
bool PrereqListHoldsItem(CObArray* list, const PrereqItem& item);

// How the prerequisite tests read the entries of a list the host passed. An entry's kind
// is told by its class record and its type code, never by the language's type
// information; a walk keeps what it learnt of the last class it met, so a list of one
// kind costs one look at the class per walk. An entry of no kind a test reads (a heading
// read as a skill, a trait in a spell list, a null entry) is passed over.
#pragma once
#include "platform/collections.h"
#include "prereq_rows.h"

class CChar_Skill_Spell;
struct CRuntimeClass;

class PrereqEntries {
public:
    explicit PrereqEntries(CObArray* list) : m_list(list) {}

    // The entry count, read anew at each step of a walk; 0 for no list.
    int Size() const { return m_list ? m_list->GetSize() : 0; }

    // The entry as a skill-family object of any type code, or null.
    const CChar_Skill_Base* Skill(int index) { return Kind(index).skill ? SkillAt(index) : nullptr; }
    // A skill-family entry that a skill match may accept: neither a skill-list heading
    // ("SH") nor a display-only default ("DSDO").
    const CChar_Skill_Base* Matchable(int index) { return Kind(index).matchable ? SkillAt(index) : nullptr; }
    // A spell ("SP"), or null.
    const CChar_Skill_Spell* Spell(int index);
    // An advantage, disadvantage or racial trait, or null.
    const CChar_Ad_Disad* Trait(int index);

    // Whether the entry is a skill match of the item: matchable, with its book and ID.
    bool IsSkillMatch(int index, const PrereqItem& item);
    // Whether the entry is a trait with the item's book, ID and list code.
    bool IsTraitMatch(int index, const PrereqItem& item);
    // Whether the entry is a skill-family object of the item's book and ID, whatever its
    // type code (the owned-spell look-ups of the special checks).
    bool IsItem(int index, const PrereqItem& item);

private:
    struct EntryKind {
        const CRuntimeClass* cls = nullptr;
        bool skill = false;
        bool matchable = false;
        bool spell = false;
        bool trait = false;
    };
    const EntryKind& Kind(int index);
    const CChar_Skill_Base* SkillAt(int index) const;

    CObArray* m_list;
    EntryKind m_last;
    static const EntryKind kNothing;
};

// Whether a spell's college text names the college (its name occurs in the text; case
// counts). A list entry that is no spell has no college.
bool PrereqSpellHasCollege(const CChar_Skill_Spell& spell, const CString& college);

// Whether list holds an entry of the item's book and ID, of any type code.
bool PrereqListHoldsItem(CObArray* list, const PrereqItem& item);

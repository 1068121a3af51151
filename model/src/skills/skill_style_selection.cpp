// CChar_Skill_MartialArtsStyleSelection (model/skill_kinds.h, one file per kind): a
// placeholder line of a martial-arts style and the members chosen for it.
#include "model/skill_kinds.h"
#include "platform/archive.h"
#include "platform/collections.h"
#include "storage/owned_list.h"
#include "storage/serial.h"

// Holds one placeholder line of a martial-arts style: a kind code, three further integers and an
// owned list of skill or maneuver copies. The kind picks a row of the local table, which gives the
// line's text and the one member class a copy keeps. The constructors allocate the list and the
// destructor frees it with its elements. Every member enters as a new copy, whether through
// AddSkill, AddManeuver or copying, and RemoveMember deletes what it takes out.
IMPLEMENT_SERIAL(CChar_Skill_MartialArtsStyleSelection, CKWZBaseObject, 0)

namespace {

// What each kind of placeholder says, and which class its members are.
enum class MemberClass { kNone, kSkill, kManeuver };
struct SelectionKindRow {
    int kind;
    const char* text;
    MemberClass members;
};

// A kind missing from this table has no text and no member class. For example, kManeuver gives
// "Select Maneuver" and keeps only maneuvers when copied.
const SelectionKindRow kSelectionKinds[] = {
    {CChar_Skill_MartialArtsStyleSelection::kPrimarySkill, "Select Primary Skill", MemberClass::kSkill},
    {CChar_Skill_MartialArtsStyleSelection::kSecondarySkill, "Select Secondary Skill", MemberClass::kSkill},
    {CChar_Skill_MartialArtsStyleSelection::kOptionalSkill, "Select Optional Skill", MemberClass::kSkill},
    {CChar_Skill_MartialArtsStyleSelection::kManeuver, "Select Maneuver", MemberClass::kManeuver},
    {CChar_Skill_MartialArtsStyleSelection::kCinematicSkill, "Select Cinematic Skill", MemberClass::kSkill},
    {CChar_Skill_MartialArtsStyleSelection::kCinematicManeuver, "Select Cinematic Maneuver", MemberClass::kManeuver},
};

// Linear search over the six rows. It returns null for an unknown kind, and the callers fall back
// to kNone or to an empty text.
const SelectionKindRow* FindKind(int kind) {
    for (const SelectionKindRow& row : kSelectionKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace

// A new selection starts as kPrimarySkill with an empty list that it owns.
CChar_Skill_MartialArtsStyleSelection::CChar_Skill_MartialArtsStyleSelection()
    : m_nVersion(kVersion), m_nKind(kPrimarySkill), m_nSecondKind(0), m_nThird(0), m_nFourth(0),
      m_pMembers(new CObArray) {}

// A member is copied only as the class its kind names, and only when it is of that
// class: a member of the other class cannot be copied as this one.
CChar_Skill_MartialArtsStyleSelection::CChar_Skill_MartialArtsStyleSelection(
    const CChar_Skill_MartialArtsStyleSelection& other)
    : CKWZBaseObject(),
      m_nVersion(kVersion),
      m_nKind(other.m_nKind),
      m_nSecondKind(other.m_nSecondKind),
      m_nThird(other.m_nThird),
      m_nFourth(other.m_nFourth),
      m_pMembers(new CObArray) {
    // With an unknown kind the class is kNone, and the copy gets no members at all.
    const SelectionKindRow* row = FindKind(m_nKind);
    const MemberClass members = row ? row->members : MemberClass::kNone;
    try {
        for (int i = 0; i < other.m_pMembers->GetSize(); ++i) {
            CObject* member = other.m_pMembers->GetAt(i);
            if (!member) continue;
            // For example, a kManeuver source holding one skill and one maneuver yields a copy
            // holding only the maneuver. Null entries are skipped.
            if (members == MemberClass::kSkill && member->IsKindOf(RUNTIME_CLASS(CChar_Skill_MartialArtsSkill)))
                AppendOwned(m_pMembers,
                            new CChar_Skill_MartialArtsSkill(*static_cast<CChar_Skill_MartialArtsSkill*>(member)));
            else if (members == MemberClass::kManeuver &&
                     member->IsKindOf(RUNTIME_CLASS(CChar_Skill_MartialArtsManeuver)))
                AppendOwned(m_pMembers, new CChar_Skill_MartialArtsManeuver(
                                            *static_cast<CChar_Skill_MartialArtsManeuver*>(member)));
        }
    } catch (...) {
        DeleteOwnedList(m_pMembers);  // the destructor does not run for an unfinished copy
        throw;
    }
}

// Deletes every element, then the list itself.
CChar_Skill_MartialArtsStyleSelection::~CChar_Skill_MartialArtsStyleSelection() { DeleteOwnedList(m_pMembers); }

void CChar_Skill_MartialArtsStyleSelection::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    // The version is written or read before the fields, and the member holds kVersion afterwards.
    // The stored version is not consulted, so every version reads the same four integers and list.
    SerializeVersion(ar, m_nVersion, kVersion);
    if (ar.IsStoring()) {
        ar << m_nKind << m_nSecondKind << m_nThird << m_nFourth;
        WriteOwned(ar, m_pMembers);
    } else {
        ar >> m_nKind >> m_nSecondKind >> m_nThird >> m_nFourth;
        // Replaces the current list, deleting it and its elements, and drops null entries. Any
        // element of neither class is refused with badClass, whatever the kind is.
        ReadOwnedList(ar, m_pMembers,
                      {RUNTIME_CLASS(CChar_Skill_MartialArtsSkill), RUNTIME_CLASS(CChar_Skill_MartialArtsManeuver)});
    }
}

CString CChar_Skill_MartialArtsStyleSelection::GetObjectType() const { return TYPE_SKILL_MA_STYLESELECTION; }

// Appends a copy, so the caller keeps its own object. A null skill gives FALSE. The kind is not
// checked here.
BOOL CChar_Skill_MartialArtsStyleSelection::AddSkill(CChar_Skill_MartialArtsSkill* skill) {
    if (!skill) return FALSE;
    AppendOwned(m_pMembers, new CChar_Skill_MartialArtsSkill(*skill));
    return TRUE;
}

BOOL CChar_Skill_MartialArtsStyleSelection::AddManeuver(CChar_Skill_MartialArtsManeuver* maneuver) {
    if (!maneuver) return FALSE;
    AppendOwned(m_pMembers, new CChar_Skill_MartialArtsManeuver(*maneuver));
    return TRUE;
}

// An index out of range is ignored. The element is owned by the list, so it is deleted once it has
// been taken out.
void CChar_Skill_MartialArtsStyleSelection::RemoveMember(int index) {
    if (index < 0 || index >= m_pMembers->GetSize()) return;
    CObject* member = m_pMembers->GetAt(index);
    m_pMembers->RemoveAt(index);
    delete member;
}

int CChar_Skill_MartialArtsStyleSelection::GetMemberCount() const { return m_pMembers->GetSize(); }

// The pointer is still owned by the selection. Out of range gives null.
CChar_Skill_Base* CChar_Skill_MartialArtsStyleSelection::GetMemberAt(int index) const {
    if (index < 0 || index >= m_pMembers->GetSize()) return nullptr;
    return static_cast<CChar_Skill_Base*>(m_pMembers->GetAt(index));
}

// An unknown kind gives an empty text.
CString CChar_Skill_MartialArtsStyleSelection::GetSelectionText(int kind) {
    const SelectionKindRow* row = FindKind(kind);
    return row ? CString(row->text) : CString();
}

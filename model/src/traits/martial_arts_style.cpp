// A martial-arts style: its member lists, its cost, its stored form and the
// recalculation of its members' levels.
#include "model/martial_arts_style.h"

#include <memory>

#include "database/advantages.h"
#include "database/search_results.h"
#include "kwz_codes.h"
#include "model/character.h"
#include "model/checks_hook.h"
#include "model/skill_kinds.h"
#include "storage/owned_list.h"
#include "storage/serial.h"

IMPLEMENT_SERIAL(CChar_Martial_Arts_Style, CKWZBaseObject, 0)

namespace {

// A new list of copies of every member of source, in order (null members left out).
template <class Member>
CObArray* CopyList(const CObArray* source) {
    // Callers pass a non-null source; members are copied through Member's copy constructor, so
    // each list must hold only that type. The new list belongs to the caller, and a throwing copy
    // frees what was built before rethrowing.
    auto* copy = new CObArray;
    try {
        for (int i = 0; i < source->GetSize(); ++i)
            if (const CObject* member = source->GetAt(i))
                AppendOwned(copy, new Member(*static_cast<const Member*>(member)));
    } catch (...) {
        DeleteOwnedList(copy);
        throw;
    }
    return copy;
}

template <class Member>
Member* MemberAt(const CObArray* list, int index) {
    // Out-of-range indexes, negatives included, give null instead of touching the array.
    return index >= 0 && index < list->GetSize() ? static_cast<Member*>(list->GetAt(index)) : nullptr;
}

// The default type codes that name a member skill; any other names a member maneuver.
const CString* const kSkillDefaultTypes[] = {&TABLE_SKILL, &TABLE_MAS_PRIMARY, &TABLE_MAS_SECONDARY,
                                             &TABLE_MAS_OPTIONAL, &TABLE_MAS_CINEMATIC};

// Compares by string value against each code in the table; CalculateMemberLevel uses it to choose
// between the skill search and the maneuver search.
bool DefaultsToSkill(const CString& typeCode) {
    for (const CString* code : kSkillDefaultTypes)
        if (*code == typeCode) return true;
    return false;
}

// The first member of the list whose identifier and source code are the default's.
CChar_Skill_Base* FindMember(const CObArray* list, LONG id, const CString& source) {
    // Null members are skipped; the first hit wins, so a duplicate later in the list is never
    // returned.
    for (int i = 0; i < list->GetSize(); ++i) {
        auto* member = static_cast<CChar_Skill_Base*>(list->GetAt(i));
        if (member && member->GetID() == id && member->GetSource() == source) return member;
    }
    return nullptr;
}

}  // namespace

// m_nValue starts at 1 and all seven lists are created empty; the accessors and recalculations
// dereference them without null checks.
CChar_Martial_Arts_Style::CChar_Martial_Arts_Style()
    : m_strVersion(kVersion),
      m_nValue(1),
      m_lID(0),
      m_dCost(0.0),
      m_lNumber(0) {
    NewOwnedLists({&m_pPrimarySkills, &m_pSecondarySkills, &m_pOptionalSkills, &m_pManeuvers, &m_pCinematicSkills,
                   &m_pCinematicManeuvers, &m_pSelections});
}

// The cached display name is not copied, so the copy looks up its name again on first use;
// m_nValue is reset to 1 rather than copied.
CChar_Martial_Arts_Style::CChar_Martial_Arts_Style(const CChar_Martial_Arts_Style& other)
    : CKWZBaseObject(),
      m_strVersion(kVersion),
      m_nValue(1),
      m_lID(other.m_lID),
      m_dCost(other.m_dCost),
      m_strName(other.m_strName),
      m_strSource(other.m_strSource),
      m_strTypeCode(other.m_strTypeCode),
      m_lNumber(other.m_lNumber) {
    // Each list is made whole or not at all, so a failing copy leaves complete lists and
    // nulls, which are deleted here: no destructor runs for an unfinished copy.
    try {
        // Each list is copied as the member type it is read as in Serialize: skills for the
        // primary, secondary, optional and cinematic skill lists, maneuvers for the two maneuver
        // lists, selections last.
        m_pPrimarySkills = CopyList<CChar_Skill_MartialArtsSkill>(other.m_pPrimarySkills);
        m_pSecondarySkills = CopyList<CChar_Skill_MartialArtsSkill>(other.m_pSecondarySkills);
        m_pOptionalSkills = CopyList<CChar_Skill_MartialArtsSkill>(other.m_pOptionalSkills);
        m_pManeuvers = CopyList<CChar_Skill_MartialArtsManeuver>(other.m_pManeuvers);
        m_pCinematicSkills = CopyList<CChar_Skill_MartialArtsSkill>(other.m_pCinematicSkills);
        m_pCinematicManeuvers = CopyList<CChar_Skill_MartialArtsManeuver>(other.m_pCinematicManeuvers);
        m_pSelections = CopyList<CChar_Skill_MartialArtsStyleSelection>(other.m_pSelections);
    } catch (...) {
        for (CObArray* list : {m_pPrimarySkills, m_pSecondarySkills, m_pOptionalSkills, m_pManeuvers,
                               m_pCinematicSkills, m_pCinematicManeuvers, m_pSelections})
            DeleteOwnedList(list);
        throw;
    }
}

CChar_Martial_Arts_Style::~CChar_Martial_Arts_Style() {
    for (CObArray* list : {m_pPrimarySkills, m_pSecondarySkills, m_pOptionalSkills, m_pManeuvers, m_pCinematicSkills,
                           m_pCinematicManeuvers, m_pSelections})
        DeleteOwnedList(list);
}

CString CChar_Martial_Arts_Style::GetObjectType() const { return TYPE_MA_STYLE; }

// Version "1.1" added the int value and the selections after the six member lists.
void CChar_Martial_Arts_Style::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    const CString stored = SerializeVersion(ar, m_strVersion, kVersion);
    // Storing writes the six member lists in fixed order, then m_nValue and the selections;
    // loading reads them back in the same order.
    if (ar.IsStoring()) {
        ar << m_lID << m_dCost << m_strName << m_strSource << m_strTypeCode << m_lNumber;
        for (const CObArray* list : {m_pPrimarySkills, m_pSecondarySkills, m_pOptionalSkills, m_pManeuvers,
                                     m_pCinematicSkills, m_pCinematicManeuvers})
            WriteOwned(ar, list);
        ar << m_nValue;
        WriteOwned(ar, m_pSelections);
        return;
    }
    ar >> m_lID >> m_dCost >> m_strName >> m_strSource >> m_strTypeCode >> m_lNumber;
    const CRuntimeClass* skill = RUNTIME_CLASS(CChar_Skill_MartialArtsSkill);
    const CRuntimeClass* maneuver = RUNTIME_CLASS(CChar_Skill_MartialArtsManeuver);
    ReadOwnedList(ar, m_pPrimarySkills, {skill});
    ReadOwnedList(ar, m_pSecondarySkills, {skill});
    ReadOwnedList(ar, m_pOptionalSkills, {skill});
    ReadOwnedList(ar, m_pManeuvers, {maneuver});
    ReadOwnedList(ar, m_pCinematicSkills, {skill});
    ReadOwnedList(ar, m_pCinematicManeuvers, {maneuver});
    // Any other version leaves m_nValue and the selection list as they were before loading.
    if (stored == kVersion) {
        ar >> m_nValue;
        ReadOwnedList(ar, m_pSelections, {RUNTIME_CLASS(CChar_Skill_MartialArtsStyleSelection)});
    }
    m_strDisplayName.Empty();  // a loaded style names itself anew
}

// Looks up the style in the advantage table by identifier, source and type code; the first row's
// GetID text is the name, empty when nothing matches.
CString CChar_Martial_Arts_Style::LookUpDatabaseName() const {
    TBL_Advantages_Disadvantages table;
    table.SetIdentifier(m_lID);
    table.SetDatabase(m_strSource);
    table.SetType(m_strTypeCode);
    CString name;
    LookUpFirstRecord<ITEM_Ad_Disad>(table, [&](const ITEM_Ad_Disad& row) { name = row.GetID(); });
    return name;
}

CString CChar_Martial_Arts_Style::GetName() {
    // A stored name wins over the database; an empty result is not cached, so the lookup repeats
    // on the next call.
    if (m_strDisplayName.IsEmpty()) m_strDisplayName = m_strName.IsEmpty() ? LookUpDatabaseName() : m_strName;
    return m_strDisplayName;
}

bool CChar_Martial_Arts_Style::IsSameStyle(const CChar_Martial_Arts_Style* other) const {
    // Unlike the advantage test, the full name is compared, parentheses included, while members,
    // cost and value are ignored.
    return other && m_lID == other->m_lID && m_strName == other->m_strName && m_strSource == other->m_strSource;
}

// Copies the member, stamps the copy with this style's name (which may query the database) and
// appends it; the caller keeps its object. The copy stays in a unique_ptr until it is passed to
// AppendOwned, so a throw from GetName or SetStyleName frees it. Adding does not call
// RecalculateCost.
template <class Member>
BOOL CChar_Martial_Arts_Style::AddNamedCopy(CObArray* list, Member* member) {
    if (!member) return FALSE;
    auto copy = std::make_unique<Member>(*member);
    copy->SetStyleName(GetName());
    AppendOwned(list, std::move(copy));
    return TRUE;
}

BOOL CChar_Martial_Arts_Style::AddPrimarySkill(CChar_Skill_MartialArtsSkill* skill) {
    return AddNamedCopy(m_pPrimarySkills, skill);
}
BOOL CChar_Martial_Arts_Style::AddSecondarySkill(CChar_Skill_MartialArtsSkill* skill) {
    return AddNamedCopy(m_pSecondarySkills, skill);
}
BOOL CChar_Martial_Arts_Style::AddOptionalSkill(CChar_Skill_MartialArtsSkill* skill) {
    return AddNamedCopy(m_pOptionalSkills, skill);
}
BOOL CChar_Martial_Arts_Style::AddCinematicSkill(CChar_Skill_MartialArtsSkill* skill) {
    return AddNamedCopy(m_pCinematicSkills, skill);
}
BOOL CChar_Martial_Arts_Style::AddManeuver(CChar_Skill_MartialArtsManeuver* maneuver) {
    return AddNamedCopy(m_pManeuvers, maneuver);
}
BOOL CChar_Martial_Arts_Style::AddCinematicManeuver(CChar_Skill_MartialArtsManeuver* maneuver) {
    return AddNamedCopy(m_pCinematicManeuvers, maneuver);
}

BOOL CChar_Martial_Arts_Style::AddStyleSelection(CChar_Skill_MartialArtsStyleSelection* selection) {
    if (!selection) return FALSE;
    AppendOwned(m_pSelections, new CChar_Skill_MartialArtsStyleSelection(*selection));
    return TRUE;
}

// The entry is removed before it is deleted, so the list never holds a dangling pointer; an
// out-of-range index changes nothing and returns false.
bool CChar_Martial_Arts_Style::RemoveMember(CObArray* list, int index) {
    if (index < 0 || index >= list->GetSize()) return false;
    CObject* member = list->GetAt(index);
    list->RemoveAt(index);
    delete member;
    return true;
}

// Removing from any of the six member lists re-sums the cost; the adders above do not.
void CChar_Martial_Arts_Style::RemovePrimarySkill(int index) {
    if (RemoveMember(m_pPrimarySkills, index)) RecalculateCost();
}
void CChar_Martial_Arts_Style::RemoveSecondarySkill(int index) {
    if (RemoveMember(m_pSecondarySkills, index)) RecalculateCost();
}
void CChar_Martial_Arts_Style::RemoveOptionalSkill(int index) {
    if (RemoveMember(m_pOptionalSkills, index)) RecalculateCost();
}
void CChar_Martial_Arts_Style::RemoveManeuver(int index) {
    if (RemoveMember(m_pManeuvers, index)) RecalculateCost();
}
void CChar_Martial_Arts_Style::RemoveCinematicSkill(int index) {
    if (RemoveMember(m_pCinematicSkills, index)) RecalculateCost();
}
void CChar_Martial_Arts_Style::RemoveCinematicManeuver(int index) {
    if (RemoveMember(m_pCinematicManeuvers, index)) RecalculateCost();
}
// Selections are not part of the cost sum, so removing one does not recalculate.
void CChar_Martial_Arts_Style::RemoveStyleSelection(int index) { RemoveMember(m_pSelections, index); }

CChar_Skill_MartialArtsSkill* CChar_Martial_Arts_Style::GetPrimarySkillAt(int index) const {
    return MemberAt<CChar_Skill_MartialArtsSkill>(m_pPrimarySkills, index);
}
CChar_Skill_MartialArtsSkill* CChar_Martial_Arts_Style::GetSecondarySkillAt(int index) const {
    return MemberAt<CChar_Skill_MartialArtsSkill>(m_pSecondarySkills, index);
}
CChar_Skill_MartialArtsSkill* CChar_Martial_Arts_Style::GetOptionalSkillAt(int index) const {
    return MemberAt<CChar_Skill_MartialArtsSkill>(m_pOptionalSkills, index);
}
CChar_Skill_MartialArtsSkill* CChar_Martial_Arts_Style::GetCinematicSkillAt(int index) const {
    return MemberAt<CChar_Skill_MartialArtsSkill>(m_pCinematicSkills, index);
}
CChar_Skill_MartialArtsManeuver* CChar_Martial_Arts_Style::GetManeuverAt(int index) const {
    return MemberAt<CChar_Skill_MartialArtsManeuver>(m_pManeuvers, index);
}
CChar_Skill_MartialArtsManeuver* CChar_Martial_Arts_Style::GetCinematicManeuverAt(int index) const {
    return MemberAt<CChar_Skill_MartialArtsManeuver>(m_pCinematicManeuvers, index);
}
CChar_Skill_MartialArtsStyleSelection* CChar_Martial_Arts_Style::GetStyleSelectionAt(int index) const {
    return MemberAt<CChar_Skill_MartialArtsStyleSelection>(m_pSelections, index);
}

void CChar_Martial_Arts_Style::RecalculateCost() {
    // The cost is the sum of GetPoints over all six member lists, null entries skipped; selections
    // add nothing. Example: primary skills of 2 and 4 points and one maneuver of 1 give 7.
    m_dCost = 0.0;
    for (const CObArray* list : {m_pPrimarySkills, m_pSecondarySkills, m_pOptionalSkills, m_pManeuvers,
                                 m_pCinematicSkills, m_pCinematicManeuvers})
        for (int i = 0; i < list->GetSize(); ++i)
            if (const auto* member = static_cast<const CChar_Skill_Base*>(list->GetAt(i)))
                m_dCost += member->GetPoints();
}

// A null character leaves every level unchanged.
void CChar_Martial_Arts_Style::RecalculateStyleSkills(CChar_Character* character) {
    if (!character) return;
    struct Pass {
        CObArray* list;
        bool maneuvers;
    };
    // Order matters: all four skill lists are computed before the maneuver lists, so a maneuver
    // defaulting to a member skill copies that skill's fresh base level. A maneuver defaulting to
    // another maneuver sees a fresh level only if that one comes earlier in this order.
    const Pass passes[] = {{m_pPrimarySkills, false},  {m_pSecondarySkills, false}, {m_pOptionalSkills, false},
                           {m_pCinematicSkills, false}, {m_pManeuvers, true},        {m_pCinematicManeuvers, true}};
    for (const Pass& pass : passes) {
        // The rules may not add or remove members, but the count is read afresh each time
        // so that nothing past the end is ever touched.
        for (int i = 0; i < pass.list->GetSize(); ++i) {
            auto* member = static_cast<CChar_Skill_Base*>(pass.list->GetAt(i));
            if (!member) continue;
            // Each member first gets its level from the character's mental skill bonus and
            // attributes, then the special-calculation hook may adjust it when one is registered.
            member->CalculateLevel(character->GetMentalSkillBonusLevel(), character->GetST(), character->GetDX(),
                                   character->GetIQ(), character->GetHT());
            RunSpecialCalcSkillHook(character, member);
            // Maneuvers then take their base level from their default, which reads the levels
            // computed above.
            if (pass.maneuvers)
                CalculateMemberLevel(character, static_cast<CChar_Skill_MartialArtsManeuver*>(member));
        }
    }
}

// Searches the four skill lists in the order primary, secondary, optional, cinematic; the first
// list with a match wins.
CChar_Skill_Base* CChar_Martial_Arts_Style::FindDefaultSkill(LONG id, const CString& source) const {
    for (const CObArray* list : {m_pPrimarySkills, m_pSecondarySkills, m_pOptionalSkills, m_pCinematicSkills})
        if (CChar_Skill_Base* member = FindMember(list, id, source)) return member;
    return nullptr;
}

// Searches regular maneuvers before cinematic ones.
CChar_Skill_Base* CChar_Martial_Arts_Style::FindDefaultManeuver(LONG id, const CString& source) const {
    for (const CObArray* list : {m_pManeuvers, m_pCinematicManeuvers})
        if (CChar_Skill_Base* member = FindMember(list, id, source)) return member;
    return nullptr;
}

// Sets a maneuver's base level from what it defaults to; when no target is found, its base level
// is left as it was.
void CChar_Martial_Arts_Style::CalculateMemberLevel(CChar_Character* character,
                                                    CChar_Skill_MartialArtsManeuver* maneuver) {
    if (!maneuver) return;
    const LONG id = maneuver->GetDefaultID();
    const CString source = maneuver->GetDefaultSource();
    // The pair of identifier -1 and ATTRIBUTE_DX means the maneuver defaults to DX itself; with a
    // null character nothing is set, and no skill or maneuver is searched.
    if (id == -1 && source == ATTRIBUTE_DX) {
        if (character) maneuver->SetBaseLevel(character->GetDX());
        return;
    }
    // For a skill default, the skill's base level is copied, not its level.
    if (DefaultsToSkill(maneuver->GetDefaultType())) {
        if (CChar_Skill_Base* skill = FindDefaultSkill(id, source)) maneuver->SetBaseLevel(skill->GetBaseLevel());
        return;
    }
    // A maneuver's level counts its bonus and its default modifier (its GetLevel).
    if (CChar_Skill_Base* other = FindDefaultManeuver(id, source)) maneuver->SetBaseLevel(other->GetLevel());
}

// CChar_Skill_Base (model/skill.h): identity, stored form, display name and database
// description of a skill. Its level rules are in skill_levels.cpp.
#include "model/skill.h"

#include "KWZUtilities.h"
#include "database/search_results.h"
#include "database/skills.h"
#include "platform/archive.h"
#include "skills/skill_arithmetic.h"
#include "storage/serial.h"

// Holds a skill's identity (ID, source and option fields), its stored form and its name. Serialize
// writes the base object, then a version, then the fields in one fixed order that the load branch
// must mirror. The display name is built once, from the stored name or, when that is empty, from
// the database row that AimAtRow picks. GetDatabaseDescription also ORs that row's group bits into
// m_lGroups. The identity tests compare the row fields through SameRow and then the name, either
// exactly or with the language prefix removed.
IMPLEMENT_SERIAL(CChar_Skill_Base, CKWZBaseObject, 0)

CChar_Skill_Base::CChar_Skill_Base()
    : m_nVersion(kVersion),
      m_lID(0),
      m_dPoints(0),
      m_dCost(0),
      m_lLevel(0),
      m_lSkillType(0),
      m_lBonus(0),
      m_lGroups(0),
      m_lOption(0),
      m_bFlag(0),
      m_lTrailing(0) {}

// The base object is built fresh rather than copied, and the version is reset to kVersion. The
// cached display name is not copied, so the copy rebuilds it on its first GetDisplayName call.
CChar_Skill_Base::CChar_Skill_Base(const CChar_Skill_Base& other)
    : CKWZBaseObject(),
      m_nVersion(kVersion),
      m_lID(other.m_lID),
      m_dPoints(other.m_dPoints),
      m_dCost(other.m_dCost),
      m_lLevel(other.m_lLevel),
      m_strName(other.m_strName),
      m_lSkillType(other.m_lSkillType),
      m_lBonus(other.m_lBonus),
      m_strSource(other.m_strSource),
      m_lGroups(other.m_lGroups),
      m_lOption(other.m_lOption),
      m_strOptionSubTable(other.m_strOptionSubTable),
      m_strOptionSource(other.m_strOptionSource),
      m_bFlag(other.m_bFlag),
      m_lTrailing(0) {}

CChar_Skill_Base::~CChar_Skill_Base() = default;

// Every field is read whatever the stored version.
void CChar_Skill_Base::Serialize(CArchive& ar) {
    // The base object's data comes first in the archive, so every derived kind's fields follow the
    // base fields in this same order.
    CKWZBaseObject::Serialize(ar);
    SerializeVersion(ar, m_nVersion, kVersion);
    if (ar.IsStoring()) {
        ar << m_lID << m_dPoints << m_dCost << m_lLevel << m_strName << m_lSkillType << m_lBonus << m_strSource
           << m_lGroups << m_lOption << m_strOptionSubTable << m_strOptionSource;
    } else {
        ar >> m_lID >> m_dPoints >> m_dCost >> m_lLevel >> m_strName >> m_lSkillType >> m_lBonus >> m_strSource >>
            m_lGroups >> m_lOption >> m_strOptionSubTable >> m_strOptionSource;
    }
}

CString CChar_Skill_Base::GetObjectType() const { return TYPE_SKILL; }

// The stored level plus the bonus. CalculateBaseLevel sets the bonus to 0, and kinds such as the
// maneuver set it again afterwards.
LONG CChar_Skill_Base::GetLevel() const { return WrappingSum(m_lLevel, m_lBonus); }

void CChar_Skill_Base::RecalculateCost() { m_dPoints = m_dCost; }

CString CChar_Skill_Base::NameOrDescription() {
    const CString description = GetDatabaseDescription();  // also adds the row's group bits
    return m_strName.IsEmpty() ? description : m_strName;
}

CString CChar_Skill_Base::GetDisplayName() {
    // The name is built only while the cache is empty, so a later change to the name or the row
    // does not show until m_strDisplayName is cleared.
    if (m_strDisplayName.IsEmpty()) m_strDisplayName = NameOrDescription();
    return m_strDisplayName;
}

CString CChar_Skill_Base::GetDatabaseDescription() {
    // An ID of -1 skips the database entirely: the result is empty and no group bits are added.
    if (m_lID == -1) return CString();
    TBL_Skills table;
    AimAtRow(table);
    CString description;
    LookUpFirstRecord<ITEM_Skill>(table, [&](ITEM_Skill& row) {
        description = row.GetID();
        ParseGroups(row.GetSkillGroup());
    });
    return description;
}

void CChar_Skill_Base::AimAtRow(TBL_Base& table) const {
    table.SetIdentifier(m_lID);
    table.SetDatabase(m_strSource);
    // A non-zero option replaces the database and identifier set just above and adds a type, so
    // the lookup reads the option's row instead of the skill's own row.
    if (m_lOption != 0) {
        table.SetDatabase(m_strOptionSource);
        table.SetIdentifier(m_lOption);
        table.SetType(m_strOptionSubTable);
    }
}

// Bits are only ORed in, so repeated lookups can add groups but never clear them.
void CChar_Skill_Base::ParseGroups(CString text) { m_lGroups |= SkillGroupBitsIn(text); }

// ID, source and option fields: what the identity tests of every kind compare besides
// the name.
static bool SameRow(const CChar_Skill_Base& a, const CChar_Skill_Base& b) {
    return a.GetID() == b.GetID() && a.GetSource() == b.GetSource() && a.GetOption() == b.GetOption() &&
           a.GetOptionSubTable() == b.GetOptionSubTable() && a.GetOptionSource() == b.GetOptionSource();
}

BOOL CChar_Skill_Base::IsSameIdentity(const CChar_Skill_Base* other) const {
    return other && SameRow(*this, *other) && m_strName == other->m_strName;
}

// "Language: Elvish" and "Elvish" name the same skill.
BOOL CChar_Skill_Base::IsSameSkill(CChar_Skill_Base* other) const {
    const CString prefix = "Language: ";
    // Both names lose the prefix before they are compared, and SameRow must still match. For
    // example, "Language: Elvish" and "Elvish" count as the same skill only when they share the
    // same ID, source and option fields.
    return other && SameRow(*this, *other) &&
           ReplaceString(m_strName, prefix, "", -1) == ReplaceString(other->m_strName, prefix, "", -1);
}

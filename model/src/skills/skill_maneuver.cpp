// CChar_Skill_Maneuver and the martial-arts maneuver (model/skill_kinds.h, one file per
// kind): combat maneuvers.
#include "KWZUtilities.h"
#include "database/maneuvers.h"
#include "database/search_results.h"
#include "model/skill_kinds.h"
#include "platform/archive.h"
#include "storage/serial.h"

// Stores combat maneuvers as defaults whose calculated level becomes a bonus, with a flag that
// decides whether the bonus appears in the display name. The description comes from the maneuvers
// table instead of the skills table. The martial-arts maneuver adds a style name, which its
// identity test also compares.
IMPLEMENT_SERIAL(CChar_Skill_Maneuver, CChar_Skill_Default, 0)
IMPLEMENT_SERIAL(CChar_Skill_MartialArtsManeuver, CChar_Skill_Maneuver, 0)

CChar_Skill_Maneuver::CChar_Skill_Maneuver() : m_nManeuverVersion(kManeuverVersion), m_lShowBonus(0) {}

CChar_Skill_Maneuver::CChar_Skill_Maneuver(const CChar_Skill_Maneuver& other)
    : CChar_Skill_Default(other), m_nManeuverVersion(kManeuverVersion), m_lShowBonus(other.m_lShowBonus) {}

CChar_Skill_Maneuver::~CChar_Skill_Maneuver() = default;

void CChar_Skill_Maneuver::Serialize(CArchive& ar) {
    CChar_Skill_Default::Serialize(ar);
    SerializeVersion(ar, m_nManeuverVersion, kManeuverVersion);
    if (ar.IsStoring())
        ar << m_lShowBonus;
    else
        ar >> m_lShowBonus;
}

CString CChar_Skill_Maneuver::GetObjectType() const { return TYPE_SKILL_MANEUVER; }

// The level of the own and the default points together becomes the bonus; an attribute
// default takes the attribute total as its level.
void CChar_Skill_Maneuver::CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    const double ownPoints = m_dPoints;
    // The own and default points are counted together for the base rule. For example, 1 own point
    // and 1 default point are looked up as 2 points. The own points are restored right after the
    // call.
    m_dPoints = m_dPoints + m_dDefaultPoints;
    CChar_Skill_Base::CalculateLevel(bonusLevel, ST, DX, IQ, HT);
    m_dPoints = ownPoints;
    // The bonus takes the whole calculated level, not only the offset. The level stays as
    // calculated unless AttributeDefault replaces it with the attribute total.
    m_lBonus = m_lLevel;
    AttributeDefault(ST, DX, IQ, HT, m_lLevel);
}

// The bonus is shown with its own sign: " +2", and " -1" rather than " +-1".
CString CChar_Skill_Maneuver::GetDisplayName() {
    if (m_strDisplayName.IsEmpty()) {
        CString text = NameOrDescription();
        // The bonus is read from m_lBonus when the name is built, so a name cached before
        // CalculateLevel keeps the old bonus. Only a flag value of exactly 1 shows the bonus.
        if (m_lShowBonus == 1) text += (m_lBonus < 0 ? " " : " +") + LongtoString(m_lBonus, FALSE);
        m_strDisplayName = text + DefaultSuffix();
    }
    return m_strDisplayName;
}

// Looked up in the maneuvers table, whatever the ID.
CString CChar_Skill_Maneuver::GetDatabaseDescription() {
    TBL_Maneuvers table;
    AimAtRow(table);
    CString description;
    LookUpFirstRecord<ITEM_Maneuver>(table, [&](ITEM_Maneuver& row) {
        description = row.GetID();
        ParseGroups(row.GetSkillGroup());
    });
    return description;
}

BOOL CChar_Skill_Maneuver::IsSameSkill(CChar_Skill_Maneuver* other) const {
    // Unlike the plain default's test, the default's option fields are not compared here.
    return IsSameIdentity(other) && m_strDefaultSource == other->m_strDefaultSource &&
           m_lDefaultID == other->m_lDefaultID;
}

CChar_Skill_MartialArtsManeuver::CChar_Skill_MartialArtsManeuver() : m_nMAManeuverVersion(kMAManeuverVersion) {}

CChar_Skill_MartialArtsManeuver::CChar_Skill_MartialArtsManeuver(const CChar_Skill_MartialArtsManeuver& other)
    : CChar_Skill_Maneuver(other), m_nMAManeuverVersion(kMAManeuverVersion), m_strStyleName(other.m_strStyleName) {}

CChar_Skill_MartialArtsManeuver::~CChar_Skill_MartialArtsManeuver() = default;

void CChar_Skill_MartialArtsManeuver::Serialize(CArchive& ar) {
    CChar_Skill_Maneuver::Serialize(ar);
    SerializeVersion(ar, m_nMAManeuverVersion, kMAManeuverVersion);
    if (ar.IsStoring())
        ar << m_strStyleName;
    else
        ar >> m_strStyleName;
}

CString CChar_Skill_MartialArtsManeuver::GetObjectType() const { return TYPE_SKILL_MA_MANEUVER; }

BOOL CChar_Skill_MartialArtsManeuver::IsSameSkill(CChar_Skill_MartialArtsManeuver* other) const {
    // Style name, default source and default ID must all match as well as the shared identity.
    return IsSameIdentity(other) && m_strStyleName == other->m_strStyleName &&
           m_strDefaultSource == other->m_strDefaultSource && m_lDefaultID == other->m_lDefaultID;
}

// CChar_Skill_Ritual (model/skill_kinds.h, one file per kind): a default whose level
// grows by its step at every calculation.
#include "model/skill_kinds.h"
#include "platform/archive.h"
#include "skills/skill_arithmetic.h"
#include "storage/serial.h"

// Stores a ritual, a default whose level and step come from its own and default points combined.
// CalculateLevel does not rebuild the level. It adds the current step to the level the object
// already holds, so each call raises the level again.
IMPLEMENT_SERIAL(CChar_Skill_Ritual, CChar_Skill_Default, 0)

CChar_Skill_Ritual::CChar_Skill_Ritual() : m_nRitualVersion(kRitualVersion) {}

CChar_Skill_Ritual::CChar_Skill_Ritual(const CChar_Skill_Ritual& other)
    : CChar_Skill_Default(other), m_nRitualVersion(kRitualVersion) {}

CChar_Skill_Ritual::~CChar_Skill_Ritual() = default;

void CChar_Skill_Ritual::Serialize(CArchive& ar) {
    CChar_Skill_Default::Serialize(ar);
    SerializeVersion(ar, m_nRitualVersion, kRitualVersion);
}

CString CChar_Skill_Ritual::GetObjectType() const { return TYPE_SKILL_RITUAL; }

// Adds the step to whatever level the ritual holds; the attributes are not used.
void CChar_Skill_Ritual::CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    // Unqualified, this call resolves to CChar_Skill_Ritual::GetLevelStep, so the step counts the
    // default points as well.
    m_lLevel = WrappingSum(m_lLevel, GetLevelStep(bonusLevel));
}

void CChar_Skill_Ritual::GetRitualPoints(int bonusLevel, CString& code, double& points) const {
    int attribute = 0;
    points = m_dPoints;
    GetEffectivePoints(bonusLevel, 0, 0, 0, 0, code, attribute, points);
    // The default points are added after any bonus-level doubling, so only the own points are
    // doubled. Example: for a mental code with bonus level 1, 1 own point becomes 2, and 1 default
    // point brings the total to 3.
    points += m_dDefaultPoints;
}

int CChar_Skill_Ritual::GetRelativeLevel(int bonusLevel) const {
    CString code;
    double points = 0;
    GetRitualPoints(bonusLevel, code, points);
    return GetLevelOffset(code, points);
}

int CChar_Skill_Ritual::GetLevelStep(int bonusLevel) const {
    CString code;
    double points = 0;
    GetRitualPoints(bonusLevel, code, points);
    return GetStepNumber(code, points);
}

CString CChar_Skill_Ritual::GetDisplayName() {
    if (m_strDisplayName.IsEmpty()) m_strDisplayName = NameOrDescription() + DefaultSuffix();
    return m_strDisplayName;
}

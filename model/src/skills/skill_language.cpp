// CChar_Skill_DefaultLanguage (model/skill_kinds.h, one file per kind): the character's
// native language.
#include "database/search_results.h"
#include "database/skills.h"
#include "model/skill_kinds.h"
#include "platform/archive.h"
#include "skills/skill_arithmetic.h"
#include "storage/serial.h"

IMPLEMENT_SERIAL(CChar_Skill_DefaultLanguage, CChar_Skill_Base, 0)

namespace {

// Levels above IQ by skill type: at exactly 0, 0.5, 1 (and 2) points, then one more
// level per further 2 (4 for very hard) points.
struct LanguageRow {
    int firstType;
    int lastType;
    PointsRule rule;
};

const LanguageRow kLanguageRows[] = {
    {4, 6, {3, {0, 0.5, 1}, {0, 1, 2}, 1, 2, 2}},        // mental easy, average, hard
    {7, 7, {4, {0, 0.5, 1, 2}, {0, 1, 2, 3}, 2, 4, 3}},  // mental very hard
};

}  // namespace

CChar_Skill_DefaultLanguage::CChar_Skill_DefaultLanguage() : m_nLanguageVersion(kLanguageVersion) {}

CChar_Skill_DefaultLanguage::CChar_Skill_DefaultLanguage(const CChar_Skill_DefaultLanguage& other)
    : CChar_Skill_Base(other), m_nLanguageVersion(kLanguageVersion) {}

CChar_Skill_DefaultLanguage::~CChar_Skill_DefaultLanguage() = default;

void CChar_Skill_DefaultLanguage::Serialize(CArchive& ar) {
    CChar_Skill_Base::Serialize(ar);
    SerializeVersion(ar, m_nLanguageVersion, kLanguageVersion);
}

CString CChar_Skill_DefaultLanguage::GetObjectType() const { return TYPE_SKILL_DEFAULTLANGUAGE; }

// IQ at no points and one level per step above; the mental-skill bonus level counts
// the points double or quadruple whatever the type.
void CChar_Skill_DefaultLanguage::CalculateLevel(int bonusLevel, int ST, int DX, int IQ, int HT) {
    m_lBonus = 0;
    m_lLevel = 0;
    double points = m_dPoints;
    if (bonusLevel == 1) points *= 2;
    else if (bonusLevel == 2) points *= 4;
    for (const LanguageRow& row : kLanguageRows)
        if (m_lSkillType >= row.firstType && m_lSkillType <= row.lastType) {
            if (const std::optional<int> steps = ApplyPointsRule(row.rule, points)) m_lLevel = WrappingSum(IQ, *steps);
            return;
        }
}

CString CChar_Skill_DefaultLanguage::GetDisplayName() {
    if (m_strDisplayName.IsEmpty()) m_strDisplayName = "Native Language: " + NameOrDescription();
    return m_strDisplayName;
}

// Looked up in the languages table, whatever the ID.
CString CChar_Skill_DefaultLanguage::GetDatabaseDescription() {
    TBL_Skills table;
    table.SetType(TABLE_LANGUAGES);
    AimAtRow(table);
    CString description;
    LookUpFirstRecord<ITEM_Skill>(table, [&](ITEM_Skill& row) {
        description = row.GetID();
        ParseGroups(row.GetSkillGroup());
    });
    return description;
}

BOOL CChar_Skill_DefaultLanguage::IsSameSkill(CChar_Skill_DefaultLanguage* other) const {
    return IsSameIdentity(other);
}

// CChar_Skill_MartialArtsSkill (model/skill_kinds.h, one file per kind): a skill that
// belongs to a martial-arts style.
#include "model/skill_kinds.h"
#include "platform/archive.h"
#include "storage/serial.h"

// Stores a skill that belongs to a martial-arts style. It adds the style name, written after the
// base skill's fields and its own version. Its level rules are the base skill's.
IMPLEMENT_SERIAL(CChar_Skill_MartialArtsSkill, CChar_Skill_Base, 0)

CChar_Skill_MartialArtsSkill::CChar_Skill_MartialArtsSkill() : m_nMASkillVersion(kMASkillVersion) {}

CChar_Skill_MartialArtsSkill::CChar_Skill_MartialArtsSkill(const CChar_Skill_MartialArtsSkill& other)
    : CChar_Skill_Base(other), m_nMASkillVersion(kMASkillVersion), m_strStyleName(other.m_strStyleName) {}

CChar_Skill_MartialArtsSkill::~CChar_Skill_MartialArtsSkill() = default;

void CChar_Skill_MartialArtsSkill::Serialize(CArchive& ar) {
    CChar_Skill_Base::Serialize(ar);
    SerializeVersion(ar, m_nMASkillVersion, kMASkillVersion);
    if (ar.IsStoring())
        ar << m_strStyleName;
    else
        ar >> m_strStyleName;
}

CString CChar_Skill_MartialArtsSkill::GetObjectType() const { return TYPE_SKILL_MA_SKILL; }

// Two entries with the same row and name are still different skills when they belong to different
// styles.
BOOL CChar_Skill_MartialArtsSkill::IsSameSkill(CChar_Skill_MartialArtsSkill* other) const {
    return IsSameIdentity(other) && m_strStyleName == other->m_strStyleName;
}

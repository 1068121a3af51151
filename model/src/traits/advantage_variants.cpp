// The Magery-colleges and object-relationship advantages: copies, stored forms and
// display names.
#include "model/advantage_variants.h"

#include "model/skill.h"
#include "storage/serial.h"

IMPLEMENT_SERIAL(CChar_Ad_Disad_Magery_Colleges, CChar_Ad_Disad, 0)
IMPLEMENT_SERIAL(CChar_Ad_Disad_Object_Relationship, CChar_Ad_Disad, 0)

// ---- Magery colleges ----

CChar_Ad_Disad_Magery_Colleges::CChar_Ad_Disad_Magery_Colleges() : m_nMageryVersion(kMageryVersion), m_lColleges(0) {}

CChar_Ad_Disad_Magery_Colleges::CChar_Ad_Disad_Magery_Colleges(const CChar_Ad_Disad_Magery_Colleges& other)
    : CChar_Ad_Disad(other), m_nMageryVersion(kMageryVersion), m_lColleges(other.m_lColleges) {}

CChar_Ad_Disad_Magery_Colleges::~CChar_Ad_Disad_Magery_Colleges() = default;

// Every version stores the colleges after the version.
void CChar_Ad_Disad_Magery_Colleges::Serialize(CArchive& ar) {
    CChar_Ad_Disad::Serialize(ar);
    SerializeVersion(ar, m_nMageryVersion, kMageryVersion);
    if (ar.IsStoring())
        ar << m_lColleges;
    else
        ar >> m_lColleges;
}

CString CChar_Ad_Disad_Magery_Colleges::GetObjectType() const { return TYPE_ADDISAD_MAG; }

CString CChar_Ad_Disad_Magery_Colleges::GetDisplayName() { return CChar_Ad_Disad::GetDisplayName(); }

// ---- Object relationship ----

namespace {

// The related object as a skill, or null when it is none (the host may set any object).
CChar_Skill_Base* RelatedSkill(CObject* object) {
    if (!object || !object->IsKindOf(RUNTIME_CLASS(CChar_Skill_Base))) return nullptr;
    return static_cast<CChar_Skill_Base*>(object);
}

}  // namespace

CChar_Ad_Disad_Object_Relationship::CChar_Ad_Disad_Object_Relationship()
    : m_nRelationshipVersion(kRelationshipVersion), m_pRelatedObject(nullptr) {}

CChar_Ad_Disad_Object_Relationship::CChar_Ad_Disad_Object_Relationship(const CChar_Ad_Disad_Object_Relationship& other)
    : CChar_Ad_Disad(other),
      m_nRelationshipVersion(kRelationshipVersion),
      m_pRelatedObject(nullptr),
      m_strRelationKind(other.m_strRelationKind) {
    const CChar_Skill_Base* skill = RelatedSkill(other.m_pRelatedObject);
    if (m_strRelationKind == TABLE_SKILL && skill) m_pRelatedObject = new CChar_Skill_Base(*skill);
}

CChar_Ad_Disad_Object_Relationship::~CChar_Ad_Disad_Object_Relationship() { delete m_pRelatedObject; }

void CChar_Ad_Disad_Object_Relationship::SetRelatedObject(CObject* object) {
    if (object == m_pRelatedObject) return;
    delete m_pRelatedObject;
    m_pRelatedObject = object;
}

// The related object is any model item (or none); a file cannot give it an object of
// another kind, nor one that another owner holds.
void CChar_Ad_Disad_Object_Relationship::Serialize(CArchive& ar) {
    CChar_Ad_Disad::Serialize(ar);
    SerializeVersion(ar, m_nRelationshipVersion, kRelationshipVersion);
    if (ar.IsStoring()) {
        ar << m_strRelationKind;
        WriteOwned(ar, m_pRelatedObject);
        return;
    }
    ar >> m_strRelationKind;
    CObject* read = ReadOwnedRecord(ar, RUNTIME_CLASS(CKWZBaseObject));
    delete m_pRelatedObject;
    m_pRelatedObject = read;
}

CString CChar_Ad_Disad_Object_Relationship::GetObjectType() const { return TYPE_ADDISAD_REL; }

CString CChar_Ad_Disad_Object_Relationship::GetDisplayName() {
    const CString own = CChar_Ad_Disad::GetDisplayName();
    CChar_Skill_Base* skill = RelatedSkill(m_pRelatedObject);
    if (!skill) return own;
    return own + ": " + skill->GetDisplayName();
}

// CChar_Skill_Heading (model/skill_kinds.h, one file per kind): a heading line of the
// skill list.
#include "model/skill_kinds.h"
#include "platform/archive.h"
#include "storage/serial.h"

// Stores a heading line for the skill list: a text and one LONG, written after the base object's
// data and a version. It has no level, points or database row.
IMPLEMENT_SERIAL(CChar_Skill_Heading, CKWZBaseObject, 0)

CChar_Skill_Heading::CChar_Skill_Heading() : m_nVersion(kVersion), m_lHeadingLong(0), m_lTrailing(0) {}

// The copy keeps the text and the LONG, but resets the version and m_lTrailing rather than copying
// them.
CChar_Skill_Heading::CChar_Skill_Heading(const CChar_Skill_Heading& other)
    : CKWZBaseObject(),
      m_nVersion(kVersion),
      m_strHeadingText(other.m_strHeadingText),
      m_lHeadingLong(other.m_lHeadingLong),
      m_lTrailing(0) {}

CChar_Skill_Heading::~CChar_Skill_Heading() = default;

void CChar_Skill_Heading::Serialize(CArchive& ar) {
    CKWZBaseObject::Serialize(ar);
    SerializeVersion(ar, m_nVersion, kVersion);
    if (ar.IsStoring())
        ar << m_strHeadingText << m_lHeadingLong;
    else
        ar >> m_strHeadingText >> m_lHeadingLong;
}

CString CChar_Skill_Heading::GetObjectType() const { return TYPE_SKILL_HEADING; }

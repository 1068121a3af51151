// CChar_Note: a free-text note with three numbers that only the host gives a meaning.
#include "model/note.h"

#include "platform/archive.h"
#include "storage/serial.h"

IMPLEMENT_SERIAL(CChar_Note, CObject, 0)

CChar_Note::CChar_Note() : m_strVersion(kVersion), m_nValue(1), m_lFirstNumber(0), m_lSecondNumber(0) {}

CChar_Note::CChar_Note(const CChar_Note& other)
    : CObject(),
      m_strVersion(kVersion),
      m_nValue(1),
      m_lFirstNumber(0),
      m_strText(other.m_strText),
      m_lSecondNumber(other.m_lSecondNumber) {}

CChar_Note::~CChar_Note() = default;

// Version "1.1" added the int value and the second number, stored after the text.
void CChar_Note::Serialize(CArchive& ar) {
    const CString stored = SerializeVersion(ar, m_strVersion, kVersion);
    if (ar.IsStoring()) {
        ar << m_lFirstNumber << m_strText << m_nValue << m_lSecondNumber;
    } else {
        ar >> m_lFirstNumber >> m_strText;
        if (stored == kVersion) ar >> m_nValue >> m_lSecondNumber;
    }
}

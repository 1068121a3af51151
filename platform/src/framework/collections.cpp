// Serial forms of CObArray and CStringArray: a count, then the elements.
#include "platform/collections.h"

#include <algorithm>

#include "platform/archive.h"

IMPLEMENT_SERIAL(CObArray, CObject, 0)
IMPLEMENT_SERIAL(CStringArray, CObject, 0)

CObArray::~CObArray() = default;
CStringArray::~CStringArray() = default;

namespace {

// The fewest bytes an element's record can take: a 2-byte object tag, a 1-byte length.
constexpr UINT kMinObjectRecord = 2;
constexpr UINT kMinStringRecord = 1;

}  // namespace

void CObArray::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_data.size()));
        for (size_t i = 0; i < m_data.size(); ++i) ar << m_data[i];
        return;
    }
    DWORD count = ar.ReadCount();
    ar.CheckLoadCount(count, kMinObjectRecord);
    m_data.resize(count);
    for (DWORD i = 0; i < count; ++i) {
        CObject* element = ar.ReadObject(nullptr);
        m_data[i] = element;
    }
}

void CStringArray::Serialize(CArchive& ar) {
    CObject::Serialize(ar);
    if (ar.IsStoring()) {
        ar.WriteCount(static_cast<DWORD>(m_data.size()));
        for (const CString& text : m_data) ar << text;
        return;
    }
    DWORD count = ar.ReadCount();
    ar.CheckLoadCount(count, kMinStringRecord);
    std::vector<CString> texts;
    texts.reserve(std::min<DWORD>(count, 4096));  // grows with what is actually read
    for (DWORD i = 0; i < count; ++i) {
        texts.emplace_back();
        ar >> texts.back();
    }
    m_data.swap(texts);
}

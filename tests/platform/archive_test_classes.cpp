// Serial classes of the archive and collection tests.
#include "archive_test_classes.h"

namespace {
// Raised by each constructor and lowered by each destructor of the counting test classes;
// CTestDynamicOnly is not counted.
int g_live = 0;
}

int LiveTestObjects() { return g_live; }

// Recurses only into CObArray elements; a CTestHolder frees its own child in its destructor.
void DeleteOwnedTree(CObject* object) {
    if (!object) return;
    if (object->IsKindOf(RUNTIME_CLASS(CObArray))) {
        auto* array = static_cast<CObArray*>(object);
        for (int i = 0; i < array->GetSize(); ++i) DeleteOwnedTree(array->GetAt(i));
    }
    delete object;
}

IMPLEMENT_SERIAL(CTestItem, CObject, 0)
CTestItem::CTestItem() { ++g_live; }
CTestItem::CTestItem(LONG value, const char* name) : m_nValue(value), m_strName(name) { ++g_live; }
CTestItem::~CTestItem() { --g_live; }

// ItemBody in the tests builds exactly this order: the LONG first, then the text.
void CTestItem::Serialize(CArchive& ar) {
    if (ar.IsStoring())
        ar << m_nValue << m_strName;
    else
        ar >> m_nValue >> m_strName;
}

IMPLEMENT_SERIAL(CTestHolder, CObject, 0)
CTestHolder::CTestHolder() { ++g_live; }
CTestHolder::~CTestHolder() {
    // Frees the child only when it was read as a new object or a test set the flag, never when it
    // was read as a reference.
    if (m_bOwnsChild) DeleteOwnedTree(m_pChild);
    --g_live;
}

// ReadObject sets m_bOwnsChild TRUE only for a newly created object, FALSE for a reference or the
// null tag.
void CTestHolder::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_strLabel << m_pChild << m_nTail;
        return;
    }
    ar >> m_strLabel;
    m_pChild = ar.ReadObject(nullptr, &m_bOwnsChild);  // kept at once, so the destructor frees it
    ar >> m_nTail;
}

// The versionable flag lets a stored record carry an older schema number than 2 instead of failing
// with badSchema.
IMPLEMENT_SERIAL(CTestVersioned, CObject, VERSIONABLE_SCHEMA | 2)
CTestVersioned::CTestVersioned() { ++g_live; }
CTestVersioned::~CTestVersioned() { --g_live; }

void CTestVersioned::Serialize(CArchive& ar) {
    if (ar.IsStoring()) {
        ar << m_nFirst << m_nSecond;
        return;
    }
    // Taken before the fields, since it decides whether the second LONG is present.
    m_nLoadedSchema = ar.GetObjectSchema();
    ar >> m_nFirst;
    if (m_nLoadedSchema >= 2) ar >> m_nSecond;
}

IMPLEMENT_DYNAMIC(CTestDynamicOnly, CObject)

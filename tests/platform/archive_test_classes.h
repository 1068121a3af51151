// Small serial classes for the archive and collection tests, each counting its live
// instances so a test can show that a failed load leaves nothing behind.
#pragma once
#include "platform/archive.h"
#include "platform/collections.h"

// Live instances of all the test classes together.
int LiveTestObjects();

// Deletes an owned tree: a CObArray with its elements (recursively), anything else alone.
void DeleteOwnedTree(CObject* object);

// A value and a name: stores the LONG, then the text.
class CTestItem : public CObject {
    DECLARE_SERIAL(CTestItem)
public:
    CTestItem();
    CTestItem(LONG value, const char* name);
    ~CTestItem() override;
    void Serialize(CArchive& ar) override;

    LONG m_nValue = 0;
    CString m_strName;
};

// A label, an object it owns when it read it as a new object, and a LONG after it
// (so its load can fail after the nested object is complete).
class CTestHolder : public CObject {
    DECLARE_SERIAL(CTestHolder)
public:
    CTestHolder();
    ~CTestHolder() override;
    void Serialize(CArchive& ar) override;

    CString m_strLabel;
    CObject* m_pChild = nullptr;
    BOOL m_bOwnsChild = FALSE;
    LONG m_nTail = 7;
};

// Schema 2, versionable: reads what the stored schema carries.
class CTestVersioned : public CObject {
    DECLARE_SERIAL(CTestVersioned)
public:
    CTestVersioned();
    ~CTestVersioned() override;
    void Serialize(CArchive& ar) override;

    UINT m_nLoadedSchema = 0;
    LONG m_nFirst = 0;
    LONG m_nSecond = 0;  // from schema 2 on
};

// Not serializable (no serial record).
class CTestDynamicOnly : public CObject {
    DECLARE_DYNAMIC(CTestDynamicOnly)
};

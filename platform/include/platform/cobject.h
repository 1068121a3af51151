// CObject and its runtime-class records.
// Each module (library or program) holds its own class records; a record registers
// under its class name with the platform when the module starts and leaves when the
// module unloads. The first registration of a name wins, so the archive creates
// objects of the first module that registered a class. Kinds are compared by name,
// never by address, so a record of one module matches the same class of another.
#pragma once
#include "platform/api.h"
#include "platform/wintypes.h"

class CArchive;
class CDumpContext;
class CObject;

struct KWZ_PLATFORM_API CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;                       // 0xFFFF for a class that is not serializable
    CObject* (*m_pfnCreateObject)();      // null for a class without a default constructor record
    const CRuntimeClass* m_pBaseClass;

    CObject* CreateObject() const;
    // True when this class is `base` or derives from it (compared by class name).
    BOOL IsDerivedFrom(const CRuntimeClass* base) const;
    // The registered record of that name, or null.
    static const CRuntimeClass* FromName(LPCSTR className);
};

// Registers a class record for the lifetime of the module that holds it.
class KWZ_PLATFORM_API CRuntimeClassRegistration {
public:
    explicit CRuntimeClassRegistration(const CRuntimeClass* record);
    ~CRuntimeClassRegistration();
    CRuntimeClassRegistration(const CRuntimeClassRegistration&) = delete;
    CRuntimeClassRegistration& operator=(const CRuntimeClassRegistration&) = delete;

private:
    const CRuntimeClass* m_record;
};

class KWZ_PLATFORM_API CObject {
public:
    // Slot order: GetRuntimeClass, destructor, Serialize, AssertValid, Dump.
    virtual const CRuntimeClass* GetRuntimeClass() const;
    virtual ~CObject();
    virtual void Serialize(CArchive& ar);
    virtual void AssertValid() const;
    virtual void Dump(CDumpContext& dc) const;

    BOOL IsKindOf(const CRuntimeClass* cls) const;
    BOOL IsSerializable() const;

    static const CRuntimeClass* GetThisClass();
    static const CRuntimeClass classCObject;

protected:
    CObject() = default;
    CObject(const CObject&) = default;
    CObject& operator=(const CObject&) = default;
};

#define RUNTIME_CLASS(class_name) (class_name::GetThisClass())

#define DECLARE_DYNAMIC(class_name)                          \
public:                                                      \
    static const CRuntimeClass class##class_name;            \
    static const CRuntimeClass* GetThisClass();              \
    const CRuntimeClass* GetRuntimeClass() const override;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define DECLARE_SERIAL(class_name)  \
    DECLARE_DYNCREATE(class_name)   \
    friend CArchive& operator>>(CArchive& ar, class_name*& pOb);

#define KWZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, create)                   \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), schema,    \
                                                         create, RUNTIME_CLASS(base_class_name)};   \
    const CRuntimeClass* class_name::GetThisClass() { return &class_name::class##class_name; }      \
    const CRuntimeClass* class_name::GetRuntimeClass() const { return &class_name::class##class_name; }

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    KWZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                             \
    CObject* class_name::CreateObject() { return new class_name; }                   \
    KWZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)

#define IMPLEMENT_SERIAL(class_name, base_class_name, schema)                                 \
    CObject* class_name::CreateObject() { return new class_name; }                             \
    KWZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, schema, class_name::CreateObject)  \
    static const CRuntimeClassRegistration kwz_registration_##class_name(&class_name::class##class_name); \
    CArchive& operator>>(CArchive& ar, class_name*& pOb) {                                     \
        pOb = static_cast<class_name*>(ar.ReadObject(RUNTIME_CLASS(class_name)));              \
        return ar;                                                                             \
    }

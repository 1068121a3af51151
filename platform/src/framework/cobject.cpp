// CObject and the registry of runtime-class records, shared by every module.
#include "platform/cobject.h"

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace {

// Class name -> records in registration order; the first one still registered wins.
std::map<std::string, std::vector<const CRuntimeClass*>>& Registry() {
    // Kept on the heap and never deleted, so registrations destroyed during static teardown in any
    // order can still reach it.
    static auto* registry = new std::map<std::string, std::vector<const CRuntimeClass*>>;
    return *registry;
}

}  // namespace

// Schema 0xFFFF makes CObject itself not serializable; with no creator and no base, CreateObject
// returns null and IsDerivedFrom stops here.
const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};
const CRuntimeClass* CObject::GetThisClass() { return &CObject::classCObject; }
const CRuntimeClass* CObject::GetRuntimeClass() const { return &CObject::classCObject; }
CObject::~CObject() = default;
void CObject::Serialize(CArchive&) {}
void CObject::AssertValid() const {}
void CObject::Dump(CDumpContext&) const {}

BOOL CObject::IsKindOf(const CRuntimeClass* cls) const { return GetRuntimeClass()->IsDerivedFrom(cls); }
BOOL CObject::IsSerializable() const { return GetRuntimeClass()->m_wSchema != 0xFFFF; }

CObject* CRuntimeClass::CreateObject() const { return m_pfnCreateObject ? m_pfnCreateObject() : nullptr; }

// Matching by name as well lets records of one class registered from different modules count as
// the same class.
BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* base) const {
    if (!base) return FALSE;
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass)
        if (c == base || std::strcmp(c->m_lpszClassName, base->m_lpszClassName) == 0) return TRUE;
    return FALSE;
}

// Returns the earliest record still registered under the name.
const CRuntimeClass* CRuntimeClass::FromName(LPCSTR className) {
    if (!className) return nullptr;
    auto it = Registry().find(className);
    return (it == Registry().end() || it->second.empty()) ? nullptr : it->second.front();
}

CRuntimeClassRegistration::CRuntimeClassRegistration(const CRuntimeClass* record) : m_record(record) {
    Registry()[record->m_lpszClassName].push_back(record);
}

// Removes only this registration's own record, so any duplicate stays and answers for the name; a
// name left with no records is dropped from the map.
CRuntimeClassRegistration::~CRuntimeClassRegistration() {
    auto it = Registry().find(m_record->m_lpszClassName);
    if (it == Registry().end()) return;
    auto& records = it->second;
    for (auto r = records.begin(); r != records.end(); ++r)
        if (*r == m_record) { records.erase(r); break; }
    if (records.empty()) Registry().erase(it);
}

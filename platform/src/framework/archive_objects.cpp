// CArchive's object and class records: tags, the shared numbering, and the clean-up
// of objects whose load failed.
#include <cstring>

#include "archive_maps.h"
#include "platform/collections.h"

namespace {

[[noreturn]] void Throw(int cause) { throw CArchiveException(cause); }

constexpr size_t kMaxClassName = 64;  // names of this length or longer are refused, as the framework does
constexpr UINT kNotSerializable = 0xFFFF;

UINT PlainSchema(const CRuntimeClass* cls) { return cls->m_wSchema & ~static_cast<UINT>(VERSIONABLE_SCHEMA); }

// A CObArray proper (not a class derived from it): it owns nothing, so the elements it
// read belong to no one when its load fails.
bool IsPlainObArray(const CObject* p) {
    return std::strcmp(p->GetRuntimeClass()->m_lpszClassName, RUNTIME_CLASS(CObArray)->m_lpszClassName) == 0;
}

}  // namespace

// Hands out the next number in the single sequence shared by classes and objects, matching the
// storing side's storeCount. An object is pushed onto the front of the child list of the innermost
// object being read, or of entry 0 when none is, so children are listed newest first.
DWORD KwzArchiveMaps::AddLoaded(const void* ptr, UINT schema, Kind kind) {
    if (loaded.size() >= kMaxMapCount) Throw(CArchiveException::badIndex);
    DWORD index = static_cast<DWORD>(loaded.size());
    DWORD parent = inFlight.empty() ? 0 : inFlight.back();
    loaded.push_back(Entry{ptr, schema, 0, 0, kind});
    if (kind == kObject) {
        loaded[index].nextSibling = loaded[parent].firstChild;
        loaded[parent].firstChild = index;
    }
    return index;
}

// The entry is marked dead before deletion, so reaching it again deletes nothing. Children are
// freed only under a plain CObArray, which owns nothing; any other object is deleted alone.
void KwzArchiveMaps::Release(DWORD index) {
    Entry& entry = loaded[index];
    if (entry.kind != kObject) return;
    entry.kind = kDead;
    CObject* object = static_cast<CObject*>(const_cast<void*>(entry.ptr));
    if (IsPlainObArray(object))
        for (DWORD child = entry.firstChild; child != 0; child = loaded[child].nextSibling) Release(child);
    delete object;
}

// A class already written becomes a back reference: numbers below 0x7FFF go as one WORD with the
// high bit set, e.g. 3 as 0x8003; larger ones go as 0x7FFF followed by the number with bit 31 set.
// A new class writes 0xFFFF, its schema, its name length and name, then takes the next shared
// number.
void CArchive::WriteClass(const CRuntimeClass* pClassRef) {
    CheckDirection(false);
    if (!pClassRef || PlainSchema(pClassRef) == kNotSerializable || !pClassRef->m_lpszClassName)
        throw CNotSupportedException();
    KwzArchiveMaps& maps = *m_maps;
    std::string_view name(pClassRef->m_lpszClassName);
    if (name.size() >= kMaxClassName) throw CNotSupportedException();  // no reader could take it back
    auto known = maps.storedClasses.find(name);
    if (known != maps.storedClasses.end()) {
        DWORD index = known->second;
        if (index < KwzArchiveMaps::kBigObjectTag) {
            *this << static_cast<WORD>(KwzArchiveMaps::kClassTag | index);
        } else {
            *this << KwzArchiveMaps::kBigObjectTag << (KwzArchiveMaps::kBigClassTag | index);
        }
        return;
    }
    // Checked before anything is written, so a refused class leaves no partial record.
    if (maps.storeCount >= KwzArchiveMaps::kMaxMapCount) Throw(CArchiveException::badIndex);
    *this << KwzArchiveMaps::kNewClassTag << static_cast<WORD>(PlainSchema(pClassRef))
          << static_cast<WORD>(name.size());
    Write(name.data(), static_cast<UINT>(name.size()));
    maps.storedClasses.emplace(name, maps.storeCount++);
}

// Each object is written in full once; later pointers to it write only its number, so shared and
// cyclic graphs keep their shape. The number is assigned before Serialize runs, so a reference
// back to the object from within its own data finds it.
void CArchive::WriteObject(const CObject* pOb) {
    CheckDirection(false);
    KwzArchiveMaps& maps = *m_maps;
    if (!pOb) {
        *this << KwzArchiveMaps::kNullTag;
        return;
    }
    auto known = maps.storedObjects.find(pOb);
    if (known != maps.storedObjects.end()) {
        DWORD index = known->second;
        // Object numbers under 0x7FFF go as a plain WORD with the high bit clear; otherwise 0x7FFF
        // is followed by the DWORD, without bit 31.
        if (index < KwzArchiveMaps::kBigObjectTag) {
            *this << static_cast<WORD>(index);
        } else {
            *this << KwzArchiveMaps::kBigObjectTag << index;
        }
        return;
    }
    if (maps.storeDepth >= kMaxDepth) Throw(CArchiveException::generic);  // could not be read back
    WriteClass(pOb->GetRuntimeClass());
    if (maps.storeCount >= KwzArchiveMaps::kMaxMapCount) Throw(CArchiveException::badIndex);
    maps.storedObjects.emplace(pOb, maps.storeCount++);
    // storeDepth caps nesting at kMaxDepth, as the reader does, and is restored on both paths so a
    // failed store does not leave it raised.
    ++maps.storeDepth;
    try {
        const_cast<CObject*>(pOb)->Serialize(*this);
    } catch (...) {
        --maps.storeDepth;
        throw;
    }
    --maps.storeDepth;
}

// A WORD tag has its high bit moved to bit 31, e.g. 0x8003 becomes class number 3 and 0x0005
// object 5, while 0x7FFF means a full DWORD follows. Object tags return through pObTag with a null
// class; class tags either define a new class or name one read earlier.
const CRuntimeClass* CArchive::ReadClass(const CRuntimeClass* pClassRefRequested, UINT* pSchema, DWORD* pObTag) {
    CheckDirection(true);
    KwzArchiveMaps& maps = *m_maps;
    // After an object load has failed, the map may name deleted objects, so no further records are
    // read.
    if (maps.failed) Throw(CArchiveException::generic);

    WORD wTag;
    *this >> wTag;
    DWORD obTag;
    if (wTag == KwzArchiveMaps::kBigObjectTag) {
        *this >> obTag;
    } else {
        obTag = (static_cast<DWORD>(wTag & KwzArchiveMaps::kClassTag) << 16) | (wTag & ~KwzArchiveMaps::kClassTag);
    }
    if (!(obTag & KwzArchiveMaps::kBigClassTag)) {  // an object tag
        if (!pObTag) Throw(CArchiveException::badIndex);
        *pObTag = obTag;
        return nullptr;
    }

    const CRuntimeClass* cls;
    UINT schema;
    // 0xFFFF decodes with bit 31 set, so new classes reach this branch.
    if (wTag == KwzArchiveMaps::kNewClassTag) {
        WORD storedSchema, nameLength;
        *this >> storedSchema >> nameLength;
        // The name must leave room for the terminator in the 64-byte buffer and hold no embedded
        // zero, so the lookup sees exactly the bytes read.
        if (nameLength >= kMaxClassName) Throw(CArchiveException::badClass);
        char name[kMaxClassName];
        ReadExact(name, nameLength);
        name[nameLength] = '\0';
        if (std::memchr(name, '\0', nameLength)) Throw(CArchiveException::badClass);
        cls = CRuntimeClass::FromName(name);
        if (!cls || !cls->m_pfnCreateObject || PlainSchema(cls) == kNotSerializable)
            Throw(CArchiveException::badClass);
        // A different stored schema is accepted only for versionable classes; the stored value is
        // kept so Serialize can get it from GetObjectSchema.
        if (PlainSchema(cls) != storedSchema && !(cls->m_wSchema & VERSIONABLE_SCHEMA))
            Throw(CArchiveException::badSchema);
        schema = storedSchema;
        maps.AddLoaded(cls, schema, KwzArchiveMaps::kClass);
    } else {
        DWORD index = obTag & ~KwzArchiveMaps::kBigClassTag;
        if (index >= maps.loaded.size() || maps.loaded[index].kind != KwzArchiveMaps::kClass)
            Throw(CArchiveException::badIndex);
        cls = static_cast<const CRuntimeClass*>(maps.loaded[index].ptr);
        schema = maps.loaded[index].schema;
    }
    if (pClassRefRequested && !cls->IsDerivedFrom(pClassRefRequested)) Throw(CArchiveException::badClass);
    if (pSchema) *pSchema = schema;
    return cls;
}

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRequested) { return ReadObject(pClassRequested, nullptr); }

CObject* CArchive::ReadObject(const CRuntimeClass* pClassRequested, BOOL* pbCreated) {
    if (pbCreated) *pbCreated = FALSE;
    UINT schema = 0;
    DWORD obTag = 0;
    const CRuntimeClass* cls = ReadClass(pClassRequested, &schema, &obTag);
    KwzArchiveMaps& maps = *m_maps;

    // A back reference must name a live object, not a class or a dead entry, and is refused
    // outright when m_bAllowReferences is off.
    if (!cls) {  // the null object or one read before
        if (obTag == 0) return nullptr;
        if (obTag >= maps.loaded.size() || maps.loaded[obTag].kind != KwzArchiveMaps::kObject)
            Throw(CArchiveException::badIndex);
        if (!m_bAllowReferences) Throw(CArchiveException::badIndex);
        CObject* object = static_cast<CObject*>(const_cast<void*>(maps.loaded[obTag].ptr));
        if (pClassRequested && !object->IsKindOf(pClassRequested)) Throw(CArchiveException::badClass);
        return object;
    }

    // The depth is the number of objects whose Serialize is running.
    if (maps.inFlight.size() >= static_cast<size_t>(kMaxDepth)) Throw(CArchiveException::badIndex);
    if (maps.inFlight.capacity() < static_cast<size_t>(kMaxDepth)) maps.inFlight.reserve(kMaxDepth);
    CObject* object = cls->CreateObject();
    if (!object) throw CMemoryException();
    DWORD index;
    try {  // numbered before its data is read, so that the data may refer back to it
        index = maps.AddLoaded(object, schema, KwzArchiveMaps::kObject);
    } catch (...) {
        delete object;
        throw;
    }

    // Saved and restored around Serialize so that a nested read does not leave its own schema
    // behind for the outer object.
    UINT savedSchema = m_nObjectSchema;
    m_nObjectSchema = schema;
    maps.inFlight.push_back(index);  // never reallocates: reserved above
    try {
        object->Serialize(*this);
    } catch (...) {
        maps.inFlight.pop_back();
        m_nObjectSchema = savedSchema;
        // Entries may now point at freed objects, so the archive refuses further records; Release
        // frees this object, and also its children if it is a plain CObArray.
        maps.failed = true;
        maps.Release(index);
        throw;
    }
    maps.inFlight.pop_back();
    m_nObjectSchema = savedSchema;
    if (pbCreated) *pbCreated = TRUE;
    return object;
}

// Deletes each object still live in the map when a whole load is given up. The entries turn dead,
// so a second call or Release deletes nothing twice, and the failed flag stops further reads.
void CArchive::DeleteLoadedObjects() {
    KwzArchiveMaps& maps = *m_maps;
    if (!maps.inFlight.empty()) Throw(CArchiveException::generic);  // objects are still being read
    maps.failed = true;
    for (KwzArchiveMaps::Entry& entry : maps.loaded) {
        if (entry.kind != KwzArchiveMaps::kObject) continue;
        entry.kind = KwzArchiveMaps::kDead;
        delete static_cast<CObject*>(const_cast<void*>(entry.ptr));
    }
}

// Hands back the current schema and replaces it with all ones, so each object's schema is handed
// out once.
UINT CArchive::GetObjectSchema() {
    UINT schema = m_nObjectSchema;
    m_nObjectSchema = static_cast<UINT>(-1);
    return schema;
}

CArchive& operator<<(CArchive& ar, const CObject* pOb) {
    ar.WriteObject(pOb);
    return ar;
}

CArchive& operator>>(CArchive& ar, CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
}

CArchive& operator>>(CArchive& ar, const CObject*& pOb) {
    pOb = ar.ReadObject(nullptr);
    return ar;
}

// The conventions every model class follows in its Serialize.
//
// Versions: each class level stores a version of its own (a number or a text) before
// its fields and, after every store and every load, holds its current version again.
// SerializeVersion writes or reads it and hands back the version as stored, by which
// the reader decides which fields the record carries (texts compared exactly).
//
// Ownership while loading (the archive's rule, platform/archive.h): an object read by
// ReadObject belongs to the caller once it is returned; when a Serialize throws, the
// archive deletes the object being read, so every new object must already sit where
// its owner's destructor frees it. The readers below therefore put what they read in
// the member's place at once (deleting what the member held: a list with its elements),
// and read with object references refused, so a file can never make two owners share
// one object. A record of a kind the member may not hold is refused with
// CArchiveException::badClass, and whatever was read for it is deleted first.
#pragma once
#include <initializer_list>
#include <type_traits>

#include "model/base_object.h"
#include "platform/archive.h"
#include "platform/collections.h"

// Writes the version member, or reads the stored one into it; either way the member
// holds `current` afterwards. Returns the version as written or read.
int SerializeVersion(CArchive& ar, int& version, int current);
CString SerializeVersion(CArchive& ar, CString& version, const CString& current);

// Writes an owned object or list as an object record.
void WriteOwned(CArchive& ar, const CObject* object);

// Reads an owned list in the place of list (the old list and its elements deleted).
// Every element must be an object of one of the kinds (or of a class derived from
// one); null elements are left out of the list, and a null record gives a new empty list.
void ReadOwnedList(CArchive& ar, CObArray*& list, std::initializer_list<const CRuntimeClass*> kinds);

// Reads an owned object of class T (or one derived from it) in the place of object,
// deleting the old one; a null record gives a new default T, so the member is never
// null. Lists of objects go through ReadOwnedList.
CObject* ReadOwnedRecord(CArchive& ar, const CRuntimeClass* kind);
template <class T>
void ReadOwnedObject(CArchive& ar, T*& object) {
    static_assert(!std::is_same_v<T, CObArray>, "read lists of objects with ReadOwnedList");
    T* read = static_cast<T*>(ReadOwnedRecord(ar, RUNTIME_CLASS(T)));
    if (!read) read = new T;
    delete object;
    object = read;
}

// Sets whether the archive accepts object references for as long as it lives.
class ObjectReferencesScope {
public:
    ObjectReferencesScope(CArchive& ar, BOOL allow) : m_ar(ar), m_previous(ar.AreObjectReferencesAllowed()) {
        ar.AllowObjectReferences(allow);
    }
    ~ObjectReferencesScope() { m_ar.AllowObjectReferences(m_previous); }
    ObjectReferencesScope(const ObjectReferencesScope&) = delete;
    ObjectReferencesScope& operator=(const ObjectReferencesScope&) = delete;

private:
    CArchive& m_ar;
    BOOL m_previous;
};

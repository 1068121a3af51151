// The serial conventions of the model's classes.
#include "storage/serial.h"

#include "storage/owned_list.h"

int SerializeVersion(CArchive& ar, int& version, int current) {
    int stored = version;
    if (ar.IsStoring())
        ar << stored;
    else
        ar >> stored;
    version = current;
    return stored;
}

CString SerializeVersion(CArchive& ar, CString& version, const CString& current) {
    CString stored = version;
    if (ar.IsStoring())
        ar << stored;
    else
        ar >> stored;
    version = current;
    return stored;
}

void WriteOwned(CArchive& ar, const CObject* object) { ar.WriteObject(object); }

CObject* ReadOwnedRecord(CArchive& ar, const CRuntimeClass* kind) {
    ObjectReferencesScope ownedOnly(ar, FALSE);
    return ar.ReadObject(kind);
}

namespace {

bool IsOneOf(const CObject* element, std::initializer_list<const CRuntimeClass*> kinds) {
    if (!element) return false;
    for (const CRuntimeClass* kind : kinds)
        if (element->IsKindOf(kind)) return true;
    return false;
}

// Deletes a list that was read and refused. Its elements were read complete, and a bare
// list among them owns nothing: its elements are deleted with it, at any depth.
void DeleteRefusedList(CObArray* list) {
    for (int i = 0; i < list->GetSize(); ++i) {
        CObject* element = list->GetAt(i);
        if (element && element->GetRuntimeClass() == RUNTIME_CLASS(CObArray))
            DeleteRefusedList(static_cast<CObArray*>(element));
        else
            delete element;
    }
    list->RemoveAll();
    delete list;
}

// Takes the null entries out of a list, keeping the order of the others (one pass, so a
// file of many nulls costs what its size does).
void LeaveOutNulls(CObArray* list) {
    int kept = 0;
    for (int i = 0; i < list->GetSize(); ++i)
        if (CObject* element = list->GetAt(i)) list->SetAt(kept++, element);
    list->SetSize(kept);
}

}  // namespace

void ReadOwnedList(CArchive& ar, CObArray*& list, std::initializer_list<const CRuntimeClass*> kinds) {
    CObArray* read = static_cast<CObArray*>(ReadOwnedRecord(ar, RUNTIME_CLASS(CObArray)));
    if (!read) read = new CObArray;
    LeaveOutNulls(read);  // the archive allows null records in arrays; nothing is lost without them
    for (int i = 0; i < read->GetSize(); ++i) {
        if (!IsOneOf(read->GetAt(i), kinds)) {
            DeleteRefusedList(read);
            throw CArchiveException(CArchiveException::badClass);
        }
    }
    DeleteOwnedList(list);
    list = read;
}

// CKWZBaseObject: the root of the model's classes. It adds one virtual operation to
// CObject's five, GetObjectType, whose slot every library relies on, and the emptying of
// owned object arrays that every owner of lists uses.
#pragma once
#include "kwz_codes.h"
#include "platform/cobject.h"
#include "platform/cstring.h"

class CObArray;

class CKWZBaseObject : public CObject {
    DECLARE_SERIAL(CKWZBaseObject)

public:
    CKWZBaseObject();
    ~CKWZBaseObject() override;
    // The root has no copy constructor: each class that is copied writes its own.
    CKWZBaseObject(const CKWZBaseObject&) = delete;
    CKWZBaseObject& operator=(const CKWZBaseObject&) = delete;

    void Serialize(CArchive& ar) override;

    // Slot 5, the first after CObject's own: the object's type code ("BASE" here).
    virtual CString GetObjectType() const;

    // Empties an array of owned objects: removes each element from the front and deletes
    // it (null entries are only removed). The array stays with the caller, empty.
    static void DeleteArrayElements(CObArray* array);
};

// The model's root class.
#include "model/base_object.h"

#include "KWZUtilities.h"
#include "platform/archive.h"
#include "platform/collections.h"

IMPLEMENT_SERIAL(CKWZBaseObject, CObject, 0)

CKWZBaseObject::CKWZBaseObject() = default;
CKWZBaseObject::~CKWZBaseObject() = default;

// The root's stored part is empty.
void CKWZBaseObject::Serialize(CArchive& ar) { CObject::Serialize(ar); }

CString CKWZBaseObject::GetObjectType() const { return TYPE_BASE; }

// The utility library's emptying is the one the model's owners rely on as well.
void CKWZBaseObject::DeleteArrayElements(CObArray* array) { DeallocateArrayElements(array); }

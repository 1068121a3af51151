// Freeing a list that owns its elements.
#include "storage/owned_list.h"

#include "model/base_object.h"

void DeleteOwnedList(CObArray*& list) {
    CKWZBaseObject::DeleteArrayElements(list);
    delete list;
    list = nullptr;
}

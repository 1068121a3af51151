// Making and freeing the lists that own their elements.
#include "storage/owned_list.h"

#include "model/base_object.h"

void DeleteOwnedList(CObArray*& list) {
    CKWZBaseObject::DeleteArrayElements(list);
    delete list;
    list = nullptr;
}

void NewOwnedLists(std::initializer_list<CObArray**> lists) {
    try {
        for (CObArray** list : lists) *list = new CObArray;
    } catch (...) {
        for (CObArray** list : lists) DeleteOwnedList(*list);
        throw;
    }
}

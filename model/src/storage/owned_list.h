// The two ways the model's owners handle a list that owns its elements: appending a new
// copy to it and freeing it with its elements. A CObArray deletes nothing itself, so
// every owner goes through these, and no element is lost or leaked on the way.
#pragma once
#include <initializer_list>
#include <memory>

#include "platform/collections.h"

// Appends object to list, which owns it from then on, and returns it. When the list
// cannot take it (Add throws, e.g. out of memory), the object is deleted and the failure
// passed on: the caller never holds an object that nobody owns.
template <class T>
T* AppendOwned(CObArray* list, std::unique_ptr<T> object) {
    list->Add(object.get());
    return object.release();
}
template <class T>
T* AppendOwned(CObArray* list, T* object) {
    return AppendOwned(list, std::unique_ptr<T>(object));
}

// Deletes every element of list, then the list, and leaves list null. A null list is
// left alone.
void DeleteOwnedList(CObArray*& list);

// Gives each of a constructor's list pointers (all null) a new empty list, all or none:
// when one cannot be made, the lists made are deleted, every pointer is left null and the
// failure is passed on (no destructor runs for a constructor that fails, so lists made in
// its member initializers would be lost).
void NewOwnedLists(std::initializer_list<CObArray**> lists);

// Emptying an array of owned objects.
#include <vector>

#include "KWZUtilities.h"
#include "platform/collections.h"

void DeallocateArrayElements(CObArray* array) {
    if (array == nullptr) return;
    // The elements are taken out from the front, all at once, so that emptying a long
    // array costs what its elements cost (removing them one by one from the front would
    // move the rest of the array each time); then each is deleted in that order, the
    // array already empty.
    std::vector<CObject*> elements;
    elements.reserve(static_cast<size_t>(array->GetSize()));
    for (int i = 0; i < array->GetSize(); ++i) elements.push_back(array->GetAt(i));
    array->RemoveAll();
    for (CObject* element : elements) delete element;  // through the virtual destructor; null does nothing
}

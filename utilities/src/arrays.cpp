// Emptying an array of owned objects.
#include "KWZUtilities.h"
#include "platform/collections.h"

void DeallocateArrayElements(CObArray* array) {
    if (array == nullptr) return;
    // As many times as the array held elements at the start, and never past its end.
    for (int n = array->GetSize(); n > 0 && array->GetSize() > 0; --n) {
        CObject* element = array->GetAt(0);
        array->RemoveAt(0);
        delete element;  // through the virtual destructor; deleting null does nothing
    }
}

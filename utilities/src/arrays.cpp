// Emptying an array of owned objects.
#include "KWZUtilities.h"
#include "platform/collections.h"

// Freeing allocates nothing, so it also works when memory has run out (it runs from the
// destructors of the arrays' owners, where a failure could only end the program). Each
// element leaves its slot before it is deleted, front first, so no slot holds an object
// that is being destroyed; emptying the array then moves nothing, which keeps a long
// array's emptying as cheap as its elements.
void DeallocateArrayElements(CObArray* array) {
    if (array == nullptr) return;
    for (int i = 0; i < array->GetSize(); ++i) {
        CObject* element = array->GetAt(i);
        array->SetAt(i, nullptr);
        delete element;  // through the virtual destructor; null does nothing
    }
    array->RemoveAll();
}

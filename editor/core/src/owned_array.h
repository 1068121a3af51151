// An array of records that a search handed to its caller: the array and its records are
// freed when the holder goes.
#pragma once
#include <memory>

#include "KWZUtilities.h"
#include "platform/collections.h"

struct ObArrayRelease {
    void operator()(CObArray* array) const {
        DeallocateArrayElements(array);
        delete array;
    }
};

using OwnedObArray = std::unique_ptr<CObArray, ObArrayRelease>;

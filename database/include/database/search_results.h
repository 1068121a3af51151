// Holding what a search hands back: the search processor gives its caller a new array of
// result records, which the caller owns with its records. The one owning holder of such
// an array, and the look-up of a search's first record built on it.
#pragma once
#include <memory>

#include "KWZUtilities.h"
#include "database/search_processor.h"
#include "database/table_frame.h"
#include "platform/collections.h"

// Frees an array of owned records: the records first (through their virtual destructors),
// then the array.
struct ObArrayRelease {
    void operator()(CObArray* array) const {
        DeallocateArrayElements(array);
        delete array;
    }
};

// An array of result records and the records in it, freed when the holder goes.
using OwnedObArray = std::unique_ptr<CObArray, ObArrayRelease>;

// Runs table's search and hands the first result record, as an Item, to use; frees the
// results. False, without calling use, when nothing is found or the search processor
// cannot be created. The table object's class decides the class of its records, so the
// caller names the record class that its table class makes.
template <class Item, class Use>
bool LookUpFirstRecord(TBL_Base& table, Use&& use) {
    CSearchProcessor* processor = GetSearchProcessor();
    if (!processor) return false;
    OwnedObArray results(processor->Search(&table));
    if (!results || results->GetSize() == 0) return false;
    use(*static_cast<Item*>(results->GetAt(0)));
    return true;
}

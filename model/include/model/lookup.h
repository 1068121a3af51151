// Looking an item's row up through the search processor: the model's road to the game
// databases for display names and descriptions.
#pragma once
#include "database/search_processor.h"
#include "database/table_frame.h"
#include "model/base_object.h"
#include "platform/collections.h"

// Frees a result array and its records when it leaves scope.
class SearchResults {
public:
    explicit SearchResults(CObArray* results) : m_results(results) {}
    ~SearchResults() {
        CKWZBaseObject::DeleteArrayElements(m_results);
        delete m_results;
    }
    SearchResults(const SearchResults&) = delete;
    SearchResults& operator=(const SearchResults&) = delete;
    CObject* First() const { return m_results && m_results->GetSize() > 0 ? m_results->GetAt(0) : nullptr; }

private:
    CObArray* m_results;
};

// Runs table's search and hands the first result record, as an Item, to use; frees the
// results. False, without calling use, when nothing is found or the search processor
// cannot be created. The table object's class decides the class of its records, so the
// caller names the record class that its table class makes.
template <class Item, class Use>
bool LookUpFirstRecord(TBL_Base& table, Use&& use) {
    CSearchProcessor* processor = GetSearchProcessor();
    if (!processor) return false;
    SearchResults results(processor->Search(&table));
    CObject* first = results.First();
    if (!first) return false;
    use(*static_cast<Item*>(first));
    return true;
}

// The index of the owned advantages and disadvantages by ID.
#include "primitives/owned_trait_index.h"

#include "model/host_objects.h"

namespace {

thread_local SpecCalcTraitIndexScope* t_current = nullptr;

}  // namespace

// One list: its entries' IDs and traits side by side (entries of another kind left
// out), and the traits of each ID asked for so far, kept in one pool.
struct SpecCalcTraitIndexScope::ListIndex {
    struct Gathered {
        LONG id;
        size_t first, count;  // in pool
    };

    explicit ListIndex(CObArray* indexed) : list(indexed), size(indexed->GetSize()) {
        ids.reserve(size);
        traits.reserve(size);
        pool.reserve(size);  // a trait is gathered under its one ID: the pool never moves
        HostKindTest isTrait(RUNTIME_CLASS(CChar_Ad_Disad));
        for (int i = 0; i < size; ++i) {
            CObject* entry = list->GetAt(i);
            if (!isTrait(entry)) continue;
            auto* trait = static_cast<CChar_Ad_Disad*>(entry);
            ids.push_back(trait->GetID());
            traits.push_back(trait);
        }
    }

    std::span<CChar_Ad_Disad* const> WithId(LONG id) {
        for (const Gathered& g : gathered)
            if (g.id == id) return {pool.data() + g.first, g.count};
        const size_t first = pool.size();
        for (size_t i = 0; i < ids.size(); ++i)
            if (ids[i] == id) pool.push_back(traits[i]);
        gathered.push_back({id, first, pool.size() - first});
        return {pool.data() + first, pool.size() - first};
    }

    CObArray* list;
    int size;
    std::vector<LONG> ids;
    std::vector<CChar_Ad_Disad*> traits;
    std::vector<Gathered> gathered;
    std::vector<CChar_Ad_Disad*> pool;
};

SpecCalcTraitIndexScope::SpecCalcTraitIndexScope() : m_previous(t_current) { t_current = this; }

SpecCalcTraitIndexScope::~SpecCalcTraitIndexScope() { t_current = m_previous; }

SpecCalcTraitIndexScope::ListIndex& SpecCalcTraitIndexScope::IndexOf(CObArray* list) {
    for (ListIndex& index : m_lists)
        // A list of another size than the index's has changed after all: index it again.
        if (index.list == list) {
            if (index.size != list->GetSize()) index = ListIndex(list);
            return index;
        }
    return m_lists.emplace_back(list);
}

std::optional<std::span<CChar_Ad_Disad* const>> SpecCalcTraitIndexScope::TraitsWithId(CObArray* list, LONG id) {
    if (!t_current || !list) return std::nullopt;
    return t_current->IndexOf(list).WithId(id);
}

// The entries of one ID in a table whose entries of one ID stand together: the prerequisite
// rows of a candidate, the chain rules of a spell.
#pragma once

#include <cstddef>
#include <span>

#include "platform/wintypes.h"

// The entries whose key is id; empty when the table has none.
template <class Entry>
constexpr std::span<const Entry> RunOfId(std::span<const Entry> table, LONG id, LONG Entry::*key) {
    std::size_t first = 0;
    while (first < table.size() && table[first].*key != id) ++first;
    std::size_t last = first;
    while (last < table.size() && table[last].*key == id) ++last;
    return table.subspan(first, last - first);
}

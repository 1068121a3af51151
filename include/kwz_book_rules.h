// Choosing the rule set of an item's source book. Every dispatcher of the rule libraries
// holds a constant array of (book, rule set) rows in its fixed order of books and runs
// the rule set of the first row whose book code equals the item's source code; a source
// that no row names has no rule set. Codes compare exactly: letter case counts.
#pragma once
#include <iterator>

#include "platform/cstring.h"

template <class RuleSet>
struct KWZBookRuleSet {
    const CString* book;  // a source-book constant of kwz_codes.h, e.g. &BOOK_5
    RuleSet ruleSet;
};

// The first row of rows whose book is source, or null.
template <class Rows>
auto FindBookRuleSet(const Rows& rows, const CString& source) -> decltype(&*std::begin(rows)) {
    for (const auto& row : rows)
        if (*row.book == source) return &row;
    return nullptr;
}

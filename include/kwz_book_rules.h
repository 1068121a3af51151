// Choosing the table of an item's source book. Every dispatcher of the rule libraries
// holds a constant array of (book, table) rows in its fixed order of books, a book's table
// for the dispatcher's kind of item being its rule set (hence the names below), and runs
// the table of the first row whose book code equals the item's source code; a source that
// no row names has no table. Codes compare exactly: letter case counts.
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

// Possession tables of source book #6: its two racial advantages are refused beside their
// namesakes of the racial book. Its disadvantages have no rules.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

using enum PossessList;

constexpr PossessRow kAdRows[] = {
    AdDisadConflictRow(Passed, 2, BOOK_1, 20, "Enhanced Move +0.1", LIST_RACAD, LIST_RACAD),
    AdDisadConflictRow(Passed, 3, BOOK_1, 41, "Increased Speed +0.25", LIST_RACAD, LIST_RACAD),
};

}  // namespace

constinit const PossessTable PossessAdRules_Book6{kAdRows};
constinit const PossessTable PossessDisadRules_Book6{};

// Possession tables of source book #34: Poor Vision is refused beside the basic rulebook's
// Bad Sight, Blindness and Acute Vision. Its advantages and skills have no rules.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

using enum PossessList;

constexpr PossessRow kDisadRows[] = {
    AdDisadConflictRow(Passed, 1, BOOK_5, 10, "Poor Vision", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 1, BOOK_5, 7, "Poor Vision", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Advantages, 1, BOOK_5, 5, "Poor Vision", LIST_DISAD, LIST_AD),
};

}  // namespace

constinit const PossessTable PossessAdRules_Book34{};
constinit const PossessTable PossessDisadRules_Book34{kDisadRows};
constinit const PossessTable PossessSkillRules_Book34{};

// Possession tables of source book #14: its two advantages named "Combat Reflexes"
// exclude each other and the basic rulebook's. Its disadvantages and skills have no rules.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

using enum PossessList;

constexpr PossessRow kAdRows[] = {
    AdDisadConflictRow(Passed, 2, BOOK_14, 3, "Combat Reflexes", LIST_AD, LIST_AD),
    AdDisadConflictRow(Passed, 2, BOOK_5, 13, "Combat Reflexes", LIST_AD, LIST_AD),
    AdDisadConflictRow(Passed, 3, BOOK_14, 2, "Combat Reflexes", LIST_AD, LIST_AD),
    AdDisadConflictRow(Passed, 3, BOOK_5, 13, "Combat Reflexes", LIST_AD, LIST_AD),
};

}  // namespace

constinit const PossessTable PossessAdRules_Book14{kAdRows};
constinit const PossessTable PossessDisadRules_Book14{};
constinit const PossessTable PossessSkillRules_Book14{};

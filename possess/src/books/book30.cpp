// Possession tables of source book #30: a non-iconographic race cannot learn Rune Lore.
// Its spells have no rules.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

constexpr PossessRow kSkillRows[] = {
    SkillAdDisadConflictRow(PossessList::Disadvantages, 1, BOOK_1, 43, "Rune Lore", LIST_RACDISAD),
};

}  // namespace

constinit const PossessTable PossessSkillRules_Book30{kSkillRows};
constinit const PossessTable PossessSpellRules_Book30{};

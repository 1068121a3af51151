// Possession table of source book #24's spells: a character without taste or smell cannot
// learn Far-Tasting.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

constexpr PossessRow kSpellRows[] = {
    SpellAdDisadConflictRow(PossessList::Disadvantages, 172, 49, BOOK_5, LIST_DISAD, "Far-Tasting"),
};

}  // namespace

constinit const PossessTable PossessSpellRules_Book24{kSpellRows};

// Possession tables of source book #47: three racial advantages each come in a second,
// unswitchable form filed as a racial disadvantage, and a character holds one form only.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

using enum PossessList;

constexpr PossessRow kAdRows[] = {
    AdDisadConflictRow(Disadvantages, 4, BOOK_47, 4, "Body of Air", LIST_RACAD, LIST_RACDISAD),
    AdDisadConflictRow(Disadvantages, 9, BOOK_47, 5, "Body of Water", LIST_RACAD, LIST_RACDISAD),
    AdDisadConflictRow(Disadvantages, 26, BOOK_47, 7, "Shadow Form", LIST_RACAD, LIST_RACDISAD),
};

constexpr PossessRow kDisadRows[] = {
    AdDisadConflictRow(Advantages, 4, BOOK_47, 4, "Body of Air Unswitchable", LIST_RACDISAD, LIST_RACAD),
    AdDisadConflictRow(Advantages, 5, BOOK_47, 9, "Body of Water Unswitchable", LIST_RACDISAD, LIST_RACAD),
    AdDisadConflictRow(Advantages, 7, BOOK_47, 26, "Shadow Form Unswitchable", LIST_RACDISAD, LIST_RACAD),
};

}  // namespace

constinit const PossessTable PossessAdRules_Book47{kAdRows};
constinit const PossessTable PossessDisadRules_Book47{kDisadRows};

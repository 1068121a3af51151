// Prerequisite tables of source book #1, the racial book: three racial advantages that
// need another racial trait. The rows concern racial candidates ("RACAD") alone; an
// advantage ("AD") of the same ID passes them.
#include "kwz_codes.h"
#include "prereq_tables.h"

namespace {

using enum PrereqInput;

constexpr PrereqRow kAdRows[] = {
    PrereqHasAdvantageForType(Owned, 3, BOOK_1, 62, "Broadcast", LIST_RACAD, LIST_RACAD),
    PrereqHasAdvantageForType(Owned, 8, BOOK_1, 24, "Constriction", LIST_RACAD, LIST_RACAD),
    PrereqHasAdvantageForType(Disadvantages, 96, BOOK_1, 13, "Increased Strength No Fine Manipulators", LIST_RACAD,
                              LIST_RACDISAD),
};

}  // namespace

constinit const PrereqTable PrereqAdRules_Book1{kAdRows};

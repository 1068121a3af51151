// Prerequisite table of the spells of source book #24: its nine parts, run in order, each
// holding the rows of the spells of one stretch of the alphabet, and the further rows of
// the Flying Carpet check that part 3 runs among its rows. Every row of every part is
// visited for each candidate; only the candidate's own rows can ask, and the first No ends
// the whole table.
#include "book24.h"

namespace {

constexpr PrereqRow kParts[] = {
    PrereqSubTable(PrereqSpellRules_Book24_Part1), PrereqSubTable(PrereqSpellRules_Book24_Part2),
    PrereqSubTable(PrereqSpellRules_Book24_Part3), PrereqSubTable(PrereqSpellRules_Book24_Part4),
    PrereqSubTable(PrereqSpellRules_Book24_Part5), PrereqSubTable(PrereqSpellRules_Book24_Part6),
    PrereqSubTable(PrereqSpellRules_Book24_Part7), PrereqSubTable(PrereqSpellRules_Book24_Part8),
    PrereqSubTable(PrereqSpellRules_Book24_Part9),
};

using enum PrereqInput;

constexpr PrereqRow kFlyingCarpet[] = {
    PrereqMageryLevel(Advantages, 332, "Flying Carpet", 2, true),
    PrereqHasSkill(Owned, 332, BOOK_5, 27, "Flying Carpet"),
};

}  // namespace

namespace book24 {

constinit const PrereqTable kFlyingCarpetRows{kFlyingCarpet};

}  // namespace book24

constinit const PrereqTable PrereqSpellRules_Book24{kParts};

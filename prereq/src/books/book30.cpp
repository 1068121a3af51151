// Prerequisite table of the spells of source book #30: its six parts, run in order, each
// holding the rows of the spells of one stretch of the alphabet. Every row of every part
// is visited for each candidate; only the candidate's own rows can ask, and the first No
// ends the whole table.
#include "book30.h"

namespace {

constexpr PrereqRow kParts[] = {
    PrereqSubTable(PrereqSpellRules_Book30_Part1), PrereqSubTable(PrereqSpellRules_Book30_Part2),
    PrereqSubTable(PrereqSpellRules_Book30_Part3), PrereqSubTable(PrereqSpellRules_Book30_Part4),
    PrereqSubTable(PrereqSpellRules_Book30_Part5), PrereqSubTable(PrereqSpellRules_Book30_Part6),
};

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book30{kParts};

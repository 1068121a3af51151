// Special-calculation tables of source book #37: the spells of Magical Aptitude's
// variants of this book (which have no rows on the advantage's side).
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

// clang-format off
constexpr SpecCalcSkillRow kSpellRows[] = {
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 1, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 16.0, +2, 1, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 22.0, +3, 1, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 2, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 14.0, +2, 2, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 20.0, +3, 2, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 6.0, +1, 3, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +2, 3, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 14.0, +3, 3, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 4, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 16.0, +2, 4, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 22.0, +3, 4, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 5, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 13.0, +2, 5, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 18.0, +3, 5, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 6.0, +1, 6, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +2, 6, BOOK_37, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 14.0, +3, 6, BOOK_37, LIST_AD, false},
};
// clang-format on

}  // namespace

// The only table this book exports, made of eighteen rows: three for each variant 1 to 6 of
// Magical Aptitude, at +1, +2 and +3, all with the flag false. The point values vary by variant:
// variants 1 and 4 use 10, 16 and 22; variant 2 uses 8, 14 and 20; variant 5 uses 8, 13 and 18;
// variants 3 and 6 use 6, 10 and 14. Editing one variant therefore means keeping its three rows
// consistent with each other.
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book37{kSpellRows};

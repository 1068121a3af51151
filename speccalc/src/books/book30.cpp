// Special-calculation tables of source book #30: its advantages have no rules; the
// spells of Magical Aptitude's variants of this book.
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

// clang-format off
// The college variant (1) comes first: a spell outside its colleges loses what the rows
// before gave it. Variants 6 to 9 are bound to Air, Earth, Fire and Water.
constexpr SpecCalcSkillRow kSpellRows[] = {
    ApplySpellCollegeBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 10.0, +1, 1, BOOK_30, LIST_AD},
    ApplySpellCollegeBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 16.0, +2, 1, BOOK_30, LIST_AD},
    ApplySpellCollegeBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 22.0, +3, 1, BOOK_30, LIST_AD},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 2, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 16.0, +2, 2, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 22.0, +3, 2, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 3, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 13.0, +2, 3, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 18.0, +3, 3, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 4, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 13.0, +2, 4, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 18.0, +3, 4, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 5, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 13.0, +2, 5, BOOK_30, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 18.0, +3, 5, BOOK_30, LIST_AD, false},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 10.0, +1, 6, BOOK_30, LIST_AD, 1},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 16.0, +2, 6, BOOK_30, LIST_AD, 1},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 22.0, +3, 6, BOOK_30, LIST_AD, 1},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 10.0, +1, 7, BOOK_30, LIST_AD, 2},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 16.0, +2, 7, BOOK_30, LIST_AD, 2},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 22.0, +3, 7, BOOK_30, LIST_AD, 2},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 10.0, +1, 8, BOOK_30, LIST_AD, 3},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 16.0, +2, 8, BOOK_30, LIST_AD, 3},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 22.0, +3, 8, BOOK_30, LIST_AD, 3},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 10.0, +1, 9, BOOK_30, LIST_AD, 4},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 16.0, +2, 9, BOOK_30, LIST_AD, 4},
    ApplySpellElementBonusIfHasAdvantageRow{SpecCalcList::Advantages, BOOK_5, 28, 22.0, +3, 9, BOOK_30, LIST_AD, 4},
};
// clang-format on

}  // namespace

// A set built from no rows, in the same form as book #6's disadvantage set, so this book still
// defines its advantage rule set.
constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book30{};
// Twenty-seven rows, three for each variant 1 to 9, at +1, +2 and +3. Variants 1, 2 and 6 to 9 use
// 10, 16 and 22 points; variants 3 to 5 use 8, 13 and 18. Variant 1 uses the college form of the
// row and variants 6 to 9 use the element form, whose last field runs from 1 to 4. The other
// variants use the plain spell row with its flag false. Moving the college rows below the others
// would change what they take back from a spell, because their effect depends on what the earlier
// rows gave.
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book30{kSpellRows};

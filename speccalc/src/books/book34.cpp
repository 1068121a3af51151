// Special-calculation tables of source book #34: one advantage, one disadvantage, and
// the spells of Magical Aptitude's variants of this book.
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

// clang-format off
constexpr SpecCalcItemRow kAdRows[] = {
    ApplySpellFatigueBonusRow{1, LIST_AD},
};

constexpr SpecCalcItemRow kDisadRows[] = {
    ApplyPerceptionCheckBonusFromDescRow{1, LIST_DISAD},
};

// Variants 1 to 4 at one point value each; variant 5 by its base cost, whatever its points.
constexpr SpecCalcSkillRow kSpellRows[] = {
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 50.0, +4, 1, BOOK_34, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 65.0, +5, 2, BOOK_34, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 85.0, +6, 3, BOOK_34, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 105.0, +7, 4, BOOK_34, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageLevelRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 105.0, 25, 7, 5, BOOK_34, LIST_AD, false},
};
// clang-format on

}  // namespace

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book34{kAdRows};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book34{kDisadRows};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book34{kSpellRows};

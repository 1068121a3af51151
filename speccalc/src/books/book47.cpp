// Special-calculation tables of source book #47: racial advantage 4 halves the move
// (again each time it is processed).
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

constexpr SpecCalcItemRow kAdRows[] = {
    ScaleMoveMultiplierRow{4, LIST_RACAD, 0.5},
};

}  // namespace

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book47{kAdRows};

// Special-calculation tables of source book #6. Its disadvantages have no rules.
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

constexpr SpecCalcItemRow kAdRows[] = {
    ApplyRacialBasicSpeedRow{3, 0.25, LIST_RACAD},
};

}  // namespace

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book6{kAdRows};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book6{};

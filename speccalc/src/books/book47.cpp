// Special-calculation rule sets of source book #47.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book47{};

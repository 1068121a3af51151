// Special-calculation rule sets of source book #47.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book47{};

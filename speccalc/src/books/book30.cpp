// Special-calculation rule sets of source book #30.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book30{};
constinit const SpecCalcRuleSet SpecCalcSpellRules_Book30{};

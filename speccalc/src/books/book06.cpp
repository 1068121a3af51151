// Special-calculation rule sets of source book #6.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book6{};
constinit const SpecCalcRuleSet SpecCalcDisadRules_Book6{};

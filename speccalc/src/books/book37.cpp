// Special-calculation rule sets of source book #37.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcSpellRules_Book37{};

// Special-calculation rule sets of source book #34.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book34{};
constinit const SpecCalcRuleSet SpecCalcDisadRules_Book34{};
constinit const SpecCalcRuleSet SpecCalcSpellRules_Book34{};

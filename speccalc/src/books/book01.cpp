// Special-calculation rule sets of source book #1, the racial book.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book1{};
constinit const SpecCalcRuleSet SpecCalcDisadRules_Book1{};

// Special-calculation rule sets of source book #6.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book6{};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book6{};

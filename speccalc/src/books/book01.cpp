// Special-calculation rule sets of source book #1, the racial book.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book1{};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book1{};

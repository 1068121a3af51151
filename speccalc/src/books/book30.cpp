// Special-calculation rule sets of source book #30.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book30{};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book30{};

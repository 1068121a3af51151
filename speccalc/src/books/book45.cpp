// Special-calculation rule sets of source book #45.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book45{};
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book45{};

// Special-calculation rule sets of source book #45.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book45{};
constinit const SpecCalcRuleSet SpecCalcSkillRules_Book45{};

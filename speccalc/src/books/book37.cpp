// Special-calculation rule sets of source book #37.
#include "speccalc_rule_sets.h"

constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book37{};

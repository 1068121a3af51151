// Special-calculation rule sets of source book #24.
#include "speccalc_rule_sets.h"

constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book24{};

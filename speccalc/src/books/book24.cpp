// Special-calculation rule sets of source book #24.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcSkillRules_Book24{};

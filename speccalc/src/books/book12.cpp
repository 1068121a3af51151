// Special-calculation rule sets of source book #12.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book12{};
constinit const SpecCalcRuleSet SpecCalcDisadRules_Book12{};
constinit const SpecCalcRuleSet SpecCalcSkillRules_Book12{};
constinit const SpecCalcRuleSet SpecCalcSpellRules_Book12{};

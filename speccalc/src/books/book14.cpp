// Special-calculation rule sets of source book #14.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book14{};
constinit const SpecCalcRuleSet SpecCalcDisadRules_Book14{};
constinit const SpecCalcRuleSet SpecCalcSkillRules_Book14{};
constinit const SpecCalcRuleSet SpecCalcSpellRules_Book14{};

// Special-calculation rule sets of source book #5, the basic rulebook.
#include "speccalc/speccalc_rule_sets.h"

constinit const SpecCalcRuleSet SpecCalcAdRules_Book5{};
constinit const SpecCalcRuleSet SpecCalcDisadRules_Book5{};
constinit const SpecCalcRuleSet SpecCalcSkillRules_Book5{};
constinit const SpecCalcRuleSet SpecCalcSpellRules_Book5{};

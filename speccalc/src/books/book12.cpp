// Special-calculation rule sets of source book #12.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book12{};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book12{};
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book12{};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book12{};

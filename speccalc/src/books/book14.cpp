// Special-calculation rule sets of source book #14.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book14{};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book14{};
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book14{};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book14{};

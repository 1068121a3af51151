// Special-calculation rule sets of source book #5, the basic rulebook.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book5{};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book5{};
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book5{};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book5{};

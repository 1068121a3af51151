// Special-calculation rule sets of source book #34.
#include "speccalc_rule_sets.h"

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book34{};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book34{};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book34{};

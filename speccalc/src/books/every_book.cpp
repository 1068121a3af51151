// The rule sets that run for every skill and for every spell, whatever its book: the
// racial skill rules, before the skill's book's set, and the spell rules that follow the
// books' spell sets.
#include "speccalc_rule_sets.h"

constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_EverySkill{};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_EverySpell{};

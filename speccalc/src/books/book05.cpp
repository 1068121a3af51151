// Special-calculation rule sets of source book #5, the basic rulebook: its skills and the
// spells of Magical Aptitude. Its advantages and disadvantages have files of their own.
#include "speccalc_rule_sets.h"

constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book5{};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book5{};

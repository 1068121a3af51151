// Possession tables of source book #30.
#include "possess_tables.h"

constinit const PossessTable PossessSkillRules_Book30{};
constinit const PossessTable PossessSpellRules_Book30{};

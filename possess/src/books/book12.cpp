// Possession tables of source book #12.
#include "possess_tables.h"

constinit const PossessTable PossessAdRules_Book12{};
constinit const PossessTable PossessDisadRules_Book12{};
constinit const PossessTable PossessSkillRules_Book12{};

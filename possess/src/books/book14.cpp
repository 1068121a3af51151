// Possession tables of source book #14.
#include "possess_tables.h"

constinit const PossessTable PossessAdRules_Book14{};
constinit const PossessTable PossessDisadRules_Book14{};
constinit const PossessTable PossessSkillRules_Book14{};

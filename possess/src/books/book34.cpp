// Possession tables of source book #34.
#include "possess_tables.h"

constinit const PossessTable PossessAdRules_Book34{};
constinit const PossessTable PossessDisadRules_Book34{};
constinit const PossessTable PossessSkillRules_Book34{};

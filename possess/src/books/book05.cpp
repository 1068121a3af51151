// Possession tables of source book #5, the basic rulebook.
#include "possess_tables.h"

constinit const PossessTable PossessAdRules_Book5{};
constinit const PossessTable PossessDisadRules_Book5{};
constinit const PossessTable PossessSkillRules_Book5{};

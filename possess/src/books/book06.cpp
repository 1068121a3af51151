// Possession tables of source book #6.
#include "possess_tables.h"

constinit const PossessTable PossessAdRules_Book6{};
constinit const PossessTable PossessDisadRules_Book6{};

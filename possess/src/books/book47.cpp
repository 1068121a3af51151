// Possession tables of source book #47.
#include "possess_tables.h"

constinit const PossessTable PossessAdRules_Book47{};
constinit const PossessTable PossessDisadRules_Book47{};

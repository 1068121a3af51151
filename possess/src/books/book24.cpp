// Possession tables of source book #24.
#include "possess_tables.h"

constinit const PossessTable PossessSpellRules_Book24{};

// Possession tables of source book #24.
#include "possess/possess_tables.h"

constinit const PossessTable PossessSpellRules_Book24{};

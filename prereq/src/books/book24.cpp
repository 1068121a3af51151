// Prerequisite tables of source book #24.
#include "prereq_tables.h"

constinit const PrereqTable PrereqSpellRules_Book24{};

// Prerequisite tables of source book #30.
#include "prereq_tables.h"

constinit const PrereqTable PrereqSpellRules_Book30{};

// Prerequisite tables of source book #12.
#include "prereq_tables.h"

constinit const PrereqTable PrereqSkillRules_Book12{};

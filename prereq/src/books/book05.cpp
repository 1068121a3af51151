// Prerequisite tables of source book #5, the basic rulebook.
#include "prereq_tables.h"

constinit const PrereqTable PrereqSkillRules_Book5{};
constinit const PrereqTable PrereqSpellRules_Book5{};

// Prerequisite tables of source book #1, the racial book.
#include "prereq_tables.h"

constinit const PrereqTable PrereqAdRules_Book1{};

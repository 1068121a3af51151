// Possession tables of source book #1, the racial book.
#include "possess_tables.h"

constinit const PossessTable PossessAdRules_Book1{};
constinit const PossessTable PossessDisadRules_Book1{};

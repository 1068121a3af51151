// The test a sub-table name passes before a table class creates or drops the table.
#pragma once
#include <initializer_list>

#include "platform/cstring.h"

namespace kwzdb {

// True when name may be created or dropped as a sub-table of a table class whose
// sub-tables carry one of prefixes: a non-empty name that can stand between brackets,
// holds one of the prefixes (anywhere, case-sensitive, as the classes' sub-table test
// finds them), and is neither one of the game's own tables nor a code of the table-name
// map. Anything else would let a typed or stored name reach a table it was not meant to.
bool IsOwnSubTableName(const CString& name, std::initializer_list<const char*> prefixes);

}  // namespace kwzdb

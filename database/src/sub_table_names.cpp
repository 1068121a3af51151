// The guard in front of CREATE TABLE and DROP TABLE of a sub-table.
#include "sub_table_names.h"

#include "database/table_names.h"

namespace kwzdb {

bool IsOwnSubTableName(const CString& name, std::initializer_list<const char*> prefixes) {
    if (name.IsEmpty() || !IsBracketableTableName(name)) return false;
    if (IsBuiltInGameTable(name)) return false;
    if (GetGameTableName(name) != "[" + name + "]") return false;  // a table code, not a name
    for (const char* prefix : prefixes)
        if (name.Find(prefix) >= 0) return true;
    return false;
}

}  // namespace kwzdb

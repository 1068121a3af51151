// A prerequisite table's rows as the table runs them, for the tests that read the tables
// as data.
#pragma once
#include <vector>

#include "prereq_rows.h"

namespace rulestest {

// A table's rows with its sub-tables in place (the rows the table runs, in order). A special
// check stays one row: its further rows are its own table.
inline void Flatten(PrereqTable table, std::vector<const PrereqRow*>& rows) {
    for (const PrereqRow& row : table) {
        if (row.kind == PrereqKind::SubTable && row.subTable)
            Flatten(*row.subTable, rows);
        else
            rows.push_back(&row);
    }
}

}  // namespace rulestest

// What a write did, checked before it is committed: that its statement wrote the one row
// of its identifier and no other (the database's own rules, its triggers and conflict
// clauses, can make a write do more or less), and that the texts it set fit their
// columns. The table is read once after the write for both.
#pragma once
#include <optional>
#include <span>
#include <vector>

#include "editor/records/record_write.h"
#include "platform/cstring.h"
#include "platform/dao.h"
#include "platform/wintypes.h"

// The rows of a table (the bracketed name), as the engine counts them.
long long TableRows(CDaoDatabase& database, const CString& tableName);

// A write as it was run: an add or an edit, the identifier written, the rows its
// statement wrote itself (rows of triggers and conflict clauses not counted), and the
// table's rows before it.
struct WriteRun {
    RecordMode mode;
    LONG identifier;
    LONG rowsWritten;
    long long tableRowsBefore;
};

// Refused, and nothing may be committed, unless exactly one row holds the identifier and
// the table holds as many rows as before (one more after an add):
// - an edit that rewrote no row: the record was removed or renumbered by another program
//   (recordGone set), or, when it is still there, the database did not take the change;
// - an edit that rewrote rows sharing the identifier;
// - anything else: the database changed more than the record, or did not keep it.
// Then the first text the write set that is longer than its column's declared width is
// refused: the dialog's fields in their order, then any other of columnsSet by its name.
std::optional<Refusal> CheckWrite(CDaoDatabase& database, const CString& tableName, const WriteRun& run,
                                  std::span<const ColumnField> fields, const std::vector<CString>& columnsSet);

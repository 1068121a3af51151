// What a write did, checked before it is committed: that its statement wrote the one row
// of its identifier and no other, that the row holds what the statement set (the
// database's own rules, its triggers and conflict clauses, can make a write do more, less
// or something else), and that the texts it set fit their columns. The table is read once
// after the write for all three.
#pragma once
#include <optional>
#include <span>

#include "database/table_frame.h"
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

// Refused, and nothing may be committed, unless exactly one row holds the identifier, the
// table holds as many rows as before (one more after an add), and the row holds in every
// column of set the value written there (compared by the engine as the column's own type
// stores it: a text byte for byte, a number as a number, so the text "012" that an integer
// column keeps as 12 is no difference):
// - an edit that rewrote no row: the record was removed or renumbered by another program
//   (recordGone set), or, when it is still there but does not hold what was set, the
//   database did not take the change (an edit whose row holds it, as one forwarded by a
//   view's trigger, is taken);
// - an edit that rewrote rows sharing the identifier;
// - a change of the row count: the database changed more than the record, or did not keep it;
// - a row that holds another value: the first such column of set, by the name the table
//   declares for it.
// Then the first text the write set that is longer than its column's declared width is
// refused: the dialog's fields in their order, then any other column of set by its name.
std::optional<Refusal> CheckWrite(CDaoDatabase& database, const CString& tableName, const WriteRun& run,
                                  std::span<const ColumnField> fields, std::span<const SqlColumn> set);

// The write sequence of every record dialog: one record inserted or rewritten through its
// table object, and the sub-tables it creates or drops, as one transaction of the
// user-defined database. Either everything is written or nothing is: a failure rolls
// back and says why, for the dialog to show while it stays open.
#pragma once
#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "database/table_frame.h"
#include "editor/records/record_mode.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

// A column the dialog writes, with the field of the dialog it comes from: its control
// (which gets the focus when the text does not fit) and the name a message gives it.
struct ColumnField {
    const char* column;  // without brackets
    int controlId;
    const char* fieldName;
};

struct SubTableChange {
    enum class Op { Create, Drop };
    Op op;
    CString name;
    int controlId;  // the field that named the table, focused when a create is refused
};

struct RecordWrite {
    // The filled table object, its database key and type set: its INSERT or UPDATE is run.
    std::unique_ptr<TBL_Base> table;
    // The table code or sub-table name the statements write to.
    CString tableType;
    // The dialog's columns in the dialog's order; a text longer than its column's
    // declared width is refused naming the first such field (then any other column the
    // statement sets, by its name; a column the statement leaves alone is not checked).
    std::span<const ColumnField> fields;
    // Run after the record, in order, on the same table object (its type set to the name).
    std::vector<SubTableChange> subTables;
};

// How a refusal is shown: a plain box that asks the person to change a field, or a stop
// box for what the person cannot mend in the dialog.
enum class RefusalSeverity { Notice, Stop };

// Why nothing was written: the message, how it is shown, the field to focus (0 for
// none), and whether the record edited is no longer under its identifier.
struct Refusal {
    CString message;
    int focusId = 0;
    RefusalSeverity severity = RefusalSeverity::Notice;
    bool recordGone = false;
};

struct WriteOutcome {
    bool written = false;
    LONG identifier = 0;            // the [Identifier] written
    bool subTablesChanged = false;  // a sub-table was created or dropped
    // Why nothing was written; none after a write, and none when the search processor
    // could not be made (the database layer has said so itself).
    std::optional<Refusal> refusal;
};

// An add inserts a new record with the identifier one above the highest of its table
// read as a number, and unused, found inside the transaction; a table whose highest is
// 2147483647 or beyond (the highest record number the window shows) has none left, and
// the add is refused, saying so. An edit rewrites the record currentNumber, and writes
// nothing when that rewrites no row (another program removed or renumbered the record:
// "The record was removed or changed by another program. Nothing was written.",
// recordGone set; or, while the record is there, a trigger kept it as it was: the
// refusal says the database did not take the change; but an edit whose row holds what
// was set, as one that a view's trigger forwarded to its table, is written) or more than
// one (rows share the identifier: the refusal says so). Before anything is committed,
// exactly one row must hold the identifier, the table as many rows as before (one more
// after an add), and that row, in every column the statement set, the value written (as
// the column's type stores it); a trigger or conflict clause of the database that made
// the write do more, less or something else is refused, saying so (a changed value: "The
// database stored another value in <column> than the one written (a trigger or a rule of
// the database changed it). Nothing was written."). Triggers that change only other rows
// or other tables are left alone. Then the sub-table changes run:
// - a drop is left out when the name is empty, names no table, is no sub-table of the
//   table object's kind, or is still named in [Sub-Table] by a row other than the one
//   written (in any table);
// - a create is refused when a table of that name exists.
// A user-defined database that cannot be opened is refused with "No Further Information
// Available!"; one that the engine's quick check finds damaged (checked before the first
// write of each connection opened on it) is never written: the refusal gives the check's
// first line; an engine error gives the engine's text. These refusals are stops; a text
// too long for its column and a refused create are notices naming the field. In each
// case nothing is written.
WriteOutcome WriteRecord(RecordWrite& write, RecordMode mode, LONG currentNumber);

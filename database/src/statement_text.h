// Pieces of the table classes' statements: values written as SQL literals, and the
// INSERT and UPDATE statements built from a list of (column, value) rows.
#pragma once
#include <span>

#include "database/table_frame.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

namespace kwzdb {

// A text between apostrophes, each apostrophe in it doubled.
CString SqlText(const CString& value);
// A whole number in decimal (the digit 0 for zero).
CString SqlNumber(LONG value);
// A text that holds a whole number, written as the number StringtoLong reads from it.
CString SqlNumberFromText(const CString& value);

// Where the INSERT statements put blanks: before the column list and before "VALUES(".
struct InsertLayout {
    bool blankBeforeColumns;
    bool blankBeforeValues;
};

// "INSERT INTO " + table + "(" + [names] + ")" + "VALUES(" + values + ")", with the
// blanks the layout asks for. The empty text when table is empty (a refused name) or no
// column is given (a class or a state that writes nothing).
// A value holding a NUL character, which no statement text can carry, is refused with
// CDaoException naming its column and the value (here and in UpdateStatement).
CString InsertStatement(const CString& table, InsertLayout layout, std::span<const SqlColumn> columns);

// "UPDATE " + table + " SET " + [name] = value, ... + " WHERE [Identifier] = " + identifier.
// The empty text when table is empty (a refused name) or no column is given.
CString UpdateStatement(const CString& table, std::span<const SqlColumn> assignments, LONG identifier);

// "SELECT * FROM " + table + " WHERE [Identifier] = " + identifier; empty for an empty table.
CString SelectStatement(const CString& table, LONG identifier);

}  // namespace kwzdb

// A record number's first row. Other programs may store several rows under one number;
// the record is the first of them, and the editor reads them in one order of its own, so
// that the display's look-up and the search for the records about a number (Previous and
// Next) take the same row whatever index or plan the engine would use. The order is the
// table's own:
// - a table with a rowid: its rowid, the order its rows were written in;
// - a table without one (WITHOUT ROWID): its primary key;
// - a view, which has no order of its own: all its columns, in their order and as the
//   engine compares them, so that only rows alike in every column stand for each other.
// A table whose every name for its rowid (rowid, _rowid_, oid) is taken by a column of
// its own is read by its primary key, or else as a view.
#pragma once
#include "platform/cstring.h"
#include "platform/dao.h"

// The terms of the ORDER BY that reads the rows of the table a table code or a
// sub-table's name names in that order, each named through the table's bracketed name
// ("[Races].rowid"), so it serves any statement that reads the table under its name. The
// empty text when there is no such table or view. Learned from the engine each time: the
// columns it declares, its kind, and whether it has a rowid.
CString RowOrderOf(CDaoDatabase& database, const CString& tableType);

// select, a statement that reads the table under its name, made to read only the first
// row in order (the terms RowOrderOf gave). select itself when order is empty.
CString FirstRowOnly(const CString& select, const CString& order);

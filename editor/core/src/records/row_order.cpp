// The order a record number's rows are read in: learned from the engine's description of
// the table, and put to a look-up.
#include "records/row_order.h"

#include <algorithm>
#include <vector>

#include "database/table_frame.h"
#include "records/database_schema.h"

namespace {

// The names the engine gives a table's rowid, in the order they are tried.
constexpr const char* kRowidNames[] = {"rowid", "_rowid_", "oid"};

// A column named through its table: [table]."name", any quote in the name doubled.
CString ColumnTerm(const CString& table, const CString& name) {
    CString quoted = name;
    quoted.Replace("\"", "\"\"");
    return table + ".\"" + quoted + "\"";
}

// The first name of the rowid that no column of the table takes; empty when they all are.
CString FreeRowidName(const std::vector<ColumnDeclaration>& columns) {
    for (const char* name : kRowidNames)
        if (std::none_of(columns.begin(), columns.end(),
                         [&](const ColumnDeclaration& column) { return column.name.CompareNoCase(name) == 0; }))
            return name;
    return CString();
}

// Whether name is a table with a rowid that rowid (a free name of it) reads. The engine
// compiles [table].rowid only where the table has one; an older engine compiles it on a
// view too (where it gives no value), so the kind is asked in the same statement.
bool HasRowid(CDaoDatabase& database, const CString& name, const CString& table, const CString& rowid) {
    CDaoRecordset kind(&database);
    try {
        kind.Open(dbOpenSnapshot,
                  "SELECT type AS [Kind], (SELECT " + table + "." + rowid + " FROM " + table +
                      " LIMIT 0) AS [Rowid] FROM sqlite_master WHERE type IN ('table', 'view') AND name = '" +
                      TBL_Base::EscapeQuotes(name) + "' COLLATE NOCASE",
                  dbReadOnly);
    } catch (CDaoException&) {
        return false;  // no such column: a table without rowid (or a view, to a newer engine)
    }
    const bool isTable = !kind.IsEOF() && kind.GetFieldText("Kind") == "table";
    kind.Close();
    return isTable;
}

}  // namespace

CString RowOrderOf(CDaoDatabase& database, const CString& tableType) {
    const CString name = TableNameOfType(tableType);
    if (name.IsEmpty()) return CString();
    std::vector<ColumnDeclaration> columns;
    try {
        columns = DeclaredColumns(database, name);
    } catch (CDaoException&) {
        return CString();  // the engine cannot describe it: the table's own reading says why
    }
    if (columns.empty()) return CString();
    const CString table = TBL_Base::GetTableName(tableType);
    const CString rowid = FreeRowidName(columns);
    if (!rowid.IsEmpty() && HasRowid(database, name, table, rowid)) return table + "." + rowid;

    // The primary key's columns in its order, or else every column.
    std::vector<const ColumnDeclaration*> key;
    for (const ColumnDeclaration& column : columns)
        if (column.keyPlace > 0) key.push_back(&column);
    std::stable_sort(key.begin(), key.end(),
                     [](const ColumnDeclaration* a, const ColumnDeclaration* b) { return a->keyPlace < b->keyPlace; });
    if (key.empty())
        for (const ColumnDeclaration& column : columns) key.push_back(&column);
    CString order;
    for (const ColumnDeclaration* column : key) order += (order.IsEmpty() ? "" : ", ") + ColumnTerm(table, column->name);
    return order;
}

CString FirstRowOnly(const CString& select, const CString& order) {
    if (select.IsEmpty() || order.IsEmpty()) return select;
    return select + " ORDER BY " + order + " LIMIT 1";
}

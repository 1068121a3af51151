// What the editor reads of the user-defined database's own description: whether a table
// exists, the columns a table or view declares, the declared widths of a table's text
// columns, and whether a table has a column. Table names are compared without regard to
// case, as the engine compares them.
#pragma once
#include <vector>

#include "platform/cstring.h"
#include "platform/dao.h"

struct TextColumn {
    CString name;
    int width;  // the declared number of characters; 0 when none is declared
};

// A column as a table or view declares it.
struct ColumnDeclaration {
    CString name;
    CString type;     // as declared: "TEXT(50)", "INTEGER"; empty when none is
    int keyPlace = 0; // its place in the table's primary key, from 1; 0 when it is in none
};

bool TableExists(CDaoDatabase& database, const CString& name);

// The name (without brackets) of the table that a table code or a sub-table's name names,
// as the table classes name it; empty when it names none.
CString TableNameOfType(const CString& tableType);

// The columns of the table or view name (without brackets) in their order; none when
// there is neither.
std::vector<ColumnDeclaration> DeclaredColumns(CDaoDatabase& database, const CString& name);

// The name (as the database lists it) of every table.
std::vector<CString> TableNames(CDaoDatabase& database);

// The text columns of a table in their order (none when there is no such table).
std::vector<TextColumn> TextColumns(CDaoDatabase& database, const CString& table);

// The text columns of the table that a table code or a sub-table's name names (as the
// table classes name it); none when it names no table.
std::vector<TextColumn> TextColumnsOfTable(CDaoDatabase& database, const CString& tableType);

bool HasColumn(CDaoDatabase& database, const CString& table, const CString& column);

// A column's name as the table declares it (found without regard to case); column itself
// when the table declares none such.
CString DeclaredColumnName(CDaoDatabase& database, const CString& table, const CString& column);

// Statement pieces shared by every table class.
#include "statement_text.h"

#include "KWZUtilities.h"
#include "database/table_frame.h"

namespace kwzdb {

CString SqlText(const CString& value) { return "'" + TBL_Base::EscapeQuotes(value) + "'"; }

CString SqlNumber(LONG value) { return LongtoString(value, 0); }

CString SqlNumberFromText(const CString& value) { return SqlNumber(StringtoLong(value)); }

CString InsertStatement(const CString& table, InsertLayout layout, const SqlColumn* columns, int count) {
    if (table.IsEmpty()) return CString();
    CString names, values;
    for (int i = 0; i < count; ++i) {
        if (i > 0) {
            names += ",";
            values += ",";
        }
        names += columns[i].name;
        values += columns[i].value;
    }
    return "INSERT INTO " + table + (layout.blankBeforeColumns ? " (" : "(") + names + ")" +
           (layout.blankBeforeValues ? " VALUES(" : "VALUES(") + values + ")";
}

CString InsertStatement(const CString& table, InsertLayout layout, std::initializer_list<SqlColumn> columns) {
    return InsertStatement(table, layout, columns.begin(), static_cast<int>(columns.size()));
}

CString UpdateStatement(const CString& table, const SqlColumn* assignments, int count, LONG identifier) {
    if (table.IsEmpty()) return CString();
    CString set;
    for (int i = 0; i < count; ++i) {
        if (i > 0) set += ",";
        set += CString(assignments[i].name) + " = " + assignments[i].value;
    }
    return "UPDATE " + table + " SET " + set + " WHERE [Identifier] = " + SqlNumber(identifier);
}

CString UpdateStatement(const CString& table, std::initializer_list<SqlColumn> assignments, LONG identifier) {
    return UpdateStatement(table, assignments.begin(), static_cast<int>(assignments.size()), identifier);
}

CString SelectStatement(const CString& table, LONG identifier) {
    if (table.IsEmpty()) return CString();
    return "SELECT * FROM " + table + " WHERE [Identifier] = " + SqlNumber(identifier);
}

}  // namespace kwzdb

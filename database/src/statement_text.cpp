// Statement pieces shared by every table class.
#include "statement_text.h"

#include <string>
#include <string_view>

#include "KWZUtilities.h"
#include "database/table_frame.h"
#include "platform/dao.h"

namespace kwzdb {

namespace {

// The engine's number for a statement that is not run.
constexpr LONG kErrStatementRefused = 3129;

// A NUL would end the statement's text inside the value's literal. Such a value is refused
// with its column and the value as given (the literal without its apostrophes, a doubled
// apostrophe single, the NUL written \0).
void RefuseNul(const SqlColumn& column) {
    const std::string& literal = column.value.str();
    if (literal.find('\0') == std::string::npos) return;
    std::string_view inner = literal;
    if (inner.size() >= 2 && inner.front() == '\'' && inner.back() == '\'') inner = inner.substr(1, inner.size() - 2);
    std::string shown;
    for (size_t i = 0; i < inner.size(); ++i) {
        if (inner[i] == '\0') {
            shown += "\\0";
        } else {
            shown += inner[i];
            if (inner[i] == '\'' && i + 1 < inner.size() && inner[i + 1] == '\'') ++i;
        }
    }
    throw CDaoException(kErrStatementRefused, CString("The value of [") + column.name +
                                                  "] holds a NUL character, which a database text cannot hold: '" +
                                                  CString(shown) + "'.");
}

}  // namespace

CString SqlText(const CString& value) { return "'" + TBL_Base::EscapeQuotes(value) + "'"; }

CString SqlNumber(LONG value) { return LongtoString(value, 0); }

CString SqlNumberFromText(const CString& value) { return SqlNumber(StringtoLong(value)); }

CString InsertStatement(const CString& table, InsertLayout layout, std::span<const SqlColumn> columns) {
    if (table.IsEmpty() || columns.empty()) return CString();
    CString names, values;
    for (const SqlColumn& column : columns) {
        RefuseNul(column);
        if (!names.IsEmpty()) {
            names += ",";
            values += ",";
        }
        names += CString("[") + column.name + "]";
        values += column.value;
    }
    return "INSERT INTO " + table + (layout.blankBeforeColumns ? " (" : "(") + names + ")" +
           (layout.blankBeforeValues ? " VALUES(" : "VALUES(") + values + ")";
}

CString UpdateStatement(const CString& table, std::span<const SqlColumn> assignments, LONG identifier) {
    if (table.IsEmpty() || assignments.empty()) return CString();
    CString set;
    for (const SqlColumn& assignment : assignments) {
        RefuseNul(assignment);
        if (!set.IsEmpty()) set += ",";
        set += CString("[") + assignment.name + "] = " + assignment.value;
    }
    return "UPDATE " + table + " SET " + set + " WHERE [Identifier] = " + SqlNumber(identifier);
}

CString SelectStatement(const CString& table, LONG identifier) {
    if (table.IsEmpty()) return CString();
    return "SELECT * FROM " + table + " WHERE [Identifier] = " + SqlNumber(identifier);
}

}  // namespace kwzdb

// Statement pieces shared by every table class, and the columns a statement of theirs sets.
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
    throw CDaoException(kErrStatementRefused, CString("The value of ") + column.name +
                                                  " holds a NUL character, which a database text cannot hold: '" +
                                                  CString(shown) + "'.");
}

}  // namespace

CString SqlText(const CString& value) { return "'" + TBL_Base::EscapeQuotes(value) + "'"; }

CString SqlNumber(LONG value) { return LongtoString(value, 0); }

CString SqlNumberFromText(const CString& value) { return SqlNumber(StringtoLong(value)); }

CString InsertStatement(const CString& table, InsertLayout layout, const SqlColumn* columns, int count) {
    if (table.IsEmpty()) return CString();
    CString names, values;
    for (int i = 0; i < count; ++i) {
        RefuseNul(columns[i]);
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
        RefuseNul(assignments[i]);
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

namespace {

// The position of the apostrophe that closes the text literal opened at open (a doubled
// apostrophe stands for one inside it); npos when none does.
size_t EndOfLiteral(const std::string& sql, size_t open) {
    for (size_t at = open + 1; at < sql.size(); ++at) {
        if (sql[at] != '\'') continue;
        if (at + 1 < sql.size() && sql[at + 1] == '\'') {
            ++at;
            continue;
        }
        return at;
    }
    return std::string::npos;
}

}  // namespace

// The statements name their table and columns in brackets, and their values are bare
// numbers or text literals: every bracketed name outside a literal is the table's (the
// first), a column set, or (the last of an UPDATE) the [Identifier] of its WHERE.
std::vector<CString> ColumnsSetBy(const CString& statement) {
    const std::string& sql = statement.str();
    const bool update = sql.rfind("UPDATE [", 0) == 0;
    if (!update && sql.rfind("INSERT INTO [", 0) != 0) return {};
    std::vector<CString> names;
    for (size_t at = 0; at < sql.size(); ++at) {
        if (sql[at] == '\'') {
            at = EndOfLiteral(sql, at);
        } else if (sql[at] == '[') {
            const size_t close = sql.find(']', at + 1);
            if (close != std::string::npos) names.emplace_back(sql.substr(at + 1, close - at - 1));
            at = close;
        }
        if (at == std::string::npos) return {};  // not closed: no statement of a table class
    }
    if (names.size() < (update ? 2u : 1u)) return {};
    names.erase(names.begin());
    if (update) names.pop_back();
    return names;
}

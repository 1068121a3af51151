// The schema reader: the engine's table list and its description of a table's columns
// (the table's name passed to it as a quoted literal).
#include "records/database_schema.h"

#include <cctype>
#include <charconv>
#include <cstdlib>
#include <optional>
#include <string>

#include "database/table_frame.h"

namespace {

// The columns of a table, none for a view.
std::vector<ColumnDeclaration> Columns(CDaoDatabase& database, const CString& table) {
    if (!TableExists(database, table)) return {};
    return DeclaredColumns(database, table);
}

// The name of the table's column, as declared, found without regard to case.
std::optional<CString> FindColumn(CDaoDatabase& database, const CString& table, const CString& column) {
    for (const ColumnDeclaration& declared : Columns(database, table))
        if (declared.name.CompareNoCase(column) == 0) return declared.name;
    return std::nullopt;
}

// A declared type holding "CHAR", "CLOB" or "TEXT" makes a text column (the engine's rule).
bool IsTextType(CString type) {
    type.MakeUpper();
    return type.Find("CHAR") >= 0 || type.Find("CLOB") >= 0 || type.Find("TEXT") >= 0;
}

// "TEXT(50)" declares 50 characters: one whole positive number that an int holds, alone
// between the parentheses but for blanks. Any other type declares none: "CHAR(2,3)",
// "TEXT(1e1)", "TEXT(+5)", a type without parentheses.
int DeclaredWidth(const CString& type) {
    constexpr const char* kBlanks = " \t\r\n\f\v";
    const std::string& text = type.str();
    const size_t open = text.find('(');
    if (open == std::string::npos) return 0;
    const size_t first = text.find_first_not_of(kBlanks, open + 1);
    if (first == std::string::npos || !std::isdigit(static_cast<unsigned char>(text[first]))) return 0;
    int width = 0;
    const auto [end, error] = std::from_chars(text.data() + first, text.data() + text.size(), width);
    if (error != std::errc()) return 0;  // beyond an int
    const size_t close = text.find_first_not_of(kBlanks, static_cast<size_t>(end - text.data()));
    return close != std::string::npos && text[close] == ')' && width > 0 ? width : 0;
}

}  // namespace

std::vector<CString> TableNames(CDaoDatabase& database) {
    std::vector<CString> names;
    const int count = database.GetTableDefCount();
    for (int i = 0; i < count; ++i) {
        CDaoTableDefInfo info;
        database.GetTableDefInfo(i, info, AFX_DAO_PRIMARY_INFO);
        names.push_back(info.m_strName);
    }
    return names;
}

bool TableExists(CDaoDatabase& database, const CString& name) {
    for (const CString& table : TableNames(database))
        if (table.CompareNoCase(name) == 0) return true;
    return false;
}

CString TableNameOfType(const CString& tableType) {
    const CString bracketed = TBL_Base::GetTableName(tableType);  // "[name]", or empty
    return bracketed.IsEmpty() ? bracketed : bracketed.Mid(1, bracketed.GetLength() - 2);
}

std::vector<ColumnDeclaration> DeclaredColumns(CDaoDatabase& database, const CString& name) {
    CDaoRecordset columns(&database);
    columns.Open(dbOpenSnapshot, "PRAGMA table_info('" + TBL_Base::EscapeQuotes(name) + "')", dbReadOnly);
    std::vector<ColumnDeclaration> declarations;
    for (; !columns.IsEOF(); columns.MoveNext())
        declarations.push_back({columns.GetFieldText("name"), columns.GetFieldText("type"),
                                static_cast<int>(std::strtol(columns.GetFieldText("pk"), nullptr, 10))});
    columns.Close();
    return declarations;
}

std::vector<TextColumn> TextColumns(CDaoDatabase& database, const CString& table) {
    std::vector<TextColumn> columns;
    for (const ColumnDeclaration& column : Columns(database, table))
        if (IsTextType(column.type)) columns.push_back({column.name, DeclaredWidth(column.type)});
    return columns;
}

std::vector<TextColumn> TextColumnsOfTable(CDaoDatabase& database, const CString& tableType) {
    const CString table = TableNameOfType(tableType);
    if (table.IsEmpty()) return {};
    return TextColumns(database, table);
}

bool HasColumn(CDaoDatabase& database, const CString& table, const CString& column) {
    return FindColumn(database, table, column).has_value();
}

CString DeclaredColumnName(CDaoDatabase& database, const CString& table, const CString& column) {
    return FindColumn(database, table, column).value_or(column);
}

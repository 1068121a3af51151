// Statement pieces shared by every table class, and the columns and values a statement of
// theirs sets.
#include "statement_text.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// The pieces of a table class's INSERT or UPDATE: a bracketed name (without its
// brackets), a text literal (with its apostrophes), one of the marks ( ) , = or a word
// (a keyword or a bare number).
enum class TokenKind { Name, Text, Mark, Word };
struct Token {
    TokenKind kind;
    std::string_view text;
};

// The statement's pieces; none when a name or a literal is not closed.
std::optional<std::vector<Token>> Tokens(const std::string& sql) {
    std::vector<Token> tokens;
    const std::string_view text = sql;
    for (size_t at = 0; at < sql.size();) {
        const char c = sql[at];
        if (c == ' ') {
            ++at;
            continue;
        }
        if (c == '[') {
            const size_t close = sql.find(']', at + 1);
            if (close == std::string::npos) return std::nullopt;
            tokens.push_back({TokenKind::Name, text.substr(at + 1, close - at - 1)});
            at = close + 1;
            continue;
        }
        size_t end = at + 1;  // a mark, or a stray "]" that no statement holds
        TokenKind kind = TokenKind::Mark;
        if (c == '\'') {
            end = EndOfLiteral(sql, at);
            if (end == std::string::npos) return std::nullopt;
            ++end;
            kind = TokenKind::Text;
        } else if (std::string_view("(),=]").find(c) == std::string_view::npos) {
            end = std::min(sql.find_first_of(" []()',=", at), sql.size());
            kind = TokenKind::Word;
        }
        tokens.push_back({kind, text.substr(at, end - at)});
        at = end;
    }
    return tokens;
}

// Reads the pieces in order; each test takes the next piece when it is what was asked.
class TokenReader {
public:
    explicit TokenReader(std::vector<Token> tokens) : m_tokens(std::move(tokens)) {}
    bool Take(TokenKind kind, std::string_view text) {
        if (AtEnd() || m_tokens[m_at].kind != kind || m_tokens[m_at].text != text) return false;
        ++m_at;
        return true;
    }
    std::optional<std::string_view> Name() { return TakeAny(TokenKind::Name, TokenKind::Name); }
    // A value: a text literal or a bare word.
    std::optional<std::string_view> Value() { return TakeAny(TokenKind::Text, TokenKind::Word); }
    bool AtEnd() const { return m_at == m_tokens.size(); }

private:
    std::optional<std::string_view> TakeAny(TokenKind one, TokenKind other) {
        if (AtEnd() || (m_tokens[m_at].kind != one && m_tokens[m_at].kind != other)) return std::nullopt;
        return m_tokens[m_at++].text;
    }
    std::vector<Token> m_tokens;
    size_t m_at = 0;
};

bool Mark(TokenReader& reader, std::string_view mark) { return reader.Take(TokenKind::Mark, mark); }
bool Word(TokenReader& reader, std::string_view word) { return reader.Take(TokenKind::Word, word); }

// INSERT INTO [table] ([a],[b])VALUES(1,'x'): the names, then as many values.
std::vector<ColumnValue> InsertedValues(TokenReader& reader) {
    if (!Word(reader, "INTO") || !reader.Name() || !Mark(reader, "(")) return {};
    std::vector<ColumnValue> set;
    do {
        const std::optional<std::string_view> name = reader.Name();
        if (!name) return {};
        set.push_back({CString(*name), CString()});
    } while (Mark(reader, ","));
    if (!Mark(reader, ")") || !Word(reader, "VALUES") || !Mark(reader, "(")) return {};
    for (size_t i = 0; i < set.size(); ++i) {
        const std::optional<std::string_view> value = reader.Value();
        if (!value || !Mark(reader, i + 1 < set.size() ? "," : ")")) return {};
        set[i].value = CString(*value);
    }
    return reader.AtEnd() ? set : std::vector<ColumnValue>{};
}

// UPDATE [table] SET [a] = 1,[b] = 'x' WHERE [Identifier] = 2.
std::vector<ColumnValue> UpdatedValues(TokenReader& reader) {
    if (!reader.Name() || !Word(reader, "SET")) return {};
    std::vector<ColumnValue> set;
    do {
        const std::optional<std::string_view> name = reader.Name();
        if (!name || !Mark(reader, "=")) return {};
        const std::optional<std::string_view> value = reader.Value();
        if (!value) return {};
        set.push_back({CString(*name), CString(*value)});
    } while (Mark(reader, ","));
    if (!Word(reader, "WHERE") || !reader.Take(TokenKind::Name, "Identifier") || !Mark(reader, "=") ||
        !reader.Value() || !reader.AtEnd())
        return {};
    return set;
}

}  // namespace

std::vector<ColumnValue> ValuesSetBy(const CString& statement) {
    std::optional<std::vector<Token>> tokens = Tokens(statement.str());
    if (!tokens) return {};
    TokenReader reader(std::move(*tokens));
    if (Word(reader, "INSERT")) return InsertedValues(reader);
    if (Word(reader, "UPDATE")) return UpdatedValues(reader);
    return {};
}

std::vector<CString> ColumnsSetBy(const CString& statement) {
    std::vector<CString> names;
    for (ColumnValue& set : ValuesSetBy(statement)) names.push_back(std::move(set.column));
    return names;
}

// Jet column types in CREATE TABLE, mapped to SQLite's. SQLite guesses a column's
// affinity from its type name, and would guess wrong for most Jet names: a MEMO column
// would turn the text "0123" into the number 123, and "COUNTER PRIMARY KEY" would not
// number new rows. Only the word in type position is changed (the word after a
// column's name), so a column named [Long Text] or a constraint name stays as it is.
#include <cctype>
#include <cstring>
#include <vector>

#include "dao_internal.h"

namespace {

struct JetTypeRow {
    const char* jet;     // Jet's type word (compared without regard to case)
    const char* sqlite;  // the type that keeps the stored values' exact form
};

constexpr JetTypeRow kJetTypes[] = {
    {"TEXT", "TEXT"},        {"MEMO", "TEXT"},        {"CHAR", "TEXT"},        {"VARCHAR", "TEXT"},
    {"LONGTEXT", "TEXT"},    {"NOTE", "TEXT"},        {"STRING", "TEXT"},      {"DATETIME", "TEXT"},
    {"DATE", "TEXT"},        {"TIME", "TEXT"},        {"GUID", "TEXT"},
    {"LONG", "INTEGER"},     {"COUNTER", "INTEGER"},  {"AUTOINCREMENT", "INTEGER"},
    {"INTEGER", "INTEGER"},  {"INT", "INTEGER"},      {"INTEGER4", "INTEGER"}, {"SHORT", "INTEGER"},
    {"SMALLINT", "INTEGER"}, {"INTEGER2", "INTEGER"}, {"BYTE", "INTEGER"},     {"YESNO", "INTEGER"},
    {"BIT", "INTEGER"},      {"LOGICAL", "INTEGER"},  {"BOOLEAN", "INTEGER"},
    {"DOUBLE", "REAL"},      {"SINGLE", "REAL"},      {"FLOAT", "REAL"},       {"FLOAT4", "REAL"},
    {"FLOAT8", "REAL"},      {"REAL", "REAL"},        {"CURRENCY", "REAL"},    {"MONEY", "REAL"},
    {"BINARY", "BLOB"},      {"VARBINARY", "BLOB"},   {"LONGBINARY", "BLOB"},  {"OLEOBJECT", "BLOB"},
};

// Words that open a table constraint rather than a column definition.
constexpr const char* kTableConstraintWords[] = {"CONSTRAINT", "PRIMARY", "UNIQUE", "CHECK", "FOREIGN"};

bool IsWordChar(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '$' || (c & 0x80); }

bool SameWord(const std::string& s, size_t begin, size_t end, const char* word) {
    size_t n = std::strlen(word);
    if (end - begin != n) return false;
    for (size_t i = 0; i < n; ++i)
        if (std::toupper(static_cast<unsigned char>(s[begin + i])) != word[i]) return false;
    return true;
}

// Position just past the blanks and comments that start at i.
size_t SkipSpace(const std::string& s, size_t i) {
    while (i < s.size()) {
        if (std::isspace(static_cast<unsigned char>(s[i]))) {
            ++i;
        } else if (s.compare(i, 2, "--") == 0) {
            size_t nl = s.find('\n', i);
            i = nl == std::string::npos ? s.size() : nl + 1;
        } else if (s.compare(i, 2, "/*") == 0) {
            size_t close = s.find("*/", i + 2);
            i = close == std::string::npos ? s.size() : close + 2;
        } else {
            break;
        }
    }
    return i;
}


// Position just past the token (word, quoted name or single character) at i.
size_t SkipToken(const std::string& s, size_t i) {
    if (i >= s.size()) return i;
    if (KWZDaoIsQuote(s[i])) return KWZDaoSkipQuoted(s, i);
    if (!IsWordChar(s[i])) return i + 1;
    while (i < s.size() && IsWordChar(s[i])) ++i;
    return i;
}

const JetTypeRow* FindType(const std::string& s, size_t begin, size_t end) {
    for (const JetTypeRow& row : kJetTypes)
        if (SameWord(s, begin, end, row.jet)) return &row;
    return nullptr;
}

struct Edit {
    size_t begin, end;
    const char* text;
};

// The type of one column definition [begin, end), when it is a Jet type word.
void MapDefinition(const std::string& s, size_t begin, size_t end, std::vector<Edit>& edits) {
    size_t nameBegin = SkipSpace(s, begin);
    if (nameBegin >= end) return;
    size_t nameEnd = SkipToken(s, nameBegin);
    if (!KWZDaoIsQuote(s[nameBegin]))
        for (const char* word : kTableConstraintWords)
            if (SameWord(s, nameBegin, nameEnd, word)) return;
    size_t typeBegin = SkipSpace(s, nameEnd);
    if (typeBegin >= end || !IsWordChar(s[typeBegin])) return;
    size_t typeEnd = SkipToken(s, typeBegin);
    const JetTypeRow* row = FindType(s, typeBegin, typeEnd);
    if (!row) return;
    // A size or seed in parentheses goes too (SQLite numbers rows only for the bare type
    // INTEGER), but for a text column: "TEXT(50)" keeps its declared width, which the
    // engine ignores and a reader of the table's description finds.
    size_t after = SkipSpace(s, typeEnd);
    if (after < end && s[after] == '(' && std::strcmp(row->sqlite, "TEXT") != 0) {
        size_t close = s.find(')', after);
        if (close != std::string::npos && close < end) typeEnd = close + 1;
    }
    edits.push_back({typeBegin, typeEnd, row->sqlite});
}

}  // namespace

bool KWZDaoIsQuote(char c) { return c == '[' || c == '"' || c == '\'' || c == '`'; }

size_t KWZDaoSkipQuoted(const std::string& s, size_t i) {
    char close = s[i] == '[' ? ']' : s[i];
    for (size_t j = i + 1; j < s.size(); ++j) {
        if (s[j] != close) continue;
        if (close != ']' && j + 1 < s.size() && s[j + 1] == close) {  // doubled quote inside
            ++j;
            continue;
        }
        return j + 1;
    }
    return s.size();
}

std::string KWZDaoMapJetTypes(const std::string& sql) {
    // CREATE [TEMP|TEMPORARY] TABLE ...
    size_t i = SkipSpace(sql, 0);
    size_t e = SkipToken(sql, i);
    if (!SameWord(sql, i, e, "CREATE")) return sql;
    i = SkipSpace(sql, e);
    e = SkipToken(sql, i);
    if (SameWord(sql, i, e, "TEMP") || SameWord(sql, i, e, "TEMPORARY")) {
        i = SkipSpace(sql, e);
        e = SkipToken(sql, i);
    }
    if (!SameWord(sql, i, e, "TABLE")) return sql;

    // Find the opening parenthesis of the column list, outside names and quotes.
    // CREATE TABLE ... AS SELECT has no column types to map.
    size_t pos = SkipSpace(sql, e);
    while (pos < sql.size() && sql[pos] != '(') {
        size_t next = SkipToken(sql, pos);
        if (SameWord(sql, pos, next, "AS")) return sql;
        pos = SkipSpace(sql, next);
    }
    if (pos >= sql.size()) return sql;

    std::vector<Edit> edits;
    int depth = 1;
    size_t definitionBegin = pos + 1;
    for (size_t j = pos + 1; j < sql.size() && depth > 0;) {
        size_t k = SkipSpace(sql, j);
        if (k != j) {
            j = k;
            continue;
        }
        char c = sql[j];
        if (c == '(') {
            ++depth;
        } else if ((c == ',' && depth == 1) || (c == ')' && depth == 1)) {
            MapDefinition(sql, definitionBegin, j, edits);
            definitionBegin = j + 1;
            if (c == ')') depth = 0;
        } else if (c == ')') {
            --depth;
        }
        j = SkipToken(sql, j);
    }

    std::string mapped = sql;
    for (auto it = edits.rbegin(); it != edits.rend(); ++it) mapped.replace(it->begin, it->end - it->begin, it->text);
    return mapped;
}

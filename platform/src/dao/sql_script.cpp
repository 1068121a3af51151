// Cutting an SQL script into its statements.
#include "platform/sql_script.h"

#include <cctype>
#include <string>

#include "dao_internal.h"

namespace {

// After a ";" only blanks or a "--" comment may follow on its line for it to end a statement.
bool RestOfLineIsBlank(const std::string& sql, size_t i) {
    while (i < sql.size() && (sql[i] == ' ' || sql[i] == '\t' || sql[i] == '\r')) ++i;
    return i >= sql.size() || sql[i] == '\n' || sql.compare(i, 2, "--") == 0;
}

std::string Trimmed(const std::string& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(text[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(text[end - 1]))) --end;
    return text.substr(begin, end - begin);
}

}  // namespace

std::vector<CString> KWZSplitSqlScript(const CString& script) {
    const std::string& sql = script.str();
    std::vector<CString> statements;
    std::string current;
    bool meaningful = false;  // current holds more than blanks and comments
    auto flush = [&] {
        if (meaningful) statements.emplace_back(Trimmed(current));
        current.clear();
        meaningful = false;
    };
    for (size_t i = 0; i < sql.size(); ++i) {
        char c = sql[i];
        if (KWZDaoIsQuote(c)) {  // a ";" or "--" inside a quoted text or name is part of it
            size_t end = KWZDaoSkipQuoted(sql, i);
            current.append(sql, i, end - i);
            meaningful = true;
            i = end - 1;
            continue;
        }
        if (sql.compare(i, 2, "--") == 0) {
            size_t end = sql.find('\n', i);
            if (end == std::string::npos) end = sql.size();
            current.append(sql, i, end - i);
            i = end - 1;
            continue;
        }
        if (c == ';' && RestOfLineIsBlank(sql, i + 1)) {
            flush();
            size_t end = sql.find('\n', i);  // a comment after the ";" belongs to the statement it ends
            i = end == std::string::npos ? sql.size() : end;
            continue;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) meaningful = true;
        current += c;
    }
    flush();
    return statements;
}

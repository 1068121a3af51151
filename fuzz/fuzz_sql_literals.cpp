// Fuzz target of the literal rewriter: the input is an SQL text. Whenever the rewriter
// puts parameters in place of literals, the text as written and the rewritten text with
// its values bound run on the same small database, and must be refused alike or give
// the same columns and the same rows in the same order, value for value and type for
// type. A rewritten text that fails to compile or bind is no fault (the recordsets
// then run the text as written); one that compiles where the written text does not is.
//
// The rewriter remembers the last shape it lexed: the input, and texts derived from it
// with other values in place of its literals (other digits and lengths, other texts,
// apostrophes doubled or not, another kind of literal), must be rewritten through it
// exactly as lexing them afresh rewrites them.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include <sqlcipher/sqlite3.h>  // plain in-memory databases: no key needed

#include "dao_literals.h"

namespace {

constexpr int kMaxRows = 200;
constexpr int kMaxSteps = 200000;  // virtual machine steps before a statement is stopped

const char* const kSchema = R"sql(
CREATE TABLE t (a INTEGER PRIMARY KEY, b TEXT, c REAL, d, e INTEGER);
CREATE INDEX tb ON t (b);
CREATE INDEX tce ON t (c DESC, e COLLATE NOCASE);
CREATE TABLE u (x TEXT, y NUMERIC, z BLOB);
INSERT INTO t VALUES (1, 'it''s', 2.5, '007', -5);
INSERT INTO t VALUES (2, '5', -0.5, 5, 9223372036854775807);
INSERT INTO t VALUES (-3, '', 1e3, X'41', -9223372036854775808);
INSERT INTO t VALUES (4, NULL, NULL, NULL, 0);
INSERT INTO t VALUES (5, '-5', 5, 'a = 5', 7);
INSERT INTO u VALUES ('a', 5, X'41'), ('5', '5', '5'), (NULL, -1, NULL), ('it''s', 2.5, X'');
)sql";

[[noreturn]] void Fail(const char* what, std::string_view sql) {
    std::fprintf(stderr, "rewritten statement differs (%s): %.*s\n", what, static_cast<int>(sql.size()), sql.data());
    std::abort();
}

// Functions whose answers change from one run to the next answer NULL here.
void Unchanging(sqlite3_context* context, int, sqlite3_value**) { sqlite3_result_null(context); }

sqlite3* Database() {
    static sqlite3* db = [] {
        sqlite3* handle = nullptr;
        if (sqlite3_open(":memory:", &handle) != SQLITE_OK || sqlite3_exec(handle, kSchema, nullptr, nullptr, nullptr))
            std::abort();
        for (const char* name : {"random", "randomblob", "date", "time", "datetime", "julianday", "strftime",
                                 "current_date", "current_time", "current_timestamp"})
            sqlite3_create_function(handle, name, -1, SQLITE_UTF8, nullptr, Unchanging, nullptr, nullptr);
        sqlite3_limit(handle, SQLITE_LIMIT_LENGTH, 1 << 20);
        return handle;
    }();
    return db;
}

int g_steps = 0;
int CountSteps(void*) { return ++g_steps > kMaxSteps / 100; }  // called every 100 steps

struct Statement {
    sqlite3_stmt* stmt = nullptr;
    ~Statement() { sqlite3_finalize(stmt); }
};

bool Prepare(std::string_view sql, Statement& out) {
    const char* tail = nullptr;
    if (sqlite3_prepare_v2(Database(), sql.data(), static_cast<int>(sql.size()), &out.stmt, &tail) != SQLITE_OK) {
        sqlite3_finalize(out.stmt);
        out.stmt = nullptr;
        return false;
    }
    return true;
}

bool Bind(sqlite3_stmt* stmt, const KWZDaoParameterized& shape) {
    if (sqlite3_bind_parameter_count(stmt) != static_cast<int>(shape.values.size())) return false;
    int index = 0;
    for (const KWZDaoLiteral& value : shape.values) {
        ++index;
        int rc = value.kind == KWZDaoLiteral::kInteger
                     ? sqlite3_bind_int64(stmt, index, value.integer)
                     : sqlite3_bind_text(stmt, index, value.text.data(), static_cast<int>(value.text.size()),
                                         SQLITE_STATIC);
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

bool SameValue(sqlite3_stmt* a, sqlite3_stmt* b, int column) {
    int type = sqlite3_column_type(a, column);
    if (type != sqlite3_column_type(b, column)) return false;
    switch (type) {
        case SQLITE_INTEGER: return sqlite3_column_int64(a, column) == sqlite3_column_int64(b, column);
        case SQLITE_FLOAT: {
            double x = sqlite3_column_double(a, column), y = sqlite3_column_double(b, column);
            return std::memcmp(&x, &y, sizeof x) == 0;
        }
        case SQLITE_TEXT:
        case SQLITE_BLOB: {
            const void* x = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(a, column))
                                                : sqlite3_column_blob(a, column);
            const void* y = type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(b, column))
                                                : sqlite3_column_blob(b, column);
            int size = sqlite3_column_bytes(a, column);
            return size == sqlite3_column_bytes(b, column) && (size == 0 || std::memcmp(x, y, size) == 0);
        }
        default: return true;
    }
}

// Steps both statements side by side; false when one of them ran too long.
bool Compare(sqlite3_stmt* written, sqlite3_stmt* rewritten, std::string_view sql) {
    int columns = sqlite3_column_count(written);
    if (columns != sqlite3_column_count(rewritten)) Fail("number of columns", sql);
    for (int c = 0; c < columns; ++c) {
        const char* x = sqlite3_column_name(written, c);
        const char* y = sqlite3_column_name(rewritten, c);
        if (!x || !y || std::strcmp(x, y) != 0) Fail("column name", sql);
    }
    for (int row = 0; row < kMaxRows; ++row) {
        g_steps = 0;
        int rcWritten = sqlite3_step(written);
        bool stopped = rcWritten == SQLITE_INTERRUPT;
        g_steps = 0;
        int rcRewritten = sqlite3_step(rewritten);
        if (stopped || rcRewritten == SQLITE_INTERRUPT) return false;
        if (rcWritten != rcRewritten) Fail("result code", sql);
        if (rcWritten != SQLITE_ROW) return true;
        for (int c = 0; c < columns; ++c)
            if (!SameValue(written, rewritten, c)) Fail("value", sql);
    }
    return true;
}

bool SameValues(const KWZDaoParameterized& a, const KWZDaoParameterized& b) {
    if (a.values.size() != b.values.size()) return false;
    for (size_t i = 0; i < a.values.size(); ++i) {
        const KWZDaoLiteral &x = a.values[i], &y = b.values[i];
        if (x.kind != y.kind || (x.kind == KWZDaoLiteral::kInteger ? x.integer != y.integer : x.text != y.text))
            return false;
    }
    return true;
}

// Rewrites sql through the remembered shape and by lexing, and requires the same.
void RequireRecallAgrees(std::string_view sql) {
    KWZDaoParameterized recalled, lexed;
    bool rewritten = KWZDaoParameterize(sql, recalled);
    if (rewritten != KWZDaoParameterize(sql, lexed, false) || recalled.sql != lexed.sql || !SameValues(recalled, lexed))
        Fail("recalled shape", sql);
}

// A literal of the given kind, or now and then of the other kind or not quite one.
std::string SomeLiteral(KWZDaoLiteral::Kind kind, std::minstd_rand& random) {
    auto below = [&random](unsigned n) { return static_cast<unsigned>(random() % n); };
    if (below(16) == 0) kind = kind == KWZDaoLiteral::kInteger ? KWZDaoLiteral::kText : KWZDaoLiteral::kInteger;
    std::string literal;
    if (kind == KWZDaoLiteral::kInteger) {
        unsigned length = below(4) == 0 ? 1 + below(22) : 1 + below(4);  // now and then beyond 64 bits
        for (unsigned i = 0; i < length; ++i) literal += static_cast<char>('0' + below(10));
        return literal;
    }
    static constexpr char kBytes[] = {'a', 'Z', ' ', '\'', '\'', '?', '-', '0', ')', ';', '\0'};
    literal += '\'';
    for (unsigned i = 0, length = below(9); i < length; ++i) {
        char c = kBytes[below(sizeof kBytes - (below(8) == 0 ? 0 : 1))];  // a NUL now and then
        literal += c;
        if (c == '\'' && below(8) != 0) literal += c;  // mostly doubled
    }
    return literal + '\'';
}

// Texts of the shape sql was rewritten to, with other values in place of its literals.
// Only when every "?" of the rewritten text is one of its parameters.
void RequireRecallOfSiblings(std::string_view sql, const KWZDaoParameterized& shape) {
    std::vector<std::string_view> pieces;
    std::string_view rest(shape.sql);
    for (size_t hole; (hole = rest.find('?')) != std::string_view::npos; rest.remove_prefix(hole + 1))
        pieces.push_back(rest.substr(0, hole));
    pieces.push_back(rest);
    if (pieces.size() != shape.values.size() + 1) return;
    std::minstd_rand random(static_cast<unsigned>(std::hash<std::string_view>()(sql)));
    for (int sibling = 0; sibling < 4; ++sibling) {
        std::string text(pieces[0]);
        for (size_t i = 0; i < shape.values.size(); ++i)
            text.append(SomeLiteral(shape.values[i].kind, random)).append(pieces[i + 1]);
        RequireRecallAgrees(text);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view sql(reinterpret_cast<const char*>(data), size);
    RequireRecallAgrees(sql);  // the shape of the input before
    KWZDaoParameterized shape;
    if (!KWZDaoParameterize(sql, shape)) return 0;
    RequireRecallOfSiblings(sql, shape);
    sqlite3_progress_handler(Database(), 100, CountSteps, nullptr);

    Statement written, rewritten;
    bool writtenCompiles = Prepare(sql, written) && written.stmt;
    bool rewrittenCompiles = Prepare(shape.sql, rewritten) && rewritten.stmt;
    if (!writtenCompiles) {
        if (rewrittenCompiles) Fail("compiles only with parameters", sql);
        return 0;
    }
    if (!sqlite3_stmt_readonly(written.stmt)) Fail("not a query", sql);
    if (!rewrittenCompiles || !Bind(rewritten.stmt, shape)) return 0;  // the text runs as written
    Compare(written.stmt, rewritten.stmt, sql);
    return 0;
}

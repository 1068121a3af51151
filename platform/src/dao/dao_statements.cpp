// Each connection's cache of prepared statements, and queries that share one statement
// because they differ only in the literal values of their WHERE clause.
//
// A look-up by identifier builds a new text for every identifier; compiling each anew
// costs several times the look-up itself. A query is therefore lent by its text with
// those literals as parameters (dao_literals.h) and the values are bound. When
// that cannot be done (the text is not one the rewriter understands, the schema could
// plan the two forms differently, or the parameter form fails to compile or bind), the
// query is lent by its own text, exactly as written.
#include <climits>
#include <new>

#include "dao_internal.h"

using namespace std::string_view_literals;

namespace {

constexpr size_t kStatementCacheSize = 256;  // per connection

// Counts the process's Execute calls; a connection's finding on its schema holds only
// for the count at which it was made. Starts at 1, so 0 means "never checked".
std::atomic<unsigned long> g_executeCount{1};

enum class Schema { kPlain, kNotPlain, kUnread };

// A statement given back leaves its shape (text and values), emptied, to the thread's
// next one, so that a look-up allocates nothing for it; a shape grown past a look-up's
// size is freed instead.
constexpr size_t kSpareShapeBytes = 4096;
thread_local std::unique_ptr<KWZDaoParameterized> t_spareShape;

std::string_view ColumnText(sqlite3_stmt* row, int column) {
    auto text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(row, column))) : std::string_view();
}

// Whether a comparison with a parameter is planned as the same comparison with the
// literal: the engine plans both alike except where an index holds an expression or a
// WHERE clause (a literal can match those, a parameter cannot) or a virtual table
// plans by the values it is given. Attached databases are not looked at: none may be
// there. The finding holds until this process runs its next Execute; an index another
// program adds in the meantime (nothing adds one to the game databases) is not seen,
// and could change no more than the order of the rows of a query without ORDER BY.
Schema ReadSchema(sqlite3* db) {
    struct Query {
        const char* sql;
        bool (*plainRow)(sqlite3_stmt*);
    };
    static const Query queries[] = {
        {"PRAGMA database_list",
         [](sqlite3_stmt* row) -> bool {
             std::string_view name = ColumnText(row, 1);
             return name == "main"sv || name == "temp"sv;
         }},
        {"SELECT type, sql FROM sqlite_master WHERE sql IS NOT NULL "
         "UNION ALL SELECT type, sql FROM sqlite_temp_master WHERE sql IS NOT NULL",
         [](sqlite3_stmt* row) -> bool {
             std::string_view type = ColumnText(row, 0), sql = ColumnText(row, 1);
             if (type == "index"sv) return KWZDaoIsPlainIndex(sql);
             return type != "table"sv || sql.substr(0, 14) != "CREATE VIRTUAL"sv;
         }},
    };
    for (const Query& query : queries) {
        sqlite3_stmt* stmt = nullptr;
        int rc = sqlite3_prepare_v2(db, query.sql, -1, &stmt, nullptr);
        bool plain = true;
        if (rc == SQLITE_OK)
            while (plain && (rc = sqlite3_step(stmt)) == SQLITE_ROW) plain = query.plainRow(stmt);
        sqlite3_finalize(stmt);
        if (!plain) return Schema::kNotPlain;
        if (rc != SQLITE_DONE) return Schema::kUnread;
    }
    return Schema::kPlain;
}

bool LiteralsMayBeParameters(KWZDaoConnection& conn) {
    unsigned long now = g_executeCount.load();
    if (conn.schemaCheckedAt.load() == now) return conn.schemaPlain.load();
    Schema schema = ReadSchema(conn.db);
    if (schema == Schema::kUnread) return false;  // busy or failing now: ask again next time
    conn.schemaPlain = schema == Schema::kPlain;
    conn.schemaCheckedAt = now;  // after the finding it vouches for
    return schema == Schema::kPlain;
}

}  // namespace

void KWZDaoNoteExecute() { ++g_executeCount; }

KWZDaoStatement::KWZDaoStatement(KWZDaoConnection& conn, const std::string& sql, Reuse reuse)
    : m_conn(conn), m_lock(conn.engineMutex) {
    if (reuse == kSameShape && LendByShape(sql)) return;
    Lend(sql, reuse != kOnce);
}

KWZDaoStatement::~KWZDaoStatement() {
    GiveBack();
    if (m_shape && !t_spareShape && m_shape->sql.capacity() <= kSpareShapeBytes) t_spareShape = std::move(m_shape);
}

bool KWZDaoStatement::LendByShape(const std::string& sql) {
    m_shape = t_spareShape ? std::move(t_spareShape) : std::make_unique<KWZDaoParameterized>();
    if (!KWZDaoParameterize(sql, *m_shape) || !LiteralsMayBeParameters(m_conn)) return false;
    try {
        Lend(m_shape->sql, true);
    } catch (const CDaoException&) {
        return false;  // the text as written reports its own failure
    }
    if (m_stmt && BindLiterals()) return true;
    GiveBack();
    return false;
}

bool KWZDaoStatement::BindLiterals() {
    if (sqlite3_bind_parameter_count(m_stmt) != static_cast<int>(m_shape->values.size())) return false;
    int index = 0;
    for (const KWZDaoLiteral& value : m_shape->values) {
        ++index;
        int rc;
        if (value.kind == KWZDaoLiteral::kInteger) {
            rc = sqlite3_bind_int64(m_stmt, index, value.integer);
        } else {
            if (value.text.size() > static_cast<size_t>(INT_MAX)) return false;
            // The text stays in m_shape until the statement is given back.
            rc = sqlite3_bind_text(m_stmt, index, value.text.data(), static_cast<int>(value.text.size()),
                                   SQLITE_STATIC);
        }
        if (rc != SQLITE_OK) return false;
    }
    return true;
}

void KWZDaoStatement::Lend(const std::string& sql, bool cached) {
    KWZDaoConnection& conn = m_conn;
    if (cached) {
        auto found = conn.statementIndex.find(sql);
        if (found != conn.statementIndex.end() && !found->second->inUse) {
            conn.statements.splice(conn.statements.begin(), conn.statements, found->second);
            m_entry = &*found->second;
            m_entry->inUse = true;
            m_stmt = m_entry->stmt;
            ++KWZDaoCacheCounters().statementsReused;
            return;
        }
        if (found != conn.statementIndex.end()) cached = false;  // lent out: prepare one for this use
    }

    const char* tail = nullptr;
    int rc = sqlite3_prepare_v2(conn.db, sql.c_str(), static_cast<int>(sql.size()), &m_stmt, &tail);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        KWZDaoThrowEngine(conn.db, rc);
    }
    // One statement per call: text after it (other than blanks and semicolons) is refused.
    for (const char* p = tail; p && *p; ++p) {
        if (*p == ';' || *p == ' ' || *p == '\t' || *p == '\r' || *p == '\n') continue;
        sqlite3_finalize(m_stmt);
        m_stmt = nullptr;
        KWZDaoThrow(kDaoErrInvalidStatement, "Characters found after end of SQL statement.");
    }
    ++KWZDaoCacheCounters().statementsPrepared;
    if (!cached || !m_stmt) return;

    if (conn.statements.size() >= kStatementCacheSize) {
        for (auto it = conn.statements.end(); it != conn.statements.begin();) {
            --it;
            if (it->inUse) continue;
            sqlite3_finalize(it->stmt);
            conn.statementIndex.erase(it->sql);
            conn.statements.erase(it);
            break;
        }
    }
    // A statement the cache has no memory for is used once, as an uncached one is, and
    // finalized when it is given back; the cache keeps no entry of it.
    try {
        conn.statements.push_front(KWZDaoConnection::CachedStatement{sql, m_stmt, true});
    } catch (const std::bad_alloc&) {
        return;
    }
    try {
        conn.statementIndex[sql] = conn.statements.begin();
    } catch (const std::bad_alloc&) {
        conn.statements.pop_front();
        return;
    }
    m_entry = &conn.statements.front();
}

void KWZDaoStatement::GiveBack() {
    if (!m_entry) {
        sqlite3_finalize(m_stmt);
    } else {
        sqlite3_reset(m_stmt);
        sqlite3_clear_bindings(m_stmt);
        m_entry->inUse = false;
    }
    m_stmt = nullptr;
    m_entry = nullptr;
}

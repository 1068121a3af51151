// CDaoRecordset and the field exchange calls. A recordset reads every row of its
// statement when it opens (the system's recordsets are read-only, so a dynaset behaves
// as a snapshot here) and copies the current row into the bound members after every
// move, as the framework's field exchange does.
#include <cinttypes>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <vector>

#include "dao_internal.h"

// One value of a row, as the engine stored it.
struct KWZDaoValue {
    int type = SQLITE_NULL;  // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
    sqlite3_int64 integer = 0;
    double real = 0;
    size_t offset = 0, size = 0;  // text and blob bytes, in the result's texts
};

struct KWZDaoResult {
    // Every text of the result, one after another: the column names, the bytes of the
    // rows' texts and blobs (each followed by a NUL), the names the exchange calls bound.
    // One buffer for all of them, instead of one allocation each; each piece is known by
    // its offset and length.
    std::string texts;
    // The result columns' names without brackets and surrounding blanks: names[i] is
    // (offset, length) of column i's.
    std::vector<std::pair<size_t, size_t>> names;
    std::vector<KWZDaoValue> cells;  // row by row
    size_t columns = 0;
    size_t rows = 0;

    // Field exchange: the name (with its terminating NUL) and the result column of each
    // exchange call, in call order.
    struct Binding {
        size_t offset, length;
        int index;
    };
    std::vector<Binding> bindings;
    size_t nextExchange = 0;
    std::vector<std::string> missing;  // bound columns the result lacks

    // Column names compare without regard to (ASCII) case. The search starts at column
    // from, where the caller expects the name (recordsets bind in the table's order).
    int Find(std::string_view column, size_t from = 0) const {
        std::string_view name = KWZDaoColumnName(column);
        for (size_t n = 0; n < names.size(); ++n) {
            size_t i = (from + n) % names.size();
            if (names[i].second != name.size()) continue;
            const char* own = texts.data() + names[i].first;
            if (std::memcmp(own, name.data(), name.size()) == 0) return static_cast<int>(i);
            size_t k = 0;
            while (k < name.size() && Fold(own[k]) == Fold(name[k])) ++k;
            if (k == name.size()) return static_cast<int>(i);
        }
        return -1;
    }
    // The column of the n-th exchange call, when it names what it named at Open.
    int Bound(size_t n, const char* column) const {
        if (n >= bindings.size()) return Find(column);
        const Binding& b = bindings[n];
        return std::strncmp(texts.data() + b.offset, column, b.length + 1) == 0 ? b.index : Find(column);
    }
    const KWZDaoValue& At(size_t row, size_t column) const { return cells[row * columns + column]; }
    // A text or blob value's bytes; NUL-terminated, so they may be read as a C string.
    std::string_view Bytes(const KWZDaoValue& v) const { return std::string_view(texts.data() + v.offset, v.size); }

    // Empties the result and keeps its buffers.
    void Clear() {
        texts.clear();
        names.clear();
        cells.clear();
        columns = rows = 0;
        bindings.clear();
        nextExchange = 0;
        missing.clear();
    }

    static char Fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
};

namespace {

enum ExchangeKind { kLong, kShort, kDouble, kBool, kText };

// A closed recordset leaves its result, emptied, to the thread's next Open, so that a
// look-up allocates nothing once the buffers have grown to a look-up's size. A result
// grown larger than that is freed instead of being kept.
constexpr size_t kSpareTextBytes = 16 * 1024;
constexpr size_t kSpareCells = 1024;
thread_local std::unique_ptr<KWZDaoResult> t_spareResult;

std::unique_ptr<KWZDaoResult> TakeResult() {
    if (t_spareResult) return std::move(t_spareResult);
    return std::make_unique<KWZDaoResult>();
}

void LeaveResult(std::unique_ptr<KWZDaoResult> result) {
    if (!result || t_spareResult || result->texts.capacity() > kSpareTextBytes ||
        result->cells.capacity() > kSpareCells)
        return;
    result->Clear();
    t_spareResult = std::move(result);
}

// A lone table name ("[Skills]" or Skills) stands for "SELECT * FROM" it, as the
// framework allows; any other text is a statement.
bool IsTableName(const std::string& sql) {
    // The C locale's blanks and letters: the statement's own bytes, whatever the locale.
    auto blank = [](char c) { return c == ' ' || (c >= '\t' && c <= '\r'); };
    auto nameByte = [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' ||
               static_cast<unsigned char>(c) >= 0x80;
    };
    size_t begin = 0, end = sql.size();
    while (begin < end && blank(sql[begin])) ++begin;
    while (end > begin && blank(sql[end - 1])) --end;
    if (begin == end) return false;
    if (sql[begin] == '[') return sql.find(']', begin) == end - 1;
    for (size_t i = begin; i < end; ++i)
        if (!nameByte(sql[i])) return false;
    return true;
}

// A value of the result and the bytes it holds (empty but for texts and blobs).
struct Cell {
    const KWZDaoValue& value;
    std::string_view bytes;
    Cell(const KWZDaoResult& result, const KWZDaoValue& v) : value(v), bytes(result.Bytes(v)) {}
    explicit Cell(const KWZDaoValue& v) : value(v) {}
};

// A real as the engine reads it as a whole number: cut toward zero and held to the
// 64-bit range, NaN 0. (A real beyond that range has no whole number to convert to.)
sqlite3_int64 RealAsInteger(double real) {
    if (std::isnan(real)) return 0;
    if (real <= -0x1p63) return std::numeric_limits<sqlite3_int64>::min();
    if (real >= 0x1p63) return std::numeric_limits<sqlite3_int64>::max();
    return static_cast<sqlite3_int64>(real);
}

// A whole-number member takes the engine's whole number of the value, narrowed to the
// member's width as any stored whole number is.
sqlite3_int64 AsInteger(const Cell& c) {
    switch (c.value.type) {
        case SQLITE_INTEGER: return c.value.integer;
        case SQLITE_FLOAT: return RealAsInteger(c.value.real);
        case SQLITE_TEXT: return std::strtoll(c.bytes.data(), nullptr, 10);
        default: return 0;
    }
}

double AsDouble(const Cell& c) {
    switch (c.value.type) {
        case SQLITE_INTEGER: return static_cast<double>(c.value.integer);
        case SQLITE_FLOAT: return c.value.real;
        case SQLITE_TEXT: return std::strtod(c.bytes.data(), nullptr);
        default: return 0;
    }
}

CString AsText(const Cell& c) {
    char buffer[32];
    switch (c.value.type) {
        case SQLITE_INTEGER:
            std::snprintf(buffer, sizeof buffer, "%" PRId64, static_cast<int64_t>(c.value.integer));
            return buffer;
        case SQLITE_FLOAT:
            std::snprintf(buffer, sizeof buffer, "%.15g", c.value.real);
            return buffer;
        case SQLITE_TEXT:
        case SQLITE_BLOB: return CString(c.bytes);
        default: return CString();
    }
}

// Yes is stored as -1 by Jet; any value other than 0 reads as TRUE.
BOOL AsBool(const Cell& c) {
    if (c.value.type == SQLITE_FLOAT) return c.value.real != 0 ? TRUE : FALSE;
    return AsInteger(c) != 0 ? TRUE : FALSE;
}

void Store(ExchangeKind kind, void* member, const Cell& value) {
    switch (kind) {
        case kLong: *static_cast<LONG*>(member) = static_cast<LONG>(AsInteger(value)); break;
        case kShort: *static_cast<SHORT*>(member) = static_cast<SHORT>(AsInteger(value)); break;
        case kDouble: *static_cast<double*>(member) = AsDouble(value); break;
        case kBool: *static_cast<BOOL*>(member) = AsBool(value); break;
        case kText: *static_cast<CString*>(member) = AsText(value); break;
    }
}

void ReadRows(sqlite3* db, sqlite3_stmt* stmt, KWZDaoResult& result) {
    // The columns are known after the first step: a cached statement whose tables
    // changed since it was compiled is compiled again there.
    int rc = sqlite3_step(stmt);
    result.columns = static_cast<size_t>(sqlite3_column_count(stmt));
    result.names.reserve(result.columns);
    result.cells.reserve(result.columns);
    // Room for the names, a row of short texts and the bound names: one allocation for
    // most look-ups.
    result.texts.reserve(64 * result.columns);
    for (size_t c = 0; c < result.columns; ++c) {
        const char* engineName = sqlite3_column_name(stmt, static_cast<int>(c));
        std::string_view name = KWZDaoColumnName(engineName ? engineName : "");
        result.names.emplace_back(result.texts.size(), name.size());
        result.texts += name;
    }
    const size_t columns = result.columns;
    for (; rc == SQLITE_ROW; rc = sqlite3_step(stmt)) {
        for (size_t c = 0; c < columns; ++c) {
            sqlite3_value* engine = sqlite3_column_value(stmt, static_cast<int>(c));
            KWZDaoValue& v = result.cells.emplace_back();
            v.type = sqlite3_value_type(engine);
            switch (v.type) {
                case SQLITE_INTEGER: v.integer = sqlite3_value_int64(engine); break;
                case SQLITE_FLOAT: v.real = sqlite3_value_double(engine); break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const void* bytes = v.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_value_text(engine))
                                                              : sqlite3_value_blob(engine);
                    int size = sqlite3_value_bytes(engine);
                    v.offset = result.texts.size();
                    if (bytes && size > 0) {
                        v.size = static_cast<size_t>(size);
                        result.texts.append(static_cast<const char*>(bytes), v.size);
                    }
                    result.texts += '\0';
                    break;
                }
                default: break;
            }
        }
        ++result.rows;
    }
    if (rc != SQLITE_DONE) KWZDaoThrowEngine(db, rc);
}

}  // namespace

std::string_view KWZDaoColumnName(std::string_view column) {
    std::string_view name = column;
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    return name;
}

// The one exchange routine behind every DFX_ call.
void KWZDaoExchange(CDaoFieldExchange* pFX, LPCTSTR column, int kind, void* member) {
    if (!pFX || pFX->m_nFieldType == CDaoFieldExchange::param) return;
    CDaoRecordset* rs = pFX->m_prs;
    KWZDaoResult* result = rs ? rs->m_result.get() : nullptr;
    if (!result) return;
    auto exchangeKind = static_cast<ExchangeKind>(kind);
    const char* name = column ? column : "";

    if (pFX->m_nOperation == CDaoFieldExchange::Bind) {
        std::string_view given(name);
        int index = result->Find(given, result->bindings.empty() ? 0 : result->bindings.back().index + 1);
        if (index < 0) result->missing.emplace_back(given);
        result->bindings.push_back({result->texts.size(), given.size(), index});
        result->texts.append(name, given.size() + 1);
        return;
    }
    if (pFX->m_nOperation == CDaoFieldExchange::SetNull) {
        static const KWZDaoValue null;
        Store(exchangeKind, member, Cell(null));
        return;
    }
    // Fetch: the n-th call reads the column bound by the n-th call at Open.
    int index = result->Bound(result->nextExchange++, name);
    if (index < 0) KWZDaoThrow(kDaoErrItemNotFound, "Item not found in this collection: " + CString(name) + ".");
    Store(exchangeKind, member, Cell(*result, result->At(static_cast<size_t>(rs->m_lRow), static_cast<size_t>(index))));
}

void DFX_Long(CDaoFieldExchange* pFX, LPCTSTR column, LONG& value, DWORD) { KWZDaoExchange(pFX, column, kLong, &value); }
void DFX_Short(CDaoFieldExchange* pFX, LPCTSTR column, SHORT& value, DWORD) { KWZDaoExchange(pFX, column, kShort, &value); }
void DFX_Double(CDaoFieldExchange* pFX, LPCTSTR column, double& value, DWORD) { KWZDaoExchange(pFX, column, kDouble, &value); }
void DFX_Bool(CDaoFieldExchange* pFX, LPCTSTR column, BOOL& value, DWORD) { KWZDaoExchange(pFX, column, kBool, &value); }
void DFX_Text(CDaoFieldExchange* pFX, LPCTSTR column, CString& value, int, DWORD) {
    KWZDaoExchange(pFX, column, kText, &value);
}

CDaoRecordset::CDaoRecordset(CDaoDatabase* database) : m_pDatabase(database) {}

CDaoRecordset::~CDaoRecordset() { Close(); }

void CDaoRecordset::Open(int openType, LPCTSTR sql, int options) {
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        KWZDaoThrow(kDaoErrObjectClosed, "The recordset's database is not open.");
    if (openType == AFX_DAO_USE_DEFAULT_TYPE) openType = m_nDefaultType;

    std::string statement = (sql && *sql) ? std::string(sql) : GetDefaultSQL().str();
    if (statement.empty()) KWZDaoThrow(kDaoErrInvalidStatement, "The recordset has no statement and no default table.");
    if (openType == dbOpenTable || IsTableName(statement)) statement.insert(0, "SELECT * FROM ");

    std::unique_ptr<KWZDaoResult> result = TakeResult();
    {
        KWZDaoConnection& conn = *m_pDatabase->Connection();
        KWZDaoStatement stmt(conn, statement, KWZDaoStatement::kSameShape);
        if (stmt.IsEmpty() || sqlite3_column_count(stmt.get()) == 0)
            KWZDaoThrow(kDaoErrInvalidStatement, "The statement of a recordset must give rows.");
        ReadRows(conn.db, stmt.get(), *result);
    }

    m_result = std::move(result);
    m_result->bindings.reserve(m_nFields > 0 ? m_nFields : 16);
    m_result->texts.reserve(m_result->texts.size() + 24 * m_result->bindings.capacity());
    CDaoFieldExchange bind(CDaoFieldExchange::Bind, this);
    DoFieldExchange(&bind);
    if (!m_result->missing.empty()) {
        CString missing = m_result->missing.front().c_str();
        Close();
        KWZDaoThrow(kDaoErrItemNotFound, "Item not found in this collection: " + missing + ".");
    }
    m_strSQL = CString(std::move(statement));
    MoveTo(0);
}

void CDaoRecordset::Close() {
    LeaveResult(std::move(m_result));
    m_lRow = 0;
    m_lVisited = 0;
}

BOOL CDaoRecordset::IsOpen() const { return m_result != nullptr; }

LONG CDaoRecordset::RowCount() const { return m_result ? static_cast<LONG>(m_result->rows) : 0; }

BOOL CDaoRecordset::IsBOF() const { return RowCount() == 0 || m_lRow < 0; }

BOOL CDaoRecordset::IsEOF() const { return RowCount() == 0 || m_lRow >= RowCount(); }

// Moves to a row, or to BOF (-1) or EOF (RowCount()), and copies the row's values into
// the bound members; with no current row the members read as null (0, "", FALSE).
void CDaoRecordset::MoveTo(LONG row) {
    m_lRow = row;
    if (m_lRow >= 0 && m_lRow < RowCount() && m_lRow + 1 > m_lVisited) m_lVisited = m_lRow + 1;
    Fetch();
}

void CDaoRecordset::Fetch() {
    bool current = m_lRow >= 0 && m_lRow < RowCount();
    CDaoFieldExchange fx(current ? CDaoFieldExchange::Fetch : CDaoFieldExchange::SetNull, this);
    m_result->nextExchange = 0;
    DoFieldExchange(&fx);
}

namespace {
void RequireRows(const CDaoRecordset& rs, bool movingForward) {
    if (!rs.IsOpen()) KWZDaoThrow(kDaoErrObjectClosed, "The recordset is not open.");
    if ((rs.IsBOF() && rs.IsEOF()) || (movingForward ? rs.IsEOF() : rs.IsBOF()))
        KWZDaoThrow(kDaoErrNoCurrentRecord, "No current record.");
}
}  // namespace

void CDaoRecordset::MoveNext() {
    RequireRows(*this, true);
    MoveTo(m_lRow + 1);
}

void CDaoRecordset::MovePrev() {
    RequireRows(*this, false);
    MoveTo(m_lRow - 1);
}

void CDaoRecordset::MoveFirst() {
    if (!IsOpen()) KWZDaoThrow(kDaoErrObjectClosed, "The recordset is not open.");
    if (RowCount() == 0) KWZDaoThrow(kDaoErrNoCurrentRecord, "No current record.");
    MoveTo(0);
}

void CDaoRecordset::MoveLast() {
    if (!IsOpen()) KWZDaoThrow(kDaoErrObjectClosed, "The recordset is not open.");
    if (RowCount() == 0) KWZDaoThrow(kDaoErrNoCurrentRecord, "No current record.");
    MoveTo(RowCount() - 1);
}

LONG CDaoRecordset::GetRecordCount() const { return m_lVisited; }

CString CDaoRecordset::GetFieldText(LPCTSTR column) const {
    if (!IsOpen()) KWZDaoThrow(kDaoErrObjectClosed, "The recordset is not open.");
    int index = m_result->Find(column ? column : "");
    if (index < 0)
        KWZDaoThrow(kDaoErrItemNotFound, "Item not found in this collection: " + CString(column ? column : "") + ".");
    if (m_lRow < 0 || m_lRow >= RowCount()) KWZDaoThrow(kDaoErrNoCurrentRecord, "No current record.");
    return AsText(Cell(*m_result, m_result->At(static_cast<size_t>(m_lRow), static_cast<size_t>(index))));
}

CString CDaoRecordset::GetDefaultDBName() { return CString(); }

CString CDaoRecordset::GetDefaultSQL() { return CString(); }

void CDaoRecordset::DoFieldExchange(CDaoFieldExchange*) {}

// CDaoRecordset and the field exchange calls. A recordset reads every row of its
// statement when it opens (the system's recordsets are read-only, so a dynaset behaves
// as a snapshot here) and copies the current row into the bound members after every
// move, as the framework's field exchange does.
#include <cctype>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

#include "dao_internal.h"

// One value of a row, as the engine stored it.
struct KWZDaoValue {
    // Says which of the other members holds the value; for SQLITE_NULL none does, so the
    // conversions below read it as 0, 0.0, FALSE or "".
    int type = SQLITE_NULL;  // SQLITE_NULL, SQLITE_INTEGER, SQLITE_FLOAT, SQLITE_TEXT or SQLITE_BLOB
    sqlite3_int64 integer = 0;
    double real = 0;
    // The bytes are copied out of the engine, so the values stay readable after the statement's
    // block in Open has ended.
    std::string text;  // text and blob bytes
};

// Every row of an open recordset, kept until Close. Cells are stored row-major, so with 3 columns,
// row 2 column 1 is cells[2*3+1] = cells[7].
struct KWZDaoResult {
    // Trimmed, bracket-free, lowercased names, so Find only has to lowercase the name it is given.
    std::vector<std::string> columnKeys;  // KWZDaoColumnKey of each result column
    std::vector<KWZDaoValue> cells;       // row by row
    size_t columns = 0;
    size_t rows = 0;

    // Field exchange: the result column of each exchange call, in call order.
    struct Binding {
        // The name exactly as the exchange call passed it. Fetch compares against it to reuse
        // index without searching again.
        std::string column;
        // -1 when the result has no such column.
        int index;
    };
    std::vector<Binding> bindings;
    // Fetch resets this to 0 before each DoFieldExchange, and each fetching call advances it by
    // one.
    size_t nextExchange = 0;
    std::vector<std::string> missing;  // bound columns the result lacks

    // Linear search over the keys. " [Name] " trims to "Name" and matches the key "name". With
    // duplicate names the leftmost column wins. Returns -1 when there is no match.
    int Find(const char* column) const {
        std::string_view name = KWZDaoColumnName(column);
        for (size_t i = 0; i < columnKeys.size(); ++i) {
            const std::string& key = columnKeys[i];
            if (key.size() != name.size()) continue;
            size_t k = 0;
            while (k < key.size() && key[k] == std::tolower(static_cast<unsigned char>(name[k]))) ++k;
            if (k == key.size()) return static_cast<int>(i);
        }
        return -1;
    }
    // No bounds check: callers first check that m_lRow is a current row and that index is not
    // negative.
    const KWZDaoValue& At(size_t row, size_t column) const { return cells[row * columns + column]; }
};

namespace {

// Passed through KWZDaoExchange as an int and cast back. It picks the member type that Store
// writes.
enum ExchangeKind { kLong, kShort, kDouble, kBool, kText };

// A lone table name ("[Skills]" or Skills) stands for "SELECT * FROM" it, as the
// framework allows; any other text is a statement.
bool IsTableName(const std::string& sql) {
    // Blanks at either end are ignored; an empty or all-blank text is not a table name.
    size_t begin = 0, end = sql.size();
    while (begin < end && std::isspace(static_cast<unsigned char>(sql[begin]))) ++begin;
    while (end > begin && std::isspace(static_cast<unsigned char>(sql[end - 1]))) --end;
    if (begin == end) return false;
    // The first ']' must be the last byte: "[My Table]" is a name, "[a] WHERE x" is not.
    if (sql[begin] == '[') return sql.find(']', begin) == end - 1;
    // Letters, digits, '_' and bytes of 0x80 and above only. "Skills" passes; "SELECT 1" fails at
    // its blank.
    for (size_t i = begin; i < end; ++i) {
        unsigned char c = static_cast<unsigned char>(sql[i]);
        if (!std::isalnum(c) && c != '_' && c < 0x80) return false;
    }
    return true;
}

// Text is read by strtoll in base 10 and stops at the first non-digit, so "42abc" gives 42 and
// "abc" gives 0. Blobs and nulls give 0.
sqlite3_int64 AsInteger(const KWZDaoValue& v) {
    switch (v.type) {
        case SQLITE_INTEGER: return v.integer;
        // Cut toward zero: 2.9 gives 2 and -2.9 gives -2.
        case SQLITE_FLOAT: return static_cast<sqlite3_int64>(v.real);
        case SQLITE_TEXT: return std::strtoll(v.text.c_str(), nullptr, 10);
        default: return 0;
    }
}

// Text is read by strtod, so "3.5kg" gives 3.5. Blobs and nulls give 0.
double AsDouble(const KWZDaoValue& v) {
    switch (v.type) {
        case SQLITE_INTEGER: return static_cast<double>(v.integer);
        case SQLITE_FLOAT: return v.real;
        case SQLITE_TEXT: return std::strtod(v.text.c_str(), nullptr);
        default: return 0;
    }
}

// 32 bytes hold any 64-bit integer (at most 20 characters) and any %.15g output, such as "0.1" or
// "1e+20".
CString AsText(const KWZDaoValue& v) {
    char buffer[32];
    switch (v.type) {
        case SQLITE_INTEGER:
            std::snprintf(buffer, sizeof buffer, "%" PRId64, static_cast<int64_t>(v.integer));
            return buffer;
        case SQLITE_FLOAT:
            std::snprintf(buffer, sizeof buffer, "%.15g", v.real);
            return buffer;
        case SQLITE_TEXT:
        case SQLITE_BLOB: return CString(v.text);
        default: return CString();
    }
}

// Yes is stored as -1 by Jet; any value other than 0 reads as TRUE.
BOOL AsBool(const KWZDaoValue& v) {
    // Reals are tested as they are, so 0.5 reads TRUE. Going through AsInteger would cut it to 0
    // and give FALSE.
    if (v.type == SQLITE_FLOAT) return v.real != 0 ? TRUE : FALSE;
    return AsInteger(v) != 0 ? TRUE : FALSE;
}

// A null v stands for SQL null: number members get 0, BOOL gets FALSE and CString gets empty.
void Store(ExchangeKind kind, void* member, const KWZDaoValue* v) {
    static const KWZDaoValue null;
    const KWZDaoValue& value = v ? *v : null;
    switch (kind) {
        case kLong: *static_cast<LONG*>(member) = static_cast<LONG>(AsInteger(value)); break;
        case kShort: *static_cast<SHORT*>(member) = static_cast<SHORT>(AsInteger(value)); break;
        case kDouble: *static_cast<double*>(member) = AsDouble(value); break;
        case kBool: *static_cast<BOOL*>(member) = AsBool(value); break;
        case kText: *static_cast<CString*>(member) = AsText(value); break;
    }
}

// Column names are taken before the first step, and cells reserves one row. Every row is read
// before Open goes on. An error partway through throws, and Open's local result is then freed.
void ReadRows(sqlite3* db, sqlite3_stmt* stmt, KWZDaoResult& result) {
    result.columns = static_cast<size_t>(sqlite3_column_count(stmt));
    result.columnKeys.reserve(result.columns);
    result.cells.reserve(result.columns);
    for (size_t c = 0; c < result.columns; ++c)
        result.columnKeys.push_back(KWZDaoColumnKey(sqlite3_column_name(stmt, static_cast<int>(c))));
    int rc;
    while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
        for (size_t c = 0; c < result.columns; ++c) {
            int col = static_cast<int>(c);
            KWZDaoValue& v = result.cells.emplace_back();
            // The type is read before any accessor, because reading a value as another type may
            // convert what the engine holds.
            v.type = sqlite3_column_type(stmt, col);
            switch (v.type) {
                case SQLITE_INTEGER: v.integer = sqlite3_column_int64(stmt, col); break;
                case SQLITE_FLOAT: v.real = sqlite3_column_double(stmt, col); break;
                case SQLITE_TEXT:
                case SQLITE_BLOB: {
                    const void* bytes = v.type == SQLITE_TEXT ? static_cast<const void*>(sqlite3_column_text(stmt, col))
                                                              : sqlite3_column_blob(stmt, col);
                    // The size is asked for after the pointer, the order in which the engine's
                    // byte count matches those bytes.
                    int size = sqlite3_column_bytes(stmt, col);
                    // Empty text or blob leaves text empty; type still tells empty text apart from
                    // null.
                    if (bytes && size > 0) v.text.assign(static_cast<const char*>(bytes), static_cast<size_t>(size));
                    break;
                }
                default: break;
            }
        }
        ++result.rows;
    }
    // The loop ends on SQLITE_DONE or on an error; any code other than DONE throws.
    if (rc != SQLITE_DONE) KWZDaoThrowEngine(db, rc);
}

}  // namespace

// Strips spaces only (not tabs), then one pair of brackets: " [Skill ID] " gives "Skill ID", "[]"
// gives "". The view points into the caller's string.
std::string_view KWZDaoColumnName(const char* column) {
    std::string_view name(column ? column : "");
    while (!name.empty() && name.front() == ' ') name.remove_prefix(1);
    while (!name.empty() && name.back() == ' ') name.remove_suffix(1);
    if (name.size() >= 2 && name.front() == '[' && name.back() == ']') name = name.substr(1, name.size() - 2);
    return name;
}

// Lowercases through std::tolower, byte by byte.
std::string KWZDaoColumnKey(const char* column) {
    std::string key(KWZDaoColumnName(column));
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return key;
}

// The one exchange routine behind every DFX_ call.
void KWZDaoExchange(CDaoFieldExchange* pFX, LPCTSTR column, int kind, void* member) {
    // Parameter fields are skipped. A closed recordset has no result, so every call does nothing.
    if (!pFX || pFX->m_nFieldType == CDaoFieldExchange::param) return;
    CDaoRecordset* rs = pFX->m_prs;
    KWZDaoResult* result = rs ? rs->m_result.get() : nullptr;
    if (!result) return;
    auto exchangeKind = static_cast<ExchangeKind>(kind);
    const char* name = column ? column : "";

    // Each Bind call is recorded even when its column is missing, so bindings keep call order.
    // Open throws for the first missing name.
    if (pFX->m_nOperation == CDaoFieldExchange::Bind) {
        int index = result->Find(name);
        if (index < 0) result->missing.emplace_back(name);
        result->bindings.push_back({name, index});
        return;
    }
    // No current row: the member gets the null value.
    if (pFX->m_nOperation == CDaoFieldExchange::SetNull) {
        Store(exchangeKind, member, nullptr);
        return;
    }
    // Fetch: the n-th call reads the column bound by the n-th call at Open.
    size_t n = result->nextExchange++;
    // The fast path needs the same text, compared case-sensitively. Otherwise Find runs again, for
    // example when a DoFieldExchange skips a call and shifts the calls after it.
    int index = (n < result->bindings.size() && result->bindings[n].column == name) ? result->bindings[n].index
                                                                                      : result->Find(name);
    if (index < 0) KWZDaoThrow(kDaoErrItemNotFound, "Item not found in this collection: " + CString(name) + ".");
    // m_lRow is a valid row here, since Fetch sends a Fetch operation only when there is a current
    // row.
    Store(exchangeKind, member, &result->At(static_cast<size_t>(rs->m_lRow), static_cast<size_t>(index)));
}

// The trailing size and flag arguments of the DFX_ calls are ignored.
void DFX_Long(CDaoFieldExchange* pFX, LPCTSTR column, LONG& value, DWORD) { KWZDaoExchange(pFX, column, kLong, &value); }
void DFX_Short(CDaoFieldExchange* pFX, LPCTSTR column, SHORT& value, DWORD) { KWZDaoExchange(pFX, column, kShort, &value); }
void DFX_Double(CDaoFieldExchange* pFX, LPCTSTR column, double& value, DWORD) { KWZDaoExchange(pFX, column, kDouble, &value); }
void DFX_Bool(CDaoFieldExchange* pFX, LPCTSTR column, BOOL& value, DWORD) { KWZDaoExchange(pFX, column, kBool, &value); }
void DFX_Text(CDaoFieldExchange* pFX, LPCTSTR column, CString& value, int, DWORD) {
    KWZDaoExchange(pFX, column, kText, &value);
}

CDaoRecordset::CDaoRecordset(CDaoDatabase* database) : m_pDatabase(database) {}

// m_result frees the rows by itself.
CDaoRecordset::~CDaoRecordset() = default;

// Steps run in order: close, run the statement, bind, move to row 0. options is not read.
void CDaoRecordset::Open(int openType, LPCTSTR sql, int options) {
    Close();
    if (!m_pDatabase || !m_pDatabase->IsOpen())
        KWZDaoThrow(kDaoErrObjectClosed, "The recordset's database is not open.");
    if (openType == AFX_DAO_USE_DEFAULT_TYPE) openType = m_nDefaultType;

    std::string source = (sql && *sql) ? std::string(sql) : GetDefaultSQL().str();
    if (source.empty()) KWZDaoThrow(kDaoErrInvalidStatement, "The recordset has no statement and no default table.");
    // "Skills" becomes "SELECT * FROM Skills".
    std::string statement = (openType == dbOpenTable || IsTableName(source)) ? "SELECT * FROM " + source : source;

    auto result = std::make_unique<KWZDaoResult>();
    {
        // This block ends the statement's life before DoFieldExchange runs; every value has
        // already been copied into result.
        KWZDaoConnection& conn = *m_pDatabase->Connection();
        KWZDaoStatement stmt(conn, statement, true);
        // Statements that give no columns, such as an UPDATE, are refused.
        if (stmt.IsEmpty() || sqlite3_column_count(stmt.get()) == 0)
            KWZDaoThrow(kDaoErrInvalidStatement, "The statement of a recordset must give rows.");
        ReadRows(conn.db, stmt.get(), *result);
    }

    // Must come before Bind, because KWZDaoExchange reaches the result through rs->m_result.
    m_result = std::move(result);
    CDaoFieldExchange bind(CDaoFieldExchange::Bind, this);
    DoFieldExchange(&bind);
    // Closing before the throw leaves the recordset closed, not half bound.
    if (!m_result->missing.empty()) {
        CString missing = m_result->missing.front().c_str();
        Close();
        KWZDaoThrow(kDaoErrItemNotFound, "Item not found in this collection: " + missing + ".");
    }
    // Holds the expanded statement, with the prefix, not the text passed in.
    m_strSQL = statement.c_str();
    // With no rows this lands at EOF, and the SetNull exchange clears the members.
    MoveTo(0);
}

// On a closed recordset this only resets the position.
void CDaoRecordset::Close() {
    m_result.reset();
    m_lRow = 0;
    m_lVisited = 0;
}

BOOL CDaoRecordset::IsOpen() const { return m_result != nullptr; }

LONG CDaoRecordset::RowCount() const { return m_result ? static_cast<LONG>(m_result->rows) : 0; }

// An empty result is both BOF and EOF.
BOOL CDaoRecordset::IsBOF() const { return RowCount() == 0 || m_lRow < 0; }

BOOL CDaoRecordset::IsEOF() const { return RowCount() == 0 || m_lRow >= RowCount(); }

// Moves to a row, or to BOF (-1) or EOF (RowCount()), and copies the row's values into
// the bound members; with no current row the members read as null (0, "", FALSE).
void CDaoRecordset::MoveTo(LONG row) {
    m_lRow = row;
    // One past the furthest row reached: 1 just after Open of 5 rows, 5 after MoveLast.
    if (m_lRow >= 0 && m_lRow < RowCount() && m_lRow + 1 > m_lVisited) m_lVisited = m_lRow + 1;
    Fetch();
}

// Needs an open recordset, since m_result is dereferenced; every caller reaches it through MoveTo.
void CDaoRecordset::Fetch() {
    bool current = m_lRow >= 0 && m_lRow < RowCount();
    CDaoFieldExchange fx(current ? CDaoFieldExchange::Fetch : CDaoFieldExchange::SetNull, this);
    m_result->nextExchange = 0;
    DoFieldExchange(&fx);
}

namespace {
// Going forward from EOF or back from BOF throws. MoveNext from the last row is allowed and lands
// on EOF.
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

// Unlike MoveNext, this works from BOF or EOF as long as rows exist.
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

// Searches by name on each call, without the bindings, and leaves the members untouched. A bad
// name throws item-not-found even at EOF, because the name is checked before the row.
CString CDaoRecordset::GetFieldText(LPCTSTR column) const {
    if (!IsOpen()) KWZDaoThrow(kDaoErrObjectClosed, "The recordset is not open.");
    int index = m_result->Find(column);
    if (index < 0)
        KWZDaoThrow(kDaoErrItemNotFound, "Item not found in this collection: " + CString(column ? column : "") + ".");
    if (m_lRow < 0 || m_lRow >= RowCount()) KWZDaoThrow(kDaoErrNoCurrentRecord, "No current record.");
    return AsText(m_result->At(static_cast<size_t>(m_lRow), static_cast<size_t>(index)));
}

CString CDaoRecordset::GetDefaultDBName() { return CString(); }

// Empty here, so Open without a statement throws unless a subclass supplies one.
CString CDaoRecordset::GetDefaultSQL() { return CString(); }

// Binds nothing, so a base recordset only serves GetFieldText.
void CDaoRecordset::DoFieldExchange(CDaoFieldExchange*) {}

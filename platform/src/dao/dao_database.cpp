// CDaoDatabase: opening a database through the connection cache, running single
// statements, and listing the user tables.
#include <fcntl.h>
#include <string.h>
#include <strings.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "dao_internal.h"

namespace {

// The value of the PWD entry of a connect string such as ";PWD=secret". The password is
// the last entry and runs to the end of the string, so a password may hold ";" itself.
// A view into connect: the password is not copied, so no copy of it is left to wipe.
std::string_view PasswordOf(const CString& connect) {
    std::string_view text = connect.str();
    size_t begin = 0;
    while (begin <= text.size()) {
        size_t end = text.find(';', begin);
        if (end == std::string_view::npos) end = text.size();
        if (end - begin >= 4 && strncasecmp(text.data() + begin, "PWD=", 4) == 0) return text.substr(begin + 4);
        begin = end + 1;
    }
    return std::string_view();
}

// A table name as an SQL identifier; SQLite's brackets cannot hold a "]".
std::string QuotedIdentifier(const CString& name) {
    std::string quoted = "\"";
    for (char c : name.str()) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    return quoted + "\"";
}

void RequireOpen(const CDaoDatabase& db) {
    if (!db.IsOpen()) KWZDaoThrow(kDaoErrObjectClosed, "The database is not open.");
}

}  // namespace

CDaoDatabase::CDaoDatabase() = default;

CDaoDatabase::~CDaoDatabase() { Close(); }

void CDaoDatabase::Open(const CString& name, BOOL exclusive, BOOL readOnly, const CString& connect) {
    Close();
    m_conn = KWZDaoAcquireConnection(name, PasswordOf(connect), readOnly != FALSE);
    m_strName = name;
}

void CDaoDatabase::Create(const CString& name, const CString& locale, int /*options*/) {
    Close();
    const std::string path = name.str();
    if (path.empty()) KWZDaoThrow(kDaoErrCannotOpen, "A new database needs a file name.");
    // The file is reserved first, so an existing one is never touched.
    int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
        if (errno == EEXIST) KWZDaoThrow(kDaoErrCannotOpen, "Database '" + name + "' already exists.");
        KWZDaoThrow(kDaoErrCannotOpen, "Could not create file '" + name + "': " + CString(strerror(errno)) + ".");
    }
    ::close(fd);

    std::string_view password = PasswordOf(locale);
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_key(db, password.data(), static_cast<int>(password.size()));
    // Writing the first page makes the empty file an encrypted database.
    if (rc == SQLITE_OK)
        rc = sqlite3_exec(db, "CREATE TABLE kwz_new_database(x); DROP TABLE kwz_new_database;", nullptr, nullptr,
                          nullptr);
    CString error = rc == SQLITE_OK ? CString() : CString(db ? sqlite3_errmsg(db) : sqlite3_errstr(rc));
    sqlite3_close_v2(db);
    if (rc != SQLITE_OK) {
        ::unlink(path.c_str());
        KWZDaoThrow(kDaoErrCannotOpen, "Could not create database '" + name + "': " + error);
    }
    Open(name, FALSE, FALSE, locale);
}

void CDaoDatabase::Close() {
    m_conn.reset();  // the connection stays in the cache for the next Open
    m_strName.Empty();
    m_lRecordsAffected = 0;
    m_tableNames.clear();
    m_tableNamesRead = false;
}

BOOL CDaoDatabase::IsOpen() const { return m_conn != nullptr; }

CString CDaoDatabase::GetName() const { return m_strName; }

void CDaoDatabase::Execute(const CString& sql, int options) {
    RequireOpen(*this);
    m_tableNamesRead = false;  // the statement may create or drop a table
    KWZDaoStatement stmt(*m_conn, KWZDaoMapJetTypes(sql.str()), KWZDaoStatement::kOnce);
    if (stmt.IsEmpty())
        KWZDaoThrow(kDaoErrInvalidStatement,
                    "Invalid SQL statement; expected 'DELETE', 'INSERT', 'PROCEDURE', 'SELECT', or 'UPDATE'.");
    if (sqlite3_column_count(stmt.get()) > 0) KWZDaoThrow(kDaoErrSelectInExecute, "Cannot execute a select query.");
    const int before = sqlite3_total_changes(m_conn->db);
    int rc = sqlite3_step(stmt.get());
    KWZDaoNoteExecute();  // the statement may have changed the schema
    if (rc != SQLITE_DONE) KWZDaoThrowEngine(m_conn->db, rc);
    // The rows of the statement itself, not those its triggers wrote; the engine's count
    // of the last INSERT, UPDATE or DELETE stands only when this statement wrote a row.
    const bool wrote = sqlite3_total_changes(m_conn->db) != before;
    m_lRecordsAffected = wrote ? static_cast<LONG>(sqlite3_changes(m_conn->db)) : 0;
}

LONG CDaoDatabase::GetRecordsAffected() const { return m_lRecordsAffected; }

int CDaoDatabase::GetTableDefCount() {
    RequireOpen(*this);
    m_tableNames.clear();
    KWZDaoStatement stmt(*m_conn,
                         "SELECT name FROM sqlite_master WHERE type = 'table' AND name NOT LIKE 'sqlite\\_%' ESCAPE '\\' "
                         "ORDER BY name COLLATE NOCASE",
                         KWZDaoStatement::kSameText);
    int rc;
    while ((rc = sqlite3_step(stmt.get())) == SQLITE_ROW)
        m_tableNames.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(stmt.get(), 0)));
    if (rc != SQLITE_DONE) KWZDaoThrowEngine(m_conn->db, rc);
    m_tableNamesRead = true;
    return static_cast<int>(m_tableNames.size());
}

void CDaoDatabase::GetTableDefInfo(int index, CDaoTableDefInfo& info, DWORD infoOptions) {
    RequireOpen(*this);
    if (!m_tableNamesRead) GetTableDefCount();
    if (index < 0 || index >= static_cast<int>(m_tableNames.size()))
        KWZDaoThrow(kDaoErrItemNotFound, "Item not found in this collection.");
    info = CDaoTableDefInfo();
    info.m_strName = m_tableNames[static_cast<size_t>(index)];
    info.m_bUpdatable = m_conn->readOnly ? FALSE : TRUE;
    if (infoOptions & AFX_DAO_SECONDARY_INFO) {
        KWZDaoStatement stmt(*m_conn, "SELECT count(*) FROM " + QuotedIdentifier(info.m_strName),
                             KWZDaoStatement::kSameText);
        int rc = sqlite3_step(stmt.get());
        if (rc != SQLITE_ROW) KWZDaoThrowEngine(m_conn->db, rc);
        info.m_lRecordCount = static_cast<LONG>(sqlite3_column_int64(stmt.get(), 0));
    }
}

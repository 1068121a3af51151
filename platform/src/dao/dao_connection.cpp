// The process-wide cache of SQLCipher connections (each connection's cache of prepared
// statements is in dao_statements.cpp). Deriving a database key is slow on purpose
// (tens of milliseconds), so a file opened once stays open for the process: a later
// Open of the same file with the same password reuses the connection, after checking
// that the file is still the one that was opened and, for a connection the engine could
// open for reading only, that the file has not become writable since.
#include <fcntl.h>
#include <limits.h>
#include <stdlib.h>
#include <string.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "dao_internal.h"

namespace {

constexpr size_t kNameMemoSize = 1024;       // remembered canonical paths
constexpr int kBusyTimeoutMs = 5000;

struct ConnectionCache {
    std::mutex mutex;
    // Path as the caller gave it -> canonical path, so that a repeated Open costs one
    // stat instead of a walk over every folder of the path.
    std::unordered_map<std::string, std::string> canonicalByName;
    std::unordered_multimap<std::string, std::shared_ptr<KWZDaoConnection>> byPath;
};

// Never destroyed: connections live until the process ends, and closing them during
// static destruction could run after the crypto library has shut down.
ConnectionCache& Cache() {
    static auto* cache = new ConnectionCache;
    return *cache;
}

CString Quoted(const CString& path) { return "'" + path + "'"; }

// The first 16 bytes of an SQLite file that is not encrypted.
bool HasPlainSqliteHeader(const std::string& path) {
    FILE* f = fopen(path.c_str(), "rb");
    if (!f) return false;
    char header[16] = {};
    size_t n = fread(header, 1, sizeof header, f);
    fclose(f);
    return n == sizeof header && std::memcmp(header, "SQLite format 3", 16) == 0;
}

void CloseQuietly(sqlite3* db) {
    if (db) sqlite3_close_v2(db);
}

// Refuses an engine without encryption: a plain SQLite would open the files unprotected.
void RequireSqlCipher(sqlite3* db) {
    sqlite3_stmt* stmt = nullptr;
    bool answered = false;
    if (sqlite3_prepare_v2(db, "PRAGMA cipher_version", -1, &stmt, nullptr) == SQLITE_OK && stmt &&
        sqlite3_step(stmt) == SQLITE_ROW) {
        const unsigned char* version = sqlite3_column_text(stmt, 0);
        answered = version && *version;
    }
    sqlite3_finalize(stmt);
    if (!answered)
        KWZDaoThrow(kDaoErrWrongEngine,
                    "The database engine is not SQLCipher (PRAGMA cipher_version gives no answer); "
                    "encrypted databases cannot be opened.");
}

// knownDatabase: the file is open under another key, so it is a database and a key that
// fails on it is wrong. Otherwise a failing key and a file of other bytes look alike.
std::shared_ptr<KWZDaoConnection> OpenConnection(const CString& name, const std::string& canonical,
                                                 std::string_view password, bool readOnly,
                                                 const struct stat& st, bool knownDatabase) {
    if (st.st_size == 0)  // an empty file is no database; keying it would create one
        KWZDaoThrow(kDaoErrUnrecognizedFormat, "Unrecognized database format " + Quoted(name) + ".");

    // The connection object holds the engine's handle from the start, so that whatever
    // fails below, running out of memory included, closes it with the object.
    auto conn = std::make_shared<KWZDaoConnection>();
    // Without the engine's mutex: every user of the connection holds its engineMutex.
    int flags = (readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE) | SQLITE_OPEN_PRIVATECACHE |
                SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(canonical.c_str(), &conn->db, flags, KWZDaoFileLayer());  // never SQLITE_OPEN_CREATE
    sqlite3* db = conn->db;
    if (rc != SQLITE_OK) {
        CString detail = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
        KWZDaoThrow(kDaoErrCannotOpen, "Could not open file " + Quoted(name) + ": " + detail + ".");
    }
    RequireSqlCipher(db);
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    if (!password.empty()) {
        rc = sqlite3_key(db, password.data(), static_cast<int>(password.size()));
        if (rc != SQLITE_OK) KWZDaoThrowEngine(db, rc);
    }
    // The key is only tried on the first read: a wrong one shows here, not later.
    rc = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr);
    if (rc == SQLITE_NOTADB) {
        if (HasPlainSqliteHeader(canonical))
            KWZDaoThrow(kDaoErrUnrecognizedFormat,
                        "Unrecognized database format " + Quoted(name) + " (the file is not encrypted).");
        KWZDaoThrow(kDaoErrBadPassword, knownDatabase ? "Not a valid password."
                                                      : "Not a valid password, or the file is not a database.");
    }
    if (rc != SQLITE_OK) KWZDaoThrowEngine(db, rc);
    conn->path = canonical;
    conn->password.assign(password);
    conn->readOnly = readOnly;
    conn->engineReadOnly = !readOnly && sqlite3_db_readonly(db, "main") == 1;
    conn->device = st.st_dev;
    conn->inode = st.st_ino;
    return conn;
}

void ForgetPath(ConnectionCache& cache, const std::string& canonical) { cache.byPath.erase(canonical); }

// A connection the engine opened for reading only, although writing was asked for, whose
// file the process (by its effective user) may write now.
bool MayWriteNow(const KWZDaoConnection& conn) {
    return conn.engineReadOnly && faccessat(AT_FDCWD, conn.path.c_str(), W_OK, AT_EACCESS) == 0;
}

}  // namespace

void KWZDaoThrow(LONG code, const CString& description) { throw CDaoException(code, description); }

void KWZDaoThrowEngine(sqlite3* db, int rc) {
    CString text = db ? sqlite3_errmsg(db) : sqlite3_errstr(rc);
    throw CDaoException(rc, text);
}

CDaoException::CDaoException(LONG code, CString description, CString source) {
    m_errorInfo.m_lErrorCode = code;
    m_errorInfo.m_strDescription = description;
    m_errorInfo.m_strSource = source;
}

CString CDaoException::GetErrorMessage() const { return m_errorInfo.m_strDescription; }

KWZDaoConnection::~KWZDaoConnection() {
    for (CachedStatement& entry : statements) sqlite3_finalize(entry.stmt);
    CloseQuietly(db);
    if (!password.empty()) explicit_bzero(password.data(), password.size());
}

std::shared_ptr<KWZDaoConnection> KWZDaoAcquireConnection(const CString& name, std::string_view password,
                                                          bool readOnly) {
    ConnectionCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    const std::string& given = name.str();

    struct stat st {};
    if (given.empty() || stat(given.c_str(), &st) != 0) {
        int err = given.empty() ? ENOENT : errno;
        auto memo = cache.canonicalByName.find(given);
        if (memo != cache.canonicalByName.end()) {  // a cached file that is gone: drop it
            ForgetPath(cache, memo->second);
            cache.canonicalByName.erase(memo);
        }
        if (err == ENOENT || err == ENOTDIR)
            KWZDaoThrow(kDaoErrFileNotFound, "Could not find file " + Quoted(name) + ".");
        KWZDaoThrow(kDaoErrCannotOpen, "Could not open file " + Quoted(name) + ": " + CString(strerror(err)) + ".");
    }
    if (S_ISDIR(st.st_mode))
        KWZDaoThrow(kDaoErrUnrecognizedFormat, Quoted(name) + " is a folder, not a database file.");

    // A repeated Open reads the canonical path in place, in the memo, and copies no path;
    // the pointer to it is taken again whenever the memo changes.
    auto canonicalOf = [&](bool fresh) -> const std::string& {
        auto memo = cache.canonicalByName.find(given);
        if (!fresh && memo != cache.canonicalByName.end()) return memo->second;
        char buffer[PATH_MAX];
        std::string canonical = realpath(given.c_str(), buffer) ? std::string(buffer) : given;
        if (cache.canonicalByName.size() >= kNameMemoSize) cache.canonicalByName.clear();
        return cache.canonicalByName[given] = std::move(canonical);
    };

    const std::string* canonical = &canonicalOf(false);
    for (int attempt = 0; attempt < 2; ++attempt) {
        bool stale = false;
        auto range = cache.byPath.equal_range(*canonical);
        for (auto it = range.first; it != range.second; ++it) {
            KWZDaoConnection& conn = *it->second;
            if (conn.readOnly != readOnly || conn.password != password) continue;
            if (conn.device == st.st_dev && conn.inode == st.st_ino && !MayWriteNow(conn)) {
                ++KWZDaoCacheCounters().connectionsReused;
                return it->second;
            }
            // The file was replaced since it was opened, or may be written now by a user
            // who could only read it then: it is opened anew.
            cache.byPath.erase(it);
            stale = true;
            break;
        }
        if (!stale) break;
        std::string before = *canonical;
        canonical = &canonicalOf(true);  // the name may lead elsewhere now
        if (*canonical == before) break;
    }

    bool knownDatabase = false;
    for (auto [it, end] = cache.byPath.equal_range(*canonical); it != end; ++it)
        knownDatabase |= it->second->device == st.st_dev && it->second->inode == st.st_ino;
    auto conn = OpenConnection(name, *canonical, password, readOnly, st, knownDatabase);
    ++KWZDaoCacheCounters().connectionsOpened;
    cache.byPath.emplace(*canonical, conn);
    return conn;
}

KWZDaoCounters& KWZDaoCacheCounters() {
    static KWZDaoCounters counters;
    return counters;
}

KWZDaoCacheStats AfxDaoGetCacheStats() {
    const KWZDaoCounters& counters = KWZDaoCacheCounters();
    KWZDaoCacheStats stats;
    stats.lConnectionsOpened = counters.connectionsOpened;
    stats.lConnectionsReused = counters.connectionsReused;
    stats.lStatementsPrepared = counters.statementsPrepared;
    stats.lStatementsReused = counters.statementsReused;
    return stats;
}

void AfxDaoTerm() {
    ConnectionCache& cache = Cache();
    std::lock_guard lock(cache.mutex);
    cache.byPath.clear();  // a connection still held by an open database closes with it
    cache.canonicalByName.clear();
}

// Pieces of the database stand-in shared by its source files: the cached SQLCipher
// connection with its cache of prepared statements, the engine's error numbers, the
// cache counters, and the mapping of Jet column types. Not part of the platform's
// interface.
#pragma once

// sqlite3_key is declared only for builds with the codec; SQLCipher always has it.
#ifndef SQLITE_HAS_CODEC
#define SQLITE_HAS_CODEC 1
#endif
#include <sqlcipher/sqlite3.h>
#include <sys/types.h>

#include <atomic>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <unordered_map>

#include "dao_literals.h"
#include "platform/dao.h"

// The database engine's error numbers for the failures the stand-in reports itself;
// failures of a statement carry SQLite's result code instead.
enum : LONG {
    kDaoErrNoCurrentRecord = 3021,
    kDaoErrFileNotFound = 3024,
    kDaoErrBadPassword = 3031,
    kDaoErrCannotOpen = 3051,
    kDaoErrSelectInExecute = 3065,
    kDaoErrInvalidStatement = 3129,
    kDaoErrItemNotFound = 3265,
    kDaoErrUnrecognizedFormat = 3343,
    kDaoErrObjectClosed = 3420,
    kDaoErrWrongEngine = 3447,
};

[[noreturn]] void KWZDaoThrow(LONG code, const CString& description);
// Throws the connection's last error (SQLite's message) as a CDaoException.
[[noreturn]] void KWZDaoThrowEngine(sqlite3* db, int rc);

// One open SQLCipher connection, cached for the process (see dao_connection.cpp).
struct KWZDaoConnection {
    KWZDaoConnection() = default;
    KWZDaoConnection(const KWZDaoConnection&) = delete;
    KWZDaoConnection& operator=(const KWZDaoConnection&) = delete;
    ~KWZDaoConnection();

    sqlite3* db = nullptr;
    // The engine is told to leave the connection unguarded (its own lock would be taken
    // and released by every call that reads a value); each user holds this one instead,
    // for as long as it holds a statement. It also guards the statement cache.
    std::recursive_mutex engineMutex;
    std::string path;      // canonical path of the file
    std::string password;  // compared when the connection is reused; wiped on close, never shown
    bool readOnly = false;
    // Writing was asked for, but the engine opened the file for reading only (the user
    // could not write it then).
    bool engineReadOnly = false;
    dev_t device = 0;      // identity of the file when it was opened
    ino_t inode = 0;

    // Prepared statements by SQL text, most recently used first. A statement is lent to
    // one user at a time; a second user of the same text gets a statement of its own.
    struct CachedStatement {
        std::string sql;
        sqlite3_stmt* stmt = nullptr;
        bool inUse = false;
    };
    std::list<CachedStatement> statements;
    std::unordered_map<std::string, std::list<CachedStatement>::iterator> statementIndex;

    // Whether the schema lets a literal stand as a parameter (see dao_statements.cpp),
    // as found when the process's count of Execute calls was schemaCheckedAt (0: never).
    std::atomic<unsigned long> schemaCheckedAt{0};
    std::atomic<bool> schemaPlain{false};
};

// Counters behind AfxDaoGetCacheStats.
struct KWZDaoCounters {
    std::atomic<LONG> connectionsOpened{0}, connectionsReused{0}, statementsPrepared{0}, statementsReused{0};
};
KWZDaoCounters& KWZDaoCacheCounters();

// Opens name through the process-wide connection cache (see dao_connection.cpp).
// password is compared with the cached connections' and copied only into a new one.
std::shared_ptr<KWZDaoConnection> KWZDaoAcquireConnection(const CString& name, std::string_view password,
                                                          bool readOnly);

// A prepared statement lent by a connection's cache (see dao_statements.cpp), reset and
// given back when this object goes. Throws CDaoException when the text does not compile
// or holds more than one statement.
class KWZDaoStatement {
public:
    enum Reuse {
        kOnce,      // prepared for this use alone
        kSameText,  // lent from the cache by its text
        kSameShape, // a query: lent by its text with its literal values as parameters,
                    // which are bound; by its own text when that cannot be done
    };
    KWZDaoStatement(KWZDaoConnection& conn, const std::string& sql, Reuse reuse);
    ~KWZDaoStatement();
    KWZDaoStatement(const KWZDaoStatement&) = delete;
    KWZDaoStatement& operator=(const KWZDaoStatement&) = delete;

    sqlite3_stmt* get() const { return m_stmt; }
    // False for a text that holds no statement at all (blank, or only comments).
    bool IsEmpty() const { return m_stmt == nullptr; }

private:
    void Lend(const std::string& sql, bool cached);
    bool LendByShape(const std::string& sql);
    bool BindLiterals();
    void GiveBack();

    KWZDaoConnection& m_conn;
    std::unique_lock<std::recursive_mutex> m_lock;  // first in, last out: held while lent
    sqlite3_stmt* m_stmt = nullptr;
    KWZDaoConnection::CachedStatement* m_entry = nullptr;  // null: owned here, finalized at the end
    std::unique_ptr<KWZDaoParameterized> m_shape;           // bound values live here while lent
};

// Every Execute may change a schema: statements sharing by shape check it again.
void KWZDaoNoteExecute();

// The name of the file layer the stand-in opens its connections with (registered on the
// first call), or null to use the engine's default (dao_file_layer.cpp).
const char* KWZDaoFileLayer();

// CREATE TABLE with Jet column types becomes CREATE TABLE with SQLite's; any other
// statement comes back unchanged.
std::string KWZDaoMapJetTypes(const std::string& sql);

// Quoted texts and names as the engine reads them: '…', "…" and `…` with a doubled quote
// standing for itself inside, […] without. KWZDaoSkipQuoted gives the position just past
// the one that starts at i, or the end of s when it is not closed (dao_jet_types.cpp).
bool KWZDaoIsQuote(char c);
size_t KWZDaoSkipQuoted(const std::string& s, size_t i);

// Column names compare without regard to case and without their brackets: the name
// without brackets and surrounding blanks.
std::string_view KWZDaoColumnName(std::string_view column);

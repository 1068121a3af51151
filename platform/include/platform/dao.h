// Database access in the manner of the framework's DAO classes, over SQLite encrypted
// by SQLCipher. A database file is never created by Open (only by Create): a missing
// file, a wrong password or a file that is not a database all fail with CDaoException.
// Jet column types in CREATE TABLE are mapped to SQLite's by Execute.
#pragma once
#include <memory>
#include <vector>

#include "platform/api.h"
#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/exceptions.h"
#include "platform/wintypes.h"

// Recordset types and options (values as the framework's).
enum { dbOpenTable = 1, dbOpenDynaset = 2, dbOpenSnapshot = 4 };
enum { dbDenyWrite = 0x1, dbDenyRead = 0x2, dbReadOnly = 0x4, dbAppendOnly = 0x8, dbFailOnError = 0x80 };
#define AFX_DAO_USE_DEFAULT_TYPE (-1)
#define AFX_DAO_PRIMARY_INFO 0x00000001
#define AFX_DAO_SECONDARY_INFO 0x00000002
#define AFX_DAO_ALL_INFO 0x00000003
#define AFX_DAO_ENABLE_FIELD_CACHE 0x01
#define AFX_DAO_DISABLE_FIELD_CACHE 0x02

struct KWZ_PLATFORM_API CDaoErrorInfo {
    LONG m_lErrorCode = 0;
    CString m_strSource;
    CString m_strDescription;
};

class KWZ_PLATFORM_API CDaoException : public CException {
public:
    CDaoException() = default;
    CDaoException(LONG code, CString description, CString source = "DAO.Database");
    // The engine's text, as a message box shows it.
    CString GetErrorMessage() const override;
    CDaoErrorInfo m_errorInfo;
};

struct KWZ_PLATFORM_API CDaoTableDefInfo {
    CString m_strName;
    BOOL m_bUpdatable = TRUE;
    LONG m_lAttributes = 0;
    LONG m_lRecordCount = 0;
};

struct KWZDaoConnection;  // an open SQLCipher connection, shared by every CDaoDatabase on one file

class KWZ_PLATFORM_API CDaoDatabase : public CObject {
public:
    CDaoDatabase();
    ~CDaoDatabase() override;
    CDaoDatabase(const CDaoDatabase&) = delete;
    CDaoDatabase& operator=(const CDaoDatabase&) = delete;

    // connect is ";PWD=<password>" (the only part read; the password runs to the end of
    // the text, ";" included). Throws CDaoException.
    // Opened connections stay cached for the process, so a second Open of the same
    // file with the same password does not pay for key derivation again. The exclusive
    // flag is accepted and ignored: a cached connection is shared.
    virtual void Open(const CString& name, BOOL exclusive = FALSE, BOOL readOnly = FALSE,
                      const CString& connect = CString());
    virtual void Close();
    // Makes a new, empty database file, encrypted with the password of the ";PWD=" part
    // of locale (the framework takes a new database's password there), and opens it.
    // Never replaces anything: a name that exists already fails, and a file that could
    // not be made whole is removed again. Throws CDaoException.
    void Create(const CString& name, const CString& locale, int options = 0);
    BOOL IsOpen() const;
    CString GetName() const;

    // Runs one statement; Jet column types in CREATE TABLE are mapped. Throws CDaoException.
    void Execute(const CString& sql, int options = dbFailOnError);
    // Number of rows the last Execute inserted, changed or deleted itself (rows its
    // triggers wrote are not counted); 0 after a statement that writes no row.
    LONG GetRecordsAffected() const;

    // User tables of the database, ordered by name without regard to case.
    int GetTableDefCount();
    void GetTableDefInfo(int index, CDaoTableDefInfo& info, DWORD infoOptions = AFX_DAO_PRIMARY_INFO);

    KWZDaoConnection* Connection() const { return m_conn.get(); }

private:
    std::shared_ptr<KWZDaoConnection> m_conn;
    CString m_strName;
    LONG m_lRecordsAffected = 0;
    std::vector<CString> m_tableNames;
    bool m_tableNamesRead = false;
};

class CDaoRecordset;

// Field exchange between a recordset's members and the columns of its current row.
class KWZ_PLATFORM_API CDaoFieldExchange {
public:
    enum FieldType { none = 0, outputColumn = 1, param = 2 };
    enum Operation { Bind, Fetch, SetNull };
    CDaoFieldExchange(Operation op, CDaoRecordset* recordset) : m_nOperation(op), m_prs(recordset) {}
    void SetFieldType(UINT fieldType) { m_nFieldType = fieldType; }

    UINT m_nFieldType = none;
    Operation m_nOperation;
    CDaoRecordset* m_prs;
};

// Exchange calls: the column is named as in SQL, brackets allowed ("[Identifier]").
KWZ_PLATFORM_API void DFX_Long(CDaoFieldExchange* pFX, LPCTSTR column, LONG& value, DWORD bindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
KWZ_PLATFORM_API void DFX_Short(CDaoFieldExchange* pFX, LPCTSTR column, SHORT& value, DWORD bindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
KWZ_PLATFORM_API void DFX_Double(CDaoFieldExchange* pFX, LPCTSTR column, double& value, DWORD bindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
KWZ_PLATFORM_API void DFX_Bool(CDaoFieldExchange* pFX, LPCTSTR column, BOOL& value, DWORD bindOptions = AFX_DAO_ENABLE_FIELD_CACHE);
KWZ_PLATFORM_API void DFX_Text(CDaoFieldExchange* pFX, LPCTSTR column, CString& value, int preAllocLength = 255,
                               DWORD bindOptions = AFX_DAO_ENABLE_FIELD_CACHE);

struct KWZDaoResult;  // the rows a recordset's statement gave

class KWZ_PLATFORM_API CDaoRecordset : public CObject {
public:
    explicit CDaoRecordset(CDaoDatabase* database = nullptr);
    ~CDaoRecordset() override;
    CDaoRecordset(const CDaoRecordset&) = delete;
    CDaoRecordset& operator=(const CDaoRecordset&) = delete;

    // Runs sql (or "SELECT * FROM " + GetDefaultSQL() when sql is null or empty) on the
    // recordset's open database and moves to the first row. Every column that
    // DoFieldExchange binds must exist in the result. Throws CDaoException.
    virtual void Open(int openType = AFX_DAO_USE_DEFAULT_TYPE, LPCTSTR sql = nullptr, int options = 0);
    virtual void Close();
    BOOL IsOpen() const;

    BOOL IsBOF() const;
    BOOL IsEOF() const;
    void MoveNext();
    void MovePrev();
    void MoveFirst();
    void MoveLast();
    // Rows visited so far, as the engine counts them: after MoveLast, every row.
    LONG GetRecordCount() const;

    // A column of the current row by name, for readers that bind nothing.
    CString GetFieldText(LPCTSTR column) const;

    virtual CString GetDefaultDBName();
    virtual CString GetDefaultSQL();
    virtual void DoFieldExchange(CDaoFieldExchange* pFX);

    CDaoDatabase* m_pDatabase;
    UINT m_nFields = 0;
    int m_nDefaultType = dbOpenDynaset;
    CString m_strSQL;

private:
    friend void KWZDaoExchange(CDaoFieldExchange*, LPCTSTR, int, void*);
    void Fetch();
    void MoveTo(LONG row);
    LONG RowCount() const;
    std::unique_ptr<KWZDaoResult> m_result;
    LONG m_lRow = 0;       // current row; -1 before the first (BOF), RowCount() after the last (EOF)
    LONG m_lVisited = 0;   // highest row reached + 1
};

// Counters of the process-wide connection and statement caches, for tests and
// benchmarks: every opened connection derived its key once.
struct KWZ_PLATFORM_API KWZDaoCacheStats {
    LONG lConnectionsOpened = 0;   // Opens that opened the file and derived its key
    LONG lConnectionsReused = 0;   // Opens served by a cached connection
    LONG lStatementsPrepared = 0;
    LONG lStatementsReused = 0;
};
KWZ_PLATFORM_API KWZDaoCacheStats AfxDaoGetCacheStats();

// Closes the cached connections (those still used by an open CDaoDatabase close with
// it). Connections otherwise live until the process ends.
KWZ_PLATFORM_API void AfxDaoTerm();

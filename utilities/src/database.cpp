// Opening a game database and a recordset with the system's connect string and options.
// The engine's error is discarded: callers report a failure themselves.
#include <string.h>

#include "KWZUtilities.h"
#include "platform/dao.h"
#include "platform/install_settings.h"

namespace {

// ";PWD=" + the installation's database password, built once when the library loads and
// wiped when it unloads. It is handed to the database engine only, never shown or logged.
class ConnectString {
public:
    ConnectString() : m_text(";PWD=" + KWZGetInstallSetting("Database", "Password", "")) {}
    ~ConnectString() { explicit_bzero(m_text.GetBuffer(0), static_cast<size_t>(m_text.GetLength())); }
    ConnectString(const ConnectString&) = delete;
    ConnectString& operator=(const ConnectString&) = delete;

    const CString& Text() const { return m_text; }

private:
    CString m_text;
};

ConnectString g_connect;

}  // namespace

int OpenDatabase(CDaoDatabase* database, CString path) {
    if (database == nullptr) return FALSE;
    try {
        database->Open(path, FALSE, FALSE, g_connect.Text());
        return TRUE;
    } catch (CDaoException&) {
        return FALSE;
    }
}

int OpenRecordSet(CDaoRecordset* recordset, CString sql) {
    if (recordset == nullptr) return FALSE;
    try {
        // Always a read-only dynaset, whatever default type the recordset class declares.
        recordset->Open(dbOpenDynaset, sql, dbReadOnly);
        return TRUE;
    } catch (CDaoException&) {
        return FALSE;
    }
}

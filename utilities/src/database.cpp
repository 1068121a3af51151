// Opening a game database and a recordset with the system's connect string and options.
// The engine's error is discarded: callers report a failure themselves.
#include "KWZUtilities.h"
#include "platform/dao.h"
#include "platform/install_settings.h"

namespace {

// Taken once when the library loads, so every later open uses the same connect string.
const CString& g_connect = KWZGetDatabaseConnectString();

}  // namespace

int OpenDatabase(CDaoDatabase* database, CString path) {
    if (database == nullptr) return FALSE;
    try {
        database->Open(path, FALSE, FALSE, g_connect);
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

// The key record of the direct database readers and the opening they share.
#include "records/record_key.h"

#include "KWZUtilities.h"
#include "kwz_codes.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "platform/winapp.h"

CRecordKey::CRecordKey() : m_lIdentifier(0), m_lNumbers{} {}

CRecordKey::~CRecordKey() = default;

CString DatabaseFileName(const CString& databaseKey) {
    return AfxGetApp()->GetProfileString(PROFILE_DATABASE, databaseKey, "");
}

bool OpenDatabaseOfKey(CDaoDatabase& database, const CString& databaseKey) {
    // GetDatabaseDir keeps the file name inside the database folder.
    return OpenDatabase(&database, GetDatabaseDir(DatabaseFileName(databaseKey))) != 0;
}

void ShowDatabaseOpenFailure(const CString& fileName) {
    AfxMessageBox("Failure to open Database: " + fileName, MB_ICONSTOP);
}

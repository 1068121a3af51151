// CRecordKey, the key that carries a row's identifier and its database key (the source
// code the profile maps to a database file) into the model's direct database readers,
// and the opening that those readers share.
#pragma once
#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CDaoDatabase;

class CRecordKey : public CObject {
public:
    CRecordKey();
    ~CRecordKey() override;
    CRecordKey(const CRecordKey&) = delete;
    CRecordKey& operator=(const CRecordKey&) = delete;

    void SetIdentifier(LONG identifier) { m_lIdentifier = identifier; }
    LONG GetIdentifier() const { return m_lIdentifier; }
    // The database key travels in the first text.
    void SetDatabase(CString databaseKey) { m_strTexts[0] = databaseKey; }
    CString GetDatabase() const { return m_strTexts[0]; }

protected:
    LONG m_lIdentifier;
    CString m_strTexts[17];  // only the first is used
    LONG m_lNumbers[3];      // unused
};

// The database file name that the running program's profile gives a database key
// (section "DATABASE"), empty when the key is unknown.
CString DatabaseFileName(const CString& databaseKey);

// Opens the game database that the key names (its file in the database folder). False
// when it cannot be opened; each reader shows its own message then.
bool OpenDatabaseOfKey(CDaoDatabase& database, const CString& databaseKey);

// The message of the readers that name the file: "Failure to open Database: " + name,
// with the stop icon.
void ShowDatabaseOpenFailure(const CString& fileName);

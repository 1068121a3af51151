// The model's database helpers: free functions that reach the game databases without a
// model object of their own. The editor numbers new records with GetTableRecordCount and
// names tables with GetTableNameForType; the others read one row into a data record or a
// summary of three texts, or a super power's cost from its row.
//
// The database key (the source code the profile maps to a database file) and the row's
// identifier arrive in a CRecordKey (the model's own key record); records and keys belong
// to the caller. Every query names its table through GetTableNameForType, which refuses a
// name that cannot stand between brackets: no statement is built on such a name.
#pragma once
#include "model/code_tables.h"  // GetTableNameForType
#include "model/skill_record.h"  // LoadMartialArtsStyleMembers, CSkillData
#include "platform/cobject.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Skill_Base;
class CRecordKey;
class ITEM_Racial_EnhLim;

// Three texts that summarise a row; which columns they hold depends on the kind of
// record (CreateRecordFromTable).
class CRecordSummary : public CObject {
public:
    CRecordSummary();
    ~CRecordSummary() override;
    CRecordSummary(const CRecordSummary&) = delete;
    CRecordSummary& operator=(const CRecordSummary&) = delete;

    void SetFirstText(CString text) { m_strFirstText = text; }
    void SetSecondText(CString text) { m_strSecondText = text; }
    void SetThirdText(CString text) { m_strThirdText = text; }
    CString GetFirstText() const { return m_strFirstText; }
    CString GetSecondText() const { return m_strSecondText; }
    CString GetThirdText() const { return m_strThirdText; }

protected:
    CString m_strFirstText;
    CString m_strSecondText;
    CString m_strThirdText;
};

// The number of rows of the table that the type code (or sub-table name) names, in the
// database that the key names. 0, after the message "Failure to open Database!" or
// "Failure to open Recordset!" (stop icon), when either cannot be opened (a name that
// cannot name a table counts as a recordset that does not open).
LONG GetTableRecordCount(CString typeCode, CString databaseKey);

// Copies [Identifier], [ID] and [Cost] of the row that key names in the enhancement or
// limitation table of tableCode into record. FALSE after "Failure to open Database!"
// when the database does not open; FALSE without a message when the query cannot run.
// Without a matching row the record stays as it was and the result is TRUE.
BOOL GetRecordsetForTable(ITEM_Racial_EnhLim* record, CString tableCode, CRecordKey* key);

// Looks the row up through the table class that kindCode chooses and copies three of its
// texts into record (see the table in model_database.cpp). TRUE also when nothing is
// found (the search processor reports a database that does not open) and for a kind
// that names no table; FALSE only for an enhancement or limitation row that cannot be
// read, and for null arguments.
BOOL CreateRecordFromTable(CRecordSummary* record, CString tableCode, CRecordKey* key, CString kindCode);

// A super power's cost read from its row's [Power Cost]: the whole text for a
// single-cost power (style 35), the cost per level after the "+" for a power with a base
// cost (style 36), else 0. 0 without a lookup for an item that is no super power.
double GetSuperPowerCost(CChar_Skill_Base* item);

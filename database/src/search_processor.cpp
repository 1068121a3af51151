// The search processor: opening the game database a table object names, running its
// SELECT into result records, executing its write statements, and listing sub-tables.
//
// Every operation opens the database anew and closes it before it returns; the database
// layer keeps the opened connections of the process, so only the first opening of a
// file pays for its key derivation and a later search costs only its query.
#include "database/search_processor.h"

#include <algorithm>
#include <memory>
#include <new>
#include <vector>

#include "KWZUtilities.h"
#include "database/search_results.h"
#include "platform/install_settings.h"
#include "platform/msgbox.h"
#include "platform/winapp.h"

namespace {

constexpr const char* kDatabaseSection = "DATABASE";
constexpr int kMaxEngineText = 255;
// The engine's number for a statement it cannot run because there is none.
constexpr LONG kErrNoStatement = 3129;

// text cut to at most count bytes without splitting a UTF-8 character.
CString CutText(const CString& text, int count) {
    if (text.GetLength() <= count) return text;
    int end = count;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.Left(end);
}

// Closes a recordset that is still open when its database is about to go.
struct RecordsetCloser {
    CDaoRecordset* recordset;
    ~RecordsetCloser() {
        if (recordset && recordset->IsOpen()) recordset->Close();
    }
};

CSearchProcessor* g_pSearchProcessor = nullptr;

}  // namespace

// ---- ITEM_Table_Name ----

ITEM_Table_Name::ITEM_Table_Name(CString tableName) : m_strTableName(tableName) {}

ITEM_Table_Name::~ITEM_Table_Name() = default;

// ---- CSearchProcessor ----

CSearchProcessor::CSearchProcessor() = default;

CSearchProcessor::~CSearchProcessor() = default;

CSearchProcessor* GetSearchProcessor() {
    if (g_pSearchProcessor == nullptr) {
        g_pSearchProcessor = new (std::nothrow) CSearchProcessor;
        if (g_pSearchProcessor == nullptr) {
            AfxMessageBox("Error creating Search Processor!", MB_OK);
            return nullptr;
        }
    }
    return g_pSearchProcessor;
}

bool CSearchProcessor::OpenSearchDatabase(CDaoDatabase* database, CString path) {
    try {
        database->Open(path, FALSE, FALSE, KWZGetDatabaseConnectString());
        return true;
    } catch (CDaoException& e) {
        AfxMessageBox(CutText(e.GetErrorMessage(), kMaxEngineText), MB_ICONSTOP);
        return false;
    }
}

bool CSearchProcessor::OpenTableDatabase(TBL_Base* table, CDaoDatabase* database) {
    CString name = AfxGetApp()->GetProfileString(kDatabaseSection, table->GetDatabase(), "");
    if (OpenSearchDatabase(database, GetDatabaseDir(name))) return true;
    AfxMessageBox("Failure to open Database: " + name, MB_ICONSTOP);
    return false;
}

bool CSearchProcessor::OpenSearchRecordset(CDaoRecordset* recordset, CString sql) {
    try {
        recordset->Open(dbOpenDynaset, sql, dbReadOnly);
        return true;
    } catch (CDaoException&) {
        return false;
    }
}

bool CSearchProcessor::FillResults(TBL_Base* table, CDaoRecordset* recordset, CObArray* results) {
    if (recordset->IsEOF()) return false;
    for (recordset->MoveFirst(); !recordset->IsEOF(); recordset->MoveNext()) {
        if (!table->AcceptRecord(recordset)) continue;
        std::unique_ptr<CObject> item(table->CreateItem(recordset));
        if (!item) continue;
        results->Add(item.get());
        item.release();
    }
    return true;
}

CObArray* CSearchProcessor::Search(TBL_Base* table) {
    CDaoDatabase database;
    if (!OpenTableDatabase(table, &database)) return nullptr;

    CDaoRecordset* recordset = table->CreateRecordset(&database);
    CString sql = table->GetSelectSQL();
    // An empty statement would read the recordset's default table instead.
    if (recordset == nullptr || sql.IsEmpty() || !OpenSearchRecordset(recordset, sql)) return nullptr;
    RecordsetCloser closer{recordset};

    // The records stay owned here until the array is handed to the caller.
    OwnedObArray results(new CObArray);
    if (!FillResults(table, recordset, results.get())) return nullptr;
    recordset->Close();
    database.Close();
    return results.release();
}

void CSearchProcessor::RunStatement(TBL_Base* table, CString (TBL_Base::*builder)(), CDaoDatabase* database) {
    CString sql = (table->*builder)();
    if (sql.IsEmpty())
        throw CDaoException(kErrNoStatement,
                            "No statement to run: this table builds none, or its table name is not allowed here "
                            "(a name holding \"[\" or \"]\", or one that is not a sub-table of the table's kind).");
    database->Execute(sql, dbFailOnError);
}

void CSearchProcessor::ExecuteStatement(TBL_Base* table, CString (TBL_Base::*builder)()) {
    CDaoDatabase database;
    if (!OpenTableDatabase(table, &database)) return;
    RunStatement(table, builder, &database);
    database.Close();
}

void CSearchProcessor::AddRecord(TBL_Base* table) { ExecuteStatement(table, &TBL_Base::GetInsertSQL); }

void CSearchProcessor::UpdateRecord(TBL_Base* table) { ExecuteStatement(table, &TBL_Base::GetUpdateSQL); }

void CSearchProcessor::CreateTable(TBL_Base* table) { ExecuteStatement(table, &TBL_Base::GetCreateTableSQL); }

void CSearchProcessor::DropTable(TBL_Base* table) { ExecuteStatement(table, &TBL_Base::GetDropTableSQL); }

void CSearchProcessor::AddRecord(TBL_Base* table, CDaoDatabase* database) {
    RunStatement(table, &TBL_Base::GetInsertSQL, database);
}

void CSearchProcessor::UpdateRecord(TBL_Base* table, CDaoDatabase* database) {
    RunStatement(table, &TBL_Base::GetUpdateSQL, database);
}

void CSearchProcessor::CreateTable(TBL_Base* table, CDaoDatabase* database) {
    RunStatement(table, &TBL_Base::GetCreateTableSQL, database);
}

void CSearchProcessor::DropTable(TBL_Base* table, CDaoDatabase* database) {
    RunStatement(table, &TBL_Base::GetDropTableSQL, database);
}

CObArray* CSearchProcessor::ListSubTables(TBL_Base* table) {
    CDaoDatabase database;
    if (!OpenTableDatabase(table, &database)) return nullptr;

    std::vector<CString> names;
    int count = database.GetTableDefCount();
    for (int i = 0; i < count; ++i) {
        CDaoTableDefInfo info;
        database.GetTableDefInfo(i, info, AFX_DAO_PRIMARY_INFO);
        if (table->IsSubTable(info.m_strName)) names.push_back(info.m_strName);
    }
    database.Close();

    std::stable_sort(names.begin(), names.end(),
                     [](const CString& a, const CString& b) { return a.CompareNoCase(b) < 0; });
    OwnedObArray results(new CObArray);
    for (const CString& name : names) {
        std::unique_ptr<CObject> item(new ITEM_Table_Name(name));
        results->Add(item.get());
        item.release();
    }
    return results.release();
}

// The search processor: the one place where a table object meets a game database. It
// finds the file the table object's database key names in the profile (section
// "DATABASE"), opens it with the installation's connect string, and runs one of the
// object's statements. Each module that holds it has its own single instance.
#pragma once
#include "database/table_frame.h"
#include "platform/collections.h"
#include "platform/dao.h"

// One entry of a sub-table listing.
class ITEM_Table_Name : public CObject {
public:
    explicit ITEM_Table_Name(CString tableName);
    ~ITEM_Table_Name() override;

    CString GetTableName() const { return m_strTableName; }

    CString m_strTableName;
};

class CSearchProcessor {
public:
    CSearchProcessor();
    virtual ~CSearchProcessor();
    CSearchProcessor(const CSearchProcessor&) = delete;
    CSearchProcessor& operator=(const CSearchProcessor&) = delete;

    // The rows the table object's SELECT finds, as result records in a new array that the
    // caller owns with its records. Null when the database cannot be opened (after the
    // engine's text and "Failure to open Database: " + name, both with the stop icon),
    // when the SELECT cannot be run (a missing table or column; no message), or when no
    // row matches. An error while reading the rows raises CDaoException.
    CObArray* Search(TBL_Base* table);

    // Run the object's INSERT, UPDATE, CREATE TABLE or DROP TABLE. A database that cannot
    // be opened is reported as by Search and nothing runs. A statement that fails, or one
    // the table object refuses to build (an empty statement: a read-only table, a weapon
    // kind outside 1 to 4, a table name that holds "[" or "]", or a sub-table name that is
    // not a sub-table of the object's kind), raises CDaoException to the caller.
    void AddRecord(TBL_Base* table);
    void UpdateRecord(TBL_Base* table);
    void CreateTable(TBL_Base* table);
    void DropTable(TBL_Base* table);

    // The same on a database the caller holds open (inside a transaction of its own, so
    // that several statements succeed or fail together): the statement runs there, and
    // nothing is opened, reported or closed. A failing or refused statement raises
    // CDaoException as above.
    void AddRecord(TBL_Base* table, CDaoDatabase* database);
    void UpdateRecord(TBL_Base* table, CDaoDatabase* database);
    void CreateTable(TBL_Base* table, CDaoDatabase* database);
    void DropTable(TBL_Base* table, CDaoDatabase* database);

    // The tables of the database that the object's IsSubTable accepts, ordered by name
    // without regard to case, in a new array of ITEM_Table_Name that the caller owns
    // (empty when none qualifies). Null when the database cannot be opened (reported as
    // by Search). An error while reading the table list raises CDaoException.
    CObArray* ListSubTables(TBL_Base* table);

protected:
    // Opens path with the connect string; the engine's text (at most 255 characters) is
    // shown with the stop icon when that fails.
    bool OpenSearchDatabase(CDaoDatabase* database, CString path);
    // Opens the recordset as a read-only dynaset on sql; false (no message) when it fails.
    bool OpenSearchRecordset(CDaoRecordset* recordset, CString sql);
    // Appends a record per accepted row; false when the recordset holds no row.
    bool FillResults(TBL_Base* table, CDaoRecordset* recordset, CObArray* results);

private:
    // Opens the database the table object's key names, with both failure messages.
    bool OpenTableDatabase(TBL_Base* table, CDaoDatabase* database);
    // Opens the database and executes the statement a builder makes.
    void ExecuteStatement(TBL_Base* table, CString (TBL_Base::*builder)());
    // Executes the statement a builder makes on an open database.
    static void RunStatement(TBL_Base* table, CString (TBL_Base::*builder)(), CDaoDatabase* database);
};

// The module's search processor, created on first use and never freed; null (after the
// message "Error creating Search Processor!") when it cannot be created.
CSearchProcessor* GetSearchProcessor();

// The race and profession tables ([Races], [Professions]): recordsets, result records
// and table classes. Neither has sub-tables.
#pragma once
#include "database/table_frame.h"
#include "platform/dao.h"

// Binds one [Races] row; it binds no description column, which RS_Item_Descriptions reads for any
// table.
class RS_Race : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Race)
public:
    explicit RS_Race(CDaoDatabase* database);
    ~RS_Race() override;

    LONG m_Identifier;
    CString m_ID;
    LONG m_Category_Identifier;
    // Cost is text here and in ITEM_Race but a double in TBL_Race, so carrying it from a read to a
    // write needs a parse, e.g. "7.5" to 7.5.
    CString m_Cost;
    CString m_Stereotype;
    CString m_Page;
    // The KIT file name, text in recordset, item and table alike.
    CString m_KIT_Filename;
    CString m_Sub_Table;

    // GetDefaultSQL supplies the statement Open runs when given none; GetDefaultDBName names the
    // database opened when the constructor receives no database.
    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// Binds one [Professions] row, including [Description], which ITEM_Profession has no field to
// keep.
class RS_Profession : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Profession)
public:
    explicit RS_Profession(CDaoDatabase* database);
    ~RS_Profession() override;

    LONG m_Identifier;
    CString m_ID;
    LONG m_Category_Identifier;
    // Monthly income is text here and in ITEM_Profession but a LONG in TBL_Profession, so "1200"
    // must become 1200 before the table holds it.
    CString m_Monthly_Income;
    CString m_Stereotype;
    CString m_Page;
    CString m_Prerequisites;
    CString m_Success_Roll;
    CString m_Critical_Failure;
    // Pairs with ITEM_Profession's m_strCriticalFailure18; the digit moves to the end of the name
    // there.
    CString m_18_Critical_Failure;
    CString m_Sub_Table;
    CString m_KIT_Filename;
    CString m_Description;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// One race row (never its description); the cost arrives as text.
class ITEM_Race : public CObject {
public:
    ITEM_Race();
    ~ITEM_Race() override;

    // Setters store the value unchanged; no cost parsing or range check happens at this level, so
    // a cost such as "7.50" stays exactly that text.
    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStereotype(CString value) { m_strStereotype = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetKITFilename(CString value) { m_strKITFilename = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }

    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    CString GetCost() const { return m_strCost; }
    CString GetPage() const { return m_strPage; }
    CString GetStereotype() const { return m_strStereotype; }
    CString GetSubTable() const { return m_strSubTable; }
    CString GetKITFilename() const { return m_strKITFilename; }
    CString GetDatabase() const { return m_strDatabase; }

    LONG m_lIdentifier;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    CString m_strCost;
    CString m_strPage;
    CString m_strStereotype;
    CString m_strSubTable;
    CString m_strKITFilename;
    CString m_strDatabase;
};

// One profession row (never its description); the monthly income arrives as text.
class ITEM_Profession : public CObject {
public:
    ITEM_Profession();
    ~ITEM_Profession() override;

    // Success roll, both critical failures and prerequisites are opaque text; nothing in this
    // record interprets them.
    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetMonthlyIncome(CString value) { m_strMonthlyIncome = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStereotype(CString value) { m_strStereotype = value; }
    void SetPrerequisites(CString value) { m_strPrerequisites = value; }
    void SetSuccessRoll(CString value) { m_strSuccessRoll = value; }
    void SetCriticalFailure(CString value) { m_strCriticalFailure = value; }
    void SetCriticalFailure18(CString value) { m_strCriticalFailure18 = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetKITFilename(CString value) { m_strKITFilename = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }

    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    CString GetMonthlyIncome() const { return m_strMonthlyIncome; }
    CString GetPage() const { return m_strPage; }
    CString GetStereotype() const { return m_strStereotype; }
    CString GetPrerequisites() const { return m_strPrerequisites; }
    CString GetSuccessRoll() const { return m_strSuccessRoll; }
    CString GetCriticalFailure() const { return m_strCriticalFailure; }
    CString GetCriticalFailure18() const { return m_strCriticalFailure18; }
    CString GetSubTable() const { return m_strSubTable; }
    CString GetKITFilename() const { return m_strKITFilename; }
    CString GetDatabase() const { return m_strDatabase; }

    LONG m_lIdentifier;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    CString m_strMonthlyIncome;
    CString m_strPage;
    CString m_strStereotype;
    CString m_strPrerequisites;
    CString m_strSuccessRoll;
    CString m_strCriticalFailure;
    CString m_strCriticalFailure18;
    CString m_strSubTable;
    CString m_strKITFilename;
    CString m_strDatabase;
};

// SELECT follows the type code ("RACE" after construction); INSERT and UPDATE always
// write [Races]. The cost is written with two places ("7.50", "12").
class TBL_Race : public TBL_Table<TBL_Race, RS_Race, ITEM_Race> {
public:
    TBL_Race();
    ~TBL_Race() override;

    // Reads a bound race row, unchanged, into an item passed by reference.
    void FillItem(const RS_Race& row, ITEM_Race& item);
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;

    // Setters cover text columns only; m_dCost, the category and the identifier have none and are
    // assigned directly.
    void SetID(CString value) { m_strID = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStereotype(CString value) { m_strStereotype = value; }
    void SetKITFilename(CString value) { m_strKITFilename = value; }
    void SetDescription(CString value) { m_strDescription = value; }

    LONG m_lIdentifier;
    // Only reads depend on this code; a race read from another table is still written to [Races].
    CString m_strType;
    CString m_strDatabase;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    double m_dCost;
    CString m_strPage;
    CString m_strStereotype;
    CString m_strKITFilename;
    // Carried by the table though ITEM_Race keeps no description.
    CString m_strDescription;
    CDaoRecordset* m_pRecordset;
};

// SELECT follows the type code ("PROFESSION" after construction); INSERT and UPDATE
// always write [Professions].
class TBL_Profession : public TBL_Table<TBL_Profession, RS_Profession, ITEM_Profession> {
public:
    TBL_Profession();
    ~TBL_Profession() override;

    // Reads a bound profession row, unchanged, into an item passed by reference; the row's
    // description has no item field to land in.
    void FillItem(const RS_Profession& row, ITEM_Profession& item);
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;

    // Setters cover text columns only; the monthly income, category and identifier are public
    // fields assigned directly.
    void SetID(CString value) { m_strID = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStereotype(CString value) { m_strStereotype = value; }
    void SetKITFilename(CString value) { m_strKITFilename = value; }
    void SetDescription(CString value) { m_strDescription = value; }

    LONG m_lIdentifier;
    // Only reads depend on this code; a profession read from another table is still written to
    // [Professions].
    CString m_strType;
    CString m_strDatabase;
    // The table carries no prerequisites, success roll or critical failure fields.
    CString m_strID;
    LONG m_lCategoryIdentifier;
    // A whole number: a text income such as "1200.50" loses its fraction when stored here.
    LONG m_lMonthlyIncome;
    CString m_strPage;
    CString m_strStereotype;
    CString m_strKITFilename;
    CString m_strDescription;
    CDaoRecordset* m_pRecordset;
};

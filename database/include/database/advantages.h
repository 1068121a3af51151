// The advantage tables ([Advantages], [Disadvantages], [Racial Advantages], [Racial
// Disadvantages] and every table of their shape, the user's sub-tables included):
// recordsets, result record and table class.
#pragma once
#include "database/table_frame.h"
#include "platform/dao.h"

class RS_Advantages_Disadvantages : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Advantages_Disadvantages)
public:
    explicit RS_Advantages_Disadvantages(CDaoDatabase* database);
    ~RS_Advantages_Disadvantages() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_Sub_ID;
    LONG m_Category_Identifier;
    CString m_Cost;
    CString m_Page;
    LONG m_Style_Identifier;
    CString m_BaseBonus;
    CString m_Sub_Table;
    LONG m_Sort;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// A further row shape of the game databases (the variants of one advantage); no
// deliverable creates it.
class RS_Ad_Disad_SubList : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Ad_Disad_SubList)
public:
    explicit RS_Ad_Disad_SubList(CDaoDatabase* database);
    ~RS_Ad_Disad_SubList() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_Sub_ID;
    LONG m_Category_Identifier;
    CString m_Cost;
    CString m_Page;
    LONG m_Style_Identifier;
    CString m_Sub_Table;
    LONG m_Sort;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// One row of an advantage table (never its description).
class ITEM_Ad_Disad : public CObject {
public:
    ITEM_Ad_Disad();
    ~ITEM_Ad_Disad() override;

    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetSubID(CString value) { m_strSubID = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStyleIdentifier(LONG value) { m_lStyleIdentifier = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetBaseBonus(CString value) { m_strBaseBonus = value; }
    void SetSort(LONG value) { m_lSort = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }

    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    CString GetSubID() const { return m_strSubID; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    CString GetCost() const { return m_strCost; }
    CString GetPage() const { return m_strPage; }
    LONG GetStyleIdentifier() const { return m_lStyleIdentifier; }
    CString GetSubTable() const { return m_strSubTable; }
    CString GetBaseBonus() const { return m_strBaseBonus; }
    LONG GetSort() const { return m_lSort; }
    CString GetDatabase() const { return m_strDatabase; }

    LONG m_lIdentifier;
    CString m_strID;
    CString m_strSubID;
    LONG m_lCategoryIdentifier;
    CString m_strCost;
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strSubTable;
    CString m_strBaseBonus;
    LONG m_lSort;
    CString m_strDatabase;
};

// Every statement addresses the table the type code names ("AD", "DISAD", "RACAD",
// "RACDISAD" or a sub-table's name); the type code is empty until the caller sets it.
// CREATE TABLE and DROP TABLE reach only a sub-table: a name holding "Advantages-" or
// "Disadvantages-" that is none of the game's own tables; for any other name both
// statements are empty and nothing is created or dropped.
class TBL_Advantages_Disadvantages
    : public TBL_Table<TBL_Advantages_Disadvantages, RS_Advantages_Disadvantages, ITEM_Ad_Disad> {
public:
    TBL_Advantages_Disadvantages();
    ~TBL_Advantages_Disadvantages() override;

    void FillItem(const RS_Advantages_Disadvantages& row, ITEM_Ad_Disad& item);
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;
    CString GetCreateTableSQL() override;
    CString GetDropTableSQL() override;
    // TRUE when the name holds the sub-table prefix of the object's type code
    // ("Advantages-" for "AD", "Disadvantages-" for "DISAD", "Racial Advantages-" for
    // "RACAD", "Racial Disadvantages-" for "RACDISAD"), anywhere, case-sensitive.
    bool IsSubTable(CString tableName) override;

    void SetID(CString value) { m_strID = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetBaseBonus(CString value) { m_strBaseBonus = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetDescription(CString value) { m_strDescription = value; }

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    CString m_strCost;
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strBaseBonus;
    CString m_strSubTable;
    CString m_strDescription;
    CDaoRecordset* m_pRecordset;
};

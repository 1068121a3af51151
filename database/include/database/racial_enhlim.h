// The enhancement and limitation tables ([Enhancements], [Limitations] and every table
// of their shape): recordset, result record and the read-only table class.
#pragma once
#include "database/table_frame.h"
#include "platform/dao.h"

class RS_Racial_EnhLim : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Racial_EnhLim)
public:
    explicit RS_Racial_EnhLim(CDaoDatabase* database);
    ~RS_Racial_EnhLim() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_Cost;
    LONG m_Category_Identifier;
    LONG m_EnhLim_Identifier;
    LONG m_Style_Identifier;
    CString m_Sub_ID;
    CString m_Sub_Table;
    BOOL m_Sort;
    BOOL m_Remove_List;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// One enhancement or limitation row; [Sort] and [Remove List] are yes/no flags.
class ITEM_Racial_EnhLim : public CObject {
public:
    ITEM_Racial_EnhLim();
    ~ITEM_Racial_EnhLim() override;

    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetEnhLimIdentifier(LONG value) { m_lEnhLimIdentifier = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetStyleIdentifier(LONG value) { m_lStyleIdentifier = value; }
    void SetSubID(CString value) { m_strSubID = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }
    void SetSort(LONG value) { m_lSort = value; }
    void SetRemoveList(LONG value) { m_lRemoveList = value; }

    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    CString GetCost() const { return m_strCost; }
    LONG GetEnhLimIdentifier() const { return m_lEnhLimIdentifier; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    LONG GetStyleIdentifier() const { return m_lStyleIdentifier; }
    CString GetSubID() const { return m_strSubID; }
    CString GetSubTable() const { return m_strSubTable; }
    CString GetDatabase() const { return m_strDatabase; }
    LONG GetSort() const { return m_lSort; }
    LONG GetRemoveList() const { return m_lRemoveList; }

    LONG m_lIdentifier;
    CString m_strID;
    CString m_strCost;
    LONG m_lEnhLimIdentifier;
    LONG m_lCategoryIdentifier;
    LONG m_lStyleIdentifier;
    CString m_strSubID;
    CString m_strSubTable;
    CString m_strDatabase;
    LONG m_lSort;
    LONG m_lRemoveList;
};

// The type code names the table ("ENHANCEMENTS", "LIMITATIONS" or a table's own name)
// and is empty until the caller sets it; SELECT only.
class TBL_Racial_EnhLim : public TBL_Table<TBL_Racial_EnhLim, RS_Racial_EnhLim, ITEM_Racial_EnhLim> {
public:
    TBL_Racial_EnhLim();
    ~TBL_Racial_EnhLim() override;

    void FillItem(const RS_Racial_EnhLim& row, ITEM_Racial_EnhLim& item);

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CDaoRecordset* m_pRecordset;
};

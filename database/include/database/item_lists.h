// Recordsets over any game table: one row's description (the editor reads it with
// "SELECT [Description] FROM " + table + " WHERE [Identifier] = " + number) and the
// list-entry shape that no deliverable creates.
#pragma once
#include "platform/dao.h"

class RS_Item_Descriptions : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Item_Descriptions)
public:
    explicit RS_Item_Descriptions(CDaoDatabase* database);
    ~RS_Item_Descriptions() override;

    CString m_Description;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

class RS_Base_List_Items : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Base_List_Items)
public:
    explicit RS_Base_List_Items(CDaoDatabase* database);
    ~RS_Base_List_Items() override;

    LONG m_Identifier;
    CString m_ID;
    LONG m_Category_Identifier;
    LONG m_Style_Identifier;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

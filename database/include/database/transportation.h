// The transport tables ([Equipment-Transportation], [Transportation]): a further row
// shape of the game databases, described by its recordset; no deliverable creates it.
#pragma once
#include "platform/dao.h"

class RS_Transportation : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Transportation)
public:
    explicit RS_Transportation(CDaoDatabase* database);
    ~RS_Transportation() override;

    LONG m_Identifier;
    CString m_ID;
    LONG m_Category_Identifier;
    CString m_Damage;
    CString m_Cost;
    CString m_Weight;
    CString m_Size;
    LONG m_Trans_Type_Identifier;
    LONG m_Style_Identifier;
    CString m_Move;
    CString m_Dodge;
    CString m_PD;
    CString m_DR;
    CString m_ST;
    CString m_IQ;
    CString m_DX;
    CString m_HT;
    CString m_Hit_Points;
    CString m_Reach;
    LONG m_Tech_Level;
    CString m_Page;
    CString m_Sub_Table;
    CString m_Notes;
    CString m_Description;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

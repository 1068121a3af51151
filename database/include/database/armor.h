// The armor tables ([Armor] under "ARMOR", [Armor-Barding] under "BARDING", one shape):
// recordset, result record and table class.
#pragma once
#include "database/equipment.h"

// Binds one row of [Armor] or [Armor-Barding]; DoFieldExchange pairs each member with its column,
// and the DAO framework fills the members on every move to a row.
class RS_Armor : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Armor)
public:
    explicit RS_Armor(CDaoDatabase* database);
    ~RS_Armor() override;

    LONG m_Identifier;
    CString m_ID;
    LONG m_Category_Identifier;
    CString m_Cost;
    CString m_Weight;
    CString m_Covers;
    // Legality and tech level arrive as numbers here, while TBL_Armor keeps them as decimal text.
    LONG m_Legality;
    LONG m_Tech_Level;
    CString m_Page;
    LONG m_Style_Identifier;
    CString m_Description;
    LONG m_Equip_Type_Identifier;
    CString m_Sub_Table;
    // PD and DR stay text here, in ITEM_Armor and in TBL_Armor alike.
    CString m_DR;
    CString m_PD;
    CString m_Impaling_DR;
    CString m_Impaling_PD;
    BOOL m_Add_Multiple;
    CString m_Special;

    // MFC's DAO recordsets use GetDefaultSQL when Open is given no statement, and GetDefaultDBName
    // when the constructor gets no database.
    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// Adds armor's protection and coverage to the shared equipment record; legality and tech level
// stay numbers in ITEM_Equipment.
class ITEM_Armor : public ITEM_Equipment {
public:
    ITEM_Armor();
    ~ITEM_Armor() override;

    void SetPD(CString value) { m_strPD = value; }
    void SetDR(CString value) { m_strDR = value; }
    void SetImpalingPD(CString value) { m_strImpalingPD = value; }
    void SetImpalingDR(CString value) { m_strImpalingDR = value; }
    void SetCovers(CString value) { m_strCovers = value; }

    CString GetPD() const { return m_strPD; }
    CString GetDR() const { return m_strDR; }
    CString GetImpalingPD() const { return m_strImpalingPD; }
    CString GetImpalingDR() const { return m_strImpalingDR; }
    CString GetCovers() const { return m_strCovers; }

    CString m_strPD;
    CString m_strDR;
    CString m_strImpalingPD;
    CString m_strImpalingDR;
    CString m_strCovers;
};

// SELECT, INSERT and UPDATE all follow the type code ("ARMOR" after construction).
class TBL_Armor : public TBL_Table<TBL_Armor, RS_Armor, ITEM_Armor> {
public:
    TBL_Armor();
    ~TBL_Armor() override;

    // Reads a bound row without changing it and writes into an item passed by reference.
    void FillItem(const RS_Armor& row, ITEM_Armor& item);
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;

    // Setters exist only for text columns; the identifier, category, type code, database and
    // recordset pointer are public fields assigned directly. The table keeps no impaling PD or DR.
    void SetID(CString value) { m_strID = value; }
    void SetPD(CString value) { m_strPD = value; }
    void SetDR(CString value) { m_strDR = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetWeight(CString value) { m_strWeight = value; }
    void SetCovers(CString value) { m_strCovers = value; }
    void SetLegality(CString value) { m_strLegality = value; }
    void SetTechLevel(CString value) { m_strTechLevel = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetDescription(CString value) { m_strDescription = value; }

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    CString m_strPD;
    CString m_strDR;
    CString m_strCost;
    CString m_strWeight;
    CString m_strCovers;      // hit locations, numbers joined by "/"
    CString m_strLegality;    // a whole number in decimal text
    CString m_strTechLevel;   // a whole number in decimal text
    CString m_strPage;
    CString m_strDescription;
    CDaoRecordset* m_pRecordset;
};

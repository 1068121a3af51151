// The weapons table ([Weapons]): recordset, result record and table class. A row's
// [Equip-Type Identifier] is its weapon kind, which decides the combat columns written.
#pragma once
#include "database/equipment.h"

// Maps a weapon row onto three classes: RS_Weapons binds the columns of [Weapons], ITEM_Weapon
// extends the equipment record with the combat columns, and TBL_Weapons builds the statements and
// makes the records. For a search, TBL_Weapons creates an RS_Weapons on the open database, and
// TBL_Table::CreateItem turns each row into a new ITEM_Weapon through FillItem. Writing reads only
// the table object's members, and some of them are text where the recordset binds numbers:
// [Legality] and [Tech Level] are LONG here but CString in TBL_Weapons.
class RS_Weapons : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Weapons)
public:
    explicit RS_Weapons(CDaoDatabase* database);
    ~RS_Weapons() override;

    // Binding order, except that [Special] is declared right after [Description].
    LONG m_Identifier;
    CString m_ID;
    LONG m_Category_Identifier;
    CString m_Damage;
    // This is not the weapon kind, which is [Equip-Type Identifier]. TBL_Weapons has no member for
    // this column.
    LONG m_Weapon_Type_Identifier;
    CString m_Reach;
    CString m_SS;
    CString m_ACC;
    CString m_1_2Dam;
    CString m_MaxDam;
    CString m_Cost;
    CString m_Weight;
    CString m_Min_ST;
    CString m_Rate_of_Fire;
    CString m_Number_of_Shots;
    CString m_Recoil;
    // Bound as a LONG, whereas TBL_Weapons holds the value to write as decimal text in
    // m_strLegality.
    LONG m_Legality;
    LONG m_Tech_Level;
    LONG m_Equip_Type_Identifier;
    CString m_Page;
    LONG m_Style_Identifier;
    CString m_Description;
    CString m_Special;
    CString m_Sub_Table;
    BOOL m_Add_Multiple;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// A weapon row as a result record: the equipment record's members plus the combat columns, with
// [Special] kept apart in m_strWeaponSpecial.
class ITEM_Weapon : public ITEM_Equipment {
public:
    ITEM_Weapon();
    ~ITEM_Weapon() override;

    void SetSS(CString value) { m_strSS = value; }
    void SetACC(CString value) { m_strACC = value; }
    void SetReach(CString value) { m_strReach = value; }
    void SetHalfDam(CString value) { m_strHalfDam = value; }
    void SetMaxDam(CString value) { m_strMaxDam = value; }
    void SetMinST(CString value) { m_strMinST = value; }
    void SetRateOfFire(CString value) { m_strRateOfFire = value; }
    void SetNumberOfShots(CString value) { m_strNumberOfShots = value; }
    void SetRecoil(CString value) { m_strRecoil = value; }
    void SetDamage(CString value) { m_strDamage = value; }
    void SetWeaponSpecial(CString value) { m_strWeaponSpecial = value; }
    void SetWeaponTypeIdentifier(LONG value) { m_lWeaponTypeIdentifier = value; }

    CString GetSS() const { return m_strSS; }
    CString GetACC() const { return m_strACC; }
    CString GetReach() const { return m_strReach; }
    CString GetHalfDam() const { return m_strHalfDam; }
    CString GetMaxDam() const { return m_strMaxDam; }
    CString GetMinST() const { return m_strMinST; }
    CString GetRateOfFire() const { return m_strRateOfFire; }
    CString GetNumberOfShots() const { return m_strNumberOfShots; }
    CString GetRecoil() const { return m_strRecoil; }
    CString GetDamage() const { return m_strDamage; }
    // The weapon's own copy of [Special].
    CString GetSpecial() const { return m_strWeaponSpecial; }
    LONG GetWeaponTypeIdentifier() const { return m_lWeaponTypeIdentifier; }

    CString m_strSS;
    CString m_strACC;
    CString m_strReach;
    CString m_strHalfDam;
    CString m_strMaxDam;
    CString m_strMinST;
    CString m_strRateOfFire;
    CString m_strNumberOfShots;
    CString m_strRecoil;
    CString m_strDamage;
    CString m_strWeaponSpecial;
    LONG m_lWeaponTypeIdentifier;
};

// SELECT follows the type code; INSERT and UPDATE always write [Weapons]. The weapon kind
// must be 1 to 4: for any other kind both statements are empty and nothing is written.
class TBL_Weapons : public TBL_Table<TBL_Weapons, RS_Weapons, ITEM_Weapon> {
public:
    TBL_Weapons();
    ~TBL_Weapons() override;

    // CreateItem passes the object's own recordset, cast to RS_Weapons, and a new ITEM_Weapon that
    // it still owns, so a throw while filling frees the record.
    void FillItem(const RS_Weapons& row, ITEM_Weapon& item);
    // An empty statement, which any weapon kind outside 1 to 4 produces, makes the search
    // processor's AddRecord or UpdateRecord raise CDaoException.
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    // Each list is the one its statement is built from, in statement order. The weapon kind
    // decides which combat columns it holds, and for a kind outside 1 to 4 it is empty.
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;

    void SetID(CString value) { m_strID = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetWeight(CString value) { m_strWeight = value; }
    void SetLegality(CString value) { m_strLegality = value; }
    void SetTechLevel(CString value) { m_strTechLevel = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetDamage(CString value) { m_strDamage = value; }
    void SetReach(CString value) { m_strReach = value; }
    void SetMinST(CString value) { m_strMinST = value; }
    void SetSS(CString value) { m_strSS = value; }
    void SetACC(CString value) { m_strACC = value; }
    void SetHalfDam(CString value) { m_strHalfDam = value; }
    void SetMaxDam(CString value) { m_strMaxDam = value; }
    void SetRateOfFire(CString value) { m_strRateOfFire = value; }
    void SetNumberOfShots(CString value) { m_strNumberOfShots = value; }
    void SetRecoil(CString value) { m_strRecoil = value; }
    void SetDescription(CString value) { m_strDescription = value; }
    void SetSpecial(CString value) { m_strSpecial = value; }

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CString m_strID;
    // This member and m_lEquipTypeIdentifier have no setter, so callers assign them directly. The
    // kind must be set before GetInsertSQL or GetUpdateSQL runs.
    LONG m_lCategoryIdentifier;
    CString m_strCost;
    CString m_strWeight;
    CString m_strLegality;    // a whole number in decimal text
    CString m_strTechLevel;   // written as text
    CString m_strPage;
    LONG m_lEquipTypeIdentifier;  // the weapon kind: 1 melee, 2 ranged, 3 both, 4 standard
    CString m_strDamage;
    CString m_strReach;
    CString m_strMinST;
    CString m_strSS;
    CString m_strACC;
    CString m_strHalfDam;
    CString m_strMaxDam;
    CString m_strRateOfFire;
    CString m_strNumberOfShots;
    CString m_strRecoil;
    CString m_strDescription;
    CString m_strSpecial;
    // Owned: CreateRecordset deletes the previous recordset before it makes a new RS_Weapons, and
    // the destructor must delete the last one.
    CDaoRecordset* m_pRecordset;
};

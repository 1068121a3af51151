// The equipment table ([Equipment]: standard equipment and containers): its recordset,
// its table class, and ITEM_Equipment, the result record that the armor and weapon
// records extend.
#pragma once
#include "database/table_frame.h"
#include "platform/dao.h"

// [Equip-Type Identifier] values of the armor, equipment and weapons tables.
enum : LONG {
    // Defined values run 1 to 6, then 8; none of them is 7.
    EQUIPTYPE_MELEE_WEAPON = 1,
    EQUIPTYPE_RANGED_WEAPON = 2,
    EQUIPTYPE_MELEE_RANGED_WEAPON = 3,
    EQUIPTYPE_STANDARD_WEAPON = 4,
    EQUIPTYPE_ARMOR = 5,
    EQUIPTYPE_STANDARD_EQUIPMENT = 6,
    EQUIPTYPE_CONTAINER = 8,
};

// Binds one [Equipment] row; it has no legality, covers or protection columns, which RS_Armor
// binds for its own tables.
class RS_Equipment : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Equipment)
public:
    explicit RS_Equipment(CDaoDatabase* database);
    ~RS_Equipment() override;

    LONG m_Identifier;
    CString m_ID;
    // Category and style are numeric identifiers; cost, weight and page are text.
    LONG m_Category_Identifier;
    CString m_Cost;
    CString m_Weight;
    LONG m_Tech_Level;
    CString m_Page;
    LONG m_Style_Identifier;
    CString m_Description;
    // Holds one of the EQUIPTYPE_ values, e.g. 6 for standard equipment or 8 for a container.
    LONG m_Equip_Type_Identifier;
    CString m_Sub_Table;
    // A DAO BOOL: zero is false, any other value true.
    BOOL m_Add_Multiple;
    CString m_Special;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// One row of the armor, equipment or weapons table (never its description).
class ITEM_Equipment : public CObject {
public:
    ITEM_Equipment();
    ~ITEM_Equipment() override;

    // Every setter stores its argument as given, with no check or conversion; text columns such as
    // cost and weight stay text.
    void SetIdentifier(LONG value) { m_lIdentifier = value; }
    void SetID(CString value) { m_strID = value; }
    void SetCategoryIdentifier(LONG value) { m_lCategoryIdentifier = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetStyleIdentifier(LONG value) { m_lStyleIdentifier = value; }
    void SetWeight(CString value) { m_strWeight = value; }
    void SetTechLevel(LONG value) { m_lTechLevel = value; }
    void SetLegality(LONG value) { m_lLegality = value; }
    void SetSubTable(CString value) { m_strSubTable = value; }
    void SetDatabase(CString value) { m_strDatabase = value; }
    void SetSpecial(CString value) { m_strSpecial = value; }
    // Takes a LONG and stores it in a BOOL field, which is an int, so the value is kept as is:
    // storing 2 reads back 2 from GetAddMultiple, not TRUE (1); compare against zero.
    void SetAddMultiple(LONG value) { m_lAddMultiple = value; }
    void SetEquipTypeIdentifier(LONG value) { m_lEquipTypeIdentifier = value; }

    // Getters return CString by value, so changing a returned string leaves the item unchanged.
    LONG GetIdentifier() const { return m_lIdentifier; }
    CString GetID() const { return m_strID; }
    LONG GetCategoryIdentifier() const { return m_lCategoryIdentifier; }
    CString GetCost() const { return m_strCost; }
    CString GetPage() const { return m_strPage; }
    LONG GetStyleIdentifier() const { return m_lStyleIdentifier; }
    CString GetWeight() const { return m_strWeight; }
    // Tech level and legality come back as numbers here, though TBL_Equipment and TBL_Armor carry
    // tech level as decimal text.
    LONG GetTechLevel() const { return m_lTechLevel; }
    LONG GetLegality() const { return m_lLegality; }
    CString GetSubTable() const { return m_strSubTable; }
    CString GetDatabase() const { return m_strDatabase; }
    CString GetSpecial() const { return m_strSpecial; }
    BOOL GetAddMultiple() const { return m_lAddMultiple; }
    LONG GetEquipTypeIdentifier() const { return m_lEquipTypeIdentifier; }

    LONG m_lIdentifier;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    CString m_strCost;
    CString m_strPage;
    LONG m_lStyleIdentifier;
    CString m_strWeight;
    LONG m_lTechLevel;
    LONG m_lLegality;
    CString m_strSubTable;
    CString m_strDatabase;
    CString m_strSpecial;
    BOOL m_lAddMultiple;
    LONG m_lEquipTypeIdentifier;
};

// [Equipment]: SELECT follows the type code; INSERT and UPDATE always write [Equipment].
class TBL_Equipment : public TBL_Table<TBL_Equipment, RS_Equipment, ITEM_Equipment> {
public:
    TBL_Equipment();
    ~TBL_Equipment() override;

    // Reads a bound row, unchanged, into an item passed by reference.
    void FillItem(const RS_Equipment& row, ITEM_Equipment& item);
    CString GetInsertSQL() override;
    CString GetUpdateSQL() override;
    std::vector<SqlColumn> InsertColumns() override;
    std::vector<SqlColumn> UpdateColumns() override;

    // No setter covers the category, equipment type, identifier, type code or database; callers
    // assign those public fields directly.
    void SetID(CString value) { m_strID = value; }
    void SetCost(CString value) { m_strCost = value; }
    void SetWeight(CString value) { m_strWeight = value; }
    void SetTechLevel(CString value) { m_strTechLevel = value; }
    void SetPage(CString value) { m_strPage = value; }
    void SetDescription(CString value) { m_strDescription = value; }

    LONG m_lIdentifier;
    // Only reads depend on this code; set to another table's code, SELECT reads that table while
    // writes still go to [Equipment].
    CString m_strType;
    CString m_strDatabase;
    CString m_strID;
    LONG m_lCategoryIdentifier;
    CString m_strCost;
    CString m_strWeight;
    CString m_strTechLevel;  // a whole number in decimal text
    CString m_strPage;
    CString m_strDescription;
    LONG m_lEquipTypeIdentifier;  // 6 standard equipment, 8 container
    CDaoRecordset* m_pRecordset;
};

// The maneuver tables ([Skills-Maneuvers] and its kin) and the [Super Powers] table:
// recordsets, result records and the two read-only table classes (their write
// statements are empty).
#pragma once
#include "database/skills.h"

// Columns bound in alphabetical order of their names.
class RS_Maneuvers : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Maneuvers)
public:
    explicit RS_Maneuvers(CDaoDatabase* database);
    ~RS_Maneuvers() override;

    CString m_Base_Skill;
    BOOL m_Can_Default;
    LONG m_Category_Identifier;
    CString m_Default_Level;
    CString m_Defaults;
    CString m_Description;
    CString m_ID;
    LONG m_Identifier;
    LONG m_Maneuver_Type_Identifier;
    CString m_Page;
    CString m_Skill_Group;
    LONG m_Style_Identifier;
    CString m_Sub_Table;
    BOOL m_Tech_Level;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

class RS_Super_Powers : public CDaoRecordset {
    DECLARE_DYNAMIC(RS_Super_Powers)
public:
    explicit RS_Super_Powers(CDaoDatabase* database);
    ~RS_Super_Powers() override;

    LONG m_Identifier;
    CString m_ID;
    CString m_Skill_Group;
    LONG m_Category_Identifier;
    LONG m_Skill_Type_Identifier;
    CString m_Defaults;
    CString m_Page;
    LONG m_Style_Identifier;
    BOOL m_Tech_Level;
    CString m_Sub_Table;
    BOOL m_Can_Default;
    CString m_Description;
    CString m_BaseBonus;
    CString m_Power_Cost;

    CString GetDefaultDBName() override;
    CString GetDefaultSQL() override;
    void DoFieldExchange(CDaoFieldExchange* pFX) override;
};

// A maneuver row; its [Maneuver Type Identifier] is kept as the skill type.
class ITEM_Maneuver : public ITEM_Skill {
public:
    ITEM_Maneuver();
    ~ITEM_Maneuver() override;

    void SetBaseSkill(CString value) { m_strBaseSkill = value; }
    void SetDefaultLevel(CString value) { m_strDefaultLevel = value; }
    CString GetBaseSkill() const { return m_strBaseSkill; }
    CString GetDefaultLevel() const { return m_strDefaultLevel; }

    CString m_strBaseSkill;
    CString m_strDefaultLevel;
};

class ITEM_Super_Power : public ITEM_Skill {
public:
    ITEM_Super_Power();
    ~ITEM_Super_Power() override;

    void SetPowerCost(CString value) { m_strPowerCost = value; }
    void SetBaseBonus(CString value) { m_strBaseBonus = value; }
    CString GetPowerCost() const { return m_strPowerCost; }
    CString GetBaseBonus() const { return m_strBaseBonus; }

    CString m_strPowerCost;
    CString m_strBaseBonus;
};

// Type code "MANEUVER" after construction; SELECT only.
class TBL_Maneuvers : public TBL_Table<TBL_Maneuvers, RS_Maneuvers, ITEM_Maneuver> {
public:
    TBL_Maneuvers();
    ~TBL_Maneuvers() override;

    void FillItem(const RS_Maneuvers& row, ITEM_Maneuver& item);

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CDaoRecordset* m_pRecordset;
};

// Type code "SUPER-POWERS" after construction; SELECT only.
class TBL_Super_Powers : public TBL_Table<TBL_Super_Powers, RS_Super_Powers, ITEM_Super_Power> {
public:
    TBL_Super_Powers();
    ~TBL_Super_Powers() override;

    void FillItem(const RS_Super_Powers& row, ITEM_Super_Power& item);

    LONG m_lIdentifier;
    CString m_strType;
    CString m_strDatabase;
    CDaoRecordset* m_pRecordset;
};

// The maneuver and super-power tables: recordset columns, result records and the row
// copies of their read-only table classes.
#include "database/maneuvers.h"

#include "kwz_codes.h"
#include "skill_item_fields.h"

// ---- RS_Maneuvers ----

IMPLEMENT_DYNAMIC(RS_Maneuvers, CDaoRecordset)

RS_Maneuvers::RS_Maneuvers(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Can_Default(FALSE),
      m_Category_Identifier(0),
      m_Identifier(0),
      m_Maneuver_Type_Identifier(0),
      m_Style_Identifier(0),
      m_Tech_Level(FALSE) {
    // Fourteen columns, matching the DFX calls below.
    m_nFields = 14;
    m_nDefaultType = dbOpenDynaset;
}

RS_Maneuvers::~RS_Maneuvers() = default;

CString RS_Maneuvers::GetDefaultDBName() { return CString(); }

// Open called without SQL reads [Skills-Maneuvers].
CString RS_Maneuvers::GetDefaultSQL() { return "[Skills-Maneuvers]"; }

void RS_Maneuvers::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Text(pFX, "[Base Skill]", m_Base_Skill);
    DFX_Bool(pFX, "[Can Default]", m_Can_Default);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Default Level]", m_Default_Level);
    DFX_Text(pFX, "[Defaults]", m_Defaults);
    DFX_Text(pFX, "[Description]", m_Description);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Long(pFX, "[Maneuver Type Identifier]", m_Maneuver_Type_Identifier);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Text(pFX, "[Skill Group]", m_Skill_Group);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    // Here Tech-Level is bound as a BOOL flag and initialised to FALSE, unlike the long Tech Level
    // of the armor and equipment recordsets.
    DFX_Bool(pFX, "[Tech-Level]", m_Tech_Level);
}

// ---- RS_Super_Powers ----

IMPLEMENT_DYNAMIC(RS_Super_Powers, CDaoRecordset)

RS_Super_Powers::RS_Super_Powers(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Skill_Type_Identifier(0),
      m_Style_Identifier(0),
      m_Tech_Level(FALSE),
      m_Can_Default(FALSE) {
    // Fourteen columns, matching the DFX calls below.
    m_nFields = 14;
    m_nDefaultType = dbOpenDynaset;
}

RS_Super_Powers::~RS_Super_Powers() = default;

CString RS_Super_Powers::GetDefaultDBName() { return CString(); }

// Open called without SQL reads [Super Powers].
CString RS_Super_Powers::GetDefaultSQL() { return "[Super Powers]"; }

void RS_Super_Powers::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[Skill Group]", m_Skill_Group);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Long(pFX, "[Skill Type Identifier]", m_Skill_Type_Identifier);
    DFX_Text(pFX, "[Defaults]", m_Defaults);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Bool(pFX, "[Tech-Level]", m_Tech_Level);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Bool(pFX, "[Can Default]", m_Can_Default);
    DFX_Text(pFX, "[Description]", m_Description);
    // BaseBonus and Power Cost are the two columns that maneuvers do not have.
    DFX_Text(pFX, "[BaseBonus]", m_BaseBonus);
    DFX_Text(pFX, "[Power Cost]", m_Power_Cost);
}

// ---- Result records ----

ITEM_Maneuver::ITEM_Maneuver() = default;
ITEM_Maneuver::~ITEM_Maneuver() = default;

ITEM_Super_Power::ITEM_Super_Power() = default;
ITEM_Super_Power::~ITEM_Super_Power() = default;

// ---- TBL_Maneuvers ----

TBL_Maneuvers::TBL_Maneuvers() : m_lIdentifier(0), m_strType(TABLE_MANEUVER), m_pRecordset(nullptr) {}

// The table owns the recordset pointer and deletes it.
TBL_Maneuvers::~TBL_Maneuvers() { delete m_pRecordset; }

void TBL_Maneuvers::FillItem(const RS_Maneuvers& row, ITEM_Maneuver& item) {
    // The fields common to skill-like rows are read first. Then the maneuver type is stored as the
    // item's skill type identifier, so maneuvers and super powers expose that value through the
    // same setter.
    kwzdb::ReadSharedSkillFields(row, m_strDatabase, item);
    item.SetSkillTypeIdentifier(row.m_Maneuver_Type_Identifier);
    item.SetBaseSkill(row.m_Base_Skill);
    item.SetDefaultLevel(row.m_Default_Level);
}

// ---- TBL_Super_Powers ----

TBL_Super_Powers::TBL_Super_Powers() : m_lIdentifier(0), m_strType(TABLE_SUPER_POWERS), m_pRecordset(nullptr) {}

// The table owns the recordset pointer and deletes it.
TBL_Super_Powers::~TBL_Super_Powers() { delete m_pRecordset; }

void TBL_Super_Powers::FillItem(const RS_Super_Powers& row, ITEM_Super_Power& item) {
    // The shared skill fields are read first. Then the power-specific skill type, power cost and
    // base bonus are read.
    kwzdb::ReadSharedSkillFields(row, m_strDatabase, item);
    item.SetSkillTypeIdentifier(row.m_Skill_Type_Identifier);
    item.SetPowerCost(row.m_Power_Cost);
    item.SetBaseBonus(row.m_BaseBonus);
}

// The equipment table: recordset columns, the equipment result record, and the
// statements of TBL_Equipment.
#include "database/equipment.h"

#include "equipment_item_fields.h"
#include "kwz_codes.h"
#include "statement_text.h"

using namespace kwzdb;

// ---- RS_Equipment ----

IMPLEMENT_DYNAMIC(RS_Equipment, CDaoRecordset)

RS_Equipment::RS_Equipment(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Tech_Level(0),
      m_Style_Identifier(0),
      m_Equip_Type_Identifier(0),
      m_Add_Multiple(FALSE) {
    // Thirteen columns, matching the DFX calls below.
    m_nFields = 13;
    m_nDefaultType = dbOpenDynaset;
}

RS_Equipment::~RS_Equipment() = default;

CString RS_Equipment::GetDefaultDBName() { return CString(); }

// Open called without SQL reads the [Equipment] table.
CString RS_Equipment::GetDefaultSQL() { return "[Equipment]"; }

void RS_Equipment::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Text(pFX, "[Weight]", m_Weight);
    DFX_Long(pFX, "[Tech Level]", m_Tech_Level);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[Description]", m_Description);
    DFX_Long(pFX, "[Equip-Type Identifier]", m_Equip_Type_Identifier);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Bool(pFX, "[Add Multiple]", m_Add_Multiple);
    DFX_Text(pFX, "[Special]", m_Special);
}

// ---- ITEM_Equipment ----

ITEM_Equipment::ITEM_Equipment()
    : m_lIdentifier(0),
      m_lCategoryIdentifier(0),
      m_lStyleIdentifier(0),
      m_lTechLevel(0),
      m_lLegality(0),
      m_lAddMultiple(0),
      m_lEquipTypeIdentifier(0) {}

ITEM_Equipment::~ITEM_Equipment() = default;

// ---- TBL_Equipment ----

namespace {
// INSERT INTO [Equipment] (...)VALUES(...)
constexpr InsertLayout kEquipmentInsert{true, false};
// The statements use this fixed name instead of GetTableName(m_strType), so changing m_strType
// does not change the table they write to.
constexpr const char* kEquipmentTable = "[Equipment]";
}  // namespace

// The equip type starts as standard equipment. Both INSERT and UPDATE write this member, so a
// caller can store another type by setting it first.
TBL_Equipment::TBL_Equipment()
    : m_lIdentifier(0),
      m_strType(TABLE_EQUIPMENT),
      m_lCategoryIdentifier(0),
      m_lEquipTypeIdentifier(EQUIPTYPE_STANDARD_EQUIPMENT),
      m_pRecordset(nullptr) {}

// The table owns the recordset pointer and deletes it.
TBL_Equipment::~TBL_Equipment() { delete m_pRecordset; }

void TBL_Equipment::FillItem(const RS_Equipment& row, ITEM_Equipment& item) {
    // Equipment has no columns beyond the shared ones, so nothing is read here except what
    // ReadSharedItemFields copies.
    ReadSharedItemFields(row, m_strDatabase, item);
}

CString TBL_Equipment::GetInsertSQL() {
    return InsertStatement(kEquipmentTable, kEquipmentInsert, InsertColumns());
}

std::vector<SqlColumn> TBL_Equipment::InsertColumns() {
    // Unlike armor, Tech Level is written as quoted text here, not converted to a number. Style
    // Identifier is fixed at 1 and Sub-Table at an empty string.
    return {
        {"Identifier", SqlNumber(m_lIdentifier)},
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Cost", SqlText(m_strCost)},
        {"Weight", SqlText(m_strWeight)},
        {"Tech Level", SqlText(m_strTechLevel)},
        {"Equip-Type Identifier", SqlNumber(m_lEquipTypeIdentifier)},
        {"Page", SqlText(m_strPage)},
        {"Style Identifier", SqlNumber(1)},
        {"Sub-Table", SqlText("")},
        {"Description", SqlText(m_strDescription)},
    };
}

CString TBL_Equipment::GetUpdateSQL() {
    return UpdateStatement(kEquipmentTable, UpdateColumns(), m_lIdentifier);
}

std::vector<SqlColumn> TBL_Equipment::UpdateColumns() {
    // Unlike TBL_Armor's update, this one writes the equip type as well. Style Identifier and
    // Sub-Table keep their inserted values.
    return {
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Equip-Type Identifier", SqlNumber(m_lEquipTypeIdentifier)},
        {"Cost", SqlText(m_strCost)},
        {"Weight", SqlText(m_strWeight)},
        {"Tech Level", SqlText(m_strTechLevel)},
        {"Page", SqlText(m_strPage)},
        {"Description", SqlText(m_strDescription)},
    };
}

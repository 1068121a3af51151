// The armor tables: recordset columns, the armor result record, and the statements of
// TBL_Armor.
#include "database/armor.h"

#include "equipment_item_fields.h"
#include "kwz_codes.h"
#include "statement_text.h"

using namespace kwzdb;

// ---- RS_Armor ----

IMPLEMENT_DYNAMIC(RS_Armor, CDaoRecordset)

RS_Armor::RS_Armor(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Legality(0),
      m_Tech_Level(0),
      m_Style_Identifier(0),
      m_Equip_Type_Identifier(0),
      m_Add_Multiple(FALSE) {
    // Nineteen columns, matching the DFX calls below one for one.
    m_nFields = 19;
    m_nDefaultType = dbOpenDynaset;
}

RS_Armor::~RS_Armor() = default;

CString RS_Armor::GetDefaultDBName() { return CString(); }

// Open called without SQL reads the [Armor] table.
CString RS_Armor::GetDefaultSQL() { return "[Armor]"; }

// Legality and Tech Level are bound as longs and Add Multiple as a BOOL. The statements build
// Legality and Tech Level from the m_strLegality and m_strTechLevel strings.
void RS_Armor::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Text(pFX, "[Weight]", m_Weight);
    DFX_Text(pFX, "[Covers]", m_Covers);
    DFX_Long(pFX, "[Legality]", m_Legality);
    DFX_Long(pFX, "[Tech Level]", m_Tech_Level);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[Description]", m_Description);
    DFX_Long(pFX, "[Equip-Type Identifier]", m_Equip_Type_Identifier);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Text(pFX, "[DR]", m_DR);
    DFX_Text(pFX, "[PD]", m_PD);
    DFX_Text(pFX, "[Impaling DR]", m_Impaling_DR);
    DFX_Text(pFX, "[Impaling PD]", m_Impaling_PD);
    DFX_Bool(pFX, "[Add Multiple]", m_Add_Multiple);
    DFX_Text(pFX, "[Special]", m_Special);
}

// ---- ITEM_Armor ----

ITEM_Armor::ITEM_Armor() = default;

ITEM_Armor::~ITEM_Armor() = default;

// ---- TBL_Armor ----

namespace {
// INSERT INTO [Armor](...)VALUES(...)
constexpr InsertLayout kArmorInsert{false, false};
}  // namespace

TBL_Armor::TBL_Armor()
    : m_lIdentifier(0), m_strType(TABLE_ARMOR), m_lCategoryIdentifier(0), m_pRecordset(nullptr) {}

// The table owns the recordset pointer. A null pointer is deleted harmlessly.
TBL_Armor::~TBL_Armor() { delete m_pRecordset; }

void TBL_Armor::FillItem(const RS_Armor& row, ITEM_Armor& item) {
    // The columns shared with equipment and weapons are read first. Only the defence and coverage
    // columns below are specific to armor. Description is not copied into the item.
    ReadSharedItemFields(row, m_strDatabase, item);
    item.SetLegality(row.m_Legality);
    item.SetPD(row.m_PD);
    item.SetDR(row.m_DR);
    item.SetCovers(row.m_Covers);
    item.SetImpalingPD(row.m_Impaling_PD);
    item.SetImpalingDR(row.m_Impaling_DR);
}

CString TBL_Armor::GetInsertSQL() {
    return InsertStatement(GetTableName(m_strType), kArmorInsert, InsertColumns());
}

// Equip-Type is always EQUIPTYPE_ARMOR, Style Identifier is always 1, and Sub-Table is always an
// empty string, whatever the members hold. Legality and Tech Level are turned from text into
// numbers by SqlNumberFromText.
std::vector<SqlColumn> TBL_Armor::InsertColumns() {
    return {
        {"Identifier", SqlNumber(m_lIdentifier)},
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"PD", SqlText(m_strPD)},
        {"DR", SqlText(m_strDR)},
        {"Cost", SqlText(m_strCost)},
        {"Weight", SqlText(m_strWeight)},
        {"Covers", SqlText(m_strCovers)},
        {"Legality", SqlNumberFromText(m_strLegality)},
        {"Tech Level", SqlNumberFromText(m_strTechLevel)},
        {"Equip-Type Identifier", SqlNumber(EQUIPTYPE_ARMOR)},
        {"Page", SqlText(m_strPage)},
        {"Style Identifier", SqlNumber(1)},
        {"Sub-Table", SqlText("")},
        {"Description", SqlText(m_strDescription)},
    };
}

CString TBL_Armor::GetUpdateSQL() {
    // m_lIdentifier is passed separately to UpdateStatement and is not one of the columns written.
    return UpdateStatement(GetTableName(m_strType), UpdateColumns(), m_lIdentifier);
}

// Equip-Type, Style Identifier and Sub-Table are left out, so an UPDATE keeps the values that the
// INSERT set.
std::vector<SqlColumn> TBL_Armor::UpdateColumns() {
    return {
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"PD", SqlText(m_strPD)},
        {"DR", SqlText(m_strDR)},
        {"Cost", SqlText(m_strCost)},
        {"Weight", SqlText(m_strWeight)},
        {"Covers", SqlText(m_strCovers)},
        {"Legality", SqlNumberFromText(m_strLegality)},
        {"Tech Level", SqlNumberFromText(m_strTechLevel)},
        {"Page", SqlText(m_strPage)},
        {"Description", SqlText(m_strDescription)},
    };
}

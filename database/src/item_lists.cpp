// Recordsets over any game table: descriptions and list entries.
#include "database/item_lists.h"

// ---- RS_Item_Descriptions ----

IMPLEMENT_DYNAMIC(RS_Item_Descriptions, CDaoRecordset)

RS_Item_Descriptions::RS_Item_Descriptions(CDaoDatabase* database) : CDaoRecordset(database) {
    // Only [Description] is bound. This is the column that the table-specific recordsets in this
    // document leave unread, except RS_Armor, RS_Equipment, RS_Maneuvers, RS_Super_Powers and
    // RS_Profession.
    m_nFields = 1;
    m_nDefaultType = dbOpenDynaset;
}

RS_Item_Descriptions::~RS_Item_Descriptions() = default;

CString RS_Item_Descriptions::GetDefaultDBName() { return CString(); }

// Open called without SQL reads [Advantages]. Reading descriptions from another table requires
// passing SQL to Open.
CString RS_Item_Descriptions::GetDefaultSQL() { return "[Advantages]"; }

void RS_Item_Descriptions::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Text(pFX, "[Description]", m_Description);
}

// ---- RS_Base_List_Items ----

IMPLEMENT_DYNAMIC(RS_Base_List_Items, CDaoRecordset)

RS_Base_List_Items::RS_Base_List_Items(CDaoDatabase* database)
    : CDaoRecordset(database), m_Identifier(0), m_Category_Identifier(0), m_Style_Identifier(0) {
    // Four columns: identity, name, category and style, which every game table here has.
    m_nFields = 4;
    m_nDefaultType = dbOpenDynaset;
}

RS_Base_List_Items::~RS_Base_List_Items() = default;

CString RS_Base_List_Items::GetDefaultDBName() { return CString(); }

// Open called without SQL reads [Advantages]. Other tables need their SQL passed to Open.
CString RS_Base_List_Items::GetDefaultSQL() { return "[Advantages]"; }

void RS_Base_List_Items::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
}

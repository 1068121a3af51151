// The enhancement and limitation tables: recordset columns, result record and the row
// copy of the read-only table class.
#include "database/racial_enhlim.h"

// ---- RS_Racial_EnhLim ----

IMPLEMENT_DYNAMIC(RS_Racial_EnhLim, CDaoRecordset)

RS_Racial_EnhLim::RS_Racial_EnhLim(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_EnhLim_Identifier(0),
      m_Style_Identifier(0),
      m_Sort(FALSE),
      m_Remove_List(FALSE) {
    // Must equal the ten DFX calls in DoFieldExchange; adding or removing a bound column without
    // changing this count breaks the field exchange when the recordset opens.
    m_nFields = 10;
    m_nDefaultType = dbOpenDynaset;
}

// Closing the recordset is left to its owner; the search processor closes any recordset that is
// still open before the database goes.
RS_Racial_EnhLim::~RS_Racial_EnhLim() = default;

CString RS_Racial_EnhLim::GetDefaultDBName() { return CString(); }

// This table is read only when Open is given no statement of its own; the name stands as written.
CString RS_Racial_EnhLim::GetDefaultSQL() { return "[Flight]"; }

void RS_Racial_EnhLim::DoFieldExchange(CDaoFieldExchange* pFX) {
    // Every bound column is an output column, so the recordset only reads these ten fields and
    // never binds parameters.
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Long(pFX, "[EnhLim Identifier]", m_EnhLim_Identifier);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[Sub-ID]", m_Sub_ID);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    // The two Yes/No columns arrive as BOOL and are handed to the item unchanged.
    DFX_Bool(pFX, "[Sort]", m_Sort);
    DFX_Bool(pFX, "[Remove List]", m_Remove_List);
}

// ---- ITEM_Racial_EnhLim ----

ITEM_Racial_EnhLim::ITEM_Racial_EnhLim()
    : m_lIdentifier(0),
      m_lEnhLimIdentifier(0),
      m_lCategoryIdentifier(0),
      m_lStyleIdentifier(0),
      m_lSort(0),
      m_lRemoveList(0) {}

ITEM_Racial_EnhLim::~ITEM_Racial_EnhLim() = default;

// ---- TBL_Racial_EnhLim ----

TBL_Racial_EnhLim::TBL_Racial_EnhLim() : m_lIdentifier(0), m_pRecordset(nullptr) {}

// The table owns its recordset; with none created the pointer stays null and the delete does
// nothing.
TBL_Racial_EnhLim::~TBL_Racial_EnhLim() { delete m_pRecordset; }

// Copies the current row's ten bound columns into item, one setter per column.
void TBL_Racial_EnhLim::FillItem(const RS_Racial_EnhLim& row, ITEM_Racial_EnhLim& item) {
    item.SetIdentifier(row.m_Identifier);
    item.SetID(row.m_ID);
    item.SetCost(row.m_Cost);
    item.SetCategoryIdentifier(row.m_Category_Identifier);
    item.SetEnhLimIdentifier(row.m_EnhLim_Identifier);
    item.SetStyleIdentifier(row.m_Style_Identifier);
    item.SetSubID(row.m_Sub_ID);
    item.SetSubTable(row.m_Sub_Table);
    item.SetSort(row.m_Sort);
    item.SetRemoveList(row.m_Remove_List);
    // The database name is the table's own setting, not a column of the row, so every item carries
    // the name of the database it came from.
    item.SetDatabase(m_strDatabase);
}

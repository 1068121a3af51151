// The transport row shape: recordset columns.
#include "database/transportation.h"

IMPLEMENT_DYNAMIC(RS_Transportation, CDaoRecordset)

RS_Transportation::RS_Transportation(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Trans_Type_Identifier(0),
      m_Style_Identifier(0),
      m_Tech_Level(0) {
    // Must equal the number of DFX_ calls in DoFieldExchange (24, from Identifier to Description),
    // since the recordset binds its fields by that count.
    m_nFields = 24;
    // When Open is given no type, it opens a dynaset, whose rows reflect the table's current
    // contents.
    m_nDefaultType = dbOpenDynaset;
}

RS_Transportation::~RS_Transportation() = default;

CString RS_Transportation::GetDefaultDBName() { return CString(); }

// When Open is given no SQL, it reads this whole table; it is one of the game's own tables that no
// type code of the name map names.
CString RS_Transportation::GetDefaultSQL() { return "[Equipment-Transportation]"; }

void RS_Transportation::DoFieldExchange(CDaoFieldExchange* pFX) {
    // Every field bound below is a column read from the row; the call order fixes each field's
    // position, so a new column goes both here and into m_nFields.
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Damage]", m_Damage);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Text(pFX, "[Weight]", m_Weight);
    DFX_Text(pFX, "[Size]", m_Size);
    DFX_Long(pFX, "[Trans-Type Identifier]", m_Trans_Type_Identifier);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[Move]", m_Move);
    DFX_Text(pFX, "[Dodge]", m_Dodge);
    DFX_Text(pFX, "[PD]", m_PD);
    DFX_Text(pFX, "[DR]", m_DR);
    DFX_Text(pFX, "[ST]", m_ST);
    DFX_Text(pFX, "[IQ]", m_IQ);
    DFX_Text(pFX, "[DX]", m_DX);
    DFX_Text(pFX, "[HT]", m_HT);
    DFX_Text(pFX, "[Hit Points]", m_Hit_Points);
    DFX_Text(pFX, "[Reach]", m_Reach);
    DFX_Long(pFX, "[Tech Level]", m_Tech_Level);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Text(pFX, "[Notes]", m_Notes);
    DFX_Text(pFX, "[Description]", m_Description);
}

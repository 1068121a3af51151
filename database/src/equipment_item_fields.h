// The columns that the armor, equipment and weapons tables share, read from a row of any
// of their recordsets into a new result record: each table's FillItem reads these
// here and only its own columns itself.
#pragma once
#include "database/equipment.h"

namespace kwzdb {

// The recordsets of the three tables are classes of their own with like-named members,
// hence a template over the row. The database is the table's, not a column.
template <class Row>
void ReadSharedItemFields(const Row& row, const CString& database, ITEM_Equipment& item) {
    item.SetIdentifier(row.m_Identifier);
    item.SetID(row.m_ID);
    item.SetCategoryIdentifier(row.m_Category_Identifier);
    item.SetCost(row.m_Cost);
    item.SetPage(row.m_Page);
    item.SetStyleIdentifier(row.m_Style_Identifier);
    item.SetWeight(row.m_Weight);
    item.SetTechLevel(row.m_Tech_Level);
    item.SetEquipTypeIdentifier(row.m_Equip_Type_Identifier);
    item.SetDatabase(database);
    item.SetSpecial(row.m_Special);
    item.SetSubTable(row.m_Sub_Table);
    item.SetAddMultiple(row.m_Add_Multiple);
}

}  // namespace kwzdb

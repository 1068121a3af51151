// The columns that the skill, maneuver and super-power tables share, read from a row of
// any of their recordsets into a new result record: each table's FillItem reads these
// here and only its own columns itself (the skill type among them, which the maneuver
// tables keep in a column of another name).
#pragma once
#include "database/skills.h"

namespace kwzdb {

// The recordsets of the three tables are classes of their own with like-named members,
// hence a template over the row. The database is the table's, not a column.
template <class Row>
void ReadSharedSkillFields(const Row& row, const CString& database, ITEM_Skill& item) {
    item.SetIdentifier(row.m_Identifier);
    item.SetID(row.m_ID);
    item.SetSkillGroup(row.m_Skill_Group);
    item.SetCategoryIdentifier(row.m_Category_Identifier);
    item.SetDefaults(row.m_Defaults);
    item.SetPage(row.m_Page);
    item.SetStyleIdentifier(row.m_Style_Identifier);
    item.SetTechLevel(ITEM_Skill::FlagText(row.m_Tech_Level));
    item.SetSubTable(row.m_Sub_Table);
    item.SetCanDefault(row.m_Can_Default);
    item.SetDatabase(database);
}

}  // namespace kwzdb

// The spells table: recordset columns, the spell result record, and the statements of
// TBL_Spells.
#include "database/spells.h"

#include "kwz_codes.h"
#include "statement_text.h"

using namespace kwzdb;

// ---- RS_Spells ----

IMPLEMENT_DYNAMIC(RS_Spells, CDaoRecordset)

RS_Spells::RS_Spells(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Skill_Type_Identifier(0),
      m_Style_Identifier(0) {
    // Must equal the thirteen DFX calls below; [Description] is written by the statements but not
    // bound here.
    m_nFields = 13;
    m_nDefaultType = dbOpenDynaset;
}

RS_Spells::~RS_Spells() = default;

CString RS_Spells::GetDefaultDBName() { return CString(); }

// This table is read only when Open is given no statement of its own.
CString RS_Spells::GetDefaultSQL() { return "[Spells]"; }

void RS_Spells::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[College]", m_College);
    DFX_Text(pFX, "[Spell Class]", m_Spell_Class);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Long(pFX, "[Skill Type Identifier]", m_Skill_Type_Identifier);
    DFX_Text(pFX, "[Casting Time]", m_Casting_Time);
    DFX_Text(pFX, "[Casting Cost]", m_Casting_Cost);
    DFX_Text(pFX, "[Maintanence Cost]", m_Maintanence_Cost);
    DFX_Text(pFX, "[Notes]", m_Notes);
    DFX_Text(pFX, "[Prerequisite]", m_Prerequisite);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
}

// ---- RS_Base_List_Spell_Items ----

IMPLEMENT_DYNAMIC(RS_Base_List_Spell_Items, CDaoRecordset)

RS_Base_List_Spell_Items::RS_Base_List_Spell_Items(CDaoDatabase* database)
    : CDaoRecordset(database), m_Identifier(0), m_Category_Identifier(0) {
    // A narrower view of the same table: only identifier, ID, college and category are bound, so
    // it reads four columns.
    m_nFields = 4;
    m_nDefaultType = dbOpenDynaset;
}

RS_Base_List_Spell_Items::~RS_Base_List_Spell_Items() = default;

CString RS_Base_List_Spell_Items::GetDefaultDBName() { return CString(); }

// This table is read only when Open is given no statement of its own.
CString RS_Base_List_Spell_Items::GetDefaultSQL() { return "[Spells]"; }

void RS_Base_List_Spell_Items::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[College]", m_College);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
}

// ---- ITEM_Spell ----

ITEM_Spell::ITEM_Spell() = default;

ITEM_Spell::~ITEM_Spell() = default;

// ---- TBL_Spells ----

namespace {
// INSERT INTO [Spells] (...)VALUES(...)
constexpr InsertLayout kSpellsInsert{true, false};
// The statements use this fixed name and never map m_strType, so changing the type does not change
// which table they write.
constexpr const char* kSpellsTable = "[Spells]";
}  // namespace

// The type starts as the spells code; the statements here do not read it.
TBL_Spells::TBL_Spells()
    : m_lIdentifier(0),
      m_strType(TABLE_SPELLS),
      m_lCategoryIdentifier(0),
      m_lSkillTypeIdentifier(0),
      m_lStyleIdentifier(0),
      m_pRecordset(nullptr) {}

// The table owns its recordset; with none created the pointer is null and the delete does nothing.
TBL_Spells::~TBL_Spells() { delete m_pRecordset; }

// Copies all thirteen bound columns of the current row, then adds the table's database name, which
// is not a column.
void TBL_Spells::FillItem(const RS_Spells& row, ITEM_Spell& item) {
    item.SetIdentifier(row.m_Identifier);
    item.SetID(row.m_ID);
    item.SetCollege(row.m_College);
    item.SetSpellClass(row.m_Spell_Class);
    item.SetCategoryIdentifier(row.m_Category_Identifier);
    item.SetSkillTypeIdentifier(row.m_Skill_Type_Identifier);
    item.SetCastingTime(row.m_Casting_Time);
    item.SetCastingCost(row.m_Casting_Cost);
    item.SetMaintanenceCost(row.m_Maintanence_Cost);
    item.SetNotes(row.m_Notes);
    item.SetPrerequisite(row.m_Prerequisite);
    item.SetPage(row.m_Page);
    item.SetStyleIdentifier(row.m_Style_Identifier);
    item.SetDatabase(m_strDatabase);
}

// The layout puts a blank before the column list but not before VALUES, giving "INSERT INTO
// [Spells] ([Identifier],[ID],...)VALUES(7,'Light',...)".
CString TBL_Spells::GetInsertSQL() {
    return InsertStatement(kSpellsTable, kSpellsInsert, InsertColumns());
}

std::vector<SqlColumn> TBL_Spells::InsertColumns() {
    // The record's identifier, then what an UPDATE sets.
    std::vector<SqlColumn> columns = UpdateColumns();
    // Putting the identifier first makes the insert columns the update columns plus the key, so a
    // column added to UpdateColumns reaches both statements.
    columns.insert(columns.begin(), {"Identifier", SqlNumber(m_lIdentifier)});
    return columns;
}

// Only the row whose [Identifier] equals m_lIdentifier is changed; the key itself is never
// assigned.
CString TBL_Spells::GetUpdateSQL() {
    return UpdateStatement(kSpellsTable, UpdateColumns(), m_lIdentifier);
}

// Each text goes through SqlText, so "Mage's" is written as 'Mage''s'. A value holding a NUL makes
// the statement builder throw CDaoException naming the column.
std::vector<SqlColumn> TBL_Spells::UpdateColumns() {
    return {
        {"ID", SqlText(m_strID)},
        {"College", SqlText(m_strCollege)},
        {"Spell Class", SqlText(m_strSpellClass)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Skill Type Identifier", SqlNumber(m_lSkillTypeIdentifier)},
        {"Casting Time", SqlText(m_strCastingTime)},
        {"Casting Cost", SqlText(m_strCastingCost)},
        {"Maintanence Cost", SqlText(m_strMaintanenceCost)},
        {"Notes", SqlText(m_strNotes)},
        {"Prerequisite", SqlText(m_strPrerequisite)},
        {"Page", SqlText(m_strPage)},
        {"Style Identifier", SqlNumber(m_lStyleIdentifier)},
        {"Description", SqlText(m_strDescription)},
    };
}

// The skill tables: recordset columns, the skill result record, and the statements and
// sub-table test of TBL_Skills.
#include "database/skills.h"

#include "kwz_codes.h"
#include "skill_item_fields.h"
#include "statement_text.h"
#include "sub_table_names.h"

using namespace kwzdb;

// ---- RS_Skills ----

IMPLEMENT_DYNAMIC(RS_Skills, CDaoRecordset)

RS_Skills::RS_Skills(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Skill_Type_Identifier(0),
      m_Style_Identifier(0),
      m_Tech_Level(FALSE),
      m_Can_Default(FALSE) {
    // Must match the twelve DFX calls below; [Description] exists in the table but is not bound,
    // so reads never fetch it.
    m_nFields = 12;
    m_nDefaultType = dbOpenDynaset;
}

RS_Skills::~RS_Skills() = default;

CString RS_Skills::GetDefaultDBName() { return CString(); }

CString RS_Skills::GetDefaultSQL() { return "[Skills]"; }

void RS_Skills::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[Sub-ID]", m_Sub_ID);
    DFX_Text(pFX, "[Skill Group]", m_Skill_Group);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Long(pFX, "[Skill Type Identifier]", m_Skill_Type_Identifier);
    DFX_Text(pFX, "[Defaults]", m_Defaults);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Bool(pFX, "[Tech-Level]", m_Tech_Level);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Bool(pFX, "[Can Default]", m_Can_Default);
}

// ---- RS_Skill_SubList ----

IMPLEMENT_DYNAMIC(RS_Skill_SubList, CDaoRecordset)

RS_Skill_SubList::RS_Skill_SubList(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Skill_Type_Identifier(0),
      m_Style_Identifier(0),
      m_Tech_Level(FALSE) {
    // One fewer than RS_Skills because this recordset binds no [Can Default] column.
    m_nFields = 11;
    m_nDefaultType = dbOpenDynaset;
}

RS_Skill_SubList::~RS_Skill_SubList() = default;

CString RS_Skill_SubList::GetDefaultDBName() { return CString(); }

// This table is read only when Open is given no statement of its own.
CString RS_Skill_SubList::GetDefaultSQL() { return "[Electronics]"; }

void RS_Skill_SubList::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[Sub-ID]", m_Sub_ID);
    DFX_Text(pFX, "[Skill Group]", m_Skill_Group);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Long(pFX, "[Skill Type Identifier]", m_Skill_Type_Identifier);
    DFX_Text(pFX, "[Defaults]", m_Defaults);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Bool(pFX, "[Tech-Level]", m_Tech_Level);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
}

// ---- ITEM_Skill ----

ITEM_Skill::ITEM_Skill()
    : m_lIdentifier(0),
      m_lCategoryIdentifier(0),
      m_lSkillTypeIdentifier(0),
      m_lStyleIdentifier(0),
      m_lCanDefault(0) {}

ITEM_Skill::~ITEM_Skill() = default;

// Turns a Yes/No flag into text: any nonzero BOOL, including the engine's -1 for Yes, gives "1",
// and zero gives "0".
CString ITEM_Skill::FlagText(BOOL flag) { return flag ? "1" : "0"; }

// ---- TBL_Skills ----

namespace {

// INSERT INTO [Skills](...)VALUES(...)
constexpr InsertLayout kSkillsInsert{false, false};
// Yes and No as the database stores them.
constexpr LONG kYes = -1;
constexpr LONG kNo = 0;
// Matched anywhere in a table name and case-sensitively, both by IsSubTable and by the guard
// before CREATE and DROP TABLE; "Skills-Guns" matches, "Skills" alone does not.
constexpr const char* kSkillSubTablePrefix = "Skills-";

}  // namespace

// The type starts as the main skill code, so GetTableName maps it to the skill table and
// IsSubTable lists sub-tables only while it stays unchanged.
TBL_Skills::TBL_Skills()
    : m_lIdentifier(0),
      m_strType(TABLE_SKILL),
      m_lCategoryIdentifier(0),
      m_lSkillTypeIdentifier(0),
      m_lStyleIdentifier(0),
      m_pRecordset(nullptr) {}

// The table owns its recordset; with none created the pointer is null and the delete does nothing.
TBL_Skills::~TBL_Skills() { delete m_pRecordset; }

// The columns shared with the maneuver and super-power tables are read by ReadSharedSkillFields;
// only Sub-ID and the skill type identifier are read here.
void TBL_Skills::FillItem(const RS_Skills& row, ITEM_Skill& item) {
    ReadSharedSkillFields(row, m_strDatabase, item);
    item.SetSubID(row.m_Sub_ID);
    item.SetSkillTypeIdentifier(row.m_Skill_Type_Identifier);
}

// A new skill is stored with [Tech-Level] No and [Can Default] Yes.
CString TBL_Skills::GetInsertSQL() {
    // If the type maps to an empty table name, InsertStatement returns empty text and the search
    // processor throws instead of running anything; the layout writes no blanks, as in "INSERT
    // INTO [Skills]([Identifier],...)VALUES(5,...)".
    return InsertStatement(GetTableName(m_strType), kSkillsInsert, InsertColumns());
}

// Names and values are written in this order. [Sub-ID] is not written on insert, and the two
// Yes/No columns take fixed values rather than member fields.
std::vector<SqlColumn> TBL_Skills::InsertColumns() {
    return {
        {"Identifier", SqlNumber(m_lIdentifier)},
        {"ID", SqlText(m_strID)},
        {"Skill Group", SqlText(m_strSkillGroup)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Skill Type Identifier", SqlNumber(m_lSkillTypeIdentifier)},
        {"Defaults", SqlText(m_strDefaults)},
        {"Page", SqlText(m_strPage)},
        {"Style Identifier", SqlNumber(m_lStyleIdentifier)},
        {"Tech-Level", SqlNumber(kNo)},
        {"Sub-Table", SqlText(m_strSubTable)},
        {"Can Default", SqlNumber(kYes)},
        {"Description", SqlText(m_strDescription)},
    };
}

// Only the row with this identifier changes; for identifier 42 the statement ends "WHERE
// [Identifier] = 42".
CString TBL_Skills::GetUpdateSQL() {
    return UpdateStatement(GetTableName(m_strType), UpdateColumns(), m_lIdentifier);
}

// The key is not assigned. [Tech-Level] and [Can Default] keep their stored values because no
// assignment names them.
std::vector<SqlColumn> TBL_Skills::UpdateColumns() {
    return {
        {"ID", SqlText(m_strID)},
        {"Skill Group", SqlText(m_strSkillGroup)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Skill Type Identifier", SqlNumber(m_lSkillTypeIdentifier)},
        {"Defaults", SqlText(m_strDefaults)},
        {"Page", SqlText(m_strPage)},
        {"Sub-Table", SqlText(m_strSubTable)},
        {"Style Identifier", SqlNumber(m_lStyleIdentifier)},
        {"Description", SqlText(m_strDescription)},
    };
}

// The type must pass IsOwnSubTableName with the Skills- prefix; otherwise empty text comes back,
// and RunStatement turns it into CDaoException 3129. The column list matches RS_Skills plus an
// unbound [Description] MEMO.
CString TBL_Skills::GetCreateTableSQL() {
    if (!IsOwnSubTableName(m_strType, {kSkillSubTablePrefix})) return CString();
    return "CREATE TABLE " + GetTableName(m_strType) +
           " ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,"
           "[ID] TEXT(50),"
           "[Sub-ID] TEXT(50),"
           "[Skill Group] TEXT(50),"
           "[Category Identifier] LONG,"
           "[Skill Type Identifier] LONG,"
           "[Defaults] TEXT(80),"
           "[Page] TEXT(50),"
           "[Style Identifier] LONG,"
           "[Tech-Level] YESNO,"
           "[Sub-Table] TEXT(50),"
           "[Can Default] YESNO,"
           "[Description] MEMO)";
}

// The same guard as CREATE TABLE, so a built-in game table or a code of the table-name map is
// refused rather than dropped.
CString TBL_Skills::GetDropTableSQL() {
    if (!IsOwnSubTableName(m_strType, {kSkillSubTablePrefix})) return CString();
    return "DROP TABLE " + GetTableName(m_strType);
}

// ListSubTables calls this for every table in the database; only a table of the main skill type
// accepts names, so any other type lists none.
bool TBL_Skills::IsSubTable(CString tableName) {
    return m_strType == TABLE_SKILL && tableName.Find(kSkillSubTablePrefix) >= 0;
}

// The advantage tables: recordset columns, the advantage result record, and the
// statements and sub-table test of TBL_Advantages_Disadvantages.
#include "database/advantages.h"

#include "kwz_codes.h"
#include "statement_text.h"
#include "sub_table_names.h"

using namespace kwzdb;

// ---- RS_Advantages_Disadvantages ----

IMPLEMENT_DYNAMIC(RS_Advantages_Disadvantages, CDaoRecordset)

RS_Advantages_Disadvantages::RS_Advantages_Disadvantages(CDaoDatabase* database)
    : CDaoRecordset(database), m_Identifier(0), m_Category_Identifier(0), m_Style_Identifier(0), m_Sort(0) {
    // The count must equal the number of DFX calls in DoFieldExchange (ten here). Adding or
    // removing a bound column means changing both places.
    m_nFields = 10;
    // Open called without a type argument opens a dynaset.
    m_nDefaultType = dbOpenDynaset;
}

RS_Advantages_Disadvantages::~RS_Advantages_Disadvantages() = default;

// With an empty name the recordset works through the CDaoDatabase given to the constructor.
CString RS_Advantages_Disadvantages::GetDefaultDBName() { return CString(); }

// Open called without SQL reads the [Advantages] table.
CString RS_Advantages_Disadvantages::GetDefaultSQL() { return "[Advantages]"; }

// Ten columns are bound in this order. [Description] is not bound, although the table has it and
// the statements write it, so reading a row never fills a description.
void RS_Advantages_Disadvantages::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[Sub-ID]", m_Sub_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[BaseBonus]", m_BaseBonus);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Long(pFX, "[Sort]", m_Sort);
}

// ---- RS_Ad_Disad_SubList ----

IMPLEMENT_DYNAMIC(RS_Ad_Disad_SubList, CDaoRecordset)

RS_Ad_Disad_SubList::RS_Ad_Disad_SubList(CDaoDatabase* database)
    : CDaoRecordset(database), m_Identifier(0), m_Category_Identifier(0), m_Style_Identifier(0), m_Sort(0) {
    // Nine columns: the same as RS_Advantages_Disadvantages without [BaseBonus].
    m_nFields = 9;
    m_nDefaultType = dbOpenDynaset;
}

RS_Ad_Disad_SubList::~RS_Ad_Disad_SubList() = default;

CString RS_Ad_Disad_SubList::GetDefaultDBName() { return CString(); }

// Open called without SQL reads [Appearance-Bad].
CString RS_Ad_Disad_SubList::GetDefaultSQL() { return "[Appearance-Bad]"; }

void RS_Ad_Disad_SubList::DoFieldExchange(CDaoFieldExchange* pFX) {
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Text(pFX, "[Sub-ID]", m_Sub_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    DFX_Long(pFX, "[Sort]", m_Sort);
}

// ---- ITEM_Ad_Disad ----

ITEM_Ad_Disad::ITEM_Ad_Disad() : m_lIdentifier(0), m_lCategoryIdentifier(0), m_lStyleIdentifier(0), m_lSort(0) {}

ITEM_Ad_Disad::~ITEM_Ad_Disad() = default;

// ---- TBL_Advantages_Disadvantages ----

namespace {

// INSERT INTO [Advantages] (...) VALUES(...)
constexpr InsertLayout kAdvantagesInsert{true, true};

// The sub-table test: the first row whose type code equals the object's decides.
struct SubTableKind {
    // The type code to compare with the table's m_strType. It is held by pointer so that each row
    // refers to the shared code object.
    const CString* type;
    // The text that a table name must contain for this type's sub-tables.
    const char* prefix;
};
// The order matters. Only the first row whose type code equals m_strType is tried, and its prefix
// alone decides.
const SubTableKind kSubTableKinds[] = {
    {&LIST_AD, "Advantages-"},
    {&LIST_DISAD, "Disadvantages-"},
    {&LIST_RACAD, "Racial Advantages-"},
    {&LIST_RACDISAD, "Racial Disadvantages-"},
};

}  // namespace

TBL_Advantages_Disadvantages::TBL_Advantages_Disadvantages()
    : m_lIdentifier(0), m_lCategoryIdentifier(0), m_lStyleIdentifier(0), m_pRecordset(nullptr) {}

// The table owns m_pRecordset and deletes it here. A null pointer means there is no recordset to
// delete.
TBL_Advantages_Disadvantages::~TBL_Advantages_Disadvantages() { delete m_pRecordset; }

// Copies every bound column of the row into the item. Sub-ID and Sort are read here, but neither
// is among the columns that the INSERT or UPDATE statements write. The database name comes from
// this table, not from the row.
void TBL_Advantages_Disadvantages::FillItem(const RS_Advantages_Disadvantages& row, ITEM_Ad_Disad& item) {
    item.SetIdentifier(row.m_Identifier);
    item.SetID(row.m_ID);
    item.SetSubID(row.m_Sub_ID);
    item.SetCategoryIdentifier(row.m_Category_Identifier);
    item.SetCost(row.m_Cost);
    item.SetPage(row.m_Page);
    item.SetStyleIdentifier(row.m_Style_Identifier);
    item.SetSubTable(row.m_Sub_Table);
    item.SetBaseBonus(row.m_BaseBonus);
    item.SetSort(row.m_Sort);
    item.SetDatabase(m_strDatabase);
}

CString TBL_Advantages_Disadvantages::GetInsertSQL() {
    // GetTableName maps m_strType to a table, so the same object inserts into whichever table its
    // type code names.
    return InsertStatement(GetTableName(m_strType), kAdvantagesInsert, InsertColumns());
}

std::vector<SqlColumn> TBL_Advantages_Disadvantages::InsertColumns() {
    // The record's identifier, then what an UPDATE sets.
    std::vector<SqlColumn> columns = UpdateColumns();
    // Putting the identifier at the front keeps the column names and values paired in the same
    // order inside InsertStatement.
    columns.insert(columns.begin(), {"Identifier", SqlNumber(m_lIdentifier)});
    return columns;
}

CString TBL_Advantages_Disadvantages::GetUpdateSQL() {
    // m_lIdentifier is passed to UpdateStatement on its own and is not one of the columns written.
    return UpdateStatement(GetTableName(m_strType), UpdateColumns(), m_lIdentifier);
}

std::vector<SqlColumn> TBL_Advantages_Disadvantages::UpdateColumns() {
    // These eight columns are everything an UPDATE writes. Identifier, Sub-ID and Sort are left
    // unchanged.
    return {
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Cost", SqlText(m_strCost)},
        {"Page", SqlText(m_strPage)},
        {"Style Identifier", SqlNumber(m_lStyleIdentifier)},
        {"BaseBonus", SqlText(m_strBaseBonus)},
        {"Sub-Table", SqlText(m_strSubTable)},
        {"Description", SqlText(m_strDescription)},
    };
}

CString TBL_Advantages_Disadvantages::GetCreateTableSQL() {
    // "Racial Advantages-" and "Racial Disadvantages-" hold the first two prefixes.
    if (!IsOwnSubTableName(m_strType, {"Advantages-", "Disadvantages-"})) return CString();
    // COUNTER makes [Identifier] an autonumber key in Jet SQL. The text widths cap what can be
    // stored: 50 for ID, 60 for Cost and 10 for BaseBonus.
    return "CREATE TABLE " + GetTableName(m_strType) +
           " ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,"
           "[ID] TEXT(50),"
           "[Sub-ID] TEXT(50),"
           "[Category Identifier] LONG,"
           "[Cost] TEXT(60),"
           "[Page] TEXT(50),"
           "[Style Identifier] LONG,"
           "[BaseBonus] TEXT(10),"
           "[Sub-Table] TEXT(50),"
           "[Description] MEMO,"
           "[Sort] LONG)";
}

CString TBL_Advantages_Disadvantages::GetDropTableSQL() {
    // This is the same guard as for creation, so DROP is produced only for names that
    // GetCreateTableSQL would also build.
    if (!IsOwnSubTableName(m_strType, {"Advantages-", "Disadvantages-"})) return CString();
    return "DROP TABLE " + GetTableName(m_strType);
}

bool TBL_Advantages_Disadvantages::IsSubTable(CString tableName) {
    for (const SubTableKind& row : kSubTableKinds)
        if (*row.type == m_strType) return tableName.Find(row.prefix) >= 0;
    // When no row's type code equals m_strType, the name is not a sub-table.
    return false;
}

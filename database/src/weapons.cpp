// The weapons table: recordset columns, the weapon result record, and the statements of
// TBL_Weapons with the combat columns of each weapon kind.
#include "database/weapons.h"

#include <iterator>
#include <vector>

#include "equipment_item_fields.h"
#include "kwz_codes.h"
#include "statement_text.h"

using namespace kwzdb;

// ---- RS_Weapons ----

IMPLEMENT_DYNAMIC(RS_Weapons, CDaoRecordset)

RS_Weapons::RS_Weapons(CDaoDatabase* database)
    : CDaoRecordset(database),
      m_Identifier(0),
      m_Category_Identifier(0),
      m_Weapon_Type_Identifier(0),
      m_Legality(0),
      m_Tech_Level(0),
      m_Equip_Type_Identifier(0),
      m_Style_Identifier(0),
      m_Add_Multiple(FALSE) {
    // Must equal the 25 DFX_ calls in DoFieldExchange, from Identifier to Special.
    m_nFields = 25;
    m_nDefaultType = dbOpenDynaset;
}

RS_Weapons::~RS_Weapons() = default;

CString RS_Weapons::GetDefaultDBName() { return CString(); }

// Same bracketed name as kWeaponsTable, which the insert and update statements write to.
CString RS_Weapons::GetDefaultSQL() { return "[Weapons]"; }

void RS_Weapons::DoFieldExchange(CDaoFieldExchange* pFX) {
    // All 25 fields are output columns in this order; the column names must match the table, for
    // example "[1/2Dam]" for m_1_2Dam.
    pFX->SetFieldType(CDaoFieldExchange::outputColumn);
    DFX_Long(pFX, "[Identifier]", m_Identifier);
    DFX_Text(pFX, "[ID]", m_ID);
    DFX_Long(pFX, "[Category Identifier]", m_Category_Identifier);
    DFX_Text(pFX, "[Damage]", m_Damage);
    DFX_Long(pFX, "[Weapon-Type Identifier]", m_Weapon_Type_Identifier);
    DFX_Text(pFX, "[Reach]", m_Reach);
    DFX_Text(pFX, "[SS]", m_SS);
    DFX_Text(pFX, "[ACC]", m_ACC);
    DFX_Text(pFX, "[1/2Dam]", m_1_2Dam);
    DFX_Text(pFX, "[MaxDam]", m_MaxDam);
    DFX_Text(pFX, "[Cost]", m_Cost);
    DFX_Text(pFX, "[Weight]", m_Weight);
    DFX_Text(pFX, "[Min ST]", m_Min_ST);
    DFX_Text(pFX, "[Rate of Fire]", m_Rate_of_Fire);
    DFX_Text(pFX, "[Number of Shots]", m_Number_of_Shots);
    DFX_Text(pFX, "[Recoil]", m_Recoil);
    DFX_Long(pFX, "[Legality]", m_Legality);
    DFX_Long(pFX, "[Tech Level]", m_Tech_Level);
    DFX_Long(pFX, "[Equip-Type Identifier]", m_Equip_Type_Identifier);
    DFX_Text(pFX, "[Page]", m_Page);
    DFX_Long(pFX, "[Style Identifier]", m_Style_Identifier);
    DFX_Text(pFX, "[Description]", m_Description);
    DFX_Text(pFX, "[Sub-Table]", m_Sub_Table);
    // Add Multiple is the one yes/no column, exchanged as a BOOL.
    DFX_Bool(pFX, "[Add Multiple]", m_Add_Multiple);
    DFX_Text(pFX, "[Special]", m_Special);
}

// ---- ITEM_Weapon ----

ITEM_Weapon::ITEM_Weapon() : m_lWeaponTypeIdentifier(0) {}

ITEM_Weapon::~ITEM_Weapon() = default;

// ---- TBL_Weapons ----

namespace {

// INSERT INTO [Weapons] (...)VALUES(...)
constexpr InsertLayout kWeaponsInsert{true, false};
constexpr const char* kWeaponsTable = "[Weapons]";

// A combat column's name in the statements, paired with the TBL_Weapons member that holds its
// text; the statement builders read the value through this->*member.
struct CombatColumn {
    const char* name;
    CString TBL_Weapons::*member;
};

// The combat columns of each weapon kind, in the order both statements write them.
const CombatColumn kMeleeColumns[] = {
    {"Min ST", &TBL_Weapons::m_strMinST},
    {"Reach", &TBL_Weapons::m_strReach},
    {"Damage", &TBL_Weapons::m_strDamage},
    {"Special", &TBL_Weapons::m_strSpecial},
};
// The ranged list has no Reach, and writes Damage before the range columns SS, ACC, 1/2Dam and
// MaxDam.
const CombatColumn kRangedColumns[] = {
    {"Min ST", &TBL_Weapons::m_strMinST},
    {"Damage", &TBL_Weapons::m_strDamage},
    {"SS", &TBL_Weapons::m_strSS},
    {"ACC", &TBL_Weapons::m_strACC},
    {"1/2Dam", &TBL_Weapons::m_strHalfDam},
    {"MaxDam", &TBL_Weapons::m_strMaxDam},
    {"Rate of Fire", &TBL_Weapons::m_strRateOfFire},
    {"Number of Shots", &TBL_Weapons::m_strNumberOfShots},
    {"Recoil", &TBL_Weapons::m_strRecoil},
    {"Special", &TBL_Weapons::m_strSpecial},
};
// Melee-ranged weapons take every combat column, with Reach first and then the ranged order.
const CombatColumn kMeleeRangedColumns[] = {
    {"Reach", &TBL_Weapons::m_strReach},
    {"Min ST", &TBL_Weapons::m_strMinST},
    {"Damage", &TBL_Weapons::m_strDamage},
    {"SS", &TBL_Weapons::m_strSS},
    {"ACC", &TBL_Weapons::m_strACC},
    {"1/2Dam", &TBL_Weapons::m_strHalfDam},
    {"MaxDam", &TBL_Weapons::m_strMaxDam},
    {"Rate of Fire", &TBL_Weapons::m_strRateOfFire},
    {"Number of Shots", &TBL_Weapons::m_strNumberOfShots},
    {"Recoil", &TBL_Weapons::m_strRecoil},
    {"Special", &TBL_Weapons::m_strSpecial},
};

// count is the length of columns; a kind with null columns and count 0 still matches, so its
// statements carry only the shared columns.
struct WeaponKind {
    LONG kind;
    const CombatColumn* columns;
    int count;
};

// An equip type missing from this table makes FindKind return null, and both statement builders
// then return no columns at all.
const WeaponKind kWeaponKinds[] = {
    {EQUIPTYPE_MELEE_WEAPON, kMeleeColumns, static_cast<int>(std::size(kMeleeColumns))},
    {EQUIPTYPE_RANGED_WEAPON, kRangedColumns, static_cast<int>(std::size(kRangedColumns))},
    {EQUIPTYPE_MELEE_RANGED_WEAPON, kMeleeRangedColumns, static_cast<int>(std::size(kMeleeRangedColumns))},
    {EQUIPTYPE_STANDARD_WEAPON, nullptr, 0},
};

// Linear search by equip type; the first row with an equal kind is returned.
const WeaponKind* FindKind(LONG kind) {
    for (const WeaponKind& row : kWeaponKinds)
        if (row.kind == kind) return &row;
    return nullptr;
}

}  // namespace

// A new row is of the standard weapon kind, so its statements hold no combat columns until
// m_lEquipTypeIdentifier is changed.
TBL_Weapons::TBL_Weapons()
    : m_lIdentifier(0),
      m_strType(TABLE_WEAPONS),
      m_lCategoryIdentifier(0),
      m_lEquipTypeIdentifier(EQUIPTYPE_STANDARD_WEAPON),
      m_pRecordset(nullptr) {}

// The object owns m_pRecordset and deletes it here; deleting null does nothing.
TBL_Weapons::~TBL_Weapons() { delete m_pRecordset; }

// The fields shared by all equipment come first, read with this table's database name, and the
// weapon's own combat values are set after them.
void TBL_Weapons::FillItem(const RS_Weapons& row, ITEM_Weapon& item) {
    ReadSharedItemFields(row, m_strDatabase, item);
    item.SetSS(row.m_SS);
    item.SetACC(row.m_ACC);
    item.SetDamage(row.m_Damage);
    item.SetLegality(row.m_Legality);
    item.SetReach(row.m_Reach);
    item.SetHalfDam(row.m_1_2Dam);
    item.SetMaxDam(row.m_MaxDam);
    item.SetMinST(row.m_Min_ST);
    item.SetRateOfFire(row.m_Rate_of_Fire);
    item.SetNumberOfShots(row.m_Number_of_Shots);
    item.SetRecoil(row.m_Recoil);
    item.SetWeaponTypeIdentifier(row.m_Weapon_Type_Identifier);
    item.SetWeaponSpecial(row.m_Special);
}

CString TBL_Weapons::GetInsertSQL() {
    return InsertStatement(kWeaponsTable, kWeaponsInsert, InsertColumns());
}

// Column order: eleven shared columns, then the kind's combat columns, then Description last. For
// a melee weapon that is 11 + 4 + 1 = 16 columns.
std::vector<SqlColumn> TBL_Weapons::InsertColumns() {
    const WeaponKind* kind = FindKind(m_lEquipTypeIdentifier);
    // An unknown equip type gives no columns, so the statement is built from an empty list.
    if (!kind) return {};
    // Style Identifier is always written as 1 and Sub-Table as an empty text, whatever the members
    // hold; Legality is stored as text but written as a number.
    std::vector<SqlColumn> columns = {
        {"Identifier", SqlNumber(m_lIdentifier)},
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Cost", SqlText(m_strCost)},
        {"Weight", SqlText(m_strWeight)},
        {"Legality", SqlNumberFromText(m_strLegality)},
        {"Tech Level", SqlText(m_strTechLevel)},
        {"Page", SqlText(m_strPage)},
        {"Style Identifier", SqlNumber(1)},
        {"Sub-Table", SqlText("")},
        {"Equip-Type Identifier", SqlNumber(m_lEquipTypeIdentifier)},
    };
    // Each combat value comes from the member named in the kind's table, in that table's order.
    for (int i = 0; i < kind->count; ++i)
        columns.push_back({kind->columns[i].name, SqlText(this->*kind->columns[i].member)});
    columns.push_back({"Description", SqlText(m_strDescription)});
    return columns;
}

CString TBL_Weapons::GetUpdateSQL() {
    // The row to change is picked by m_lIdentifier, which is therefore not among the assignments.
    return UpdateStatement(kWeaponsTable, UpdateColumns(), m_lIdentifier);
}

// Unlike the insert, Identifier, Style Identifier and Sub-Table are not assigned. For a ranged
// weapon that leaves 8 shared + 10 combat + Description = 19 assignments.
std::vector<SqlColumn> TBL_Weapons::UpdateColumns() {
    const WeaponKind* kind = FindKind(m_lEquipTypeIdentifier);
    if (!kind) return {};
    std::vector<SqlColumn> assignments = {
        {"ID", SqlText(m_strID)},
        {"Category Identifier", SqlNumber(m_lCategoryIdentifier)},
        {"Cost", SqlText(m_strCost)},
        {"Weight", SqlText(m_strWeight)},
        {"Legality", SqlNumberFromText(m_strLegality)},
        {"Tech Level", SqlText(m_strTechLevel)},
        {"Page", SqlText(m_strPage)},
        {"Equip-Type Identifier", SqlNumber(m_lEquipTypeIdentifier)},
    };
    // The same combat columns and order as the insert, so the two statements always agree for a
    // kind.
    for (int i = 0; i < kind->count; ++i)
        assignments.push_back({kind->columns[i].name, SqlText(this->*kind->columns[i].member)});
    assignments.push_back({"Description", SqlText(m_strDescription)});
    return assignments;
}

// The model's database helpers: counting a table's rows, reading one enhancement or
// limitation row, summarising a row in three texts by the kind of record, and reading a
// super power's cost from its row.
#include "model/model_database.h"

#include <memory>

#include "KWZUtilities.h"
#include "database/advantages.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/maneuvers.h"
#include "database/races.h"
#include "database/racial_enhlim.h"
#include "database/search_results.h"
#include "database/skills.h"
#include "database/weapons.h"
#include "kwz_codes.h"
#include "model/skill.h"
#include "platform/dao.h"
#include "platform/msgbox.h"
#include "records/record_key.h"

CRecordSummary::CRecordSummary() = default;
CRecordSummary::~CRecordSummary() = default;

namespace {

constexpr const char* kDatabaseFailure = "Failure to open Database!";
constexpr const char* kRecordsetFailure = "Failure to open Recordset!";

// ---- Summaries: the table class and the three texts by the kind of record ----

using MakeTable = std::unique_ptr<TBL_Base> (*)(const CString& tableCode);
using TypeCode = CString (*)(CString tableCode);
using CopyTexts = void (*)(const CObject& row, CRecordSummary& summary);

template <class Table>
std::unique_ptr<TBL_Base> Make(const CString&) {
    return std::make_unique<Table>();
}

// The martial-arts maneuver codes read the maneuver tables; every other code of a skill
// summary reads the skills' shape.
std::unique_ptr<TBL_Base> MakeSkillTable(const CString& tableCode) {
    if (tableCode == TABLE_MAS_MANEVUER || tableCode == TABLE_MAS_CINEMATIC_MANEUVER)
        return std::make_unique<TBL_Maneuvers>();
    return std::make_unique<TBL_Skills>();
}

void CopyRace(const CObject& row, CRecordSummary& summary) {
    const auto& race = static_cast<const ITEM_Race&>(row);
    summary.SetFirstText(race.GetStereotype());
    summary.SetSecondText(race.GetCost());
    summary.SetThirdText(race.GetPage());
}

void CopyProfession(const CObject& row, CRecordSummary& summary) {
    const auto& profession = static_cast<const ITEM_Profession&>(row);
    summary.SetFirstText(profession.GetStereotype());
    summary.SetSecondText(profession.GetPrerequisites());
    summary.SetThirdText(profession.GetPage());
}

void CopySkill(const CObject& row, CRecordSummary& summary) {
    const auto& skill = static_cast<const ITEM_Skill&>(row);  // maneuver records are skill records
    summary.SetFirstText(skill.GetDefaults());
    summary.SetSecondText(SkillTypeCode(skill.GetSkillTypeIdentifier()));
    summary.SetThirdText(skill.GetPage());
}

void CopyAdvantage(const CObject& row, CRecordSummary& summary) {
    const auto& advantage = static_cast<const ITEM_Ad_Disad&>(row);
    summary.SetFirstText(advantage.GetCost());
    summary.SetSecondText(advantage.GetPage());
    summary.SetThirdText(CString());
}

void CopyEquipment(const CObject& row, CRecordSummary& summary) {
    const auto& item = static_cast<const ITEM_Equipment&>(row);  // armor and weapon records too
    summary.SetFirstText(item.GetCost());
    summary.SetSecondText(item.GetWeight());
    summary.SetThirdText(item.ITEM_Equipment::GetSpecial());
}

CString SameCode(CString tableCode) { return tableCode; }

struct SummaryRow {
    const CString& kind;
    bool orTableCode;  // the row also applies when the table code is the kind
    MakeTable make;    // null: an enhancement or limitation row, read directly
    TypeCode type;     // the table object's type code, from the table code
    CopyTexts copy;
};

const CString kKindEnhLim = "ENHLIM";

// Compared exactly, in this order; the first row that applies decides.
const SummaryRow kSummaryRows[] = {
    {TABLE_RACE, false, &Make<TBL_Race>, &SameCode, &CopyRace},
    {TABLE_PROFESSION, false, &Make<TBL_Profession>, &SameCode, &CopyProfession},
    // A style member's code reads the table of its kind: "MAS-PRIMARY" names no table.
    {TABLE_SKILL, true, &MakeSkillTable, &MemberRowTableCode, &CopySkill},
    {LIST_AD, false, &Make<TBL_Advantages_Disadvantages>, &SameCode, &CopyAdvantage},
    {LIST_RACAD, false, &Make<TBL_Advantages_Disadvantages>, &SameCode, &CopyAdvantage},
    {LIST_DISAD, false, &Make<TBL_Advantages_Disadvantages>, &SameCode, &CopyAdvantage},
    {LIST_RACDISAD, false, &Make<TBL_Advantages_Disadvantages>, &SameCode, &CopyAdvantage},
    {TABLE_EQUIPMENT, false, &Make<TBL_Equipment>, &SameCode, &CopyEquipment},
    {TABLE_ARMOR, false, &Make<TBL_Armor>, &SameCode, &CopyEquipment},
    {TABLE_WEAPONS, false, &Make<TBL_Weapons>, &SameCode, &CopyEquipment},
    {kKindEnhLim, false, nullptr, nullptr, nullptr},
    {TABLE_ENHANCEMENTS, false, nullptr, nullptr, nullptr},
};

const SummaryRow* SummaryRowFor(const CString& kind, const CString& tableCode) {
    for (const SummaryRow& row : kSummaryRows)
        if (kind == row.kind || (row.orTableCode && tableCode == row.kind)) return &row;
    return nullptr;
}

// ---- Super power costs by the row's [Style Identifier] ----

struct PowerCostRow {
    LONG style;
    CString (*costText)(const CString& powerCost);
};
const PowerCostRow kPowerCosts[] = {
    // A single-cost power: the whole text ("15 points" reads 15).
    {35, [](const CString& text) { return text; }},
    // A base cost and a cost per level ("20 + 10/level"): from the second character
    // after the first "+"; without a "+", from the second character of the text.
    {36, [](const CString& text) { return text.Mid(text.Find('+') + 2); }},
};

}  // namespace

LONG GetTableRecordCount(CString typeCode, CString databaseKey) {
    CDaoDatabase database;
    if (!OpenDatabaseOfKey(database, databaseKey)) {
        AfxMessageBox(kDatabaseFailure, MB_ICONSTOP);
        return 0;
    }
    // A sub-table name comes from a stored field: a name that cannot stand between
    // brackets names no table, and no statement is built on it.
    const CString table = GetTableNameForType(typeCode);
    CDaoRecordset recordset(&database);
    if (table.IsEmpty() || !OpenRecordSet(&recordset, "SELECT * FROM " + table)) {
        AfxMessageBox(kRecordsetFailure, MB_ICONSTOP);
        database.Close();
        return 0;
    }
    LONG count = 0;
    if (!recordset.IsEOF()) {
        recordset.MoveLast();  // so that the count covers every row
        count = recordset.GetRecordCount();
    }
    recordset.Close();
    database.Close();
    return count;
}

BOOL GetRecordsetForTable(ITEM_Racial_EnhLim* record, CString tableCode, CRecordKey* key) {
    if (!record || !key) return FALSE;
    CDaoDatabase database;
    if (!OpenDatabaseOfKey(database, key->GetDatabase())) {
        AfxMessageBox(kDatabaseFailure, MB_ICONSTOP);
        return FALSE;
    }
    const CString sql = BuildSelectSQL(tableCode, key->GetIdentifier());  // empty for a name that names no table
    RS_Racial_EnhLim recordset(&database);
    if (sql.IsEmpty() || !OpenRecordSet(&recordset, sql)) {
        database.Close();
        return FALSE;
    }
    if (!recordset.IsEOF()) {
        record->SetIdentifier(recordset.m_Identifier);
        record->SetID(recordset.m_ID);
        record->SetCost(recordset.m_Cost);
    }
    recordset.Close();
    database.Close();
    return TRUE;
}

BOOL CreateRecordFromTable(CRecordSummary* record, CString tableCode, CRecordKey* key, CString kindCode) {
    if (!record || !key) return FALSE;
    const SummaryRow* row = SummaryRowFor(kindCode, tableCode);
    if (!row) return TRUE;  // a kind that names no table: nothing to look up

    if (!row->make) {
        ITEM_Racial_EnhLim item;
        if (!GetRecordsetForTable(&item, tableCode, key)) return FALSE;
        record->SetFirstText(item.GetCost());
        return TRUE;
    }
    std::unique_ptr<TBL_Base> table = row->make(tableCode);
    table->SetIdentifier(key->GetIdentifier());
    table->SetDatabase(key->GetDatabase());
    table->SetType(row->type(tableCode));
    LookUpFirstRecord<CObject>(*table, [&](const CObject& found) { row->copy(found, *record); });
    return TRUE;
}

double GetSuperPowerCost(CChar_Skill_Base* item) {
    if (!item || item->GetObjectType() != TYPE_SKILL_SUPERPOWER) return 0;
    CRecordKey key;
    key.SetIdentifier(item->GetID());
    key.SetDatabase(item->GetSource());
    CSkillData row;
    if (!LoadMartialArtsStyleMembers(&row, TABLE_SUPER_POWERS, &key)) return 0;
    for (const PowerCostRow& cost : kPowerCosts)
        if (row.GetStyleIdentifier() == cost.style) return StringtoDouble(cost.costText(row.GetPowerCost()));
    return 0;
}

// CChar_Equipment::LoadFromDatabase and CEquipmentData (model/equipment_record.h):
// reading one row of [Armor], [Equipment] or [Weapons] (or of a sub-table of one of them)
// straight from a game database into a CEquipmentData. The rest of the record is
// equipment_record.cpp.
#include "KWZUtilities.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/table_frame.h"
#include "database/weapons.h"
#include "kwz_codes.h"
#include "model/equipment_record.h"
#include "platform/dao.h"
#include "records/first_row_reader.h"
#include "records/record_key.h"

CEquipmentData::CEquipmentData()
    : m_lIdentifier(0),
      m_lCategoryIdentifier(0),
      m_lStyleIdentifier(0),
      m_lTechLevel(0),
      m_lEquipTypeIdentifier(0),
      m_lLegality(0),
      m_lAddMultiple(0),
      m_lWeaponTypeIdentifier(0) {}

CEquipmentData::~CEquipmentData() = default;

namespace {

// The columns every row shape has.
template <class Recordset>
void CopyCommonColumns(const Recordset& row, CEquipmentData& record) {
    record.SetIdentifier(row.m_Identifier);
    record.SetID(row.m_ID);
    record.SetCategoryIdentifier(row.m_Category_Identifier);
    record.SetCost(row.m_Cost);
    record.SetPage(row.m_Page);
    record.SetStyleIdentifier(row.m_Style_Identifier);
    record.SetWeight(row.m_Weight);
    record.SetTechLevel(row.m_Tech_Level);
    record.SetEquipTypeIdentifier(row.m_Equip_Type_Identifier);
    record.SetDescription(row.m_Description);
    record.SetSubTable(row.m_Sub_Table);
    record.SetAddMultiple(row.m_Add_Multiple);
}

void CopyArmorRow(const RS_Armor& row, CEquipmentData& record) {
    CopyCommonColumns(row, record);
    record.SetPDOrSS(row.m_PD);
    record.SetDROrACC(row.m_DR);
    record.SetImpalingPD(row.m_Impaling_PD);
    record.SetImpalingDR(row.m_Impaling_DR);
    record.SetCoversOrDamage(row.m_Covers);
    record.SetLegality(row.m_Legality);
}

void CopyEquipmentRow(const RS_Equipment& row, CEquipmentData& record) { CopyCommonColumns(row, record); }

void CopyWeaponRow(const RS_Weapons& row, CEquipmentData& record) {
    CopyCommonColumns(row, record);
    record.SetPDOrSS(row.m_SS);
    record.SetDROrACC(row.m_ACC);
    record.SetCoversOrDamage(row.m_Damage);
    record.SetLegality(row.m_Legality);
    record.SetReach(row.m_Reach);
    record.SetHalfDamage(row.m_1_2Dam);
    record.SetMaximumDamage(row.m_MaxDam);
    record.SetMinimumStrength(row.m_Min_ST);
    record.SetRateOfFire(row.m_Rate_of_Fire);
    record.SetNumberOfShots(row.m_Number_of_Shots);
    record.SetRecoil(row.m_Recoil);
    record.SetWeaponTypeIdentifier(row.m_Weapon_Type_Identifier);
}

using RowReader = FirstRowReader<CEquipmentData>;

const FirstRowShape<CEquipmentData> kRowShapes[] = {
    {TABLE_ARMOR, &ReadFirstRow<CEquipmentData, RS_Armor, CopyArmorRow>},
    {TABLE_EQUIPMENT, &ReadFirstRow<CEquipmentData, RS_Equipment, CopyEquipmentRow>},
    {TABLE_WEAPONS, &ReadFirstRow<CEquipmentData, RS_Weapons, CopyWeaponRow>},
};

// A sub-table type ("ARMOR-Barding") reads like its main table; a type without "-" is
// compared as it stands.
CString MainTableType(const CString& tableType) {
    const int dash = tableType.Find('-');
    if (dash < 0) return tableType;
    CString main = tableType.Left(dash);
    main.MakeUpper();
    return main;
}

// The reader of the table type's shape; null for a type of no known shape.
RowReader ReaderFor(const CString& tableType) {
    return FindFirstRowReader(kRowShapes, MainTableType(tableType), nullptr);
}

}  // namespace

BOOL CChar_Equipment::LoadFromDatabase(CEquipmentData* record, CString tableType, CRecordKey* key) {
    if (!record || !key) return FALSE;
    CDaoDatabase database;
    if (!OpenDatabaseOfKey(database, key->GetDatabase())) {
        ShowDatabaseOpenFailure(DatabaseFileName(key->GetDatabase()));
        return FALSE;
    }
    BOOL result = TRUE;  // a table type of no known shape reads nothing and succeeds
    if (RowReader read = ReaderFor(tableType)) {
        // The table type may come from a stored record: one that cannot name a table
        // builds no query at all.
        const CString sql = BuildSelectSQL(tableType, key->GetIdentifier());
        if (!sql.IsEmpty() && read(database, sql, *record))
            record->SetDatabase(key->GetDatabase());
        else
            result = FALSE;
    }
    database.Close();
    return result;
}

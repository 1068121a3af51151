// LoadMartialArtsStyleMembers and CSkillData (model/skill_record.h): reading one row of
// the skill, spell, super-power or maneuver tables straight from a game database into a
// CSkillData, the reader that the skill definition record and the model's other direct
// readers share. The rest of the record is skill_record.cpp.
#include "KWZUtilities.h"
#include "database/maneuvers.h"
#include "database/skills.h"
#include "database/spells.h"
#include "database/table_frame.h"
#include "kwz_codes.h"
#include "model/skill_record.h"
#include "platform/dao.h"
#include "records/first_row_reader.h"
#include "records/record_key.h"

CSkillData::CSkillData()
    : m_lIdentifier(0), m_lCategoryIdentifier(0), m_lTypeIdentifier(0), m_lStyleIdentifier(0), m_lCanDefault(0) {}

CSkillData::~CSkillData() = default;

namespace {

// Martial-arts member codes read like the table of their kind; every other code names
// its own table.
struct TableCodeMapping {
    const CString& code;
    const CString& readAs;
};
const TableCodeMapping kTableCodeMappings[] = {
    {TABLE_MAS_PRIMARY, TABLE_SKILL},
    {TABLE_MAS_SECONDARY, TABLE_SKILL},
    {TABLE_MAS_OPTIONAL, TABLE_SKILL},
    {TABLE_MAS_CINEMATIC, TABLE_SKILL},
    {TABLE_MAS_MANEVUER, TABLE_MANEUVER},
    {TABLE_MAS_CINEMATIC_MANEUVER, TABLE_MANEUVER_CINEMATIC},
};

CString MappedTableCode(const CString& code) {
    for (const TableCodeMapping& mapping : kTableCodeMappings)
        if (mapping.code == code) return mapping.readAs;
    return code;
}

// The column copies, one per row shape.
void CopySkillRow(const RS_Skills& row, CSkillData& record) {
    record.SetIdentifier(row.m_Identifier);
    record.SetID(row.m_ID);
    record.SetSubID(row.m_Sub_ID);
    record.SetSkillGroup(row.m_Skill_Group);
    record.SetCategoryIdentifier(row.m_Category_Identifier);
    record.SetSkillTypeIdentifier(row.m_Skill_Type_Identifier);
    record.SetDefaults(row.m_Defaults);
    record.SetPage(row.m_Page);
    record.SetStyleIdentifier(row.m_Style_Identifier);
    record.SetTechLevel(ITEM_Skill::FlagText(row.m_Tech_Level));
    record.SetSubTable(row.m_Sub_Table);
    record.SetCanDefault(row.m_Can_Default);
}

void CopySpellRow(const RS_Spells& row, CSkillData& record) {
    record.SetIdentifier(row.m_Identifier);
    record.SetID(row.m_ID);
    record.SetCollege(row.m_College);
    record.SetCategoryIdentifier(row.m_Category_Identifier);
    record.SetSkillTypeIdentifier(row.m_Skill_Type_Identifier);
    record.SetPrerequisite(row.m_Prerequisite);
    record.SetPage(row.m_Page);
    record.SetStyleIdentifier(row.m_Style_Identifier);
    record.SetSpellClass(row.m_Spell_Class);
    record.SetCastingTime(row.m_Casting_Time);
    record.SetCastingCost(row.m_Casting_Cost);
    record.SetMaintanenceCost(row.m_Maintanence_Cost);
    record.SetNotes(row.m_Notes);
}

void CopySuperPowerRow(const RS_Super_Powers& row, CSkillData& record) {
    record.SetIdentifier(row.m_Identifier);
    record.SetID(row.m_ID);
    record.SetSkillGroup(row.m_Skill_Group);
    record.SetCategoryIdentifier(row.m_Category_Identifier);
    record.SetSkillTypeIdentifier(row.m_Skill_Type_Identifier);
    record.SetDefaults(row.m_Defaults);
    record.SetPage(row.m_Page);
    record.SetStyleIdentifier(row.m_Style_Identifier);
    record.SetTechLevel(ITEM_Skill::FlagText(row.m_Tech_Level));
    record.SetSubTable(row.m_Sub_Table);
    record.SetCanDefault(row.m_Can_Default);
    record.SetPowerCost(row.m_Power_Cost);
    record.SetBaseBonus(row.m_BaseBonus);
}

void CopyManeuverRow(const RS_Maneuvers& row, CSkillData& record) {
    record.SetIdentifier(row.m_Identifier);
    record.SetID(row.m_ID);
    record.SetSkillGroup(row.m_Skill_Group);
    record.SetCategoryIdentifier(row.m_Category_Identifier);
    record.SetSkillTypeIdentifier(row.m_Maneuver_Type_Identifier);
    record.SetDefaults(row.m_Defaults);
    record.SetPage(row.m_Page);
    record.SetStyleIdentifier(row.m_Style_Identifier);
    record.SetTechLevel(ITEM_Skill::FlagText(row.m_Tech_Level));
    record.SetSubTable(row.m_Sub_Table);
    record.SetCanDefault(row.m_Can_Default);
    record.SetBaseSkill(row.m_Base_Skill);
    record.SetDefaultLevel(row.m_Default_Level);
}

using RowReader = FirstRowReader<CSkillData>;

// The row shape by (mapped) table code; any other code reads the skills' shape.
struct RowShape {
    const CString& code;
    RowReader read;
};
const RowShape kRowShapes[] = {
    {TABLE_SPELLS, &ReadFirstRow<CSkillData, RS_Spells, CopySpellRow>},
    {TABLE_SUPER_POWERS, &ReadFirstRow<CSkillData, RS_Super_Powers, CopySuperPowerRow>},
    {TABLE_MANEUVER, &ReadFirstRow<CSkillData, RS_Maneuvers, CopyManeuverRow>},
    {TABLE_MANEUVER_CINEMATIC, &ReadFirstRow<CSkillData, RS_Maneuvers, CopyManeuverRow>},
    {TABLE_ACROBATIC_MANEUVER, &ReadFirstRow<CSkillData, RS_Maneuvers, CopyManeuverRow>},
};
constexpr RowReader kSkillShape = &ReadFirstRow<CSkillData, RS_Skills, CopySkillRow>;

RowReader ReaderFor(const CString& code) {
    for (const RowShape& shape : kRowShapes)
        if (shape.code == code) return shape.read;
    return kSkillShape;
}

}  // namespace

CString MemberRowTableCode(CString tableCode) { return MappedTableCode(tableCode); }

BOOL LoadMartialArtsStyleMembers(CSkillData* record, CString tableCode, CRecordKey* key) {
    if (!record || !key) return FALSE;
    CDaoDatabase database;
    if (!OpenDatabaseOfKey(database, key->GetDatabase())) {
        ShowDatabaseOpenFailure(DatabaseFileName(key->GetDatabase()));
        return FALSE;
    }
    const CString code = MappedTableCode(tableCode);
    // The table code comes from a stored record: one that cannot name a table builds no
    // query at all.
    const CString sql = BuildSelectSQL(code, key->GetIdentifier());
    bool read = false;
    if (!sql.IsEmpty()) read = ReaderFor(code)(database, sql, *record);
    if (read) record->SetDatabase(key->GetDatabase());
    database.Close();
    return read ? TRUE : FALSE;
}

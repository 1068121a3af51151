// LoadMartialArtsStyleMembers and CSkillData (model/skill_record.h): reading one row of
// the skill, spell, super-power or maneuver tables straight from a game database into a
// CSkillData, the reader that the skill definition record and the model's other direct
// readers share. The rest of the record is skill_record.cpp.
#include <type_traits>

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

// The columns of the four row shapes, each read in one place: every shape has the
// identity columns and a type (a maneuver's type is its skill type); a spell has its
// college (which lands in the group) and its casting texts; the other three share the
// skill columns, and each adds its own.
template <class Row>
void CopyRow(const Row& row, CSkillData& record) {
    constexpr bool kSkill = std::is_same_v<Row, RS_Skills>;
    constexpr bool kSpell = std::is_same_v<Row, RS_Spells>;
    constexpr bool kSuperPower = std::is_same_v<Row, RS_Super_Powers>;
    constexpr bool kManeuver = std::is_same_v<Row, RS_Maneuvers>;
    static_assert(kSkill || kSpell || kSuperPower || kManeuver, "a row shape of the skill family");

    record.SetIdentifier(row.m_Identifier);
    record.SetID(row.m_ID);
    record.SetCategoryIdentifier(row.m_Category_Identifier);
    record.SetPage(row.m_Page);
    record.SetStyleIdentifier(row.m_Style_Identifier);
    if constexpr (kManeuver)
        record.SetSkillTypeIdentifier(row.m_Maneuver_Type_Identifier);
    else
        record.SetSkillTypeIdentifier(row.m_Skill_Type_Identifier);

    if constexpr (kSpell) {
        record.SetCollege(row.m_College);
        record.SetPrerequisite(row.m_Prerequisite);
        record.SetSpellClass(row.m_Spell_Class);
        record.SetCastingTime(row.m_Casting_Time);
        record.SetCastingCost(row.m_Casting_Cost);
        record.SetMaintanenceCost(row.m_Maintanence_Cost);
        record.SetNotes(row.m_Notes);
    } else {
        record.SetSkillGroup(row.m_Skill_Group);
        record.SetDefaults(row.m_Defaults);
        record.SetTechLevel(ITEM_Skill::FlagText(row.m_Tech_Level));
        record.SetSubTable(row.m_Sub_Table);
        record.SetCanDefault(row.m_Can_Default);
    }
    if constexpr (kSkill) record.SetSubID(row.m_Sub_ID);
    if constexpr (kSuperPower) {
        record.SetPowerCost(row.m_Power_Cost);
        record.SetBaseBonus(row.m_BaseBonus);
    }
    if constexpr (kManeuver) {
        record.SetBaseSkill(row.m_Base_Skill);
        record.SetDefaultLevel(row.m_Default_Level);
    }
}

using RowReader = FirstRowReader<CSkillData>;

// The row shape by (mapped) table code; any other code reads the skills' shape.
const FirstRowShape<CSkillData> kRowShapes[] = {
    {TABLE_SPELLS, &ReadFirstRow<CSkillData, RS_Spells, CopyRow<RS_Spells>>},
    {TABLE_SUPER_POWERS, &ReadFirstRow<CSkillData, RS_Super_Powers, CopyRow<RS_Super_Powers>>},
    {TABLE_MANEUVER, &ReadFirstRow<CSkillData, RS_Maneuvers, CopyRow<RS_Maneuvers>>},
    {TABLE_MANEUVER_CINEMATIC, &ReadFirstRow<CSkillData, RS_Maneuvers, CopyRow<RS_Maneuvers>>},
    {TABLE_ACROBATIC_MANEUVER, &ReadFirstRow<CSkillData, RS_Maneuvers, CopyRow<RS_Maneuvers>>},
};
constexpr RowReader kSkillShape = &ReadFirstRow<CSkillData, RS_Skills, CopyRow<RS_Skills>>;

RowReader ReaderFor(const CString& code) { return FindFirstRowReader(kRowShapes, code, kSkillShape); }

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

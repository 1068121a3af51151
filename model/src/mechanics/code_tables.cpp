// The model's code tables, each a constant table read by one small look-up.
#include "model/code_tables.h"

#include "database/table_names.h"
#include "kwz_codes.h"

namespace {

// Difficulty code by skill type number (index 0 unused).
const CString* const kSkillTypeCodes[] = {
    nullptr,   &DIFF_PE,  &DIFF_PA,  &DIFF_PH,  &DIFF_ME,   &DIFF_MA,  &DIFF_MH,  &DIFF_MVH,
    &DIFF_HPE, &DIFF_HPA, &DIFF_HPH, &DIFF_HME, &DIFF_HMA,  &DIFF_HMH, &DIFF_HMVH, &DIFF_SPE,
    &DIFF_SPA, &DIFF_SPH, &DIFF_PME, &DIFF_PMA, &DIFF_PMH,  &DIFF_PMVH, &DIFF_SME, &DIFF_SMA,
    &DIFF_SMH, &DIFF_SMVH, &DIFF_HRD, &DIFF_AVG, &DIFF_FRE, &DIFF_SPC,
};
constexpr int kSkillTypeCount = sizeof(kSkillTypeCodes) / sizeof(kSkillTypeCodes[0]);
static_assert(kSkillTypeCount == 30);

// Table code by equipment category (index 0 unused).
const CString* const kEquipmentTables[] = {
    nullptr, &TABLE_WEAPONS, &TABLE_WEAPONS, &TABLE_WEAPONS, &TABLE_WEAPONS, &TABLE_ARMOR, &TABLE_EQUIPMENT,
};
constexpr int kEquipmentCategoryCount = sizeof(kEquipmentTables) / sizeof(kEquipmentTables[0]);

}  // namespace

CString SkillTypeCode(int skillType) {
    if (skillType < 1 || skillType >= kSkillTypeCount) return DIFF_NONE;
    return *kSkillTypeCodes[skillType];
}

CString EquipmentTableName(int category) {
    if (category < 1 || category >= kEquipmentCategoryCount) return TABLE_NONE;
    return *kEquipmentTables[category];
}

// One table serves the table classes and the model's readers: the database layer's.
CString GetTableNameForType(CString typeCode) { return GetGameTableName(typeCode); }

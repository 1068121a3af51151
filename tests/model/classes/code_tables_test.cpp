// The model's code tables.
#include <gtest/gtest.h>

#include "model/code_tables.h"
#include "model/skill.h"

namespace {

// Types 0 and 30 both map to "NONE", as does -1 below the table. The same expected string is
// checked against both the free function and the skill's difficulty code, so the two must agree
// for every type.
TEST(SkillTypeCode, EveryTypeHasItsCodeAndTheSkillAgrees) {
    const char* const expected[] = {"NONE", "PE",  "PA",  "PH",  "ME",   "MA",  "MH",  "MVH",  "HPE", "HPA", "HPH",
                                    "HME",  "HMA", "HMH", "HMVH", "SPE", "SPA", "SPH", "PME", "PMA", "PMH", "PMVH",
                                    "SME",  "SMA", "SMH", "SMVH", "HRD", "AVG", "FRE", "SPC", "NONE"};
    CChar_Skill_Base skill;
    // The loop runs to 30 inclusive, the last index of the 31-entry table; a single skill object
    // is reused and retyped on each pass.
    for (int type = 0; type <= 30; ++type) {
        EXPECT_EQ(SkillTypeCode(type), expected[type]) << "type " << type;
        skill.SetSkillType(type);
        EXPECT_EQ(skill.GetDifficultyCode(), expected[type]) << "type " << type;
    }
    EXPECT_EQ(SkillTypeCode(-1), "NONE");
}

TEST(EquipmentTableName, CategoriesGiveTableCodes) {
    const struct {
        int category;
        const char* code;
    } cases[] = {{0, "NONE"}, {1, "WEAPONS"}, {2, "WEAPONS"}, {3, "WEAPONS"}, {4, "WEAPONS"},
                 {5, "ARMOR"}, {6, "EQUIPMENT"}, {7, "NONE"}, {8, "NONE"}, {-1, "NONE"}};
    // Categories 1 to 4 all give "WEAPONS", 5 gives "ARMOR" and 6 gives "EQUIPMENT"; 0, 7, 8 and
    // -1 fall to "NONE".
    for (const auto& c : cases) EXPECT_EQ(EquipmentTableName(c.category), c.code) << "category " << c.category;
}

// The listed codes map to their own table names, and "MAS-MANEVUER" must be matched as spelled.
// Anything else comes back wrapped in brackets unchanged, so matching is case-sensitive ("race"
// does not become "[Races]"), and even the empty code gives "[]".
TEST(GetTableNameForType, MapsCodesAndBracketsEverythingElse) {
    const struct {
        const char* code;
        const char* table;
    } cases[] = {
        {"RACE", "[Races]"},
        {"SKILL", "[Skills]"},
        {"LANGUAGES", "[Skills-Languages]"},
        {"BARDING", "[Armor-Barding]"},
        {"MANEUVER", "[Skills-Maneuvers]"},
        {"MAS-MANEVUER", "[Skills-Maneuvers]"},
        {"MANEUVER-CINEMATIC", "[Skills-Maneuvers-Cinematic]"},
        {"MAS-CINEMATIC_MANEUVER", "[Skills-Maneuvers-Cinematic]"},
        {"SUPER-POWERS", "[Super Powers]"},
        {"PROFESSION", "[Professions]"},
        {"Skills-Electronics", "[Skills-Electronics]"},
        {"race", "[race]"},
        {"", "[]"},
    };
    for (const auto& c : cases) EXPECT_EQ(GetTableNameForType(c.code), c.table) << "code " << c.code;
}

TEST(GetTableNameForType, ANameThatCannotStandBetweenBracketsNamesNoTable) {
    // A code containing a closing bracket is not wrapped and yields the empty string.
    EXPECT_EQ(GetTableNameForType("Skills] ; DROP TABLE [Skills"), "");
}

}  // namespace

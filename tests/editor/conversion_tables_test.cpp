// The conversion tables read both ways, row by row, with their fall-backs.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "editor/conversion_tables.h"

namespace {

using IdName = std::pair<LONG, std::string>;
using TextPair = std::pair<std::string, std::string>;

// Each row pairs an identifier with its name, and the test reads the rows both ways; the
// identifiers run from 1 to 5, so 0, 6 and -1 in the test below fall outside the table.
const std::vector<IdName> kCategories = {{1, "All"}, {2, "Medieval"}, {3, "Space"}, {4, "Modern"}, {5, "Special"}};

// Identifiers run without a gap from 1 to 21, so 0 and 22 are the nearest values outside the table
// and must fall back to "Bad Entry".
const std::vector<IdName> kSkillTypes = {
    {1, "Physical Easy"},           {2, "Physical Average"},        {3, "Physical Hard"},
    {4, "Mental Easy"},             {5, "Mental Average"},          {6, "Mental Hard"},
    {7, "Mental Very Hard"},        {8, "Health Physical Easy"},    {9, "Health Physical Average"},
    {10, "Health Physical Hard"},   {11, "Health Mental Easy"},     {12, "Health Mental Average"},
    {13, "Health Mental Hard"},     {14, "Health Mental Very Hard"}, {15, "Strength Physical Easy"},
    {16, "Strength Physical Average"}, {17, "Strength Physical Hard"}, {18, "Dexterity Mental Easy"},
    {19, "Dexterity Mental Average"}, {20, "Dexterity Mental Hard"}, {21, "Dexterity Mental Very Hard"},
};

// Identifiers run from 1 to 40; row 32 holds the name that GetStyleName returns, while the test
// below also maps a second name, "Multi-Per-Desc", onto 32.
const std::vector<IdName> kStyles = {
    {1, "None"},
    {2, "Single"},
    {3, "Description"},
    {4, "Per"},
    {5, "Per w/ Description"},
    {6, "Variable"},
    {7, "Variable w/ Description"},
    {8, "Multiple"},
    {9, "Multiple w/ Description"},
    {10, "List"},
    {11, "Multi-List"},
    {12, "Ammunition"},
    {13, "Spells"},
    {14, "Multiple Per"},
    {15, "Multi-NaturalAttack"},
    {16, "Supers Ad-Disad"},
    {17, "Single-Enhanced"},
    {18, "Per w/ No Bonus Display"},
    {19, "Base-Per_Enhanced"},
    {20, "Base Per"},
    {21, "Base Per w/ Description"},
    {22, "Per-NaturalAttack"},
    {23, "Per-Enhanced"},
    {24, "Stat"},
    {25, "Skill"},
    {26, "Var-Desc-NaturalAttack"},
    {27, "Single-NaturalAttack"},
    {28, "Per-Arms"},
    {29, "Per-Long-Arms"},
    {30, "Enhanced-Strength"},
    {31, "Skill-Group"},
    {32, "Multiple Per w/ Description"},
    {33, "Split-Strength"},
    {34, "Super-Power"},
    {35, "Single-Super-Power"},
    {36, "Base-Per-Super-Power"},
    {37, "Maneuver"},
    {38, "Single-Maneuver"},
    {39, "Multi-Maneuver"},
    {40, "Multi-Desc-Maneuver"},
};

// Name, code.
const std::vector<TextPair> kSkillGroups = {
    {"Spell", "SPELL"},
    {"Professional", "PROFESSIONAL"},
    {"Social", "SOCIAL"},
    {"Thief-Spy", "THIEF-SPY"},
    {"Athletic", "ATHLETIC"},
    {"Scientific-Soft", "SCIENTIFIC-SOFT"},
    {"Scientific-Hard", "SCIENTIFIC-HARD"},
    {"Magic", "MAGICAL"},
    {"Animal", "ANIMAL"},
    {"Occult-Magic", "OCCULT-MAGIC"},
    {"Outdoor", "OUTDOOR"},
    {"Craft", "CRAFT"},
    {"Craft-Metal", "CRAFT-METAL"},
    {"Craft-Nonmetal", "CRAFT-NONMETAL"},
    {"Combat-Weapon", "COMBAT-WEAPON"},
    {"Vehicle", "VEHICLE"},
    {"Artistic", "ARTISTIC"},
    {"Medical", "MEDICAL"},
    {"Hobby", "HOBBY"},
    {"Language", "LANGUAGE"},
    {"Psionic", "PSIONIC"},
    {"Esoteric", "ESOTERIC"},
    {"Knowledge", "KNOWLEDGE"},
    {"Military", "MILITARY"},
    {"Combat-Weapon-Melee", "CW-MELEE"},
    {"Combat-Weapon-Ranged", "CW-RANGED"},
};

}  // namespace

// Eight table codes have a display name; every other code, including a lower-case spelling of a
// listed code and the empty string, yields an empty name rather than "Bad Entry".
TEST(ConversionTables, TableCodesHaveDisplayNamesOnlyWhereTheTableSaysSo) {
    // Each row is a code and its expected display name; an empty expected name means the code has
    // no display name.
    const std::vector<TextPair> names = {
        {"RACE", "Races"},   {"AD", "Advantages"},        {"DISAD", "Disadvantages"},
        {"RACAD", "Racial Advantages"}, {"RACDISAD", "Racial Disadvantages"}, {"SKILL", "Skills"},
        {"SPELLS", "Spells"}, {"LANGUAGES", "Languages"}, {"ARMOR", ""},
        {"EQUIPMENT", ""},   {"WEAPONS", ""},            {"AdDisadSublist", ""},
        {"SkillSublist", ""}, {"race", ""},               {"", ""},
    };
    // Streaming the code into the assertion names the failing row in the message.
    for (const auto& [code, name] : names) EXPECT_EQ(GetTableDisplayName(code.c_str()), name.c_str()) << code;
}

TEST(ConversionTables, CategoriesReadBothWays) {
    for (const auto& [id, name] : kCategories) {
        EXPECT_EQ(GetCategoryName(id), name.c_str());
        EXPECT_EQ(GetCategoryIdentifier(name.c_str()), id) << name;
    }
    EXPECT_EQ(GetCategoryIdentifier("Space"), 3);  // not the alphabetical order
    EXPECT_EQ(GetCategoryIdentifier("Modern"), 4);
    // Zero, one past the last row and a negative value all give "Bad Entry", so the name lookup
    // has no range wrap-around.
    for (LONG unknown : {0, 6, -1}) EXPECT_EQ(GetCategoryName(unknown), "Bad Entry") << unknown;
    // The name lookup is exact: a change of case, an empty string, or a leading or trailing space
    // each gives -1.
    for (const char* unknown : {"all", "", " All", "All "}) EXPECT_EQ(GetCategoryIdentifier(unknown), -1) << unknown;
}

TEST(ConversionTables, SkillTypesReadBothWays) {
    for (const auto& [id, name] : kSkillTypes) {
        EXPECT_EQ(GetSkillTypeName(id), name.c_str());
        EXPECT_EQ(GetSkillTypeIdentifier(name.c_str()), id) << name;
    }
    // The two identifiers just outside 1 to 21 give the fall-back name.
    EXPECT_EQ(GetSkillTypeName(0), "Bad Entry");
    EXPECT_EQ(GetSkillTypeName(22), "Bad Entry");
    // The lookup is case-sensitive, like the category lookup.
    EXPECT_EQ(GetSkillTypeIdentifier("mental easy"), -1);
}

TEST(ConversionTables, StylesReadBothWaysAndMultiPerDescIsASecondNameOf32) {
    for (const auto& [id, name] : kStyles) {
        EXPECT_EQ(GetStyleName(id), name.c_str());
        EXPECT_EQ(GetStyleIdentifier(name.c_str()), id) << name;
    }
    // Two names resolve to 32, but 32 reads back only as the table's own name, so this mapping is
    // not one-to-one.
    EXPECT_EQ(GetStyleIdentifier("Multi-Per-Desc"), 32);
    EXPECT_EQ(GetStyleName(32), "Multiple Per w/ Description");
    // Identifiers just outside 1 to 40 fall back to "Bad Entry".
    EXPECT_EQ(GetStyleName(0), "Bad Entry");
    EXPECT_EQ(GetStyleName(41), "Bad Entry");
    EXPECT_EQ(GetStyleIdentifier("list"), -1);
}

TEST(ConversionTables, SkillGroupsReadBothWays) {
    // The rows hold the name first and the code second, so the pair is unpacked in that order.
    for (const auto& [name, code] : kSkillGroups) {
        EXPECT_EQ(GetSkillGroupCode(name.c_str()), code.c_str());
        EXPECT_EQ(GetSkillGroupName(code.c_str()), name.c_str());
    }
    // "Magic" is one of the rows whose code is not the name in capitals, along with the two "CW-"
    // rows.
    EXPECT_EQ(GetSkillGroupCode("Magic"), "MAGICAL");
    EXPECT_EQ(GetSkillGroupName("MAGICAL"), "Magic");
    EXPECT_EQ(GetSkillGroupName("CW-BLOCK"), "Bad Entry");  // a code of the shared header, not of the table
    EXPECT_EQ(GetSkillGroupCode("MAGICAL"), "Bad Entry");   // a code is no name
}

TEST(ConversionTables, DamageNamesBecomeAbbreviations) {
    // Abbreviations are lower case and lookups are exact, so a lower-case name and an abbreviation
    // passed back in both give "Bad Entry".
    const std::vector<TextPair> bases = {{"Thrust", "thr"}, {"Swing", "sw"}, {"Dice", "d"}, {"thrust", "Bad Entry"}};
    const std::vector<TextPair> types = {
        {"Cutting", "cut"}, {"Crushing", "cr"}, {"Impaling", "imp"}, {"cut", "Bad Entry"}};
    for (const auto& [name, abbrev] : bases) EXPECT_EQ(GetDamageBaseAbbrev(name.c_str()), abbrev.c_str()) << name;
    for (const auto& [name, abbrev] : types) EXPECT_EQ(GetDamageTypeAbbrev(name.c_str()), abbrev.c_str()) << name;
}

TEST(ConversionTables, CoversMapToHitLocationsAndEachLocationBack) {
    // A cover maps to one or more hit locations joined by "/". For example, "Legs" covers 12, 13
    // and 14.
    const std::vector<TextPair> covers = {
        {"Head", "3/4"},   {"Face", "5"},   {"Arms", "6/8"},       {"Hands", "7"},     {"Groin", "9"},
        {"Abdomen", "10"}, {"Torso", "11"}, {"Legs", "12/13/14"}, {"Feet", "15/16"}, {"Shield", "19"},
    };
    for (const auto& [name, locations] : covers) {
        EXPECT_EQ(GetCoverLocations(name.c_str()), locations.c_str());
        // Every location of the cover names the cover again.
        std::string rest = locations;
        // Splits the locations on "/" and checks every piece but the last. For "12/13/14", the
        // first pass checks "12" and leaves "13/14", the second checks "13" and leaves "14". For
        // "5", the body never runs.
        for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
            EXPECT_EQ(GetCoverName(rest.substr(0, slash).c_str()), name.c_str());
        // Checks the last piece, or the only piece when there was no slash.
        EXPECT_EQ(GetCoverName(rest.c_str()), name.c_str());
    }
    // An unknown cover name, including a change of case, gives "Bad Entry".
    EXPECT_EQ(GetCoverLocations("head"), "Bad Entry");
    // Unlike the name-to-location lookup, a location with no cover gives an empty string. This
    // covers 1, 2, 17 and 18, a padded number, the joined text "3/4" and the empty string.
    for (const char* other : {"1", "2", "17", "18", " 3", "3/4", ""}) EXPECT_EQ(GetCoverName(other), "") << other;
}

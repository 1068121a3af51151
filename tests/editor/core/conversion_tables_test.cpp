// The conversion tables read both ways, with their fall-backs. The tables' rows are the
// editor's own (conversion_tables.cpp); the tests read them back through the look-ups
// rather than keep a copy, and pin the few rows the header names.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "editor/tables/conversion_tables.h"

namespace {

using TextPair = std::pair<std::string, std::string>;

// Every identifier from 1 to last names a row whose name reads back as the identifier (so
// no two identifiers share a name), and the identifiers around the range fall back.
void ExpectNumberedNamesReadBothWays(LONG last, CString (*nameOf)(LONG), LONG (*identifierOf)(CString)) {
    for (LONG identifier = 1; identifier <= last; ++identifier) {
        const CString name = nameOf(identifier);
        EXPECT_NE(name, kBadEntry) << identifier;
        EXPECT_EQ(identifierOf(name), identifier) << name;
    }
    for (LONG outside : {LONG{0}, last + 1, LONG{-1}}) EXPECT_EQ(nameOf(outside), kBadEntry) << outside;
}

std::string Upper(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

}  // namespace

TEST(ConversionTables, TableCodesHaveDisplayNamesOnlyWhereTheTableSaysSo) {
    const std::vector<TextPair> names = {
        {"RACE", "Races"},   {"AD", "Advantages"},        {"DISAD", "Disadvantages"},
        {"RACAD", "Racial Advantages"}, {"RACDISAD", "Racial Disadvantages"}, {"SKILL", "Skills"},
        {"SPELLS", "Spells"}, {"LANGUAGES", "Languages"}, {"ARMOR", ""},
        {"EQUIPMENT", ""},   {"WEAPONS", ""},            {"AdDisadSublist", ""},
        {"SkillSublist", ""}, {"race", ""},               {"", ""},
    };
    for (const auto& [code, name] : names) EXPECT_EQ(GetTableDisplayName(code.c_str()), name.c_str()) << code;
}

TEST(ConversionTables, CategoriesReadBothWays) {
    ExpectNumberedNamesReadBothWays(5, GetCategoryName, GetCategoryIdentifier);
    EXPECT_EQ(GetCategoryName(1), "All");
    EXPECT_EQ(GetCategoryIdentifier("Space"), 3);  // not the alphabetical order
    EXPECT_EQ(GetCategoryIdentifier("Modern"), 4);
    for (const char* unknown : {"all", "", " All", "All "}) EXPECT_EQ(GetCategoryIdentifier(unknown), -1) << unknown;
}

TEST(ConversionTables, SkillTypesReadBothWays) {
    ExpectNumberedNamesReadBothWays(21, GetSkillTypeName, GetSkillTypeIdentifier);
    EXPECT_EQ(GetSkillTypeName(1), "Physical Easy");
    EXPECT_EQ(GetSkillTypeName(21), "Dexterity Mental Very Hard");
    EXPECT_EQ(GetSkillTypeIdentifier("mental easy"), -1);
}

TEST(ConversionTables, StylesReadBothWaysAndMultiPerDescIsASecondNameOf32) {
    ExpectNumberedNamesReadBothWays(40, GetStyleName, GetStyleIdentifier);
    EXPECT_EQ(GetStyleName(1), "None");
    EXPECT_EQ(GetStyleName(40), "Multi-Desc-Maneuver");
    EXPECT_EQ(GetStyleIdentifier("Multi-Per-Desc"), 32);
    EXPECT_EQ(GetStyleName(32), "Multiple Per w/ Description");
    EXPECT_EQ(GetStyleIdentifier("list"), -1);
}

TEST(ConversionTables, SkillGroupsReadBothWays) {
    const std::vector<CString>& names = SkillGroupNames();
    ASSERT_EQ(names.size(), 26u);  // "Magic" and 25 more, as the header says
    EXPECT_EQ(names.front(), "Spell");
    std::set<std::string> codes;
    for (const CString& name : names) {
        const CString code = GetSkillGroupCode(name);
        EXPECT_EQ(GetSkillGroupName(code), name) << code;
        EXPECT_TRUE(codes.insert(code.str()).second) << code;
        // A code is its name in capitals, but for the three rows whose codes differ in more.
        if (name != "Magic" && name != "Combat-Weapon-Melee" && name != "Combat-Weapon-Ranged") {
            EXPECT_EQ(code.str(), Upper(name.str()));
        }
    }
    EXPECT_EQ(GetSkillGroupCode("Magic"), "MAGICAL");
    EXPECT_EQ(GetSkillGroupCode("Combat-Weapon-Melee"), "CW-MELEE");
    EXPECT_EQ(GetSkillGroupCode("Combat-Weapon-Ranged"), "CW-RANGED");
    EXPECT_EQ(GetSkillGroupName("MAGICAL"), "Magic");
    EXPECT_EQ(GetSkillGroupCode("magic"), "Bad Entry");
    EXPECT_EQ(GetSkillGroupName("CW-BLOCK"), "Bad Entry");  // a code of the shared header, not of the table
    EXPECT_EQ(GetSkillGroupCode("MAGICAL"), "Bad Entry");   // a code is no name
}

TEST(ConversionTables, DamageNamesBecomeAbbreviations) {
    const std::vector<TextPair> bases = {{"Thrust", "thr"}, {"Swing", "sw"}, {"Dice", "d"}, {"thrust", "Bad Entry"}};
    const std::vector<TextPair> types = {
        {"Cutting", "cut"}, {"Crushing", "cr"}, {"Impaling", "imp"}, {"cut", "Bad Entry"}};
    for (const auto& [name, abbrev] : bases) EXPECT_EQ(GetDamageBaseAbbrev(name.c_str()), abbrev.c_str()) << name;
    for (const auto& [name, abbrev] : types) EXPECT_EQ(GetDamageTypeAbbrev(name.c_str()), abbrev.c_str()) << name;
}

TEST(ConversionTables, CoversMapToHitLocationsAndEachLocationBack) {
    // Every hit location that has a cover is one of that cover's locations, and each of
    // the cover's locations names the cover again.
    std::set<std::string> covers;
    for (int number = 0; number <= 20; ++number) {
        const CString location = std::to_string(number).c_str();
        const CString cover = GetCoverName(location);
        if (cover.IsEmpty()) continue;
        covers.insert(cover.str());
        std::string rest = GetCoverLocations(cover).str();
        std::vector<std::string> locations;
        for (size_t slash; (slash = rest.find('/')) != std::string::npos; rest = rest.substr(slash + 1))
            locations.push_back(rest.substr(0, slash));
        locations.push_back(rest);
        EXPECT_TRUE(std::find(locations.begin(), locations.end(), location.str()) != locations.end())
            << location << " under " << cover;
        for (const std::string& other : locations) EXPECT_EQ(GetCoverName(other.c_str()), cover) << other;
    }
    EXPECT_EQ(covers.size(), 10u);  // from Head to Shield
    EXPECT_EQ(GetCoverLocations("Legs"), "12/13/14");
    EXPECT_EQ(GetCoverName("13"), "Legs");
    EXPECT_EQ(GetCoverLocations("Shield"), "19");
    EXPECT_EQ(GetCoverLocations("head"), "Bad Entry");
    for (const char* other : {"1", "2", "17", "18", " 3", "3/4", ""}) EXPECT_EQ(GetCoverName(other), "") << other;
}

// The table-class frame: the table-name map, apostrophe escaping, the profile filters
// read at construction, and the shared slots of every table class.
#include <gtest/gtest.h>

#include <fstream>

#include "database/advantages.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/maneuvers.h"
#include "database/racial_enhlim.h"
#include "database/races.h"
#include "database/skills.h"
#include "database/spells.h"
#include "database/table_names.h"
#include "database/weapons.h"
#include "kwz_codes.h"
#include "platform/winapp.h"
#include "support/temp_dir.h"

namespace {

struct NameCase {
    const char* code;
    const char* table;
};

// Every fixed code is checked, then the fallback. MAS-MANEVUER and MANEUVER both map to
// [Skills-Maneuvers], and the two cinematic codes share one table. The empty code gives "[]": an
// empty name is bracketed, not refused.
TEST(TableNameMap, NamesEveryCodeInOrder) {
    const NameCase cases[] = {
        {"RACE", "[Races]"},
        {"AD", "[Advantages]"},
        {"DISAD", "[Disadvantages]"},
        {"RACAD", "[Racial Advantages]"},
        {"RACDISAD", "[Racial Disadvantages]"},
        {"SUPER-AD", "[Super Advantages]"},
        {"SUPER-DISAD", "[Super Disadvantages]"},
        {"SPELLS", "[Spells]"},
        {"SKILL", "[Skills]"},
        {"LANGUAGES", "[Skills-Languages]"},
        {"WEAPONS", "[Weapons]"},
        {"EQUIPMENT", "[Equipment]"},
        {"ARMOR", "[Armor]"},
        {"BARDING", "[Armor-Barding]"},
        {"ENHANCEMENTS", "[Enhancements]"},
        {"LIMITATIONS", "[Limitations]"},
        {"SUPER-POWERS", "[Super Powers]"},
        {"MANEUVER", "[Skills-Maneuvers]"},
        {"MAS-MANEVUER", "[Skills-Maneuvers]"},
        {"ACROBATIC-MANEUVER", "[Skills-Acrobatic Maneuvers]"},
        {"MANEUVER-CINEMATIC", "[Skills-Maneuvers-Cinematic]"},
        {"MAS-CINEMATIC_MANEUVER", "[Skills-Maneuvers-Cinematic]"},
        {"MA-STYLE", "[Advantages-Martial Arts Styles]"},
        {"TRANSPORTATION", "[Transportation]"},
        {"PROFESSION", "[Professions]"},
        // Anything else goes between brackets unchanged; codes are case-sensitive.
        {"Skills-Electronics", "[Skills-Electronics]"},
        {"race", "[race]"},
        {"", "[]"},
        {"Racial Advantages-Dwarves' Gifts", "[Racial Advantages-Dwarves' Gifts]"},
    };
    // Each case goes through both the free function and the static member of TBL_Base, so the two
    // lookups must agree. Streaming the code into the assertion makes a failure report which code
    // broke.
    for (const NameCase& c : cases) {
        EXPECT_EQ(GetGameTableName(c.code), c.table) << c.code;
        EXPECT_EQ(TBL_Base::GetTableName(c.code), c.table) << c.code;
    }
}

// A name holding a closing or opening bracket, a newline or a DEL byte makes GetGameTableName
// return an empty string and IsBracketableTableName return false. The first of these names tries
// to close the bracket and start a second statement; a lone "]" is refused too.
TEST(TableNameMap, ANameThatCannotStandBetweenBracketsNamesNoTable) {
    for (const char* code : {"Skills-x] ; DROP TABLE [Skills", "Skills-[x", "Skills-a\nb", "Skills-\x7f", "]"}) {
        EXPECT_EQ(GetGameTableName(code), "") << code;
        EXPECT_FALSE(IsBracketableTableName(code)) << code;
    }
    // A non-ASCII letter is still accepted, so the refusal is not a plain ASCII-only rule.
    EXPECT_TRUE(IsBracketableTableName("Skills-Électronique"));
}

// Built-in names match whatever their case but not with extra spaces: "Skills-Languages " with its
// trailing space is refused. The empty name and names the game does not own, such as
// "Advantages-Patrons", are refused as well.
TEST(TableNameMap, KnowsTheGamesOwnTablesWhateverTheirCase) {
    for (const char* name : {"Skills-Languages", "skills-languages", "SKILLS-MANEUVERS", "Advantages",
                             "Advantages-Martial Arts Styles", "Armor-Barding", "Equipment-Transportation"})
        EXPECT_TRUE(IsBuiltInGameTable(name)) << name;
    for (const char* name : {"Skills-Electronics", "Skills-Languages ", "Advantages-Patrons", ""})
        EXPECT_FALSE(IsBuiltInGameTable(name)) << name;
}

// One input text and the text EscapeQuotes must return for it.
struct EscapeCase {
    const char* value;
    const char* escaped;
};

// Each apostrophe is doubled and nothing else changes. Adjacent apostrophes are doubled one by
// one, so two become four, and an empty text stays empty.
TEST(EscapeQuotes, DoublesEveryApostrophe) {
    const EscapeCase cases[] = {
        {"Plate", "Plate"},
        {"Ogre's Club", "Ogre''s Club"},
        {"''", "''''"},
        {"'a'b'", "''a''b''"},
        {"", ""},
    };
    for (const EscapeCase& c : cases) EXPECT_EQ(TBL_Base::EscapeQuotes(c.value), c.escaped) << c.value;
}

// Every table class selects by identifier from the table its type code names.
TEST(TableFrame, EveryClassSelectsByIdentifierFromItsTypeCodesTable) {
    // One object of each of the eleven table classes, all reached below through a TBL_Base
    // pointer.
    TBL_Armor armor;
    TBL_Equipment equipment;
    TBL_Weapons weapons;
    TBL_Advantages_Disadvantages advantages;
    TBL_Skills skills;
    TBL_Maneuvers maneuvers;
    TBL_Super_Powers superPowers;
    TBL_Spells spells;
    TBL_Race race;
    TBL_Profession profession;
    TBL_Racial_EnhLim enhLim;
    // freshSelect is the statement a newly built object produces, with identifier 0. The
    // advantages and enhancement-limitation objects select from "[]", so the type they start with
    // names no table.
    struct Case {
        TBL_Base* table;
        const char* freshSelect;
    } cases[] = {
        {&armor, "SELECT * FROM [Armor] WHERE [Identifier] = 0"},
        {&equipment, "SELECT * FROM [Equipment] WHERE [Identifier] = 0"},
        {&weapons, "SELECT * FROM [Weapons] WHERE [Identifier] = 0"},
        {&advantages, "SELECT * FROM [] WHERE [Identifier] = 0"},
        {&skills, "SELECT * FROM [Skills] WHERE [Identifier] = 0"},
        {&maneuvers, "SELECT * FROM [Skills-Maneuvers] WHERE [Identifier] = 0"},
        {&superPowers, "SELECT * FROM [Super Powers] WHERE [Identifier] = 0"},
        {&spells, "SELECT * FROM [Spells] WHERE [Identifier] = 0"},
        {&race, "SELECT * FROM [Races] WHERE [Identifier] = 0"},
        {&profession, "SELECT * FROM [Professions] WHERE [Identifier] = 0"},
        {&enhLim, "SELECT * FROM [] WHERE [Identifier] = 0"},
    };
    // The same shared slots are set on every class through the base pointer, and every class must
    // then build the same statement. This shows that type and identifier are handled in common,
    // with a negative identifier written with its sign.
    for (const Case& c : cases) {
        EXPECT_EQ(c.table->GetSelectSQL(), c.freshSelect);
        c.table->SetIdentifier(-42);
        c.table->SetType("LIMITATIONS");
        c.table->SetDatabase("BOOK07");
        EXPECT_EQ(c.table->GetSelectSQL(), "SELECT * FROM [Limitations] WHERE [Identifier] = -42");
        // Building the statement twice gives the same text, so GetSelectSQL leaves the object
        // unchanged.
        EXPECT_EQ(c.table->GetSelectSQL(), c.table->GetSelectSQL());  // building changes nothing
        EXPECT_EQ(c.table->GetDatabase(), "BOOK07");
        // Every class reports the filter section "All" and accepts a null record.
        EXPECT_EQ(c.table->GetFilterSection(), "All");
        EXPECT_TRUE(c.table->AcceptRecord(nullptr));
        // A type that cannot stand between brackets makes the select empty instead of being
        // written into the statement.
        c.table->SetType("Skills-x] ; DROP TABLE [Skills");
        EXPECT_EQ(c.table->GetSelectSQL(), "");
    }
}

// The base class builds no statements, lists no columns, makes no item or recordset, treats no
// name as a sub-table and starts with an empty database.
TEST(TableFrame, TheRootBuildsNothing) {
    TBL_Base root;
    EXPECT_EQ(root.GetSelectSQL(), "");
    EXPECT_EQ(root.GetInsertSQL(), "");
    EXPECT_EQ(root.GetUpdateSQL(), "");
    EXPECT_TRUE(root.InsertColumns().empty());
    EXPECT_TRUE(root.UpdateColumns().empty());
    EXPECT_EQ(root.GetCreateTableSQL(), "");
    EXPECT_EQ(root.GetDropTableSQL(), "");
    EXPECT_FALSE(root.IsSubTable("Skills-Electronics"));
    EXPECT_EQ(root.CreateItem(nullptr), nullptr);
    EXPECT_EQ(root.CreateRecordset(nullptr), nullptr);
    EXPECT_EQ(root.GetDatabase(), "");
}

// CreateRecordset stores each new recordset in m_pRecordset, and a second call replaces the first.
// The class check shows the skills table makes an RS_Skills, which stays unopened.
TEST(TableFrame, ANewRecordsetReplacesTheOwnedOne) {
    CDaoDatabase database;  // never opened: the recordsets are only made, not opened
    TBL_Skills skills;
    CDaoRecordset* first = skills.CreateRecordset(&database);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(skills.m_pRecordset, first);
    CDaoRecordset* second = skills.CreateRecordset(&database);
    EXPECT_EQ(skills.m_pRecordset, second);
    EXPECT_TRUE(second->IsKindOf(RUNTIME_CLASS(RS_Skills)));
    EXPECT_FALSE(second->IsOpen());
    // The first is deleted here and the second with the table object (the sanitizer
    // build reports a leak or a double delete).
}

// ---- Profile filters ----

class FilterProfile : public ::testing::Test {
protected:
    // Writes the text to filters.ini in the temporary directory and points the application profile
    // at it. Call it before constructing a table, since the flags are read at construction.
    void Use(const std::string& text) {
        std::string path = m_dir.File("filters.ini");
        std::ofstream(path) << text;
        AfxGetApp()->SetProfilePath(path.c_str());
    }
    // Clearing the profile path keeps later tests from reading this test's file.
    void TearDown() override { AfxGetApp()->SetProfilePath(""); }
    kwztest::TempDir m_dir;
};

// Only the exact text TRUE sets a flag, so "true" and "yes" leave theirs off, and keys absent from
// the file stay off. Era flags come from [All] and colleges from [SPELL COLLEGES]. Key names
// differ from field names: LIGHT-DARK sets m_bLightDarkness and ALL_SCHOOLS sets m_bAllColleges.
TEST_F(FilterProfile, OnlyTheExactTextTRUESetsAFlag) {
    Use("[All]\nMEDIEVAL=TRUE\nSPACE=true\nMODERN=FALSE\nGENERAL=TRUE\n"
        "[SPELL COLLEGES]\nALL_SCHOOLS=TRUE\nANIMAL=TRUE\nHEALING=yes\nLIGHT-DARK=TRUE\nTECHNOLOGY=TRUE\n");
    TBL_Spells table;
    EXPECT_TRUE(table.m_bMedieval);
    EXPECT_FALSE(table.m_bSpace);
    EXPECT_FALSE(table.m_bModern);
    EXPECT_FALSE(table.m_bSpecial);
    EXPECT_TRUE(table.m_bGeneral);
    EXPECT_TRUE(table.m_bAllColleges);
    EXPECT_TRUE(table.m_bAnimal);
    EXPECT_FALSE(table.m_bHealing);
    EXPECT_TRUE(table.m_bLightDarkness);
    EXPECT_TRUE(table.m_bTechnology);
    EXPECT_FALSE(table.m_bBodyControl);
}

// An empty profile file yields no flags. The flags belong to TBL_Base itself, so pointers to
// members let one loop check several of them on a base object.
TEST_F(FilterProfile, AMissingProfileLeavesEveryFlagOff) {
    Use("");
    TBL_Base table;
    const bool TBL_Base::*flags[] = {&TBL_Base::m_bMedieval, &TBL_Base::m_bGeneral, &TBL_Base::m_bAnimal,
                                     &TBL_Base::m_bTechnology, &TBL_Base::m_bAllColleges};
    for (auto flag : flags) EXPECT_FALSE(table.*flag);
}

}  // namespace

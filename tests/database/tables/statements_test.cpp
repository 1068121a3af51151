// The statement texts of every table class, character for character: which table they
// address, which columns they name, how numbers, texts, Yes and No are written.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "database/advantages.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/maneuvers.h"
#include "database/racial_enhlim.h"
#include "database/races.h"
#include "database/skills.h"
#include "database/spells.h"
#include "database/weapons.h"
#include "kwz_codes.h"

namespace {

// One expected statement text: a label printed when a check fails, a builder that calls a table
// method afresh each time it runs, and the exact text that call must return.
struct Golden {
    const char* what;
    // A callable rather than a built text, so ExpectGolden can build the statement three times and
    // catch a method whose output depends on how often it has been called.
    std::function<CString()> build;
    std::string expected;
};

// For each case, compares the built text with the expected one, then builds twice more and
// requires the two results to be equal; a single failing case does not stop the rest.
void ExpectGolden(const std::vector<Golden>& cases) {
    for (const Golden& c : cases) {
        // The comparison goes through str() so both sides are std::string and the failure message
        // shows both full texts next to the case label.
        EXPECT_EQ(c.build().str(), c.expected) << c.what;
        // Catches builders that append to a member on each call: the second build would then be
        // longer than the first.
        EXPECT_EQ(c.build(), c.build()) << c.what << ": building twice gives the same text";
    }
}

// The beginning of text, as long as prefix (to check only which table a statement names).
CString Head(const CString& text, const char* prefix) { return text.Left(static_cast<int>(strlen(prefix))); }

// ---- Armor ----

void FillArmor(TBL_Armor& t) {
    // Apostrophes in the ID and description check that each quote is doubled inside a literal. The
    // negative category checks that a number is written bare with its sign. The empty tech level
    // checks how an empty numeric text is written.
    t.SetIdentifier(7);
    t.SetID("Ogre's Hide");
    // The category is a LONG field set directly; it appears as -2 with no quotes in both the
    // INSERT and the UPDATE.
    t.m_lCategoryIdentifier = -2;
    t.SetPD("2");
    t.SetDR("3");
    t.SetCost("100");
    t.SetWeight("15");
    t.SetCovers("9/10");
    // Legality is set as the text "3" but is written unquoted as the number 3 in both statements,
    // unlike PD, DR, Cost and Weight.
    t.SetLegality("3");
    // An empty tech level comes out as the bare number 0 in both statements.
    t.SetTechLevel("");
    t.SetPage("B210");
    t.SetDescription("Tough; it's old");
}

// The type code picks the table for SELECT, INSERT and UPDATE alike: the default addresses
// [Armor], and TABLE_BARDING addresses [Armor-Barding]. The INSERT also writes Equip-Type
// Identifier 5, Style Identifier 1 and an empty Sub-Table, none of which FillArmor sets. The
// UPDATE leaves those out and moves the identifier into its WHERE clause.
TEST(ArmorStatements, AddressTheTableOfTheTypeCode) {
    TBL_Armor armor, barding, empty;
    FillArmor(armor);
    FillArmor(barding);
    // The type is set after filling, so barding carries the same values as armor and only the
    // table name can differ.
    barding.SetType(TABLE_BARDING);
    // This table is never filled, so its identifier stays 0. An empty type still yields a SELECT,
    // addressing the bracket pair [].
    empty.SetType("");
    // The texts must match character for character. In an armor INSERT, no space precedes the
    // column list or VALUES.
    ExpectGolden({
        {"insert", [&] { return armor.GetInsertSQL(); },
         "INSERT INTO [Armor]([Identifier],[ID],[Category Identifier],[PD],[DR],[Cost],[Weight],[Covers],"
         "[Legality],[Tech Level],[Equip-Type Identifier],[Page],[Style Identifier],[Sub-Table],[Description])"
         "VALUES(7,'Ogre''s Hide',-2,'2','3','100','15','9/10',3,0,5,'B210',1,'','Tough; it''s old')"},
        {"update", [&] { return armor.GetUpdateSQL(); },
         "UPDATE [Armor] SET [ID] = 'Ogre''s Hide',[Category Identifier] = -2,[PD] = '2',[DR] = '3',"
         "[Cost] = '100',[Weight] = '15',[Covers] = '9/10',[Legality] = 3,[Tech Level] = 0,[Page] = 'B210',"
         "[Description] = 'Tough; it''s old' WHERE [Identifier] = 7"},
        {"barding select", [&] { return barding.GetSelectSQL(); },
         "SELECT * FROM [Armor-Barding] WHERE [Identifier] = 7"},
        {"barding insert", [&] { return Head(barding.GetInsertSQL(), "INSERT INTO [Armor-Barding]("); },
         "INSERT INTO [Armor-Barding]("},
        {"barding update", [&] { return Head(barding.GetUpdateSQL(), "UPDATE [Armor-Barding] SET "); },
         "UPDATE [Armor-Barding] SET "},
        {"empty type", [&] { return empty.GetSelectSQL(); }, "SELECT * FROM [] WHERE [Identifier] = 0"},
        {"no sub-tables", [&] { return armor.GetCreateTableSQL() + armor.GetDropTableSQL(); }, ""},
    });
    // A name that begins with the armor table's own name is still not a sub-table, matching the
    // empty create and drop texts above.
    EXPECT_FALSE(armor.IsSubTable("Armor-Plates"));
}

// ---- Equipment ----

TEST(EquipmentStatements, AlwaysWriteTheEquipmentTable) {
    // fresh is never filled, so its statements show the class defaults: identifier 0, empty texts,
    // Equip-Type Identifier 6, Style Identifier 1 and an empty Sub-Table.
    TBL_Equipment fresh, container;
    container.SetType(TABLE_WEAPONS);  // SELECT follows it, INSERT and UPDATE do not
    container.SetIdentifier(12);
    container.SetID("Traveler's Pack");
    container.m_lCategoryIdentifier = 4;
    container.SetCost("60");
    container.SetWeight("10");
    container.SetTechLevel("3");
    container.SetPage("B212");
    // An empty description is still written, as ''.
    container.SetDescription("");
    // EQUIPTYPE_CONTAINER is written as 8 in both statements, replacing the default 6 seen in
    // fresh.
    container.m_lEquipTypeIdentifier = EQUIPTYPE_CONTAINER;
    // In an Equipment INSERT a space precedes the column list, and the tech level is quoted text
    // ('3'), whereas an armor tech level is a bare number.
    ExpectGolden({
        {"fresh insert", [&] { return fresh.GetInsertSQL(); },
         "INSERT INTO [Equipment] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Tech Level],"
         "[Equip-Type Identifier],[Page],[Style Identifier],[Sub-Table],[Description])"
         "VALUES(0,'',0,'','','',6,'',1,'','')"},
        {"fresh update", [&] { return fresh.GetUpdateSQL(); },
         "UPDATE [Equipment] SET [ID] = '',[Category Identifier] = 0,[Equip-Type Identifier] = 6,[Cost] = '',"
         "[Weight] = '',[Tech Level] = '',[Page] = '',[Description] = '' WHERE [Identifier] = 0"},
        {"container insert", [&] { return container.GetInsertSQL(); },
         "INSERT INTO [Equipment] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Tech Level],"
         "[Equip-Type Identifier],[Page],[Style Identifier],[Sub-Table],[Description])"
         "VALUES(12,'Traveler''s Pack',4,'60','10','3',8,'B212',1,'','')"},
        {"container update", [&] { return container.GetUpdateSQL(); },
         "UPDATE [Equipment] SET [ID] = 'Traveler''s Pack',[Category Identifier] = 4,[Equip-Type Identifier] = 8,"
         "[Cost] = '60',[Weight] = '10',[Tech Level] = '3',[Page] = 'B212',[Description] = '' WHERE [Identifier] = 12"},
        {"select follows the type", [&] { return container.GetSelectSQL(); },
         "SELECT * FROM [Weapons] WHERE [Identifier] = 12"},
    });
}

// ---- Weapons ----

void FillWeapon(TBL_Weapons& t, LONG kind) {
    // Each combat field holds a distinct two-letter marker, so the expected texts show exactly
    // which combat columns each weapon kind writes and in what order.
    t.SetIdentifier(3);
    t.SetID("Ogre's Club");
    t.m_lCategoryIdentifier = 1;
    t.SetCost("20");
    t.SetWeight("12");
    t.SetLegality("2");
    t.SetTechLevel("3");
    t.SetPage("B206");
    // The kind goes into m_lEquipTypeIdentifier. That value alone decides which combat columns the
    // statements carry, and whether any statement is built at all.
    t.m_lEquipTypeIdentifier = kind;
    t.SetMinST("MS");
    t.SetReach("RE");
    t.SetDamage("DA");
    t.SetSS("SS");
    t.SetACC("AC");
    t.SetHalfDam("HD");
    t.SetMaxDam("MD");
    t.SetRateOfFire("RF");
    t.SetNumberOfShots("NS");
    t.SetRecoil("RC");
    // Special holds an apostrophe, so the test also checks that this column is escaped when a kind
    // writes it.
    t.SetSpecial("It's heavy");
    t.SetDescription("Knotted");
}

// Kind 1 adds Min ST, Reach, Damage and Special. Kind 2 adds Min ST, Damage and the nine ranged
// columns, but no Reach. Kind 3 writes Reach first, then the kind 2 list. Kind 4 adds only
// Description. Kind 9 produces neither an INSERT nor an UPDATE.
TEST(WeaponStatements, WriteTheCombatColumnsOfTheKind) {
    TBL_Weapons melee, ranged, both, standard, odd;
    FillWeapon(melee, 1);
    FillWeapon(ranged, 2);
    FillWeapon(both, 3);
    FillWeapon(standard, 4);
    // Kind 9 lies outside the four kinds the statements handle, so it drives the empty-text case
    // at the end of the table.
    FillWeapon(odd, 9);
    // All four kinds share this column prefix, ending with Equip-Type Identifier. Style Identifier
    // 1 and an empty Sub-Table are written here even though FillWeapon never sets them.
    const char* head =
        "INSERT INTO [Weapons] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Legality],[Tech Level],"
        "[Page],[Style Identifier],[Sub-Table],[Equip-Type Identifier],";
    // The values matching the shared prefix, without the kind. Legality is written bare as 2,
    // while tech level stays quoted as '3'.
    const char* values = "VALUES(3,'Ogre''s Club',1,'20','12',2,'3','B206',1,'',";
    // Each expected INSERT is the shared prefix, the kind's own columns, the shared values, the
    // kind number, and then the kind's own values in column order.
    ExpectGolden({
        {"melee insert", [&] { return melee.GetInsertSQL(); },
         std::string(head) + "[Min ST],[Reach],[Damage],[Special],[Description])" + values +
          "1,'MS','RE','DA','It''s heavy','Knotted')"},
        {"ranged insert", [&] { return ranged.GetInsertSQL(); },
         std::string(head) +
          "[Min ST],[Damage],[SS],[ACC],[1/2Dam],[MaxDam],[Rate of Fire],[Number of Shots],[Recoil],[Special],"
          "[Description])" +
          values + "2,'MS','DA','SS','AC','HD','MD','RF','NS','RC','It''s heavy','Knotted')"},
        {"melee and ranged insert", [&] { return both.GetInsertSQL(); },
         std::string(head) +
          "[Reach],[Min ST],[Damage],[SS],[ACC],[1/2Dam],[MaxDam],[Rate of Fire],[Number of Shots],[Recoil],"
          "[Special],[Description])" +
          values + "3,'RE','MS','DA','SS','AC','HD','MD','RF','NS','RC','It''s heavy','Knotted')"},
        {"standard insert", [&] { return standard.GetInsertSQL(); },
         std::string(head) + "[Description])" + values + "4,'Knotted')"},
        {"melee update", [&] { return melee.GetUpdateSQL(); },
         "UPDATE [Weapons] SET [ID] = 'Ogre''s Club',[Category Identifier] = 1,[Cost] = '20',[Weight] = '12',"
         "[Legality] = 2,[Tech Level] = '3',[Page] = 'B206',[Equip-Type Identifier] = 1,[Min ST] = 'MS',"
         "[Reach] = 'RE',[Damage] = 'DA',[Special] = 'It''s heavy',[Description] = 'Knotted' WHERE [Identifier] = 3"},
        {"ranged update", [&] { return ranged.GetUpdateSQL(); },
         "UPDATE [Weapons] SET [ID] = 'Ogre''s Club',[Category Identifier] = 1,[Cost] = '20',[Weight] = '12',"
         "[Legality] = 2,[Tech Level] = '3',[Page] = 'B206',[Equip-Type Identifier] = 2,[Min ST] = 'MS',"
         "[Damage] = 'DA',[SS] = 'SS',[ACC] = 'AC',[1/2Dam] = 'HD',[MaxDam] = 'MD',[Rate of Fire] = 'RF',"
         "[Number of Shots] = 'NS',[Recoil] = 'RC',[Special] = 'It''s heavy',[Description] = 'Knotted' "
         "WHERE [Identifier] = 3"},
        {"standard update", [&] { return standard.GetUpdateSQL(); },
         "UPDATE [Weapons] SET [ID] = 'Ogre''s Club',[Category Identifier] = 1,[Cost] = '20',[Weight] = '12',"
         "[Legality] = 2,[Tech Level] = '3',[Page] = 'B206',[Equip-Type Identifier] = 4,"
         "[Description] = 'Knotted' WHERE [Identifier] = 3"},
        {"a kind outside 1 to 4 writes nothing", [&] { return odd.GetInsertSQL() + odd.GetUpdateSQL(); }, ""},
    });
}

TEST(WeaponStatements, LegalityIsANumberAndEmptyLegalityIsZero) {
    TBL_Weapons weapon;
    FillWeapon(weapon, 4);
    // An empty legality must become the number 0, never an empty unquoted value.
    weapon.SetLegality("");
    weapon.SetType(TABLE_ARMOR);
    // The 0 sits between Weight '12' and Tech Level '3', in the legality position.
    EXPECT_NE(weapon.GetInsertSQL().Find("VALUES(3,'Ogre''s Club',1,'20','12',0,'3',"), -1);
    EXPECT_NE(weapon.GetUpdateSQL().Find("[Legality] = 0,"), -1);
    EXPECT_EQ(weapon.GetSelectSQL(), "SELECT * FROM [Armor] WHERE [Identifier] = 3");
    EXPECT_EQ(Head(weapon.GetUpdateSQL(), "UPDATE [Weapons] SET "), "UPDATE [Weapons] SET ");
}

// ---- Advantages ----

void FillAdvantage(TBL_Advantages_Disadvantages& t, const CString& type) {
    // The type is set first. Callers pass either a list code or a sub-table name, and that choice
    // decides which table every statement addresses.
    t.SetType(type);
    // A negative identifier is written bare, as -5, both in VALUES and in the WHERE clause.
    t.SetIdentifier(-5);
    t.SetID("Wizard's Ear");
    t.m_lCategoryIdentifier = 2;
    t.SetCost("10/15");
    t.SetPage("B21");
    t.m_lStyleIdentifier = 3;
    t.SetBaseBonus("+1");
    // The Sub-Table column value is independent of the type. Here it is written as a plain text
    // column, even though the disad table addresses [Disadvantages].
    t.SetSubTable("Advantages-Ears");
    // Two apostrophes in one value. The closing quote of the value and the closing quote of the
    // literal run together into '''.
    t.SetDescription("Hears 'spells'");
}

// LIST_DISAD addresses [Disadvantages]. A type naming a sub-table addresses that table in all
// three statements and is the only kind of type that yields CREATE and DROP texts. A list code
// yields empty text for both.
TEST(AdvantageStatements, AddressTheTableOfTheListCodeOrSubTable) {
    TBL_Advantages_Disadvantages disad, sub;
    FillAdvantage(disad, LIST_DISAD);
    FillAdvantage(sub, "Advantages-Ears");
    // The CREATE column list shared by every advantage sub-table. Identifier is a COUNTER primary
    // key. Sub-ID and Sort are created, but neither the INSERT nor the UPDATE writes them.
    const char* create =
        " ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50),[Sub-ID] TEXT(50),"
        "[Category Identifier] LONG,[Cost] TEXT(60),[Page] TEXT(50),[Style Identifier] LONG,[BaseBonus] TEXT(10),"
        "[Sub-Table] TEXT(50),[Description] MEMO,[Sort] LONG)";
    // The INSERT and UPDATE must list the same nine columns in the same order. The UPDATE omits
    // Identifier from SET and uses it only in WHERE.
    ExpectGolden({
        {"insert", [&] { return disad.GetInsertSQL(); },
         "INSERT INTO [Disadvantages] ([Identifier],[ID],[Category Identifier],[Cost],[Page],[Style Identifier],"
         "[BaseBonus],[Sub-Table],[Description]) VALUES(-5,'Wizard''s Ear',2,'10/15','B21',3,'+1',"
         "'Advantages-Ears','Hears ''spells''')"},
        {"update", [&] { return disad.GetUpdateSQL(); },
         "UPDATE [Disadvantages] SET [ID] = 'Wizard''s Ear',[Category Identifier] = 2,[Cost] = '10/15',"
         "[Page] = 'B21',[Style Identifier] = 3,[BaseBonus] = '+1',[Sub-Table] = 'Advantages-Ears',"
         "[Description] = 'Hears ''spells''' WHERE [Identifier] = -5"},
        {"sub-table select", [&] { return sub.GetSelectSQL(); },
         "SELECT * FROM [Advantages-Ears] WHERE [Identifier] = -5"},
        {"sub-table insert", [&] { return Head(sub.GetInsertSQL(), "INSERT INTO [Advantages-Ears] ("); },
         "INSERT INTO [Advantages-Ears] ("},
        {"sub-table update", [&] { return Head(sub.GetUpdateSQL(), "UPDATE [Advantages-Ears] SET "); },
         "UPDATE [Advantages-Ears] SET "},
        {"sub-table create", [&] { return sub.GetCreateTableSQL(); },
         std::string("CREATE TABLE [Advantages-Ears]") + create},
        {"sub-table drop", [&] { return sub.GetDropTableSQL(); }, "DROP TABLE [Advantages-Ears]"},
        {"a list table is never created or dropped",
         [&] { return disad.GetCreateTableSQL() + disad.GetDropTableSQL(); }, ""},
    });
}

// One sub-table check: the type code to set, the table name to test, and whether IsSubTable must
// accept it.
struct SubTableCase {
    const char* type;
    const char* name;
    bool accepted;
};

// The check is case-sensitive and finds the type's prefix anywhere in the name. For AD, "Racial
// Advantages-Dwarves" contains "Advantages-", but "Disadvantages-Phobias" only contains the
// lower-case "advantages-", so it is refused. RACAD refuses plain "Advantages-" names. SUPER-AD,
// and a type that is no list code, accept nothing.
TEST(AdvantageStatements, SubTableTestLooksForThePrefixOfTheTypeAnywhere) {
    const SubTableCase cases[] = {
        {"AD", "Advantages-Patrons", true},
        {"AD", "Racial Advantages-Dwarves", true},
        {"AD", "Disadvantages-Phobias", false},
        {"AD", "advantages-patrons", false},
        {"DISAD", "Disadvantages-Phobias", true},
        {"DISAD", "Racial Disadvantages-Orcs", true},
        {"RACAD", "Racial Advantages-Dwarves", true},
        {"RACAD", "Advantages-Patrons", false},
        {"RACDISAD", "Racial Disadvantages-Orcs", true},
        {"RACDISAD", "Disadvantages-Phobias", false},
        {"SUPER-AD", "Advantages-Patrons", false},
        {"Advantages-Patrons", "Advantages-Patrons", false},
    };
    // Each case gets a fresh table, so no earlier type carries over.
    for (const SubTableCase& c : cases) {
        TBL_Advantages_Disadvantages table;
        table.SetType(c.type);
        EXPECT_EQ(table.IsSubTable(c.name), c.accepted) << c.type << " / " << c.name;
    }
}

// ---- Skills ----

void FillSkill(TBL_Skills& t) {
    // The apostrophes fall at the end of a word, in the ID and in the description, so each literal
    // contains a doubled quote right before a space or the closing quote.
    t.SetIdentifier(11);
    t.SetID("Thieves' Cant");
    t.SetSkillGroup("Social");
    t.m_lCategoryIdentifier = 3;
    t.m_lSkillTypeIdentifier = 4;
    t.SetDefaults("IQ-5");
    t.SetPage("B60");
    t.m_lStyleIdentifier = 1;
    // An empty Sub-Table is still written in the UPDATE, as ''.
    t.SetSubTable("");
    t.SetDescription("Rogues' talk");
}

// The INSERT writes Tech-Level as 0 (No) and Can Default as -1 (Yes), whatever the table holds.
// The UPDATE writes neither column and places Sub-Table before Style Identifier. TABLE_LANGUAGES
// makes the SELECT address [Skills-Languages].
TEST(SkillStatements, InsertWritesNoForTechLevelAndYesForCanDefault) {
    TBL_Skills skill, languages, sub;
    FillSkill(skill);
    FillSkill(languages);
    // The table is filled before its type is set, so the languages SELECT carries identifier 11.
    languages.SetType(TABLE_LANGUAGES);
    FillSkill(sub);
    sub.SetType("Skills-Electronics");
    // Only a type such as "Skills-Electronics" yields CREATE and DROP texts. In that CREATE, both
    // Yes/No columns are YESNO, and Defaults is wider than the other text columns.
    ExpectGolden({
        {"insert", [&] { return skill.GetInsertSQL(); },
         "INSERT INTO [Skills]([Identifier],[ID],[Skill Group],[Category Identifier],[Skill Type Identifier],"
         "[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description])"
         "VALUES(11,'Thieves'' Cant','Social',3,4,'IQ-5','B60',1,0,'',-1,'Rogues'' talk')"},
        {"update", [&] { return skill.GetUpdateSQL(); },
         "UPDATE [Skills] SET [ID] = 'Thieves'' Cant',[Skill Group] = 'Social',[Category Identifier] = 3,"
         "[Skill Type Identifier] = 4,[Defaults] = 'IQ-5',[Page] = 'B60',[Sub-Table] = '',[Style Identifier] = 1,"
         "[Description] = 'Rogues'' talk' WHERE [Identifier] = 11"},
        {"languages select", [&] { return languages.GetSelectSQL(); },
         "SELECT * FROM [Skills-Languages] WHERE [Identifier] = 11"},
        {"sub-table create", [&] { return sub.GetCreateTableSQL(); },
         "CREATE TABLE [Skills-Electronics] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,"
         "[ID] TEXT(50),[Sub-ID] TEXT(50),[Skill Group] TEXT(50),[Category Identifier] LONG,"
         "[Skill Type Identifier] LONG,[Defaults] TEXT(80),[Page] TEXT(50),[Style Identifier] LONG,"
         "[Tech-Level] YESNO,[Sub-Table] TEXT(50),[Can Default] YESNO,[Description] MEMO)"},
        {"sub-table drop", [&] { return sub.GetDropTableSQL(); }, "DROP TABLE [Skills-Electronics]"},
        {"the game's own skill tables are never created or dropped",
         [&] { return skill.GetDropTableSQL() + languages.GetDropTableSQL() + languages.GetCreateTableSQL(); }, ""},
    });
}

// A table keeping its default type accepts any name that contains "Skills-" with that letter case.
// A table whose type is TABLE_LANGUAGES accepts none, even the same name.
TEST(SkillStatements, SubTableTestNeedsTheSkillCode) {
    // skills keeps the default type, which the insert test above shows addresses [Skills].
    TBL_Skills skills, languages;
    languages.SetType(TABLE_LANGUAGES);
    EXPECT_TRUE(skills.IsSubTable("Skills-Electronics"));
    EXPECT_TRUE(skills.IsSubTable("Skills-Languages"));  // listed; never dropped
    // The prefix may appear after other words, as with the advantage names.
    EXPECT_TRUE(skills.IsSubTable("Old Skills-Rituals"));
    EXPECT_FALSE(skills.IsSubTable("skills-electronics"));
    EXPECT_FALSE(languages.IsSubTable("Skills-Electronics"));
}

// ---- Spells ----

TEST(SpellStatements, AlwaysWriteTheSpellsTable) {
    // The type "Spells-Old" redirects only the SELECT. The INSERT and UPDATE always address
    // [Spells], and neither a CREATE nor a DROP is built.
    TBL_Spells spell;
    spell.SetType("Spells-Old");
    spell.SetIdentifier(30);
    spell.SetID("Seeker's Eye");
    spell.SetCollege("Divination");
    spell.SetSpellClass("Information");
    spell.m_lCategoryIdentifier = 3;
    spell.m_lSkillTypeIdentifier = 6;
    spell.SetCastingTime("1 min");
    spell.SetCastingCost("3");
    // An empty maintenance cost is still written, as ''. The column name keeps the spelling of the
    // setter.
    spell.SetMaintanenceCost("");
    spell.SetNotes("Finds what's lost");
    spell.SetPrerequisite("Magery 1");
    spell.SetPage("M60");
    spell.m_lStyleIdentifier = 2;
    spell.SetDescription("Points the way");
    // In a spell INSERT a space precedes the column list but not VALUES, and every number
    // (category, skill type, style) is bare.
    ExpectGolden({
        {"select follows the type", [&] { return spell.GetSelectSQL(); },
         "SELECT * FROM [Spells-Old] WHERE [Identifier] = 30"},
        {"insert", [&] { return spell.GetInsertSQL(); },
         "INSERT INTO [Spells] ([Identifier],[ID],[College],[Spell Class],[Category Identifier],"
         "[Skill Type Identifier],[Casting Time],[Casting Cost],[Maintanence Cost],[Notes],[Prerequisite],[Page],"
         "[Style Identifier],[Description])VALUES(30,'Seeker''s Eye','Divination','Information',3,6,'1 min','3','',"
         "'Finds what''s lost','Magery 1','M60',2,'Points the way')"},
        {"update", [&] { return spell.GetUpdateSQL(); },
         "UPDATE [Spells] SET [ID] = 'Seeker''s Eye',[College] = 'Divination',[Spell Class] = 'Information',"
         "[Category Identifier] = 3,[Skill Type Identifier] = 6,[Casting Time] = '1 min',[Casting Cost] = '3',"
         "[Maintanence Cost] = '',[Notes] = 'Finds what''s lost',[Prerequisite] = 'Magery 1',[Page] = 'M60',"
         "[Style Identifier] = 2,[Description] = 'Points the way' WHERE [Identifier] = 30"},
        {"no sub-tables", [&] { return spell.GetCreateTableSQL() + spell.GetDropTableSQL(); }, ""},
    });
}

// ---- Races and professions ----

TEST(RaceStatements, CostIsBareInInsertAndQuotedInUpdate) {
    // A cost and the text it must produce. Whole values carry no decimals (7 gives "7", -12 gives
    // "-12"), while fractions get two decimals (7.25 gives "7.25", 7.5 gives "7.50").
    struct CostCase {
        double cost;
        const char* text;
    } costs[] = {{7, "7"}, {7.25, "7.25"}, {7.5, "7.50"}, {-12, "-12"}};
    // A fresh race per cost, so each case is built only from its own values.
    for (const CostCase& c : costs) {
        TBL_Race race;
        race.SetType("Races-Old");
        race.SetIdentifier(2);
        race.SetID("Hill Dwarf");
        race.m_lCategoryIdentifier = 2;
        // The cost is a double set directly. Its formatting into text is what this test pins down.
        race.m_dCost = c.cost;
        race.SetStereotype("Gruff; loves gold");
        race.SetPage("R8");
        race.SetKITFilename("dwarf's.kit");
        race.SetDescription("The hills' folk");
        // In the INSERT the cost text stands bare, between the category and the stereotype.
        EXPECT_EQ(race.GetInsertSQL(),
                  CString("INSERT INTO [Races] ([Identifier],[ID],[Category Identifier],[Cost],[Stereotype],[Page],"
                          "[KIT Filename],[Description])VALUES(2,'Hill Dwarf',2,") +
                      c.text + ",'Gruff; loves gold','R8','dwarf''s.kit','The hills'' folk')");
        // The same cost text appears in the UPDATE, but between apostrophes.
        EXPECT_EQ(race.GetUpdateSQL(), CString("UPDATE [Races] SET [ID] = 'Hill Dwarf',[Category Identifier] = 2,"
                                               "[Cost] = '") +
                                           c.text +
                                           "',[Stereotype] = 'Gruff; loves gold',[Page] = 'R8',"
                                           "[KIT Filename] = 'dwarf''s.kit',[Description] = 'The hills'' folk' "
                                           "WHERE [Identifier] = 2");
        EXPECT_EQ(race.GetSelectSQL(), "SELECT * FROM [Races-Old] WHERE [Identifier] = 2");
    }
}

// Monthly income is a LONG. It is written bare (450) in the INSERT and quoted ('450') in the
// UPDATE, just as a race's cost is.
TEST(ProfessionStatements, IncomeIsBareInInsertAndQuotedInUpdate) {
    TBL_Profession job;
    job.SetIdentifier(4);
    job.SetID("Ship's Cook");
    job.m_lCategoryIdentifier = 2;
    job.m_lMonthlyIncome = 450;
    job.SetStereotype("Smells of fish");
    job.SetPage("J12");
    // An empty KIT filename is still written, as '' in both statements.
    job.SetKITFilename("");
    job.SetDescription("Feeds the crew");
    ExpectGolden({
        {"insert", [&] { return job.GetInsertSQL(); },
         "INSERT INTO [Professions] ([Identifier],[ID],[Category Identifier],[Monthly Income],[Stereotype],[Page],"
         "[KIT Filename],[Description])VALUES(4,'Ship''s Cook',2,450,'Smells of fish','J12','','Feeds the crew')"},
        {"update", [&] { return job.GetUpdateSQL(); },
         "UPDATE [Professions] SET [ID] = 'Ship''s Cook',[Category Identifier] = 2,[Monthly Income] = '450',"
         "[Stereotype] = 'Smells of fish',[Page] = 'J12',[KIT Filename] = '',[Description] = 'Feeds the crew' "
         "WHERE [Identifier] = 4"},
    });
}

// ---- Read-only classes ----

TEST(ReadOnlyStatements, ManeuversSuperPowersAndEnhancementsBuildNoWrites) {
    // Maneuvers, super powers and racial enhancements/limitations all give empty INSERT, UPDATE,
    // CREATE and DROP texts and empty column lists, and they accept no sub-table name. The
    // enhancement/limitation class still builds a SELECT, which follows its type.
    TBL_Maneuvers maneuvers;
    TBL_Super_Powers powers;
    TBL_Racial_EnhLim enhLim;
    enhLim.SetType(TABLE_ENHANCEMENTS);
    enhLim.SetIdentifier(5);
    // The calls go through TBL_Base pointers, so what is checked is each class's behaviour when
    // called as the base type.
    for (TBL_Base* table : std::initializer_list<TBL_Base*>{&maneuvers, &powers, &enhLim}) {
        EXPECT_EQ(table->GetInsertSQL(), "");
        EXPECT_EQ(table->GetUpdateSQL(), "");
        EXPECT_TRUE(table->InsertColumns().empty());
        EXPECT_TRUE(table->UpdateColumns().empty());
        EXPECT_EQ(table->GetCreateTableSQL(), "");
        EXPECT_EQ(table->GetDropTableSQL(), "");
        // This is a name the skills class itself accepts. A read-only class refuses it all the
        // same.
        EXPECT_FALSE(table->IsSubTable("Skills-Maneuvers"));
    }
    EXPECT_EQ(enhLim.GetSelectSQL(), "SELECT * FROM [Enhancements] WHERE [Identifier] = 5");
    // The same object is reused after the loop. Changing its type alone switches the SELECT table
    // while the identifier stays 5.
    enhLim.SetType(TABLE_LIMITATIONS);
    EXPECT_EQ(enhLim.GetSelectSQL(), "SELECT * FROM [Limitations] WHERE [Identifier] = 5");
}

// ---- Hostile texts ----

TEST(StatementSafety, NoTextValueCanLeaveItsLiteral) {
    // A value that would end its literal and begin a second statement if its apostrophe were
    // written as it stands.
    const CString hostile = "x'); DROP TABLE [Skills]; --";
    TBL_Skills skill;
    skill.SetID(hostile);
    skill.SetDescription(hostile);
    CString insert = skill.GetInsertSQL();
    // With the apostrophe doubled, the whole value, including the would-be statement, remains
    // inside one literal.
    EXPECT_NE(insert.Find("'x''); DROP TABLE [Skills]; --'"), -1);
    // The undoubled form must appear nowhere in the INSERT, including in the description column.
    EXPECT_EQ(insert.Find("'x');"), -1);

    TBL_Advantages_Disadvantages advantage;
    // A type containing brackets. Every builder refuses it with empty text, whereas an armor table
    // with an empty type still builds a SELECT.
    advantage.SetType("Advantages-x] ; DROP TABLE [Advantages");
    EXPECT_EQ(advantage.GetSelectSQL(), "");
    EXPECT_EQ(advantage.GetInsertSQL(), "");
    EXPECT_EQ(advantage.GetUpdateSQL(), "");
    EXPECT_EQ(advantage.GetCreateTableSQL(), "");
    EXPECT_EQ(advantage.GetDropTableSQL(), "");
}

// ---- The columns a statement sets ----

// What the check of a write compares with the row it wrote: each column the statement
// sets, by its name without brackets, with the value as the statement writes it (a text
// literal with its apostrophes doubled, a number bare), in the statement's order.
TEST(StatementColumns, AreTheNamesAndValuesOfTheStatement) {
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // Turns a column list into name/value string pairs, so vectors can be compared whole and
    // printed on failure.
    auto pairs = [](const std::vector<SqlColumn>& set) {
        Pairs result;
        for (const SqlColumn& column : set) result.emplace_back(column.name, column.value.str());
        return result;
    };
    TBL_Race race;
    race.SetIdentifier(7);
    // An ID that mimics SET syntax. It must stay one quoted value, and the column names must stay
    // unchanged.
    race.SetID("[Cost] = '1', [Page]");
    race.m_lCategoryIdentifier = -3;
    // 12.5 becomes "12.50", the same two-decimal format the statements use.
    race.m_dCost = 12.5;
    race.SetStereotype("it's");
    // The columns that the INSERT and the UPDATE share, in statement order. Unset texts are still
    // present, as ''.
    const Pairs raceValues = {
        {"ID", "'[Cost] = ''1'', [Page]'"},
        {"Category Identifier", "-3"},
        {"Cost", "12.50"},
        {"Stereotype", "'it''s'"},
        {"Page", "''"},
        {"KIT Filename", "''"},
        {"Description", "''"},
    };
    // Only the INSERT column list starts with Identifier. In an UPDATE the identifier goes to
    // WHERE, not to the set columns.
    Pairs inserted = {{"Identifier", "7"}};
    inserted.insert(inserted.end(), raceValues.begin(), raceValues.end());
    EXPECT_EQ(pairs(race.InsertColumns()), inserted);
    Pairs updated = raceValues;
    updated[2].second = "'12.50'";  // the cost stands between apostrophes in an UPDATE
    EXPECT_EQ(pairs(race.UpdateColumns()), updated);

    // A weapon's columns follow its kind, as its statements do; a kind outside 1 to 4
    // writes nothing and sets nothing.
    TBL_Weapons ranged, odd;
    FillWeapon(ranged, 2);
    FillWeapon(odd, 9);
    // The first seven update columns are ID through Page (ID, Category Identifier, Cost, Weight,
    // Legality, Tech Level, Page), so slicing at 7 starts at the kind-specific part.
    const Pairs rangedSet = pairs(ranged.UpdateColumns());
    EXPECT_EQ(Pairs(rangedSet.begin() + 7, rangedSet.end()),
              (Pairs{{"Equip-Type Identifier", "2"},
                     {"Min ST", "'MS'"},
                     {"Damage", "'DA'"},
                     {"SS", "'SS'"},
                     {"ACC", "'AC'"},
                     {"1/2Dam", "'HD'"},
                     {"MaxDam", "'MD'"},
                     {"Rate of Fire", "'RF'"},
                     {"Number of Shots", "'NS'"},
                     {"Recoil", "'RC'"},
                     {"Special", "'It''s heavy'"},
                     {"Description", "'Knotted'"}}));
    // Kind 9 sets no columns, matching its empty INSERT and UPDATE texts.
    EXPECT_TRUE(odd.InsertColumns().empty());
    EXPECT_TRUE(odd.UpdateColumns().empty());
}

}  // namespace

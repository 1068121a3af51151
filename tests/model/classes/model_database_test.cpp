// The model's database helpers: counting a table's rows (the editor numbers new records
// with it), reading one enhancement or limitation row, summarising a row in three texts
// by the kind of record, and a super power's cost from its row; each with the message of
// its own when a database or a table cannot be opened.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "database/racial_enhlim.h"
#include "kwz_codes.h"
#include "model/model_database.h"
#include "model/skill.h"
#include "model/super_power.h"
#include "platform/msgbox.h"
#include "platform/winapp.h"
#include "records/record_key.h"
#include "support/game_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace {

// Rows of these tests (identifiers from 100 up), and two sub-tables: one of twelve rows
// and an empty one.
std::string HelperRows() {
    std::string sql = R"(
INSERT INTO [Races] ([Identifier],[ID],[Category Identifier],[Cost],[Stereotype],[Page],[KIT Filename],[Sub-Table],[Description]) VALUES (100,'Sea Elf',1,'40','Graceful swimmers.','R30','','','');
INSERT INTO [Professions] ([Identifier],[ID],[Category Identifier],[Monthly Income],[Stereotype],[Page],[Prerequisites],[Success Roll],[Critical Failure],[18 Critical Failure],[Sub-Table],[KIT Filename],[Description]) VALUES (100,'Scribe',1,'600','Ink-stained.','J20','Literacy','Writing','','','','','');
INSERT INTO [Skills] ([Identifier],[ID],[Sub-ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description]) VALUES (100,'Judo','','Combat',1,3,'DX-6','B51',1,0,'',-1,'');
INSERT INTO [Skills-Maneuvers] ([Identifier],[ID],[Base Skill],[Can Default],[Category Identifier],[Default Level],[Defaults],[Description],[Maneuver Type Identifier],[Page],[Skill Group],[Style Identifier],[Sub-Table],[Tech-Level]) VALUES (100,'Arm Lock','Judo',-1,1,'Judo','Judo-0','',2,'M60','Combat',1,'',0);
INSERT INTO [Advantages] ([Identifier],[ID],[Sub-ID],[Category Identifier],[Cost],[Page],[Style Identifier],[BaseBonus],[Sub-Table],[Description],[Sort]) VALUES (100,'Luck','',1,'15','B21',1,'','','',0);
INSERT INTO [Disadvantages] ([Identifier],[ID],[Sub-ID],[Category Identifier],[Cost],[Page],[Style Identifier],[BaseBonus],[Sub-Table],[Description],[Sort]) VALUES (100,'Greed','',1,'-15','B34',1,'','','',0);
INSERT INTO [Equipment] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Tech Level],[Page],[Style Identifier],[Description],[Equip-Type Identifier],[Sub-Table],[Add Multiple],[Special]) VALUES (100,'Rope',1,'5','10',1,'B212',1,'',6,'',0,'20 yards');
INSERT INTO [Armor] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Covers],[Legality],[Tech Level],[Page],[Style Identifier],[Description],[Equip-Type Identifier],[Sub-Table],[DR],[PD],[Impaling DR],[Impaling PD],[Add Multiple],[Special]) VALUES (100,'Leather Jacket',1,'50','4','9/10',4,2,'B210',1,'',5,'','1','1','','',0,'Light');
INSERT INTO [Weapons] ([Identifier],[ID],[Category Identifier],[Damage],[Weapon-Type Identifier],[Reach],[SS],[ACC],[1/2Dam],[MaxDam],[Cost],[Weight],[Min ST],[Rate of Fire],[Number of Shots],[Recoil],[Legality],[Tech Level],[Equip-Type Identifier],[Page],[Style Identifier],[Description],[Sub-Table],[Add Multiple],[Special]) VALUES (100,'Short Bow',2,'thr+1 imp',2,'','10','1','80','160','50','2','7','1','1','',4,1,2,'B208',1,'','',0,'Two hands');
INSERT INTO [Enhancements] ([Identifier],[ID],[Cost],[Category Identifier],[EnhLim Identifier],[Style Identifier],[Sub-ID],[Sub-Table],[Sort],[Remove List],[Description]) VALUES (100,'Homing','+30',1,1,1,'','',0,0,'');
INSERT INTO [Super Powers] ([Identifier],[ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description],[BaseBonus],[Power Cost]) VALUES (100,'Force Wall','FORCE',1,16,'','S70',35,0,'',0,'','','15 points');
INSERT INTO [Super Powers] ([Identifier],[ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description],[BaseBonus],[Power Cost]) VALUES (101,'Storm Call','FORCE',1,16,'','S71',36,0,'',0,'','','20 + 10/level');
INSERT INTO [Super Powers] ([Identifier],[ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description],[BaseBonus],[Power Cost]) VALUES (102,'Quake','FORCE',1,16,'','S72',36,0,'',0,'','','25');
INSERT INTO [Super Powers] ([Identifier],[ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description],[BaseBonus],[Power Cost]) VALUES (103,'Glow','FORCE',1,16,'','S73',1,0,'',0,'','','40');
CREATE TABLE [Skills-Swords] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50),[Sub-ID] TEXT(50),[Skill Group] TEXT(50),[Category Identifier] LONG,[Skill Type Identifier] LONG,[Defaults] TEXT(80),[Page] TEXT(50),[Style Identifier] LONG,[Tech-Level] YESNO,[Sub-Table] TEXT(50),[Can Default] YESNO,[Description] MEMO);
CREATE TABLE [Skills-Empty] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50));
)";
    for (int i = 1; i <= 12; ++i)
        sql += "INSERT INTO [Skills-Swords] ([Identifier],[ID]) VALUES (" + std::to_string(i) + ",'Sword " +
               std::to_string(i) + "');\n";
    return sql;
}

class ModelDatabase : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<kwztest::TempDir>();
        const std::string rows = HelperRows();
        // MakeGameDatabases gets the same rows for BOOK_5 and SOURCE_USERDEFINED, so every row and
        // both sub-tables exist in each database. It returns a profile path that names a file for
        // those two keys and none for kUnknownDatabase.
        s_profile = kwztest::MakeGameDatabases(s_dir->Path(), {{BOOK_5, rows}, {SOURCE_USERDEFINED, rows}});
    }
    // Resetting the pointer ends the TempDir after the suite's last test. s_profile keeps its
    // text, but no test runs afterwards to set it.
    static void TearDownTestSuite() { s_dir.reset(); }
    // The profile path is held by the application object, not the fixture, so each test sets it
    // again before its lookups run.
    void SetUp() override { AfxGetApp()->SetProfilePath(s_profile.c_str()); }

    // Builds the key every lookup takes: a row identifier plus a database key, BOOK_5 unless the
    // test passes another. Tests pass .get() of the returned temporary, which lives until the end
    // of the full expression that uses it.
    static std::unique_ptr<CRecordKey> Key(LONG identifier, const CString& database = BOOK_5) {
        auto key = std::make_unique<CRecordKey>();
        key->SetIdentifier(identifier);
        key->SetDatabase(database);
        return key;
    }

    // A fresh recorder is made for each test, so a Count() of 0 means the test's own calls showed
    // no message box.
    kwztest::MessageRecorder m_boxes;
    static inline std::unique_ptr<kwztest::TempDir> s_dir;
    static inline std::string s_profile;
};

// An unknown key: the profile names no file for it.
const CString kUnknownDatabase = "BOOK62";

// ---- Record counts ----

TEST_F(ModelDatabase, RecordCountsCoverEveryRow) {
    // An empty table counts 0 with no message, so an empty table is not treated as a failure.
    EXPECT_EQ(GetTableRecordCount("Skills-Swords", SOURCE_USERDEFINED), 12);
    EXPECT_EQ(GetTableRecordCount("Skills-Empty", SOURCE_USERDEFINED), 0);
    EXPECT_EQ(GetTableRecordCount(TABLE_SUPER_POWERS, BOOK_5), GetTableRecordCount("Super Powers", BOOK_5))
        << "a table code and the table's own name count the same table";
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A failed count returns 0, the same number an empty table gives. Only the message box tells the
// two apart, and its text names the stage that failed: the database or the recordset.
TEST_F(ModelDatabase, ACountThatCannotBeMadeIsZeroWithItsMessage) {
    struct Case {
        const char* table;
        const CString& database;
        const char* message;
    } const cases[] = {
        {"Skills-Swords", kUnknownDatabase, "Failure to open Database!"},
        {"Skills-Missing", SOURCE_USERDEFINED, "Failure to open Recordset!"},
        // A stored sub-table name that cannot stand between brackets names no table.
        {"Skills-Swords] ; DROP TABLE [Skills-Empty", SOURCE_USERDEFINED, "Failure to open Recordset!"},
    };
    for (const Case& c : cases) {
        // Clearing the recorder for each case lets the next assertion demand exactly one box per
        // failure.
        m_boxes.Clear();
        EXPECT_EQ(GetTableRecordCount(c.table, c.database), 0) << c.table;
        ASSERT_EQ(m_boxes.Count(), 1u) << c.table;
        EXPECT_EQ(m_boxes[0].text, c.message);
        EXPECT_EQ(m_boxes[0].type, MB_ICONSTOP);
    }
    // Counting Skills-Empty again with no box shows that the bracket case named no table and left
    // the sub-table in place.
    m_boxes.Clear();
    EXPECT_EQ(GetTableRecordCount("Skills-Empty", SOURCE_USERDEFINED), 0);
    EXPECT_EQ(m_boxes.Count(), 0u) << "the sub-table is still there";
}

// ---- Enhancement and limitation rows ----

TEST_F(ModelDatabase, AnEnhancementRowIsReadIntoItsRecord) {
    // GetRecordsetForTable fills the record from the row whose Identifier matches the key, in the
    // table that the table code names.
    ITEM_Racial_EnhLim record;
    EXPECT_TRUE(GetRecordsetForTable(&record, TABLE_ENHANCEMENTS, Key(100).get()));
    EXPECT_EQ(record.GetIdentifier(), 100);
    EXPECT_EQ(record.GetID(), "Homing");
    EXPECT_EQ(record.GetCost(), "+30");

    // The cost is preset before a lookup with a key that has no row. The call still returns true,
    // and "kept" shows that the record was not cleared.
    ITEM_Racial_EnhLim untouched;
    untouched.SetCost("kept");
    EXPECT_TRUE(GetRecordsetForTable(&untouched, TABLE_ENHANCEMENTS, Key(999).get()));
    EXPECT_EQ(untouched.GetCost(), "kept") << "no row matches";
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Unlike GetTableRecordCount, a table that cannot be opened here returns false with no message.
// Only a database that cannot be opened shows "Failure to open Database!", and a null record is
// also false.
TEST_F(ModelDatabase, AnEnhancementRowThatCannotBeReadIsFalse) {
    ITEM_Racial_EnhLim record;
    EXPECT_FALSE(GetRecordsetForTable(&record, "Enhancements-Missing", Key(100).get()));
    EXPECT_FALSE(GetRecordsetForTable(&record, "Bad]Name", Key(100).get()));
    EXPECT_EQ(m_boxes.Count(), 0u) << "a table that does not open is not reported";
    EXPECT_FALSE(GetRecordsetForTable(&record, TABLE_ENHANCEMENTS, Key(100, kUnknownDatabase).get()));
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Failure to open Database!");
    EXPECT_FALSE(GetRecordsetForTable(nullptr, TABLE_ENHANCEMENTS, Key(100).get()));
}

// ---- Summaries ----

struct SummaryCase {
    // The kind selects which columns go into the three texts, and the table code selects the table
    // to read. A null second text skips that check, because for skills it holds a type code that
    // the next test checks.
    const char* kind;
    const char* tableCode;
    const char* first;
    const char* second;
    const char* third;
};

TEST_F(ModelDatabase, TheKindOfRecordChoosesTheTableAndTheTexts) {
    // Traced from the rows: a race gives Stereotype, Cost and Page. An advantage gives Cost, Page
    // and an empty third text. Equipment gives Cost, Weight and Special. An enhancement sets only
    // the first text, to its Cost, and leaves the other two "before".
    const SummaryCase cases[] = {
        {"RACE", "RACE", "Graceful swimmers.", "40", "R30"},
        {"PROFESSION", "PROFESSION", "Ink-stained.", "Literacy", "J20"},
        {"SKILL", "SKILL", "DX-6", nullptr, "B51"},
        {"MA", "SKILL", "DX-6", nullptr, "B51"},  // the table code "SKILL" alone chooses the skills
        {"SKILL", "MAS-PRIMARY", "DX-6", nullptr, "B51"},
        {"SKILL", "MAS-MANEVUER", "Judo-0", nullptr, "M60"},
        {"AD", "AD", "15", "B21", ""},
        {"DISAD", "DISAD", "-15", "B34", ""},
        {"EQUIPMENT", "EQUIPMENT", "5", "10", "20 yards"},
        {"ARMOR", "ARMOR", "50", "4", "Light"},
        {"WEAPONS", "WEAPONS", "50", "2", "Two hands"},
        {"ENHANCEMENTS", "ENHANCEMENTS", "+30", "before", "before"},
        {"ENHLIM", "ENHANCEMENTS", "+30", "before", "before"},
        {"LIMITATIONS", "LIMITATIONS", "before", "before", "before"},  // names no table: nothing is read
    };
    for (const SummaryCase& c : cases) {
        // Labels any failing expectation with the case's kind and table code, since every case
        // runs in one test.
        SCOPED_TRACE(std::string(c.kind) + " " + c.tableCode);
        CRecordSummary summary;
        // Each text starts as "before", so any text still "before" after the call shows that the
        // kind did not set it.
        summary.SetFirstText("before");
        summary.SetSecondText("before");
        summary.SetThirdText("before");
        EXPECT_TRUE(CreateRecordFromTable(&summary, c.tableCode, Key(100).get(), c.kind));
        EXPECT_EQ(summary.GetFirstText(), c.first);
        if (c.second) {
            EXPECT_EQ(summary.GetSecondText(), c.second);
        }
        EXPECT_EQ(summary.GetThirdText(), c.third);
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// The second text is SkillTypeCode of the row's type: Judo's Skill Type Identifier is 3, and Arm
// Lock's Maneuver Type Identifier is 2. The last check makes sure the two codes differ, so the
// comparison proves which column was read.
TEST_F(ModelDatabase, ASkillSummaryShowsTheDifficultyCodeOfTheSkillType) {
    CRecordSummary skill, maneuver;
    CreateRecordFromTable(&skill, TABLE_SKILL, Key(100).get(), TABLE_SKILL);
    // The kind is TABLE_SKILL in both calls; only the table code decides between the skill row and
    // the maneuver row.
    CreateRecordFromTable(&maneuver, TABLE_MAS_MANEVUER, Key(100).get(), TABLE_SKILL);
    EXPECT_EQ(skill.GetSecondText(), SkillTypeCode(3));
    EXPECT_EQ(maneuver.GetSecondText(), SkillTypeCode(2)) << "a maneuver's type identifier";
    EXPECT_NE(SkillTypeCode(3), SkillTypeCode(2));
}

// This matches GetRecordsetForTable: a key with no row returns true and keeps the record, and an
// enhancement table that cannot be opened returns false with no message. In both cases "kept"
// survives.
TEST_F(ModelDatabase, ASummaryWithoutARowKeepsTheRecordAndAnUnreadableEnhancementIsFalse) {
    CRecordSummary summary;
    summary.SetFirstText("kept");
    EXPECT_TRUE(CreateRecordFromTable(&summary, "AD", Key(999).get(), "AD"));
    EXPECT_EQ(summary.GetFirstText(), "kept");
    EXPECT_FALSE(CreateRecordFromTable(&summary, "Enhancements-Missing", Key(100).get(), "ENHANCEMENTS"));
    EXPECT_EQ(summary.GetFirstText(), "kept");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// ---- Super power costs ----

std::unique_ptr<CChar_Skill_SuperPower> Power(LONG id, const CString& source = BOOK_5) {
    // SetID gives the row identifier looked up in Super Powers, and SetSource gives the database
    // key.
    auto power = std::make_unique<CChar_Skill_SuperPower>();
    power->SetID(id);
    power->SetSource(source);
    return power;
}

// Traced from the Power Cost column: "15 points" gives 15, and "20 + 10/level" gives 10. "25" read
// from its second character leaves "5". Glow differs from the other rows only in its Style
// Identifier (1 against 35 and 36) and gives 0.
TEST_F(ModelDatabase, ASuperPowersCostComesFromItsPowerCostText) {
    struct Case {
        LONG id;
        double cost;
    } const cases[] = {
        {100, 15},   // single cost: the text up to its first blank
        {101, 10},   // base and per level: the cost per level after the "+"
        {102, 5},    // no "+": read from the second character
        {103, 0},    // another style
        {999, 0},    // no such row
    };
    for (const Case& c : cases) EXPECT_EQ(GetSuperPowerCost(Power(c.id).get()), c.cost) << c.id;
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// A plain skill item and a null pointer both give 0 before any lookup, so the unknown database
// shows no box. A super power with that database does show one, and its text differs from the
// counts' "Failure to open Database!".
TEST_F(ModelDatabase, OnlySuperPowersHaveACostAndAMissingDatabaseIsReported) {
    CChar_Skill_Base skill;
    skill.SetID(100);
    skill.SetSource(kUnknownDatabase);
    EXPECT_EQ(GetSuperPowerCost(&skill), 0);
    EXPECT_EQ(GetSuperPowerCost(nullptr), 0);
    EXPECT_EQ(m_boxes.Count(), 0u) << "no lookup for an item that is no super power";

    EXPECT_EQ(GetSuperPowerCost(Power(100, kUnknownDatabase).get()), 0);
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Failure to open Database: ");
}

}  // namespace

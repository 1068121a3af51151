// Searching the game tables: what every table class reads from a row into its result
// record, and what a search gives and shows when the row, the table or the database is
// missing. Also the recordsets that describe the row shapes, read on their own.
#include <gtest/gtest.h>

#include <fstream>

#include "database/advantages.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/item_lists.h"
#include "database/maneuvers.h"
#include "database/racial_enhlim.h"
#include "database/races.h"
#include "database/skills.h"
#include "database/spells.h"
#include "database/transportation.h"
#include "database/weapons.h"
#include "game_db_test.h"
#include "platform/msgbox.h"
#include "platform/winapp.h"
#include "support/message_recorder.h"

using kwzdbtest::Results;
using kwztest::MessageRecorder;

namespace {

// Every test of this fixture gets fresh user-defined and book 5 databases from GameDatabaseTest,
// so no test sees rows or profile entries that another wrote.
class Search : public kwzdbtest::GameDatabaseTest {
protected:
    // Searches identifier in the table the type code names, in the user-defined database.
    template <class Table>
    CObArray* Find(LONG identifier, const CString& type = CString(), const CString& key = SOURCE_USERDEFINED) {
        // A fresh table object per call, so no identifier or type of an earlier search carries
        // over.
        Table table;
        table.SetIdentifier(identifier);
        // An empty type leaves the class's own table in place. Any other text, a constant or a
        // plain name such as "Flight", names the table that is searched.
        if (!type.IsEmpty()) table.SetType(type);
        table.SetDatabase(key);
        // The array returned, or null when nothing was found, is handed to a Results at each call
        // site, which deletes it and its records.
        return Processor().Search(&table);
    }
};

TEST_F(Search, ArmorRowsCarryProtectionButNoDescription) {
    MessageRecorder boxes;
    // Identifier 2 of the armor class's own table in the user-defined database.
    Results found(Find<TBL_Armor>(2));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Armor* plate = found.At<ITEM_Armor>(0);
    EXPECT_EQ(plate->GetIdentifier(), 2);
    EXPECT_EQ(plate->GetID(), "Knight's Plate");
    EXPECT_EQ(plate->GetCategoryIdentifier(), 2);
    EXPECT_EQ(plate->GetCost(), "2000");
    EXPECT_EQ(plate->GetWeight(), "70");
    EXPECT_EQ(plate->GetCovers(), "3-18");
    EXPECT_EQ(plate->GetLegality(), 4);
    EXPECT_EQ(plate->GetTechLevel(), 3);
    EXPECT_EQ(plate->GetPD(), "4");
    EXPECT_EQ(plate->GetDR(), "6");
    EXPECT_EQ(plate->GetImpalingPD(), "3");
    EXPECT_EQ(plate->GetImpalingDR(), "5");
    // Only a nonzero AddMultiple is required, not a particular value. The barding below gives 0.
    EXPECT_NE(plate->GetAddMultiple(), 0);
    EXPECT_EQ(plate->GetSpecial(), "Noisy");
    EXPECT_EQ(plate->GetEquipTypeIdentifier(), EQUIPTYPE_ARMOR);
    EXPECT_EQ(plate->GetDatabase(), SOURCE_USERDEFINED);
    // Reading a full row must raise no message box.
    EXPECT_EQ(boxes.Count(), 0u);

    // TABLE_BARDING in the book 5 database. The record's database is the key it was searched with,
    // BOOK_5 here and SOURCE_USERDEFINED above.
    Results barding(Find<TBL_Armor>(1, TABLE_BARDING, BOOK_5));
    ASSERT_EQ(barding.Count(), 1);
    EXPECT_EQ(barding.At<ITEM_Armor>(0)->GetID(), "Horse's Mail");
    EXPECT_EQ(barding.At<ITEM_Armor>(0)->GetAddMultiple(), 0);
    EXPECT_EQ(barding.At<ITEM_Armor>(0)->GetDatabase(), BOOK_5);
}

TEST_F(Search, EquipmentRowsHaveNoLegality) {
    Results found(Find<TBL_Equipment>(2));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Equipment* pack = found.At<ITEM_Equipment>(0);
    EXPECT_EQ(pack->GetID(), "Traveler's Backpack");
    // This row gives no legality, and the record holds 0.
    EXPECT_EQ(pack->GetLegality(), 0);
    EXPECT_EQ(pack->GetTechLevel(), 1);
    EXPECT_EQ(pack->GetEquipTypeIdentifier(), EQUIPTYPE_CONTAINER);
    EXPECT_EQ(pack->GetSpecial(), "Frame");
    EXPECT_EQ(pack->GetAddMultiple(), 0);
    // The rope, identifier 1, has AddMultiple set where the backpack has not, so the flag is read
    // from each row.
    Results rope(Find<TBL_Equipment>(1));
    ASSERT_EQ(rope.Count(), 1);
    EXPECT_NE(rope.At<ITEM_Equipment>(0)->GetAddMultiple(), 0);
}

TEST_F(Search, WeaponRowsKeepSpecialTwice) {
    Results found(Find<TBL_Weapons>(3));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Weapon* spear = found.At<ITEM_Weapon>(0);
    EXPECT_EQ(spear->GetID(), "Throwing Spear");
    EXPECT_EQ(spear->GetDamage(), "thr+3 imp");
    EXPECT_EQ(spear->GetReach(), "1,2");
    EXPECT_EQ(spear->GetSS(), "11");
    EXPECT_EQ(spear->GetACC(), "2");
    EXPECT_EQ(spear->GetHalfDam(), "ST");
    EXPECT_EQ(spear->GetMaxDam(), "ST*1.5");
    EXPECT_EQ(spear->GetMinST(), "9");
    EXPECT_EQ(spear->GetRateOfFire(), "1");
    EXPECT_EQ(spear->GetNumberOfShots(), "1");
    // An empty cell comes back as an empty string.
    EXPECT_EQ(spear->GetRecoil(), "");
    EXPECT_EQ(spear->GetWeaponTypeIdentifier(), 5);
    EXPECT_EQ(spear->GetEquipTypeIdentifier(), EQUIPTYPE_MELEE_RANGED_WEAPON);
    EXPECT_EQ(spear->GetLegality(), 4);
    // The member is read directly. Only a nonzero value is required.
    EXPECT_NE(spear->m_lAddMultiple, 0);

    Results club(Find<TBL_Weapons>(1));
    ASSERT_EQ(club.Count(), 1);
    EXPECT_EQ(club.At<ITEM_Weapon>(0)->GetSpecial(), "Unbalanced");
    // The weapon's GetSpecial and the equipment's, called with its qualified name, must both give
    // "Unbalanced", since the weapon keeps the text in its own member and in the equipment's.
    EXPECT_EQ(club.At<ITEM_Weapon>(0)->ITEM_Equipment::GetSpecial(), "Unbalanced");
}

TEST_F(Search, AdvantageRowsOfEveryListCode) {
    Results ear(Find<TBL_Advantages_Disadvantages>(2, LIST_AD));
    ASSERT_EQ(ear.Count(), 1);
    ITEM_Ad_Disad* item = ear.At<ITEM_Ad_Disad>(0);
    EXPECT_EQ(item->GetID(), "Wizard's Ear");
    EXPECT_EQ(item->GetSubID(), "Left");
    EXPECT_EQ(item->GetCost(), "10/15");
    EXPECT_EQ(item->GetPage(), "B21");
    EXPECT_EQ(item->GetStyleIdentifier(), 1);
    EXPECT_EQ(item->GetSort(), 1);
    EXPECT_EQ(item->GetDatabase(), SOURCE_USERDEFINED);

    // code is a reference. Every entry binds a CString constant that lives for the whole program,
    // so no reference outlives what it names.
    struct Case {
        const CString& code;
        LONG identifier;
        const char* id;
    } cases[] = {
        {LIST_DISAD, 2, "Gambler's Curse"},     {LIST_RACAD, 2, "Troll's Regrowth"},
        {LIST_RACDISAD, 1, "Short Lifespan"},   {LIST_SUPER_AD, 1, "Invulnerability"},
        {LIST_SUPER_DISAD, 1, "Vulnerability"}, {TABLE_MA_STYLE, 1, "River Fist"},
    };
    // Every list code is searched in the book 5 database. The ASSERT stops the whole test at the
    // first code that finds no single row.
    for (const Case& c : cases) {
        Results found(Find<TBL_Advantages_Disadvantages>(c.identifier, c.code, BOOK_5));
        ASSERT_EQ(found.Count(), 1) << c.code;
        EXPECT_EQ(found.At<ITEM_Ad_Disad>(0)->GetID(), c.id);
    }
    Results patron(Find<TBL_Advantages_Disadvantages>(3, LIST_AD));
    ASSERT_EQ(patron.Count(), 1);
    // A row can name a sub-table, here the patrons list of the user-defined database.
    EXPECT_EQ(patron.At<ITEM_Ad_Disad>(0)->GetSubTable(), "Advantages-Patrons");
}

TEST_F(Search, SkillRowsTurnTheirFlagsIntoTextAndNumber) {
    Results electronics(Find<TBL_Skills>(2));
    ASSERT_EQ(electronics.Count(), 1);
    ITEM_Skill* skill = electronics.At<ITEM_Skill>(0);
    EXPECT_EQ(skill->GetID(), "Electronics");
    EXPECT_EQ(skill->GetSubID(), "Sensors");
    EXPECT_EQ(skill->GetSkillGroup(), "Scientific");
    EXPECT_EQ(skill->GetSkillTypeIdentifier(), 5);
    EXPECT_EQ(skill->GetDefaults(), "IQ-7");
    EXPECT_EQ(skill->GetStyleIdentifier(), 3);
    EXPECT_EQ(skill->GetTechLevel(), "1");
    // CanDefault is a number: 0 here, nonzero for climbing below.
    EXPECT_EQ(skill->GetCanDefault(), 0);
    EXPECT_EQ(skill->GetSubTable(), "Skills-Electronics");

    Results climbing(Find<TBL_Skills>(1));
    ASSERT_EQ(climbing.Count(), 1);
    // Tech level comes as text, "1" for electronics and "0" for climbing.
    EXPECT_EQ(climbing.At<ITEM_Skill>(0)->GetTechLevel(), "0");
    EXPECT_NE(climbing.At<ITEM_Skill>(0)->GetCanDefault(), 0);

    // The same identifier 2 in TABLE_LANGUAGES gives another row, so an identifier is only unique
    // within its table.
    Results language(Find<TBL_Skills>(2, TABLE_LANGUAGES));
    ASSERT_EQ(language.Count(), 1);
    EXPECT_EQ(language.At<ITEM_Skill>(0)->GetID(), "Dwarves' Speech");
}

TEST_F(Search, ManeuverRowsKeepTheirTypeAsTheSkillType) {
    Results disarm(Find<TBL_Maneuvers>(1));
    ASSERT_EQ(disarm.Count(), 1);
    ITEM_Maneuver* maneuver = disarm.At<ITEM_Maneuver>(0);
    EXPECT_EQ(maneuver->GetID(), "Disarm");
    // The maneuver's type is kept in the skill-type member.
    EXPECT_EQ(maneuver->GetSkillTypeIdentifier(), 2);
    EXPECT_EQ(maneuver->GetBaseSkill(), "Broadsword");
    EXPECT_EQ(maneuver->GetDefaultLevel(), "-2");
    // Defaults here equals the base skill followed by the default level, "Broadsword" and "-2".
    EXPECT_EQ(maneuver->GetDefaults(), "Broadsword-2");
    EXPECT_EQ(maneuver->GetSubID(), "");
    EXPECT_NE(maneuver->GetCanDefault(), 0);
    EXPECT_EQ(maneuver->GetTechLevel(), "0");

    // Every maneuver table code is searched at identifier 1. Both cinematic codes find "Flying
    // Leap".
    struct Case {
        const CString& code;
        const char* id;
    } cases[] = {{TABLE_MAS_MANEVUER, "Disarm"},
                 {TABLE_ACROBATIC_MANEUVER, "Flip"},
                 {TABLE_MANEUVER_CINEMATIC, "Flying Leap"},
                 {TABLE_MAS_CINEMATIC_MANEUVER, "Flying Leap"}};
    for (const Case& c : cases) {
        Results found(Find<TBL_Maneuvers>(1, c.code));
        ASSERT_EQ(found.Count(), 1) << c.code;
        EXPECT_EQ(found.At<ITEM_Maneuver>(0)->GetID(), c.id);
    }
}

TEST_F(Search, SuperPowerRowsCarryTheirCost) {
    Results grip(Find<TBL_Super_Powers>(2));
    ASSERT_EQ(grip.Count(), 1);
    ITEM_Super_Power* power = grip.At<ITEM_Super_Power>(0);
    EXPECT_EQ(power->GetID(), "Giant's Grip");
    EXPECT_EQ(power->GetPowerCost(), "25");
    // An empty base bonus comes back as an empty string.
    EXPECT_EQ(power->GetBaseBonus(), "");
    EXPECT_EQ(power->GetSkillTypeIdentifier(), 17);
    EXPECT_EQ(power->GetTechLevel(), "1");
    EXPECT_NE(power->GetCanDefault(), 0);
}

TEST_F(Search, SpellRowsKeepPrerequisiteAndClassInTheSkillMembers) {
    Results found(Find<TBL_Spells>(3));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Spell* spell = found.At<ITEM_Spell>(0);
    EXPECT_EQ(spell->GetID(), "Seeker's Eye");
    EXPECT_EQ(spell->GetCollege(), "Divination");
    // A spell's prerequisite is kept as its defaults and its class as its tech level, so these two
    // getters give spell values.
    EXPECT_EQ(spell->GetDefaults(), "Magery 1, Light");
    EXPECT_EQ(spell->GetTechLevel(), "Information");
    EXPECT_EQ(spell->GetCastingTime(), "1 min");
    EXPECT_EQ(spell->GetCastingCost(), "3");
    EXPECT_EQ(spell->GetMaintanenceCost(), "");
    EXPECT_EQ(spell->GetNotes(), "Finds what's lost.");
    EXPECT_EQ(spell->GetSkillTypeIdentifier(), 6);
    EXPECT_EQ(spell->GetStyleIdentifier(), 2);
    EXPECT_EQ(spell->GetSubTable(), "");
    EXPECT_EQ(spell->GetCanDefault(), 0);

    Results earth(Find<TBL_Spells>(2));
    ASSERT_EQ(earth.Count(), 1);
    // A memo cell keeps its newline in the text read back.
    EXPECT_EQ(earth.At<ITEM_Spell>(0)->GetNotes(), "Moves earth,\nslowly.");  // a memo of two lines
}

TEST_F(Search, RaceAndProfessionRowsArriveAsText) {
    Results dwarf(Find<TBL_Race>(2));
    ASSERT_EQ(dwarf.Count(), 1);
    ITEM_Race* race = dwarf.At<ITEM_Race>(0);
    EXPECT_EQ(race->GetID(), "Hill Dwarf");
    EXPECT_EQ(race->GetCost(), "35");
    // The stereotype memo also keeps its line break.
    EXPECT_EQ(race->GetStereotype(), "Gruff; loves gold.\nHates orcs.");
    EXPECT_EQ(race->GetKITFilename(), "dwarf.kit");
    EXPECT_EQ(race->GetSubTable(), "Racial Advantages-Dwarves");

    Results cook(Find<TBL_Profession>(2));
    ASSERT_EQ(cook.Count(), 1);
    ITEM_Profession* job = cook.At<ITEM_Profession>(0);
    EXPECT_EQ(job->GetID(), "Ship's Cook");
    EXPECT_EQ(job->GetMonthlyIncome(), "450");
    EXPECT_EQ(job->GetPrerequisites(), "Cooking 10+");
    EXPECT_EQ(job->GetSuccessRoll(), "Cooking");
    EXPECT_EQ(job->GetCriticalFailure(), "Lose a month's pay");
    EXPECT_EQ(job->GetCriticalFailure18(), "Fired");
}

TEST_F(Search, EnhancementRowsCarryTheirFlags) {
    Results area(Find<TBL_Racial_EnhLim>(1, TABLE_ENHANCEMENTS));
    ASSERT_EQ(area.Count(), 1);
    EXPECT_EQ(area.At<ITEM_Racial_EnhLim>(0)->GetID(), "Area Effect");
    EXPECT_EQ(area.At<ITEM_Racial_EnhLim>(0)->GetCost(), "+50");
    // The enhancement has Sort set and RemoveList clear. The limitation below has both set, so
    // each flag comes from its own row.
    EXPECT_NE(area.At<ITEM_Racial_EnhLim>(0)->GetSort(), 0);
    EXPECT_EQ(area.At<ITEM_Racial_EnhLim>(0)->GetRemoveList(), 0);

    Results cantStop(Find<TBL_Racial_EnhLim>(2, TABLE_LIMITATIONS));
    ASSERT_EQ(cantStop.Count(), 1);
    ITEM_Racial_EnhLim* limitation = cantStop.At<ITEM_Racial_EnhLim>(0);
    EXPECT_EQ(limitation->GetID(), "Can't Stop");
    EXPECT_EQ(limitation->GetEnhLimIdentifier(), 2);
    EXPECT_NE(limitation->GetSort(), 0);
    EXPECT_NE(limitation->GetRemoveList(), 0);

    Results winged(Find<TBL_Racial_EnhLim>(1, "Flight"));
    ASSERT_EQ(winged.Count(), 1);
    EXPECT_EQ(winged.At<ITEM_Racial_EnhLim>(0)->GetID(), "Winged");
}

// One table object used for two searches. Each search leaves its recordset made but closed, and
// the second search works with the same object.
TEST_F(Search, ARecordsetCanBeMadeAgainForTheNextSearch) {
    TBL_Skills table;
    table.SetDatabase(SOURCE_USERDEFINED);
    table.SetIdentifier(1);
    Results first(Processor().Search(&table));
    // Only the pointer is kept, to check that the first search closed it.
    CDaoRecordset* firstRecordset = table.m_pRecordset;
    ASSERT_NE(firstRecordset, nullptr);
    EXPECT_FALSE(firstRecordset->IsOpen());
    table.SetIdentifier(3);
    Results second(Processor().Search(&table));
    ASSERT_EQ(second.Count(), 1);
    EXPECT_EQ(second.At<ITEM_Skill>(0)->GetID(), "Thieves' Cant");
    EXPECT_FALSE(table.m_pRecordset->IsOpen());
}

TEST_F(Search, ALaterSearchReusesTheOpenedDatabase) {
    Results first(Find<TBL_Spells>(1));
    ASSERT_EQ(first.Count(), 1);
    // The first search above has opened the spell database, so the three searches between the two
    // readings of the counts all find it open.
    KWZDaoCacheStats before = AfxDaoGetCacheStats();
    for (LONG id = 1; id <= 3; ++id) {
        Results again(Find<TBL_Spells>(id));
        EXPECT_EQ(again.Count(), 1);
    }
    KWZDaoCacheStats after = AfxDaoGetCacheStats();
    EXPECT_EQ(after.lConnectionsOpened, before.lConnectionsOpened);  // no key derived again
    // Each of the three searches counts one reuse: 3 searches add 3.
    EXPECT_EQ(after.lConnectionsReused, before.lConnectionsReused + 3);
}

// ---- What a search gives when it finds nothing ----

TEST_F(Search, AMissingRowOrTableGivesNullWithoutAMessage) {
    // Every case below must give null and raise no box.
    MessageRecorder boxes;
    // Identifier 999 has no row in the skills table.
    EXPECT_TRUE(Results(Find<TBL_Skills>(999)).IsNull());
    // A table name that has no table.
    EXPECT_TRUE(Results(Find<TBL_Skills>(1, "Skills-Nowhere")).IsNull());
    EXPECT_TRUE(Results(Find<TBL_Racial_EnhLim>(1)).IsNull());  // no type code: the table "[]"
    // A table without the class's columns: [Races] has no skill columns.
    EXPECT_TRUE(Results(Find<TBL_Skills>(1, TABLE_RACE)).IsNull());
    // A name that cannot stand between brackets is never run.
    EXPECT_TRUE(Results(Find<TBL_Skills>(1, "Skills] WHERE 1=1 --")).IsNull());
    EXPECT_EQ(boxes.Count(), 0u);
}

// One case of a database key that leads to no database that opens.
struct UnopenableCase {
    const char* what;
    const char* key;          // database key of the search
    const char* profileName;  // what the profile maps it to (null: nothing)
    const char* fileContent;  // a file of that name in the database folder (null: none)
    const char* engineText;   // part of the first message
};

TEST_F(Search, ADatabaseThatCannotBeOpenedIsReportedTwice) {
    // The three ways to fail: no entry for the key, an entry naming no file, and a file whose
    // contents are plain text.
    const UnopenableCase cases[] = {
        {"key missing from the profile", "BOOK99", nullptr, nullptr, "folder"},
        {"file missing", "BOOK98", "missing.mdb", nullptr, "Could not find file"},
        {"file that is no database", "BOOK97", "garbage.mdb", "this is not a database at all, only text......",
         ""},
    };
    for (const UnopenableCase& c : cases) {
        // A profile entry is written only when the case names a file, so BOOK99 stays unmapped.
        if (c.profileName) AfxGetApp()->WriteProfileString("DATABASE", c.key, c.profileName);
        if (c.fileContent) {
            // The file goes into the test's database folder under the name the profile gives.
            std::ofstream file(m_dir.File(c.profileName));
            file << c.fileContent;
        }
        // A new recorder for each case, so each case's two messages are counted alone.
        MessageRecorder boxes;
        EXPECT_TRUE(Results(Find<TBL_Skills>(1, TABLE_SKILL, c.key)).IsNull()) << c.what;
        // Two boxes: the engine's message first, then this program's own.
        ASSERT_EQ(boxes.Count(), 2u) << c.what;
        EXPECT_NE(boxes[0].text.Find(c.engineText), -1) << c.what << ": " << boxes[0].text;
        // The engine's message must fit in 255 characters.
        EXPECT_LE(boxes[0].text.GetLength(), 255);
        EXPECT_EQ(boxes[0].type, MB_ICONSTOP) << c.what;
        // The second message names the file from the profile, and nothing after the colon when the
        // key has none.
        EXPECT_EQ(boxes[1].text, CString("Failure to open Database: ") + (c.profileName ? c.profileName : ""))
            << c.what;
        EXPECT_EQ(boxes[1].type, MB_ICONSTOP) << c.what;
        // The database password must not appear in the engine's message.
        EXPECT_EQ(boxes[0].text.Find(kwztest::DatabasePassword()), -1) << "the password is never shown";
    }
}

TEST(SearchProcessor, IsOneInstanceForTheModule) {
    CSearchProcessor* first = GetSearchProcessor();
    ASSERT_NE(first, nullptr);
    // A second call gives the same pointer as the first.
    EXPECT_EQ(GetSearchProcessor(), first);
}

// ---- The recordsets on their own ----

class Recordsets : public kwzdbtest::GameDatabaseTest {};

// Opens a recordset without a statement (its default table) and checks its first row.
template <class Recordset, class Check>
void ExpectFirstRow(CDaoDatabase& database, Check check) {
    // Open without arguments runs the recordset's default statement, on its default table.
    Recordset recordset(&database);
    recordset.Open();
    // An ASSERT here returns from this helper only, so the test goes on with the next recordset.
    ASSERT_FALSE(recordset.IsEOF()) << recordset.GetDefaultSQL();
    check(recordset);
    // An empty default database name leaves the recordset to use the database it was given.
    EXPECT_EQ(recordset.GetDefaultDBName(), "");
}

// Every row-shape recordset is opened on its default table in the user-defined database, and a
// value of its first row is checked.
TEST_F(Recordsets, EveryRowShapeOpensOnItsDefaultTable) {
    CDaoDatabase database;
    OpenUserDatabase(database);
    ExpectFirstRow<RS_Advantages_Disadvantages>(database, [](auto& r) { EXPECT_EQ(r.m_ID, "Acute Hearing"); });
    ExpectFirstRow<RS_Ad_Disad_SubList>(database, [](auto& r) {
        EXPECT_EQ(r.m_ID, "Unattractive");
        EXPECT_EQ(r.m_Sort, 1);
    });
    ExpectFirstRow<RS_Skill_SubList>(database, [](auto& r) {
        EXPECT_EQ(r.m_ID, "Sensors");
        EXPECT_NE(r.m_Tech_Level, 0);
    });
    ExpectFirstRow<RS_Base_List_Items>(database, [](auto& r) { EXPECT_EQ(r.m_Style_Identifier, 2); });
    ExpectFirstRow<RS_Base_List_Spell_Items>(database, [](auto& r) { EXPECT_EQ(r.m_College, "Light and Darkness"); });
    ExpectFirstRow<RS_Transportation>(database, [](auto& r) {
        EXPECT_EQ(r.m_ID, "Rowing Boat");
        EXPECT_EQ(r.m_Hit_Points, "30");
        EXPECT_EQ(r.m_Trans_Type_Identifier, 3);
    });
    ExpectFirstRow<RS_Racial_EnhLim>(database, [](auto& r) { EXPECT_EQ(r.m_ID, "Winged"); });
    ExpectFirstRow<RS_Maneuvers>(database, [](auto& r) { EXPECT_EQ(r.m_Base_Skill, "Broadsword"); });
    ExpectFirstRow<RS_Super_Powers>(database, [](auto& r) { EXPECT_EQ(r.m_Power_Cost, "10/level"); });
    ExpectFirstRow<RS_Spells>(database, [](auto& r) { EXPECT_EQ(r.m_Prerequisite, "Magery"); });
    ExpectFirstRow<RS_Race>(database, [](auto& r) { EXPECT_EQ(r.m_KIT_Filename, "human.kit"); });
    ExpectFirstRow<RS_Profession>(database, [](auto& r) { EXPECT_EQ(r.m_18_Critical_Failure, "Lose the forge"); });
    ExpectFirstRow<RS_Armor>(database, [](auto& r) { EXPECT_EQ(r.m_Covers, "9/10/17/18"); });
    ExpectFirstRow<RS_Equipment>(database, [](auto& r) { EXPECT_EQ(r.m_Weight, "1.5"); });
    ExpectFirstRow<RS_Weapons>(database, [](auto& r) {
        // The half-damage column is bound and comes back empty for this row.
        EXPECT_EQ(r.m_1_2Dam, "");
        EXPECT_EQ(r.m_Special, "Unbalanced");
    });
    // Only a nonzero Can_Default is required.
    ExpectFirstRow<RS_Skills>(database, [](auto& r) { EXPECT_NE(r.m_Can_Default, 0); });
}

TEST_F(Recordsets, TheDescriptionIsReadOnlyByItsOwnRecordset) {
    CDaoDatabase database;
    OpenUserDatabase(database);
    RS_Item_Descriptions descriptions(&database);
    // The statement selects the description column alone, read-only.
    descriptions.Open(dbOpenDynaset, "SELECT [Description] FROM [Advantages] WHERE [Identifier] = 1", dbReadOnly);
    ASSERT_FALSE(descriptions.IsEOF());
    // A description keeps its line break.
    EXPECT_EQ(descriptions.m_Description, "Better hearing than most.\nRoll against hearing at +1 per level.");
    // The advantage recordset reads the same row through SELECT * and binds no description.
    RS_Advantages_Disadvantages advantages(&database);
    advantages.Open(dbOpenDynaset, "SELECT * FROM [Advantages] WHERE [Identifier] = 1", dbReadOnly);
    ASSERT_FALSE(advantages.IsEOF());
    EXPECT_EQ(advantages.m_ID, "Acute Hearing");
    // m_nFields counts the columns the recordset binds. Ten fixes its shape, so adding or dropping
    // a binding shows here.
    EXPECT_EQ(advantages.m_nFields, 10u);
}

TEST_F(Recordsets, ATableWithoutABoundColumnDoesNotOpen) {
    CDaoDatabase database;
    OpenUserDatabase(database);
    // Making the recordset succeeds. Only opening it on a table that lacks a bound column throws.
    RS_Advantages_Disadvantages advantages(&database);
    // [Appearance-Bad] has no [BaseBonus].
    EXPECT_THROW(advantages.Open(dbOpenDynaset, "SELECT * FROM [Appearance-Bad]", dbReadOnly), CDaoException);
}

}  // namespace

// Writing the user-defined database: a row added by a table class reads back with the
// same values, an update changes only the columns it names, and failures reach the caller.
#include <gtest/gtest.h>

#include <functional>

#include "database/advantages.h"
#include "database/armor.h"
#include "database/equipment.h"
#include "database/maneuvers.h"
#include "database/races.h"
#include "database/skills.h"
#include "database/spells.h"
#include "database/weapons.h"
#include "game_db_test.h"
#include "platform/msgbox.h"
#include "support/message_recorder.h"

using kwzdbtest::Results;
using kwztest::MessageRecorder;

namespace {

// Find builds a fresh table of the given class, holding only the identifier, an optional type and
// the user-defined database, and returns what Processor().Search finds. An empty type keeps the
// class's own default type. The caller wraps the result in Results.
class Write : public kwzdbtest::GameDatabaseTest {
protected:
    template <class Table>
    CObArray* Find(LONG identifier, const CString& type = CString()) {
        Table table;
        table.SetIdentifier(identifier);
        if (!type.IsEmpty()) table.SetType(type);
        table.SetDatabase(SOURCE_USERDEFINED);
        return Processor().Search(&table);
    }
};

// A text that would end its literal and add a statement if it were not escaped.
const CString kHostile = "x'); DROP TABLE [Skills]; --";

// The same row, identifier 100, is written to both the armor and the barding tables, and each is
// read back. The apostrophe in the ID and the hostile description must survive as plain text.
// Columns never set come back as defaults: armor type, style 1, an empty sub-table and impaling
// PD, and add-multiple 0.
TEST_F(Write, ArmorReadsBackAsWritten) {
    for (const CString& type : {TABLE_ARMOR, TABLE_BARDING}) {
        TBL_Armor armor;
        armor.SetType(type);
        armor.SetDatabase(SOURCE_USERDEFINED);
        armor.SetIdentifier(100);
        armor.SetID("Ogre's Hide");
        armor.m_lCategoryIdentifier = -2;
        armor.SetPD("2");
        armor.SetDR("3");
        armor.SetCost("100");
        armor.SetWeight("15");
        armor.SetCovers("9/10");
        armor.SetLegality("3");
        armor.SetTechLevel("2");
        armor.SetPage("B210");
        armor.SetDescription(kHostile);
        Processor().AddRecord(&armor);

        Results found(Find<TBL_Armor>(100, type));
        ASSERT_EQ(found.Count(), 1) << type;
        ITEM_Armor* item = found.At<ITEM_Armor>(0);
        EXPECT_EQ(item->GetID(), "Ogre's Hide");
        EXPECT_EQ(item->GetCategoryIdentifier(), -2);
        EXPECT_EQ(item->GetPD(), "2");
        EXPECT_EQ(item->GetDR(), "3");
        EXPECT_EQ(item->GetCost(), "100");
        EXPECT_EQ(item->GetWeight(), "15");
        EXPECT_EQ(item->GetCovers(), "9/10");
        EXPECT_EQ(item->GetLegality(), 3);
        EXPECT_EQ(item->GetTechLevel(), 2);
        EXPECT_EQ(item->GetPage(), "B210");
        EXPECT_EQ(item->GetEquipTypeIdentifier(), EQUIPTYPE_ARMOR);
        EXPECT_EQ(item->GetStyleIdentifier(), 1);
        EXPECT_EQ(item->GetSubTable(), "");
        EXPECT_EQ(item->GetImpalingPD(), "");
        EXPECT_EQ(item->GetAddMultiple(), 0);
    }
    // [Skills] still holds its three rows, so the hostile description ran no statement of its own.
    EXPECT_EQ(RowCount("[Skills]"), 3);
}

// No type is set, so the class's default table is used. Legality, never set, reads back 0, and
// style reads back 1.
TEST_F(Write, EquipmentReadsBackAsWritten) {
    TBL_Equipment equipment;
    equipment.SetDatabase(SOURCE_USERDEFINED);
    equipment.SetIdentifier(100);
    equipment.SetID("Miner's Lamp");
    equipment.m_lCategoryIdentifier = 3;
    equipment.SetCost("12");
    equipment.SetWeight("2.5");
    equipment.SetTechLevel("3");
    equipment.SetPage("B213");
    equipment.SetDescription("Burns oil");
    equipment.m_lEquipTypeIdentifier = EQUIPTYPE_CONTAINER;
    Processor().AddRecord(&equipment);

    Results found(Find<TBL_Equipment>(100));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Equipment* item = found.At<ITEM_Equipment>(0);
    EXPECT_EQ(item->GetID(), "Miner's Lamp");
    EXPECT_EQ(item->GetCategoryIdentifier(), 3);
    EXPECT_EQ(item->GetCost(), "12");
    EXPECT_EQ(item->GetWeight(), "2.5");
    EXPECT_EQ(item->GetTechLevel(), 3);
    EXPECT_EQ(item->GetPage(), "B213");
    EXPECT_EQ(item->GetEquipTypeIdentifier(), EQUIPTYPE_CONTAINER);
    EXPECT_EQ(item->GetStyleIdentifier(), 1);
    EXPECT_EQ(item->GetSubTable(), "");
    EXPECT_EQ(item->GetLegality(), 0);
}

// Each of kinds 1 to 4 gets every combat column, under identifiers 101 to 104 so the rows do not
// collide. Which columns are stored depends on the kind.
TEST_F(Write, EachWeaponKindReadsBackItsOwnCombatColumns) {
    for (LONG kind = 1; kind <= 4; ++kind) {
        TBL_Weapons weapon;
        weapon.SetDatabase(SOURCE_USERDEFINED);
        weapon.SetIdentifier(100 + kind);
        weapon.SetID("Dwarf's Axe");
        weapon.m_lCategoryIdentifier = 1;
        weapon.m_lEquipTypeIdentifier = kind;
        weapon.SetCost("50");
        weapon.SetWeight("4");
        weapon.SetLegality("5");
        weapon.SetTechLevel("1");
        weapon.SetPage("B206");
        weapon.SetMinST("11");
        weapon.SetReach("1");
        weapon.SetDamage("sw+3 cut");
        weapon.SetSS("12");
        weapon.SetACC("1");
        weapon.SetHalfDam("10");
        weapon.SetMaxDam("20");
        weapon.SetRateOfFire("1");
        weapon.SetNumberOfShots("T(1)");
        weapon.SetRecoil("-1");
        weapon.SetSpecial("Can't parry");
        weapon.SetDescription("Heavy");
        Processor().AddRecord(&weapon);

        Results found(Find<TBL_Weapons>(100 + kind));
        ASSERT_EQ(found.Count(), 1) << kind;
        ITEM_Weapon* item = found.At<ITEM_Weapon>(0);
        EXPECT_EQ(item->GetID(), "Dwarf's Axe");
        EXPECT_EQ(item->GetEquipTypeIdentifier(), kind);
        EXPECT_EQ(item->GetLegality(), 5);
        EXPECT_EQ(item->GetTechLevel(), 1);
        EXPECT_EQ(item->GetStyleIdentifier(), 1);
        // Kind 1 keeps reach but loses SS, shots and recoil, while kind 3 keeps everything. Kind 4
        // is not a combat kind, so even MinST, damage and special come back empty.
        bool melee = kind == 1 || kind == 3, ranged = kind == 2 || kind == 3, combat = kind != 4;
        EXPECT_EQ(item->GetReach(), melee ? "1" : "") << kind;
        EXPECT_EQ(item->GetMinST(), combat ? "11" : "") << kind;
        EXPECT_EQ(item->GetDamage(), combat ? "sw+3 cut" : "") << kind;
        EXPECT_EQ(item->GetSpecial(), combat ? "Can't parry" : "") << kind;
        EXPECT_EQ(item->GetSS(), ranged ? "12" : "") << kind;
        EXPECT_EQ(item->GetNumberOfShots(), ranged ? "T(1)" : "") << kind;
        EXPECT_EQ(item->GetRecoil(), ranged ? "-1" : "") << kind;
    }
}

// Written as a racial advantage with a two-line memo description.
TEST_F(Write, AdvantagesReadBackAsWritten) {
    TBL_Advantages_Disadvantages advantage;
    advantage.SetType(LIST_RACAD);
    advantage.SetDatabase(SOURCE_USERDEFINED);
    advantage.SetIdentifier(100);
    advantage.SetID("Giant's Blood");
    advantage.m_lCategoryIdentifier = 4;
    advantage.SetCost("15/30");
    advantage.SetPage("R30");
    advantage.m_lStyleIdentifier = 3;
    advantage.SetBaseBonus("+2");
    advantage.SetSubTable("Racial Advantages-Giants");
    advantage.SetDescription("Memo text\nover two lines");
    Processor().AddRecord(&advantage);

    Results found(Find<TBL_Advantages_Disadvantages>(100, LIST_RACAD));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Ad_Disad* item = found.At<ITEM_Ad_Disad>(0);
    EXPECT_EQ(item->GetID(), "Giant's Blood");
    EXPECT_EQ(item->GetCategoryIdentifier(), 4);
    EXPECT_EQ(item->GetCost(), "15/30");
    EXPECT_EQ(item->GetPage(), "R30");
    EXPECT_EQ(item->GetStyleIdentifier(), 3);
    EXPECT_EQ(item->GetBaseBonus(), "+2");
    EXPECT_EQ(item->GetSubTable(), "Racial Advantages-Giants");
    EXPECT_EQ(item->GetSubID(), "");
    // Searching the plain advantages type at the same identifier finds nothing, so the type
    // decides which table the row went to.
    EXPECT_TRUE(Results(Find<TBL_Advantages_Disadvantages>(100, LIST_AD)).IsNull());
}

// The ID is the hostile text. Tech level and CanDefault are never set, yet they read back as "0"
// and nonzero.
TEST_F(Write, SkillsAreStoredWithoutTechLevelAndWithDefault) {
    TBL_Skills skill;
    skill.SetDatabase(SOURCE_USERDEFINED);
    skill.SetIdentifier(100);
    skill.SetID(kHostile);
    skill.SetSkillGroup("Social");
    skill.m_lCategoryIdentifier = 2;
    skill.m_lSkillTypeIdentifier = 5;
    skill.SetDefaults("IQ-6");
    skill.SetPage("B61");
    skill.m_lStyleIdentifier = 1;
    skill.SetSubTable("");
    skill.SetDescription("Talk");
    Processor().AddRecord(&skill);

    Results found(Find<TBL_Skills>(100));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Skill* item = found.At<ITEM_Skill>(0);
    EXPECT_EQ(item->GetID(), kHostile);
    EXPECT_EQ(item->GetSkillGroup(), "Social");
    EXPECT_EQ(item->GetCategoryIdentifier(), 2);
    EXPECT_EQ(item->GetSkillTypeIdentifier(), 5);
    EXPECT_EQ(item->GetDefaults(), "IQ-6");
    EXPECT_EQ(item->GetTechLevel(), "0");
    EXPECT_NE(item->GetCanDefault(), 0);
    // The count rising from three to four shows exactly one row was added and none dropped.
    EXPECT_EQ(RowCount("[Skills]"), 4);
}

// Every text column of a spell is written and read back unchanged, the apostrophe in the ID
// included.
TEST_F(Write, SpellsReadBackAsWritten) {
    TBL_Spells spell;
    spell.SetDatabase(SOURCE_USERDEFINED);
    spell.SetIdentifier(100);
    spell.SetID("Mage's Light");
    spell.SetCollege("Light and Darkness");
    spell.SetSpellClass("Area");
    spell.m_lCategoryIdentifier = 1;
    spell.m_lSkillTypeIdentifier = 5;
    spell.SetCastingTime("2 sec");
    spell.SetCastingCost("2");
    spell.SetMaintanenceCost("1");
    spell.SetNotes("Lasts a minute");
    spell.SetPrerequisite("Light");
    spell.SetPage("M34");
    spell.m_lStyleIdentifier = 1;
    spell.SetDescription("Brighter");
    Processor().AddRecord(&spell);

    Results found(Find<TBL_Spells>(100));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Spell* item = found.At<ITEM_Spell>(0);
    EXPECT_EQ(item->GetID(), "Mage's Light");
    EXPECT_EQ(item->GetCollege(), "Light and Darkness");
    EXPECT_EQ(item->GetSpellClass(), "Area");
    EXPECT_EQ(item->GetPrerequisite(), "Light");
    EXPECT_EQ(item->GetCastingTime(), "2 sec");
    EXPECT_EQ(item->GetCastingCost(), "2");
    EXPECT_EQ(item->GetMaintanenceCost(), "1");
    EXPECT_EQ(item->GetNotes(), "Lasts a minute");
    EXPECT_EQ(item->GetPage(), "M34");
}

// The race cost is a double: 7.25 reads back as "7.25". After the update, 7.5 reads back as
// "7.50", so the update stores the cost as text with two decimals.
TEST_F(Write, RacesAndProfessionsReadBackAsWritten) {
    TBL_Race race;
    race.SetDatabase(SOURCE_USERDEFINED);
    race.SetIdentifier(100);
    race.SetID("Sea Elf");
    race.m_lCategoryIdentifier = 3;
    race.m_dCost = 7.25;
    race.SetStereotype("Aloof");
    race.SetPage("R40");
    race.SetKITFilename("seaelf.kit");
    race.SetDescription("Lives by the shore");
    Processor().AddRecord(&race);
    Results elf(Find<TBL_Race>(100));
    ASSERT_EQ(elf.Count(), 1);
    EXPECT_EQ(elf.At<ITEM_Race>(0)->GetID(), "Sea Elf");
    EXPECT_EQ(elf.At<ITEM_Race>(0)->GetCost(), "7.25");
    EXPECT_EQ(elf.At<ITEM_Race>(0)->GetStereotype(), "Aloof");
    EXPECT_EQ(elf.At<ITEM_Race>(0)->GetKITFilename(), "seaelf.kit");

    race.m_dCost = 7.5;
    Processor().UpdateRecord(&race);
    Results updated(Find<TBL_Race>(100));
    ASSERT_EQ(updated.Count(), 1);
    EXPECT_EQ(updated.At<ITEM_Race>(0)->GetCost(), "7.50");  // the update writes the text

    // The profession reuses identifier 100 in its own table, so both rows exist. Its LONG income
    // of 800 reads back as "800".
    TBL_Profession job;
    job.SetDatabase(SOURCE_USERDEFINED);
    job.SetIdentifier(100);
    job.SetID("Tinker");
    job.m_lCategoryIdentifier = 1;
    job.m_lMonthlyIncome = 800;
    job.SetStereotype("Mends pots");
    job.SetPage("J20");
    job.SetKITFilename("");
    job.SetDescription("Travels");
    Processor().AddRecord(&job);
    Results tinker(Find<TBL_Profession>(100));
    ASSERT_EQ(tinker.Count(), 1);
    EXPECT_EQ(tinker.At<ITEM_Profession>(0)->GetID(), "Tinker");
    EXPECT_EQ(tinker.At<ITEM_Profession>(0)->GetMonthlyIncome(), "800");
    EXPECT_EQ(tinker.At<ITEM_Profession>(0)->GetStereotype(), "Mends pots");
}

// ---- Updates change only what they name ----

TEST_F(Write, AnArmorUpdateKeepsTheColumnsItDoesNotName) {
    // Updates row 2 of the fixture database. The columns the armor update does not name keep their
    // stored values: impaling PD and DR, add-multiple, special and armor type. Row 1 is untouched,
    // so the update is limited to its identifier.
    TBL_Armor armor;
    armor.SetDatabase(SOURCE_USERDEFINED);
    armor.SetIdentifier(2);
    armor.SetID("Dented Plate");
    armor.m_lCategoryIdentifier = 2;
    armor.SetPD("3");
    armor.SetDR("5");
    armor.SetCost("900");
    armor.SetWeight("70");
    armor.SetCovers("3-18");
    armor.SetLegality("4");
    armor.SetTechLevel("3");
    armor.SetPage("B211");
    armor.SetDescription("Full plate, dented.");
    Processor().UpdateRecord(&armor);

    Results found(Find<TBL_Armor>(2));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Armor* item = found.At<ITEM_Armor>(0);
    EXPECT_EQ(item->GetID(), "Dented Plate");
    EXPECT_EQ(item->GetPD(), "3");
    EXPECT_EQ(item->GetCost(), "900");
    EXPECT_EQ(item->GetImpalingPD(), "3");  // kept
    EXPECT_EQ(item->GetImpalingDR(), "5");
    EXPECT_NE(item->GetAddMultiple(), 0);
    EXPECT_EQ(item->GetSpecial(), "Noisy");
    EXPECT_EQ(item->GetEquipTypeIdentifier(), EQUIPTYPE_ARMOR);
    Results other(Find<TBL_Armor>(1));
    ASSERT_EQ(other.Count(), 1);
    EXPECT_EQ(other.At<ITEM_Armor>(0)->GetID(), "Leather Jacket");
}

// Each case first adds identifier 200 plus the kind as a melee-and-ranged weapon with reach, SS
// and special, then updates it to that kind with new values. The expected texts show which columns
// each kind's update writes. For example, kind 2 leaves reach at "1,2" but sets SS to "15".
TEST_F(Write, AWeaponUpdateKeepsTheCombatColumnsOfOtherKinds) {
    struct Case {
        LONG kind;
        const char* reach;
        const char* ss;
        const char* special;
    } cases[] = {
        {1, "C", "11", "Reworked"},    // melee: the ranged columns are kept
        {2, "1,2", "15", "Reworked"},  // ranged: the reach is kept
        {4, "1,2", "11", "Sharp"},     // standard: every combat column and [Special] are kept
    };
    for (const Case& c : cases) {
        const LONG id = 200 + c.kind;
        TBL_Weapons weapon;  // first a melee and ranged weapon with every combat column
        weapon.SetDatabase(SOURCE_USERDEFINED);
        weapon.SetIdentifier(id);
        weapon.m_lEquipTypeIdentifier = EQUIPTYPE_MELEE_RANGED_WEAPON;
        weapon.SetID("Spear");
        weapon.SetReach("1,2");
        weapon.SetSS("11");
        weapon.SetSpecial("Sharp");
        Processor().AddRecord(&weapon);

        weapon.m_lEquipTypeIdentifier = c.kind;
        weapon.SetID("Reworked Spear");
        weapon.SetReach("C");
        weapon.SetSS("15");
        weapon.SetSpecial("Reworked");
        Processor().UpdateRecord(&weapon);

        Results found(Find<TBL_Weapons>(id));
        ASSERT_EQ(found.Count(), 1);
        ITEM_Weapon* item = found.At<ITEM_Weapon>(0);
        EXPECT_EQ(item->GetID(), "Reworked Spear") << c.kind;
        EXPECT_EQ(item->GetEquipTypeIdentifier(), c.kind);
        EXPECT_EQ(item->GetReach(), c.reach) << c.kind;
        EXPECT_EQ(item->GetSS(), c.ss) << c.kind;
        EXPECT_EQ(item->GetSpecial(), c.special) << c.kind;
        // The weapon type column stays 0, since neither the insert nor the update writes it.
        EXPECT_EQ(item->GetWeaponTypeIdentifier(), 0) << c.kind;  // never written
    }
}

// The object holds only the ID, which ends in an apostrophe, and the sub-table. The stored tech
// level, the CanDefault flag and the sub-ID "Sensors" survive the update. The defaults column is
// among those the update names, so the object's empty value replaces it.
TEST_F(Write, ASkillUpdateKeepsItsFlagsAndSubID) {
    TBL_Skills skill;
    skill.SetDatabase(SOURCE_USERDEFINED);
    skill.SetIdentifier(2);
    skill.SetID("Electronics'");
    skill.SetSubTable("Skills-Electronics");
    Processor().UpdateRecord(&skill);

    Results found(Find<TBL_Skills>(2));
    ASSERT_EQ(found.Count(), 1);
    ITEM_Skill* item = found.At<ITEM_Skill>(0);
    EXPECT_EQ(item->GetID(), "Electronics'");
    EXPECT_EQ(item->GetTechLevel(), "1");  // kept
    EXPECT_EQ(item->GetCanDefault(), 0);
    EXPECT_EQ(item->GetSubID(), "Sensors");
    EXPECT_EQ(item->GetDefaults(), "");  // named by the update
}

// The ID tries to close its literal and set [Cost], and the description tries to widen the WHERE
// clause. Both must be stored as plain text. Row 2's ID and cost stay as they were, and row 1's
// cost does not become "free".
TEST_F(Write, AnUpdateWithHostileTextsChangesOnlyItsRow) {
    TBL_Advantages_Disadvantages advantage;
    advantage.SetType(LIST_AD);
    advantage.SetDatabase(SOURCE_USERDEFINED);
    advantage.SetIdentifier(1);
    advantage.SetID("x', [Cost] = 'free");
    advantage.SetDescription("y' WHERE 1=1 --");
    Processor().UpdateRecord(&advantage);

    Results one(Find<TBL_Advantages_Disadvantages>(1, LIST_AD));
    ASSERT_EQ(one.Count(), 1);
    EXPECT_EQ(one.At<ITEM_Ad_Disad>(0)->GetID(), "x', [Cost] = 'free");
    EXPECT_EQ(one.At<ITEM_Ad_Disad>(0)->GetCost(), "");
    Results two(Find<TBL_Advantages_Disadvantages>(2, LIST_AD));
    ASSERT_EQ(two.Count(), 1);
    EXPECT_EQ(two.At<ITEM_Ad_Disad>(0)->GetID(), "Wizard's Ear");
    EXPECT_EQ(two.At<ITEM_Ad_Disad>(0)->GetCost(), "10/15");
}

// ---- Failures ----

TEST_F(Write, AFailingStatementReachesTheCaller) {
    // MessageRecorder captures any message boxes shown. Inserting identifier 1, which Climbing
    // already holds, throws, and so does updating under a type that names no existing table.
    MessageRecorder boxes;
    TBL_Skills duplicate;
    duplicate.SetDatabase(SOURCE_USERDEFINED);
    duplicate.SetIdentifier(1);  // Climbing has it
    duplicate.SetID("Second Climbing");
    EXPECT_THROW(Processor().AddRecord(&duplicate), CDaoException);

    TBL_Skills missing;
    missing.SetDatabase(SOURCE_USERDEFINED);
    missing.SetType("Skills-Nowhere");
    EXPECT_THROW(Processor().UpdateRecord(&missing), CDaoException);

    Results climbing(Find<TBL_Skills>(1));
    ASSERT_EQ(climbing.Count(), 1);
    EXPECT_EQ(climbing.At<ITEM_Skill>(0)->GetID(), "Climbing");
    // The existing row is unchanged and no box was shown, so the error travels to the caller as a
    // CDaoException.
    EXPECT_EQ(boxes.Count(), 0u);  // the caller reports it
}

// These statements are ones the table does not build: the maneuver insert and update, an insert
// for weapon kind 7, and creating or dropping "Spells-Mine". Each throws instead of running an
// empty statement. The row counts and the -1 for [Spells-Mine] show nothing was written or made.
TEST_F(Write, AStatementTheTableDoesNotBuildIsRefused) {
    TBL_Maneuvers maneuver;
    maneuver.SetDatabase(SOURCE_USERDEFINED);
    maneuver.SetIdentifier(100);
    TBL_Weapons oddWeapon;
    oddWeapon.SetDatabase(SOURCE_USERDEFINED);
    oddWeapon.SetIdentifier(100);
    oddWeapon.m_lEquipTypeIdentifier = 7;
    TBL_Spells spell;
    spell.SetDatabase(SOURCE_USERDEFINED);
    spell.SetType("Spells-Mine");
    EXPECT_THROW(Processor().AddRecord(&maneuver), CDaoException);
    EXPECT_THROW(Processor().UpdateRecord(&maneuver), CDaoException);
    EXPECT_THROW(Processor().AddRecord(&oddWeapon), CDaoException);
    EXPECT_THROW(Processor().CreateTable(&spell), CDaoException);
    EXPECT_THROW(Processor().DropTable(&spell), CDaoException);
    EXPECT_EQ(RowCount("[Skills-Maneuvers]"), 2);
    EXPECT_EQ(RowCount("[Weapons]"), 3);
    EXPECT_EQ(RowCount("[Spells-Mine]"), -1);
}

TEST_F(Write, ATextHoldingANulIsRefusedNamingItsFieldAndValue) {
    // Passing the length 11 keeps the NUL and the text after it inside the CString.
    const CString withNul("Ogre's\0Club", 11);
    TBL_Skills added;
    added.SetDatabase(SOURCE_USERDEFINED);
    added.SetIdentifier(100);
    added.SetID(withNul);
    TBL_Advantages_Disadvantages updated;
    updated.SetType(LIST_AD);
    updated.SetDatabase(SOURCE_USERDEFINED);
    updated.SetIdentifier(1);
    updated.SetID("Ambidexterity");
    updated.SetDescription(withNul);
    // Each write is paired with the exact message its exception must carry. If nothing is thrown
    // the message stays empty and the comparison fails.
    const struct {
        std::function<void()> write;
        const char* message;
    } cases[] = {
        {[&] { Processor().AddRecord(&added); },
         "The value of [ID] holds a NUL character, which a database text cannot hold: 'Ogre's\\0Club'."},
        {[&] { Processor().UpdateRecord(&updated); },
         "The value of [Description] holds a NUL character, which a database text cannot hold: "
         "'Ogre's\\0Club'."},
    };
    for (const auto& c : cases) {
        CString message;
        try {
            c.write();
        } catch (CDaoException& e) {
            // The message names the column and shows the NUL as \0 inside the quoted value.
            message = e.GetErrorMessage();
        }
        EXPECT_EQ(message.str(), c.message);
    }
    // Neither refused write reached the database: [Skills] keeps three rows and row 1 keeps its
    // ID.
    EXPECT_EQ(RowCount("[Skills]"), 3);
    Results one(Find<TBL_Advantages_Disadvantages>(1, LIST_AD));
    ASSERT_EQ(one.Count(), 1);
    EXPECT_NE(one.At<ITEM_Ad_Disad>(0)->GetID(), "Ambidexterity") << "the row is unchanged";
}

// BOOK99 is not in the profile, so none of the four operations can open its database, yet none of
// them throws. Eight boxes are recorded, and those at positions 1, 3, 5 and 7 carry the
// open-failure text with nothing after the colon.
TEST_F(Write, NothingIsWrittenWhenTheDatabaseCannotBeOpened) {
    MessageRecorder boxes;
    TBL_Skills skill;
    skill.SetDatabase("BOOK99");  // not in the profile
    skill.SetIdentifier(100);
    EXPECT_NO_THROW(Processor().AddRecord(&skill));
    EXPECT_NO_THROW(Processor().UpdateRecord(&skill));
    // The new type gives the create and drop calls a table name. The -1 count afterwards shows
    // that the table was never made.
    skill.SetType("Skills-New");
    EXPECT_NO_THROW(Processor().CreateTable(&skill));
    EXPECT_NO_THROW(Processor().DropTable(&skill));
    ASSERT_EQ(boxes.Count(), 8u);
    for (size_t i = 1; i < 8; i += 2) EXPECT_EQ(boxes[i].text, "Failure to open Database: ");
    EXPECT_EQ(RowCount("[Skills]"), 3);
    EXPECT_EQ(RowCount("[Skills-New]"), -1);
}

}  // namespace

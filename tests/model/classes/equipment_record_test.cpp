// The flat equipment record: its weight and bonuses, its description with the marks, the
// row texts its category reads straight from the database (alternative rows and
// sub-tables included, a stored table name checked before it reaches a query), and its
// stored form of every version.
#include <gtest/gtest.h>

#include <memory>

#include "archive_helpers.h"
#include "kwz_codes.h"
#include "model/equipment_record.h"
#include "platform/winapp.h"
#include "records/record_key.h"
#include "records_fixture.h"

namespace {

// Builds a record with only identifier, category and database set, so each test adds just the
// fields it examines; the database defaults to BOOK_5.
CChar_Equipment Record(LONG id, LONG category, const CString& database = BOOK_5) {
    CChar_Equipment record;
    record.SetID(id);
    record.SetCategory(category);
    record.SetDatabase(database);
    return record;
}

TEST(EquipmentRecord, WeightByQualityCategoryAndReduction) {
    struct Case {
        LONG category;
        LONG quality;
        double reduction;
        double weight;
    };
    // Worked from a base weight of 10: category 5 at quality 2 first loses a tenth (9) and then
    // the reduction of 0.5 halves it to 4.5, while category 6 at the same quality only gets the
    // reduction (5); the base weight stays 10 in every case.
    const Case cases[] = {
        {5, 2, 0.5, 4.5},  // fine armor: a tenth lighter, then half
        {6, 2, 0.5, 5.0},  // fine equipment: only the reduction
        {7, 2, 0.0, 9.0},  // fine barding
        {5, 3, 0.0, 10.0}, // very fine armor is no lighter
        {1, 1, 0.25, 7.5},
    };
    for (const Case& c : cases) {
        auto record = Record(1, c.category);
        record.SetWeight(10);
        record.SetQuality(c.quality);
        record.SetWeightReduction(c.reduction);
        EXPECT_DOUBLE_EQ(record.GetWeight(), c.weight) << c.category << "/" << c.quality;
        EXPECT_EQ(record.GetBaseWeight(), 10.0);
    }
}

TEST(EquipmentRecord, DamageBonusByQualityAndWeaponType) {
    struct Case {
        LONG weaponType;
        LONG quality;
        LONG puissance;
        LONG total;
    };
    // The total is the puissance bonus plus a quality part whose size depends on the weapon type:
    // type 11 at quality 3 with puissance -1 totals 1, so its quality part is 2, while type 4 at
    // quality 3 gets nothing and cheap quality adds nothing to type 1's puissance of 2.
    const Case cases[] = {
        {2, 2, 1, 2}, {16, 3, 0, 2}, {11, 3, -1, 1}, {4, 3, 0, 0}, {1, 1, 2, 2}, {13, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto record = Record(1, 1);
        record.SetWeaponType(c.weaponType);
        record.SetQuality(c.quality);
        record.SetPuissanceBonus(c.puissance);
        EXPECT_EQ(record.GetTotalDamageBonus(), c.total) << c.weaponType << "/" << c.quality;
    }
    auto record = Record(1, 1);
    // Quality 3 adds nothing to accuracy, so the total is the accuracy bonus alone, even when it
    // is negative.
    record.SetQuality(3);
    record.SetAccuracyBonus(-2);
    EXPECT_EQ(record.GetQualityAccuracyBonus(), 0);
    EXPECT_EQ(record.GetTotalAccuracyBonus(), -2);
}

TEST(EquipmentRecord, SameEquipmentComparesWhatTheUserChose) {
    auto a = Record(3, 5);
    a.SetCustomName("Lucky Coat");
    a.SetQuality(2);
    a.SetPDBonus(1);
    // b starts as a copy so that each change below is its only difference from a.
    CChar_Equipment b(a);
    b.SetCategory(6);  // category, counts, weight and extras are no part of it
    b.SetQuantity(4);
    b.SetWeight(99);
    b.SetExtraText("x");
    EXPECT_TRUE(a.IsSameEquipment(&b));
    // Weight reduction does count toward sameness, unlike the base weight changed above.
    b.SetWeightReduction(0.1);
    EXPECT_FALSE(a.IsSameEquipment(&b));
    // A null record is never the same equipment.
    EXPECT_FALSE(a.IsSameEquipment(nullptr));
    // The flat record reports "-1" as its object type, where the equipment root reports "SE".
    EXPECT_EQ(a.GetObjectType(), "-1");
}

// ---- Rows from the database ----

class EquipmentRecordRows : public modeltest::RecordsDatabaseTest {};

TEST_F(EquipmentRecordRows, ArmorTakesItsProtectionTexts) {
    auto plate = Record(2, 5);
    plate.SetPDBonus(2);
    plate.SetDRBonus(-1);  // only a positive bonus raises the text
    // The negative DR bonus still adds its mark to the description.
    EXPECT_EQ(plate.GetDescription(), "Knight's Plate (+2 pd) (-1 dr)");
    EXPECT_EQ(plate.GetCovers(), "3-18");
    // The row's PD of 4 plus the bonus of 2 gives "6".
    EXPECT_EQ(plate.GetSSOrPD(), "6");
    EXPECT_EQ(plate.GetACCOrDR(), "6");
    EXPECT_EQ(plate.GetImpalingPD(), "-1");  // [Impaling PD] 3 against [PD] 4
    EXPECT_EQ(plate.GetImpalingDR(), "-1");

    auto scale = Record(110, 5);
    // The description is built first, and building it reads the row that supplies the impaling
    // texts checked next.
    scale.GetDescription();
    EXPECT_EQ(scale.GetImpalingPD(), "1");
    EXPECT_EQ(scale.GetImpalingDR(), "0");  // an empty impaling column
    // No message box was shown while the rows were read.
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(EquipmentRecordRows, WeaponsTakeTheirStatistics) {
    auto crossbow = Record(110, 2);
    // Category 2 fills the weapon texts from its row; the shared SS-or-PD and ACC-or-DR slots
    // carry the weapon's values and the covers text stays empty.
    EXPECT_EQ(crossbow.GetDescription(), "Repeating Crossbow");
    EXPECT_EQ(crossbow.GetDamage(), "thr+2 imp");
    EXPECT_EQ(crossbow.GetSSOrPD(), "12");
    EXPECT_EQ(crossbow.GetACCOrDR(), "3");
    EXPECT_EQ(crossbow.GetHalfDamage(), "150");
    EXPECT_EQ(crossbow.GetMaximumDamage(), "200");
    EXPECT_EQ(crossbow.GetMinimumStrength(), "10");
    EXPECT_EQ(crossbow.GetRateOfFire(), "2");
    EXPECT_EQ(crossbow.GetNumberOfShots(), "10");
    EXPECT_EQ(crossbow.GetRecoil(), "-1");
    EXPECT_EQ(crossbow.GetRowDescription(), "Shoots ten bolts.");
    EXPECT_EQ(crossbow.GetCovers(), "");
}

TEST_F(EquipmentRecordRows, PlainEquipmentAndUnknownCategoriesFillNoRowTexts) {
    auto rope = Record(1, 6);
    EXPECT_EQ(rope.GetDescription(), "Rope, 10 yards");
    // Category 6 has a name row but fills no protection or weapon texts.
    EXPECT_EQ(rope.GetSSOrPD(), "");
    EXPECT_EQ(rope.GetCovers(), "");

    auto odd = Record(1, 7);  // no table: the description is the custom name and marks
    odd.SetCustomName("Heirloom");
    odd.SetQuality(1);
    EXPECT_EQ(odd.GetDescription(), "Heirloom, cheap quality");
    CEquipmentData data;
    CRecordKey key;
    key.SetDatabase(BOOK_5);
    // With TABLE_NONE the reader reports success yet leaves the data's columns empty.
    EXPECT_TRUE(odd.LoadFromDatabase(&data, TABLE_NONE, &key));
    EXPECT_EQ(data.GetID(), "");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(EquipmentRecordRows, TheDescriptionCarriesEveryMarkAndIsBuiltOnce) {
    auto coat = Record(1, 5);
    coat.SetCustomName("Lucky Coat");
    coat.SetQuality(3);
    // A custom name replaces the row name in the description, followed by the quality mark.
    EXPECT_EQ(coat.GetDescription(), "Lucky Coat, very fine quality");
    EXPECT_EQ(coat.GetCovers(), "9/10/17/18");  // the row was still read once

    auto sword = Record(1, 1);
    sword.SetQuality(2);
    sword.SetPDBonus(1);
    sword.SetDRBonus(2);
    sword.SetAccuracyBonus(1);
    sword.SetPuissanceBonus(3);
    sword.SetWeightReduction(0.25);
    const CString description = sword.GetDescription();
    // The marks follow the name in a fixed order: quality, pd, dr, acc, puis, then weight
    // reduction as a percentage, 0.25 giving "-25% wr".
    EXPECT_EQ(description, "Ogre's Club, fine quality (+1 pd) (+2 dr) (+1 acc) (+3 puis) (-25% wr)");
    sword.SetQuality(0);
    EXPECT_EQ(sword.GetDescription(), description);  // cached
}

TEST_F(EquipmentRecordRows, AnAlternativeRowAndASubTableAreReadWithTheirMainTablesColumns) {
    // Both spellings find the same table, so the stored table name is matched without regard to
    // case.
    for (const char* table : {"ARMOR-Barding", "armor-barding"}) {
        // The record's own database is user-defined, yet the alternative lookup's BOOK_5 decides
        // where the row comes from.
        auto mail = Record(7, 5, SOURCE_USERDEFINED);
        mail.SetAlternativeLookup(1, table, BOOK_5);
        EXPECT_EQ(mail.GetDescription(), "Horse's Mail") << table;
        EXPECT_EQ(mail.GetSSOrPD(), "2");
        EXPECT_EQ(mail.GetCovers(), "9/10");
    }
    // The record's own category picks the texts, whatever the table.
    auto asWeapon = Record(7, 1);
    asWeapon.SetAlternativeLookup(1, "ARMOR-Barding", BOOK_5);
    EXPECT_EQ(asWeapon.GetDescription(), "Horse's Mail");
    // Category 1 reads no covers text, although the barding row has one.
    EXPECT_EQ(asWeapon.GetCovers(), "");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(EquipmentRecordRows, AStoredTableNameThatCannotNameATableRunsNoQuery) {
    auto record = Record(2, 5);
    // The brackets and semicolon cannot be part of a table name, so the name is refused before any
    // query and the description stays empty.
    record.SetAlternativeLookup(1, "ARMOR-x]; DROP TABLE [Armor", BOOK_5);
    EXPECT_EQ(record.GetDescription(), "");
    EXPECT_EQ(record.GetCovers(), "");
    auto missing = Record(2, 5);
    // A well-formed name of a table that does not exist also gives an empty description, and
    // neither case shows a box.
    missing.SetAlternativeLookup(1, "ARMOR-No Such Table", BOOK_5);
    EXPECT_EQ(missing.GetDescription(), "");
    EXPECT_EQ(m_boxes.Count(), 0u);
    auto plate = Record(2, 5);
    EXPECT_EQ(plate.GetDescription(), "Knight's Plate");  // the table is still there
}

TEST_F(EquipmentRecordRows, AMissingDatabaseIsReportedAndLeavesTheMarks) {
    // Points the BOOK09 key at a database file that cannot be opened, so the lookup fails at
    // opening rather than at the query.
    ASSERT_TRUE(AfxGetApp()->WriteProfileString("DATABASE", "BOOK09", "Lost Armory.mdb"));
    auto record = Record(2, 5, BOOK_9);
    record.SetQuality(2);
    // The name part is empty but the quality mark is still appended.
    EXPECT_EQ(record.GetDescription(), ", fine quality");
    ASSERT_EQ(m_boxes.Count(), 1u);
    // The box names the file from the profile string and shows only an OK button with the stop
    // icon.
    EXPECT_EQ(m_boxes[0].text, "Failure to open Database: Lost Armory.mdb");
    EXPECT_EQ(m_boxes[0].type, MB_OK | MB_ICONSTOP);
}

TEST_F(EquipmentRecordRows, TheReaderCopiesTheColumnsOfTheTable) {
    CChar_Equipment record;
    CRecordKey key;
    key.SetIdentifier(2);
    key.SetDatabase(BOOK_5);
    CEquipmentData armor;
    // The same key reads three different tables; each call fills only the data object it is given.
    ASSERT_TRUE(record.LoadFromDatabase(&armor, TABLE_ARMOR, &key));
    EXPECT_EQ(armor.GetIdentifier(), 2);
    EXPECT_EQ(armor.GetCost(), "2000");
    EXPECT_EQ(armor.GetWeight(), "70");
    EXPECT_EQ(armor.GetLegality(), 4);
    EXPECT_EQ(armor.GetTechLevel(), 3);
    EXPECT_EQ(armor.GetDatabase(), BOOK_5);
    EXPECT_NE(armor.GetAddMultiple(), 0);

    CEquipmentData equipment;
    ASSERT_TRUE(record.LoadFromDatabase(&equipment, TABLE_EQUIPMENT, &key));
    EXPECT_EQ(equipment.GetID(), "Traveler's Backpack");
    EXPECT_EQ(equipment.GetEquipTypeIdentifier(), 8);
    // The equipment row has no PD or SS text, so that column stays empty.
    EXPECT_EQ(equipment.GetPDOrSS(), "");

    CEquipmentData weapon;
    ASSERT_TRUE(record.LoadFromDatabase(&weapon, TABLE_WEAPONS, &key));
    EXPECT_EQ(weapon.GetWeaponTypeIdentifier(), 4);
    EXPECT_EQ(weapon.GetCoversOrDamage(), "thr imp");

    // A null data object or a null key makes the reader fail instead of reading.
    EXPECT_FALSE(record.LoadFromDatabase(nullptr, TABLE_ARMOR, &key));
    EXPECT_FALSE(record.LoadFromDatabase(&weapon, TABLE_ARMOR, nullptr));
}

// ---- The stored form ----

std::unique_ptr<CChar_Equipment> FullRecord() {
    // Every stored field gets a value unlike its default, so a field that is lost or read into the
    // wrong place fails the checks below.
    auto record = std::make_unique<CChar_Equipment>();
    record->SetID(4);
    record->SetQuantity(2);
    record->SetCarriedCount(1);
    record->SetWeight(3.5);
    record->SetCustomName("Grandfather's Axe");
    record->SetCategory(1);
    record->SetDatabase(BOOK_5);
    record->SetExtraText("notched");
    record->SetExtraFlag(1);
    record->SetAlternativeLookup(9, "WEAPONS-Axes", SOURCE_USERDEFINED);
    record->SetPuissanceBonus(1);
    record->SetAccuracyBonus(2);
    record->SetWeightReduction(0.125);
    record->SetPDBonus(3);
    record->SetDRBonus(4);
    record->SetQuality(3);
    record->SetWeaponType(2);
    return record;
}

TEST(EquipmentRecordSerial, StoredLoadedAndStoredAgainGivesTheSameBytes) {
    auto record = FullRecord();
    // Stores the record and loads it back as a new object.
    auto loaded = modeltest::RoundTrip(*record);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsSameEquipment(record.get()));
    EXPECT_EQ(loaded->GetQuantity(), 2);
    EXPECT_EQ(loaded->GetCarriedCount(), 1);
    EXPECT_EQ(loaded->GetBaseWeight(), 3.5);
    EXPECT_EQ(loaded->GetCategory(), 1);
    EXPECT_EQ(loaded->GetExtraText(), "notched");
    EXPECT_EQ(loaded->GetExtraFlag(), 1);
    EXPECT_EQ(loaded->GetAlternativeTable(), "WEAPONS-Axes");
    EXPECT_EQ(loaded->GetAlternativeDatabase(), SOURCE_USERDEFINED);
    EXPECT_EQ(loaded->GetWeaponType(), 2);

    CChar_Equipment copy(*record);
    // A copy must store byte for byte what its source stores, so the copy constructor has to carry
    // every stored field.
    EXPECT_EQ(modeltest::Store(&copy), modeltest::Store(record.get()));
}

// The first ten fields, then the groups the version carries.
modeltest::Bytes OldRecord(const char* version, int groups) {
    // Each version string is followed by the same ten base fields; the later groups are appended
    // only as far as the version carries them.
    return modeltest::HandBuilt(RUNTIME_CLASS(CChar_Equipment), [&](CArchive& ar) {
        ar << CString(version) << LONG(4) << LONG(2) << LONG(1) << 3.5 << CString("Axe") << LONG(1)
           << CString(BOOK_5) << CString("") << LONG(0);
        // Group 1 is the alternative identifier, table and database; group 2 is puissance,
        // accuracy, weight reduction, PD, DR and quality, in the order FullRecord sets them; group
        // 3 is the weapon type.
        if (groups >= 1) ar << LONG(9) << CString("WEAPONS") << CString(BOOK_1);
        if (groups >= 2) ar << LONG(1) << LONG(2) << 0.5 << LONG(3) << LONG(4) << LONG(2);
        if (groups >= 3) ar << LONG(11);
    });
}

TEST(EquipmentRecordSerial, OlderVersionsReadWhatTheyCarry) {
    struct Case {
        const char* version;
        int groups;
    };
    // "1.30" is not taken for "1.3": it carries no later groups and still loads, so the version is
    // compared as text.
    for (const Case& c : {Case{"1.0", 0}, Case{"1.1", 1}, Case{"1.2", 2}, Case{"1.3", 3}, Case{"1.30", 0}}) {
        auto loaded = modeltest::Load<CChar_Equipment>(OldRecord(c.version, c.groups));
        ASSERT_TRUE(loaded) << c.version;
        EXPECT_EQ(loaded->GetCustomName(), "Axe");
        EXPECT_EQ(loaded->GetAlternativeID(), c.groups >= 1 ? 9 : 0) << c.version;
        EXPECT_EQ(loaded->GetAlternativeDatabase(), c.groups >= 1 ? BOOK_1 : CString()) << c.version;
        EXPECT_EQ(loaded->GetQuality(), c.groups >= 2 ? 2 : 0) << c.version;
        EXPECT_EQ(loaded->GetWeightReduction(), c.groups >= 2 ? 0.5 : 0.0) << c.version;
        EXPECT_EQ(loaded->GetDRBonus(), c.groups >= 2 ? 4 : 0) << c.version;
        EXPECT_EQ(loaded->GetWeaponType(), c.groups >= 3 ? 11 : 0) << c.version;
        // The loaded record reports "1.3" whatever version it was read from.
        EXPECT_EQ(loaded->GetVersion(), "1.3");
        auto again = modeltest::RoundTrip(*loaded);  // all twenty fields now
        ASSERT_TRUE(again);
        EXPECT_EQ(again->GetQuality(), loaded->GetQuality());
    }
}

}  // namespace

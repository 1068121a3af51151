// Armor and barding: weight, the protection texts and marks from their rows, sameness,
// copies and both stored versions.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "equipment_fixture.h"
#include "model/armor.h"

namespace {

// Tests written as TEST_F on this fixture read names, covers and protection from rows found by ID
// and source; the plain TEST cases read no such text.
class Armor : public modeltest::EquipmentDatabases {};

// The weight reduction is a fraction taken off the base weight: 20 with 0.25 gives 20 × 0.75 = 15,
// and 40 with 0.5 gives 20. GetBaseWeight still returns the 20 that was set. A new piece reports
// type "AR" and armor version 2, and a new barding reports "BD" and barding version 1.
TEST(ArmorPiece, NewPieceAndItsWeight) {
    CChar_Equipment_Armor armor;
    EXPECT_EQ(armor.GetObjectType(), "AR");
    EXPECT_EQ(armor.GetArmorVersion(), 2);
    armor.SetWeight(20.0);
    EXPECT_EQ(armor.GetWeight(), 20.0);
    armor.SetWeightReduction(0.25);
    EXPECT_EQ(armor.GetWeight(), 15.0);
    EXPECT_EQ(armor.GetBaseWeight(), 20.0);

    CChar_Equipment_Barding barding;
    EXPECT_EQ(barding.GetObjectType(), "BD");
    EXPECT_EQ(barding.GetBardingVersion(), 1);
    barding.SetWeight(40.0);
    barding.SetWeightReduction(0.5);
    EXPECT_EQ(barding.GetWeight(), 20.0);
}

// Row 100: PD 3, DR 4, impaling PD 1, no impaling DR, covers 9/10.
TEST_F(Armor, ProtectionTextsComeFromTheRow) {
    CChar_Equipment_Armor armor;
    armor.SetID(100);
    armor.SetSource(BOOK_5);
    armor.SetPDBonus(1);
    // GetName is the row's name followed by the marks FormatArmorText builds, which here is only
    // the PD bonus. The DR text stays the row's 4 because no DR bonus is set.
    EXPECT_EQ(armor.GetName(), "Scale Vest (+1 pd)");
    EXPECT_EQ(armor.GetCovers(), "9/10");
    EXPECT_EQ(armor.GetPD(), "4");   // 3 and the bonus
    EXPECT_EQ(armor.GetDR(), "4");
    EXPECT_EQ(armor.GetImpalingPD(), "-2");  // 1 against the row's own PD of 3
    EXPECT_EQ(armor.GetImpalingDR(), "0");
}

// A negative PD bonus leaves the PD text at the row's 3, while +2 DR lifts 4 to 6. The description
// still shows both marks, the negative one as "(-1 pd)".
TEST_F(Armor, OnlyPositiveBonusesRaiseTheTexts) {
    CChar_Equipment_Armor armor;
    armor.SetID(100);
    armor.SetSource(BOOK_5);
    armor.SetPDBonus(-1);
    armor.SetDRBonus(2);
    EXPECT_EQ(armor.GetDescription(), "Scale Vest (-1 pd) (+2 dr)");
    EXPECT_EQ(armor.GetPD(), "3");
    EXPECT_EQ(armor.GetDR(), "6");
    EXPECT_EQ(armor.GetImpalingPD(), "-2");  // against the row's PD, before any bonus
}

// With no row, even a quality that would give ", fine quality" adds nothing, so the description
// stays empty rather than becoming a bare mark.
TEST_F(Armor, WithoutARowTheTextsStayEmpty) {
    CChar_Equipment_Armor armor;
    armor.SetID(999);
    armor.SetSource(BOOK_5);
    armor.SetQuality(2);
    EXPECT_EQ(armor.GetDescription(), "");
    EXPECT_EQ(armor.GetCovers(), "");
    EXPECT_EQ(armor.GetPD(), "");
}

// Quality 0 and 4 give no mark, 1 to 3 give cheap, fine and very fine. Quality marks begin with ",
// " and bonus marks with a space. The reduction shows as a whole percentage cut down, not rounded:
// 0.125 gives 12, not 13.
TEST(ArmorMarks, FormatArmorText) {
    struct Case {
        LONG quality, pd, dr;
        double reduction;
        const char* marks;
    };
    const Case cases[] = {
        {0, 0, 0, 0.0, ""},
        {4, 0, 0, 0.0, ""},
        {1, 0, 0, 0.0, ", cheap quality"},
        {3, 0, 0, 0.0, ", very fine quality"},
        {2, 1, 0, 0.25, ", fine quality (+1 pd) (-25% wr)"},
        {0, 2, 3, 0.0, " (+2 pd) (+3 dr)"},
        {0, 0, 0, 0.125, " (-12% wr)"},
    };
    // Each case starts from a new piece so no setting carries over, and the expected text is
    // streamed so a failure names its case.
    for (const Case& c : cases) {
        CChar_Equipment_Armor armor;
        armor.SetQuality(c.quality);
        armor.SetPDBonus(c.pd);
        armor.SetDRBonus(c.dr);
        armor.SetWeightReduction(c.reduction);
        EXPECT_EQ(armor.FormatArmorText(), c.marks) << c.marks;
    }
}

// A barding of ID 100 reads its own table and gets covers 3/4/5. SetAlternativeLookup sends the
// same barding to the armor table's row 101 instead. The plain armor of ID 101 reading the same
// name confirms which row was used.
TEST_F(Armor, BardingIsLookedUpInTheBardingTableUnlessAnotherIsNamed) {
    CChar_Equipment_Barding barding;
    barding.SetID(100);
    barding.SetSource(BOOK_5);
    EXPECT_EQ(barding.GetDescription(), "Padded Caparison");
    EXPECT_EQ(barding.GetCovers(), "3/4/5");

    CChar_Equipment_Barding blanket;
    blanket.SetID(100);
    blanket.SetSource(BOOK_5);
    blanket.SetAlternativeLookup(101, TABLE_ARMOR, BOOK_5);
    EXPECT_EQ(blanket.GetDescription(), "Quilted Horse Blanket");
    EXPECT_EQ(blanket.GetCovers(), "3/4");

    // A plain armor piece of the same number reads [Armor].
    CChar_Equipment_Armor armor;
    armor.SetID(101);
    armor.SetSource(BOOK_5);
    EXPECT_EQ(armor.GetDescription(), "Quilted Horse Blanket");
}

// IsSameArmor ignores the worn flag and the quantity. It compares the reduction finely enough that
// 0.25 and 0.2500001 differ, and one point of DR bonus also makes two pieces differ.
TEST(ArmorSameness, WornFlagDoesNotCountTheReductionDoes) {
    CChar_Equipment_Armor a;
    a.SetID(100);
    a.SetSource(BOOK_5);
    a.SetWeightReduction(0.25);
    a.SetQuality(2);
    CChar_Equipment_Armor b(a);
    b.SetWorn(true);
    b.SetQuantity(4);
    EXPECT_TRUE(a.IsSameArmor(&b));
    b.SetWeightReduction(0.2500001);
    EXPECT_FALSE(a.IsSameArmor(&b));
    CChar_Equipment_Armor c(a);
    c.SetDRBonus(1);
    EXPECT_FALSE(a.IsSameArmor(&c));
}

// A copy keeps the worn flag, quality, PD bonus and reduction but not the texts read from the row.
// Its covers and PD stay empty until GetName does the lookup, after which PD is 4 again.
TEST_F(Armor, CopyOfAWornPieceIsWornWithEmptyTextsUntilLookedUp) {
    CChar_Equipment_Armor armor;
    armor.SetID(100);
    armor.SetSource(BOOK_5);
    armor.SetWorn(true);
    armor.SetQuality(3);
    armor.SetPDBonus(1);
    armor.SetWeightReduction(0.5);
    // Called only for its lookup, which fills covers and PD so the ASSERT below can check them.
    armor.GetName();
    ASSERT_EQ(armor.GetCovers(), "9/10");

    CChar_Equipment_Armor copy(armor);
    EXPECT_TRUE(copy.IsWorn());
    EXPECT_EQ(copy.GetQuality(), 3);
    EXPECT_EQ(copy.GetPDBonus(), 1);
    EXPECT_EQ(copy.GetWeightReduction(), 0.5);
    EXPECT_EQ(copy.GetCovers(), "");
    EXPECT_EQ(copy.GetPD(), "");
    // The marks come in a fixed order: quality, then the PD bonus, then the reduction, with 0.5
    // shown as -50%.
    EXPECT_EQ(copy.GetName(), "Scale Vest, very fine quality (+1 pd) (-50% wr)");
    EXPECT_EQ(copy.GetPD(), "4");
}

TEST(ArmorStore, RoundTripOfArmorAndBarding) {
    CChar_Equipment_Armor armor;
    armor.SetID(100);
    armor.SetSource(BOOK_5);
    armor.SetWorn(true);
    armor.SetPDBonus(1);
    armor.SetDRBonus(-2);
    armor.SetWeightReduction(0.25);
    armor.SetQuality(2);
    // The loaded piece must equal the original by IsSameArmor, so the bonuses, reduction and
    // quality all survive the store. The worn flag, which IsSameArmor ignores, is checked on its
    // own.
    auto loaded = modeltest::RoundTrip(armor);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(loaded->IsSameArmor(&armor));
    EXPECT_TRUE(loaded->IsWorn());
    EXPECT_EQ(loaded->GetObjectType(), "AR");

    CChar_Equipment_Barding barding;
    barding.SetID(100);
    barding.SetQuality(1);
    auto loadedBarding = modeltest::RoundTrip(barding);
    ASSERT_TRUE(loadedBarding);
    EXPECT_EQ(loadedBarding->GetObjectType(), "BD");
    EXPECT_EQ(loadedBarding->GetQuality(), 1);
    EXPECT_EQ(loadedBarding->GetBardingVersion(), 1);
}

// Writes the fields all equipment shares, in the order their loader reads them, so the hand-built
// records below only add the armor part after it. The tests check none of these values.
void WriteBasePart(CArchive& ar) {
    ar << 1 << LONG(100) << LONG(1) << LONG(1) << 20.0 << CString() << BOOK_5 << CString() << LONG(0) << LONG(0)
       << CString() << CString();
}

// A version-1 armor part has no quality, so loading it gives quality 0. The object in memory still
// reports armor version 2.
TEST(ArmorStore, VersionOneRecordHasNoQuality) {
    const auto record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Equipment_Armor), [](CArchive& ar) {
        WriteBasePart(ar);
        ar << 1 << LONG(1) << LONG(2) << LONG(3) << 0.1;  // version 1: worn, PD, DR, reduction
    });
    auto armor = modeltest::Load<CChar_Equipment_Armor>(record);
    ASSERT_TRUE(armor);
    EXPECT_TRUE(armor->IsWorn());
    EXPECT_EQ(armor->GetPDBonus(), 2);
    EXPECT_EQ(armor->GetDRBonus(), 3);
    EXPECT_EQ(armor->GetWeightReduction(), 0.1);
    EXPECT_EQ(armor->GetQuality(), 0);
    EXPECT_EQ(armor->GetArmorVersion(), 2);

    // A barding holds the same old armor part, then its own version.
    const auto bardingRecord = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Equipment_Barding), [](CArchive& ar) {
        WriteBasePart(ar);
        // A version-1 armor part (not worn, PD 1, DR 1, no reduction) followed by the barding's
        // own version, 1.
        ar << 1 << LONG(0) << LONG(1) << LONG(1) << 0.0 << 1;
    });
    auto barding = modeltest::Load<CChar_Equipment_Barding>(bardingRecord);
    ASSERT_TRUE(barding);
    EXPECT_EQ(barding->GetQuality(), 0);
    EXPECT_FALSE(barding->IsWorn());
    // Storing again writes the current armor version, so the reloaded barding reports 2.
    auto again = modeltest::RoundTrip(*barding);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetArmorVersion(), 2);
}

}  // namespace

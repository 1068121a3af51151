// The four weapon classes: their kinds, the texts each takes from its row, the marks,
// the bonus totals, comparisons, copies and the stored form.
#include <gtest/gtest.h>

#include <memory>

#include "archive_helpers.h"
#include "equipment_fixture.h"
#include "model/weapons.h"

namespace {

// Deriving from EquipmentDatabases makes every TEST_F here run with the profile pointed at the
// shared book 5 and user-defined databases, where row 100 lives; the plain TEST cases below need
// no database.
class Weapons : public modeltest::EquipmentDatabases {};

// Templated so one helper serves all four classes: ID 100 in the BOOK_5 source selects the "Boar
// Spear" row that the text getters read.
template <class W>
void AimAtSpear(W& weapon) {
    weapon.SetID(100);
    weapon.SetSource(BOOK_5);
}

// The melee-ranged class counts as a kind of the ranged and standard classes but not of the melee
// class, so code testing IsKindOf melee will not match it even though it has a reach.
TEST(WeaponKinds, EachClassAnswersItsCodeAndIsKindOfItsBases) {
    EXPECT_EQ(CChar_Equipment_StandardWeapon().GetObjectType(), "SW");
    EXPECT_EQ(CChar_Equipment_MeleeWeapon().GetObjectType(), "MW");
    EXPECT_EQ(CChar_Equipment_RangedWeapon().GetObjectType(), "RW");
    CChar_Equipment_MeleeRangedWeapon both;
    EXPECT_EQ(both.GetObjectType(), "MRW");
    EXPECT_TRUE(both.IsKindOf(RUNTIME_CLASS(CChar_Equipment_RangedWeapon)));
    EXPECT_TRUE(both.IsKindOf(RUNTIME_CLASS(CChar_Equipment_StandardWeapon)));
    EXPECT_FALSE(both.IsKindOf(RUNTIME_CLASS(CChar_Equipment_MeleeWeapon)));
}

// Row 100 "Boar Spear" fills every combat column.
TEST_F(Weapons, StandardWeaponTakesOnlyTheName) {
    // The row fills every combat column, yet the standard class exposes only the description;
    // every other text stays empty.
    CChar_Equipment_StandardWeapon weapon;
    AimAtSpear(weapon);
    EXPECT_EQ(weapon.GetDescription(), "Boar Spear");
    EXPECT_EQ(weapon.GetDamage(), "");
    EXPECT_EQ(weapon.GetMinimumStrength(), "");
    EXPECT_EQ(weapon.GetSpecial(), "");
    EXPECT_EQ(weapon.GetFourthText(), "");
}

TEST_F(Weapons, MeleeWeaponTakesReachStrengthSpecialAndDamage) {
    CChar_Equipment_MeleeWeapon weapon;
    AimAtSpear(weapon);
    // Called for its effect and its result dropped; the texts are checked only after the row has
    // been looked up through a name request.
    weapon.GetName();
    EXPECT_EQ(weapon.GetReach(), "1,2");
    EXPECT_EQ(weapon.GetMinimumStrength(), "9");
    EXPECT_EQ(weapon.GetSpecial(), "Braced");
    EXPECT_EQ(weapon.GetDamage(), "thr+2 imp");
    EXPECT_EQ(weapon.GetFourthText(), "");
}

// The ten texts row 100 gives the ranged class, shared by both ranged tests so the melee-ranged
// class must match them exactly and then add its reach.
void ExpectRangedTexts(const CChar_Equipment_RangedWeapon& weapon) {
    EXPECT_EQ(weapon.GetMinimumStrength(), "9");
    EXPECT_EQ(weapon.GetSpecial(), "Braced");
    EXPECT_EQ(weapon.GetDamage(), "thr+2 imp");
    EXPECT_EQ(weapon.GetSS(), "11");
    EXPECT_EQ(weapon.GetACC(), "2");
    EXPECT_EQ(weapon.GetHalfDamage(), "15");
    EXPECT_EQ(weapon.GetMaximumDamage(), "20");
    EXPECT_EQ(weapon.GetRateOfFire(), "1");
    EXPECT_EQ(weapon.GetNumberOfShots(), "1");
    EXPECT_EQ(weapon.GetRecoil(), "-1");
}

TEST_F(Weapons, RangedWeaponTakesTenTexts) {
    CChar_Equipment_RangedWeapon weapon;
    AimAtSpear(weapon);
    weapon.GetName();
    ExpectRangedTexts(weapon);
}

TEST_F(Weapons, MeleeRangedWeaponTakesElevenTexts) {
    CChar_Equipment_MeleeRangedWeapon weapon;
    AimAtSpear(weapon);
    weapon.GetName();
    ExpectRangedTexts(weapon);
    EXPECT_EQ(weapon.GetReach(), "1,2");
}

TEST_F(Weapons, DescriptionCarriesTheMarks) {
    CChar_Equipment_MeleeWeapon weapon;
    AimAtSpear(weapon);
    weapon.SetQuality(3);
    weapon.SetAccuracyBonus(1);
    weapon.SetPuissanceBonus(2);
    // Quality 3 gives ", very fine quality" and the marks follow accuracy first, then puissance,
    // whatever order the setters ran in.
    EXPECT_EQ(weapon.GetName(), "Boar Spear, very fine quality (+1 acc) (+2 puis)");

    CChar_Equipment_MeleeWeapon named;
    AimAtSpear(named);
    // A custom name replaces the whole description, so quality 1 adds no ", cheap quality" here,
    // yet the row texts are still filled.
    named.SetCustomName("Old Tusker");
    named.SetQuality(1);
    EXPECT_EQ(named.GetName(), "Old Tusker");  // the custom name alone
    EXPECT_EQ(named.GetReach(), "1,2");         // the row was still read
}

TEST_F(Weapons, WithoutARowNothingIsFilled) {
    CChar_Equipment_MeleeRangedWeapon weapon;
    // ID 999 has no row in book 5, so the description and every text stay empty; a set quality
    // produces no mark on its own either.
    weapon.SetID(999);
    weapon.SetSource(BOOK_5);
    weapon.SetQuality(2);
    EXPECT_EQ(weapon.GetDescription(), "");
    EXPECT_EQ(weapon.GetReach(), "");
    EXPECT_EQ(weapon.GetSS(), "");
}

TEST(WeaponBonuses, QualityAddsToDamageOnlyForSomeWeaponTypes) {
    struct Case {
        LONG quality, weaponType, puissance, accuracy, damage;
    };
    // Fields are quality, weapon type, puissance, accuracy, expected damage. Traced: quality 2
    // adds 1 and quality 3 adds 2 on types 1, 2, 3, 11, 13 and 16, type 4 gets nothing, and
    // qualities 0, 1 and 4 add nothing. So {2, 11, 2, 0, 3} is 2 + 1 = 3, {2, 4, 2, 0, 2} stays 2,
    // {3, 1, 1, 4, 3} is 1 + 2 = 3 and {4, 11, 0, 0, 0} is 0.
    const Case cases[] = {
        {2, 11, 2, 0, 3}, {2, 4, 2, 0, 2},  {3, 16, 0, 0, 2}, {1, 1, 0, 0, 0}, {3, 1, 1, 4, 3},
        {2, 2, 0, 1, 1},  {2, 3, 0, 0, 1},  {3, 13, 0, 0, 2}, {0, 11, 5, 0, 5}, {4, 11, 0, 0, 0},
    };
    for (const Case& c : cases) {
        CChar_Equipment_StandardWeapon weapon;
        weapon.SetQuality(c.quality);
        weapon.SetWeaponType(c.weaponType);
        weapon.SetPuissanceBonus(c.puissance);
        weapon.SetAccuracyBonus(c.accuracy);
        EXPECT_EQ(weapon.GetTotalDamageBonus(), c.damage) << "quality " << c.quality << ", type " << c.weaponType;
        // In every case the accuracy total is the accuracy bonus alone; quality never feeds it.
        EXPECT_EQ(weapon.GetTotalAccuracyBonus(), c.accuracy);
    }
}

TEST(WeaponMarks, FormatWeaponText) {
    CChar_Equipment_StandardWeapon weapon;
    // A fresh weapon gives an empty mark; each non-empty mark starts with ", " so it can be
    // appended straight after the row name.
    EXPECT_EQ(weapon.FormatWeaponText(), "");
    weapon.SetQuality(1);
    EXPECT_EQ(weapon.FormatWeaponText(), ", cheap quality");
    weapon.SetPuissanceBonus(2);
    weapon.SetAccuracyBonus(1);
    weapon.SetQuality(3);
    EXPECT_EQ(weapon.FormatWeaponText(), ", very fine quality (+1 acc) (+2 puis)");
}

TEST(WeaponComparison, AllFourSlotsCompareIdentityAndBonusesOnly) {
    CChar_Equipment_MeleeRangedWeapon a;
    a.SetID(100);
    a.SetSource(BOOK_5);
    a.SetQuality(2);
    a.SetPuissanceBonus(1);
    CChar_Equipment_MeleeWeapon b;
    b.SetID(100);
    b.SetSource(BOOK_5);
    b.SetQuality(2);
    b.SetPuissanceBonus(1);
    // b differs from a in class, weapon type, weight and quantity, yet all four comparisons hold,
    // so only ID, source, quality and the two bonuses decide sameness.
    b.SetWeaponType(16);
    b.SetWeight(12.0);
    b.SetQuantity(3);
    EXPECT_TRUE(a.IsSameWeapon(&b));
    EXPECT_TRUE(a.IsSameRangedWeapon(&b));
    EXPECT_TRUE(a.IsSameMeleeRangedWeapon(&b));
    EXPECT_TRUE(b.IsSameMeleeWeapon(&a));
    // One quality step apart is enough to make both the plain and the melee comparison fail.
    b.SetQuality(3);
    EXPECT_FALSE(a.IsSameWeapon(&b));
    EXPECT_FALSE(b.IsSameMeleeWeapon(&a));
    b.SetQuality(2);
    // With quality restored, a differing accuracy bonus alone still breaks the melee-ranged
    // comparison.
    b.SetAccuracyBonus(1);
    EXPECT_FALSE(a.IsSameMeleeRangedWeapon(&b));
}

TEST_F(Weapons, CopyKeepsChoicesAndStartsWithoutTexts) {
    CChar_Equipment_MeleeRangedWeapon weapon;
    AimAtSpear(weapon);
    weapon.SetWeaponType(11);
    weapon.SetQuality(2);
    weapon.SetPuissanceBonus(1);
    weapon.SetAccuracyBonus(2);
    weapon.GetName();
    // The copy keeps the chosen type, quality and bonuses, but the texts read into the original by
    // GetName do not come across, so the copy's texts start empty until it is read again.
    CChar_Equipment_MeleeRangedWeapon copy(weapon);
    EXPECT_EQ(copy.GetWeaponType(), 11);
    EXPECT_EQ(copy.GetQuality(), 2);
    EXPECT_EQ(copy.GetPuissanceBonus(), 1);
    EXPECT_EQ(copy.GetAccuracyBonus(), 2);
    EXPECT_EQ(copy.GetReach(), "");
    EXPECT_EQ(copy.GetDamage(), "");
    EXPECT_EQ(copy.GetSS(), "");
}

TEST(WeaponStore, MeleeRangedWeaponComesBackAsItsOwnClass) {
    CChar_Equipment_MeleeRangedWeapon weapon;
    weapon.SetID(100);
    weapon.SetSource(BOOK_5);
    weapon.SetWeaponType(3);
    weapon.SetQuality(3);
    weapon.SetPuissanceBonus(-1);
    weapon.SetAccuracyBonus(2);
    // Loaded through the base class, so the stored class record alone decides which class is
    // built.
    const modeltest::Bytes stored = modeltest::Store(&weapon);
    auto loaded = modeltest::Load<CChar_Equipment_Base>(stored);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetObjectType(), "MRW");
    // The cast rests on the "MRW" check above; ASSERT_TRUE has already stopped the test if nothing
    // loaded.
    auto* both = static_cast<CChar_Equipment_MeleeRangedWeapon*>(loaded.get());
    EXPECT_TRUE(both->IsSameMeleeRangedWeapon(&weapon));
    EXPECT_EQ(both->GetWeaponType(), 3);
    // Each of the three class levels stores its own version number, and all read back as 1.
    EXPECT_EQ(both->GetWeaponVersion(), 1);
    EXPECT_EQ(both->GetRangedVersion(), 1);
    EXPECT_EQ(both->GetMeleeRangedVersion(), 1);
    // Storing the reloaded object must give the same bytes, so a load followed by a store loses
    // and adds nothing.
    EXPECT_EQ(modeltest::Store(both), stored);
}

TEST(WeaponStore, EveryClassRoundTrips) {
    // Each class gets one field away from its default so a round trip that dropped that field
    // would fail.
    CChar_Equipment_StandardWeapon standard;
    standard.SetQuality(1);
    CChar_Equipment_MeleeWeapon melee;
    melee.SetPuissanceBonus(3);
    CChar_Equipment_RangedWeapon ranged;
    ranged.SetAccuracyBonus(2);
    EXPECT_TRUE(modeltest::RoundTrip(standard));
    EXPECT_TRUE(modeltest::RoundTrip(melee));
    EXPECT_TRUE(modeltest::RoundTrip(ranged));
}

}  // namespace

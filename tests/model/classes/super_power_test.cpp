// The super power: its level, its power cost from levels and modifiers, its copies and
// its two stored forms.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/enhancement.h"
#include "model/super_power.h"
#include "platform/collections.h"

namespace {

// Builds a modifier whose value is read as points or as a percentage depending on the cost kind;
// the cost tests below show kind 2 as points and kinds 0 and 1 as percentages.
CChar_Enhancement_Limitation Modifier(double value, LONG costKind, const char* description = "") {
    CChar_Enhancement_Limitation modifier;
    modifier.SetValue(value);
    modifier.SetCostKind(costKind);
    modifier.SetDescription(description);
    return modifier;
}

// With a base cost set, the first level costs the base and each further level the cost per level;
// without one, every level costs the cost per level.
CChar_Skill_SuperPower Power(double baseCost, double perLevel, LONG level) {
    CChar_Skill_SuperPower power;
    power.SetBaseCost(baseCost);
    power.SetCostPerLevel(perLevel);
    power.SetPowerLevel(level);
    return power;
}

TEST(SuperPower, IsASkillOfTypeSUP) {
    CChar_Skill_SuperPower power;
    EXPECT_EQ(power.GetObjectType(), "SUP");
    EXPECT_TRUE(power.IsKindOf(RUNTIME_CLASS(CChar_Skill_Base)));
    EXPECT_EQ(power.GetEnhancementCount(), 0);
    // An index past the end of an empty list gives a null pointer.
    EXPECT_EQ(power.GetLimitationAt(0), nullptr);
}

TEST(SuperPower, MentalPointsAreNeverMultiplied) {
    CChar_Skill_SuperPower power;
    power.SetSkillType(4);  // ME
    power.SetPoints(1);
    // The base level comes out as 11, the value passed fourth, so the bonus level of 2 adds
    // nothing to the single point of this type.
    power.CalculateLevel(2, 10, 12, 11, 13);
    EXPECT_EQ(power.GetBaseLevel(), 11);
}

TEST(SuperPower, PowerCostFromLevelsAndModifiers) {
    // Traced from the cases: 20 + 10 × 2 = 40, and 10 × 3 = 30 with no base cost, while level 0
    // with a base cost gives 20 - 10 = 10; points modifiers add as they are, and the percentages
    // are summed, held at -75 at most, taken of the points, and rounded away from zero to a half,
    // so -10 % of 13 is -1.3, which becomes -1.5.
    const struct {
        const char* what;
        double baseCost, perLevel;
        LONG level;
        std::vector<std::pair<double, LONG>> enhancements, limitations;  // value, cost kind
        double powerCost;
    } cases[] = {
        {"base cost for the first level", 20, 10, 3, {}, {}, 40},
        {"every level at the cost per level", 0, 10, 3, {}, {}, 30},
        {"a points enhancement", 20, 10, 3, {{5, 2}}, {}, 45},
        // The summed percentage is taken of the skill's points (7.5), not of the power cost.
        {"percent of the skill's points", 20, 10, 3, {{5, 2}, {20, 1}}, {}, 45 + 1.5},
        {"limitations at most -75 percent", 20, 10, 3, {}, {{-60, 1}, {-40, 0}}, 40 - 6.0},
        {"percent rounded up in magnitude to a half", 0, 13, 1, {}, {{-10, 1}}, 13 - 1.0},
        {"power level 0 with a base cost", 20, 10, 0, {}, {}, 10},
        {"modifiers alone", 0, 0, 3, {{5, 2}}, {{-2, 2}}, 3},
    };
    for (const auto& c : cases) {
        CChar_Skill_SuperPower power = Power(c.baseCost, c.perLevel, c.level);
        for (auto [value, kind] : c.enhancements) {
            CChar_Enhancement_Limitation modifier = Modifier(value, kind);
            power.AddEnhancement(&modifier);
        }
        for (auto [value, kind] : c.limitations) {
            CChar_Enhancement_Limitation modifier = Modifier(value, kind);
            power.AddLimitation(&modifier);
        }
        // Adding modifiers leaves the power cost at 0; only RecalculateCost works it out.
        EXPECT_EQ(power.GetPowerCost(), 0) << "adding modifiers does not recompute";
        // The percentages apply to these 7.5 points, so -75 % gives -5.625, which is rounded to
        // -6.
        power.SetCost(7.5);
        power.RecalculateCost();
        EXPECT_DOUBLE_EQ(power.GetPowerCost(), c.powerCost) << c.what;
        EXPECT_EQ(power.GetPoints(), 7.5) << "the points are the cost, as for every skill";
    }
}

// The modifiers are locals that end with this function, so every test that reads them afterwards
// depends on AddEnhancement and AddLimitation keeping copies of their own.
CChar_Skill_SuperPower FullPower() {
    CChar_Skill_SuperPower power = Power(20, 10, 3);
    power.SetID(100);
    power.SetName("Flight");
    power.SetSource("BOOK05");
    power.SetExtraLong(77);
    CChar_Enhancement_Limitation fast = Modifier(20, 1, "Fast (x2)");
    CChar_Enhancement_Limitation cold = Modifier(-10, 1, "Only in the cold");
    CChar_Enhancement_Limitation fuel = Modifier(-3, 2, "Needs fuel");
    power.AddEnhancement(&fast);
    power.AddLimitation(&cold);
    power.AddLimitation(&fuel);
    power.SetCost(30);
    power.RecalculateCost();
    return power;
}

void ExpectFullPower(const CChar_Skill_SuperPower& power) {
    EXPECT_EQ(power.GetName(), "Flight");
    EXPECT_EQ(power.GetBaseCost(), 20);
    EXPECT_EQ(power.GetCostPerLevel(), 10);
    EXPECT_EQ(power.GetPowerLevel(), 3);
    EXPECT_EQ(power.GetExtraLong(), 77);
    EXPECT_DOUBLE_EQ(power.GetPowerCost(), 37 + 3);  // 40 - 3 points, +10 % of the 30 points
    ASSERT_EQ(power.GetEnhancementCount(), 1);
    ASSERT_EQ(power.GetLimitationCount(), 2);
    EXPECT_EQ(power.GetEnhancementAt(0)->GetDescription(), "Fast (x2)");
    EXPECT_EQ(power.GetLimitationAt(1)->GetDescription(), "Needs fuel");
    EXPECT_EQ(power.GetLimitationAt(1)->GetCostKind(), 2);
}

TEST(SuperPower, CopyHoldsItsOwnModifiers) {
    CChar_Skill_SuperPower power = FullPower();
    CChar_Skill_SuperPower copy(power);
    ExpectFullPower(copy);
    // The copy's modifiers are separate objects, not the pointers of the power it was copied from.
    EXPECT_NE(copy.GetEnhancementAt(0), power.GetEnhancementAt(0));
}

TEST(SuperPower, RoundTripKeepsLevelsCostAndModifiers) {
    CChar_Skill_SuperPower power = FullPower();
    auto loaded = modeltest::RoundTrip(power);
    ASSERT_TRUE(loaded);
    ExpectFullPower(*loaded);
}

TEST(SuperPower, Version1RecordHasNoBaseCostOrCostPerLevel) {
    CChar_Skill_SuperPower power = FullPower();
    // The skill base's part as stored by the class, then the version 1 part by hand.
    CChar_Skill_Base basePart(power);
    CObArray enhancements, limitations;
    CChar_Enhancement_Limitation fuel = Modifier(4, 2, "Extra fuel");
    enhancements.Add(&fuel);
    const modeltest::Bytes record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill_SuperPower), [&](CArchive& ar) {
        basePart.CChar_Skill_Base::Serialize(ar);
        // Version 1 stores only the power cost, the power level and the extra value, followed by
        // the two modifier lists, with no base cost and no cost per level.
        ar << 1 << 33.0 << LONG(3) << LONG(5);
        ar << static_cast<const CObject*>(&enhancements) << static_cast<const CObject*>(&limitations);
    });
    auto loaded = modeltest::Load<CChar_Skill_SuperPower>(record);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetName(), "Flight");
    EXPECT_EQ(loaded->GetPowerCost(), 33.0) << "stored as computed, not recomputed";
    EXPECT_EQ(loaded->GetPowerLevel(), 3);
    EXPECT_EQ(loaded->GetExtraLong(), 5);
    EXPECT_EQ(loaded->GetBaseCost(), 0);
    EXPECT_EQ(loaded->GetCostPerLevel(), 0);
    ASSERT_EQ(loaded->GetEnhancementCount(), 1);
    // With no base cost and no cost per level loaded, only the 4 points of the single points
    // modifier are left, so no percentage comes into it.
    loaded->RecalculateCost();
    EXPECT_EQ(loaded->GetPowerCost(), 4) << "from the modifiers alone";
    // Stored again in the current form, the loaded power reads back with its modifier.
    auto again = modeltest::RoundTrip(*loaded);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetEnhancementCount(), 1);
}

TEST(SuperPower, AModifierListHoldingAnotherKindIsRefused) {
    CChar_Skill_SuperPower power = FullPower();
    CChar_Skill_Base basePart(power);
    CObArray enhancements, limitations;
    CChar_Skill_Base notAModifier;
    limitations.Add(&notAModifier);
    const modeltest::Bytes record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill_SuperPower), [&](CArchive& ar) {
        basePart.CChar_Skill_Base::Serialize(ar);
        ar << 2 << 33.0 << LONG(3) << LONG(5);
        ar << static_cast<const CObject*>(&enhancements) << static_cast<const CObject*>(&limitations);
        // Version 2 adds the base cost and the cost per level after the lists, but the load fails
        // before it gets there.
        ar << 20.0 << 10.0;
    });
    try {
        modeltest::Load<CChar_Skill_SuperPower>(record);
        FAIL() << "a skill among the limitations was taken";
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

}  // namespace

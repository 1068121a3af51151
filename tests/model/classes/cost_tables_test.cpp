// Cost tables: attribute costs by level, and the conversions between a skill's points,
// its relative level and its steps, with the mental-skill bonus where it applies and the
// undefined answers where no row covers the code or the value.
#include <gtest/gtest.h>

#include <climits>
#include <memory>

#include "database/skills.h"
#include "kwz_codes.h"
#include "model/character.h"
#include "model/cost_tables.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/spell.h"
#include "model/super_power.h"

namespace {

// Skill type numbers of some difficulty codes.
constexpr int kPE = 1, kPA = 2, kPH = 3, kME = 4, kMA = 5, kMH = 6, kMVH = 7, kHPA = 9, kSMH = 24, kPME = 18,
              kHRD = 26, kAVG = 27, kFRE = 28;

// The point totals are measured from 10, which costs 0, and never go below -80 (reached at 1 and
// anything lower). Above 10, each level up to 13 adds 10, 14 and 15 add 15, 16 and 17 add 20, and
// from 18 on each adds 25, so 20 costs 125 + 2 × 25 = 175.
TEST(AttributeCosts, StepsAndTotalsAgainstTen) {
    struct Case {
        int value;
        int points;
    };
    const Case totals[] = {{-5, -80}, {1, -80}, {2, -70}, {6, -30}, {7, -20}, {8, -15}, {9, -10}, {10, 0},
                           {11, 10},  {13, 30}, {14, 45}, {15, 60}, {16, 80}, {17, 100}, {18, 125}, {20, 175}};
    for (const Case& c : totals) EXPECT_EQ(AttributePointCost(c.value), c.points) << c.value;
    // Far values cost their steps without counting them one by one, and never wrap.
    EXPECT_EQ(AttributePointCost(INT_MIN), -80);
    // INT_MAX is returned as is, rather than wrapping past the integer range.
    EXPECT_EQ(AttributePointCost(INT_MAX), INT_MAX);
    // 1000 costs 125 + 25 × 982 = 24675.
    EXPECT_EQ(AttributePointCost(1000), 125 + 25 * (1000 - 18));

    EXPECT_EQ(AttributeRaiseCost(1), 0);
    EXPECT_EQ(AttributeRaiseCost(9), 5);
    EXPECT_EQ(AttributeRaiseCost(18), 25);
    EXPECT_EQ(AttributeLowerCost(0), 0);
    EXPECT_EQ(AttributeLowerCost(8), -5);
    EXPECT_EQ(AttributeLowerCost(40), -25);

    const std::pair<int, double> steps[] = {{10, 0.0}, {11, 10.0}, {14, 15.0}, {16, 10.0}, {23, 10.0},
                                            {24, 5.0}, {30, 5.0},  {31, 0.5},  {9, 0.0}};
    for (auto [value, step] : steps) EXPECT_EQ(AttributeStepValue(value), step) << value;
}

TEST(SkillPointConversions, PointsForARelativeLevel) {
    struct Case {
        int type;
        double level;
        double points;
    };
    // -9999 means no row covers the request: an unlisted level such as 1.5 for PE, or types 0, 99,
    // AVG and FRE. PE needs 0.5 point at -1 and 8 points at 3.
    const Case cases[] = {
        {kPE, 3, 8},    {kPE, 2.5, 4},   {kPE, 1.5, -9999}, {kPE, -1, 0.5}, {kPA, 1, 4},   {kPA, 3, 16},
        {kPH, 0, 4},    {kPH, 1, 8},     {kME, 0, 1},       {kME, 3, 6},    {kMA, -1, 1},  {kMA, 1, 4},
        {kMH, -1, 2},   {kMVH, -2, 2},   {kMVH, 0, 8},      {kHPA, 1, 4},   {kSMH, -1, 2}, {kPME, 0, 1},
        {kAVG, 0, -9999}, {kFRE, 0, -9999}, {0, 0, -9999},  {99, 0, -9999},
    };
    for (const Case& c : cases)
        EXPECT_EQ(SkillPointsForRelativeLevel(c.type, c.level), c.points) << c.type << " at " << c.level;
}

TEST(SkillPointConversions, PointsForALevelCount) {
    struct Case {
        int type;
        double count;
        double points;
    };
    const Case cases[] = {
        {kPE, 1, 1}, {kPE, 3, 4},  {kPE, 5, 16}, {kPA, 2, 4}, {kPH, 1, 4},     {kPH, 3, 16},
        {kME, 1, 1}, {kME, 4, 6},  {kMA, 1, 2},  {kMA, 0, 0}, {kMH, 2, 6},     {kMVH, 1, 8},
        {kPE, 0, -9999}, {kHRD, 1, -9999},
    };
    // Each case gets its own row, with only its type identifier set. A count of 0 gives -9999 for
    // PE but 0 for MA.
    for (const Case& c : cases) {
        ITEM_Skill row;
        row.SetSkillTypeIdentifier(c.type);
        EXPECT_EQ(SkillPointsForLevelCount(&row, c.count), c.points) << c.type << " at " << c.count;
    }
    // A null row gives the same -9999 as an uncovered type.
    EXPECT_EQ(SkillPointsForLevelCount(nullptr, 1), -9999);
}

// Builds a skill of class T with the given type, points and cost, returned in a unique_ptr so each
// case frees its own skill.
template <class T = CChar_Skill_Base>
std::unique_ptr<T> SkillOf(int type, double points, double cost = 0) {
    auto skill = std::make_unique<T>();
    skill->SetSkillType(type);
    skill->SetPoints(points);
    skill->SetCost(cost);
    return skill;
}

TEST(SkillPointConversions, NextAndPreviousLevels) {
    struct Case {
        int type;
        double points;
        int bonusLevel;
        double next;
        double previous;
    };
    // Each mental-bonus level doubles the points counted: 2 MA points at bonus level 2 count as 8.
    // Points that fall between the listed values, such as 3 for PE, give 0 in both directions.
    const Case cases[] = {
        {kPE, 0, 0, 0.5, 0},     {kPA, 1, 0, 1, 0.5},     {kPH, 4, 0, 4, 2},     {kPE, 16, 0, 8, 8},
        {kPE, 3, 0, 0, 0},       // between the listed values
        {kME, 1, 0, 1, 0.5},     {kME, 1, 1, 1, 0.5},     // counts as 2: 2 / 2; and 0.5 at level 1
        {kMA, 2, 0, 2, 1},       {kMA, 2, 2, 0.5, 0.5},   // counts as 8
        {kMH, 1, 2, 0.5, 0.5},   // counts as 4: beyond 2
        {kMVH, 2, 0, 2, 1},      {kMVH, 4, 0, 4, 2},      {kMVH, 1, 1, 1, 0.5},  {kMVH, 8, 0, 4, 4},
        {kAVG, 1, 0, 1, 0.5},    {kAVG, 3, 0, 2, 0},      {kAVG, 4, 0, 2, 2},
        {kHRD, 0, 0, 1, 0},      {kHRD, 2, 0, 2, 1},      {kFRE, 1, 0, 0, 0},
    };
    for (const Case& c : cases) {
        auto skill = SkillOf(c.type, c.points);
        EXPECT_EQ(SkillPointsToNextLevel(skill.get(), c.bonusLevel), c.next)
            << c.type << " with " << c.points << " at bonus level " << c.bonusLevel;
        EXPECT_EQ(SkillPointsToPreviousLevel(skill.get(), c.bonusLevel), c.previous)
            << c.type << " with " << c.points << " at bonus level " << c.bonusLevel;
    }
    // A null skill gives 0 here, not the -9999 the level lookups use.
    EXPECT_EQ(SkillPointsToNextLevel(nullptr, 0), 0.0);
    EXPECT_EQ(SkillPointsToPreviousLevel(nullptr, 0), 0.0);
}

TEST(SkillPointConversions, SpellsSuperPowersNeverTakeTheMentalBonus) {
    auto spell = SkillOf<CChar_Skill_Spell>(kME, 1);
    auto power = SkillOf<CChar_Skill_SuperPower>(kME, 1);
    auto skill = SkillOf(kME, 1);
    // At bonus levels 1 and 2, the spell and the super power stay at relative level 0 with 1 ME
    // point, while a plain skill with the same point rises to 1 and then 2.
    for (int bonusLevel : {1, 2}) {
        EXPECT_EQ(SkillRelativeLevel(spell.get(), bonusLevel), 0);
        EXPECT_EQ(SkillRelativeLevel(power.get(), bonusLevel), 0);
        EXPECT_EQ(SkillPointsToPreviousLevel(spell.get(), bonusLevel), 0.5);
    }
    EXPECT_EQ(SkillRelativeLevel(skill.get(), 1), 1);  // 1 point counts as 2
    EXPECT_EQ(SkillRelativeLevel(skill.get(), 2), 2);
    EXPECT_EQ(SkillPointsToNextLevel(skill.get(), 1), 1.0);
}

TEST(SkillPointConversions, RelativeLevelByPoints) {
    struct Case {
        int type;
        double points;
        int level;
    };
    const Case cases[] = {
        {kPE, 0.5, -1}, {kPE, 4, 2},   {kPE, 16, 4},  {kPA, 2, 0},   {kPH, 24, 3},  {kME, 6, 3},
        {kMA, 4, 1},    {kMH, 1, -2},  {kMVH, 2, -2}, {kMVH, 8, 0},  {kHPA, 1, -1}, {kPE, 0, -9999},
        {kPE, 3, -9999}, {kAVG, 1, -9999},
    };
    for (const Case& c : cases) {
        auto skill = SkillOf(c.type, c.points);
        // 0 points, unlisted points such as 3 for PE, and the AVG type all give -9999.
        EXPECT_EQ(SkillRelativeLevel(skill.get(), 0), c.level) << c.type << " with " << c.points;
    }
    // A skill used at its default counts its default modifier among its points.
    auto atDefault = SkillOf<CChar_Skill_Default>(kPE, 1);
    atDefault->SetDefaultModifier(1);
    EXPECT_EQ(SkillRelativeLevel(atDefault.get(), 0), 1);  // 2 points
    auto displayOnly = SkillOf<CChar_Skill_Default_DisplayOnly>(kPE, 1);
    displayOnly->SetDefaultModifier(1);
    EXPECT_EQ(SkillRelativeLevel(displayOnly.get(), 0), 0);  // only "DS" does
    // Null gives -9999 here, unlike the 0 from the next and previous lookups.
    EXPECT_EQ(SkillRelativeLevel(nullptr, 0), -9999);
}

TEST(SkillPointConversions, LevelStepsOfTheCostWithTheCharactersBonusLevel) {
    CChar_Character character;
    struct Case {
        int type;
        double cost;
        int bonusLevel;
        int step;
    };
    // The cost is read through the same tables: PE 16 gives step 6, and the unlisted 3 gives 0. ME
    // costing 2 at bonus level 1 gives the same step 4 as ME costing 4 at level 0, so the bonus
    // doubles the cost first.
    const Case cases[] = {
        {kPE, 0, 0, 0},  {kPE, 0.5, 0, 1}, {kFRE, 2, 0, 3}, {kPE, 4, 0, 4}, {kPE, 3, 0, 0},  {kPE, 16, 0, 6},
        {kME, 4, 0, 4},  {kME, 2, 1, 4},   {kMVH, 8, 0, 5}, {kAVG, 4, 0, 0},
    };
    for (const Case& c : cases) {
        // One character is reused, so each case sets its own bonus level and no case inherits the
        // previous one's.
        character.SetMentalSkillBonusLevel(c.bonusLevel);
        auto skill = SkillOf(c.type, 0, c.cost);
        EXPECT_EQ(SkillLevelStep(skill.get(), &character), c.step) << c.type << " costing " << c.cost;
    }
    auto skill = SkillOf(kME, 0, 2);
    // Without a character, ME costing 2 stays at 2 and gives step 3; a null skill gives step 0.
    EXPECT_EQ(SkillLevelStep(skill.get(), nullptr), 3);  // no character: bonus level 0
    EXPECT_EQ(SkillLevelStep(nullptr, &character), 0);
}

}  // namespace

// The level rules of the skill family: level, relative level and step by skill type,
// points and mental-skill bonus level, and the levels of the kinds built on them.
#include <gtest/gtest.h>

#include "model/skill.h"
#include "model/skill_kinds.h"

namespace {

// These are the attribute values that every level case uses unless the case supplies its own.
struct Attributes {
    int ST = 10, DX = 12, IQ = 11, HT = 13;
};

// type is the skill type code, points are the spent points, bonusLevel multiplies mental points,
// and level is the expected base level.
struct LevelCase {
    int type;
    double points;
    int bonusLevel;
    LONG level;
    Attributes attributes = {};
};

// Names a failing case by its inputs in the test output.
std::ostream& operator<<(std::ostream& os, const LevelCase& c) {
    return os << "type " << c.type << ", " << c.points << " points, bonus level " << c.bonusLevel;
}

// With ST 10, DX 12, IQ 11 and HT 13 unless a case says otherwise.
const LevelCase kLevelCases[] = {
    // Physical easy: DX-1 .. DX+2, then one more per 8 points; 3 points are no step.
    {1, 0.5, 0, 11}, {1, 1, 0, 12}, {1, 2, 0, 13}, {1, 4, 0, 14},
    {1, 8, 0, 15}, {1, 12, 0, 15}, {1, 16, 0, 16}, {1, 3, 0, 0},
    {1, 0, 0, 0}, {1, -1, 0, 0}, {1, 1.5, 0, 0},
    {1, 1, 2, 12},  // physical points are never multiplied
    // Physical average and hard.
    {2, 0.5, 0, 10}, {2, 1, 0, 11}, {2, 2, 0, 12}, {2, 4, 0, 13}, {2, 8, 0, 14},
    {3, 0.5, 0, 9}, {3, 1, 0, 10}, {3, 2, 0, 11}, {3, 4, 0, 12}, {3, 8, 0, 13}, {3, 24, 0, 15},
    // Mental easy: IQ-1, IQ, then one more per 2 points; the bonus level doubles or
    // quadruples mental points.
    {4, 0.5, 0, 10}, {4, 1, 0, 11}, {4, 2, 0, 12}, {4, 3, 0, 12}, {4, 4, 0, 13},
    {4, 1.5, 0, 11},  // beyond 1 point the rule counts whole points: as 1 point
    {4, 1, 1, 12}, {4, 1, 2, 13}, {4, 0.5, 2, 12}, {4, 0.5, 1, 11},
    // Mental average, hard, very hard.
    {5, 0.5, 0, 9}, {5, 1, 0, 10}, {5, 2, 0, 11}, {5, 4, 0, 12},
    {6, 0.5, 0, 8}, {6, 1, 0, 9}, {6, 2, 0, 10}, {6, 6, 0, 12},
    {7, 0.5, 0, 7}, {7, 1, 0, 8}, {7, 2, 0, 9}, {7, 3, 0, 9}, {7, 4, 0, 10}, {7, 8, 0, 11},
    // Health: physical and mental on HT.
    {8, 1, 0, 13}, {8, 1, 1, 13}, {11, 1, 0, 13}, {11, 1, 1, 14}, {14, 2, 0, 11},
    // Strength: physical and mental on ST.
    {15, 2, 0, 11}, {23, 1, 0, 9}, {23, 1, 1, 10},
    // Dexterity mental: mental rows on DX.
    {18, 1, 0, 11, {10, 11, 11, 13}}, {18, 1, 1, 12, {10, 11, 11, 13}}, {21, 4, 0, 11},
    // No attribute: hard and average from fixed levels; free, special and unknown types none.
    {26, 1, 0, 1}, {26, 2, 0, 2}, {26, 4, 0, 3}, {26, 0.5, 0, 0},
    {27, 0.5, 0, 1}, {27, 1, 0, 2}, {27, 2, 0, 3}, {27, 4, 0, 4},
    {28, 4, 0, 0}, {29, 4, 0, 0}, {29, 1, 0, 0}, {0, 4, 0, 0}, {30, 4, 0, 0},
};

class SkillLevel : public testing::TestWithParam<LevelCase> {};

// The bonus is set to 5 first to show that CalculateLevel resets it to 0, which makes the level
// equal to the base level. For example, type 1 on DX 12 gives 11 at 0.5 points, 12 at 1 point and
// 16 at 16 points, while 3 points match no row and give 0.
TEST_P(SkillLevel, ComesFromTypePointsAndAttribute) {
    const LevelCase& c = GetParam();
    CChar_Skill_Base skill;
    skill.SetSkillType(c.type);
    skill.SetPoints(c.points);
    skill.SetBonus(5);
    skill.CalculateLevel(c.bonusLevel, c.attributes.ST, c.attributes.DX, c.attributes.IQ, c.attributes.HT);
    EXPECT_EQ(skill.GetBaseLevel(), c.level);
    EXPECT_EQ(skill.GetBonus(), 0) << "a new level clears the bonus";
    EXPECT_EQ(skill.GetLevel(), c.level);
    EXPECT_EQ(skill.GetPoints(), c.points) << "the points are not changed";
}

// Runs ComesFromTypePointsAndAttribute once for each row of kLevelCases.
INSTANTIATE_TEST_SUITE_P(Table, SkillLevel, testing::ValuesIn(kLevelCases));

// Type 1 at 2 points on DX 12 gives 13, and the +2 added afterwards makes a level of 15.
TEST(SkillLevel, LevelIsBaseLevelPlusBonus) {
    CChar_Skill_Base skill;
    skill.SetSkillType(1);
    skill.SetPoints(2);
    skill.CalculateLevel(0, 10, 12, 11, 13);
    skill.SetBonus(skill.GetBonus() + 2);  // as the rule libraries add to it
    EXPECT_EQ(skill.GetLevel(), 15);
}

// relative is the level against the attribute, and step is the number of levels the points give.
// Across the rows, relative equals step minus 2 minus the difficulty offset; for example, type 3
// at 4 points gives 4 - 2 - 2 = 0.
struct OffsetCase {
    int type;
    double points;
    int bonusLevel;
    int relative;
    int step;
};

std::ostream& operator<<(std::ostream& os, const OffsetCase& c) {
    return os << "type " << c.type << ", " << c.points << " points, bonus level " << c.bonusLevel;
}

const OffsetCase kOffsetCases[] = {
    {1, 0, 0, 0, 0},   {1, 0.5, 0, -1, 1}, {1, 1, 0, 0, 2},  {1, 2, 0, 1, 3},   {1, 3, 0, 0, 0},
    {1, 4, 0, 2, 4},   {1, 8, 0, 3, 5},    {1, 16, 0, 4, 6}, {2, 0.5, 0, -2, 1}, {3, 4, 0, 0, 4},
    {4, 2, 0, 1, 3},   {4, 4, 0, 2, 4},    {4, 1, 1, 1, 3},  {5, 1, 1, 0, 3},   {6, 8, 0, 2, 6},
    {7, 2, 0, -2, 3},  {7, 8, 0, 0, 5},    {7, 3, 0, -2, 3},
    {8, 4, 0, 2, 4},    // HPE works as PE
    {11, 1, 1, 1, 3},   // HME works as ME, with doubled points
    {26, 4, 0, 0, 0},   // HRD: no relative level, no step beyond 2 points
    {26, 2, 0, 0, 3},  {27, 4, 0, 0, 0}, {27, 1, 0, 0, 2}, {29, 2, 0, 0, 3}, {0, 8, 0, 0, 0},
};

class SkillOffsets : public testing::TestWithParam<OffsetCase> {};

// Only the type and the points are set, so both answers depend on them and on the bonus level
// alone, not on any attributes.
TEST_P(SkillOffsets, RelativeLevelAndStep) {
    const OffsetCase& c = GetParam();
    CChar_Skill_Base skill;
    skill.SetSkillType(c.type);
    skill.SetPoints(c.points);
    EXPECT_EQ(skill.GetRelativeLevel(c.bonusLevel), c.relative);
    EXPECT_EQ(skill.GetLevelStep(c.bonusLevel), c.step);
}

INSTANTIATE_TEST_SUITE_P(Table, SkillOffsets, testing::ValuesIn(kOffsetCases));

// The code a type works as, and the attribute it uses: type 18 works as ME on DX 12, type 11 as ME
// on HT 13, type 8 as PE on HT 13, and types 16 and 29 on ST 10. Types 26, 27 and 0 use no
// attribute.
TEST(SkillLevel, EffectivePointsNameTheWorkingCodeAndAttribute) {
    const struct {
        int type;
        const char* code;
        int attribute;
    } cases[] = {{1, "PE", 12}, {18, "ME", 12}, {4, "ME", 11}, {11, "ME", 13}, {8, "PE", 13},
                 {16, "PA", 10}, {29, "PC", 10}, {26, "HRD", 0}, {27, "AVG", 0}, {0, "NONE", 0}};
    for (const auto& c : cases) {
        CChar_Skill_Base skill;
        skill.SetSkillType(c.type);
        CString code;
        int attribute = 0;
        double points = 1;
        skill.GetEffectivePoints(0, 10, 12, 11, 13, code, attribute, points);
        EXPECT_EQ(code, c.code) << "type " << c.type;
        EXPECT_EQ(attribute, c.attribute) << "type " << c.type;
    }
}

// A bonus level of 2 quadruples 1e300 mental points, and the base level must still come out above
// a million instead of falling to a small or negative value.
TEST(SkillLevel, HugePointsStayWithinALevel) {
    CChar_Skill_Base skill;
    skill.SetSkillType(4);
    skill.SetPoints(1e300);
    skill.CalculateLevel(2, 10, 12, 11, 13);
    EXPECT_GT(skill.GetBaseLevel(), 1000000);
}

// ---- Kinds ----

CChar_Skill_Default AttributeDefault(const char* attribute, LONG modifier, double ownPoints) {
    // Type 2 with a default ID of -1 makes the default an attribute, named by the default name.
    CChar_Skill_Default skill;
    skill.SetSkillType(2);
    skill.SetDefaultID(-1);
    skill.SetDefaultName(attribute);
    skill.SetDefaultModifier(modifier);
    skill.SetPoints(ownPoints);
    return skill;
}

// With no own points, the base level is the attribute itself (DX 12) and the -5 modifier lands in
// the level, giving 7. One own point adds a step of 2, giving 9.
TEST(DefaultSkillLevel, AttributeDefaultIsTheAttributePlusStepAndModifier) {
    CChar_Skill_Default skill = AttributeDefault("DX", -5, 0);
    skill.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(skill.GetBaseLevel(), 12);
    EXPECT_EQ(skill.GetLevel(), 7);

    CChar_Skill_Default trained = AttributeDefault("DX", -5, 1);
    trained.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(trained.GetLevel(), 9);  // step 2 for one point

    const struct {
        const char* name;
        LONG level;
    } attributes[] = {{"ST", 10}, {"IQ", 11}, {"HT", 13}};
    for (const auto& a : attributes) {
        CChar_Skill_Default other = AttributeDefault(a.name, 0, 0);
        other.CalculateLevel(0, 10, 12, 11, 13);
        EXPECT_EQ(other.GetBaseLevel(), a.level) << a.name;
    }
}

// Only the exact names 'ST', 'DX', 'IQ' and 'HT' with an ID of -1 count as attributes. 'dx', or
// 'DX' with ID 3, gives a base of 0 from no default points, less the -5 modifier, which is 5.
TEST(DefaultSkillLevel, NamesAreComparedExactly) {
    CChar_Skill_Default skill = AttributeDefault("dx", -5, 0);
    skill.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(skill.GetBaseLevel(), 5) << "0 from no default points, less the modifier of -5";

    CChar_Skill_Default notAttribute = AttributeDefault("DX", -5, 0);
    notAttribute.SetDefaultID(3);
    notAttribute.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(notAttribute.GetBaseLevel(), 5);
}

// Two default points of PA on DX 12 give 12. Taking the modifier of 3 away gives 9, and the step
// of 2 for one own point gives 11. The level of 14 shows that the modifier is added back as the
// bonus.
TEST(DefaultSkillLevel, SkillDefaultIsTheLevelOfTheDefaultPointsPlusStep) {
    CChar_Skill_Default skill;
    skill.SetSkillType(2);        // PA on DX 12
    skill.SetDefaultID(14);
    skill.SetDefaultName("Shortsword");
    skill.SetDefaultPoints(2);    // DX
    skill.SetDefaultModifier(3);
    skill.SetPoints(1);           // step 2
    skill.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(skill.GetBaseLevel(), 12 - 3 + 2);
    EXPECT_EQ(skill.GetLevel(), 14);
    EXPECT_EQ(skill.GetPoints(), 1) << "the own points come back";
}

// Four own points would be a step of 4 under PE, but the step is looked up under 'HPE', which has
// no row beyond 2 points, so the base stays at HT 13.
TEST(DefaultSkillLevel, StepIsTakenFromTheUnworkedCode) {
    CChar_Skill_Default skill = AttributeDefault("HT", 0, 4);
    skill.SetSkillType(8);  // "HPE": no step row beyond 2 points
    skill.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(skill.GetBaseLevel(), 13);
}

// A language is IQ 11 at 0 points and gains one level per step: type 5 gives 12, 13, 14 and 15 at
// 0.5, 1, 2 and 4 points. The bonus level multiplies the points as for mental skills, physical
// types give 0, and the bonus of 3 is always reset.
TEST(LanguageLevel, IsIQAtNoPointsAndOneMorePerStep) {
    const struct {
        int type;
        double points;
        int bonusLevel;
        LONG level;
    } cases[] = {{5, 0, 0, 11}, {5, 0.5, 0, 12}, {5, 1, 0, 13}, {5, 2, 0, 14}, {5, 4, 0, 15},
                 {5, 1, 1, 14}, {4, 1, 2, 15}, {6, 1.5, 0, 13}, {7, 0, 0, 11}, {7, 2, 0, 14},
                 {7, 4, 0, 15}, {7, 8, 0, 16}, {8, 0, 0, 0},    {8, 4, 0, 0},  {1, 0, 0, 0}};
    for (const auto& c : cases) {
        CChar_Skill_DefaultLanguage language;
        language.SetSkillType(c.type);
        language.SetPoints(c.points);
        language.SetBonus(3);
        language.CalculateLevel(c.bonusLevel, 10, 12, 11, 13);
        EXPECT_EQ(language.GetBaseLevel(), c.level) << "type " << c.type << ", " << c.points << " points";
        EXPECT_EQ(language.GetBonus(), 0);
    }
}

// Own 1 point plus 3 default points makes 4 points of HRD, which is level 3 and becomes the bonus.
// The DX default sets the base to 12, so the level is 12 + 3 - 2 = 13.
TEST(ManeuverLevel, PointsLevelBecomesTheBonusAndAnAttributeDefaultTheLevel) {
    CChar_Skill_Maneuver maneuver;
    maneuver.SetSkillType(26);  // HRD
    maneuver.SetDefaultID(-1);
    maneuver.SetDefaultName("DX");
    maneuver.SetDefaultModifier(-2);
    maneuver.SetPoints(1);
    maneuver.SetDefaultPoints(3);  // 4 points together: HRD level 3
    maneuver.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(maneuver.GetBonus(), 3);
    EXPECT_EQ(maneuver.GetBaseLevel(), 12);
    EXPECT_EQ(maneuver.GetLevel(), 12 + 3 - 2);
    EXPECT_EQ(maneuver.GetPoints(), 1);
}

// A default to a skill (ID 8) leaves the AVG level of 1 point, which is 2, in both the base level
// and the bonus.
TEST(ManeuverLevel, SkillDefaultKeepsThePointsLevel) {
    CChar_Skill_MartialArtsManeuver maneuver;
    maneuver.SetSkillType(27);  // AVG
    maneuver.SetDefaultID(8);
    maneuver.SetPoints(1);
    maneuver.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(maneuver.GetBaseLevel(), 2);
    EXPECT_EQ(maneuver.GetBonus(), 2);
}

// The step is added to whatever base level the skill holds, so each call raises it again: with ME
// at 2 points (step 3) the base goes from 5 to 8 and then to 11.
TEST(RitualLevel, AddsItsStepAtEveryCalculation) {
    CChar_Skill_Ritual ritual;
    ritual.SetSkillType(4);  // ME
    ritual.SetPoints(2);
    ritual.SetBaseLevel(5);
    ritual.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(ritual.GetBaseLevel(), 8);
    ritual.CalculateLevel(0, 10, 12, 11, 13);
    EXPECT_EQ(ritual.GetBaseLevel(), 11);
}

// The default points are added after the own points are multiplied. At bonus level 0 that is 1 + 2
// = 3 points, a step of 3; at bonus level 1 the own point doubles to 2, and 2 + 2 = 4 points give
// a step of 4 and a relative level of 2.
TEST(RitualLevel, DefaultPointsCountAfterTheMentalMultiplication) {
    CChar_Skill_Ritual ritual;
    ritual.SetSkillType(4);
    ritual.SetPoints(1);
    ritual.SetDefaultPoints(2);
    EXPECT_EQ(ritual.GetLevelStep(0), 3);      // 3 points: ME beyond 2 gives 3/2 + 2
    EXPECT_EQ(ritual.GetLevelStep(1), 4);      // 2 + 2 points
    EXPECT_EQ(ritual.GetRelativeLevel(1), 2);  // 4 points of ME
    EXPECT_EQ(ritual.GetRelativeLevel(0), 1);
}

}  // namespace

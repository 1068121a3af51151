// The cost tables: attribute costs by level ranges, and the skill conversions as tables
// of rows (answers at listed values, then one rule beyond them) read by one interpreter.
#include "model/cost_tables.h"

#include <climits>
#include <cstdint>
#include <limits>

#include "database/skills.h"
#include "kwz_codes.h"
#include "model/character.h"
#include "model/code_tables.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "skills/skill_arithmetic.h"

namespace {

// ---- Attribute tables: a value per range of levels ----

template <class Value>
struct LevelRange {
    int from;
    int to;
    Value value;
};

constexpr LevelRange<int> kRaiseCosts[] = {
    {2, 7, 10}, {8, 9, 5}, {10, 13, 10}, {14, 15, 15}, {16, 17, 20}, {18, INT_MAX, 25},
};
constexpr LevelRange<int> kLowerCosts[] = {
    {1, 6, -10}, {7, 8, -5}, {9, 12, -10}, {13, 14, -15}, {15, 16, -20}, {17, INT_MAX, -25},
};
constexpr LevelRange<double> kStepValues[] = {
    {10, 10, 0.0}, {11, 13, 10.0}, {14, 15, 15.0}, {16, 23, 10.0}, {24, 30, 5.0}, {31, INT_MAX, 0.5},
};

template <class Value, size_t N>
Value ValueAtLevel(const LevelRange<Value> (&ranges)[N], int level, Value otherwise) {
    for (const LevelRange<Value>& range : ranges)
        if (level >= range.from && level <= range.to) return range.value;
    return otherwise;
}

// The sum of the values of every level from first to last (both included).
template <size_t N>
int64_t SumOverLevels(const LevelRange<int> (&ranges)[N], int64_t first, int64_t last) {
    int64_t sum = 0;
    for (const LevelRange<int>& range : ranges) {
        const int64_t from = range.from > first ? range.from : first;
        const int64_t to = range.to < last ? range.to : last;
        if (from <= to) sum += (to - from + 1) * range.value;
    }
    return sum;
}

int ClampToInt(int64_t value) {
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// ---- Skill conversion tables ----

// How a row computes its answer from the value v it is given.
enum class Form {
    kConstant,     // a
    kPerMultiplier,  // a / m (the mental multiplier)
    kByBonusLevel,   // a at bonus level 0 (and any level but 1 and 2), b at 1, c at 2
    kLinear,       // a x (v + b)
    kQuotient,     // whole part of v / a + b, in whole numbers
};

struct Answer {
    Form form;
    double a;
    double b;
    double c;
};

constexpr Answer Const(double a) { return {Form::kConstant, a, 0, 0}; }
constexpr Answer PerM(double a) { return {Form::kPerMultiplier, a, 0, 0}; }
constexpr Answer ByB(double atZero, double atOne, double atTwo) { return {Form::kByBonusLevel, atZero, atOne, atTwo}; }
constexpr Answer Lin(double factor, double add) { return {Form::kLinear, factor, add, 0}; }
constexpr Answer Quot(double divisor, double add) { return {Form::kQuotient, divisor, add, 0}; }

struct Listed {
    double at;
    Answer answer;
};

// The rule past the listed values: for v above `from` (or from `from` on, when
// inclusive).
struct Beyond {
    double from;
    bool inclusive;
    Answer answer;
};

constexpr double kAlways = -std::numeric_limits<double>::infinity();
constexpr Beyond Above(double from, Answer answer) { return {from, false, answer}; }
constexpr Beyond FromOn(double from, Answer answer) { return {from, true, answer}; }
constexpr Beyond Every(Answer answer) { return {kAlways, false, answer}; }

struct ConversionRow {
    const CString* codes[3];  // reduced difficulty codes the row serves (null ends)
    Listed listed[6];
    int listedCount;
    Beyond beyond;
};

struct Context {
    double multiplier;  // m
    int bonusLevel;     // b
};

double Evaluate(const Answer& answer, double v, const Context& context) {
    switch (answer.form) {
        case Form::kConstant:
            return answer.a;
        case Form::kPerMultiplier:
            return answer.a / context.multiplier;
        case Form::kByBonusLevel:
            return context.bonusLevel == 1 ? answer.b : (context.bonusLevel == 2 ? answer.c : answer.a);
        case Form::kLinear:
            return answer.a * (v + answer.b);
        case Form::kQuotient:
            return WholePoints(v) / static_cast<int>(answer.a) + static_cast<int>(answer.b);
    }
    return 0.0;
}

template <size_t N>
double Convert(const ConversionRow (&table)[N], const CString& code, double v, const Context& context,
               double otherwise) {
    for (const ConversionRow& row : table) {
        bool serves = false;
        for (const CString* rowCode : row.codes)
            if (rowCode && *rowCode == code) serves = true;
        if (!serves) continue;
        for (int i = 0; i < row.listedCount; ++i)
            if (v == row.listed[i].at) return Evaluate(row.listed[i].answer, v, context);
        const bool beyond = row.beyond.inclusive ? v >= row.beyond.from : v > row.beyond.from;
        return beyond ? Evaluate(row.beyond.answer, v, context) : otherwise;
    }
    return otherwise;
}

// Points by level relative to the attribute (SkillPointsForRelativeLevel).
const ConversionRow kPointsByRelativeLevel[] = {
    {{&DIFF_PE}, {{-1, Const(0.5)}, {0, Const(1)}, {1, Const(2)}, {2, Const(4)}}, 4, Above(2, Lin(8, -2))},
    {{&DIFF_PA}, {{-2, Const(0.5)}, {-1, Const(1)}, {0, Const(2)}, {1, Const(4)}}, 4, Above(1, Lin(8, -1))},
    {{&DIFF_PH}, {{-3, Const(0.5)}, {-2, Const(1)}, {-1, Const(2)}, {0, Const(4)}}, 4, Above(0, Lin(8, 0))},
    {{&DIFF_ME}, {{-1, Const(0.5)}, {0, Const(1)}}, 2, Above(0, Lin(2, 0))},
    {{&DIFF_MA}, {{-2, Const(0.5)}, {-1, Const(1)}}, 2, Above(-1, Lin(2, 1))},
    {{&DIFF_MH}, {{-3, Const(0.5)}, {-2, Const(1)}}, 2, Above(-2, Lin(2, 2))},
    {{&DIFF_MVH}, {{-4, Const(0.5)}, {-3, Const(1)}, {-2, Const(2)}}, 3, Above(-2, Lin(4, 2))},
};

// Points by level count, 1 at the attribute (SkillPointsForLevelCount).
const ConversionRow kPointsByLevelCount[] = {
    {{&DIFF_PE}, {{1, Const(1)}, {2, Const(2)}, {3, Const(4)}}, 3, Above(3, Lin(8, -3))},
    {{&DIFF_PA}, {{1, Const(2)}, {2, Const(4)}}, 2, Above(2, Lin(8, -2))},
    {{&DIFF_PH}, {{1, Const(4)}}, 1, Above(1, Lin(8, -1))},
    {{&DIFF_ME}, {{1, Const(1)}}, 1, Above(1, Lin(2, -1))},
    {{&DIFF_MA}, {}, 0, Every(Lin(2, 0))},
    {{&DIFF_MH}, {}, 0, Every(Lin(2, 1))},
    {{&DIFF_MVH}, {}, 0, Every(Lin(4, 1))},
};

// Points to add for the next level, by the points held (SkillPointsToNextLevel).
const ConversionRow kPointsToNextLevel[] = {
    {{&DIFF_PE, &DIFF_PA, &DIFF_PH},
     {{0, Const(0.5)}, {0.5, Const(0.5)}, {1, Const(1)}, {2, Const(2)}, {4, Const(4)}},
     5,
     Above(4, Const(8))},
    {{&DIFF_ME, &DIFF_MA, &DIFF_MH}, {{0, Const(0.5)}, {0.5, Const(0.5)}, {1, PerM(1)}}, 3, Above(1, PerM(2))},
    {{&DIFF_MVH}, {{0, Const(0.5)}, {0.5, Const(0.5)}, {1, PerM(1)}, {2, PerM(2)}}, 4, Above(2, PerM(4))},
    {{&DIFF_AVG}, {{0, Const(0.5)}, {0.5, Const(0.5)}, {1, Const(1)}}, 3, FromOn(2, Const(2))},
    {{&DIFF_HRD}, {{0, Const(1)}, {1, Const(1)}}, 2, FromOn(2, Const(2))},
};

// Points given back for dropping one level (SkillPointsToPreviousLevel). A bonus level
// other than 1 and 2 reads as 0.
const ConversionRow kPointsToPreviousLevel[] = {
    {{&DIFF_PE, &DIFF_PA, &DIFF_PH},
     {{0, Const(0)}, {0.5, Const(0)}, {1, Const(0.5)}, {2, Const(1)}, {4, Const(2)}, {8, Const(4)}},
     6,
     Above(8, Const(8))},
    {{&DIFF_ME, &DIFF_MA, &DIFF_MH},
     {{0, Const(0)}, {0.5, Const(0)}, {1, ByB(0.5, 0, 0)}, {2, ByB(1, 0.5, 0)}},
     4,
     Above(2, ByB(2, 1, 0.5))},
    {{&DIFF_MVH},
     {{0, Const(0)}, {0.5, Const(0)}, {1, ByB(0.5, 0, 0)}, {2, ByB(1, 0.5, 0)}, {4, ByB(2, 1, 0.5)}},
     5,
     Above(4, ByB(4, 2, 1))},
    {{&DIFF_AVG}, {{0, Const(0)}, {0.5, Const(0.5)}, {1, Const(0.5)}, {2, Const(1)}}, 4, FromOn(4, Const(2))},
    {{&DIFF_HRD}, {{0, Const(0)}, {1, Const(1)}, {2, Const(1)}}, 3, FromOn(4, Const(2))},
};

// The level relative to the attribute, by the points held (SkillRelativeLevel).
const ConversionRow kRelativeLevelByPoints[] = {
    {{&DIFF_PE}, {{0.5, Const(-1)}, {1, Const(0)}, {2, Const(1)}, {4, Const(2)}}, 4, Above(4, Quot(8, 2))},
    {{&DIFF_PA}, {{0.5, Const(-2)}, {1, Const(-1)}, {2, Const(0)}, {4, Const(1)}}, 4, Above(4, Quot(8, 1))},
    {{&DIFF_PH}, {{0.5, Const(-3)}, {1, Const(-2)}, {2, Const(-1)}, {4, Const(0)}}, 4, Above(4, Quot(8, 0))},
    {{&DIFF_ME}, {{0.5, Const(-1)}, {1, Const(0)}}, 2, Above(1, Quot(2, 0))},
    {{&DIFF_MA}, {{0.5, Const(-2)}, {1, Const(-1)}}, 2, Above(1, Quot(2, -1))},
    {{&DIFF_MH}, {{0.5, Const(-3)}, {1, Const(-2)}}, 2, Above(1, Quot(2, -2))},
    {{&DIFF_MVH}, {{0.5, Const(-4)}, {1, Const(-3)}, {2, Const(-2)}}, 3, Above(2, Quot(4, -2))},
};

// ---- Reading a skill ----

// The object types that never take the mental-skill bonus.
const CString* const kNoMentalBonusTypes[] = {&TYPE_SPELL, &TYPE_PSI, &TYPE_SKILL_SUPERPOWER};

bool TakesMentalBonus(const CString& objectType) {
    for (const CString* type : kNoMentalBonusTypes)
        if (*type == objectType) return false;
    return true;
}

// A difficulty code reduced as the skill base reduces it, and whether it is mental.
struct Reduced {
    CString code;
    bool mental;
};

Reduced ReduceCode(const CChar_Skill_Base& skill) {
    Reduced reduced;
    int attribute = 0;
    double points = 0.0;
    skill.GetEffectivePoints(0, 0, 0, 0, 0, reduced.code, attribute, points);
    reduced.mental = reduced.code.Left(1) == "M";
    return reduced;
}

Reduced ReduceSkillType(int skillType) {
    CChar_Skill_Base probe;
    probe.SetSkillType(skillType);
    return ReduceCode(probe);
}

// The reduced code, the mental multiplier and the bonus level a skill is read with.
struct SkillReading {
    Reduced reduced;
    Context context;
};

SkillReading ReadSkill(const CChar_Skill_Base& skill, int bonusLevel) {
    SkillReading reading{ReduceCode(skill), {1.0, bonusLevel}};
    if (!TakesMentalBonus(skill.GetObjectType())) reading.context.bonusLevel = 0;
    if (reading.reduced.mental) {
        if (reading.context.bonusLevel == 1) reading.context.multiplier = 2.0;
        else if (reading.context.bonusLevel == 2) reading.context.multiplier = 4.0;
    }
    return reading;
}

}  // namespace

int AttributeRaiseCost(int level) { return ValueAtLevel(kRaiseCosts, level, 0); }

int AttributeLowerCost(int level) { return ValueAtLevel(kLowerCosts, level, 0); }

// Below 10, the steps from 9 down to the value; above, the steps from 11 up to it. The
// tables are summed range by range, so any value costs the same few steps of work.
int AttributePointCost(int value) {
    if (value < 10) return ClampToInt(SumOverLevels(kLowerCosts, value, 9));
    if (value > 10) return ClampToInt(SumOverLevels(kRaiseCosts, 11, value));
    return 0;
}

double AttributeStepValue(int value) { return ValueAtLevel(kStepValues, value, 0.0); }

double SkillPointsForLevelCount(ITEM_Skill* record, double count) {
    if (!record) return kUndefinedSkillAnswer;
    const Reduced reduced = ReduceSkillType(record->GetSkillTypeIdentifier());
    return Convert(kPointsByLevelCount, reduced.code, count, {1.0, 0}, kUndefinedSkillAnswer);
}

double SkillPointsForRelativeLevel(int skillType, double relativeLevel) {
    const Reduced reduced = ReduceSkillType(skillType);
    return Convert(kPointsByRelativeLevel, reduced.code, relativeLevel, {1.0, 0}, kUndefinedSkillAnswer);
}

double SkillPointsToNextLevel(CChar_Skill_Base* skill, int bonusLevel) {
    if (!skill) return 0.0;
    const SkillReading reading = ReadSkill(*skill, bonusLevel);
    const double points = skill->GetPoints() * reading.context.multiplier;
    return Convert(kPointsToNextLevel, reading.reduced.code, points, reading.context, 0.0);
}

double SkillPointsToPreviousLevel(CChar_Skill_Base* skill, int bonusLevel) {
    if (!skill) return 0.0;
    const SkillReading reading = ReadSkill(*skill, bonusLevel);
    const double points = skill->GetPoints() * reading.context.multiplier;
    return Convert(kPointsToPreviousLevel, reading.reduced.code, points, reading.context, 0.0);
}

// The skill base's own steps, on the cost the skill was bought for.
int SkillLevelStep(CChar_Skill_Base* skill, CChar_Character* character) {
    if (!skill) return 0;
    const int bonusLevel = character ? character->GetMentalSkillBonusLevel() : 0;
    const SkillReading reading = ReadSkill(*skill, bonusLevel);
    return CChar_Skill_Base::GetStepNumber(reading.reduced.code, skill->GetCost() * reading.context.multiplier);
}

int SkillRelativeLevel(CChar_Skill_Base* skill, int bonusLevel) {
    if (!skill) return kUndefinedSkillAnswer;
    const SkillReading reading = ReadSkill(*skill, bonusLevel);
    double points = skill->GetPoints() * reading.context.multiplier;
    if (skill->GetObjectType() == TYPE_SKILL_DEFAULT)
        points += static_cast<const CChar_Skill_Default*>(skill)->GetDefaultModifier();
    return static_cast<int>(
        Convert(kRelativeLevelByPoints, reading.reduced.code, points, reading.context, kUndefinedSkillAnswer));
}

// CChar_Skill_Spell (model/spell.h), its costs and casting time adjusted to its level: the
// adjustment table by level and the reading and rewriting of the cost and time texts of a
// [Spells] row. The rest of the spell is spell.cpp.
#include <cmath>
#include <cstdint>

#include "KWZUtilities.h"
#include "model/spell.h"

namespace {

// What a level changes: energy costs drop from 15 on, casting times halve from 21 on.
struct LevelAdjustment {
    int costReduction;   // 0 or a negative number of energy points
    CString costMark;    // the mark of a cost text that cannot be computed
    double timeFactor;
    int timeHalvings;
    CString timeMark;    // the mark of a time text that cannot be computed
};

// Levels up to 24, each row from its first level on.
struct LevelBand {
    LONG fromLevel;
    int costReduction;
    const char* costMark;
    double timeFactor;
    int timeHalvings;
    const char* timeMark;
};
constexpr LevelBand kLevelBands[] = {
    {INT32_MIN, 0, "", 1.0, 0, ""},
    {15, -1, " [-1]", 1.0, 0, ""},
    {20, -2, " [-2]", 1.0, 0, ""},
    {21, -2, " [-2]", 0.5, 1, " [*0.5]"},
};
// From this level on, every 5 levels take one more energy point and halve the time once more.
constexpr LONG kSteppedFrom = 25;

LevelAdjustment AdjustmentFor(LONG level) {
    if (level >= kSteppedFrom) {
        const int k = (level - kSteppedFrom) / 5;
        const double factor = std::ldexp(1.0, -(k + 2));
        return {-(k + 3), " [-" + LongtoString(k + 3, 0) + "]", factor, k + 2,
                " [*" + DoubletoString(factor, 2, 1, 0) + "]"};
    }
    const LevelBand* band = &kLevelBands[0];
    for (const LevelBand& row : kLevelBands)
        if (level >= row.fromLevel) band = &row;
    return {band->costReduction, band->costMark, band->timeFactor, band->timeHalvings, band->timeMark};
}

// Cost texts that stay as they are, and markers of texts that cannot be computed.
const CString* const kCostWords[] = {&SPELLCOST_PERMANENT, &SPELLCOST_NA, &SPELLCOST_INSTANT, &SPELLCOST_INDEFINITE};
const CString* const kCostMarkers[] = {&SPELLMARK_SPECIAL, &SPELLMARK_STAR, &SPELLMARK_DASH, &SPELLMARK_VARIES,
                                       &SPELLMARK_ANY,     &SPELLMARK_TIMES, &SPELLMARK_PLUS};
const CString* const kTimeMarkers[] = {&SPELLMARK_SPECIAL, &SPELLMARK_STAR,  &SPELLMARK_DASH, &SPELLMARK_VARIES,
                                       &SPELLMARK_SLASH,   &SPELLMARK_TIMES, &SPELLMARK_PLUS};

template <size_t N>
bool HoldsAny(const CString& text, const CString* const (&markers)[N]) {
    for (const CString* marker : markers)
        if (StringIn(*marker, text)) return true;
    return false;
}

// An amount less the reduction, never below 0.
LONG Reduced(LONG amount, int reduction) {
    const int64_t reduced = static_cast<int64_t>(amount) + reduction;
    return reduced < 0 ? 0 : static_cast<LONG>(reduced);
}

// The step down from a unit to the next smaller one while a halved time drops below one
// unit. A carried time (one that came down from a larger unit) counts as one whole unit
// when more than half of it is left, except for weeks.
struct TimeUnitStep {
    const CString& unit;
    double factor;
    const CString& smaller;
    bool roundsCarried;
};
const TimeUnitStep kTimeUnitSteps[] = {
    {SPELLTIME_WEEKS, 7.0, SPELLTIME_DAY, false},
    {SPELLTIME_DAY, 24.0, SPELLTIME_HOUR, true},
    {SPELLTIME_HOUR, 60.0, SPELLTIME_MINUTES, true},
    {SPELLTIME_HOURS, 60.0, SPELLTIME_MINUTES, true},
    {SPELLTIME_MINUTES, 60.0, SPELLTIME_SECONDS, true},
};

const TimeUnitStep* StepOf(const CString& unit) {
    for (const TimeUnitStep& step : kTimeUnitSteps)
        if (step.unit == unit) return &step;
    return nullptr;
}

// Halves the unshortened time `halvings` times, moving to smaller units as it drops
// below one; seconds go no lower (a carried second stays one second once).
void HalveInUnits(double& value, CString& unit, int halvings) {
    bool carried = false;
    for (int i = 0; i < halvings; ++i) {
        value *= 0.5;
        if (value >= 1.0) continue;
        if (unit == SPELLTIME_SECONDS) {
            if (!carried) {
                value = 0.0;
                return;
            }
            value = 1.0;
            carried = false;
            continue;
        }
        const TimeUnitStep* step = StepOf(unit);
        if (!step) {
            if (value == 0.0) return;  // nothing further can change
            continue;
        }
        if (step->roundsCarried && carried && value > 0.5) value = 1.0;
        value *= step->factor;
        unit = step->smaller;
        carried = true;
    }
}

}  // namespace

int CChar_Skill_Spell::GetCostReduction() const { return AdjustmentFor(GetLevel()).costReduction; }
CString CChar_Skill_Spell::GetCostReductionMark() const { return AdjustmentFor(GetLevel()).costMark; }
double CChar_Skill_Spell::GetTimeFactor() const { return AdjustmentFor(GetLevel()).timeFactor; }
int CChar_Skill_Spell::GetTimeHalvings() const { return AdjustmentFor(GetLevel()).timeHalvings; }
CString CChar_Skill_Spell::GetTimeReductionMark() const { return AdjustmentFor(GetLevel()).timeMark; }

// The number before a "/" (the tail from the "/" on stays as it is) and the number in
// parentheses after it each lose the cost reduction.
CString CChar_Skill_Spell::FormatCostText(CString cost) const {
    for (const CString* word : kCostWords)
        if (cost == *word) return cost;
    const LevelAdjustment adjustment = AdjustmentFor(GetLevel());
    if (HoldsAny(cost, kCostMarkers)) return cost + adjustment.costMark;

    CString number = cost;
    CString tail;
    const int slash = cost.Find(SPELLMARK_SLASH);
    if (slash >= 0) {
        number = cost.Left(slash);
        tail = cost.Mid(slash);
    }
    // The parentheses are read within the number part only, so a tail after "/" never
    // runs into the number in parentheses.
    const int open = number.Find(SPELLMARK_PAREN);
    CString bracket;
    if (open >= 0) {
        const CString inside = number.Mid(open + 1);
        bracket = "(" + LongtoString(Reduced(StringtoLong(inside.Left(inside.GetLength() - 1)), adjustment.costReduction), 0) + ")";
        number = number.Left(open);
    }
    return LongtoString(Reduced(StringtoLong(number), adjustment.costReduction), 0) + bracket + tail;
}

// "<number> <unit>": the number times the time factor, raised to a whole number; when
// that is less than one unit, the unshortened number is halved unit by unit instead.
CString CChar_Skill_Spell::FormatTimeText(CString time) const {
    const LevelAdjustment adjustment = AdjustmentFor(GetLevel());
    if (HoldsAny(time, kTimeMarkers)) return time + adjustment.timeMark;

    const int blank = time.Find(SPELLTEXT_BLANK);
    const CString number = blank >= 0 ? time.Left(blank) : CString();
    CString unit = blank >= 0 ? time.Mid(blank + 1) : time;

    double value = StringtoDouble(number) * adjustment.timeFactor;
    if (value < 0.0) value = 0.0;
    if (value < 1.0) {
        value = StringtoDouble(number);
        HalveInUnits(value, unit, adjustment.timeHalvings);
    }
    if (value != std::floor(value)) value = std::ceil(value);
    return DoubletoString(value, 0, 1, 0) + SPELLTEXT_BLANK + unit;
}

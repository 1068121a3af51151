// The system's rounding to halves (always up in magnitude) and to quarters (always down
// in magnitude), both worked on the text the converters write.
#include <cmath>

#include "KWZUtilities.h"

namespace {

// From this magnitude on every double is a whole number, so there is nothing to round.
constexpr double kWholeFrom = 9007199254740992.0;  // 2^53

bool NothingToRound(double value) { return !std::isfinite(value) || std::fabs(value) >= kWholeFrom; }

// The new fraction for the two digits after "." (tenths t, hundredths h).
struct QuarterRow {
    char tFirst, tLast, hFirst, hLast;
    const char* fraction;
};

constexpr QuarterRow kQuarterRows[] = {
    {'0', '1', '0', '9', ".0"},
    {'2', '2', '0', '4', ".0"},
    {'2', '2', '5', '9', ".25"},
    {'3', '4', '0', '9', ".25"},
    {'5', '6', '0', '9', ".5"},
    {'7', '7', '0', '4', ".5"},
    {'7', '7', '5', '9', ".75"},
    {'8', '9', '0', '9', ".75"},
};

const char* QuarterFraction(char t, char h) {
    for (const QuarterRow& row : kQuarterRows)
        if (t >= row.tFirst && t <= row.tLast && h >= row.hFirst && h <= row.hLast) return row.fraction;
    return ".0";  // not reached: the rows cover every pair of digits
}

}  // namespace

double RoundDouble(double value) {
    if (NothingToRound(value)) return value;
    double sign = value < 0.0 ? -1.0 : 1.0;
    CString text = DoubletoString(std::fabs(value), 1, 1, 0);
    int dot = text.Find('.');
    if (dot < 0) return StringtoDouble(text) * sign;

    // A tenth of 1 to 5 goes up to the half, 6 to 9 to the next whole number.
    const bool toHalf = text[dot + 1] <= '5';
    double addition = toHalf ? 0.0 : 1.0;
    return (StringtoDouble(text.Left(dot) + (toHalf ? ".5" : ".0")) + addition) * sign;
}

double RoundDoubleNearestQuarter(double value) {
    if (NothingToRound(value)) return value;
    double sign = value < 0.0 ? -1.0 : 1.0;
    CString text = DoubletoString(std::fabs(value), 2, 1, 0);
    int dot = text.Find('.');
    if (dot < 0) return StringtoDouble(text) * sign;
    return StringtoDouble(text.Left(dot) + QuarterFraction(text[dot + 1], text[dot + 2])) * sign;
}

// Numbers written as text: the system's rounding and blank-zero rules, case by case.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <limits>

#include "KWZUtilities.h"

namespace {

struct WholeCase {
    int value;
    int blankZero;
    const char* text;
};

// Both writers must give the same text for every case; blank-zero empties only a zero, and INT_MIN
// must be written in full.
TEST(InttoStringAndLongtoString, WriteDecimalWithMinusAndBlankZero) {
    const WholeCase cases[] = {
        {42, 0, "42"},        {0, 0, "0"},
        {0, 1, ""},           {-305, 0, "-305"},
        {-305, 1, "-305"},    {7, 1, "7"},
        {INT_MAX, 0, "2147483647"}, {-INT_MAX, 0, "-2147483647"},
        {INT_MIN, 0, "-2147483648"},
    };
    for (const WholeCase& c : cases) {
        EXPECT_EQ(InttoString(c.value, c.blankZero), c.text) << c.value;
        EXPECT_EQ(LongtoString(c.value, c.blankZero), c.text) << c.value;
    }
}

// places is how many fraction digits to write, dropZeroFraction removes a fraction that is all
// zeros, and blankZero empties a written zero.
struct DoubleCase {
    double value;
    LONG places;
    int dropZeroFraction;
    int blankZero;
    const char* text;
};

// Only the first dropped digit decides: 2.449 at one place drops 4 and gives 2.4, with no chained
// rounding through 2.45. A 9 carries into the whole part, so 1.999 becomes 2.00, or 2 when zero
// fractions are dropped.
TEST(DoubletoString, RoundsHalfUpOnTheFirstDroppedDigit) {
    const DoubleCase cases[] = {
        {1.05, 2, 0, 0, "1.05"},
        {-1.25, 1, 0, 0, "-1.3"},
        {0.125, 2, 0, 0, "0.13"},
        {0.29, 2, 0, 0, "0.29"},    // the next digit absorbs 0.28999999...
        {2.449, 1, 0, 0, "2.4"},    // only the first dropped digit counts
        {2.675, 2, 0, 0, "2.67"},   // stored as 2.67499999...
        {1.999, 2, 1, 0, "2"},      // rounding carries into the whole part
        {1.999, 2, 0, 0, "2.00"},
        {9.96, 1, 0, 0, "10.0"},
        {123456789012.5, 1, 0, 0, "123456789012.5"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(DoubletoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

// With no places the fraction is cut off rather than rounded: 5.75 gives 5, and 0.9 gives 0, which
// blank-zero then empties.
TEST(DoubletoString, ZeroPlacesTruncateTheWholePart) {
    const DoubleCase cases[] = {
        {2.7, 0, 0, 0, "2"}, {5.75, 0, 0, 0, "5"}, {-5.75, 0, 0, 0, "-5"}, {0.9, 0, 0, 1, ""},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(DoubletoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

// The zero fraction is dropped only when every fraction digit is zero; blank-zero empties 0 only
// once it is written with no fraction, so 0.0 at two places without dropping stays "0.00".
TEST(DoubletoString, DropsZeroFractionsAndBlanksOnlyTheWholeNumber) {
    const DoubleCase cases[] = {
        {2.5, 2, 0, 0, "2.50"}, {2.5, 2, 1, 0, "2.50"},  // a non-zero fraction keeps its zeros
        {3.0, 2, 1, 0, "3"},    {3.0, 2, 0, 0, "3.00"},
        {0.0, 1, 1, 1, ""},     {0.0, 2, 0, 1, "0.00"},  // blank-zero acts only on a whole number
        {0.0, 2, 1, 1, ""},     {0.0, 2, 1, 0, "0"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(DoubletoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

// A negative value that writes as zero keeps its minus, as in -0.001 at two places giving "-0.00";
// once blanked, the minus goes too.
TEST(DoubletoString, NegativeValuesShowingZeroKeepTheirSign) {
    const DoubleCase cases[] = {
        {-0.001, 2, 1, 0, "-0"},
        {-0.001, 2, 0, 0, "-0.00"},
        {-0.4, 0, 0, 0, "-0"},
        // Blanked, the zero leaves nothing behind: no lone "-".
        {-0.001, 2, 1, 1, ""},
        {-0.4, 0, 0, 1, ""},
        {-0.001, 2, 0, 1, "-0.00"},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(DoubletoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

// Places below 0 count as 0 and above 18 as 18; the whole part is capped at 9223372036854775807,
// the largest 64-bit signed value, infinities included, and NaN is written as zero.
TEST(DoubletoString, OutOfRangeArgumentsAreClampedNotUndefined) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const DoubleCase cases[] = {
        {1.5, -3, 0, 0, "1"},                                  // negative places: none
        {1.25, 40, 0, 0, "1.250000000000000000"},              // at most 18 places
        {1e300, 2, 0, 0, "9223372036854775807.00"},            // the largest whole part
        {inf, 1, 1, 0, "9223372036854775807"},
        {-inf, 0, 0, 0, "-9223372036854775807"},
        {nan, 2, 0, 0, "0.00"},                                // not-a-number writes zero
        {nan, 2, 1, 1, ""},
    };
    for (const DoubleCase& c : cases)
        EXPECT_EQ(DoubletoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

// Same fields as DoubleCase, with places as a plain int.
struct FloatCase {
    float value;
    int places;
    int dropZeroFraction;
    int blankZero;
    const char* text;
};

// Digits are cut, never rounded, from the float's exact value: 0.7f is just below 0.7, so one
// place gives 0.6, and -0.04f cut to 0.0 loses its sign.
TEST(FloattoString, TruncatesAndNeverRounds) {
    const FloatCase cases[] = {
        {2.5f, 1, 0, 0, "2.5"},
        {2.03125f, 2, 0, 0, "2.03"},
        {2.999f, 2, 0, 0, "2.99"},
        {-1.25f, 2, 0, 0, "-1.25"},
        {-0.5f, 1, 0, 0, "-0.5"},
        {0.7f, 1, 0, 0, "0.6"},   // the float's exact value is 0.69999998...
        {-0.04f, 1, 0, 0, "0.0"}, // truncated to zero: no sign left
        {1.05f, 1, 0, 0, "1.0"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(FloattoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

// With zero places one fraction digit is still written, so 5.0f gives "5.0" unless zero fractions
// are dropped.
TEST(FloattoString, DropsZeroFractionsAndBlanksZero) {
    const FloatCase cases[] = {
        {7.0f, 2, 1, 0, "7"},   {7.0f, 2, 0, 0, "7.00"}, {5.0f, 0, 0, 0, "5.0"}, {5.0f, 0, 1, 0, "5"},
        {-3.0f, 1, 1, 0, "-3"}, {0.0f, 2, 1, 1, ""},     {0.0f, 2, 0, 1, "0.00"}, {0.0f, 2, 1, 0, "0"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(FloattoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

// Places are held between 0 and 9, and the scaled value is capped at 2147483647, so 3e9f with no
// places writes 2147483647.0.
TEST(FloattoString, OutOfRangeArgumentsAreClampedNotUndefined) {
    const FloatCase cases[] = {
        {1.5f, 12, 0, 0, "1.500000000"},  // at most 9 places
        {1.5f, -1, 0, 0, "1.0"},          // negative places: none
        {3e9f, 0, 0, 0, "2147483647.0"},  // the largest scaled value
        {-3e9f, 0, 1, 0, "-2147483647"},
        {std::numeric_limits<float>::quiet_NaN(), 2, 0, 0, "0.00"},
    };
    for (const FloatCase& c : cases)
        EXPECT_EQ(FloattoString(c.value, c.places, c.dropZeroFraction, c.blankZero), c.text) << c.value;
}

}  // namespace

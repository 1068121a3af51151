// Rounding to halves (up in magnitude) and to quarters (down in magnitude).
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "KWZUtilities.h"

namespace {

struct RoundCase {
    double value;
    double rounded;
};

// Values move away from zero to the next half, but a fraction under 0.05 above a whole number
// falls back to it: 2.04 gives 2.0, while 2.06 gives 2.5.
TEST(RoundDouble, RaisesTheMagnitudeToTheNextHalf) {
    const RoundCase cases[] = {
        {2.34, 2.5},  {2.66, 3.0},  {2.5, 2.5},   {-1.2, -1.5}, {3.02, 3.0}, {7.0, 7.0},
        {-3.0, -3.0}, {2.95, 3.0},  {2.06, 2.5},  {2.04, 2.0},  {0.04, 0.0}, {0.05, 0.5},
        {-2.6, -3.0}, {1e15 + 0.25, 1e15 + 0.5},
    };
    for (const RoundCase& c : cases) EXPECT_DOUBLE_EQ(RoundDouble(c.value), c.rounded) << c.value;
}

// Values are cut toward zero to a quarter, except within 0.005 below the next quarter: 1.245 gives
// 1.25, while 1.7449 gives 1.5.
TEST(RoundDoubleNearestQuarter, CutsTheMagnitudeDownToTheQuarter) {
    const RoundCase cases[] = {
        {1.37, 1.25}, {1.74, 1.5},   {1.8, 1.75},   {1.2, 1.0},   {-2.6, -2.5}, {1.999, 2.0},
        {0.24, 0.0},  {0.25, 0.25},  {1.245, 1.25}, {1.7449, 1.5}, {1.745, 1.75}, {3.0, 3.0},
        {0.5, 0.5},   {0.99, 0.75},  {-0.1, 0.0},
    };
    for (const RoundCase& c : cases) EXPECT_DOUBLE_EQ(RoundDoubleNearestQuarter(c.value), c.rounded) << c.value;
}

TEST(Rounding, LeavesValuesWithoutAFractionAlone) {
    const double inf = std::numeric_limits<double>::infinity();
    // Infinities, 1e300 and -2^53 have no fraction, so both roundings must return them unchanged
    // rather than overflow on the way.
    for (double value : {inf, -inf, 1e300, -9007199254740992.0}) {
        EXPECT_EQ(RoundDouble(value), value);
        EXPECT_EQ(RoundDoubleNearestQuarter(value), value);
    }
    // NaN must pass through as NaN, not come back as a number.
    EXPECT_TRUE(std::isnan(RoundDouble(std::nan(""))));
    EXPECT_TRUE(std::isnan(RoundDoubleNearestQuarter(std::nan(""))));
}

}  // namespace

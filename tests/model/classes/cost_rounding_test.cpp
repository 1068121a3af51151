// Cost rounding: up in magnitude to the next half point.
#include <gtest/gtest.h>

#include "mechanics/cost_rounding.h"

namespace {

// Only the first decimal decides: 2.96 goes to 3.0 but 0.04 to 0.0. Values already on a half stay
// put, and negatives mirror positives, so -1.3 goes to -1.5.
TEST(RoundByFirstDecimal, RaisesTheMagnitudeToTheNextHalf) {
    const struct {
        double x;
        double expected;
    } cases[] = {{1.3, 1.5}, {1.25, 1.5}, {1.6, 2.0},   {2.96, 3.0},  {3.0, 3.0}, {0.04, 0.0},
                 {-1.3, -1.5}, {-3.0, -3.0}, {1.5, 1.5}, {-15.0, -15.0}, {0.0, 0.0}, {12.1, 12.5}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(RoundByFirstDecimal(c.x), c.expected) << "x = " << c.x;
}

TEST(RoundByFirstDecimal, CarriesAFloatsPrecision) {
    EXPECT_EQ(RoundByFirstDecimal(1234567.3), static_cast<double>(1234567.5f));
}

}  // namespace

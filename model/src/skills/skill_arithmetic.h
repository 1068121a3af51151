// Arithmetic of the skill family's levels, shared by the level rules of the kinds.
// Levels, bonuses and modifiers are LONGs that files and hosts fill freely; their sums
// wrap at 32 bits as the original's did, without overflowing a signed type.
#pragma once
#include <optional>

#include "kwz_wrapping.h"
#include "platform/wintypes.h"


// The whole part of a number of points, held within int (points come from files and
// hosts too); not-a-number gives 0.
inline int WholePoints(double points) {
    if (points != points) return 0;
    if (points <= -2147483648.0) return INT32_MIN;
    if (points >= 2147483647.0) return INT32_MAX;
    return static_cast<int>(points);
}

// One row of a points table: a value at each of a few exact numbers of points, and
// beyond `above` points (strictly) whole points / divisor + add. A divisor of 0 means
// the row has nothing beyond its exact points.
struct PointsRule {
    int count;
    double points[5];
    int at[5];
    double above;
    int divisor;
    int add;
};

// The row's value at these points, or nothing where the row does not cover them.
inline std::optional<int> ApplyPointsRule(const PointsRule& rule, double points) {
    for (int i = 0; i < rule.count; ++i)
        if (points == rule.points[i]) return rule.at[i];
    if (rule.divisor != 0 && points > rule.above) return WholePoints(points) / rule.divisor + rule.add;
    return std::nullopt;
}

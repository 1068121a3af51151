// Arithmetic of the skill family's levels. Levels, bonuses and modifiers are LONGs that
// files and hosts fill freely; their sums wrap at 32 bits as the original's did, without
// overflowing a signed type.
#pragma once
#include <cstdint>

#include "platform/wintypes.h"

inline LONG WrapSum(int64_t a, int64_t b, int64_t c = 0) { return static_cast<LONG>(static_cast<uint32_t>(a + b + c)); }
inline LONG WrapDifference(int64_t a, int64_t b) { return static_cast<LONG>(static_cast<uint32_t>(a - b)); }

// The whole part of a number of points, held within int (points come from files and
// hosts too); not-a-number gives 0.
inline int WholePoints(double points) {
    if (points != points) return 0;
    if (points <= -2147483648.0) return INT32_MIN;
    if (points >= 2147483647.0) return INT32_MAX;
    return static_cast<int>(points);
}

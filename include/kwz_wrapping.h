// The arithmetic of the character model and the rule libraries on the numbers a character
// holds. Bonuses, levels, attributes, modifiers and the IQs a host passes are LONGs that
// character files and hosts fill freely; their sums, differences and products wrap at 32
// bits as the host's 32-bit LONGs do, instead of overflowing a signed type. Every wrapping
// step of the model and the rule libraries is one of these.
//
// The model's protection per hit location clamps at the 32-bit ends instead, for a body
// (location_armor.cpp) as for a transport animal's barding (transport_animal.cpp): it adds
// and subtracts numbers read from the armor's protection texts, not a character's LONGs,
// and a sum that wrapped would turn the heaviest armor into negative protection.
#pragma once
#include <cstdint>

#include "platform/wintypes.h"

// a + b in 32 bits.
inline constexpr LONG WrappingSum(LONG a, LONG b) {
    return static_cast<LONG>(static_cast<uint32_t>(a) + static_cast<uint32_t>(b));
}

// a - b in 32 bits (the most negative b subtracts as well as any other).
inline constexpr LONG WrappingDifference(LONG a, LONG b) {
    return static_cast<LONG>(static_cast<uint32_t>(a) - static_cast<uint32_t>(b));
}

// a × b in 32 bits.
inline constexpr LONG WrappingProduct(LONG a, LONG b) {
    return static_cast<LONG>(static_cast<uint32_t>(a) * static_cast<uint32_t>(b));
}

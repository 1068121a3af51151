// The shared steps of the primitives that need more than a line.
#include "primitives/primitive_steps.h"

#include "KWZUtilities.h"

LONG TruncatedQuotient(double dividend, double divisor) {
    if (divisor == 0.0) return 0;
    const double quotient = dividend / divisor;
    // Also refuses not-a-number, which compares false both ways.
    if (!(quotient > -2147483649.0 && quotient < 2147483648.0)) return 0;
    return static_cast<LONG>(quotient);
}

LONG DescBonusPlusLevel(const CChar_Ad_Disad& item) {
    return WrappingSum(GetDescBonus(item.GetDescription()), item.GetLevel());
}

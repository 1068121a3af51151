// Numbers written as text: whole numbers, and the two fraction formatters with the
// system's own rules (DoubletoString rounds on the first dropped digit, FloattoString
// truncates).
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "KWZUtilities.h"
#include "number_text.h"
#include "platform/crt.h"

namespace kwz_utilities {

CString Int64toString(int64_t value, int blankZero) {
    // Work on the unsigned magnitude so that the most negative value has one too.
    bool negative = value < 0;
    uint64_t magnitude = negative ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
    char digits[24];
    char* start = digits + sizeof digits;
    do {
        *--start = static_cast<char>('0' + magnitude % 10);
        magnitude /= 10;
    } while (magnitude > 0);
    if (negative) *--start = '-';
    std::string_view text(start, static_cast<size_t>(digits + sizeof digits - start));
    if (blankZero && text == std::string_view("0")) return CString();
    return CString(text);
}

double PowerOfTen(size_t n) {
    double result = 1.0;
    for (size_t i = 0; i < n && std::isfinite(result); ++i) result *= 10.0;
    return result;
}

}  // namespace kwz_utilities

using kwz_utilities::Int64toString;

namespace {

// The fraction's digits with leading zeros up to `places` digits (at least one digit).
CString PaddedFraction(int64_t fraction, int places) {
    CString digits = Int64toString(fraction, 0);
    if (digits.GetLength() < places) return CString('0', places - digits.GetLength()) + digits;
    return digits;
}

// The magnitude truncated toward zero, kept within `limit` (not-a-number reads as 0).
int64_t TruncateWithin(double magnitude, int64_t limit) {
    if (std::isnan(magnitude)) return 0;
    if (magnitude >= static_cast<double>(limit)) return limit;
    return static_cast<int64_t>(magnitude);
}

}  // namespace

CString InttoString(int value, int blankZero) {
    char buffer[34];
    CString text(_itoa(value, buffer, 10));
    if (blankZero && text == "0") return CString();
    return text;
}

CString LongtoString(LONG value, int blankZero) { return Int64toString(value, blankZero); }

CString DoubletoString(double value, LONG places, int dropZeroFraction, int blankZero) {
    constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();
    places = std::clamp<LONG>(places, 0, 18);
    bool negative = value < 0.0;
    double magnitude = negative ? -value : value;
    double scale = kwz_utilities::PowerOfTen(static_cast<size_t>(places));

    int64_t whole = TruncateWithin(magnitude, kLargest);
    int64_t fraction = 0;
    if (std::isfinite(magnitude) && whole < kLargest) {
        double r = (magnitude - static_cast<double>(whole)) * scale;
        fraction = static_cast<int64_t>(r);
        // Round on the first dropped digit only; it also absorbs the representation
        // error of values such as 0.29.
        int64_t next = static_cast<int64_t>((r - static_cast<double>(fraction)) * 10.0);
        if (next >= 5) ++fraction;
        if (places >= 1 && static_cast<double>(fraction) >= scale) {
            ++whole;
            fraction = 0;
        }
    }

    CString sign = negative ? "-" : "";
    if (places == 0 || (fraction == 0 && dropZeroFraction)) {
        // With 0 places the fraction is dropped, never rounded into the whole part.
        CString wholeText = Int64toString(whole, blankZero);
        if (wholeText.IsEmpty()) return CString();  // a blanked zero carries no lone "-"
        return sign + wholeText;
    }
    return sign + Int64toString(whole, 0) + "." + PaddedFraction(fraction, places);
}

CString FloattoString(float value, int places, int dropZeroFraction, int blankZero) {
    constexpr int64_t kLargest = std::numeric_limits<LONG>::max();
    places = std::clamp(places, 0, 9);
    LONG scale = 1;
    for (int i = 0; i < places; ++i) scale *= 10;

    // Scaled in double precision from the float's exact value, then truncated.
    double scaled = static_cast<double>(value) * scale;
    int64_t magnitude = TruncateWithin(std::fabs(scaled), kLargest);
    LONG n = static_cast<LONG>(scaled < 0.0 ? -magnitude : magnitude);
    LONG whole = n / scale;
    LONG fraction = n % scale;

    if (fraction == 0 && dropZeroFraction) return InttoString(whole, blankZero);
    CString sign = n < 0 ? "-" : "";
    return sign + Int64toString(std::abs(whole), 0) + "." + PaddedFraction(std::abs(fraction), places);
}

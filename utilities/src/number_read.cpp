// Text read as numbers. StringtoInt and StringtoFloat stop at the first character that is
// no digit, as the runtime library's atoi does; StringtoLong and StringtoDouble read
// every digit of their part and skip every other character.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string_view>

#include "KWZUtilities.h"
#include "number_text.h"

namespace kwz_utilities {

std::string_view FirstWord(std::string_view text) {
    size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    text.remove_prefix(first);
    return text.substr(0, text.find(' '));
}

}  // namespace kwz_utilities

namespace {

using kwz_utilities::FirstWord;

constexpr int64_t kLongMax = std::numeric_limits<LONG>::max();

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsCrtSpace(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// atoi: leading white space, an optional sign, then digits up to the first other
// character; saturates at the int range instead of overflowing.
int ReadAtoi(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsCrtSpace(text[i])) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '-' || text[i] == '+')) negative = text[i++] == '-';
    const int64_t limit = negative ? kLongMax + 1 : kLongMax;
    int64_t value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) value = std::min(value * 10 + (text[i] - '0'), limit);
    return static_cast<int>(negative ? -value : value);
}

// StringtoDouble's reading of one part: up to 9 characters with StringtoLong; a longer
// part is its first 9 characters times 10 for every further character, plus the rest,
// which is read the same way (worked 9 characters at a time, so no text is too long).
double ReadPart(std::string_view part) {
    double value = 0.0;
    for (size_t at = 0; at < part.size(); at += 9) {
        std::string_view piece = part.substr(at, 9);
        value = value * kwz_utilities::PowerOfTen(piece.size()) + StringtoLong(CString(piece));
    }
    return value;
}

// Digits this far behind the "." cannot change a double; a longer fraction text is cut
// here so that its power of ten stays finite.
constexpr size_t kMaxFractionText = 300;

}  // namespace

int StringtoInt(CString text) { return ReadAtoi(text.str()); }

LONG StringtoLong(CString text) {
    std::string_view s = text.str();
    // The sign comes from the very first character, before the blanks are dropped.
    const bool negative = !s.empty() && s.front() == '-';
    const int64_t limit = negative ? kLongMax + 1 : kLongMax;
    int64_t value = 0;
    for (char c : FirstWord(s))
        if (IsDigit(c)) value = std::min(value * 10 + (c - '0'), limit);
    return static_cast<LONG>(negative ? -value : value);
}

double StringtoDouble(CString text) {
    std::string_view s = FirstWord(text.str());
    double sign = 1.0;
    if (!s.empty() && s.front() == '-') {
        s.remove_prefix(1);
        sign = -1.0;
    }
    size_t dot = s.find('.');
    double value = ReadPart(s.substr(0, dot));
    if (dot != std::string_view::npos) {
        std::string_view fraction = s.substr(dot + 1, kMaxFractionText);
        value += ReadPart(fraction) / kwz_utilities::PowerOfTen(fraction.size());
    }
    return value * sign;
}

float StringtoFloat(CString text) {
    std::string_view s = FirstWord(text.str());
    const bool negative = !s.empty() && s.front() == '-';
    size_t dot = s.find('.');
    if (dot == std::string_view::npos) return static_cast<float>(ReadAtoi(s));

    float whole = std::fabs(static_cast<float>(ReadAtoi(s.substr(0, dot))));
    // A 32-bit power of ten holds up to 9 fraction characters.
    std::string_view fractionText = s.substr(dot + 1, 9);
    LONG divisor = 1;
    for (size_t i = 0; i < fractionText.size(); ++i) divisor *= 10;
    float fraction = static_cast<float>(ReadAtoi(fractionText)) / static_cast<float>(divisor);
    float magnitude = whole + std::fabs(fraction);
    return negative ? -magnitude : magnitude;
}

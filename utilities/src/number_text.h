// Pieces the converters share inside the library (not exported).
#pragma once
#include <cstdint>
#include <string_view>

#include "platform/cstring.h"

namespace kwz_utilities {

// A signed 64-bit whole number in decimal, "-" before a negative value; "0" becomes the
// empty text when blankZero is set. The whole part of DoubletoString is written with it.
CString Int64toString(int64_t value, int blankZero);

// 10 to the power n as a double, exact up to 10^22; infinite far beyond the double range.
double PowerOfTen(size_t n);

// The text with its leading blanks (" " only) skipped and cut before its next blank.
std::string_view FirstWord(std::string_view text);

}  // namespace kwz_utilities

// Text conversions between our UTF-8 strings and the encodings of stored files:
// Windows-1252 (the original program's code page) and UTF-16LE (the archive's Unicode
// string form).
//
// Windows-1252 leaves five bytes undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D); they stand
// for the control characters of the same number (U+0081 ...) both ways, so every byte
// has a character and every byte string survives a round trip.
//
// Text that is not valid UTF-8 is kept byte for byte through UTF-16: each byte that
// does not start a valid sequence becomes the lone surrogate U+DC00 + byte
// (U+DC80..U+DCFF), and such a lone surrogate turns back into that byte.
#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/api.h"

// Windows-1252 bytes to UTF-8; never fails.
KWZ_PLATFORM_API std::string Win1252ToUtf8(std::string_view bytes);

// UTF-8 to Windows-1252. False (and `out` unspecified) when the text is not valid
// UTF-8 or holds a character that Windows-1252 cannot hold.
KWZ_PLATFORM_API bool Utf8ToWin1252(std::string_view text, std::string& out);

// The length in bytes of the well-formed UTF-8 sequence that starts at text[at]; 0 when
// none does (a stray byte, a sequence cut short, an overlong form, a surrogate or a code
// point beyond U+10FFFF), and when at lies at or beyond the end.
KWZ_PLATFORM_API size_t Utf8SequenceLength(std::string_view text, size_t at);

// UTF-8 to UTF-16, invalid bytes kept as U+DC80..U+DCFF; never fails.
KWZ_PLATFORM_API std::u16string Utf8ToUtf16(std::string_view text);

// UTF-16 to UTF-8: lone U+DC80..U+DCFF give back their byte, any other lone surrogate
// becomes U+FFFD; never fails.
KWZ_PLATFORM_API std::string Utf16ToUtf8(std::u16string_view text);

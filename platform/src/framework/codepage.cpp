// Windows-1252, UTF-8 and UTF-16 conversions of stored texts.
#include "platform/codepage.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace {

// The characters of Windows-1252 bytes 0x80..0x9F; the five undefined bytes stand for
// the control characters of their own number.
constexpr std::array<char32_t, 32> kHighControls = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,   // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,   // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,   // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};  // 98-9F

char32_t Win1252Char(unsigned char b) { return (b >= 0x80 && b < 0xA0) ? kHighControls[b - 0x80] : b; }

// The byte for a character, or -1 when Windows-1252 has none.
int Win1252Byte(char32_t c) {
    if (c < 0x80 || (c >= 0xA0 && c <= 0xFF)) return static_cast<int>(c);
    for (size_t i = 0; i < kHighControls.size(); ++i)
        if (kHighControls[i] == c) return static_cast<int>(0x80 + i);
    return -1;
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// Valid UTF-8 sequences (RFC 3629): for each lead byte range, the sequence length and
// the allowed range of the second byte (later bytes are always 0x80..0xBF).
struct Utf8Lead {
    unsigned char first, last;
    int length;
    unsigned char secondMin, secondMax;
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0xC2, 0xDF, 2, 0x80, 0xBF},
    {0xE0, 0xE0, 3, 0xA0, 0xBF},  // no overlong forms
    {0xE1, 0xEC, 3, 0x80, 0xBF},
    {0xED, 0xED, 3, 0x80, 0x9F},  // no surrogates
    {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF},  // no overlong forms
    {0xF1, 0xF3, 4, 0x80, 0xBF},
    {0xF4, 0xF4, 4, 0x80, 0x8F},  // nothing above U+10FFFF
};

// Decodes one character at text[i]; returns its length in bytes, or 0 when the byte
// there does not start a valid sequence.
int DecodeUtf8(std::string_view text, size_t i, char32_t& c) {
    unsigned char b = static_cast<unsigned char>(text[i]);
    if (b < 0x80) {
        c = b;
        return 1;
    }
    for (const Utf8Lead& lead : kUtf8Leads) {
        if (b < lead.first || b > lead.last) continue;
        if (text.size() - i < static_cast<size_t>(lead.length)) return 0;
        unsigned char b1 = static_cast<unsigned char>(text[i + 1]);
        if (b1 < lead.secondMin || b1 > lead.secondMax) return 0;
        c = b & (0x7F >> lead.length);
        for (int k = 1; k < lead.length; ++k) {
            unsigned char bk = static_cast<unsigned char>(text[i + k]);
            if ((bk & 0xC0) != 0x80) return 0;
            c = (c << 6) | (bk & 0x3F);
        }
        return lead.length;
    }
    return 0;
}

bool IsAscii(std::string_view text) {
    return std::all_of(text.begin(), text.end(), [](char ch) { return static_cast<unsigned char>(ch) < 0x80; });
}

}  // namespace

std::string Win1252ToUtf8(std::string_view bytes) {
    if (IsAscii(bytes)) return std::string(bytes);
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    for (char ch : bytes) AppendUtf8(out, Win1252Char(static_cast<unsigned char>(ch)));
    return out;
}

bool Utf8ToWin1252(std::string_view text, std::string& out) {
    out.clear();
    if (IsAscii(text)) {
        out.assign(text);
        return true;
    }
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        int n = DecodeUtf8(text, i, c);
        if (n == 0) return false;
        int b = Win1252Byte(c);
        if (b < 0) return false;
        out += static_cast<char>(b);
        i += static_cast<size_t>(n);
    }
    return true;
}

size_t Utf8SequenceLength(std::string_view text, size_t at) {
    char32_t c;
    return at < text.size() ? static_cast<size_t>(DecodeUtf8(text, at, c)) : 0;
}

std::u16string Utf8ToUtf16(std::string_view text) {
    std::u16string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        char32_t c;
        int n = DecodeUtf8(text, i, c);
        if (n == 0) {  // keep the stray byte as a lone low surrogate
            out += static_cast<char16_t>(0xDC00 + static_cast<unsigned char>(text[i]));
            ++i;
            continue;
        }
        if (c >= 0x10000) {
            c -= 0x10000;
            out += static_cast<char16_t>(0xD800 + (c >> 10));
            out += static_cast<char16_t>(0xDC00 + (c & 0x3FF));
        } else {
            out += static_cast<char16_t>(c);
        }
        i += static_cast<size_t>(n);
    }
    return out;
}

std::string Utf16ToUtf8(std::u16string_view text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char32_t u = text[i];
        if (u >= 0xD800 && u <= 0xDBFF && i + 1 < text.size() && text[i + 1] >= 0xDC00 && text[i + 1] <= 0xDFFF) {
            AppendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (text[i + 1] - 0xDC00));
            ++i;
        } else if (u >= 0xDC80 && u <= 0xDCFF) {
            out += static_cast<char>(u - 0xDC00);  // a byte kept from text that was not UTF-8
        } else if (u >= 0xD800 && u <= 0xDFFF) {
            AppendUtf8(out, 0xFFFD);
        } else {
            AppendUtf8(out, u);
        }
    }
    return out;
}

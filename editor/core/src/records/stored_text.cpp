// Stored lists, text lengths and the letters a stored text shows.
#include "editor/records/stored_text.h"

#include <string>
#include <string_view>

#include "platform/codepage.h"

std::vector<CString> SplitStoredList(const CString& text) {
    std::vector<CString> entries;
    if (text.IsEmpty()) return entries;
    CString rest = text;
    for (int slash = rest.Find('/'); slash >= 0; slash = rest.Find('/')) {
        entries.push_back(rest.Left(slash));
        rest = rest.Mid(slash + 1);
    }
    entries.push_back(rest);
    return entries;
}

CString JoinStoredList(const std::vector<CString>& entries) {
    CString joined;
    for (const CString& entry : entries) joined += entry + "/";
    return joined.Left(joined.GetLength() - 1);
}

namespace {

// The well-formed UTF-8 sequences by their first byte: their length and the range of
// their second byte (which rules out overlong forms, surrogates and code points beyond
// U+10FFFF); every later byte lies in 80..BF.
struct Utf8Lead {
    unsigned char first, last;
    size_t length;
    unsigned char secondLow, secondHigh;
};
constexpr Utf8Lead kUtf8Leads[] = {
    {0x00, 0x7F, 1, 0x00, 0x00}, {0xC2, 0xDF, 2, 0x80, 0xBF}, {0xE0, 0xE0, 3, 0xA0, 0xBF},
    {0xE1, 0xEC, 3, 0x80, 0xBF}, {0xED, 0xED, 3, 0x80, 0x9F}, {0xEE, 0xEF, 3, 0x80, 0xBF},
    {0xF0, 0xF0, 4, 0x90, 0xBF}, {0xF1, 0xF3, 4, 0x80, 0xBF}, {0xF4, 0xF4, 4, 0x80, 0x8F},
};

// The length of the well-formed sequence that starts at text[at]; 0 when none does.
size_t SequenceLength(std::string_view text, size_t at) {
    const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
    for (const Utf8Lead& lead : kUtf8Leads) {
        if (byte(at) < lead.first || byte(at) > lead.last) continue;
        if (lead.length == 1) return 1;
        if (text.size() - at < lead.length) return 0;
        if (byte(at + 1) < lead.secondLow || byte(at + 1) > lead.secondHigh) return 0;
        for (size_t i = 2; i < lead.length; ++i)
            if (byte(at + i) < 0x80 || byte(at + i) > 0xBF) return 0;
        return lead.length;
    }
    return 0;
}

// The byte after the character that starts at text[at]: a byte of no sequence is a
// character of its own.
size_t NextCharacter(std::string_view text, size_t at) {
    const size_t length = SequenceLength(text, at);
    return at + (length ? length : 1);
}

}  // namespace

int CharacterCount(const CString& text) {
    const std::string_view bytes = text.str();
    int count = 0;
    for (size_t at = 0; at < bytes.size(); at = NextCharacter(bytes, at)) ++count;
    return count;
}

CString FirstCharacters(const CString& text, int count) {
    const std::string_view bytes = text.str();
    size_t at = 0;
    for (int taken = 0; taken < count && at < bytes.size(); ++taken) at = NextCharacter(bytes, at);
    return text.Left(static_cast<int>(at));
}

CString ShownText(const CString& text) {
    const std::string_view bytes = text.str();
    std::string shown;
    bool stray = false;
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = SequenceLength(bytes, at);
        if (length) {
            shown.append(bytes.substr(at, length));
            at += length;
        } else {
            shown += Win1252ToUtf8(bytes.substr(at, 1));
            stray = true;
            ++at;
        }
    }
    return stray ? CString(shown) : text;
}

// Stored texts: their encoding, their line breaks, their letters, lengths and lists.
#include "editor/records/stored_text.h"

#include <string>
#include <string_view>

#include "platform/codepage.h"

namespace {

enum class TextEncoding { Utf8, Windows1252 };

// The one decision on a stored text's encoding: UTF-8 only when it is well formed as a
// whole, so a Windows-1252 text whose bytes happen to hold a UTF-8 sequence keeps every
// letter.
TextEncoding EncodingOf(std::string_view bytes) {
    for (size_t at = 0; at < bytes.size();) {
        const size_t length = Utf8SequenceLength(bytes, at);
        if (length == 0) return TextEncoding::Windows1252;
        at += length;
    }
    return TextEncoding::Utf8;
}

// The byte after the character that starts at bytes[at] in a text of this encoding.
size_t NextCharacter(std::string_view bytes, size_t at, TextEncoding encoding) {
    return at + (encoding == TextEncoding::Utf8 ? Utf8SequenceLength(bytes, at) : 1);
}

constexpr std::string_view kLf = "\n";
constexpr std::string_view kCrLf = "\r\n";

// The line break an edit of stored writes: LF when stored breaks its lines with LF alone.
std::string_view LineBreakOf(std::string_view stored) {
    return stored.find('\n') != std::string_view::npos && stored.find('\r') == std::string_view::npos ? kLf : kCrLf;
}

// text with each line break (CR LF, or a CR or a LF alone) written as lineBreak.
CString WithLineBreaks(const CString& text, std::string_view lineBreak) {
    const std::string_view bytes = text.str();
    if (lineBreak == kLf && bytes.find('\r') == std::string_view::npos) return text;
    std::string written;
    written.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size(); ++at) {
        if (bytes[at] != '\r' && bytes[at] != '\n') {
            written += bytes[at];
            continue;
        }
        if (bytes[at] == '\r' && at + 1 < bytes.size() && bytes[at + 1] == '\n') ++at;
        written += lineBreak;
    }
    return CString(std::move(written));
}

}  // namespace

CString ShownText(const CString& stored) {
    const std::string_view bytes = stored.str();
    if (EncodingOf(bytes) == TextEncoding::Windows1252) return WithLineBreaks(CString(Win1252ToUtf8(bytes)), kLf);
    return WithLineBreaks(stored, kLf);
}

CString EditedText(const CString& stored, const CString& letters) {
    if (WithLineBreaks(letters, kLf) == ShownText(stored)) return stored;
    return WithLineBreaks(letters, LineBreakOf(stored.str()));
}

int CharacterCount(const CString& stored) {
    const std::string_view bytes = stored.str();
    const TextEncoding encoding = EncodingOf(bytes);
    int count = 0;
    for (size_t at = 0; at < bytes.size(); at = NextCharacter(bytes, at, encoding)) ++count;
    return count;
}

CString FirstCharacters(const CString& text, int count) {
    const std::string_view bytes = text.str();
    const TextEncoding encoding = EncodingOf(bytes);
    size_t at = 0;
    for (int taken = 0; taken < count && at < bytes.size(); ++taken) at = NextCharacter(bytes, at, encoding);
    return text.Left(static_cast<int>(at));
}

std::vector<CString> SplitStoredList(const CString& stored) {
    std::vector<CString> entries;
    if (stored.IsEmpty()) return entries;
    const CString letters = ShownText(stored);
    std::string_view rest = letters.str();
    for (size_t slash = rest.find('/'); slash != std::string_view::npos; slash = rest.find('/')) {
        entries.emplace_back(rest.substr(0, slash));
        rest.remove_prefix(slash + 1);
    }
    entries.emplace_back(rest);
    return entries;
}

CString JoinStoredList(const CString& stored, const std::vector<CString>& entries) {
    CString joined;
    for (const CString& entry : entries) joined += entry + "/";
    return EditedText(stored, joined.Left(joined.GetLength() - 1));
}

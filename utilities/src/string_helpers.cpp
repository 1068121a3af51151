// Small text operations: containment, replacing and counting occurrences, splitting a
// token off a list, and the bonus a description carries in parentheses.
#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "KWZUtilities.h"

int StringIn(CString sought, CString searched) { return searched.Find(sought) >= 0 ? 1 : 0; }

namespace {

// Bounds past which a replacing loop whose replacement is not shorter than the sought
// text is taken for one that never ends: no text of the system comes near them.
constexpr LONG kMaxReplacements = LONG{1} << 20;
constexpr size_t kMaxReplacedLength = size_t{1} << 20;

// The replacing loop: replace the first occurrence, search again from the start. After a
// replacement no occurrence lies wholly before it, so the next search starts where one can
// overlap it (sought length - 1 characters back), which gives the same first occurrence.
// The text is kept split at the search position (what lies before it, and the rest in
// reverse order), so a step costs what the replacement and its neighbourhood cost.
// Nothing when the loop passes the bounds above.
std::optional<std::string> ReplaceSearchingAgain(std::string_view text, std::string_view from, std::string_view to,
                                                 LONG maximum) {
    const bool mayRunAway = to.size() >= from.size();  // a shortening loop always ends
    std::string before;
    std::string rest(text.rbegin(), text.rend());
    auto occursHere = [&] {
        if (rest.size() < from.size()) return false;
        for (size_t i = 0; i < from.size(); ++i)
            if (rest[rest.size() - 1 - i] != from[i]) return false;
        return true;
    };
    for (LONG count = 0; maximum < 0 || count < maximum; ++count) {
        while (rest.size() >= from.size() && !occursHere()) {
            before.push_back(rest.back());
            rest.pop_back();
        }
        if (rest.size() < from.size()) break;
        if (mayRunAway && (count == kMaxReplacements ||
                           before.size() + rest.size() - from.size() + to.size() > kMaxReplacedLength))
            return std::nullopt;
        rest.resize(rest.size() - from.size());
        rest.append(to.rbegin(), to.rend());
        for (size_t back = std::min(from.size() - 1, before.size()); back > 0; --back) {
            rest.push_back(before.back());
            before.pop_back();
        }
    }
    before.append(rest.rbegin(), rest.rend());
    return before;
}

// Replaces from left to right without searching a replacement again: what a loop that
// would never end gives instead.
std::string ReplaceInOnePass(std::string_view text, std::string_view from, std::string_view to, LONG maximum) {
    std::string result;
    size_t start = 0;
    for (LONG count = 0; maximum < 0 || count < maximum; ++count) {
        const size_t hit = text.find(from, start);
        if (hit == std::string_view::npos) break;
        result.append(text.substr(start, hit - start)).append(to);
        start = hit + from.size();
    }
    return result.append(text.substr(start));
}

}  // namespace

CString ReplaceString(CString text, CString sought, CString replacement, LONG maximum) {
    if (sought.IsEmpty()) return text;
    const std::string_view from = sought.str();
    const std::string_view to = replacement.str();
    // Without a limit, a replacement that holds the sought text always leaves one to find.
    const bool endless = maximum < 0 && to.find(from) != std::string_view::npos;
    std::optional<std::string> replaced;
    if (!endless) replaced = ReplaceSearchingAgain(text.str(), from, to, maximum);
    if (!replaced) replaced = ReplaceInOnePass(text.str(), from, to, maximum);
    return CString(std::move(*replaced));
}

LONG GetNumberOfOccurrences(CString text, CString sought) {
    if (sought.IsEmpty()) return 0;
    LONG count = 0;
    // Each search starts one character after the previous match, so overlaps count.
    for (int hit = text.Find(sought); hit >= 0; hit = text.Find(sought, hit + 1)) ++count;
    return count;
}

int StringToken(CString* source, CString* token, CString delimiter) {
    if (source == nullptr || token == nullptr) return -1;
    int p = delimiter.IsEmpty() ? -1 : source->Find(delimiter);
    if (p < 0) {
        *token = *source;
        source->Empty();
        return -1;
    }
    *token = source->Left(p);
    *source = source->Mid(p + 1);  // only the delimiter's first character is taken off
    return p;
}

LONG GetDescBonus(CString description) {
    int close = description.Find(')');
    int open = description.Find('(');
    int count = close - open - 1;
    return StringtoLong(count > 0 ? description.Mid(open + 1, count) : CString());
}

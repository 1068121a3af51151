// Small text operations: containment, replacing and counting occurrences, splitting a
// token off a list, and the bonus a description carries in parentheses.
#include <algorithm>
#include <string>

#include "KWZUtilities.h"

int StringIn(CString sought, CString searched) { return searched.Find(sought) >= 0 ? 1 : 0; }

CString ReplaceString(CString text, CString sought, CString replacement, LONG maximum) {
    if (sought.IsEmpty()) return text;
    std::string s = text.str();
    const std::string& from = sought.str();
    const std::string& to = replacement.str();
    // A shorter replacement: search again from the earliest place where the change can
    // have made a new occurrence, which gives what searching from the start gives (the
    // text before it has none). Otherwise go on after the replacement, so text that a
    // replacement produces is never searched again and the loop always ends.
    const bool shrinks = to.size() < from.size();
    LONG count = 0;
    size_t start = 0;
    for (size_t hit; (maximum < 0 || count < maximum) && (hit = s.find(from, start)) != std::string::npos; ++count) {
        s.replace(hit, from.size(), to);
        start = shrinks ? hit - std::min(hit, from.size() - 1) : hit + to.size();
    }
    return CString(std::move(s));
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

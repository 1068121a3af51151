// The editor's one text order and its list searches.
#include "editor/tables/list_order.h"

#include <algorithm>

namespace {

// Folds only A to Z. Bytes from 128 up, such as the parts of a UTF-8 letter, stay as they are, so
// "É" and "é" differ.
unsigned char FoldAscii(char c) {
    unsigned char u = static_cast<unsigned char>(c);
    return u >= 'A' && u <= 'Z' ? static_cast<unsigned char>(u - 'A' + 'a') : u;
}

// The first count characters of a and b are equal without regard to ASCII case.
bool SameIgnoringCase(const std::string& a, const std::string& b, size_t count) {
    // The caller must make sure that both a and b hold at least count characters.
    return std::equal(a.begin(), a.begin() + static_cast<std::ptrdiff_t>(count), b.begin(),
                      [](char x, char y) { return FoldAscii(x) == FoldAscii(y); });
}

}  // namespace

// Compares with case folded first, then breaks ties by plain byte order. "abc" and "ABC" are
// therefore never equivalent: "ABC" comes first, since 'A' < 'a', and the order stays a strict
// weak ordering.
bool EditorTextLess(const CString& a, const CString& b) {
    const std::string& x = a.str();
    const std::string& y = b.str();
    auto folded = [](char l, char r) { return FoldAscii(l) < FoldAscii(r); };
    if (std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(), folded)) return true;
    if (std::lexicographical_compare(y.begin(), y.end(), x.begin(), x.end(), folded)) return false;
    return x < y;
}

// The first entry that starts with name, in any case, e.g. "sk" finds "Skills". An empty name
// matches nothing and gives -1.
int FindEntryByPrefix(const std::vector<CString>& entries, const CString& name) {
    if (name.IsEmpty()) return -1;
    const std::string& prefix = name.str();
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i].str();
        if (entry.size() >= prefix.size() && SameIgnoringCase(prefix, entry, prefix.size())) return static_cast<int>(i);
    }
    return -1;
}

// The same length and the same letters apart from ASCII case, e.g. "skill" finds "Skill". An empty
// text finds the first empty entry.
int FindEntryExact(const std::vector<CString>& entries, const CString& text) {
    for (size_t i = 0; i < entries.size(); ++i) {
        const std::string& entry = entries[i].str();
        if (entry.size() == text.str().size() && SameIgnoringCase(text.str(), entry, entry.size()))
            return static_cast<int>(i);
    }
    return -1;
}

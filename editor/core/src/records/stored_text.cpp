// Stored lists and text lengths.
#include "records/stored_text.h"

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

int CharacterCount(const CString& text) {
    int count = 0;
    for (char c : text.str())
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++count;  // not a continuation byte
    return count;
}

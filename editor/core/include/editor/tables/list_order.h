// The one order of the editor's sorted lists and combo boxes, the prefix search by which
// a combo box finds the entry of a name, and the whole-text search of the duplicate
// tests: all compare ASCII letters without regard to case, so every list sorts and finds
// alike.
#pragma once
#include <vector>

#include "platform/cstring.h"

// a before b: compared without regard to ASCII case; texts equal that way are ordered
// byte by byte, so the order is total and does not depend on the order of adding.
bool EditorTextLess(const CString& a, const CString& b);

// The index of the first entry, from the top, that begins with name compared without
// regard to ASCII case; -1 when none does. An empty name selects nothing.
int FindEntryByPrefix(const std::vector<CString>& entries, const CString& name);

// The index of the first entry equal to text as a whole, compared without regard to
// ASCII case; -1 when none is.
int FindEntryExact(const std::vector<CString>& entries, const CString& text);

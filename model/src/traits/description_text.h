// Reading an item's description text: the part before the detail in parentheses that
// the identity tests of advantages and modifiers ignore.
#pragma once
#include "platform/cstring.h"

// The description without the blank before its first "(" and all that follows
// (Ally (15 or less) gives Ally); a description without "(" comes back whole.
CString CutBeforeParentheses(const CString& description);

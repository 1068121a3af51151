// Reading an item's description text.
#include "traits/description_text.h"

CString CutBeforeParentheses(const CString& description) {
    const int open = description.Find('(');
    if (open < 0) return description;
    return description.Left(open - 1);
}

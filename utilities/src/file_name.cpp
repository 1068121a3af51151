// Cleaning a name (a character's name, say) so that it can serve as a file name.
#include "KWZUtilities.h"

namespace {

struct Replacement {
    const char* sought;
    const char* replacement;
};

// Applied in this order, each to every occurrence.
constexpr Replacement kUnwantedStuff[] = {
    {",", ""},        {";", ""},         {":", ""},          {"'", ""},          {"[", ""},
    {"]", ""},        {"{", ""},         {"}", ""},          {"*", ""},          {"&", ""},
    {"Sir ", ""},     {"King ", ""},     {"Queen ", ""},     {"Prince ", ""},    {"Princess ", ""},
    {"Duke ", ""},    {"Dutchess ", ""}, {"Son ", ""},       {"Daughter ", ""},  {"-", ""},
    {"General ", ""}, {"Admiral ", ""},  {"Corporal ", ""},  {"Private ", ""},   {"Sargeant ", ""},
    {" of ", " "},    {" the ", " "},
};

// Last, beyond the classic list, the folder separators: a name holding one cannot be a
// file name.
constexpr Replacement kFolderSeparators[] = {
    {"/", ""},
    {"\\", ""},
};

template <size_t N>
CString Apply(CString name, const Replacement (&rows)[N]) {
    for (const Replacement& row : rows) name = ReplaceString(name, row.sought, row.replacement, -1);
    return name;
}

}  // namespace

CString RemoveUnwantedStuffFromFileName(CString name) {
    return Apply(Apply(name, kUnwantedStuff), kFolderSeparators);
}

// The fixed spell sets of the set-count tests, and the test. A set is runs of spell IDs of
// one book each; sets overlap ((#24, 140) is in E and F, (#24, 132) in E and J).
#include "kwz_codes.h"
#include "model/skill.h"
#include "prereq_entries.h"
#include "prereq_tests.h"

namespace {

constexpr PrereqSpellRange kSetA[] = {
    {&BOOK_5, 12, 12}, {&BOOK_5, 40, 40}, {&BOOK_30, 119, 119}, {&BOOK_30, 303, 303},
    {&BOOK_24, 80, 80}, {&BOOK_24, 105, 105}, {&BOOK_24, 190, 190}, {&BOOK_24, 241, 241},
};
constexpr PrereqSpellRange kSetB[] = {{&BOOK_30, 257, 259}};
constexpr PrereqSpellRange kSetC[] = {
    {&BOOK_5, 52, 53}, {&BOOK_30, 108, 112}, {&BOOK_24, 157, 162},
};
constexpr PrereqSpellRange kSetD[] = {{&BOOK_5, 3, 5}, {&BOOK_30, 4, 6}, {&BOOK_24, 2, 7}};
constexpr PrereqSpellRange kSetE[] = {
    {&BOOK_5, 16, 16},     {&BOOK_5, 22, 22},     {&BOOK_5, 24, 24},     {&BOOK_5, 33, 33},
    {&BOOK_5, 42, 42},     {&BOOK_5, 91, 91},     {&BOOK_5, 94, 94},     {&BOOK_5, 97, 97},
    {&BOOK_30, 148, 151},  {&BOOK_30, 309, 309},  {&BOOK_24, 118, 118},  {&BOOK_24, 125, 125},
    {&BOOK_24, 132, 132},  {&BOOK_24, 140, 140},  {&BOOK_24, 189, 189},  {&BOOK_24, 193, 193},
    {&BOOK_24, 222, 222},
};
constexpr PrereqSpellRange kSetF[] = {{&BOOK_24, 140, 146}};
constexpr PrereqSpellRange kSetG[] = {{&BOOK_30, 57, 57}, {&BOOK_24, 120, 120}, {&BOOK_24, 362, 363}};
constexpr PrereqSpellRange kSetH[] = {
    {&BOOK_5, 13, 13},    {&BOOK_5, 25, 25},    {&BOOK_5, 34, 34},    {&BOOK_5, 44, 44},
    {&BOOK_30, 56, 56},   {&BOOK_30, 194, 194}, {&BOOK_30, 306, 306}, {&BOOK_24, 253, 253},
};
constexpr PrereqSpellRange kSetI[] = {{&BOOK_24, 316, 318}};
constexpr PrereqSpellRange kSetJ[] = {{&BOOK_24, 131, 139}};

bool IsMember(const PrereqSpellSet& set, const CChar_Skill_Base& entry) {
    const LONG id = entry.GetID();
    bool inRange = false;
    for (const PrereqSpellRange& range : set.members) inRange = inRange || (id >= range.first && id <= range.last);
    if (!inRange) return false;  // the ID alone rules nearly every entry out
    const CString source = entry.GetSource();
    for (const PrereqSpellRange& range : set.members)
        if (id >= range.first && id <= range.last && *range.source == source) return true;
    return false;
}

}  // namespace

constinit const PrereqSpellSet PrereqSpellSetA{"A", kSetA};
constinit const PrereqSpellSet PrereqSpellSetB{"B", kSetB};
constinit const PrereqSpellSet PrereqSpellSetC{"C", kSetC};
constinit const PrereqSpellSet PrereqSpellSetD{"D", kSetD};
constinit const PrereqSpellSet PrereqSpellSetE{"E", kSetE};
constinit const PrereqSpellSet PrereqSpellSetF{"F", kSetF};
constinit const PrereqSpellSet PrereqSpellSetG{"G", kSetG};
constinit const PrereqSpellSet PrereqSpellSetH{"H", kSetH};
constinit const PrereqSpellSet PrereqSpellSetI{"I", kSetI};
constinit const PrereqSpellSet PrereqSpellSetJ{"J", kSetJ};

namespace prereq_tests {

// Every skill-family entry is held against the set, whatever its type code; an entry held
// twice counts twice.
bool SpellSetCount(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    int seen = 0;
    for (int i = 0; i < entries.Size(); ++i) {
        const CChar_Skill_Base* entry = entries.Skill(i);
        if (entry && IsMember(*row.spellSet, *entry) && ++seen >= row.count) return true;
    }
    return false;
}

}  // namespace prereq_tests

// The Magery levels of Magical Aptitude's variants and of book #12's advantages 72 and 59.
#include "model/magery_levels.h"

#include <algorithm>
#include <iterator>

#include "kwz_codes.h"
#include "model/advantage.h"

namespace {

// Rows are searched in order and the first match wins. A row with a null variant source, as for
// advantage 72, matches any variant. A row with a single level gives its level and cost in the
// last fields and leaves the three level costs empty. The variant lists are zero-padded.
constexpr MageryLevelRow kMageryLevels[] = {
    {&BOOK_5, 28, &BOOK_5, {1}, {15, 25, 35}},
    {&BOOK_5, 28, &BOOK_30, {1, 2, 6, 7, 8, 9}, {10, 16, 22}},
    {&BOOK_5, 28, &BOOK_30, {3, 4, 5}, {8, 13, 18}},
    {&BOOK_5, 28, &BOOK_12, {4}, {10, 16, 22}},
    {&BOOK_5, 28, &BOOK_12, {1, 2, 3}, {8, 13, 18}},
    {&BOOK_5, 28, &BOOK_14, {1}, {}, 4, 70},
    {&BOOK_5, 28, &BOOK_37, {1, 4}, {10, 16, 22}},
    {&BOOK_5, 28, &BOOK_37, {3, 6}, {6, 10, 14}},
    {&BOOK_5, 28, &BOOK_37, {2}, {8, 14, 20}},
    {&BOOK_5, 28, &BOOK_37, {5}, {8, 13, 18}},
    {&BOOK_5, 28, &BOOK_34, {1}, {}, 4, 50},
    {&BOOK_5, 28, &BOOK_34, {2}, {}, 5, 65},
    {&BOOK_5, 28, &BOOK_34, {3}, {}, 6, 85},
    {&BOOK_5, 28, &BOOK_34, {4}, {}, 7, 105},
    {&BOOK_5, 28, &BOOK_34, {5}, {}, 8, 0, true},
    {&BOOK_12, 72, nullptr, {}, {10, 20, 30}},
    {&BOOK_12, 59, &BOOK_12, {5}, {5, 10, 15}},
    {&BOOK_12, 59, &BOOK_12, {6}, {2, 4, 6}},
};

// The scan stops at the first 0 of the padded list, so variant 0 never matches. For example, the
// list {3, 4, 5} with variant 4 gives true.
bool HasVariant(const MageryLevelRow& row, LONG variant) {
    for (LONG listed : row.variants) {
        if (listed == 0) break;
        if (listed == variant) return true;
    }
    return false;
}

// The advantages' IDs, each once: the quick test that rules nearly every advantage out
// before any text is read.
constexpr LONG kMageryIds[] = {28, 72, 59};
// Each row's id must appear in kMageryIds, because FindMageryLevelRow rejects other ids before it
// looks at the rows. A new row with an unlisted id fails the static_assert below and so fails the
// build.
constexpr bool EveryRowsIdListed() {
    for (const MageryLevelRow& row : kMageryLevels)
        if (std::find(std::begin(kMageryIds), std::end(kMageryIds), row.id) == std::end(kMageryIds)) return false;
    return true;
}
static_assert(EveryRowsIdListed());

}  // namespace

// A single-level row returns its level for any points. Otherwise the points must equal one of the
// three costs exactly: with {10, 16, 22}, 16 points gives level 2 and 17 gives 0.
int MageryLevelRow::LevelAtPoints(double points) const {
    if (oneLevel > 0) return oneLevel;
    for (int level = 1; level <= 3; ++level)
        if (points == levelPoints[level - 1]) return level;
    return 0;
}

// With oneLevel 4 and 70 points, any level up to 4 costs 70 and level 5 costs 0. A row with three
// levels gives 0 outside levels 1 to 3.
int MageryLevelRow::PointsForLevel(int level) const {
    if (oneLevel > 0) return level <= oneLevel ? oneLevelPoints : 0;
    return level >= 1 && level <= 3 ? levelPoints[level - 1] : 0;
}

// The cheap checks (id in the list, then LIST_AD) run before any source text is read. The variant
// source and variant are compared only for rows that name a variant source.
const MageryLevelRow* FindMageryLevelRow(const CChar_Ad_Disad& advantage) {
    const LONG id = advantage.GetID();
    if (std::find(std::begin(kMageryIds), std::end(kMageryIds), id) == std::end(kMageryIds)) return nullptr;
    if (advantage.GetTypeCode() != LIST_AD) return nullptr;
    const CString source = advantage.GetSource();
    const CString variantSource = advantage.GetSubOptionSource();
    for (const MageryLevelRow& row : kMageryLevels) {
        if (row.id != id || *row.source != source) continue;
        if (!row.variantSource) return &row;
        if (*row.variantSource == variantSource && HasVariant(row, advantage.GetSubOption())) return &row;
    }
    return nullptr;
}

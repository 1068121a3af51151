// The Magery table: the total points an advantage needs for each Magery level. An
// advantage counts only through a row of its own book, ID and list code "AD" and, where
// the row names one, its chosen variant's book and number; the basic rulebook's Magical
// Aptitude counts only through a variant, and a racial entry never counts.
#include <algorithm>
#include <iterator>

#include "kwz_codes.h"
#include "model/advantage.h"
#include "prereq_tests.h"

namespace {

struct MageryRow {
    const CString* source;
    LONG id;
    const CString* variantSource;  // null: the variant is not read
    LONG variants[6];              // the variant numbers of the row (0 ends the list)
    int thresholds[3];             // levels 1, 2 and 3
    int flatBelow = 0;             // > 0: thresholds[0] holds for every level below this one
    bool anyPoints = false;        // met at every level, whatever the points
};

// Levels without a threshold of their own need 0 points. The flat rows cover the levels
// up to the variant's own range (70 below level 5, 50 below 5, 65 below 6, ...).
constexpr MageryRow kMagery[] = {
    {&BOOK_5, 28, &BOOK_5, {1}, {15, 25, 35}},
    {&BOOK_5, 28, &BOOK_30, {1, 2, 6, 7, 8, 9}, {10, 16, 22}},
    {&BOOK_5, 28, &BOOK_30, {3, 4, 5}, {8, 13, 18}},
    {&BOOK_5, 28, &BOOK_12, {4}, {10, 16, 22}},
    {&BOOK_5, 28, &BOOK_12, {1, 2, 3}, {8, 13, 18}},
    {&BOOK_5, 28, &BOOK_14, {1}, {70}, 5},
    {&BOOK_5, 28, &BOOK_37, {1, 4}, {10, 16, 22}},
    {&BOOK_5, 28, &BOOK_37, {3, 6}, {6, 10, 14}},
    {&BOOK_5, 28, &BOOK_37, {2}, {8, 14, 20}},
    {&BOOK_5, 28, &BOOK_37, {5}, {8, 13, 18}},
    {&BOOK_5, 28, &BOOK_34, {1}, {50}, 5},
    {&BOOK_5, 28, &BOOK_34, {2}, {65}, 6},
    {&BOOK_5, 28, &BOOK_34, {3}, {85}, 7},
    {&BOOK_5, 28, &BOOK_34, {4}, {105}, 8},
    {&BOOK_5, 28, &BOOK_34, {5}, {}, 0, true},
    {&BOOK_12, 72, nullptr, {}, {10, 20, 30}},
    {&BOOK_12, 59, &BOOK_12, {5}, {5, 10, 15}},
    {&BOOK_12, 59, &BOOK_12, {6}, {2, 4, 6}},
};

bool HasVariant(const MageryRow& row, LONG variant) {
    for (LONG listed : row.variants) {
        if (listed == 0) break;
        if (listed == variant) return true;
    }
    return false;
}

// The advantages' IDs, each once: the quick test that rules nearly every advantage out
// before any text is read.
constexpr LONG kMageryIds[] = {28, 72, 59};
constexpr bool EveryRowsIdListed() {
    for (const MageryRow& row : kMagery)
        if (std::find(std::begin(kMageryIds), std::end(kMageryIds), row.id) == std::end(kMageryIds)) return false;
    return true;
}
static_assert(EveryRowsIdListed());

// The advantage's row, or null.
const MageryRow* RowOf(const CChar_Ad_Disad& advantage) {
    const LONG id = advantage.GetID();
    if (std::find(std::begin(kMageryIds), std::end(kMageryIds), id) == std::end(kMageryIds)) return nullptr;
    if (advantage.GetTypeCode() != LIST_AD) return nullptr;
    const CString source = advantage.GetSource();
    const CString variantSource = advantage.GetSubOptionSource();
    for (const MageryRow& row : kMagery) {
        if (row.id != id || *row.source != source) continue;
        if (!row.variantSource) return &row;
        if (*row.variantSource == variantSource && HasVariant(row, advantage.GetSubOption())) return &row;
    }
    return nullptr;
}

int Threshold(const MageryRow& row, int level) {
    if (row.flatBelow > 0) return level < row.flatBelow ? row.thresholds[0] : 0;
    return level >= 1 && level <= 3 ? row.thresholds[level - 1] : 0;
}

}  // namespace

bool PrereqEarnsMagery(const CChar_Ad_Disad& advantage, int level) {
    const MageryRow* row = RowOf(advantage);
    if (!row) return false;
    return row->anyPoints || advantage.GetTotalPoints() >= static_cast<double>(Threshold(*row, level));
}

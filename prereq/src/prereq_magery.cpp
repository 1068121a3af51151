// Whether an advantage earns a Magery level: it needs at least the points that the
// model's Magery table gives its row for the level. An advantage counts only through a
// row of its own book, ID and list code "AD" and, where the row names one, its chosen
// variant's book and number; a racial entry never counts.
#include "model/advantage.h"
#include "model/magery_levels.h"
#include "prereq_tests.h"

bool PrereqEarnsMagery(const CChar_Ad_Disad& advantage, int level) {
    const MageryLevelRow* row = FindMageryLevelRow(advantage);
    if (!row) return false;
    return row->anyPoints || advantage.GetTotalPoints() >= static_cast<double>(row->PointsForLevel(level));
}

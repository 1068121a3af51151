// The Magery level an advantage stands for, which the prerequisite rules (does the
// character have Magery 2?) and the special-calculation rules (a skill that adds the
// character's Magery level) both read: Magical Aptitude (advantage 28 of book #5) by its
// variant (the book and number of its sub-option), book #12's advantage 72 whatever its
// variant, and book #12's Clerical Magic (advantage 59) by its variant; each filed under
// list code "AD". Most give levels 1, 2 and 3 at three total-point values; the variants
// of books #14 and #34 each stand for one higher level.
#pragma once
#include "platform/cstring.h"
#include "platform/wintypes.h"

class CChar_Ad_Disad;

struct MageryLevelRow {
    const CString* source;
    LONG id;
    const CString* variantSource;  // null: any variant
    LONG variants[6];              // the row's variant numbers (0 ends the list)
    int levelPoints[3];            // the total points of levels 1, 2 and 3
    int oneLevel = 0;              // > 0: the variant stands for this level alone...
    int oneLevelPoints = 0;        // ...at these points
    bool anyPoints = false;        // ...at any points

    // The level the row gives an advantage of exactly these total points: the variant's
    // one level whatever the points, else the level whose points they equal; 0 for none.
    int LevelAtPoints(double points) const;
    // The least total points for the level: the variant's one level's points for it and
    // every level below, else those of levels 1 to 3; 0 for a level without points of its own.
    int PointsForLevel(int level) const;
};

// The advantage's row, or null for an advantage that stands for no Magery level (another
// book, ID, list code or variant).
const MageryLevelRow* FindMageryLevelRow(const CChar_Ad_Disad& advantage);

// Prerequisite rows of the book #30 spells "Umbrella" to "Zombie" (41 rows on 26
// spells), in the order they are asked; the rows of one spell stand together.
#include "book30.h"

namespace {

using enum PrereqInput;

// Some spells spread one need over several rows: "Weather Dome" (328) needs 2 spells of each of
// the four elemental colleges, one row per college, and "Wizard Ear" (344) three spells of book
// #30, one row each. "Wish" (104) pairs spell 103 of book #30 with a college-spread row. "Wither
// Limb" and "Youth" list their Magery row after a spell row, so for them the spell is asked first.
constexpr PrereqRow kRows[] = {
    PrereqHasSkillEitherSource(Owned, 85, BOOK_5, BOOK_30, 44, 317, "Umbrella"),
    PrereqHasSkill(Owned, 274, BOOK_30, 271, "Undo"),
    PrereqMageryLevel(Advantages, 330, "Utter Dome", 1, true),
    PrereqHasSkill(Owned, 330, BOOK_30, 329, "Utter Dome"),
    PrereqHasSkill(Owned, 330, BOOK_30, 218, "Utter Dome"),
    PrereqHasSkill(Owned, 20, BOOK_5, 60, "Vigor"),
    PrereqHasSkill(Owned, 332, BOOK_30, 331, "Voices"),
    PrereqCollegeCount(Owned, 63, COLLEGE_ELEMENTAL_FIRE, "Volcano", 6),
    PrereqHasSkill(Owned, 63, BOOK_30, 62, "Volcano"),
    PrereqHasSkill(Owned, 57, BOOK_30, 56, "Walk Through Earth"),
    PrereqHasSkill(Owned, 337, BOOK_30, 336, "Wall of Silence"),
    PrereqHasSkill(Owned, 269, BOOK_30, 266, "Wallwalker"),
    PrereqMageryLevel(Advantages, 221, "Ward", 1, true),
    PrereqHasSkill(Owned, 320, BOOK_30, 319, "Watchdog"),
    PrereqHasSkill(Owned, 87, BOOK_5, 44, "Water Jet"),
    PrereqHasSkill(Owned, 125, BOOK_5, 41, "Water to Wine"),
    PrereqHasSkill(Owned, 125, BOOK_30, 124, "Water to Wine"),
    PrereqHasSkill(Owned, 84, BOOK_5, 44, "Water Vision"),
    PrereqCollegeCount(Owned, 328, COLLEGE_ELEMENTAL_AIR, "Weather Dome", 2),
    PrereqCollegeCount(Owned, 328, COLLEGE_ELEMENTAL_EARTH, "Weather Dome", 2),
    PrereqCollegeCount(Owned, 328, COLLEGE_ELEMENTAL_FIRE, "Weather Dome", 2),
    PrereqCollegeCount(Owned, 328, COLLEGE_ELEMENTAL_WATER, "Weather Dome", 2),
    PrereqHasSkill(Owned, 71, BOOK_30, 70, "Whirlwind"),
    PrereqHasSkill(Owned, 70, BOOK_5, 25, "Windstorm"),
    PrereqHasSkill(Owned, 283, BOOK_30, 270, "Winged Knife"),
    PrereqCollegeCount(Owned, 251, COLLEGE_MIND_CONTROL, "Wisdom", 6),
    PrereqHasSkill(Owned, 104, BOOK_30, 103, "Wish"),
    PrereqCollegeSpread(Owned, 104, "Wish", 1, 15, 0),
    PrereqHasSkill(Owned, 28, BOOK_30, 26, "Wither Limb"),
    PrereqMageryLevel(Advantages, 28, "Wither Limb", 2, true),
    PrereqHasSkill(Owned, 310, BOOK_30, 307, "Wither Plant"),
    PrereqHasSkill(Owned, 344, BOOK_30, 266, "Wizard Ear"),
    PrereqHasSkill(Owned, 344, BOOK_30, 341, "Wizard Ear"),
    PrereqHasSkill(Owned, 344, BOOK_30, 342, "Wizard Ear"),
    PrereqMageryLevel(Advantages, 164, "Wizard Eye", 1, true),
    PrereqHasSkill(Owned, 164, BOOK_30, 266, "Wizard Eye"),
    PrereqHasSkill(Owned, 164, BOOK_30, 257, "Wizard Eye"),
    PrereqHasSkill(Owned, 140, BOOK_30, 138, "Youth"),
    PrereqMageryLevel(Advantages, 140, "Youth", 3, true),
    PrereqHasSkill(Owned, 289, BOOK_30, 287, "Zombie"),
    PrereqHasSkill(Owned, 289, BOOK_5, 60, "Zombie"),
};

}  // namespace

// constinit makes this table constant-initialized, so the part list of PrereqSpellRules_Book30 can
// point to it from another file without depending on initialization order; it is the last part
// that list runs.
constinit const PrereqTable PrereqSpellRules_Book30_Part6{kRows};

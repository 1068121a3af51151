// Prerequisite rows of the book #24 spells "Utter Wall" to "Zombie Summoning" (13 rows for 24
// spells), in the order they are asked; the rows of one spell stand together. Only the four
// spells with rows of their own here have spell rows: the others' required spells are
// unknown, so they keep their Magery rows alone.
#include "book24.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {382, "Utter Wall"}, {63, "Vexation"}, {307, "Vigil", 1}, {362, "Walk Through Plants"},
    {120, "Walk Through Water", 1}, {363, "Walk Through Wood"}, {260, "Wall of Light"}, {100, "Wall of Lightning", 1},
    {84, "Wall of Wind"}, {91, "Warm"}, {109, "Warmth"}, {129, "Waves"}, {48, "Weaken Blood"}, {301, "Weaken Will", 1},
    {275, "Weapon Self", 2}, {162, "Weapon Spirit"}, {122, "Whirlpool"}, {315, "Will Lock"}, {89, "Wind"},
    {247, "Wizard Hand"}, {245, "Wizard Mouth"}, {246, "Wizard Nose"}, {3, "Worm Control"}, {337, "Zombie Summoning"},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqHasSkill(Owned, 91, BOOK_5, 36, "Warm"),
    PrereqCollegeCount(Owned, 91, COLLEGE_ELEMENTAL_AIR, "Warm", 6),
    PrereqHasSkillEither(Owned, 48, BOOK_30, 237, 296, "Weaken Blood"),
    PrereqMageryLevel(Advantages, 275, "Weapon Self", 2, true),
    PrereqHasSkill(Owned, 275, BOOK_30, 266, "Weapon Self"),
    PrereqHasSkill(Owned, 275, BOOK_30, 202, "Weapon Self"),
    PrereqCollegeCount(Owned, 275, COLLEGE_MAKING_BREAKING, "Weapon Self", 6),
    PrereqCollegeCount(Owned, 89, COLLEGE_ELEMENTAL_WATER, "Wind", 4),
    PrereqCollegeCount(Owned, 89, COLLEGE_ELEMENTAL_AIR, "Wind", 4),
};

constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book24_Part9{kRows};
constinit const std::span<const book24::Spell> book24::kPart9Spells{kSpells};

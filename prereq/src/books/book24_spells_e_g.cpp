// Prerequisite rows of the book #24 spells "Earth to Water" to "Great Shapeshifting" (86
// rows on 47 spells), in the order they are asked; the rows of one spell stand together.
// Flying Carpet is its special check, between the rows of "Flesh to Ice" and "Foul Water".
#include "book24.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {79, "Earth to Water", 1}, {249, "Echoes of the Past", 2}, {310, "Ecstasy", 2}, {163, "Effigy"},
    {101, "Electric Armor", 1}, {96, "Electric Missiles"}, {95, "Electric Weapon", 2}, {320, "Encrypt"},
    {60, "Enlarge", 2}, {280, "Enlarge Object"}, {61, "Enlarge Other", 3}, {151, "Ensorcel"}, {305, "Enthrall"},
    {146, "Essential Acid"}, {88, "Essential Air"}, {75, "Essential Earth"}, {173, "Essential Food", 2},
    {350, "Evisceration", 3}, {266, "Explode", 2}, {279, "Extend Object", 3}, {281, "False Aura"},
    {360, "False Tracks"}, {243, "Far-Feeling", 1}, {172, "Far-Tasting", 1}, {304, "Fascinate"}, {107, "Fast Fire"},
    {273, "Fasten"}, {113, "Fire Cloud"}, {108, "Flameturning"}, {114, "Flaming Armor", 1}, {135, "Flesh to Ice", 1},
    {332, "Flying Carpet"}, {119, "Foul Water"}, {381, "Force Wall"}, {30, "Frailty"}, {329, "Freedom"}, {46, "Fumble"},
    {385, "Garble"}, {52, "Gauntness", 2}, {159, "Ghost Weapon"}, {306, "Glib Tongue"}, {255, "Gloom"}, {254, "Glow"},
    {161, "Graceful Weapon"}, {325, "Grease"}, {312, "Great Hallucination", 2}, {25, "Great Shapeshifting", 3},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqSpellSetCountF(Owned, 146, "Essential Acid", 6),
    PrereqCollegeCount(Owned, 88, COLLEGE_ELEMENTAL_AIR, "Essential Air", 6),
    PrereqCollegeCount(Owned, 75, COLLEGE_ELEMENTAL_EARTH, "Essential Earth", 6),
    PrereqMageryLevel(Advantages, 172, "Far-Tasting", 1, true),
    PrereqHasSkillEitherSource(Owned, 172, BOOK_30, BOOK_24, 119, 80, "Far-Tasting"),
    PrereqSkillOrBoth(Owned, 108, BOOK_5, BOOK_30, BOOK_5, 38, 266, 34, "Flameturning"),
    PrereqCheckFlyingCarpet(),
    PrereqCollegeCount(Owned, 329, COLLEGE_BODY_CONTROL, "Freedom", 3),
    PrereqCollegeCount(Owned, 329, COLLEGE_MOVEMENT, "Freedom", 3),
    PrereqCollegeCount(Owned, 329, COLLEGE_PROTECTION_WARNING, "Freedom", 3),
    PrereqMageryLevel(Advantages, 52, "Gauntness", 2, true),
    PrereqHasSkill(Owned, 52, BOOK_5, 18, "Gauntness"),
    PrereqHasSkill(Owned, 52, BOOK_5, 43, "Gauntness"),
    PrereqHasSkill(Owned, 52, BOOK_24, 38, "Gauntness"),
    PrereqCollegeCount(Owned, 52, COLLEGE_BODY_CONTROL, "Gauntness", 4),
    PrereqMageryLevel(Advantages, 25, "Great Shapeshifting", 3, true),
    PrereqHasSkill(Owned, 25, BOOK_30, 37, "Great Shapeshifting"),
    PrereqMinimumCount(Owned, 25, "Great Shapeshifting", 10),
};

constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book24_Part3{kRows};
constinit const std::span<const book24::Spell> book24::kPart3Spells{kSpells};

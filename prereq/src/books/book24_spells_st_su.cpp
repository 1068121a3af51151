// Prerequisite rows of the book #24 spells "Steal Beauty" to "Suspend Time" (55 rows on 27
// spells), in the order they are asked; the rows of one spell stand together.
#include "book24.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {343, "Steal Beauty", 3}, {346, "Steal Dexterity", 3}, {345, "Steal Might", 3}, {344, "Steal Skill", 3},
    {293, "Steal Spell"}, {348, "Steal Vigor", 3}, {347, "Steal Wisdom", 3}, {126, "Steam Jet"}, {74, "Steelwraith", 2},
    {206, "Stop Bleeding"}, {339, "Stop Healing"}, {207, "Stop Paralysis"}, {41, "Stop Spasm"}, {90, "Storm"},
    {302, "Strengthen Will", 1}, {34, "Strike Anosmic"}, {33, "Strike Barren", 1}, {35, "Strike Numb"},
    {351, "Summon Minor Demons", 1}, {264, "Sunbolt"}, {258, "Sunlight", 1}, {297, "Suspend Curse", 1},
    {294, "Suspend Magery", 2}, {285, "Suspend Magic"}, {298, "Suspend Mana"}, {284, "Suspend Spell", 1},
    {196, "Suspend Time", 3},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqSkillOrBoth(Owned, 207, BOOK_5, BOOK_5, BOOK_30, 64, 63, 26, "Stop Paralysis"),
    PrereqHasSkillEitherSource(Owned, 41, BOOK_30, BOOK_5, 14, 60, "Stop Spasm"),
    PrereqMageryLevel(Advantages, 302, "Strengthen Will", 1, true),
    PrereqCollegeCount(Owned, 302, COLLEGE_MIND_CONTROL, "Strengthen Will", 6),
    PrereqMageryLevel(Advantages, 351, "Summon Minor Demons", 1, true),
    PrereqCollegeSpread(Owned, 351, "Summon Minor Demons", 1, 10, 0),
    PrereqHasSkill(Owned, 264, BOOK_24, 258, "Sunbolt"),
    PrereqCollegeCount(Owned, 264, COLLEGE_LIGHT_DARK, "Sunbolt", 6),
    PrereqMageryLevel(Advantages, 297, "Suspend Curse", 1, true),
    PrereqCollegeSpread(Owned, 297, "Suspend Curse", 1, 12, 0),
    PrereqMageryLevel(Advantages, 294, "Suspend Magery", 2, true),
    PrereqCollegeSpread(Owned, 294, "Suspend Magery", 2, 10, 0),
    PrereqHasSkill(Owned, 285, BOOK_24, 284, "Suspend Magic"),
    PrereqMinimumCount(Owned, 285, "Suspend Magic", 8),
    PrereqHasSkill(Owned, 298, BOOK_24, 285, "Suspend Mana"),
    PrereqCollegeSpread(Owned, 298, "Suspend Mana", 1, 10, 0),
};

constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book24_Part7{kRows};
constinit const std::span<const book24::Spell> book24::kPart7Spells{kSpells};

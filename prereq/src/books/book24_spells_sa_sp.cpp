// Prerequisite rows of the book #24 spells "Sanctuary" to "Spit Acid" (75 rows on 38
// spells), in the order they are asked; the rows of one spell stand together.
#include "book24.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {176, "Sanctuary"}, {85, "Sandstorm"}, {250, "Scents of the Past", 2}, {191, "Scry Gate"}, {300, "Scryfool", 2},
    {169, "Season"}, {190, "Seek Gate", 2}, {241, "Seek Magic"}, {379, "Sense Observation"}, {54, "Sensitize", 1},
    {380, "Shade"}, {253, "Shape Light"}, {199, "Share Health"}, {94, "Shocking Touch"}, {58, "Shrink", 2},
    {278, "Shrink Object"}, {59, "Shrink Other", 3}, {387, "Silver Tongue"}, {152, "Simulacrum", 3}, {328, "Slide"},
    {321, "Slow", 1}, {106, "Slow Fire"}, {338, "Slow Healing", 1}, {194, "Slow Time", 2}, {261, "Small Vision"},
    {110, "Smoke"}, {133, "Snow Jet"}, {268, "Soilproof"}, {353, "Solidify"}, {168, "Soul Golem", 3},
    {167, "Soul Stone", 3}, {103, "Spark Cloud"}, {104, "Spark Storm"}, {149, "Spell Stone"}, {283, "Spell Wall"},
    {287, "Spellguard"}, {21, "Spider Silk", 1}, {143, "Spit Acid", 3},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqMageryLevel(Advantages, 190, "Seek Gate", 2, true),
    PrereqHasSkill(Owned, 190, BOOK_24, 241, "Seek Gate"),
    PrereqCollegeSpread(Owned, 190, "Seek Gate", 1, 10, 0),
    PrereqHasSkillEither(Owned, 379, BOOK_30, 319, 215, "Sense Observation"),
    PrereqHasSkillEitherSource(Owned, 380, BOOK_5, BOOK_30, 72, 317, "Shade"),
    PrereqMageryLevel(Advantages, 194, "Slow Time", 2, true),
    PrereqMinimumValue(194, "Slow Time", 15, IQTotal),
    PrereqCollegeSpread(Owned, 194, "Slow Time", 2, 10, 0),
    PrereqHasSkill(Owned, 261, BOOK_30, 257, "Small Vision"),
    PrereqCollegeCount(Owned, 261, COLLEGE_LIGHT_DARK, "Small Vision", 5),
    PrereqLacksAdDisad(Disadvantages, 261, BOOK_5, 10, "Small Vision", LIST_DISAD),
    PrereqLacksAdDisad(Disadvantages, 261, BOOK_5, 7, "Small Vision", LIST_DISAD),
    PrereqMageryLevel(Advantages, 168, "Soul Golem", 3, true),
    PrereqMinimumValue(168, "Soul Golem", 13, IQTotal),
    PrereqHasSkill(Owned, 168, BOOK_30, 294, "Soul Golem"),
    PrereqHasSkill(Owned, 168, BOOK_30, 106, "Soul Golem"),
};

constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book24_Part6{kRows};
constinit const std::span<const book24::Spell> book24::kPart6Spells{kSpells};

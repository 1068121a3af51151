// Prerequisite rows of the book #24 spells "Talisman" to "Turn Spirit" (29 rows for 19
// spells), in the order they are asked; the rows of one spell stand together.
// "Transparency" and "Turn Spirit" have no rows: their required spells are unknown.
#include "book24.h"
#include "model/spell_colleges.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {147, "Talisman"}, {296, "Telecast", 3}, {224, "Tell Position"}, {226, "Test Area"}, {39, "Thirst", 1},
    {289, "Throw Spell"}, {37, "Tickle"}, {130, "Tide"}, {197, "Time Out", 3}, {182, "Timeport", 3},
    {183, "Timeport Other"}, {184, "Timeslip"}, {185, "Timeslip Other"}, {270, "Toughen"}, {186, "Trace Teleport"},
    {276, "Transform Object", 2}, {269, "Transparency"}, {373, "Turn Blade"}, {340, "Turn Spirit"},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqMageryLevel(Advantages, 296, "Telecast", 3, true),
    PrereqHasSkill(Owned, 296, BOOK_30, 280, "Telecast"),
    PrereqHasSkill(Owned, 296, BOOK_30, 164, "Telecast"),
    PrereqCollegeSpread(Owned, 296, "Telecast", 1, 10, COLLEGEBIT_META_SPELLS),
    PrereqCollegeCount(Owned, 130, COLLEGE_ELEMENTAL_WATER, "Tide", 8),
    // One requirement of three alternatives, met by any of them, asked once.
    OrNext(PrereqHasSkill(Owned, 186, BOOK_30, 280, "Trace Teleport")),
    OrNext(PrereqHasSkill(Owned, 186, BOOK_24, 182, "Trace Teleport")),
    PrereqHasSkill(Owned, 186, BOOK_24, 178, "Trace Teleport"),
    PrereqMageryLevel(Advantages, 276, "Transform Object", 2, true),
    PrereqHasSkill(Owned, 276, BOOK_30, 202, "Transform Object"),
    PrereqSpellSetCountE(Owned, 276, "Transform Object", 4),
    PrereqHasSkillEither(Owned, 373, BOOK_30, 266, 14, "Turn Blade"),
};

constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book24_Part8{kRows};
constinit const std::span<const book24::Spell> book24::kPart8Spells{kSpells};

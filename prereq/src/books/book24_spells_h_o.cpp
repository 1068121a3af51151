// Prerequisite rows of the book #24 spells "Hair Growth" to "Oath" (91 rows on 50 spells),
// in the order they are asked; the rows of one spell stand together.
#include "book24.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {50, "Hair Growth"}, {49, "Haircut"}, {311, "Hallucination"}, {290, "Hang Spell"}, {372, "Hardiness"},
    {201, "Healing Slumber", 2}, {62, "Hide Emotion"}, {175, "Hide Object"}, {31, "Hold Breath", 1}, {322, "Hold Fast"},
    {164, "Homunculus"}, {38, "Hunger", 1}, {7, "Hybrid Control"}, {137, "Icy Breath", 1}, {138, "Icy Missiles"},
    {134, "Icy Touch", 1}, {248, "Images of the Past", 2}, {383, "Imitate Voice"}, {369, "Immurement", 2},
    {327, "Increase Burden"}, {223, "Initiative"}, {219, "Inscribe"}, {64, "Insignificance"},
    {204, "Instant Neutralize Poison", 2}, {326, "Jump"}, {225, "Know Location", 1}, {171, "Know Recipe"},
    {227, "Know True Shape", 1}, {154, "Leak"}, {292, "Lend Spell", 1}, {57, "Lengthen Limb", 3},
    {97, "Lightning Stare", 1}, {98, "Lightning Whip", 1}, {323, "Long March", 1}, {308, "Lure"}, {256, "Mage Light"},
    {291, "Maintain Spell"}, {150, "Malefice"}, {165, "Manastone"}, {271, "Mapmaker"}, {352, "Materialize"},
    {228, "Memorize"}, {24, "Merging Shapeshifting", 3}, {388, "Message"}, {263, "Mirror"}, {77, "Move Terrain"},
    {72, "Mud Jet"}, {389, "Musical Scribe"}, {272, "Mystic Mark"}, {314, "Oath", 1},
};

// The rows of the spells that need more than their chain rules give, and Jump's and
// Lengthen Limb's, which differ from them; every other spell's rows are made from its chain
// rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqCollegeCount(Owned, 50, COLLEGE_BODY_CONTROL, "Hair Growth", 5),
    PrereqHasSkill(Owned, 49, BOOK_5, 77, "Haircut"),
    PrereqCollegeCount(Owned, 49, COLLEGE_BODY_CONTROL, "Haircut", 2),
    PrereqSpellSetCountD(Owned, 7, "Hybrid Control", 2),
    PrereqMageryLevel(Advantages, 134, "Icy Touch", 1, true),
    PrereqSpellSetCountJ(Owned, 134, "Icy Touch", 4),
    // Jump requires spell 266 of book #30, although its chain rule names spell 326.
    PrereqHasSkill(Owned, 326, BOOK_30, 266, "Jump"),
    PrereqMageryLevel(Advantages, 227, "Know True Shape", 1, true),
    PrereqHasSkillEitherSource(Owned, 227, BOOK_5, BOOK_30, 66, 154, "Know True Shape"),
    PrereqMageryLevel(Advantages, 292, "Lend Spell", 1, true),
    PrereqHasSkill(Owned, 292, BOOK_30, 51, "Lend Spell"),
    PrereqCollegeSpread(Owned, 292, "Lend Spell", 1, 6, 0),
    // Lengthen Limb also requires the two spells that "Light Tread" requires, a spell with no
    // ID of its own; the chain rules name spell 11 of book #30 alone.
    PrereqMageryLevel(Advantages, 57, "Lengthen Limb", 3, true),
    PrereqHasSkill(Owned, 57, BOOK_30, 11, "Lengthen Limb"),
    PrereqHasSkill(Owned, 57, BOOK_30, 266, "Lengthen Limb"),
    PrereqHasSkill(Owned, 57, BOOK_5, 13, "Lengthen Limb"),
    PrereqMageryLevel(Advantages, 323, "Long March", 1, true),
    PrereqHasSkillEither(Owned, 323, BOOK_30, 17, 30, "Long March"),
    PrereqHasSkillOrCollegeCount(Owned, 228, BOOK_30, 251, COLLEGE_KNOWLEDGE, "Memorize", 6),
    PrereqMageryLevel(Advantages, 24, "Merging Shapeshifting", 3, true),
    PrereqSpellSetCountD(Owned, 24, "Merging Shapeshifting", 2),
    PrereqCollegeCount(Owned, 24, COLLEGE_BODY_CONTROL, "Merging Shapeshifting", 2),
};

constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book24_Part4{kRows};
constinit const std::span<const book24::Spell> book24::kPart4Spells{kSpells};

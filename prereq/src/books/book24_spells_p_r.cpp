// Prerequisite rows of the book #24 spells "Partial Petrification" to "Rotting Death" (120
// rows on 71 spells), in the order they are asked; the rows of one spell stand together.
#include "book24.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {73, "Partial Petrification", 2}, {22, "Partial Shapeshifting", 3}, {158, "Penetrating Blade"}, {32, "Perfume"},
    {20, "Permanent Beast Possession", 2}, {23, "Permanent Shapeshifting", 3}, {221, "Phantom", 2}, {180, "Phase", 3},
    {181, "Phase Other"}, {177, "Planar Visit", 2}, {178, "Plane Shift"}, {179, "Plane Shift Other", 3},
    {365, "Plant Control"}, {368, "Plant Form Other", 2}, {364, "Plant Speech", 1}, {355, "Plant Vision"},
    {356, "Pollen Cloud"}, {170, "Prepare Game"}, {65, "Presence"}, {244, "Projection"}, {2, "Protozoan Control"},
    {330, "Pull", 2}, {78, "Purify Earth"}, {160, "Quick-Aim"}, {145, "Rain of Acid", 2}, {112, "Rain of Fire", 2},
    {139, "Rain of Ice Daggers", 2}, {357, "Rain of Nuts", 1}, {71, "Rain of Stones", 2}, {187, "Rapid Journey", 3},
    {229, "Recall", 2}, {378, "Reflect Gaze"}, {44, "Reflexes"}, {359, "Rejuvinate Plant", 1},
    {210, "Relieve Addiction"}, {211, "Relieve Madness"}, {208, "Relieve Paralysis"}, {209, "Relieve Sickness"},
    {230, "Remember Path"}, {282, "Remove Aura"}, {252, "Remove Reflection"}, {251, "Remove Shadow"}, {331, "Repel", 2},
    {12, "Repel Amphibian"}, {11, "Repel Arachnid"}, {13, "Repel Bird"}, {10, "Repel Crustacean"}, {16, "Repel Fish"},
    {19, "Repel Hybrids"}, {15, "Repel Insect"}, {14, "Repel Mammal"}, {17, "Repel Mollusk"}, {8, "Repel Protozoan"},
    {18, "Repel Reptile"}, {341, "Repel Spirits"}, {9, "Repel Worm"}, {141, "Resist Acid"}, {212, "Resist Disease"},
    {93, "Resist Lightning"}, {213, "Resist Poison"}, {384, "Resist Sound"}, {121, "Resist Water"},
    {215, "Restore Hearing"}, {205, "Restore Memory"}, {214, "Restore Sight"}, {216, "Restore Speech"}, {40, "Retch"},
    {70, "Retrogression"}, {377, "Return Missile"}, {267, "Rive", 2}, {349, "Rotting Death", 2},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqHasSkillEither(Owned, 32, BOOK_30, 13, 69, "Perfume"),
    PrereqMageryLevel(Advantages, 180, "Phase", 3, true),
    PrereqHasSkillEitherSource(Owned, 180, BOOK_30, BOOK_24, 284, 178, "Phase"),
    PrereqMageryLevel(Advantages, 177, "Planar Visit", 2, true),
    PrereqHasSkillEitherSource(Owned, 177, BOOK_30, BOOK_24, 301, 244, "Planar Visit"),
    PrereqHasSkill(Owned, 244, BOOK_30, 286, "Projection"),
    PrereqCollegeCount(Owned, 244, COLLEGE_KNOWLEDGE, "Projection", 4),
    PrereqMageryLevel(Advantages, 330, "Pull", 2, true),
    PrereqHasSkill(Owned, 330, BOOK_30, 276, "Pull"),
    PrereqCollegeCount(Owned, 330, COLLEGE_MOVEMENT, "Pull", 4),
    PrereqMageryLevel(Advantages, 357, "Rain of Nuts", 1, true),
    PrereqHasSkill(Owned, 357, BOOK_30, 306, "Rain of Nuts"),
    PrereqCollegeCount(Owned, 357, COLLEGE_PLANT, "Rain of Nuts", 6),
    PrereqMageryLevel(Advantages, 187, "Rapid Journey", 3, true),
    PrereqHasSkillEitherSource(Owned, 187, BOOK_30, BOOK_24, 280, 182, "Rapid Journey"),
    PrereqMageryLevel(Advantages, 331, "Repel", 2, true),
    PrereqHasSkill(Owned, 331, BOOK_30, 276, "Repel"),
    PrereqCollegeCount(Owned, 331, COLLEGE_MOVEMENT, "Repel", 4),
    PrereqCollegeCount(Owned, 93, COLLEGE_ELEMENTAL_AIR, "Resist Lightning", 6),
    PrereqCollegeCount(Owned, 384, COLLEGE_SOUND, "Resist Sound", 4),
    PrereqSkillOrBoth(Owned, 121, BOOK_30, BOOK_5, BOOK_5, 85, 44, 43, "Resist Water"),
    PrereqHasSkill(Owned, 215, BOOK_5, 63, "Restore Hearing"),
    PrereqHasSkillEither(Owned, 215, BOOK_30, 258, 23, "Restore Hearing"),
    PrereqMinimumValue(205, "Restore Memory", 12, IQTotal),
    PrereqHasSkill(Owned, 205, BOOK_5, 62, "Restore Memory"),
    PrereqHasSkill(Owned, 214, BOOK_5, 63, "Restore Sight"),
    PrereqHasSkillEither(Owned, 214, BOOK_30, 257, 22, "Restore Sight"),
    PrereqHasSkill(Owned, 216, BOOK_5, 63, "Restore Speech"),
    PrereqHasSkillEither(Owned, 216, BOOK_30, 334, 24, "Restore Speech"),
    PrereqHasSkill(Owned, 40, BOOK_30, 14, "Retch"),
    PrereqCollegeCount(Owned, 40, COLLEGE_BODY_CONTROL, "Retch", 3),
};

// The rows are made while compiling: each spell of kSpells in turn takes its own rows or the rows
// its chain rules give. "Partial Petrification" (73) has no own rows, so it gets a Magery 2 row
// followed by one spell row for each Add or Also rule. "Phase Other" (181), with level 0, gets
// only spell rows. "Restore Memory" (205) has own rows, so it gets just those two, starting with
// IQ 12 and with no Magery row. "Resist Water" (121) likewise keeps only its one row. Every row of
// kOwnRows must belong to a spell listed here, or compiling fails.
constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

// The fifth part that PrereqSpellRules_Book24 runs, after parts 1 to 4. Its rows are visited for
// every candidate, but only rows whose candidate ID matches can ask. It is constinit, so it is
// filled before book24.cpp's table refers to it.
constinit const PrereqTable PrereqSpellRules_Book24_Part5{kRows};
// This is the spell list that built kRows, in the order of their rows. The Magery levels it holds
// for spells with own rows, such as "Pull" (330), repeat those in kOwnRows and do not make them.
constinit const std::span<const book24::Spell> book24::kPart5Spells{kSpells};

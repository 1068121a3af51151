// Prerequisite rows of the book #24 spells "Cadence" to "Duplicate" (134 rows on 65
// spells), in the order they are asked; the rows of one spell stand together.
#include "book24.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {47, "Cadence"}, {376, "Catch Missile"}, {288, "Catch Spell", 2}, {299, "Charge Powerstone", 3}, {42, "Choke", 1},
    {200, "Cleansing"}, {334, "Cloud Walking"}, {335, "Cloud-Vaulting", 1}, {313, "Command", 2}, {66, "Communication"},
    {309, "Compel Lie"}, {361, "Conceal"}, {82, "Concussion"}, {124, "Condense Steam"}, {257, "Continual Mage Light"},
    {259, "Continual Sunlight"}, {277, "Contract Object", 3}, {192, "Control Gate", 3}, {36, "Control Limb", 1},
    {386, "Converse", 1}, {92, "Cool"}, {131, "Coolness"}, {51, "Corpulence", 2}, {140, "Create Acid", 1},
    {189, "Create Door"}, {193, "Create Gate"}, {132, "Create Ice"}, {222, "Create Mount", 3}, {125, "Create Steam"},
    {118, "Create Well"}, {4, "Crustacean Control"}, {218, "Cure Addiction"}, {203, "Cure Dehydration", 1},
    {217, "Cure Insanity"}, {202, "Cure Starvation", 1}, {128, "Current"}, {156, "Dancing Shield"},
    {53, "Decapitation", 2}, {155, "Defending Shield"}, {157, "Defending Weapon"}, {375, "Deflect Missile"},
    {370, "Detect Poison"}, {83, "Devitalize Air"}, {303, "Disorient"}, {286, "Displace Spell"},
    {336, "Distant Blow", 2}, {188, "Divert Teleport", 3}, {231, "Divination, Arm Measuring"},
    {232, "Divination, Augury"}, {235, "Divination, Daybook Reading"}, {236, "Divination, Galactomancy"},
    {237, "Divination, Graveweed Summoning"}, {233, "Divination, I Ching"}, {234, "Divination, Maize Kernel Reading"},
    {238, "Divination, Ornithomancy"}, {239, "Divination, Rhabdomancy"}, {240, "Divination, Sympathetic Tidings"},
    {153, "Doppelganger", 3}, {295, "Drain Magery", 3}, {69, "Dream Projection"}, {68, "Dream Sending"},
    {67, "Dream Viewing"}, {117, "Dry Well"}, {319, "Dullness"}, {220, "Duplicate"},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqMageryLevel(Advantages, 288, "Catch Spell", 2, true),
    PrereqMinimumValue(288, "Catch Spell", 12, DXTotal),
    PrereqHasSkill(Owned, 288, BOOK_24, 377, "Catch Spell"),
    PrereqMageryLevel(Advantages, 42, "Choke", 1, true),
    PrereqHasSkill(Owned, 42, BOOK_30, 14, "Choke"),
    PrereqCollegeCount(Owned, 42, COLLEGE_BODY_CONTROL, "Choke", 5),
    PrereqHasSkillEitherSource(Owned, 124, BOOK_5, BOOK_24, 37, 123, "Condense Steam"),
    PrereqMageryLevel(Advantages, 36, "Control Limb", 1, true),
    PrereqHasSkill(Owned, 36, BOOK_30, 14, "Control Limb"),
    PrereqCollegeCount(Owned, 36, COLLEGE_BODY_CONTROL, "Control Limb", 5),
    PrereqHasSkill(Owned, 92, BOOK_5, 37, "Cool"),
    PrereqCollegeCount(Owned, 92, COLLEGE_ELEMENTAL_AIR, "Cool", 6),
    PrereqMageryLevel(Advantages, 51, "Corpulence", 2, true),
    PrereqHasSkill(Owned, 51, BOOK_5, 16, "Corpulence"),
    PrereqHasSkill(Owned, 51, BOOK_5, 42, "Corpulence"),
    PrereqHasSkill(Owned, 51, BOOK_30, 37, "Corpulence"),
    PrereqCollegeCount(Owned, 51, COLLEGE_BODY_CONTROL, "Corpulence", 4),
    PrereqHasSkill(Owned, 189, BOOK_30, 280, "Create Door"),
    PrereqSpellSetCountG(Owned, 189, "Create Door", 1),
    PrereqHasSkill(Owned, 193, BOOK_24, 192, "Create Gate"),
    PrereqSkillAnyOfThree(Owned, 193, BOOK_30, BOOK_24, BOOK_24, 280, 182, 178, "Create Gate"),
    PrereqHasSkill(Owned, 217, BOOK_5, 64, "Cure Insanity"),
    PrereqHasSkill(Owned, 217, BOOK_24, 211, "Cure Insanity"),
    PrereqCollegeCount(Owned, 217, COLLEGE_MIND_CONTROL, "Cure Insanity", 5),
    PrereqCollegeCount(Owned, 128, COLLEGE_ELEMENTAL_WATER, "Current", 8),
    PrereqCollegeCount(Owned, 231, COLLEGE_BODY_CONTROL, "Divination, Arm Measuring", 10),
    PrereqCollegeCount(Owned, 232, COLLEGE_ELEMENTAL_EARTH, "Divination, Augury", 5),
    PrereqCollegeCount(Owned, 232, COLLEGE_ELEMENTAL_AIR, "Divination, Augury", 5),
    PrereqLacksAdDisad(Disadvantages, 235, BOOK_5, 37, "Divination, Daybook Reading", LIST_DISAD),
    PrereqCollegeCount(Owned, 235, COLLEGE_KNOWLEDGE, "Divination, Daybook Reading", 10),
    PrereqCollegeCount(Owned, 236, COLLEGE_ANIMAL, "Divination, Galactomancy", 5),
    PrereqCollegeCount(Owned, 236, COLLEGE_ELEMENTAL_WATER, "Divination, Galactomancy", 5),
    PrereqCollegeCount(Owned, 237, COLLEGE_PLANT, "Divination, Graveweed Summoning", 2),
    PrereqCollegeCount(Owned, 237, COLLEGE_ELEMENTAL_EARTH, "Divination, Graveweed Summoning", 1),
    PrereqCollegeCount(Owned, 237, COLLEGE_ELEMENTAL_AIR, "Divination, Graveweed Summoning", 1),
    PrereqCollegeCount(Owned, 237, COLLEGE_ELEMENTAL_FIRE, "Divination, Graveweed Summoning", 1),
    PrereqCollegeCount(Owned, 237, COLLEGE_ELEMENTAL_WATER, "Divination, Graveweed Summoning", 1),
    PrereqHasSkill(Owned, 237, BOOK_30, 287, "Divination, Graveweed Summoning"),
    PrereqLacksAdDisad(Disadvantages, 233, BOOK_5, 37, "Divination, I Ching", LIST_DISAD),
    PrereqCollegeCount(Owned, 233, COLLEGE_ELEMENTAL_EARTH, "Divination, I Ching", 2),
    PrereqCollegeCount(Owned, 233, COLLEGE_ELEMENTAL_AIR, "Divination, I Ching", 2),
    PrereqCollegeCount(Owned, 233, COLLEGE_ELEMENTAL_FIRE, "Divination, I Ching", 2),
    PrereqCollegeCount(Owned, 233, COLLEGE_ELEMENTAL_WATER, "Divination, I Ching", 2),
    PrereqCombinedCollegeCount(Owned, 234, COLLEGE_ELEMENTAL_EARTH, COLLEGE_PLANT, "Divination, Maize Kernel Reading",
                               10),
    PrereqCollegeCount(Owned, 238, COLLEGE_ELEMENTAL_AIR, "Divination, Ornithomancy", 5),
    PrereqCollegeCount(Owned, 238, COLLEGE_ANIMAL, "Divination, Ornithomancy", 5),
    PrereqCollegeCount(Owned, 239, COLLEGE_ELEMENTAL_EARTH, "Divination, Rhabdomancy", 4),
    PrereqCollegeCount(Owned, 239, COLLEGE_PLANT, "Divination, Rhabdomancy", 4),
    PrereqCollegeCount(Owned, 239, COLLEGE_ELEMENTAL_WATER, "Divination, Rhabdomancy", 4),
    PrereqSpellSetCountI(Owned, 319, "Dullness", 2),
};

// Both passes of MakeRows run while compiling: the first counts the rows to size the array, the
// second fills it, walking kSpells in order. A spell with own rows in kOwnRows gets exactly those,
// and its chain rules are not read. "Condense Steam" (124) thus keeps its one either-source row,
// and "Dullness" (319) its one set-count row. A spell with no own rows gets a Magery row when its
// level is not 0, then one spell row for each Add or Also rule. "Control Gate" (192) gets Magery 3
// and then its chain spells; "Catch Missile" (376) gets only its chain spells. An own row whose ID
// kSpells lacks throws, so the build fails.
constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

// This is the second of the nine parts that PrereqSpellRules_Book24 runs in order, so a No from
// any row here ends the whole book #24 check before parts 3 to 9 are visited. Being constinit, the
// table is set up at compile time from the constexpr kRows array. It is therefore already filled
// when book24.cpp's kParts row refers to it, whatever order the files' statics are set up in.
// Adding or removing a spell here changes the row count only through kRows; the table takes its
// size from the array.
constinit const PrereqTable PrereqSpellRules_Book24_Part2{kRows};
// The spell list exposed here is the same kSpells array that built kRows, so its order matches the
// order of the part's rows. A spell's Magery level read from it is the one the list gives. For a
// spell with own rows, such as "Catch Spell" (288), that level is not what its Magery row was made
// from. That row stands in kOwnRows, so the two must be kept equal by hand.
constinit const std::span<const book24::Spell> book24::kPart2Spells{kSpells};

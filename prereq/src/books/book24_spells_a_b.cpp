// Prerequisite rows of the book #24 spells "Accelerate Time" to "Burning Touch" (78 rows on
// 40 spells), in the order they are asked; the rows of one spell stand together.
#include "book24.h"
#include "model/spell_colleges.h"

namespace {

using enum PrereqInput;

// The spells in the order of their rows, each with the Magery level of its first row.
constexpr book24::Spell kSpells[] = {
    {195, "Accelerate Time", 2}, {144, "Acid Ball", 2}, {142, "Acid Jet", 2}, {55, "Agonize", 2}, {81, "Air Vision"},
    {86, "Air Vortex", 2}, {76, "Alter Terrain", 3}, {56, "Alter Voice"}, {45, "Ambidexterity"},
    {6, "Amphibian Control"}, {148, "Amulet"}, {274, "Animate Object", 2}, {354, "Animate Shadow"},
    {5, "Arachnid Control"}, {342, "Astral Block"}, {242, "Astral Vision"}, {43, "Balance"}, {99, "Ball of Lightning"},
    {174, "Beacon"}, {1, "Beast-Rouser"}, {374, "Bladeturning"}, {358, "Blight"}, {333, "Blink Other"},
    {371, "Block", 1}, {367, "Body of Algae", 2}, {115, "Body of Flames"}, {136, "Body of Ice", 2},
    {102, "Body of Lightning", 2}, {265, "Body of Shadow", 2}, {87, "Body of Wind", 3}, {366, "Body of Wood", 2},
    {198, "Body-Reading"}, {123, "Boil Water"}, {28, "Boost Dexterity"}, {29, "Boost Health"}, {27, "Boost Strength"},
    {127, "Breathe Steam", 1}, {262, "Bright Vision"}, {116, "Burning Death", 2}, {111, "Burning Touch", 2},
};

// The rows of the spells that need more than their chain rules give; every other spell's
// rows are made from its chain rules.
constexpr PrereqRow kOwnRows[] = {
    PrereqMageryLevel(Advantages, 195, "Accelerate Time", 2, true),
    PrereqMinimumValue(195, "Accelerate Time", 15, IQTotal),
    PrereqCollegeSpread(Owned, 195, "Accelerate Time", 2, 10, 0),
    PrereqCollegeCount(Owned, 56, COLLEGE_BODY_CONTROL, "Alter Voice", 4),
    PrereqCollegeCount(Owned, 56, COLLEGE_SOUND, "Alter Voice", 4),
    PrereqMageryLevel(Advantages, 274, "Animate Object", 2, true),
    PrereqSpellSetCountH(Owned, 274, "Animate Object", 3),
    PrereqHasSkill(Owned, 174, BOOK_30, 280, "Beacon"),
    PrereqHasSkillEither(Owned, 174, BOOK_24, 182, 178, "Beacon"),
    PrereqHasSpellOrAdvantage(Owned, Advantages, 1, BOOK_24, BOOK_5, 63, 9, "Beast-Rouser", LIST_AD),
    PrereqHasSkillEitherSource(Owned, 374, BOOK_30, BOOK_24, 317, 373, "Bladeturning"),
    PrereqMageryLevel(Advantages, 87, "Body of Wind", 3, true),
    PrereqHasSkill(Owned, 87, BOOK_30, 66, "Body of Wind"),
    PrereqHasSkill(Owned, 87, BOOK_30, 70, "Body of Wind"),
    PrereqCollegeSpread(Owned, 87, "Body of Wind", 1, 5, COLLEGEBIT_ELEMENTAL_AIR),
    PrereqHasSkillEither(Owned, 198, BOOK_5, 6, 62, "Body-Reading"),
    PrereqHasSkillOrCollegeCount(Owned, 262, BOOK_30, 257, COLLEGE_LIGHT_DARK, "Bright Vision", 5),
    PrereqLacksAdDisad(Disadvantages, 262, BOOK_5, 10, "Bright Vision", LIST_DISAD),
    PrereqMageryLevel(Advantages, 111, "Burning Touch", 2, true),
    PrereqHasSkill(Owned, 111, BOOK_5, 36, "Burning Touch"),
    PrereqCollegeCount(Owned, 111, COLLEGE_ELEMENTAL_FIRE, "Burning Touch", 6),
};

constexpr auto kRows = book24::PartRows<kSpells, kOwnRows>();

}  // namespace

constinit const PrereqTable PrereqSpellRules_Book24_Part1{kRows};
constinit const std::span<const book24::Spell> book24::kPart1Spells{kSpells};

// Prerequisite table of the spells of source book #5, the basic rulebook, with its two
// own rules (special checks): Find Weakness needs a spell of each elemental college, and each
// elemental summoning spell needs spells of its element, alone or with another summoning
// spell. Every spell a row names is of book #5, searched in the host's list of the
// character's spells; the rows of one spell stand together.
#include <algorithm>

#include "kwz_codes.h"
#include "model/spell_colleges.h"
#include "prereq_entries.h"
#include "prereq_tables.h"
#include "prereq_tests.h"

namespace {

using enum PrereqInput;

// A spell of each of the four elemental colleges (one spell may name several).
bool FindWeaknessMet(const PrereqCall& call, const PrereqRow& row) {
    // The counts come from the list the row's input names (Owned here: the host's list of the
    // character's spells), one count per elemental college; a spell naming several colleges adds
    // to each of them.
    const prereq_tests::ElementalCounts spells = prereq_tests::CountElementalSpells(PrereqListOf(call, row.input));
    // Every college needs at least one spell. For example, counts of 2, 1, 0 and 3 give false,
    // because the third college has none, and the row's requirement is then unmet.
    return std::ranges::all_of(spells, [](int count) { return count >= 1; });
}

// Eight spells of the row's college (the row's count), or else four of them and one of
// the other three summoning spells (the row's items), whatever kind of entry holds it.
bool SummonElementalMet(const PrereqCall& call, const PrereqRow& row) {
    // This is the first alternative. CollegeCount checks the row's college against the row's count
    // (8, set by the maker below). When it is met, the list is not scanned again.
    if (prereq_tests::CollegeCount(call, row)) return true;
    PrereqEntries entries(PrereqListOf(call, row.input));
    // ofCollege counts the entries of the row's college seen so far. summoning latches to true at
    // the first entry that is any of the row's three items, since the || keeps it true afterwards.
    int ofCollege = 0;
    bool summoning = false;
    for (int i = 0; i < entries.Size(); ++i) {
        // Each entry is counted once, at its own index.
        if (entries.IsSpellOfCollege(i, *row.college)) ++ofCollege;
        // All three items are tried against each entry, but the || short-circuit skips IsItem
        // calls once summoning is already true.
        for (const PrereqItem& other : row.items) summoning = summoning || entries.IsItem(i, other);
        // Both conditions only grow, so the test after each entry ends the scan at the first index
        // where both hold. The order of the entries in the list does not change the result. For
        // example, with four air spells at indexes 0, 1, 2 and 5 and Summon Earth Elemental at
        // index 3, Summon Air Elemental passes at i = 5.
        if (ofCollege >= 4 && summoning) return true;
    }
    // This is reached when the list runs out with fewer than four spells of the college, or with
    // none of the three summoning spells. A list without entries ends here at once.
    return false;
}

// The Find Weakness row carries only its candidate, its display name and the list to count.
// FindWeaknessMet reads no other field.
constexpr PrereqRow PrereqCheckFindWeakness(PrereqInput list, LONG candidateId, const char* displayName) {
    return PrereqSpecialRequirement(candidateId, displayName, FindWeaknessMet, list);
}

// summon1 to summon3 are the IDs of the three other elemental summoning spells. In the table each
// call passes the IDs of the rows for the other elements: 20 air, 92 earth, 89 fire and 95 water.
constexpr PrereqRow PrereqCheckSummonElemental(PrereqInput list, LONG candidateId, const CString& college,
                                               LONG summon1, LONG summon2, LONG summon3, const char* displayName) {
    // The special requirement supplies the candidate ID, the display name, the test and the list.
    // The fields set below are read only by SummonElementalMet and CollegeCount.
    PrereqRow row = PrereqSpecialRequirement(candidateId, displayName, SummonElementalMet, list);
    // The college is kept by address, so the CString passed must live as long as the table does.
    row.college = &college;
    // This is the spell count of the first alternative that CollegeCount tests. The four of the
    // second alternative is fixed inside SummonElementalMet.
    row.count = 8;
    // All three items are spells of book #5. Any one of them is enough, so their order does not
    // matter.
    row.items[0] = {&BOOK_5, summon1};
    row.items[1] = {&BOOK_5, summon2};
    row.items[2] = {&BOOK_5, summon3};
    return row;
}

// Rows whose candidate ID differs from the candidate's pass without reading anything, so only the
// candidate's own rows can ask a question. None of these rows is joined with OrNext, so every row
// of a spell must be met. Fireball, for example, needs Magery 1 and both spells 33 and 34. Rows
// run in order: for Create Air Elemental (22) the Magery 2 row is tested before spell 21, and a No
// to its question ends the table before spell 21 is checked.
constexpr PrereqRow kSpellRows[] = {
    PrereqHasSkill(Owned, 52, BOOK_5, 48, "Accuracy"),
    PrereqCollegeCount(Owned, 52, COLLEGE_ELEMENTAL_AIR, "Accuracy", 5),
    PrereqHasSkill(Owned, 70, BOOK_5, 69, "Analyze Magic"),
    PrereqHasSkill(Owned, 66, BOOK_5, 65, "Aura"),
    PrereqHasSkill(Owned, 62, BOOK_5, 60, "Awaken"),
    PrereqHasSpellOrAdvantage(Owned, Advantages, 1, BOOK_5, BOOK_5, 11, 9, "Beast-Soother", LIST_AD),
    PrereqHasSkill(Owned, 2, BOOK_5, 1, "Beast Summoning"),
    PrereqHasSkill(Owned, 4, BOOK_5, 1, "Bird Control"),
    PrereqHasSkill(Owned, 75, BOOK_5, 74, "Blur"),
    PrereqHasSkill(Owned, 83, BOOK_5, 82, "Bravery"),
    PrereqHasSkill(Owned, 28, BOOK_5, 24, "Breathe Water"),
    PrereqHasSkill(Owned, 28, BOOK_5, 43, "Breathe Water"),
    PrereqTwoCollegeCounts(Owned, 29, COLLEGE_ELEMENTAL_WATER, COLLEGE_ELEMENTAL_AIR, "Clouds", 4, 4),
    PrereqHasSkill(Owned, 37, BOOK_5, 36, "Cold"),
    PrereqHasSkill(Owned, 72, BOOK_5, 71, "Continual Light"),
    PrereqHasSkill(Owned, 21, BOOK_5, 20, "Control Air Elemental"),
    PrereqHasSkill(Owned, 93, BOOK_5, 92, "Control Earth Elemental"),
    PrereqHasSkill(Owned, 90, BOOK_5, 89, "Control Fire Elemental"),
    PrereqHasSkill(Owned, 96, BOOK_5, 95, "Control Water Elemental"),
    PrereqHasSkill(Owned, 24, BOOK_5, 23, "Create Air"),
    PrereqHasSkill(Owned, 16, BOOK_5, 14, "Create Earth"),
    PrereqMageryLevel(Advantages, 22, "Create Air Elemental", 2, true),
    PrereqHasSkill(Owned, 22, BOOK_5, 21, "Create Air Elemental"),
    PrereqMageryLevel(Advantages, 94, "Create Earth Elemental", 2, true),
    PrereqHasSkill(Owned, 94, BOOK_5, 93, "Create Earth Elemental"),
    PrereqMageryLevel(Advantages, 91, "Create Fire Elemental", 2, true),
    PrereqHasSkill(Owned, 91, BOOK_5, 90, "Create Fire Elemental"),
    PrereqMageryLevel(Advantages, 97, "Create Water Elemental", 2, true),
    PrereqHasSkill(Owned, 97, BOOK_5, 96, "Create Water Elemental"),
    PrereqHasSkill(Owned, 33, BOOK_5, 32, "Create Fire"),
    PrereqHasSkill(Owned, 42, BOOK_5, 41, "Create Water"),
    PrereqHasSkill(Owned, 74, BOOK_5, 72, "Darkness"),
    PrereqHasSkill(Owned, 85, BOOK_5, 84, "Daze"),
    PrereqHasSkill(Owned, 55, BOOK_5, 48, "Deflect"),
    PrereqHasSkill(Owned, 43, BOOK_5, 42, "Destroy Water"),
    PrereqMageryLevel(Advantages, 65, "Detect Magic", 1, true),
    PrereqHasSkill(Owned, 18, BOOK_5, 24, "Earth to Air"),
    PrereqHasSkill(Owned, 18, BOOK_5, 13, "Earth to Air"),
    PrereqHasSkill(Owned, 14, BOOK_5, 13, "Earth to Stone"),
    PrereqMageryLevel(Advantages, 14, "Earth to Stone", 1, true),
    PrereqHasSkill(Owned, 19, BOOK_5, 13, "Earth Vision"),
    PrereqMageryLevel(Advantages, 48, "Enchant", 2, true),
    PrereqCollegeSpread(Owned, 48, "Enchant", 1, 10, COLLEGEBIT_ENCHANTMENT),
    PrereqHasSkill(Owned, 35, BOOK_5, 32, "Extinguish Fire"),
    PrereqHasSkill(Owned, 82, BOOK_5, 8, "Fear"),
    PrereqCheckFindWeakness(Owned, 76, "Find Weakness"),
    PrereqMageryLevel(Advantages, 39, "Fireball", 1, true),
    PrereqHasSkill(Owned, 39, BOOK_5, 33, "Fireball"),
    PrereqHasSkill(Owned, 39, BOOK_5, 34, "Fireball"),
    PrereqHasSkill(Owned, 73, BOOK_5, 72, "Flash"),
    PrereqHasSkill(Owned, 46, BOOK_5, 44, "Fog"),
    PrereqMinimumValue(84, "Foolishness", 13, IQTotal),
    PrereqHasSkill(Owned, 54, BOOK_5, 48, "Fortify"),
    PrereqHasSkill(Owned, 36, BOOK_5, 33, "Heat"),
    PrereqHasSkill(Owned, 36, BOOK_5, 34, "Heat"),
    PrereqHasSkill(Owned, 47, BOOK_5, 44, "Ice Sphere"),
    PrereqHasSkill(Owned, 69, BOOK_5, 65, "Identify Spell"),
    PrereqHasSkill(Owned, 60, BOOK_5, 59, "Lend Health"),
    PrereqMageryLevel(Advantages, 59, "Lend Strength", 1, true),
    PrereqHasSkill(Owned, 56, BOOK_5, 48, "Lighten"),
    PrereqCollegeCount(Owned, 31, COLLEGE_ELEMENTAL_AIR, "Lightning", 6),
    PrereqHasSkill(Owned, 5, BOOK_5, 1, "Mammal Control"),
    PrereqMageryLevel(Advantages, 64, "Major Healing", 1, true),
    PrereqHasSkill(Owned, 64, BOOK_5, 63, "Major Healing"),
    PrereqHasSkill(Owned, 86, BOOK_5, 85, "Mass Daze"),
    PrereqHasSkill(Owned, 88, BOOK_5, 87, "Mass Sleep"),
    PrereqHasSkill(Owned, 10, BOOK_5, 9, "Mind-Reading"),
    PrereqHasSkill(Owned, 63, BOOK_5, 60, "Minor Healing"),
    PrereqHasSkill(Owned, 11, BOOK_5, 8, "Persuasion"),
    PrereqHasSkill(Owned, 51, BOOK_5, 61, "Power"),
    PrereqHasSkill(Owned, 51, BOOK_5, 48, "Power"),
    PrereqHasSkill(Owned, 58, BOOK_5, 48, "Powerstone"),
    PrereqCollegeCount(Owned, 26, COLLEGE_ELEMENTAL_AIR, "Predict Weather", 4),
    PrereqHasSkill(Owned, 53, BOOK_5, 48, "Puissance"),
    PrereqCollegeCount(Owned, 53, COLLEGE_ELEMENTAL_EARTH, "Puissance", 5),
    PrereqHasSkill(Owned, 41, BOOK_5, 40, "Purify Water"),
    PrereqHasSkill(Owned, 30, BOOK_5, 29, "Rain"),
    PrereqMageryLevel(Advantages, 61, "Recover Strength", 1, true),
    PrereqHasSkill(Owned, 61, BOOK_5, 59, "Recover Strength"),
    PrereqHasSkill(Owned, 80, BOOK_5, 77, "Rejoin"),
    PrereqHasSkill(Owned, 80, BOOK_5, 79, "Rejoin"),
    PrereqHasSkill(Owned, 50, BOOK_5, 48, "Remove Enchantment"),
    PrereqHasSkill(Owned, 81, BOOK_5, 80, "Repair"),
    PrereqMageryLevel(Advantages, 81, "Repair", 2, true),
    PrereqHasSkill(Owned, 3, BOOK_5, 1, "Reptile Control"),
    PrereqHasSkill(Owned, 38, BOOK_5, 35, "Resist Fire"),
    PrereqHasSkill(Owned, 38, BOOK_5, 37, "Resist Fire"),
    PrereqHasSkill(Owned, 79, BOOK_5, 77, "Restore"),
    PrereqMageryLevel(Advantages, 49, "Scroll", 1, true),
    PrereqLacksAdDisad(Disadvantages, 49, BOOK_5, 37, "Scroll", LIST_DISAD),
    PrereqMageryLevel(Advantages, 67, "Seeker", 1, true),
    PrereqMinimumValue(67, "Seeker", 12, IQTotal),
    PrereqSpellSetCountA(Owned, 67, "Seeker", 2),
    PrereqHasSkill(Owned, 8, BOOK_5, 7, "Sense Emotion"),
    PrereqHasSkill(Owned, 25, BOOK_5, 24, "Shape Air"),
    PrereqHasSkill(Owned, 13, BOOK_5, 12, "Shape Earth"),
    PrereqHasSkill(Owned, 34, BOOK_5, 32, "Shape Fire"),
    PrereqHasSkill(Owned, 44, BOOK_5, 42, "Shape Water"),
    PrereqMageryLevel(Advantages, 78, "Shatter", 1, true),
    PrereqHasSkill(Owned, 78, BOOK_5, 77, "Shatter"),
    PrereqHasSkill(Owned, 87, BOOK_5, 85, "Sleep"),
    PrereqHasSkill(Owned, 57, BOOK_5, 48, "Staff"),
    PrereqHasSkill(Owned, 17, BOOK_5, 16, "Stone Missle"),
    PrereqHasSkillOrCollegeCount(Owned, 15, BOOK_5, 14, COLLEGE_ELEMENTAL_EARTH, "Stone to Earth", 4),
    PrereqMageryLevel(Advantages, 20, "Summon Air Elemental", 1, true),
    PrereqCheckSummonElemental(Owned, 20, COLLEGE_ELEMENTAL_AIR, 92, 89, 95, "Summon Air Elemental"),
    PrereqMageryLevel(Advantages, 92, "Summon Earth Elemental", 1, true),
    PrereqCheckSummonElemental(Owned, 92, COLLEGE_ELEMENTAL_EARTH, 20, 89, 95, "Summon Earth Elemental"),
    PrereqMageryLevel(Advantages, 89, "Summon Fire Elemental", 1, true),
    PrereqCheckSummonElemental(Owned, 89, COLLEGE_ELEMENTAL_FIRE, 92, 20, 95, "Summon Fire Elemental"),
    PrereqMageryLevel(Advantages, 95, "Summon Water Elemental", 1, true),
    PrereqCheckSummonElemental(Owned, 95, COLLEGE_ELEMENTAL_WATER, 92, 89, 20, "Summon Water Elemental"),
    PrereqHasSkill(Owned, 68, BOOK_5, 67, "Trace"),
    PrereqHasSkill(Owned, 9, BOOK_5, 8, "Truthsayer"),
    PrereqHasSkill(Owned, 27, BOOK_5, 25, "Walk on Air"),
    PrereqHasSkill(Owned, 45, BOOK_5, 44, "Walk on Water"),
    PrereqHasSkill(Owned, 77, BOOK_5, 76, "Weaken"),
};

}  // namespace

// The span covers the whole array. A spell whose ID appears in no row passes every row, and the
// table gives true for it.
constinit const PrereqTable PrereqSpellRules_Book5{kSpellRows};

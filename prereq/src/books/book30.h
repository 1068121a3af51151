// Book #30's spell table, private to its files: the six parts that PrereqSpellRules_Book30
// runs in order, and the row makers of its ten own rules, special checks for the spells
// whose prerequisites are alternatives that no single test expresses. A check carries its
// spell's ID and the name it asks under (Exorcism's row passes them) and runs only for
// that spell; what it requires is in its row, read by the functions of
// book30_own_rules.cpp.
#pragma once
#include "kwz_codes.h"
#include "prereq_tables.h"
#include "prereq_tests.h"

// The parts, by the display names of their spells.
extern const PrereqTable PrereqSpellRules_Book30_Part1;  // "Activate Ruins" to "Breathe Fire"
extern const PrereqTable PrereqSpellRules_Book30_Part2;  // "Charm" to "Dye"
extern const PrereqTable PrereqSpellRules_Book30_Part3;  // "Earthquake" to "Loyalty"
extern const PrereqTable PrereqSpellRules_Book30_Part4;  // "Madness" to "Ruin"
extern const PrereqTable PrereqSpellRules_Book30_Part5;  // "Sand Jet" to "Turn Zombie"
extern const PrereqTable PrereqSpellRules_Book30_Part6;  // "Umbrella" to "Zombie"

// What the checks run (book30_own_rules.cpp). An owned spell of a check is an entry of the
// owned list with its book and ID, whatever the entry's type code.
namespace book30 {

// Checks that ask themselves: a first alternative met passes silently; failing it, the
// check's further rows run, each asking its own question under the check's name.
bool CollegeSpellsOrFurtherRows(const PrereqCall& call, const PrereqRow& row);  // count spells of the college
bool NeutralizePoison(const PrereqCall& call, const PrereqRow& row);
// Requirements that only decide; the table asks under the row's name when they are unmet.
bool ExorcismMet(const PrereqCall& call, const PrereqRow& row);
bool LibranomancyMet(const PrereqCall& call, const PrereqRow& row);
bool SeeInvisibleMet(const PrereqCall& call, const PrereqRow& row);

// The further rows of the checks, and Curse Missile's spells.
extern const PrereqTable kBeastSeekerRows;
extern const PrereqTable kNeutralizePoisonRows;
extern const PrereqTable kLockmasterRows;
extern const PrereqTable kTeleportRows;
extern const PrereqTable kEtherealBodyRows;
extern const PrereqTable kSenseSpiritRows;
extern const PrereqSpellSet kCurseMissileSpells;

}  // namespace book30

// Beast Seeker (2): spell 67 of book #5, or else spell 2 of book #5 and 2 spells of set A.
constexpr PrereqRow PrereqCheckBeastSeeker() {
    return PrereqOwnedSpellOr(2, "Beast Seeker", BOOK_5, 67, book30::kBeastSeekerRows);
}

// Curse Missile (25): one of eight spells of book #5.
constexpr PrereqRow PrereqCheckCurseMissile() {
    PrereqRow row = PrereqSpecialRequirement(25, "Curse Missle", prereq_tests::SpellSetCount);
    row.spellSet = &book30::kCurseMissileSpells;
    row.count = 1;
    return row;
}

// Exorcism (48 by its row): spell 40 or 45 of book #30, or the advantage 12 of book #5
// whatever its list code.
constexpr PrereqRow PrereqCheckExorcism(LONG candidateId, const char* displayName) {
    PrereqRow row = PrereqSpecialRequirement(candidateId, displayName, book30::ExorcismMet);
    row.secondInput = PrereqInput::Advantages;
    row.items[0] = {&BOOK_30, 40};
    row.items[1] = {&BOOK_30, 45};
    row.items[2] = {&BOOK_5, 12};
    return row;
}

// Neutralize Poison (133): spell 132 of book #30, or else Magery 3 and spell 117 of book #30.
constexpr PrereqRow PrereqCheckNeutralizePoison() {
    PrereqRow row = PrereqSpecialCheck(133, "Neutralize Poison", book30::NeutralizePoison,
                                       &book30::kNeutralizePoisonRows);
    row.input = PrereqInput::Owned;
    row.items[0] = {&BOOK_30, 132};
    row.items[1] = {&BOOK_30, 117};
    return row;
}

// Divination, Libranomancy (191): 5 spells of each of the four elemental colleges, or 7 of
// Fire and 7 of Air.
constexpr PrereqRow PrereqCheckLibranomancy() {
    return PrereqSpecialRequirement(191, "Divination, Libranomancy", book30::LibranomancyMet);
}

// See Invisible (201): spell 196 of book #30, or both 199 and 197 of book #30.
constexpr PrereqRow PrereqCheckSeeInvisible() {
    PrereqRow row = PrereqSpecialRequirement(201, "See Invisible", book30::SeeInvisibleMet);
    row.items[0] = {&BOOK_30, 196};
    row.items[1] = {&BOOK_30, 199};
    row.items[2] = {&BOOK_30, 197};
    return row;
}

// Lockmaster (272): spell 271 of book #30, or else Magery 2 and spell 266 of book #30.
constexpr PrereqRow PrereqCheckLockmaster() {
    return PrereqOwnedSpellOr(272, "Lockmaster", BOOK_30, 271, book30::kLockmasterRows);
}

// Teleport (280): spell 279 of book #30, or else spells of 10 colleges and IQ 15.
constexpr PrereqRow PrereqCheckTeleport() {
    return PrereqOwnedSpellOr(280, "Teleport", BOOK_30, 279, book30::kTeleportRows);
}

// Ethereal Body (284): 6 spells of Movement, or else Magery 3 and spell 66 of book #30.
constexpr PrereqRow PrereqCheckEtherealBody() {
    PrereqRow row = PrereqSpecialCheck(284, "Ethereal Body", book30::CollegeSpellsOrFurtherRows,
                                       &book30::kEtherealBodyRows);
    row.input = PrereqInput::Owned;
    row.college = &COLLEGE_MOVEMENT;
    row.count = 6;
    return row;
}

// Sense Spirit (286): spell 285 of book #30, or else Magery 1 and spell 6 of book #5.
constexpr PrereqRow PrereqCheckSenseSpirit() {
    return PrereqOwnedSpellOr(286, "Sense Spirit", BOOK_30, 285, book30::kSenseSpiritRows);
}

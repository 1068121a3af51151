// Prerequisite rows of the book #30 spells "Activate Ruins" to "Breathe Fire" (45 rows on 32
// spells), in the order they are asked; the rows of one spell stand together.
#include "book30.h"

namespace {

using enum PrereqInput;

// Each row is one requirement of the spell whose ID it carries, and a row may name a spell of book
// #5 as well as of book #30: "Avoid" (247), for instance, needs spells 195 and 238 of book #30 and
// spell 82 of book #5, one row each. Where a spell has a Magery row it comes first, so Magery is
// asked before its spells. "Beast Seeker" has no plain rows: PrereqCheckBeastSeeker stands for its
// alternatives, which no single row can express.
constexpr PrereqRow kRows[] = {
    PrereqMageryLevel(Advantages, 213, "Activate Ruins", 1, true),
    PrereqSkillLevelCount(Skills, 213, BOOK_30, 1, "Activate Ruins", 12, 1),
    PrereqHasSkillOrCollegeCount(Owned, 297, BOOK_30, 140, COLLEGE_NECROMANTIC, "Age", 6),
    PrereqHasSkill(Owned, 64, BOOK_5, 25, "Air Jet"),
    PrereqMageryLevel(Advantages, 275, "Air-Golem", 2, true),
    PrereqHasSkill(Owned, 275, BOOK_30, 266, "Air-Golem"),
    PrereqHasSkill(Owned, 157, BOOK_30, 156, "Alarm"),
    PrereqSpellSetCountB(Owned, 260, "Alertness", 2),
    PrereqHasSkill(Owned, 37, BOOK_30, 36, "Alter Body"),
    PrereqCollegeCount(Owned, 36, COLLEGE_BODY_CONTROL, "Alter Visage", 8),
    PrereqHasSkillEither(Owned, 36, BOOK_30, 11, 146, "Alter Visage"),
    PrereqHasSkill(Owned, 162, BOOK_30, 161, "Ancient History"),
    PrereqCollegeCount(Owned, 316, COLLEGE_PLANT, "Animate Plant", 7),
    PrereqHasSkill(Owned, 292, BOOK_30, 287, "Animation"),
    PrereqMageryLevel(Advantages, 266, "Apportation", 1, true),
    PrereqMageryLevel(Advantages, 318, "Armor", 2, true),
    PrereqHasSkill(Owned, 318, BOOK_5, 81, "Armor"),
    PrereqHasSkill(Owned, 247, BOOK_30, 195, "Avoid"),
    PrereqHasSkill(Owned, 247, BOOK_5, 82, "Avoid"),
    PrereqHasSkill(Owned, 247, BOOK_30, 238, "Avoid"),
    PrereqHasSkill(Owned, 112, BOOK_5, 48, "Bane"),
    PrereqMageryLevel(Advantages, 302, "Banish", 1, true),
    PrereqCollegeSpread(Owned, 302, "Banish", 1, 10, 0),
    PrereqMageryLevel(Advantages, 127, "Banquet", 1, true),
    PrereqHasSkill(Owned, 127, BOOK_30, 123, "Banquet"),
    PrereqHasSkill(Owned, 127, BOOK_5, 84, "Banquet"),
    PrereqHasSkill(Owned, 3, BOOK_5, 2, "Beast Link"),
    PrereqHasSkillEither(Owned, 9, BOOK_30, 8, 45, "Beast Possession"),
    PrereqCheckBeastSeeker(),
    PrereqHasSkill(Owned, 10, BOOK_5, 2, "Beast Speech"),
    PrereqHasSkill(Owned, 235, BOOK_5, 83, "Berserker"),
    PrereqMageryLevel(Advantages, 225, "Bless", 2, true),
    PrereqCollegeSpread(Owned, 225, "Bless", 2, 10, 0),
    PrereqHasSkill(Owned, 308, BOOK_30, 305, "Bless Plants"),
    PrereqHasSkill(Owned, 281, BOOK_30, 280, "Blink"),
    PrereqHasSkill(Owned, 66, BOOK_5, 25, "Body of Air"),
    PrereqHasSkill(Owned, 60, BOOK_30, 59, "Body of Stone"),
    PrereqHasSkill(Owned, 86, BOOK_5, 44, "Body of Water"),
    PrereqHasSkill(Owned, 50, BOOK_30, 49, "Borrow Language"),
    PrereqHasSkill(Owned, 52, BOOK_30, 51, "Borrow Skill"),
    PrereqHasSkill(Owned, 82, BOOK_5, 42, "Breathe Air"),
    PrereqHasSkill(Owned, 82, BOOK_30, 67, "Breathe Air"),
    PrereqMageryLevel(Advantages, 76, "Breathe Fire", 1, true),
    PrereqHasSkill(Owned, 76, BOOK_30, 75, "Breathe Fire"),
    PrereqHasSkill(Owned, 76, BOOK_5, 38, "Breathe Fire"),
};

}  // namespace

// constinit makes this table constant-initialized, so the part list of PrereqSpellRules_Book30 in
// another file can point to it without depending on the order in which files are initialized; it
// is the first part that list runs.
constinit const PrereqTable PrereqSpellRules_Book30_Part1{kRows};

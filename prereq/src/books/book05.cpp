// Prerequisite table of the skills of source book #5, the basic rulebook. Every required
// item is a skill of book #5 in the host's list of the character's skills. Skill 58 has
// one row per specialty: a row concerns the candidate whose name text is its display name.
#include "kwz_codes.h"
#include "prereq_tables.h"

namespace {

using enum PrereqInput;

constexpr PrereqRow kSkillRows[] = {
    PrereqHasSkillAtLevel(Owned, 22, BOOK_5, 40, "Biochemistry", 12),
    PrereqHasSkill(Owned, 43, BOOK_5, 42, "Computer Programming"),
    PrereqHasSkill(Owned, 56, BOOK_5, 102, "Electronics"),
    PrereqHasSkillForSpecialty(Owned, 58, BOOK_5, 103, "Engineering: Primitive Machines"),
    PrereqHasSkillForSpecialty(Owned, 58, BOOK_5, 103, "Engineering: Vehicles"),
    PrereqHasSkillForSpecialty(Owned, 58, BOOK_5, 103, "Engineering: Clockwork"),
    PrereqHasSkillForSpecialty(Owned, 58, BOOK_5, 75, "Engineering: Mining"),
    PrereqHasSkillForSpecialty(Owned, 58, BOOK_5, 172, "Engineering: Bombs and Traps"),
    PrereqHasSkill(Owned, 92, BOOK_5, 134, "Lance"),
    PrereqHasSkillAtLevel(Owned, 112, BOOK_5, 119, "Nuclear Physics", 15),
    PrereqHasSkillAtLevel(Owned, 112, BOOK_5, 102, "Nuclear Physics", 15),
    PrereqHasSkill(Owned, 114, BOOK_5, 7, "Packing"),
    PrereqHasSkill(Owned, 161, BOOK_5, 118, "Surgery"),
    PrereqHasSkill(Owned, 166, BOOK_5, 7, "Teamster"),
    PrereqHasSkill(Owned, 175, BOOK_5, 138, "Underwater Demolition"),
    PrereqHasSkillEither(Owned, 175, BOOK_5, 48, 58, "Underwater Demolition"),
    PrereqHasSkill(Owned, 176, BOOK_5, 71, "Vacc Suit"),
};

}  // namespace

constinit const PrereqTable PrereqSkillRules_Book5{kSkillRows};

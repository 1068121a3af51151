// Prerequisite table of the skills of source book #12. Required skills are of book #5
// unless another book is named; skills are searched in the host's list of the
// character's skills, advantages and disadvantages in the character's own lists.
#include "kwz_codes.h"
#include "prereq_tables.h"

namespace {

using enum PrereqInput;

constexpr PrereqRow kSkillRows[] = {
    PrereqHasSkill(Owned, 123, BOOK_5, 131, "Brain Hacking"),
    PrereqHasSkill(Owned, 7, BOOK_5, 96, "Choreography"),
    PrereqHasSkill(Owned, 7, BOOK_5, 47, "Choreography"),
    PrereqHasSkill(Owned, 8, BOOK_5, 96, "Conducting"),
    PrereqSkillInstances(Owned, 8, BOOK_5, 108, "Conducting", 2),
    PrereqHasSkill(Owned, 10, BOOK_5, 96, "Directing"),
    PrereqHasSkill(Owned, 10, BOOK_5, 116, "Directing"),
    PrereqHasSkill(Owned, 3, BOOK_5, 134, "Equestrian Acrobatics"),
    PrereqHasSkillAtLevel(Owned, 122, BOOK_5, 141, "Erotic Art", 13),
    PrereqMinimumValue(83, "Explosive Ordnance Disposal", 12, DXTotal),
    PrereqHasSkill(Owned, 12, BOOK_5, 96, "Fight Choreography"),
    PrereqHasSkill(Owned, 12, BOOK_12, 25, "Fight Choreography"),
    PrereqHasSkillAtLevel(Owned, 80, BOOK_5, 30, "Herbary", 12),
    PrereqHasSkillAtLevel(Owned, 109, BOOK_5, 102, "Hyperspace Physics", 15),
    PrereqHasSkillAtLevel(Owned, 109, BOOK_5, 119, "Hyperspace Physics", 15),
    PrereqHasSkillAtLevel(Owned, 109, BOOK_5, 112, "Hyperspace Physics", 15),
    PrereqHasSkillAtLevel(Owned, 19, BOOK_5, 120, "Neurophon", 10),
    PrereqHasAdvantage(Advantages, 45, BOOK_32, 4, "Mountain Heart", LIST_AD),
    PrereqHasSkillAtLevel(Owned, 45, BOOK_32, 16, "Mountain Heart", 15),
    PrereqHasSkill(Owned, 60, BOOK_5, 120, "Muscle Reading"),
    PrereqHasSkill(Owned, 60, BOOK_5, 131, "Muscle Reading"),
    PrereqHasAdvantage(Advantages, 60, BOOK_32, 4, "Muscle Reading", LIST_AD),
    PrereqHasSkillAtLevel(Owned, 112, BOOK_5, 22, "Paraphysics", 12),
    PrereqHasSkillAtLevel(Owned, 112, BOOK_5, 119, "Paraphysics", 12),
    PrereqHasSkill(Owned, 113, BOOK_5, 102, "Photonics"),
    // Skill 114 has the requirements of Hyperspace Physics; its rows carry no name of their
    // own, so they ask under the candidate's.
    PrereqHasSkillAtLevel(Owned, 114, BOOK_5, 102, kPrereqCandidatesName, 15),
    PrereqHasSkillAtLevel(Owned, 114, BOOK_5, 119, kPrereqCandidatesName, 15),
    PrereqHasSkillAtLevel(Owned, 114, BOOK_5, 112, kPrereqCandidatesName, 15),
    PrereqHasSkill(Owned, 128, BOOK_5, 106, "Shiphandling"),
    PrereqHasSkill(Owned, 128, BOOK_5, 110, "Shiphandling"),
    PrereqHasSkillAtLevel(Owned, 128, BOOK_5, 140, "Shiphandling", 12),
    PrereqHasAdvantage(Advantages, 64, BOOK_1, 71, "Sonar Imaging", LIST_RACAD),
    PrereqLacksAdDisad(Disadvantages, 116, BOOK_5, 37, "Speed Reading", LIST_DISAD),
    PrereqHasSkill(Owned, 118, BOOK_12, 119, "Temporal Electronics"),
    PrereqHasSkill(Owned, 119, BOOK_5, 119, "Temporal Physics"),
};

}  // namespace

constinit const PrereqTable PrereqSkillRules_Book12{kSkillRows};

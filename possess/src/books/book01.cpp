// Possession tables of source book #1, the racial book. Every row is for a racial trait
// ("RACAD", "RACDISAD"), so an ordinary advantage or disadvantage of the book passes both.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

using enum PossessList;

// Five racial advantages, each kept apart from one other trait.
constexpr PossessRow kAdRows[] = {
    AdDisadConflictRow(Passed, 20, BOOK_6, 2, "Enhanced Move", LIST_RACAD, LIST_RACAD),
    AdDisadConflictRow(Disadvantages, 26, BOOK_1, 18, "Extra Hit Points", LIST_RACAD, LIST_RACDISAD),
    AdDisadConflictRow(Passed, 102, BOOK_5, 16, "Flexibility", LIST_RACAD, LIST_AD),
    AdDisadConflictRow(Passed, 41, BOOK_6, 3, "Increased Speed", LIST_RACAD, LIST_RACAD),
    AdDisadConflictRow(Disadvantages, 83, BOOK_5, 3, "Unaging", LIST_RACAD, LIST_DISAD),
};

// The grip and manipulator traits exclude one another, and so do the two of servitude;
// a non-iconographic race reads no heraldry, cartography or runes; reduced hit points and
// move are limited by the HT total and the Basic Speed.
constexpr PossessRow kDisadRows[] = {
    AdDisadConflictRow(Passed, 36, BOOK_1, 13, "Bad Grip", LIST_RACDISAD, LIST_RACDISAD),
    AdDisadConflictRow(Passed, 13, BOOK_1, 36, "No Fine Manipulators", LIST_RACDISAD, LIST_RACDISAD),
    AdDisadConflictRow(Passed, 13, BOOK_1, 37, "No Fine Manipulators", LIST_RACDISAD, LIST_RACDISAD),
    SkillConflictRow(43, BOOK_5, 79, "Non-Inconographic", LIST_RACDISAD),
    SkillConflictRow(43, BOOK_12, 103, "Non-Inconographic", LIST_RACDISAD),
    SkillConflictRow(43, BOOK_30, 1, "Non-Inconographic", LIST_RACDISAD),
    AdDisadConflictRow(Passed, 37, BOOK_1, 13, "Poor Grip", LIST_RACDISAD, LIST_RACDISAD),
    AdDisadConflictRow(Advantages, 18, BOOK_1, 26, "Reduced Hit Points", LIST_RACDISAD, LIST_RACAD),
    LevelAgainstCurrentValueRow(18, PossessValue::HTTotal, "Reduced Hit Points", "Hit Point Total", LIST_RACDISAD),
    LevelAgainstCurrentValueRow(19, PossessValue::BasicSpeedLessOne, "Reduced Move", "Basic Speed", LIST_RACDISAD),
    AdDisadConflictRow(Passed, 22, BOOK_1, 26, "Slave Mentality", LIST_RACDISAD, LIST_RACDISAD),
    AdDisadConflictRow(Passed, 26, BOOK_1, 22, "Subjugation", LIST_RACDISAD, LIST_RACDISAD),
};

}  // namespace

constinit const PossessTable PossessAdRules_Book1{kAdRows};
constinit const PossessTable PossessDisadRules_Book1{kDisadRows};

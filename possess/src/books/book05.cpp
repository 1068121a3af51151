// Possession tables of source book #5, the basic rulebook: its advantages (with the
// Magical Aptitude variant tables at the place of advantage 28), its disadvantages and
// its skills. Costs in these rows compare exactly, so Fat or Shyness at any other cost
// passes the rows of its cost.
#include "kwz_codes.h"
#include "possess_tables.h"

namespace {

using enum PossessList;

constexpr PossessRow kAdRows[] = {
    AdDisadConflictRow(Disadvantages, 5, BOOK_5, 7, "Acute Vision", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(Disadvantages, 5, BOOK_5, 10, "Acute Vision", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(Disadvantages, 5, BOOK_34, 1, "Acute Vision", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(Disadvantages, 10, BOOK_5, 6, "Good Appearance", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(Passed, 10, BOOK_5, 10, "Good Appearance", LIST_AD, LIST_AD),
    AdDisadConflictRow(Passed, 13, BOOK_14, 2, "Combat Reflexes", LIST_AD, LIST_AD),
    AdDisadConflictRow(Passed, 13, BOOK_14, 3, "Combat Reflexes", LIST_AD, LIST_AD),
    AdDisadConflictRow(Passed, 16, BOOK_1, 102, "Double-Jointed", LIST_AD, LIST_RACAD),
    AdDisadConflictRow(Disadvantages, 26, BOOK_5, 3, "Longevity", LIST_AD, LIST_DISAD),
    // Magical Aptitude (advantage 28): one variant at a time. Every candidate runs these.
    PossessSubTableRow(PossessMagicalAptitudeVariants_Book5),
    PossessSubTableRow(PossessMagicalAptitudeVariants_Book30),
    PossessSubTableRow(PossessMagicalAptitudeVariants_Book12),
    PossessSubTableRow(PossessMagicalAptitudeVariants_Book14),
    PossessSubTableRow(PossessMagicalAptitudeVariants_Book34),
    AdDisadConflictRow(Passed, 36, BOOK_12, 55, "Rapid Healing", LIST_AD, LIST_AD),
    AttributeMinimumRow(36, LIST_AD, 10, kSelectHT, "Rapid Healing"),
    AdDisadConflictRow(Disadvantages, 42, BOOK_12, 17, "Voice", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(Passed, 43, BOOK_12, 87, "Wealth", LIST_AD, LIST_AD),
    AdDisadConflictRow(Disadvantages, 43, BOOK_5, 59, "Wealth", LIST_AD, LIST_DISAD),
    AdDisadConflictRow(Disadvantages, 43, BOOK_12, 92, "Wealth", LIST_AD, LIST_DISAD),
};

constexpr PossessRow kDisadRows[] = {
    AdDisadConflictRow(Advantages, 3, BOOK_1, 83, "Age", LIST_DISAD, LIST_RACAD),
    AdDisadConflictRow(Advantages, 3, BOOK_5, 26, "Age", LIST_DISAD, LIST_AD),
    AdDisadConflictRow(Advantages, 6, BOOK_5, 10, "Bad Appearance", LIST_DISAD, LIST_AD),
    AdDisadConflictRow(Passed, 6, BOOK_5, 6, "Bad Appearance", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 7, BOOK_5, 10, "Bad Sight", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 7, BOOK_34, 1, "Bad Sight", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Advantages, 7, BOOK_5, 5, "Bad Sight", LIST_DISAD, LIST_AD),
    AdDisadConflictRow(Passed, 8, BOOK_5, 9, "Bad Temper", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 9, BOOK_5, 8, "Berserk", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 10, BOOK_5, 14, "Blindness", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 10, BOOK_5, 7, "Blindness", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Advantages, 10, BOOK_5, 5, "Blindness", LIST_DISAD, LIST_AD),
    AdDisadConflictRow(Passed, 10, BOOK_34, 1, "Blindness", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 14, BOOK_5, 10, "Color Blindness", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 19, BOOK_5, 34, "Deafness", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Passed, 23, BOOK_5, 30, "Dwarfism", LIST_DISAD, LIST_DISAD),
    LevelAgainstLimitRow(29, 15, PossessValue::HTTotal, -10.0, "Fat", "allowable Health", LIST_DISAD),
    LevelAgainstLimitRow(29, 13, PossessValue::HTTotal, -20.0, "Fat", "allowable Health", LIST_DISAD),
    AdDisadConflictRow(Passed, 30, BOOK_5, 23, "Gigantism", LIST_DISAD, LIST_DISAD),
    SkillConflictRow(33, BOOK_5, 49, "Gullibility", LIST_DISAD),
    // No name of the system spells disadvantage 34; it is the hearing loss that the rules
    // pair with Deafness, so its refusal names it so.
    AdDisadConflictRow(Passed, 34, BOOK_5, 19, "Hard of Hearing", LIST_DISAD, LIST_DISAD),
    // Refused by a spell, yet deliberately with the message that speaks of skills.
    SpellConflictRow(Spells, 49, LIST_DISAD, 172, BOOK_24, "No Taste/Smell"),
    AdDisadConflictRow(Passed, 59, BOOK_12, 92, "Poverty", LIST_DISAD, LIST_DISAD),
    AdDisadConflictRow(Advantages, 59, BOOK_5, 43, "Poverty", LIST_DISAD, LIST_AD),
    AdDisadConflictRow(Advantages, 59, BOOK_12, 87, "Poverty", LIST_DISAD, LIST_AD),
    // Skill 2 here where the skill table has Acting (skill 1): both tables keep their own number.
    LevelSkillConflictRow(66, BOOK_5, 2, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 18, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 38, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 51, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 62, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 96, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 104, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 126, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 136, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 141, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 160, "Shyness", -15.0, LIST_DISAD),
    LevelSkillConflictRow(66, BOOK_5, 165, "Shyness", -15.0, LIST_DISAD),
    SkillConflictRow(72, BOOK_5, 51, "Stuttering", LIST_DISAD),
    SkillConflictRow(72, BOOK_5, 62, "Stuttering", LIST_DISAD),
    SkillConflictRow(72, BOOK_5, 132, "Stuttering", LIST_DISAD),
    SkillConflictRow(99, BOOK_5, 71, "Space Sickness", LIST_DISAD),
};

// In the alphabetical order of the skills; a skill refused outright and at a level of
// Shyness has its outright refusal first.
constexpr PossessRow kSkillRows[] = {
    SkillAdDisadConflictRow(Disadvantages, 2, BOOK_5, 37, "Accounting", LIST_DISAD),
    // Acting is skill 1 here and skill 2 in the Shyness rows above: each table keeps its own.
    SkillAdDisadLevelConflictRow(Disadvantages, 1, BOOK_5, 66, "Acting", -15.0, LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 18, BOOK_5, 66, "Bard", -15.0, LIST_DISAD),
    SkillAdDisadConflictRow(Disadvantages, 36, BOOK_5, 37, "Calligraphy", LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 38, BOOK_5, 66, "Carousing", -15.0, LIST_DISAD),
    SkillAdDisadConflictRow(Disadvantages, 49, BOOK_5, 33, "Detect Lies", LIST_DISAD),
    SkillAdDisadConflictRow(Disadvantages, 51, BOOK_5, 72, "Diplomacy", LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 51, BOOK_5, 66, "Diplomacy", -15.0, LIST_DISAD),
    SkillAdDisadConflictRow(Disadvantages, 62, BOOK_5, 72, "Fast Talk", LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 62, BOOK_5, 66, "Fast Talk", -15.0, LIST_DISAD),
    SkillAdDisadConflictRow(Disadvantages, 71, BOOK_5, 99, "Freefall", LIST_DISAD),
    SkillAdDisadConflictRow(Disadvantages, 79, BOOK_1, 43, "Heraldry", LIST_RACDISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 96, BOOK_5, 66, "Leadership", -15.0, LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 104, BOOK_5, 66, "Merchant", -15.0, LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 126, BOOK_5, 66, "Politics", -15.0, LIST_DISAD),
    SkillAdDisadConflictRow(Disadvantages, 132, BOOK_5, 72, "Public Speaking", LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 136, BOOK_5, 66, "Savior Faire", -15.0, LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 141, BOOK_5, 66, "Sex Appeal", -15.0, LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 160, BOOK_5, 66, "Streetwise", -15.0, LIST_DISAD),
    SkillAdDisadLevelConflictRow(Disadvantages, 165, BOOK_5, 66, "Teaching", -15.0, LIST_DISAD),
};

}  // namespace

constinit const PossessTable PossessAdRules_Book5{kAdRows};
constinit const PossessTable PossessDisadRules_Book5{kDisadRows};
constinit const PossessTable PossessSkillRules_Book5{kSkillRows};

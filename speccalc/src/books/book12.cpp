// Special-calculation tables of source book #12: Clerical Magic (advantage 59) and
// advantage 72 on spells, checks and defences, the natural armour of racial advantages 12
// (fur) and 14 (scales, hide, carapace, plates) by variant, a few disadvantages, skills,
// and the spells of Magical Aptitude's variants of this book.
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

// clang-format off
constexpr SpecCalcItemRow kAdRows[] = {
    // Clerical Magic by its variant and base cost: every spell, or the Healing spells.
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 59, SOURCE_ALL, EVERY_ID, 5.0, +1, 5, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 59, SOURCE_ALL, EVERY_ID, 10.0, +2, 5, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 59, SOURCE_ALL, EVERY_ID, 15.0, +3, 5, BOOK_12, LIST_AD},
    ApplyNamedCollegeSpellBonusRow{SpecCalcList::Spells, 59, SOURCE_ALL, EVERY_ID, 2.0, +1, 6, BOOK_12, "Heal", LIST_AD},
    ApplyNamedCollegeSpellBonusRow{SpecCalcList::Spells, 59, SOURCE_ALL, EVERY_ID, 4.0, +2, 6, BOOK_12, "Heal", LIST_AD},
    ApplyNamedCollegeSpellBonusRow{SpecCalcList::Spells, 59, SOURCE_ALL, EVERY_ID, 6.0, +3, 6, BOOK_12, "Heal", LIST_AD},
    ApplyFrightCheckBonusRow{4, +3, LIST_AD},
    ApplyFrightCheckBonusRow{12, +2, LIST_AD},
    ApplyFrightCheckBonusRow{13, +1, LIST_AD},
    ApplyDodgeBonusRow{18, +1, LIST_AD},
    ApplyParryBonusByPointsRow{19, +1, LIST_AD, 10},
    ApplyHealthCheckBonusRow{21, +1, LIST_AD},
    // Natural armour: one variant of this book per kind; a variant without a row gives none.
    ApplyNaturalDRBonusRow{12, +1, 2, BOOK_12, "Average Fur DR+1", LIST_RACAD},
    ApplyNaturalPDBonusRow{12, +1, 3, BOOK_12, "Thick Fur PD+1", LIST_RACAD},
    ApplyNaturalDRBonusRow{12, +1, 3, BOOK_12, "Thick Fur DR+1", LIST_RACAD},
    ApplyNaturalPDBonusRow{12, +1, 4, BOOK_12, "Spiny Fur PD+1", LIST_RACAD},
    ApplyNaturalDRBonusRow{12, +1, 4, BOOK_12, "Spiny Fur DR+1", LIST_RACAD},
    ApplyNaturalDRBonusRow{14, +1, 2, BOOK_12, "Avg Scales DR+1", LIST_RACAD},
    ApplyNaturalPDBonusRow{14, +1, 3, BOOK_12, "Hvy Scales PD+1", LIST_RACAD},
    ApplyNaturalDRBonusRow{14, +1, 3, BOOK_12, "Hvy Scales DR+1", LIST_RACAD},
    ApplyNaturalPDBonusRow{14, +1, 4, BOOK_12, "Thick Hide PD+1", LIST_RACAD},
    ApplyNaturalDRBonusRow{14, +1, 4, BOOK_12, "Thick Hide DR+1", LIST_RACAD},
    ApplyNaturalPDBonusRow{14, +2, 5, BOOK_12, "Carapace PD+2", LIST_RACAD},
    ApplyNaturalDRBonusRow{14, +2, 5, BOOK_12, "Carapace DR+2", LIST_RACAD},
    ApplyNaturalPDBonusRow{14, +2, 6, BOOK_12, "Armor Plates PD+2", LIST_RACAD},
    ApplyNaturalDRBonusRow{14, +3, 6, BOOK_12, "Armor Plates DR+3", LIST_RACAD},
    ApplyFrightCheckBonusRow{25, +5, LIST_AD},
    ApplySkillBonusRow{34, BOOK_12, 98, +3, LIST_AD},
    ApplyAllSpellsBonusRow{SpecCalcList::Spells, 72, SOURCE_ALL, EVERY_ID, 10.0, LIST_AD},
    ApplyHealthCheckBonusRow{54, +2, LIST_AD},
    ApplyCripplingInjuryCheckBonusRow{55, +5, LIST_AD},
};

// Four disadvantages, each with a negative amount and the type code "DISAD": one on reactions, one
// on the Fright Check and two on health checks. The row shapes are the same as the advantage rows
// above, with the sign flipped.
constexpr SpecCalcItemRow kDisadRows[] = {
    ApplyReactionBonusRow{15, -2, LIST_DISAD},
    ApplyFrightCheckBonusRow{49, -1, LIST_DISAD},
    ApplyHealthCheckBonusRow{35, -1, LIST_DISAD},
    ApplyHealthCheckBonusRow{37, -2, LIST_DISAD},
};

// The fields follow the order of book #14's skill rows: the list to search, the skill ID, a book,
// the advantage ID, the amount and the type code. The second row mirrors the advantage-side row of
// advantage 34 on skill 98 of this book with the same +3. So a skill 98 that is processed later,
// while advantage 34 is held, gets what the advantage rule gave the skills owned when the
// advantage was added.
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 96, BOOK_5, 18, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 98, BOOK_12, 34, +3, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 5, BOOK_5, 9, +3, LIST_AD},
};

// Clerical Magic (advantage 59) by its variant and total points, Magical Aptitude with a
// variant of this book, and advantage 72: a tenth of its base cost to every spell.
constexpr SpecCalcSkillRow kSpellRows[] = {
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_12, 59, 5.0, +1, 5, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_12, 59, 10.0, +2, 5, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_12, 59, 15.0, +3, 5, BOOK_12, LIST_AD, false},
    ApplySpellGroupBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_12, 59, 2.0, +1, 6, BOOK_12, "Heal", LIST_AD},
    ApplySpellGroupBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_12, 59, 4.0, +2, 6, BOOK_12, "Heal", LIST_AD},
    ApplySpellGroupBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_12, 59, 6.0, +3, 6, BOOK_12, "Heal", LIST_AD},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 1, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 13.0, +2, 1, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 18.0, +3, 1, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 2, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 13.0, +2, 2, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 18.0, +3, 2, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 8.0, +1, 3, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 13.0, +2, 3, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 18.0, +3, 3, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 4, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 16.0, +2, 4, BOOK_12, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 22.0, +3, 4, BOOK_12, LIST_AD, false},
    ApplyAllSpellsBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_12, 72, 10.0, LIST_AD},
};
// clang-format on

}  // namespace

// The rule sets are constinit, so they are initialised at compile time and hold their rows before
// any dynamic initialisation in another translation unit reads them. Each set wraps one of the
// arrays above.
constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book12{kAdRows};
// Built from the four disadvantage rows. A book without disadvantage rules instead builds its set
// from no rows, as book #6 does.
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book12{kDisadRows};
// The three skill-side rows: one for each skill that has a bonus tied to a held advantage.
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book12{kSkillRows};
// Spell-side rows. Clerical Magic repeats its advantage-side values (5/10/15 for variant 5, 2/4/6
// for the Healing rows of variant 6). Magical Aptitude has three rows for each variant 1 to 4 of
// this book, at +1, +2 and +3: variants 1 to 3 at 8, 13 and 18 points, and variant 4 at 10, 16 and
// 22. The last row ties advantage 72 to every spell.
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book12{kSpellRows};

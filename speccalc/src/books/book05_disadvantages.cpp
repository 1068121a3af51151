// The special calculations of the basic rulebook's disadvantages (book #5, list code
// "DISAD"): penalties (and a few bonuses) to skills, reaction penalties, Hearing and
// Smell/Taste checks, Basic Speed, Will, Fright and Stun checks, and the move limit with
// its penalties to combat skills. One group of rows per disadvantage, run in this order
// for every item.
#include "kwz_codes.h"
#include "model/skill_groups.h"
#include "speccalc_rule_sets.h"

namespace {

// clang-format off
constexpr SpecCalcItemRow kRows[] = {
    ApplyReactionBonusBySubOptionRow{BOOK_5, 6, -1, -1, 1, BOOK_5, LIST_DISAD},
    ApplyReactionBonusBySubOptionRow{BOOK_5, 6, -2, -2, 2, BOOK_5, LIST_DISAD},
    ApplyReactionBonusBySubOptionRow{BOOK_5, 6, -4, -4, 3, BOOK_5, LIST_DISAD},
    ApplyReactionBonusBySubOptionRow{BOOK_5, 6, -5, -5, 4, BOOK_5, LIST_DISAD},
    ApplyReactionBonusBySubOptionRow{BOOK_5, 6, -6, -6, 5, BOOK_5, LIST_DISAD},

    ApplyCategorySkillBonusRow{10, LIST_DISAD, SKILLGROUP_COMBAT_WEAPON, -6},
    ApplySkillBonusRow{10, BOOK_5, 169, -6, LIST_DISAD},

    ApplySkillBonusRow{14, BOOK_5, 53, -1, LIST_DISAD},
    ApplySkillBonusRow{14, BOOK_5, 122, -1, LIST_DISAD},
    ApplySkillBonusRow{14, BOOK_5, 40, -1, LIST_DISAD},
    ApplySkillBonusRow{14, BOOK_5, 104, -1, LIST_DISAD},
    ApplySkillBonusRow{14, BOOK_5, 171, -1, LIST_DISAD},
    ApplySkillBonusRow{14, BOOK_5, 107, -1, LIST_DISAD},
    ApplySkillBonusRow{14, BOOK_5, 37, -1, LIST_DISAD},
    ApplySkillBonusRow{14, BOOK_14, 1, -1, LIST_DISAD},

    // 19 and 48 give skills 76 and 146 their +3 once between them.
    ApplySkillBonusRow{19, BOOK_5, 93, -3, LIST_DISAD},
    ApplySkillBonusRow{19, BOOK_5, 98, +3, LIST_DISAD},
    ApplySkillBonusUnlessHasItemRow{19, LIST_DISAD, 76, BOOK_5, +3, SpecCalcList::Disadvantages, 48, BOOK_5, LIST_DISAD},
    ApplySkillBonusUnlessHasItemRow{19, LIST_DISAD, 146, BOOK_5, +3, SpecCalcList::Disadvantages, 48, BOOK_5, LIST_DISAD},
    ApplyHearingCheckBonusRow{19, -1000, LIST_DISAD},

    ApplyBasicSpeedBonusRow{23, -1, LIST_DISAD},

    ApplySkillBonusRow{29, BOOK_5, 52, -3, LIST_DISAD},
    ApplySkillBonusRow{29, BOOK_5, 142, -3, LIST_DISAD},
    ApplySkillBonusRow{29, BOOK_5, 163, +5, LIST_DISAD},

    ApplySkillBonusRow{33, BOOK_5, 104, -3, LIST_DISAD},

    ApplyHearingCheckBonusRow{34, -4, LIST_DISAD},
    ApplySkillBonusRow{34, BOOK_5, 93, -4, LIST_DISAD},

    ApplySkillBonusUnlessHasItemRow{48, LIST_DISAD, 76, BOOK_5, +3, SpecCalcList::Disadvantages, 19, BOOK_5, LIST_DISAD},
    ApplySkillBonusUnlessHasItemRow{48, LIST_DISAD, 146, BOOK_5, +3, SpecCalcList::Disadvantages, 19, BOOK_5, LIST_DISAD},

    ApplySmellTasteCheckBonusRow{49, -1000, LIST_DISAD},

    ApplyCategorySkillBonusRow{52, LIST_DISAD, SKILLGROUP_COMBAT_WEAPON, -3},
    ApplySkillBonusRow{52, BOOK_5, 122, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 53, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 107, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 21, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 115, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 128, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 148, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 169, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 190, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 193, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 196, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 200, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_5, 201, -3, LIST_DISAD},
    ApplySkillBonusRow{52, BOOK_14, 1, -3, LIST_DISAD},

    ApplySkillBonusRow{55, BOOK_5, 163, +2, LIST_DISAD},

    // The amount is the bonus the item's display name shows (its level or count), read
    // when the row runs, whatever the item.
    ApplyReactionBonusRow{63, kItemDisplayNameBonus, LIST_DISAD},

    ApplySkillBonusRow{67, BOOK_5, 52, -2, LIST_DISAD},
    ApplySkillBonusRow{67, BOOK_5, 142, -2, LIST_DISAD},

    // By base cost: -5 and -10 only.
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 2, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 2, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 18, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 18, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 38, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 38, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 51, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 51, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 62, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 62, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 96, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 96, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 104, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 104, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 126, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 126, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 136, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 136, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 141, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 141, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 160, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 160, -10.0, -2, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 165, -5.0, -1, LIST_DISAD},
    ApplySpellListBonusRow{SpecCalcList::Skills, 66, BOOK_5, 165, -10.0, -2, LIST_DISAD},

    ApplyWillCheckBonusFromDescRow{76, LIST_DISAD},
    ApplyFrightCheckBonusFromDescRow{76, LIST_DISAD},
    ApplyMentalStunCheckBonusFromDescRow{76, LIST_DISAD},
    ApplyPhysicalStunCheckBonusFromDescRow{76, LIST_DISAD},

    // The move limit and its penalties to the combat skills, last.
    SpecCalcItemOwnRule{ApplyMoveLimitDisad},
};
// clang-format on

}  // namespace

// The disadvantage rules of book #5, built from kRows and set up before run time by constinit.
// Several effects here also appear in the skill table of book05.cpp. Disadvantage 66 penalises the
// same twelve skills there (2, 18, 38, 51, 62, 96, 104, 126, 136, 141, 160 and 165), at base cost
// -5 or -10. Skill 76 gets its +3 there when either disadvantage 19 or 48 is owned, matching the
// pair of unless-rows here. Changing one side without the other leaves the two views of a skill
// out of step.
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book5{kRows};

// The special calculations of the basic rulebook's advantages (book #5, list code "AD"):
// bonuses to the skills and spells they help, defences, DR, reaction and check
// modifiers, levels raised by a racial advantage, a linked advantage made cheaper, and
// the disadvantage that one variant of Magical Aptitude brings. One group of rows per
// advantage, run in this order for every item.
#include "kwz_codes.h"
#include "model/skill_groups.h"
#include "model/spell_colleges.h"
#include "speccalc_rule_sets.h"

namespace {

// clang-format off
constexpr SpecCalcItemRow kRows[] = {
    ApplySkillBonusRow{61, BOOK_5, 122, +1, LIST_AD},
    ApplySkillBonusRow{61, BOOK_5, 14, +2, LIST_AD},
    ApplySkillBonusRow{61, BOOK_14, 1, +1, LIST_AD},
    ApplySkillBonusRow{61, BOOK_5, 190, +2, LIST_AD},

    ApplySkillBonusRow{1, BOOK_5, 110, +3, LIST_AD},
    ApplySkillBonusRow{1, BOOK_5, 186, +3, LIST_AD},

    ApplyHearingCheckBonusFromDescRow{3, LIST_AD},

    ApplySmellTasteCheckBonusFromDescRow{4, LIST_AD},

    ApplyPerceptionCheckBonusFromDescRow{5, LIST_AD},

    ApplyPerceptionCheckBonusFromDescRow{6, LIST_AD},
    ApplySmellTasteCheckBonusFromDescRow{6, LIST_AD},
    ApplyHearingCheckBonusFromDescRow{6, LIST_AD},

    ApplyCategorySkillBonusRow{9, LIST_AD, SKILLGROUP_ANIMAL, +4},
    ApplySkillBonusRow{9, BOOK_5, 182, +4, LIST_AD},
    ApplySkillBonusRow{9, BOOK_5, 82, +3, LIST_AD},
    ApplySkillBonusRow{9, BOOK_5, 65, +3, LIST_AD},
    ApplySkillBonusRow{9, BOOK_12, 5, +3, LIST_AD},

    ApplyReactionBonusBySubOptionRow{BOOK_5, 10, +1, +1, 1, BOOK_5, LIST_AD},
    ApplyReactionBonusBySubOptionRow{BOOK_5, 10, +2, +4, 2, BOOK_5, LIST_AD},
    ApplyReactionBonusBySubOptionRow{BOOK_5, 10, +2, +6, 3, BOOK_5, LIST_AD},

    // Charisma: one level more for an owned racial advantage 10 of book #1.
    RaiseAdvantageLevelRow{11, BOOK_1, 10, LIST_AD, LIST_RACAD, +1},

    ApplySkillBonusRow{13, BOOK_5, 61, +1, LIST_AD},
    ApplyDodgeBonusRow{13, +1, LIST_AD},
    ApplyParryBonusRow{13, +1, LIST_AD},
    ApplyBlockBonusRow{13, +1, LIST_AD},
    ApplyFrightCheckBonusRow{13, +2, LIST_AD},
    ApplyMentalStunCheckBonusRow{13, +6, LIST_AD},

    ApplySkillBonusRow{16, BOOK_5, 41, +3, LIST_AD},
    ApplySkillBonusRow{16, BOOK_5, 59, +3, LIST_AD},
    ApplySkillBonusRow{16, BOOK_5, 103, +3, LIST_AD},

    ApplySkillBonusRow{18, BOOK_12, 96, +3, LIST_AD},

    ApplyFrightCheckBonusFromDescRow{50, LIST_AD},

    // Language Talent: its bonuses come from the level it has before the raise below.
    ApplySkillBonusFromDescRow{22, BOOK_5, 93, LIST_AD},
    ApplySkillBonusFromDescRow{22, BOOK_5, 99, LIST_AD},
    ApplyBonusToSkillSlotFromDescRow{22, LIST_AD},
    RaiseAdvantageLevelRow{22, BOOK_1, 10, LIST_AD, LIST_RACAD, +2},

    // Magical Aptitude: every spell by base cost (rows without a variant key), then by variant
    // (the item's sub-option and its book) and base cost; "Secret: True Name" comes with
    // variant 1 of book #14, and variant 1 of book #30 gives only the spells of its colleges.
    ApplySpellListBonusRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 15.0, +1, LIST_AD},
    ApplySpellListBonusRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 25.0, +2, LIST_AD},
    ApplySpellListBonusRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 35.0, +3, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 8.0, +1, 1, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 13.0, +2, 1, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 18.0, +3, 1, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 8.0, +1, 2, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 13.0, +2, 2, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 18.0, +3, 2, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 50.0, +4, 1, BOOK_34, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 65.0, +5, 2, BOOK_34, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 85.0, +6, 3, BOOK_34, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 105.0, +7, 4, BOOK_34, LIST_AD},
    ApplyGroupSkillBonusByLevelRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 105.0, 25, 7, 5, BOOK_34, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 8.0, +1, 3, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 13.0, +2, 3, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 18.0, +3, 3, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 10.0, +1, 4, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 16.0, +2, 4, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 22.0, +3, 4, BOOK_12, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 10.0, +1, 3, BOOK_14, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 16.0, +2, 3, BOOK_14, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 22.0, +3, 3, BOOK_14, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 10.0, +1, 2, BOOK_14, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 16.0, +2, 2, BOOK_14, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 22.0, +3, 2, BOOK_14, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 70.0, +4, 1, BOOK_14, LIST_AD},
    SpecCalcItemOwnRule{AddSecretTrueName},
    ApplyCollegeSpellBonusRow{SpecCalcList::Spells, 28, 10.0, +1, 1, BOOK_30, LIST_AD},
    ApplyCollegeSpellBonusRow{SpecCalcList::Spells, 28, 16.0, +2, 1, BOOK_30, LIST_AD},
    ApplyCollegeSpellBonusRow{SpecCalcList::Spells, 28, 22.0, +3, 1, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 10.0, +1, 2, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 16.0, +2, 2, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 22.0, +3, 2, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 8.0, +1, 3, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 13.0, +2, 3, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 18.0, +3, 3, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 8.0, +1, 4, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 13.0, +2, 4, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 18.0, +3, 4, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 8.0, +1, 5, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 13.0, +2, 5, BOOK_30, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Spells, 28, SOURCE_ALL, EVERY_ID, 18.0, +3, 5, BOOK_30, LIST_AD},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 10.0, +1, 6, BOOK_30, LIST_AD, ELEMENT_AIR},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 16.0, +2, 6, BOOK_30, LIST_AD, ELEMENT_AIR},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 22.0, +3, 6, BOOK_30, LIST_AD, ELEMENT_AIR},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 10.0, +1, 7, BOOK_30, LIST_AD, ELEMENT_EARTH},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 16.0, +2, 7, BOOK_30, LIST_AD, ELEMENT_EARTH},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 22.0, +3, 7, BOOK_30, LIST_AD, ELEMENT_EARTH},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 10.0, +1, 8, BOOK_30, LIST_AD, ELEMENT_FIRE},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 16.0, +2, 8, BOOK_30, LIST_AD, ELEMENT_FIRE},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 22.0, +3, 8, BOOK_30, LIST_AD, ELEMENT_FIRE},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 10.0, +1, 9, BOOK_30, LIST_AD, ELEMENT_WATER},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 16.0, +2, 9, BOOK_30, LIST_AD, ELEMENT_WATER},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 22.0, +3, 9, BOOK_30, LIST_AD, ELEMENT_WATER},

    ApplySkillBonusRow{30, BOOK_5, 102, +3, LIST_AD},
    ApplySkillBonusRow{30, BOOK_5, 43, +3, LIST_AD},
    ApplySkillBonusRow{30, BOOK_5, 189, +3, LIST_AD},
    ApplySkillSpecialtyBonusRow{30, BOOK_5, 56, +3, "Electronics: Computers", LIST_AD},
    ApplySkillBonusRow{30, BOOK_5, 58, +2, LIST_AD},

    AdjustLinkedAdvantageCost2Row{SpecCalcList::Advantages, 31, LIST_AD, 15.0, 38, BOOK_5, LIST_AD, -5.0},

    ApplySkillBonusFromDescRow{32, BOOK_5, 147, LIST_AD},
    ApplySkillBonusFromDescRow{32, BOOK_5, 108, LIST_AD},

    ApplyCripplingInjuryCheckBonusRow{36, +5, LIST_AD},

    ApplyWillCheckBonusFromDescRow{39, LIST_AD},
    ApplyFrightCheckBonusFromDescRow{39, LIST_AD},
    ApplyMentalStunCheckBonusFromDescRow{39, LIST_AD},
    ApplyPhysicalStunCheckBonusFromDescRow{39, LIST_AD},

    // Toughness, by total points.
    ApplyDRBonusRow{40, 10, +1, "Toughness DR+1", LIST_AD},
    ApplyDRBonusRow{40, 25, +2, "Toughness DR+2", LIST_AD},

    ApplySkillBonusRow{42, BOOK_5, 18, +2, LIST_AD},
    ApplySkillBonusRow{42, BOOK_5, 51, +2, LIST_AD},
    ApplySkillBonusRow{42, BOOK_5, 116, +2, LIST_AD},
    ApplySkillBonusRow{42, BOOK_5, 126, +2, LIST_AD},
    ApplySkillBonusRow{42, BOOK_5, 136, +2, LIST_AD},
    ApplySkillBonusRow{42, BOOK_5, 141, +2, LIST_AD},
    ApplySkillBonusRow{42, BOOK_5, 147, +2, LIST_AD},
    ApplyReactionBonusRow{42, +2, LIST_AD},

    AdjustLinkedAdvantageCostRow{SpecCalcList::Advantages, 43, LIST_AD, 20.0, 38, BOOK_5, LIST_AD, -5.0},
};
// clang-format on

}  // namespace

// The advantage rules of book #5, built from kRows and set up before run time by constinit. Each
// advantage's rows form one group, and a group runs in the order written. This order matters
// wherever a later row changes what an earlier one reads, as with Language Talent's level raise
// coming after its own bonuses. The Magical Aptitude group gives bonuses by base cost, then by
// variant key (sub-option, book) and cost. Its AddSecretTrueName rule sits among the book #14
// variant rows, and its college rows use the spell-college and element codes of
// model/spell_colleges.h.
constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book5{kRows};

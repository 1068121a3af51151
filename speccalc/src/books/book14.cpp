// Special-calculation tables of source book #14: advantages 2 and 3 on skill 61 of
// this book, the defences and the Fright Check; two disadvantages' checks; the skill
// sides of advantages on skills 61 and 1; and the spells of Magical Aptitude's variants
// of this book.
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

// clang-format off
constexpr SpecCalcItemRow kAdRows[] = {
    ApplySkillBonusRow{2, BOOK_14, 61, +2, LIST_AD},
    ApplyDodgeBonusRow{2, +2, LIST_AD},
    ApplyParryBonusRow{2, +2, LIST_AD},
    ApplyBlockBonusRow{2, +2, LIST_AD},
    ApplyFrightCheckBonusRow{2, +2, LIST_AD},
    ApplySkillBonusRow{3, BOOK_14, 61, +3, LIST_AD},
    ApplyDodgeBonusRow{3, +3, LIST_AD},
    ApplyParryBonusRow{3, +3, LIST_AD},
    ApplyBlockBonusRow{3, +3, LIST_AD},
    ApplyFrightCheckBonusRow{3, +2, LIST_AD},  // +2, not +3
};

constexpr SpecCalcItemRow kDisadRows[] = {
    ApplyHearingCheckBonusFromDescRow{2, LIST_DISAD},
    ApplySmellTasteCheckBonusFromDescRow{3, LIST_DISAD},
};

// Skill 61 gets +1 from each of advantages 2 and 3 (the advantages give the skills owned
// when they are added +2 and +3).
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 61, BOOK_14, 2, +1, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 61, BOOK_14, 3, +1, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Disadvantages, 1, BOOK_5, 14, -1, LIST_DISAD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 1, BOOK_5, 61, +1, LIST_AD},
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 1, BOOK_1, 57, +1, LIST_RACAD},
};

constexpr SpecCalcSkillRow kSpellRows[] = {
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 3, BOOK_14, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 16.0, +2, 3, BOOK_14, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 22.0, +3, 3, BOOK_14, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 2, BOOK_14, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 16.0, +2, 2, BOOK_14, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 22.0, +3, 2, BOOK_14, LIST_AD, false},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 70.0, +4, 1, BOOK_14, LIST_AD, false},
};
// clang-format on

}  // namespace

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book14{kAdRows};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book14{kDisadRows};
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book14{kSkillRows};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_Book14{kSpellRows};

// Special-calculation tables of source book #45: the two sides of advantage 3 and the
// skills of the Force group. The advantage's side keys on its variant and base cost and
// reaches every skill with the Force group among its groups; the skill's side keys on its
// total points and reaches a skill whose only group is the Force group.
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

constexpr SpecCalcItemRow kAdRows[] = {
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Skills, 3, SOURCE_ALL, FORCE_SKILLS, 15.0, +1, 1, BOOK_45, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Skills, 3, SOURCE_ALL, FORCE_SKILLS, 25.0, +2, 2, BOOK_45, LIST_AD},
    ApplyGroupSkillBonusByCostRow{SpecCalcList::Skills, 3, SOURCE_ALL, FORCE_SKILLS, 35.0, +3, 3, BOOK_45, LIST_AD},
};

constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Advantages, FORCE_SKILLS, BOOK_45, 3, 15.0, +1, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Advantages, FORCE_SKILLS, BOOK_45, 3, 25.0, +2, LIST_AD},
    ApplySkillBonusIfHasAdvantageCostRow{SpecCalcList::Advantages, FORCE_SKILLS, BOOK_45, 3, 35.0, +3, LIST_AD},
};

}  // namespace

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book45{kAdRows};
constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book45{kSkillRows};

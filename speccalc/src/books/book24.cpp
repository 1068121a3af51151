// Special-calculation tables of source book #24: skill 6 adds the character's Magery level.
#include "speccalc_rule_sets.h"

namespace {

constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplyMageryLevelSkillBonusRow{SpecCalcList::Advantages, 6},
};

}  // namespace

constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_Book24{kSkillRows};

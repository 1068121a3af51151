// The tables that run for every skill and for every spell, whatever its book: the racial
// skill rules, before the skill's book's table, and the spell rules that follow the
// books' spell tables.
#include "kwz_codes.h"
#include "speccalc_rule_sets.h"

namespace {

// The skill sides of the racial items: skill modifiers (racial advantage 95), the racial
// disadvantage that names a skill (51), and the racial skill categories (128, 52).
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplyRacialSkillModifiersRow{},
    SpecCalcSkillOwnRule{ApplyRacialDisadLinkedSkillBonusToSkill},
    ApplyRacialSkillCategoryBonusToSkillRow{SpecCalcList::Advantages, 128, LIST_RACAD, BOOK_1},
    ApplyRacialSkillCategoryBonusToSkillRow{SpecCalcList::Disadvantages, 52, LIST_RACDISAD, BOOK_1},
};

constexpr SpecCalcSkillRow kSpellRows[] = {
    ApplySpellBonusFromMentalLevelRow{},
};

}  // namespace

constinit const SpecCalcSkillRuleSet SpecCalcSkillRules_EverySkill{kSkillRows};
constinit const SpecCalcSkillRuleSet SpecCalcSpellRules_EverySpell{kSpellRows};

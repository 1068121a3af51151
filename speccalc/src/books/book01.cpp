// Special-calculation tables of source book #1, the racial book: racial advantages
// ("RACAD") and racial disadvantages ("RACDISAD"). The rows of the shared primitives come
// first, then the book's own rules: the racial attributes, the granted advantages and the
// racial items that name one skill.
#include <array>
#include <iterator>
#include <utility>

#include "kwz_codes.h"
#include "model/skill_groups.h"
#include "speccalc_rule_sets.h"

namespace {

constexpr SpecCalcItemRow kAdRows[] = {
    ApplyRacialDRBonusRow{11, 3, "Dam Resis DR+", 1, "Racial Advantages-Damage Resistance", LIST_RACAD},
    ApplySkillBonusRow{100, BOOK_5, 171, +4, LIST_RACAD},
    ApplyFatigueBonusRow{23, LIST_RACAD},
    ApplyHitPointBonusRow{26, LIST_RACAD},
    ApplySkillBonusRow{102, BOOK_5, 41, +5, LIST_RACAD},
    ApplySkillBonusRow{102, BOOK_5, 59, +5, LIST_RACAD},
    ApplySkillBonusRow{102, BOOK_5, 103, +5, LIST_RACAD},
    ApplyRacialBasicSpeedRow{41, 1.0, LIST_RACAD},
    ApplyRacialSkillCategoryBonusRow{128, LIST_RACAD},
    ApplyRacialPDBonusRow{56, 25, "Passive Def PD+", LIST_RACAD},
    ApplySkillBonusRow{57, BOOK_5, 122, +1, LIST_RACAD},
    ApplySkillBonusRow{57, BOOK_5, 3, +1, LIST_RACAD},
    ApplySkillBonusRow{57, BOOK_5, 190, +1, LIST_RACAD},
    ApplySkillBonusRow{57, BOOK_14, 1, +1, LIST_RACAD},
    ApplySkillBonusRow{112, BOOK_5, 171, +1, LIST_RACAD},

    SpecCalcItemOwnRule{ApplyRacialStrengthScale},
    SpecCalcItemOwnRule{ApplyRacialDualStrength},
    SpecCalcItemOwnRule{ApplyRacialDualStrength2},
    RacialAttributeRow{ApplyRacialStrength, "+"},
    RacialAttributeRow{ApplyRacialIntelligence, "+"},
    RacialAttributeRow{ApplyRacialDexterity, "+"},
    RacialAttributeRow{ApplyRacialHealth, "+"},
    SpecCalcItemOwnRule{ApplyGrantedAdvantages},
    SpecCalcItemOwnRule{ApplyRacialAdLinkedSkillBonus},
};

// The skills that racial disadvantage 42 lowers by 3 besides its whole skill group, one
// row each, in this order.
struct SkillOfBook {
    const CString* source;
    LONG id;
};
constexpr SkillOfBook kDisad42Skills[] = {
    {&BOOK_5, 122}, {&BOOK_5, 53},  {&BOOK_5, 107}, {&BOOK_5, 21},  {&BOOK_5, 115}, {&BOOK_5, 128}, {&BOOK_5, 148},
    {&BOOK_5, 169}, {&BOOK_5, 190}, {&BOOK_5, 193}, {&BOOK_5, 196}, {&BOOK_5, 200}, {&BOOK_5, 201}, {&BOOK_14, 1},
};

template <size_t... Skill>
constexpr auto DisadRows(std::index_sequence<Skill...>) {
    return std::array<SpecCalcItemRow, 10 + sizeof...(Skill)>{
        ApplyRacialSkillCategoryBonusRow{52, LIST_RACDISAD},
        ApplyCategorySkillBonusRow{42, LIST_RACDISAD, SKILLGROUP_COMBAT_WEAPON, -3},
        ApplySkillBonusRow{42, *kDisad42Skills[Skill].source, kDisad42Skills[Skill].id, -3, LIST_RACDISAD}...,
        ApplyHitPointBonusRow{18, LIST_RACDISAD},
        ApplyMoveBonusFromDescRow{19, LIST_RACDISAD},
        ApplyWillCheckBonusRow{22, -6, LIST_RACDISAD},

        RacialAttributeRow{ApplyRacialStrength, "-"},
        RacialAttributeRow{ApplyRacialIntelligence, "-"},
        RacialAttributeRow{ApplyRacialDexterity, "-"},
        RacialAttributeRow{ApplyRacialHealth, "-"},
        SpecCalcItemOwnRule{ApplyRacialDisadLinkedSkillBonus},
    };
}
constexpr auto kDisadRows = DisadRows(std::make_index_sequence<std::size(kDisad42Skills)>());


}  // namespace

constinit const SpecCalcItemRuleSet SpecCalcAdRules_Book1{kAdRows};
constinit const SpecCalcItemRuleSet SpecCalcDisadRules_Book1{kDisadRows};

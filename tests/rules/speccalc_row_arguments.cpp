// Rows that must not build. Compiled once per case by check_row_arguments.cmake: case 0
// holds correct rows and must compile; every other case holds one row with a wrong
// argument and must be refused by the compiler.
#include "kwz_codes.h"
#include "speccalc_rows.h"

namespace {

#if ROW_CASE == 0  // correct rows of each shape
constexpr SpecCalcItemRow kRows[] = {
    ApplySkillBonusRow{61, BOOK_5, 122, +1, LIST_AD},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 10.0, 1, 6, BOOK_30, LIST_AD, 1},
    ApplyReactionBonusRow{63, kItemDisplayNameBonus, LIST_DISAD},
    SpecCalcItemOwnRule{ApplyMoveLimitDisad},
};
#elif ROW_CASE == 1  // a code left out
constexpr SpecCalcItemRow kRows[] = {ApplySkillBonusRow{61, BOOK_5, 122, +1}};
#elif ROW_CASE == 2  // a number left out at the end
constexpr SpecCalcItemRow kRows[] = {
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 10.0, 1, 6, BOOK_30, LIST_AD}};
#elif ROW_CASE == 3  // a real number where a whole one belongs
constexpr SpecCalcItemRow kRows[] = {ApplySkillBonusRow{61, BOOK_5, 122, 1.5, LIST_AD}};
#elif ROW_CASE == 4  // a list where a code belongs
constexpr SpecCalcItemRow kRows[] = {ApplySkillBonusRow{61, SpecCalcList::Skills, 122, 1, LIST_AD}};
#elif ROW_CASE == 5  // a skill-side rule in an item rule set
void SkillRule(const SpecCalcSkillCall&) {}
constexpr SpecCalcItemRow kRows[] = {SpecCalcSkillOwnRule{SkillRule}};
#elif ROW_CASE == 6  // a value of a skill call where the row runs on an item
constexpr SpecCalcItemRow kRows[] = {ApplyDodgeBonusRow{13, kSTTotal, LIST_AD}};
#endif

}  // namespace

const SpecCalcItemRuleSet kRowArgumentCase{kRows};

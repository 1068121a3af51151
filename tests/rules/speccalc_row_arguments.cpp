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
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 3, BOOK_1, 57, +1, LIST_RACAD},
    ApplyAttributeShortfallPenaltyRow{26, kSTTotal, 13, "Strength"},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 1, BOOK_37, LIST_AD,
                                     false},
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
#elif ROW_CASE == 7  // a value of an item call where the row runs on a skill
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplyAttributeShortfallPenaltyRow{26, kItemDisplayNameBonus, 13, "Strength"}};
#elif ROW_CASE == 8  // the owned item's list code left out
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 3, BOOK_1, 57, +1}};
#elif ROW_CASE == 9  // an item row in a skill rule set
constexpr SpecCalcSkillRow kSkillRows[] = {ApplySkillBonusRow{61, BOOK_5, 122, +1, LIST_AD}};
#endif

// Each case holds the rows of one side; the other side's are correct.
#if ROW_CASE >= 1 && ROW_CASE <= 6
constexpr SpecCalcSkillRow kSkillRows[] = {ApplyIQBandSkillBonusRow{20}};
#elif ROW_CASE >= 7
constexpr SpecCalcItemRow kRows[] = {ApplyDodgeBonusRow{13, 1, LIST_AD}};
#endif

}  // namespace

const SpecCalcItemRuleSet kRowArgumentCase{kRows};
const SpecCalcSkillRuleSet kSkillRowArgumentCase{kSkillRows};

// Rows that must not build. Compiled once per case by check_row_arguments.cmake: case 0
// builds the correct rows below and must compile; every other case puts one row with a
// wrong argument in place of one side's correct rows and must be refused by the compiler,
// its first error within the case's own lines. Everything outside the cases is built in
// case 0 too, so a slip there fails case 0 and never passes for a refusal.
#include "kwz_codes.h"
#include "speccalc_rows.h"

namespace {

// Correct rows of each shape.
namespace correct {
constexpr SpecCalcItemRow kRows[] = {
    ApplySkillBonusRow{61, BOOK_5, 122, +1, LIST_AD},
    ApplyCollegeGroupSpellBonusRow{SpecCalcList::Spells, 28, 10.0, 1, 6, BOOK_30, LIST_AD, 1},
    ApplyReactionBonusRow{63, kItemDisplayNameBonus, LIST_DISAD},
    SpecCalcItemOwnRule{ApplyMoveLimitDisad},
    ApplyDodgeBonusRow{13, 1, LIST_AD},
};
constexpr SpecCalcSkillRow kSkillRows[] = {
    ApplySkillBonusIfHasAdvantageRow{SpecCalcList::Advantages, 3, BOOK_1, 57, +1, LIST_RACAD},
    ApplyAttributeShortfallPenaltyRow{26, kSTTotal, 13, "Strength"},
    ApplySpellBonusIfHasAdvantageRow{SpecCalcList::Advantages, EVERY_ID, BOOK_5, 28, 10.0, +1, 1, BOOK_37, LIST_AD,
                                     false},
    ApplyIQBandSkillBonusRow{20},
};
}  // namespace correct

// The case's rows: a side the case declares replaces the correct one (a name declared here
// hides the one the using-directive brings).
namespace rows {
using namespace correct;

#if ROW_CASE == 1  // a code left out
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
}  // namespace rows

}  // namespace

const SpecCalcItemRuleSet kRowArgumentCase{rows::kRows};
const SpecCalcSkillRuleSet kSkillRowArgumentCase{rows::kSkillRows};

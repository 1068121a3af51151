// The description of every row kind, in the order of PrereqKind.
#include "prereq_kinds.h"

#include <iterator>

#include "prereq_tests.h"

namespace {

using namespace prereq_tests;
// Flags a row's fields may carry: kRow reads only the candidate, and kListRow also reads the owned
// list.
constexpr unsigned kRow = PREREQ_CANDIDATE;
constexpr unsigned kListRow = PREREQ_CANDIDATE | PREREQ_LIST;
// Flag sets for rows naming two or three items; kTrait is an item together with its list code.
constexpr unsigned kTwoItems = PREREQ_ITEM | PREREQ_SECOND_ITEM;
constexpr unsigned kThreeItems = kTwoItems | PREREQ_THIRD_ITEM;
constexpr unsigned kTrait = PREREQ_ITEM | PREREQ_ITEM_CODE;

// One description per PrereqKind, each giving its kind, display name, test function and the flags
// of the row fields it reads. Several kinds share a test, for example HasAnySkill for HasSkill,
// HasSkillEither, HasSkillEitherSource, HasSkillForSpecialty and SkillAnyOfThree, and differ only
// in the item flags. SpecialCheck and SubTable have no test function here, and SubTable is the one
// kind without kRow.
constexpr PrereqKindInfo kKinds[] = {
    {PrereqKind::HasSkill, "PrereqHasSkill", HasAnySkill, kListRow | PREREQ_ITEM},
    {PrereqKind::HasSkillEither, "PrereqHasSkillEither", HasAnySkill, kListRow | kTwoItems},
    {PrereqKind::HasSkillEitherSource, "PrereqHasSkillEitherSource", HasAnySkill, kListRow | kTwoItems},
    {PrereqKind::HasSkillAtLevel, "PrereqHasSkillAtLevel", HasSkillAtLevel, kListRow | PREREQ_ITEM | PREREQ_LEVEL},
    {PrereqKind::HasSkillForSpecialty, "PrereqHasSkillForSpecialty", HasAnySkill, kListRow | PREREQ_ITEM},
    {PrereqKind::SkillInstances, "PrereqSkillInstances", SkillInstances, kListRow | PREREQ_ITEM | PREREQ_COUNT},
    {PrereqKind::SkillOrBoth, "PrereqSkillOrBoth", SkillOrBoth, kListRow | kThreeItems},
    {PrereqKind::SkillAnyOfThree, "PrereqSkillAnyOfThree", HasAnySkill, kListRow | kThreeItems},
    {PrereqKind::HasSpellOrAdvantage, "PrereqHasSpellOrAdvantage", HasSpellOrAdvantage,
     kListRow | PREREQ_SECOND_LIST | kTwoItems | PREREQ_SECOND_ITEM_CODE},
    {PrereqKind::HasAdvantage, "PrereqHasAdvantage", HasAnyAdvantage, kListRow | kTrait},
    {PrereqKind::LacksAdDisad, "PrereqLacksAdDisad", LacksAdDisad, kListRow | kTrait},
    {PrereqKind::HasAdvantageForType, "PrereqHasAdvantageForType", HasAnyAdvantage,
     kListRow | kTrait | PREREQ_CANDIDATE_TYPE},
    {PrereqKind::HasAdvantageWithPoints, "PrereqHasAdvantageWithPoints", HasAdvantageWithPoints,
     kListRow | kTrait | PREREQ_MINIMUM_POINTS},
    {PrereqKind::HasAdvantageEither, "PrereqHasAdvantageEither", HasAnyAdvantage,
     kListRow | kTrait | PREREQ_SECOND_ITEM | PREREQ_SECOND_ITEM_CODE},
    {PrereqKind::MinimumValue, "PrereqMinimumValue", MinimumValue, kRow | PREREQ_VALUE | PREREQ_MINIMUM},
    {PrereqKind::MageryLevel, "PrereqMageryLevel", MageryLevel, kListRow | PREREQ_LEVEL},
    {PrereqKind::SkillLevelCount, "PrereqSkillLevelCount", SkillLevelCount,
     kListRow | PREREQ_ITEM | PREREQ_LEVEL | PREREQ_COUNT},
    {PrereqKind::MinimumCount, "PrereqMinimumCount", MinimumCount, kListRow | PREREQ_COUNT},
    {PrereqKind::CollegeCount, "PrereqCollegeCount", CollegeCount, kListRow | PREREQ_COLLEGE | PREREQ_COUNT},
    {PrereqKind::TwoCollegeCounts, "PrereqTwoCollegeCounts", TwoCollegeCounts,
     kListRow | PREREQ_COLLEGE | PREREQ_SECOND_COLLEGE | PREREQ_COUNT | PREREQ_SECOND_COUNT},
    {PrereqKind::EitherCollegeCount, "PrereqEitherCollegeCount", EitherCollegeCount,
     kListRow | PREREQ_COLLEGE | PREREQ_SECOND_COLLEGE | PREREQ_COUNT | PREREQ_SECOND_COUNT},
    {PrereqKind::CombinedCollegeCount, "PrereqCombinedCollegeCount", CombinedCollegeCount,
     kListRow | PREREQ_COLLEGE | PREREQ_SECOND_COLLEGE | PREREQ_COUNT},
    {PrereqKind::HasSkillOrCollegeCount, "PrereqHasSkillOrCollegeCount", HasSkillOrCollegeCount,
     kListRow | PREREQ_ITEM | PREREQ_COLLEGE | PREREQ_COUNT},
    {PrereqKind::HasAdvantageOrCollegeCount, "PrereqHasAdvantageOrCollegeCount", HasAdvantageOrCollegeCount,
     kListRow | PREREQ_SECOND_LIST | kTrait | PREREQ_COLLEGE | PREREQ_COUNT},
    {PrereqKind::CollegeSpread, "PrereqCollegeSpread", CollegeSpread, kListRow | PREREQ_SPREAD},
    {PrereqKind::SpellSetCount, "PrereqSpellSetCount", SpellSetCount, kListRow | PREREQ_SPELL_SET | PREREQ_COUNT},
    {PrereqKind::SpecialRequirement, "special requirement", SpecialRequirement, kRow | PREREQ_FUNCTION},
    {PrereqKind::SpecialCheck, "special check", nullptr, kRow | PREREQ_FUNCTION},
    {PrereqKind::SubTable, "sub-table", nullptr, PREREQ_SUB_TABLE},
};
// Adding a kind without a description, or a description without a kind, fails the build here.
static_assert(std::size(kKinds) == kPrereqKindCount, "one description per kind");

// Evaluated at compile time, this requires each entry to sit at the index of its kind's value; for
// example, the entry at index 3 must be HasSkillAtLevel.
constexpr bool InKindOrder() {
    for (int i = 0; i < kPrereqKindCount; ++i)
        if (static_cast<int>(kKinds[i].kind) != i) return false;
    return true;
}
static_assert(InKindOrder(), "descriptions in the order of PrereqKind");

}  // namespace

// No search is done: the kind's value is the index, which the two static_asserts above guarantee.
const PrereqKindInfo& PrereqKindInfoOf(PrereqKind kind) { return kKinds[static_cast<int>(kind)]; }

// The item-presence tests: whether the character owns a required item (one of several,
// several of one), or lacks a forbidden one.
#include "model/advantage.h"
#include "model/skill.h"
#include "prereq_entries.h"
#include "prereq_tests.h"

namespace {

// The items a row names, in order (the either and any-of-three tests name several).
int ItemCount(const PrereqRow& row) {
    int count = 0;
    while (count < 3 && row.items[count].source) ++count;
    return count;
}

// Whether list holds a trait match of any of the row's items.
bool HoldsAnyTrait(CObArray* list, const PrereqRow& row) {
    const int items = ItemCount(row);
    PrereqEntries entries(list);
    for (int i = 0; i < entries.Size(); ++i)
        for (int item = 0; item < items; ++item)
            if (entries.IsTraitMatch(i, row.items[item])) return true;
    return false;
}

}  // namespace

namespace prereq_tests {

bool HasAnySkill(const PrereqCall& call, const PrereqRow& row) {
    const int items = ItemCount(row);
    PrereqEntries entries(PrereqListOf(call, row.input));
    for (int i = 0; i < entries.Size(); ++i)
        for (int item = 0; item < items; ++item)
            if (entries.IsSkillMatch(i, row.items[item])) return true;
    return false;
}

// The level tested includes the bonus (the level shown), unlike SkillLevelCount's: the
// rules of the two tests differ, and both are kept. A matching entry of lower level does
// not end the walk; a later instance of the skill may be high enough.
bool HasSkillAtLevel(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.IsSkillMatch(i, row.items[0]) && entries.Matchable(i)->GetLevel() >= row.level) return true;
    return false;
}

bool SkillInstances(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    int seen = 0;
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.IsSkillMatch(i, row.items[0]) && ++seen >= row.count) return true;
    return false;
}

bool SkillOrBoth(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    bool second = false;
    bool third = false;
    for (int i = 0; i < entries.Size(); ++i) {
        if (entries.IsSkillMatch(i, row.items[0])) return true;
        second = second || entries.IsSkillMatch(i, row.items[1]);
        third = third || entries.IsSkillMatch(i, row.items[2]);
        if (second && third) return true;
    }
    return false;
}

// The advantage first; only spells ("SP") of the owned list count for the spell.
bool HasSpellOrAdvantage(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries advantages(PrereqListOf(call, row.secondInput));
    for (int i = 0; i < advantages.Size(); ++i)
        if (advantages.IsTraitMatch(i, row.items[1])) return true;
    PrereqEntries entries(PrereqListOf(call, row.input));
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.Spell(i) && entries.IsItem(i, row.items[0])) return true;
    return false;
}

bool HasAnyAdvantage(const PrereqCall& call, const PrereqRow& row) {
    return HoldsAnyTrait(PrereqListOf(call, row.input), row);
}

bool LacksAdDisad(const PrereqCall& call, const PrereqRow& row) {
    return !HoldsAnyTrait(PrereqListOf(call, row.input), row);
}

bool HasAdvantageWithPoints(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.IsTraitMatch(i, row.items[0]) &&
            entries.Trait(i)->GetTotalPoints() >= static_cast<double>(row.minimumPoints))
            return true;
    return false;
}

}  // namespace prereq_tests

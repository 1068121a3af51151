// The level, Magery and value tests: an attribute total, a Magery level earned by points,
// instances of a skill at a computed level, a number of owned entries.
#include "model/advantage.h"
#include "model/skill.h"
#include "prereq_entries.h"
#include "prereq_tests.h"

namespace prereq_tests {

bool MinimumValue(const PrereqCall& call, const PrereqRow& row) {
    return PrereqValueOf(call, row.input) >= row.minimum;
}

// The first advantage that earns the level meets it; one with too few points does not
// end the walk.
bool MageryLevel(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    for (int i = 0; i < entries.Size(); ++i) {
        const CChar_Ad_Disad* advantage = entries.Trait(i);
        if (advantage && PrereqEarnsMagery(*advantage, row.level)) return true;
    }
    return false;
}

// The computed level, without the bonus, unlike HasSkillAtLevel's level shown: the rules
// of the two tests differ, and both are kept.
bool SkillLevelCount(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    int seen = 0;
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.IsSkillMatch(i, row.items[0]) && entries.Matchable(i)->GetBaseLevel() >= row.level &&
            ++seen >= row.count)
            return true;
    return false;
}

bool MinimumCount(const PrereqCall& call, const PrereqRow& row) {
    const CObArray* list = PrereqListOf(call, row.input);
    return (list ? list->GetSize() : 0) >= row.count;
}

bool SpecialRequirement(const PrereqCall& call, const PrereqRow& row) { return row.function(call, row); }

}  // namespace prereq_tests

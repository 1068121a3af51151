// The college-count tests: spells of a college (by the college text), of two colleges,
// a required spell or advantage as an alternative to a count, and spells spread over
// colleges (by the college bits).
#include "model/spell.h"
#include "model/spell_colleges.h"
#include "prereq_entries.h"
#include "prereq_tests.h"

namespace {

bool HasCollegeCount(CObArray* list, const CString& college, int count) {
    PrereqEntries entries(list);
    int seen = 0;
    for (int i = 0; i < entries.Size(); ++i)
        if (entries.IsSpellOfCollege(i, college) && ++seen >= count) return true;
    return false;
}

// Whether each of the two college counts is reached; a spell of both counts for both.
struct TwoCounts {
    bool first = false;
    bool second = false;
};
TwoCounts CountTwoColleges(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    int first = 0;
    int second = 0;
    TwoCounts reached;
    for (int i = 0; i < entries.Size() && !(reached.first && reached.second); ++i) {
        const CChar_Skill_Spell* spell = entries.Spell(i);
        if (!spell) continue;
        const CString& text = spell->GetCollegeText();
        if (PrereqTextNamesCollege(text, *row.college) && ++first >= row.count) reached.first = true;
        if (PrereqTextNamesCollege(text, *row.secondCollege) && ++second >= row.secondCount) reached.second = true;
    }
    return reached;
}

}  // namespace

namespace prereq_tests {

bool CollegeCount(const PrereqCall& call, const PrereqRow& row) {
    return HasCollegeCount(PrereqListOf(call, row.input), *row.college, row.count);
}

bool TwoCollegeCounts(const PrereqCall& call, const PrereqRow& row) {
    const TwoCounts reached = CountTwoColleges(call, row);
    return reached.first && reached.second;
}

bool EitherCollegeCount(const PrereqCall& call, const PrereqRow& row) {
    const TwoCounts reached = CountTwoColleges(call, row);
    return reached.first || reached.second;
}

// One count: a spell of both colleges adds two.
bool CombinedCollegeCount(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    int seen = 0;
    for (int i = 0; i < entries.Size(); ++i) {
        const CChar_Skill_Spell* spell = entries.Spell(i);
        if (!spell) continue;
        const CString& text = spell->GetCollegeText();
        if (PrereqTextNamesCollege(text, *row.college) && ++seen >= row.count) return true;
        if (PrereqTextNamesCollege(text, *row.secondCollege) && ++seen >= row.count) return true;
    }
    return false;
}

// The required spell ends the walk and is never counted for the college.
bool HasSkillOrCollegeCount(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    int seen = 0;
    for (int i = 0; i < entries.Size(); ++i) {
        if (entries.IsSkillMatch(i, row.items[0])) return true;
        if (entries.IsSpellOfCollege(i, *row.college) && ++seen >= row.count) return true;
    }
    return false;
}

// The advantage first: when it is owned, the spells are not read.
bool HasAdvantageOrCollegeCount(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries advantages(PrereqListOf(call, row.secondInput));
    for (int i = 0; i < advantages.Size(); ++i)
        if (advantages.IsTraitMatch(i, row.items[0])) return true;
    return HasCollegeCount(PrereqListOf(call, row.input), *row.college, row.count);
}

// A college counts at the moment its perCollegeCount-th spell is seen, unless that spell
// is itself of the excluded college: then the college stays reached but never counts,
// even when later spells of it come (the rule the tables rely on; it also keeps
// the excluded college from counting). Technology is no counted college.
bool CollegeSpread(const PrereqCall& call, const PrereqRow& row) {
    PrereqEntries entries(PrereqListOf(call, row.input));
    int spells[kSpellCollegeCount] = {};
    LONG reached = 0;
    int counted = 0;
    for (int i = 0; i < entries.Size(); ++i) {
        const CChar_Skill_Spell* spell = entries.Spell(i);
        if (!spell) continue;
        const LONG colleges = spell->GetColleges();
        for (int college = 0; college < kSpellCollegeCount; ++college) {
            const LONG bit = kSpellColleges[college].bit;
            if (bit == COLLEGEBIT_TECHNOLOGY || !(colleges & bit)) continue;
            if (++spells[college] >= row.perCollegeCount && !(reached & bit)) {
                reached |= bit;
                if (!(colleges & row.excludedCollege)) ++counted;
            }
        }
        if (counted >= row.collegeCount) return true;
    }
    return false;
}

ElementalCounts CountElementalSpells(CObArray* list) {
    const CString* const colleges[] = {&COLLEGE_ELEMENTAL_AIR, &COLLEGE_ELEMENTAL_EARTH, &COLLEGE_ELEMENTAL_FIRE,
                                       &COLLEGE_ELEMENTAL_WATER};
    ElementalCounts spells{};
    PrereqEntries entries(list);
    for (int i = 0; i < entries.Size(); ++i) {
        const CChar_Skill_Spell* spell = entries.Spell(i);
        if (!spell) continue;
        for (int element = Air; element <= Water; ++element)
            if (PrereqTextNamesCollege(spell->GetCollegeText(), *colleges[element])) ++spells[element];
    }
    return spells;
}

}  // namespace prereq_tests

// The prerequisite dispatchers and their books, in their order of comparison.
#include "prereq_dispatch.h"

#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/skill.h"
#include "prereq_tables.h"

namespace {

// Advantage and racial-advantage candidates are looked up in this single book; a candidate of any
// other source passes without a table running.
constexpr PrereqBookTable kAdBooks[] = {
    {&BOOK_1, &PrereqAdRules_Book1},
};

// Skill books, compared against the candidate's source in this order; the table of the first equal
// book is the only one run.
constexpr PrereqBookTable kSkillBooks[] = {
    {&BOOK_5, &PrereqSkillRules_Book5},
    {&BOOK_12, &PrereqSkillRules_Book12},
};

// Spell books, in the order #5, #30, #24.
constexpr PrereqBookTable kSpellBooks[] = {
    {&BOOK_5, &PrereqSpellRules_Book5},
    {&BOOK_30, &PrereqSpellRules_Book30},
    {&BOOK_24, &PrereqSpellRules_Book24},
};

}  // namespace

// With no book equal to source, the result is true and no table runs; otherwise the verdict is
// that of the first equal book's table.
bool RunPrereqBookTable(std::span<const PrereqBookTable> books, const CString& source, const PrereqCall& call) {
    const PrereqBookTable* book = FindBookRuleSet(books, source);
    return !book || RunPrereqTable(*book->ruleSet, call);
}

// These spans cover the same arrays the dispatchers compare against, so they give the dispatchers'
// real order of comparison.
std::span<const PrereqBookTable> PrereqAdBooks() { return kAdBooks; }
std::span<const PrereqBookTable> PrereqSkillBooks() { return kSkillBooks; }
std::span<const PrereqBookTable> PrereqSpellBooks() { return kSpellBooks; }

bool DispatchPrereqAdRules(CObArray* ownedList, CChar_Character* character, CChar_Ad_Disad* candidate) {
    // The candidate fills the fourth slot of the call and null the fifth; the skill and spell
    // dispatchers swap these two.
    return RunPrereqBookTable(kAdBooks, candidate->GetSource(), {ownedList, character, candidate, candidate, nullptr});
}

bool DispatchPrereqDisadRules(CObArray*, CChar_Character*, CChar_Ad_Disad*) { return true; }

bool DispatchPrereqSkillRules(CObArray* ownedList, CChar_Character* character, CChar_Skill_Base* candidate) {
    return RunPrereqBookTable(kSkillBooks, candidate->GetSource(),
                              {ownedList, character, candidate, nullptr, candidate});
}

// Same call layout as skills; only the list of books differs.
bool DispatchPrereqSpellRules(CObArray* ownedList, CChar_Character* character, CChar_Skill_Base* candidate) {
    return RunPrereqBookTable(kSpellBooks, candidate->GetSource(),
                              {ownedList, character, candidate, nullptr, candidate});
}

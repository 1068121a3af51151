// The special-calculation dispatchers and their books, in their order of comparison.
#include "speccalc_dispatch.h"

#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/skill.h"
#include "primitives/owned_trait_index.h"
#include "speccalc_rule_sets.h"

namespace {

// The order of the entries is the order of comparison. A book missing from this array runs no
// advantage table, and its advantages dispatch as true.
constexpr SpecCalcItemBookRuleSet kAdBooks[] = {
    {&BOOK_5, &SpecCalcAdRules_Book5},   {&BOOK_14, &SpecCalcAdRules_Book14}, {&BOOK_1, &SpecCalcAdRules_Book1},
    {&BOOK_30, &SpecCalcAdRules_Book30}, {&BOOK_12, &SpecCalcAdRules_Book12}, {&BOOK_34, &SpecCalcAdRules_Book34},
    {&BOOK_6, &SpecCalcAdRules_Book6},   {&BOOK_47, &SpecCalcAdRules_Book47}, {&BOOK_45, &SpecCalcAdRules_Book45},
};

// This has no entries for BOOK_30, BOOK_47 or BOOK_45, so disadvantages from those books run
// nothing here.
constexpr SpecCalcItemBookRuleSet kDisadBooks[] = {
    {&BOOK_5, &SpecCalcDisadRules_Book5},   {&BOOK_1, &SpecCalcDisadRules_Book1},
    {&BOOK_14, &SpecCalcDisadRules_Book14}, {&BOOK_34, &SpecCalcDisadRules_Book34},
    {&BOOK_12, &SpecCalcDisadRules_Book12}, {&BOOK_6, &SpecCalcDisadRules_Book6},
};

constexpr SpecCalcSkillBookRuleSet kSkillBooks[] = {
    {&BOOK_5, &SpecCalcSkillRules_Book5},   {&BOOK_14, &SpecCalcSkillRules_Book14},
    {&BOOK_12, &SpecCalcSkillRules_Book12}, {&BOOK_24, &SpecCalcSkillRules_Book24},
    {&BOOK_45, &SpecCalcSkillRules_Book45},
};

// Every spell runs all of these, in this order.
constexpr const SpecCalcSkillRuleSet* kSpellRuleSets[] = {
    &SpecCalcSpellRules_Book5,  &SpecCalcSpellRules_Book30, &SpecCalcSpellRules_Book12,
    &SpecCalcSpellRules_Book14, &SpecCalcSpellRules_Book37, &SpecCalcSpellRules_Book34,
    &SpecCalcSpellRules_EverySpell,
};

// Shared by both overloads; Books converts to the span that FindBookRuleSet searches.
template <class Books, class Call>
bool RunBook(Books books, const CString& source, const Call& call) {
    const auto* book = FindBookRuleSet(books, source);
    // With no book for the source, the result is true and nothing runs; otherwise the result is
    // that of the table.
    return !book || RunSpecCalcRules(*book->ruleSet, call);
}

}  // namespace

bool RunSpecCalcBookRules(std::span<const SpecCalcItemBookRuleSet> books, const CString& source,
                          const SpecCalcItemCall& call) {
    return RunBook(books, source, call);
}

bool RunSpecCalcBookRules(std::span<const SpecCalcSkillBookRuleSet> books, const CString& source,
                          const SpecCalcSkillCall& call) {
    return RunBook(books, source, call);
}

bool DispatchSpecCalcAdRules(CChar_Character* character, CChar_Ad_Disad* item, bool noNewItems) {
    // The source is read from the item, so the same dispatcher runs a different table for each
    // item's book.
    return RunSpecCalcBookRules(kAdBooks, item->GetSource(), {character, item, noNewItems});
}

bool DispatchSpecCalcDisadRules(CChar_Character* character, CChar_Ad_Disad* item, bool noNewItems) {
    return RunSpecCalcBookRules(kDisadBooks, item->GetSource(), {character, item, noNewItems});
}

bool DispatchSpecCalcSkillRules(CChar_Character* character, CChar_Skill_Base* skill) {
    // Declared before any table runs, so its lifetime spans both the every-skill table and the
    // book table, and it ends when the function returns.
    const SpecCalcTraitIndexScope ownedTraits;  // the skill's rules change no advantage or disadvantage
    const SpecCalcSkillCall call{character, skill};
    // The every-skill table runs before the book's table, so the book's rows see the bonuses it
    // has already added.
    RunSpecCalcRules(SpecCalcSkillRules_EverySkill, call);  // its result is not used
    return RunSpecCalcBookRules(kSkillBooks, skill->GetSource(), call);
}

bool DispatchSpecCalcSpellRules(CChar_Character* character, CChar_Skill_Base* spell) {
    const SpecCalcTraitIndexScope ownedTraits;  // the spell's rules change no advantage or disadvantage
    const SpecCalcSkillCall call{character, spell};
    // Every table runs for every spell, whatever its source, in the order of kSpellRuleSets; the
    // every-spell table comes last.
    for (const SpecCalcSkillRuleSet* rules : kSpellRuleSets) RunSpecCalcRules(*rules, call);
    // Always true, since the results of the tables are dropped.
    return true;
}

// These return the same arrays that the dispatchers read, so the structural check sees exactly the
// books and tables that run.
std::span<const SpecCalcItemBookRuleSet> SpecCalcAdBooks() { return kAdBooks; }
std::span<const SpecCalcItemBookRuleSet> SpecCalcDisadBooks() { return kDisadBooks; }
std::span<const SpecCalcSkillBookRuleSet> SpecCalcSkillBooks() { return kSkillBooks; }
std::span<const SpecCalcSkillRuleSet* const> SpecCalcSpellRuleSets() { return kSpellRuleSets; }

// The special-calculation dispatchers. Advantages and disadvantages run the table of the
// first of their dispatcher's books that equals the item's source code (none for any
// other book); a skill runs the racial skill rules and then its book's table; a spell
// runs every book's spell table. Each gives the table's result, true when none ran;
// every table gives true.
#pragma once
#include <span>

#include "kwz_book_rules.h"
#include "speccalc_rows.h"

using SpecCalcItemBookRuleSet = KWZBookRuleSet<const SpecCalcItemRuleSet*>;
using SpecCalcSkillBookRuleSet = KWZBookRuleSet<const SpecCalcSkillRuleSet*>;

// Runs the table that books give for source; true when no book is source.
bool RunSpecCalcBookRules(std::span<const SpecCalcItemBookRuleSet> books, const CString& source,
                          const SpecCalcItemCall& call);
bool RunSpecCalcBookRules(std::span<const SpecCalcSkillBookRuleSet> books, const CString& source,
                          const SpecCalcSkillCall& call);

// Advantages and racial advantages; also run again by the rules that raise or add an
// advantage.
bool DispatchSpecCalcAdRules(CChar_Character* character, CChar_Ad_Disad* item, bool noNewItems);
// Disadvantages and racial disadvantages.
bool DispatchSpecCalcDisadRules(CChar_Character* character, CChar_Ad_Disad* item, bool noNewItems);
// Skills ("SK", "DS", "DL").
bool DispatchSpecCalcSkillRules(CChar_Character* character, CChar_Skill_Base* skill);
// Spells ("SP").
bool DispatchSpecCalcSpellRules(CChar_Character* character, CChar_Skill_Base* spell);

// What the dispatchers run, for the tables' structural check: the books of each
// dispatcher in their order, and the tables that run for every skill and every spell.
std::span<const SpecCalcItemBookRuleSet> SpecCalcAdBooks();
std::span<const SpecCalcItemBookRuleSet> SpecCalcDisadBooks();
std::span<const SpecCalcSkillBookRuleSet> SpecCalcSkillBooks();
std::span<const SpecCalcSkillRuleSet* const> SpecCalcSpellRuleSets();

// The prerequisite dispatchers: each compares the candidate's source code with its books
// in a fixed order and runs the table of the first equal one, returning its verdict; a
// candidate of any other book (the user-defined database's among them) passes without a
// question. Disadvantages have no prerequisites.
#pragma once
#include <span>

#include "kwz_book_rules.h"
#include "prereq_rows.h"

using PrereqBookTable = KWZBookRuleSet<const PrereqTable*>;

// Runs the table that books give for source; true when no book is source.
bool RunPrereqBookTable(std::span<const PrereqBookTable> books, const CString& source, const PrereqCall& call);

// The books of each dispatcher, in their order of comparison.
std::span<const PrereqBookTable> PrereqAdBooks();
std::span<const PrereqBookTable> PrereqSkillBooks();
std::span<const PrereqBookTable> PrereqSpellBooks();

// Advantages and racial advantages ("AD", "RACAD"): book #1.
bool DispatchPrereqAdRules(CObArray* ownedList, CChar_Character* character, CChar_Ad_Disad* candidate);
// Disadvantages and racial disadvantages: always true, reading nothing.
bool DispatchPrereqDisadRules(CObArray* ownedList, CChar_Character* character, CChar_Ad_Disad* candidate);
// Skills ("SK"): books #5, #12. Spells ("SP"): books #5, #30, #24.
bool DispatchPrereqSkillRules(CObArray* ownedList, CChar_Character* character, CChar_Skill_Base* candidate);
bool DispatchPrereqSpellRules(CObArray* ownedList, CChar_Character* character, CChar_Skill_Base* candidate);

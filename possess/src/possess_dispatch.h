// The possession dispatchers: each compares the candidate's source code with its books in
// a fixed order and runs the table of the first equal one; a candidate of any other book
// (the user-defined database's among them) is allowed without a check.
#pragma once
#include <span>

#include "kwz_book_rules.h"
#include "possess_rows.h"

using PossessBookTable = KWZBookRuleSet<const PossessTable*>;

// Runs the table that books give for source; true when no book is source.
bool RunPossessBookTable(std::span<const PossessBookTable> books, const CString& source, const PossessCall& call);

// Advantages and racial advantages; disadvantages and racial disadvantages.
bool DispatchPossessAdRules(CObArray* ownedList, CChar_Character* character, CChar_Ad_Disad* candidate);
bool DispatchPossessDisadRules(CObArray* ownedList, CChar_Character* character, CChar_Ad_Disad* candidate);
// Skills ("SK") and spells ("SP").
bool DispatchPossessSkillRules(CChar_Character* character, CChar_Skill_Base* candidate);
bool DispatchPossessSpellRules(CChar_Character* character, CChar_Skill_Base* candidate);

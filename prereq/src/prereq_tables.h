// The prerequisite tables of the source books, one file per book in src/books/. A table
// without rows lets every candidate pass without a question.
#pragma once
#include "prereq_rows.h"

// Racial advantages of book #1.
extern const PrereqTable PrereqAdRules_Book1;
// Skills of books #5 and #12.
extern const PrereqTable PrereqSkillRules_Book5;
extern const PrereqTable PrereqSkillRules_Book12;
// Spells of books #5, #30 and #24.
extern const PrereqTable PrereqSpellRules_Book5;
extern const PrereqTable PrereqSpellRules_Book30;
extern const PrereqTable PrereqSpellRules_Book24;

// The possession tables of the source books, one file per book in src/books/. A book's
// table of a kind is what the dispatcher of that kind runs for a candidate of the book;
// a table without rows allows every candidate. The Magical Aptitude variant tables have
// no dispatcher: the basic rulebook's advantage table runs them.
#pragma once
#include "possess_rows.h"

extern const PossessTable PossessAdRules_Book1;
extern const PossessTable PossessDisadRules_Book1;

extern const PossessTable PossessAdRules_Book5;
extern const PossessTable PossessDisadRules_Book5;
extern const PossessTable PossessSkillRules_Book5;

extern const PossessTable PossessAdRules_Book6;
extern const PossessTable PossessDisadRules_Book6;

extern const PossessTable PossessAdRules_Book12;
extern const PossessTable PossessDisadRules_Book12;
extern const PossessTable PossessSkillRules_Book12;

extern const PossessTable PossessAdRules_Book14;
extern const PossessTable PossessDisadRules_Book14;
extern const PossessTable PossessSkillRules_Book14;

extern const PossessTable PossessSpellRules_Book24;

extern const PossessTable PossessSkillRules_Book30;
extern const PossessTable PossessSpellRules_Book30;

extern const PossessTable PossessAdRules_Book34;
extern const PossessTable PossessDisadRules_Book34;
extern const PossessTable PossessSkillRules_Book34;

extern const PossessTable PossessAdRules_Book47;
extern const PossessTable PossessDisadRules_Book47;

// One table per book that defines variants of Magical Aptitude (magical_aptitude.cpp).
extern const PossessTable PossessMagicalAptitudeVariants_Book5;
extern const PossessTable PossessMagicalAptitudeVariants_Book30;
extern const PossessTable PossessMagicalAptitudeVariants_Book12;
extern const PossessTable PossessMagicalAptitudeVariants_Book14;
extern const PossessTable PossessMagicalAptitudeVariants_Book34;

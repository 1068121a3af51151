// The special-calculation rule sets of the source books, one file per book in
// src/books/, and the two sets that run for every skill and every spell whatever its
// book (src/books/every_book.cpp). A rule set without rows changes nothing.
#pragma once
#include "speccalc/speccalc_rows.h"

// Advantages and racial advantages ("AD", "RACAD").
extern const SpecCalcRuleSet SpecCalcAdRules_Book1;
extern const SpecCalcRuleSet SpecCalcAdRules_Book5;
extern const SpecCalcRuleSet SpecCalcAdRules_Book6;
extern const SpecCalcRuleSet SpecCalcAdRules_Book12;
extern const SpecCalcRuleSet SpecCalcAdRules_Book14;
extern const SpecCalcRuleSet SpecCalcAdRules_Book30;
extern const SpecCalcRuleSet SpecCalcAdRules_Book34;
extern const SpecCalcRuleSet SpecCalcAdRules_Book45;
extern const SpecCalcRuleSet SpecCalcAdRules_Book47;

// Disadvantages and racial disadvantages ("DISAD", "RACDISAD").
extern const SpecCalcRuleSet SpecCalcDisadRules_Book1;
extern const SpecCalcRuleSet SpecCalcDisadRules_Book5;
extern const SpecCalcRuleSet SpecCalcDisadRules_Book6;
extern const SpecCalcRuleSet SpecCalcDisadRules_Book12;
extern const SpecCalcRuleSet SpecCalcDisadRules_Book14;
extern const SpecCalcRuleSet SpecCalcDisadRules_Book34;

// Skills ("SK", "DS", "DL"): the racial skill rules every skill gets first, then its book's.
extern const SpecCalcRuleSet SpecCalcSkillRules_EverySkill;
extern const SpecCalcRuleSet SpecCalcSkillRules_Book5;
extern const SpecCalcRuleSet SpecCalcSkillRules_Book12;
extern const SpecCalcRuleSet SpecCalcSkillRules_Book14;
extern const SpecCalcRuleSet SpecCalcSkillRules_Book24;
extern const SpecCalcRuleSet SpecCalcSkillRules_Book45;

// Spells ("SP"): every spell runs all of these, whatever its book; their rows key on the
// character's advantages. The every-spell set runs last.
extern const SpecCalcRuleSet SpecCalcSpellRules_Book5;
extern const SpecCalcRuleSet SpecCalcSpellRules_Book12;
extern const SpecCalcRuleSet SpecCalcSpellRules_Book14;
extern const SpecCalcRuleSet SpecCalcSpellRules_Book30;
extern const SpecCalcRuleSet SpecCalcSpellRules_Book34;
extern const SpecCalcRuleSet SpecCalcSpellRules_Book37;
extern const SpecCalcRuleSet SpecCalcSpellRules_EverySpell;

// The special-calculation tables of the source books (each a book's rule set for one kind
// of item), in src/books/ (a file per book; book #5 has one per kind of item), and the
// two tables that run for every skill and every spell whatever its book
// (src/books/every_book.cpp). A table without rows changes nothing.
#pragma once
#include "speccalc_rows.h"

// Advantages and racial advantages ("AD", "RACAD").
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book1;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book5;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book6;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book12;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book14;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book30;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book34;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book45;
extern const SpecCalcItemRuleSet SpecCalcAdRules_Book47;

// Disadvantages and racial disadvantages ("DISAD", "RACDISAD").
extern const SpecCalcItemRuleSet SpecCalcDisadRules_Book1;
extern const SpecCalcItemRuleSet SpecCalcDisadRules_Book5;
extern const SpecCalcItemRuleSet SpecCalcDisadRules_Book6;
extern const SpecCalcItemRuleSet SpecCalcDisadRules_Book12;
extern const SpecCalcItemRuleSet SpecCalcDisadRules_Book14;
extern const SpecCalcItemRuleSet SpecCalcDisadRules_Book34;

// Skills ("SK", "DS", "DL"): the racial skill rules every skill gets first, then its book's.
extern const SpecCalcSkillRuleSet SpecCalcSkillRules_EverySkill;
extern const SpecCalcSkillRuleSet SpecCalcSkillRules_Book5;
extern const SpecCalcSkillRuleSet SpecCalcSkillRules_Book12;
extern const SpecCalcSkillRuleSet SpecCalcSkillRules_Book14;
extern const SpecCalcSkillRuleSet SpecCalcSkillRules_Book24;
extern const SpecCalcSkillRuleSet SpecCalcSkillRules_Book45;

// Spells ("SP"): every spell runs all of these, whatever its book; their rows key on the
// character's advantages. The every-spell table runs last.
extern const SpecCalcSkillRuleSet SpecCalcSpellRules_Book5;
extern const SpecCalcSkillRuleSet SpecCalcSpellRules_Book12;
extern const SpecCalcSkillRuleSet SpecCalcSpellRules_Book14;
extern const SpecCalcSkillRuleSet SpecCalcSpellRules_Book30;
extern const SpecCalcSkillRuleSet SpecCalcSpellRules_Book34;
extern const SpecCalcSkillRuleSet SpecCalcSpellRules_Book37;
extern const SpecCalcSkillRuleSet SpecCalcSpellRules_EverySpell;

// Whether the skill's bonus follows the IQ band: a skill of book #5 that its skill table
// gives an IQ-band bonus (books/book05.cpp). speccalc_UpdateSpecialIQSkills moves these
// bonuses when the IQ changes band.
bool IsIQBandSkill(const CChar_Skill_Base& skill);

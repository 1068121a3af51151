// The own rules of the racial book's tables (its rules rather than a shared
// primitive's): the racial attributes (a number in the item's text added to the ST, IQ,
// DX or HT modifier; the strength scaled by a racial size; a second strength), the
// granted advantages of racial advantage 10, and the racial items that name the one skill
// they change. Each takes the call (the character, the racial item, noNewItems) and runs
// at its place in the table; the attribute rules also take a sign that picks the racial
// advantage ("+") or the racial disadvantage ("-") of the rule.
#pragma once
#include "speccalc_call.h"

// The item's number (between the first "(" and the first ")" of its description, "(-2)"
// gives -2) × the strength factor onto the ST modifier, with a "Strength" note; with a
// secondary strength in use, the number onto it too, with a "Secondary Strength" note of
// the same number. The factor is 1, or k + 1 for the first racial advantage 42 (k = its
// whole total points / 50) or 96 (/ 30) the character owns. Advantage 91, disadvantage 30.
void ApplyRacialStrength(const SpecCalcItemCall& call, const CString& sign);
// The item's number onto the IQ (advantage 92, disadvantage 31), DX (93, 32) or HT (94,
// 33) modifier, with an "Intelligence", "Dexterity" or "Health" note.
void ApplyRacialIntelligence(const SpecCalcItemCall& call, const CString& sign);
void ApplyRacialDexterity(const SpecCalcItemCall& call, const CString& sign);
void ApplyRacialHealth(const SpecCalcItemCall& call, const CString& sign);

// Racial advantage 42 (k = its whole total points / 50) or 96 (/ 30): the strength of 10
// plus the ST modifier becomes k + 1 times as much (ST modifier × (k + 1) + 10k); no note.
void ApplyRacialStrengthScale(const SpecCalcItemCall& call);
// Racial advantage 127, and 130 alike: a description such as "(15/12) - S" sets the
// secondary strength's kind by the letter after its last "-" (F: 1, S: 2), raises the
// secondary strength by the number after the "/" less 10 and marks it in use, and raises
// the ST modifier by the number before the "/" less 10; no note.
void ApplyRacialDualStrength(const SpecCalcItemCall& call);
void ApplyRacialDualStrength2(const SpecCalcItemCall& call);

// Racial advantage 10: eighteen skills of book #5 +1; Charisma (advantage 11 of book #5)
// one level and Language Talent (22) two levels up, each re-running its advantage rules,
// and, unless noNewItems, added at those levels when the character lacks them; a note for
// each.
void ApplyGrantedAdvantages(const SpecCalcItemCall& call);

// Racial advantage 95 (disadvantage 51): every owned skill that the item names (its
// linked ID and source) gets the item's number, with a note from the item.
void ApplyRacialAdLinkedSkillBonus(const SpecCalcItemCall& call);
void ApplyRacialDisadLinkedSkillBonus(const SpecCalcItemCall& call);
// The skill side of racial disadvantage 51: the first one that names the skill gives it
// its number, with a note from it.
void ApplyRacialDisadLinkedSkillBonusToSkill(const SpecCalcSkillCall& call);

// A row of a racial attribute rule with its sign.
struct RacialAttributeRow {
    void (*rule)(const SpecCalcItemCall& call, const CString& sign);
    const char* sign;
    void Run(const SpecCalcItemCall& c) const { rule(c, sign); }
};

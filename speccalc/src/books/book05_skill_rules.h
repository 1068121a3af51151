// The own rules of the basic rulebook's skill table (its rules rather than a shared
// primitive's). Each takes the call (the character and the skill being processed) and
// runs at its place in the table; all but the move limit act on one skill ID only.
#pragma once
#include "speccalc_call.h"

// Every skill: the first disadvantage 42 ("DISAD", whatever its book) penalises a skill
// that the move limit penalises by its sub-option's penalty (3, 6, 6; else 0), with a
// note from it, also one of 0.
void ApplyMoveLimitDisadToSkill(const SpecCalcSkillCall& call);
// Skill 64: by the character's tech level, 0: -2; 1 to 3: -1; 6 and 7: +1; 8 and more:
// +3; with a note from "Current Tech Level". Tech levels 4, 5 and below 0 change nothing.
void ApplyTechLevelSkillModifier(const SpecCalcSkillCall& call);
// Skill 135: the character's skill speed bonus becomes the skill's level before the bonus
// plus its bonus, / 8 (a fraction kept as it is); the skill itself does not change.
void ApplySkillSpeedBonus(const SpecCalcSkillCall& call);
// Skill 99: Language Talent (advantage 22 of book #5) adds its description bonus plus its
// level, with a note; then a tenth of the skill's level before the bonus goes to every
// owned skill 93 of book #5, noted once as "All Languages" from skill 99 (also when it is
// 0 or no skill 93 is owned).
void ApplyAllLanguagesBonus(const SpecCalcSkillCall& call);
// Skill 93: a tenth of the level plus bonus of the first owned skill 99 of book #5; no note.
void ApplySkillTenthBonus(const SpecCalcSkillCall& call);

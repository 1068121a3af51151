// The own rules of the basic rulebook's advantage and disadvantage tables (its rules
// rather than a shared primitive's), and the move-limit tests that the disadvantage rule
// and the skill rules share.
#pragma once
#include "primitives/row_shapes.h"

class CChar_Skill_Base;

// For the item the row names: the skill in the character's single-skill slot gets the
// item's description bonus plus its level, without a note. A slot whose skill has ID 0
// (a new character's; nothing in this library fills it) holds no skill: nothing changes.
void ApplyBonusToSkillSlotFromDesc(CChar_Character* character, CChar_Ad_Disad* item, LONG itemId,
                                   const CString& typeCode);
using ApplyBonusToSkillSlotFromDescRow = ItemRow<&ApplyBonusToSkillSlotFromDesc>;

// Magical Aptitude (advantage 28, "AD") with variant 1 of book #14 comes with the
// disadvantage "Secret: True Name" (book #5, ID 95, -20 points): added through the
// character, without a note or the disadvantage rules, while the character does not hold
// it and noNewItems is false.
void AddSecretTrueName(const SpecCalcItemCall& call);

// Disadvantage 42 ("DISAD"), by its sub-option: 1 lowers the Basic Speed bonus by 3, 2
// and 3 set the move limit to 2 or 0, each with a "Move" note; then every owned skill that
// the move limit penalises gets the penalty (3, 6, 6; else 0) with a note, also a 0 one.
void ApplyMoveLimitDisad(const SpecCalcItemCall& call);

// The move limit's disadvantage ("DISAD"), whose rule on the skill side penalises a skill
// added later.
constexpr LONG kMoveLimitDisad = 42;
// The penalty that disadvantage 42 with this sub-option gives a penalised skill.
LONG MoveLimitPenalty(LONG subOption);
// Whether the move limit penalises the skill: one in the group "CW-MELEE" or "CW-BLOCK",
// or skill 3, 41, 47, 135, 148 or 194 of book #5.
bool IsMoveLimitPenalised(const CChar_Skill_Base& skill);

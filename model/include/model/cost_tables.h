// Cost tables: what attribute levels cost, and the conversions between a skill's points,
// its level relative to its controlling attribute and its step number, by difficulty
// code. Services offered to the host; free functions without state.
//
// Difficulty codes are reduced before they are looked up, as the skill base reduces them:
// "HPA" reads as "PA", "SMH" as "MH", "PME" as "ME". A mental skill's points count twice
// at mental-skill bonus level 1 and four times at level 2, except for spells ("SP"),
// super powers ("SUP") and "PS" objects. Codes and values that a table does not cover
// answer -9999 (kUndefinedSkillAnswer) or 0, as each function says.
#pragma once
#include "platform/wintypes.h"

class CChar_Character;
class CChar_Skill_Base;
class ITEM_Skill;

inline constexpr int kUndefinedSkillAnswer = -9999;

// Points to raise an attribute from level - 1 to level, and (0 or negative) to lower it
// from level + 1 to level.
int AttributeRaiseCost(int level);
int AttributeLowerCost(int level);
// Total points of an attribute value against the starting value 10.
int AttributePointCost(int value);
// The step value of an attribute value (0.0 for 10 and, as no row covers them, for the
// values below 10).
double AttributeStepValue(int value);

// Points of a skill row whose level count is count (1 at the controlling attribute).
double SkillPointsForLevelCount(ITEM_Skill* record, double count);
// Points of a skill of the skill type number at a level relative to its attribute.
double SkillPointsForRelativeLevel(int skillType, double relativeLevel);
// Points to add for the skill's next level, or given back for dropping one level; 0.0
// where no row covers the skill's points.
double SkillPointsToNextLevel(CChar_Skill_Base* skill, int bonusLevel);
double SkillPointsToPreviousLevel(CChar_Skill_Base* skill, int bonusLevel);
// The step number the skill's cost reaches, with the character's mental-skill bonus level
// (0 without a character).
int SkillLevelStep(CChar_Skill_Base* skill, CChar_Character* character);
// The level relative to the controlling attribute (a default skill adds its default
// modifier to the points first), or -9999.
int SkillRelativeLevel(CChar_Skill_Base* skill, int bonusLevel);

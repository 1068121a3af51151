// Skill groups: the codes a [Skill Group] text holds, and adding and removing bits.
#include <gtest/gtest.h>

#include "model/skill.h"
#include "model/skill_groups.h"

namespace {

TEST(SkillGroups, EveryCodeFoundAnywhereInTheTextSetsItsBit) {
    EXPECT_EQ(SkillGroupBitsIn("CRAFT-METAL"), SKILLGROUP_CRAFT | SKILLGROUP_CRAFT_METAL);
    EXPECT_EQ(SkillGroupBitsIn("MILITARY/CW-RANGED,FORCE"), SKILLGROUP_MILITARY | SKILLGROUP_CW_RANGED | SKILLGROUP_FORCE);
    EXPECT_EQ(SkillGroupBitsIn("Craft-Metal"), 0) << "codes are compared case-sensitively";
    EXPECT_EQ(SkillGroupBitsIn(""), 0);
    // The skill records test only the codes up to "SPELL".
    EXPECT_EQ(SkillGroupBitsIn("SPELL FORCE ESOTERIC", kSkillGroupsOfRecords), SKILLGROUP_SPELL);
    for (const SkillGroupRow& row : kSkillGroups) EXPECT_NE(SkillGroupBitsIn(row.code) & row.bit, 0) << row.code;
}

TEST(SkillGroups, ParsingOnlyAddsAndRemovingClears) {
    CChar_Skill_Base skill;
    skill.AddGroup(SKILLGROUP_SUPER_POWER);
    skill.ParseGroups("ANIMAL");
    skill.ParseGroups("HOBBY");
    EXPECT_EQ(skill.GetGroups(), SKILLGROUP_SUPER_POWER | SKILLGROUP_ANIMAL | SKILLGROUP_HOBBY);
    EXPECT_TRUE(skill.IsInGroup(SKILLGROUP_ANIMAL | SKILLGROUP_FORCE));
    EXPECT_FALSE(skill.IsInGroup(SKILLGROUP_FORCE));

    skill.RemoveGroup(SKILLGROUP_ANIMAL);
    EXPECT_FALSE(skill.IsInGroup(SKILLGROUP_ANIMAL));
    skill.RemoveGroup(SKILLGROUP_HOBBY | SKILLGROUP_FORCE);  // one set, one clear
    EXPECT_EQ(skill.GetGroups(), SKILLGROUP_SUPER_POWER) << "a clear bit is not set by a removal";
}

}  // namespace

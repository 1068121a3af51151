// Skill groups: the bit of every group code that a skill row's [Skill Group] text may
// hold. The rules test the bits (CChar_Skill_Base::IsInGroup); the codes are the shared
// header's GROUP_ constants.
#pragma once
#include "kwz_codes.h"
#include "platform/cstring.h"
#include "platform/wintypes.h"

constexpr LONG SKILLGROUP_ANIMAL = 0x1;
constexpr LONG SKILLGROUP_ARTISTIC = 0x2;
constexpr LONG SKILLGROUP_ATHLETIC = 0x4;
constexpr LONG SKILLGROUP_COMBAT_WEAPON = 0x8;
constexpr LONG SKILLGROUP_CRAFT = 0x10;
constexpr LONG SKILLGROUP_CRAFT_NONMETAL = 0x20;
constexpr LONG SKILLGROUP_CRAFT_METAL = 0x40;
constexpr LONG SKILLGROUP_HOBBY = 0x80;
constexpr LONG SKILLGROUP_LANGUAGE = 0x100;
constexpr LONG SKILLGROUP_MAGICAL = 0x200;
constexpr LONG SKILLGROUP_MEDICAL = 0x400;
constexpr LONG SKILLGROUP_OUTDOOR = 0x800;
constexpr LONG SKILLGROUP_PROFESSIONAL = 0x1000;
constexpr LONG SKILLGROUP_PSIONIC = 0x2000;
constexpr LONG SKILLGROUP_SCIENTIFIC_HARD = 0x4000;
constexpr LONG SKILLGROUP_SCIENTIFIC_SOFT = 0x8000;
constexpr LONG SKILLGROUP_SOCIAL = 0x10000;
constexpr LONG SKILLGROUP_THIEF_SPY = 0x20000;
constexpr LONG SKILLGROUP_VEHICLE = 0x40000;
constexpr LONG SKILLGROUP_OCCULT_MAGIC = 0x80000;
constexpr LONG SKILLGROUP_SPELL = 0x100000;
constexpr LONG SKILLGROUP_SUPER_POWER = 0x200000;  // no code: set by the super power
constexpr LONG SKILLGROUP_ESOTERIC = 0x400000;
constexpr LONG SKILLGROUP_KNOWLEDGE = 0x800000;
constexpr LONG SKILLGROUP_MILITARY = 0x1000000;
constexpr LONG SKILLGROUP_CW_MELEE = 0x2000000;
constexpr LONG SKILLGROUP_CW_RANGED = 0x4000000;
constexpr LONG SKILLGROUP_CW_BLOCK = 0x8000000;
constexpr LONG SKILLGROUP_FORCE = 0x10000000;

struct SkillGroupRow {
    const CString& code;
    LONG bit;
};

// Every group code with its bit, in the order of the bits. The skill definition record
// tests only the first kSkillGroupsOfRecords rows (up to "SPELL").
inline constexpr int kSkillGroupCount = 28;
inline constexpr int kSkillGroupsOfRecords = 21;
extern const SkillGroupRow kSkillGroups[kSkillGroupCount];

// The bits of the first rowCount groups whose code occurs anywhere in text (a
// case-sensitive substring test, so "CRAFT-METAL" also holds "CRAFT").
LONG SkillGroupBitsIn(const CString& text, int rowCount = kSkillGroupCount);

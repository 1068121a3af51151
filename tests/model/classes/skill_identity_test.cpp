// What makes two skills of a kind the same skill, and the virtual slots that the host
// and the rule libraries call on skills.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/super_power.h"

namespace {

// Sets every field that the base identity compares to a known value. Each test then changes a
// single field on a copy.
template <class T>
T Identity() {
    T skill;
    skill.SetID(4);
    skill.SetName("Elvish");
    skill.SetSource("BOOK05");
    skill.SetOption(2);
    skill.SetOptionSubTable("Skills-Tongues");
    skill.SetOptionSource("USERDEFINED");
    return skill;
}

// The base kind compares names with a 'Language: ' prefix stripped, and the comparison holds in
// both directions. A null pointer is never the same skill.
TEST(SkillIdentity, BaseComparesIdentityIgnoringLanguagePrefixes) {
    auto a = Identity<CChar_Skill_Base>();
    auto b = Identity<CChar_Skill_Base>();
    b.SetName("Language: Elvish");
    EXPECT_TRUE(a.IsSameSkill(&b));
    EXPECT_TRUE(b.IsSameSkill(&a));
    b.SetPoints(8);  // points, level, type and bonus are no part of the identity
    b.SetSkillType(3);
    EXPECT_TRUE(a.IsSameSkill(&b));
    EXPECT_FALSE(a.IsSameSkill(nullptr));

    // Each lambda changes exactly one identity field away from Identity's values. The name case
    // shows that names are compared case-sensitively, and the option-source case shows that a
    // different option source alone separates two skills.
    const std::function<void(CChar_Skill_Base&)> changes[] = {
        [](CChar_Skill_Base& s) { s.SetID(5); },
        [](CChar_Skill_Base& s) { s.SetName("elvish"); },
        [](CChar_Skill_Base& s) { s.SetSource("BOOK12"); },
        [](CChar_Skill_Base& s) { s.SetOption(3); },
        [](CChar_Skill_Base& s) { s.SetOptionSubTable("Skills-Other"); },
        [](CChar_Skill_Base& s) { s.SetOptionSource("BOOK05"); },
    };
    for (const auto& change : changes) {
        auto other = Identity<CChar_Skill_Base>();
        change(other);
        EXPECT_FALSE(a.IsSameSkill(&other));
    }
}

// The language kind compares names exactly, so here a 'Language: ' prefix does make a different
// skill.
TEST(SkillIdentity, KindsCompareNamesExactly) {
    auto language = Identity<CChar_Skill_DefaultLanguage>();
    auto prefixed = Identity<CChar_Skill_DefaultLanguage>();
    prefixed.SetName("Language: Elvish");
    EXPECT_FALSE(language.IsSameSkill(&prefixed));
    auto same = Identity<CChar_Skill_DefaultLanguage>();
    EXPECT_TRUE(language.IsSameSkill(&same));
}

// A default also compares what it defaults to: the default ID, the default source, the default
// option, the option's sub-table and the option's source. The modifier and the default name are
// left out of the comparison.
TEST(SkillIdentity, DefaultsCompareWhatTheyDefaultTo) {
    auto a = Identity<CChar_Skill_Default>();
    a.SetDefaultID(9);
    a.SetDefaultSource("BOOK05");
    a.SetDefaultOption(1);
    a.SetDefaultOptionSubTable("Skills-Swords");
    a.SetDefaultOptionSource("BOOK12");
    const std::function<void(CChar_Skill_Default&)> changes[] = {
        [](CChar_Skill_Default& s) { s.SetDefaultID(8); },
        [](CChar_Skill_Default& s) { s.SetDefaultSource("BOOK01"); },
        [](CChar_Skill_Default& s) { s.SetDefaultOption(2); },
        [](CChar_Skill_Default& s) { s.SetDefaultOptionSubTable("Skills-Axes"); },
        [](CChar_Skill_Default& s) { s.SetDefaultOptionSource("BOOK05"); },
    };
    // Copying from a leaves exactly one difference per change below, so each false result is
    // caused by that field alone.
    CChar_Skill_Default same(a);
    same.SetDefaultModifier(-4);  // not compared
    same.SetDefaultName("Shortsword");
    EXPECT_TRUE(a.IsSameSkill(&same));
    for (const auto& change : changes) {
        CChar_Skill_Default other(a);
        change(other);
        EXPECT_FALSE(a.IsSameSkill(&other));
    }
}

// A maneuver compares its default ID but not its default option. The martial-arts kinds add the
// style name, and a super power ignores its power level.
TEST(SkillIdentity, ManeuversCompareDefaultSourceAndIDAndMembersTheirStyle) {
    auto maneuver = Identity<CChar_Skill_Maneuver>();
    maneuver.SetDefaultID(9);
    CChar_Skill_Maneuver otherOption(maneuver);
    otherOption.SetDefaultOption(4);  // not compared for maneuvers
    EXPECT_TRUE(maneuver.IsSameSkill(&otherOption));
    CChar_Skill_Maneuver otherDefault(maneuver);
    otherDefault.SetDefaultID(1);
    EXPECT_FALSE(maneuver.IsSameSkill(&otherDefault));

    auto member = Identity<CChar_Skill_MartialArtsManeuver>();
    member.SetStyleName("River Fist");
    CChar_Skill_MartialArtsManeuver otherStyle(member);
    otherStyle.SetStyleName("Iron Palm");
    EXPECT_FALSE(member.IsSameSkill(&otherStyle));

    auto skill = Identity<CChar_Skill_MartialArtsSkill>();
    skill.SetStyleName("River Fist");
    CChar_Skill_MartialArtsSkill sameStyle(skill);
    EXPECT_TRUE(skill.IsSameSkill(&sameStyle));
    sameStyle.SetStyleName("Iron Palm");
    EXPECT_FALSE(skill.IsSameSkill(&sameStyle));

    auto power = Identity<CChar_Skill_SuperPower>();
    CChar_Skill_SuperPower otherLevel(power);
    otherLevel.SetPowerLevel(3);
    EXPECT_TRUE(power.IsSameSkill(&otherLevel));
}

// The host and the rule libraries call these virtuals by their position in the virtual table. A
// virtual declared ahead of them, in the base or in a kind, would shift these numbers and fail
// this test.
TEST(SkillSlots, TheRuleLibrariesFindTypeLevelAndDisplayNameWhereTheyCallThem) {
#if defined(__x86_64__) || defined(__i386__)
    using modeltest::ContractSlot;
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::GetObjectType), 5);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::CalculateLevel), 6);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::GetRelativeLevel), 7);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::GetLevelStep), 8);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::GetLevel), 9);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::RecalculateCost), 10);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::GetDisplayName), 11);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Base::GetDatabaseDescription), 12);
    // The kinds add no slots before these: their overrides sit in the same places.
    EXPECT_EQ(ContractSlot(&CChar_Skill_Default::GetLevel), 9);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Ritual::GetLevelStep), 8);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Maneuver::GetDisplayName), 11);
    EXPECT_EQ(ContractSlot(&CChar_Skill_SuperPower::GetDatabaseDescription), 12);
    EXPECT_EQ(ContractSlot(&CChar_Skill_Heading::GetObjectType), 5);
    EXPECT_EQ(ContractSlot(&CChar_Skill_MartialArtsStyleSelection::GetObjectType), 5);
#else
    // ContractSlot reads the slot from the x86 layout of a pointer to member, so on other targets
    // this test is skipped rather than failed.
    GTEST_SKIP() << "slot numbers are read from the x86 form of pointers to members";
#endif
}

// Every kind is reached through a CKWZBaseObject pointer, so each check goes through the virtual
// call. It also checks that the schema is 0 and that the class name can be found again by
// FromName.
TEST(SkillSlots, EachKindAnswersItsTypeCodeThroughTheBase) {
    CChar_Skill_Base base;
    CChar_Skill_Default byDefault;
    CChar_Skill_Default_DisplayOnly displayOnly;
    CChar_Skill_DefaultLanguage language;
    CChar_Skill_Maneuver maneuver;
    CChar_Skill_MartialArtsManeuver memberManeuver;
    CChar_Skill_MartialArtsSkill memberSkill;
    CChar_Skill_Ritual ritual;
    CChar_Skill_SuperPower power;
    CChar_Skill_Heading heading;
    CChar_Skill_MartialArtsStyleSelection selection;
    const std::pair<CKWZBaseObject*, const char*> kinds[] = {
        {&base, "SK"},           {&byDefault, "DS"},   {&displayOnly, "DSDO"}, {&language, "DL"},
        {&maneuver, "MAN"},      {&memberManeuver, "MAM"}, {&memberSkill, "MAS"}, {&ritual, "RT"},
        {&power, "SUP"},         {&heading, "SH"},     {&selection, "MASSEL"},
    };
    for (const auto& [object, code] : kinds) {
        EXPECT_EQ(object->GetObjectType(), code);
        EXPECT_EQ(object->GetRuntimeClass()->m_wSchema, 0u);
        EXPECT_TRUE(CRuntimeClass::FromName(object->GetRuntimeClass()->m_lpszClassName)) << code;
    }
}

}  // namespace

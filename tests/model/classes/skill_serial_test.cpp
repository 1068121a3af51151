// Stored forms of the skill family: every class comes back as it was stored, records of
// older versions load with the defaults of the fields they lack, and a placeholder's
// members are checked on load.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/note.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "platform/collections.h"

namespace {

using modeltest::Bytes;

// Sets every skill-base member to a distinct value. ExpectBase checks the same list, and
// WriteBasePart writes the same values in stored order.
void FillBase(CChar_Skill_Base& skill) {
    skill.SetID(17);
    skill.SetPoints(4.5);
    skill.SetCost(6.25);
    skill.SetBaseLevel(13);
    skill.SetName("Electronics: Computers");
    skill.SetSkillType(6);
    skill.SetBonus(-2);
    skill.SetSource("BOOK05");
    skill.SetGroups(0x4010);
    skill.SetOption(3);
    skill.SetOptionSubTable("Skills-Electronics");
    skill.SetOptionSource("USERDEFINED");
}

void ExpectBase(const CChar_Skill_Base& skill) {
    EXPECT_EQ(skill.GetID(), 17);
    EXPECT_EQ(skill.GetPoints(), 4.5);
    EXPECT_EQ(skill.GetCost(), 6.25);
    EXPECT_EQ(skill.GetBaseLevel(), 13);
    EXPECT_EQ(skill.GetName(), "Electronics: Computers");
    EXPECT_EQ(skill.GetSkillType(), 6);
    EXPECT_EQ(skill.GetBonus(), -2);
    EXPECT_EQ(skill.GetSource(), "BOOK05");
    EXPECT_EQ(skill.GetGroups(), 0x4010);
    EXPECT_EQ(skill.GetOption(), 3);
    EXPECT_EQ(skill.GetOptionSubTable(), "Skills-Electronics");
    EXPECT_EQ(skill.GetOptionSource(), "USERDEFINED");
}

// Fills the base part first, then the nine default members that ExpectDefault checks.
void FillDefault(CChar_Skill_Default& skill) {
    FillBase(skill);
    skill.SetDefaultID(-1);
    skill.SetDefaultName("DX");
    skill.SetDefaultModifier(-5);
    skill.SetDefaultPoints(0.5);
    skill.SetDefaultSource("BOOK01");
    skill.SetDefaultType("MAS-PRIMARY");
    skill.SetDefaultOption(2);
    skill.SetDefaultOptionSubTable("Skills-Swords");
    skill.SetDefaultOptionSource("BOOK12");
}

void ExpectDefault(const CChar_Skill_Default& skill) {
    ExpectBase(skill);
    EXPECT_EQ(skill.GetDefaultID(), -1);
    EXPECT_EQ(skill.GetDefaultName(), "DX");
    EXPECT_EQ(skill.GetDefaultModifier(), -5);
    EXPECT_EQ(skill.GetDefaultPoints(), 0.5);
    EXPECT_EQ(skill.GetDefaultSource(), "BOOK01");
    EXPECT_EQ(skill.GetDefaultType(), "MAS-PRIMARY");
    EXPECT_EQ(skill.GetDefaultOption(), 2);
    EXPECT_EQ(skill.GetDefaultOptionSubTable(), "Skills-Swords");
    EXPECT_EQ(skill.GetDefaultOptionSource(), "BOOK12");
}

// Each class stored, loaded and stored again gives the same bytes and the same members;
// the loaded object is of the stored class and kind, and copies carry the same members.
template <class T>
std::unique_ptr<T> RoundTripAs(const T& object, const char* className, const char* typeCode) {
    // A null result is passed back unchanged so the caller's ASSERT reports it. Otherwise, the
    // runtime class name and type code show the object was rebuilt as the class that was stored.
    auto loaded = modeltest::RoundTrip(object);
    if (!loaded) return loaded;
    EXPECT_STREQ(loaded->GetRuntimeClass()->m_lpszClassName, className);
    EXPECT_EQ(loaded->GetObjectType(), typeCode);
    return loaded;
}

TEST(SkillRoundTrip, SkillBase) {
    CChar_Skill_Base skill;
    FillBase(skill);
    auto loaded = RoundTripAs(skill, "CChar_Skill_Base", "SK");
    ASSERT_TRUE(loaded);
    ExpectBase(*loaded);
    // The copy constructor must carry the same members as a load.
    ExpectBase(CChar_Skill_Base(skill));
}

TEST(SkillRoundTrip, DefaultAndDisplayOnlyAndRitual) {
    CChar_Skill_Default skill;
    FillDefault(skill);
    auto loaded = RoundTripAs(skill, "CChar_Skill_Default", "DS");
    ASSERT_TRUE(loaded);
    ExpectDefault(*loaded);
    ExpectDefault(CChar_Skill_Default(skill));

    // DisplayOnly is only round-tripped here; its copy is not checked.
    CChar_Skill_Default_DisplayOnly displayOnly;
    FillDefault(displayOnly);
    auto loadedDisplayOnly = RoundTripAs(displayOnly, "CChar_Skill_Default_DisplayOnly", "DSDO");
    ASSERT_TRUE(loadedDisplayOnly);
    ExpectDefault(*loadedDisplayOnly);

    CChar_Skill_Ritual ritual;
    FillDefault(ritual);
    auto loadedRitual = RoundTripAs(ritual, "CChar_Skill_Ritual", "RT");
    ASSERT_TRUE(loadedRitual);
    ExpectDefault(*loadedRitual);
    ExpectDefault(CChar_Skill_Ritual(ritual));
}

TEST(SkillRoundTrip, LanguageAndMartialArtsSkill) {
    CChar_Skill_DefaultLanguage language;
    FillBase(language);
    // The language kind stores only the base part, so only ExpectBase applies.
    auto loadedLanguage = RoundTripAs(language, "CChar_Skill_DefaultLanguage", "DL");
    ASSERT_TRUE(loadedLanguage);
    ExpectBase(*loadedLanguage);

    CChar_Skill_MartialArtsSkill member;
    FillBase(member);
    member.SetStyleName("Kung Fu");
    auto loadedMember = RoundTripAs(member, "CChar_Skill_MartialArtsSkill", "MAS");
    ASSERT_TRUE(loadedMember);
    ExpectBase(*loadedMember);
    EXPECT_EQ(loadedMember->GetStyleName(), "Kung Fu");
    EXPECT_EQ(CChar_Skill_MartialArtsSkill(member).GetStyleName(), "Kung Fu");
}

TEST(SkillRoundTrip, ManeuverAndMartialArtsManeuver) {
    CChar_Skill_Maneuver maneuver;
    FillDefault(maneuver);
    // Show-bonus is the maneuver's own stored member on top of the default part.
    maneuver.SetShowBonus(1);
    auto loaded = RoundTripAs(maneuver, "CChar_Skill_Maneuver", "MAN");
    ASSERT_TRUE(loaded);
    ExpectDefault(*loaded);
    EXPECT_EQ(loaded->GetShowBonus(), 1);
    EXPECT_EQ(CChar_Skill_Maneuver(maneuver).GetShowBonus(), 1);

    CChar_Skill_MartialArtsManeuver member;
    FillDefault(member);
    member.SetShowBonus(1);
    member.SetStyleName("Karate");
    auto loadedMember = RoundTripAs(member, "CChar_Skill_MartialArtsManeuver", "MAM");
    ASSERT_TRUE(loadedMember);
    ExpectDefault(*loadedMember);
    EXPECT_EQ(loadedMember->GetShowBonus(), 1);
    EXPECT_EQ(loadedMember->GetStyleName(), "Karate");
}

TEST(SkillRoundTrip, HeadingCopiesItsTextAndLong) {
    CChar_Skill_Heading heading;
    heading.SetHeadingText("Combat Skills");
    heading.SetHeadingLong(4);
    // Only the heading text and long are filled and checked; the base members are left at their
    // defaults.
    auto loaded = RoundTripAs(heading, "CChar_Skill_Heading", "SH");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetHeadingText(), "Combat Skills");
    EXPECT_EQ(loaded->GetHeadingLong(), 4);
    CChar_Skill_Heading copy(heading);
    EXPECT_EQ(copy.GetHeadingText(), "Combat Skills");
    EXPECT_EQ(copy.GetHeadingLong(), 4);
}

// A martial-arts skill with just a name and the style "Kung Fu", which the copy test later expects
// to survive.
CChar_Skill_MartialArtsSkill StyleSkill(const char* name) {
    CChar_Skill_MartialArtsSkill skill;
    skill.SetName(name);
    skill.SetStyleName("Kung Fu");
    return skill;
}

// Unlike StyleSkill, leaves the style name unset.
CChar_Skill_MartialArtsManeuver StyleManeuver(const char* name) {
    CChar_Skill_MartialArtsManeuver maneuver;
    maneuver.SetName(name);
    return maneuver;
}

TEST(SkillRoundTrip, StyleSelectionWithItsMembers) {
    CChar_Skill_MartialArtsStyleSelection selection;
    selection.SetKind(2);
    selection.SetSecondKind(5);
    selection.SetThirdInt(8);
    selection.SetFourthInt(-9);
    CChar_Skill_MartialArtsSkill judo = StyleSkill("Judo");
    CChar_Skill_MartialArtsSkill karate = StyleSkill("Karate");
    EXPECT_TRUE(selection.AddSkill(&judo));
    EXPECT_TRUE(selection.AddSkill(&karate));
    // The four integer members and the member list survive. The second member comes back as a
    // martial-arts skill ("MAS"), in insertion order.
    auto loaded = RoundTripAs(selection, "CChar_Skill_MartialArtsStyleSelection", "MASSEL");
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetKind(), 2);
    EXPECT_EQ(loaded->GetSecondKind(), 5);
    EXPECT_EQ(loaded->GetThirdInt(), 8);
    EXPECT_EQ(loaded->GetFourthInt(), -9);
    ASSERT_EQ(loaded->GetMemberCount(), 2);
    EXPECT_EQ(loaded->GetMemberAt(1)->GetName(), "Karate");
    EXPECT_EQ(loaded->GetMemberAt(1)->GetObjectType(), "MAS");
}

// ---- Older versions ----

// The skill base's stored part as the skill base writes it (version 1, every field).
void WriteBasePart(CArchive& ar) {
    // Version 1 of the skill base: an int version, then the members in the order FillBase sets
    // them, with the same values so that ExpectBase holds.
    ar << 1 << LONG(17) << 4.5 << 6.25 << LONG(13) << CString("Electronics: Computers") << LONG(6) << LONG(-2)
       << CString("BOOK05") << LONG(0x4010) << LONG(3) << CString("Skills-Electronics") << CString("USERDEFINED");
}

void WriteDefaultPartVersion1(CArchive& ar) {
    // Version 1 of the default part: version, then ID, name, modifier, points, source and type.
    // The three option fields of later versions are absent.
    ar << 1 << LONG(-1) << CString("DX") << LONG(-5) << 0.5 << CString("BOOK01") << CString("MAS-PRIMARY");
}

// The fields that version 1 lacks load as 0 and empty text.
void ExpectDefaultVersion1(const CChar_Skill_Default& skill) {
    ExpectBase(skill);
    EXPECT_EQ(skill.GetDefaultID(), -1);
    EXPECT_EQ(skill.GetDefaultName(), "DX");
    EXPECT_EQ(skill.GetDefaultModifier(), -5);
    EXPECT_EQ(skill.GetDefaultPoints(), 0.5);
    EXPECT_EQ(skill.GetDefaultSource(), "BOOK01");
    EXPECT_EQ(skill.GetDefaultType(), "MAS-PRIMARY");
    EXPECT_EQ(skill.GetDefaultOption(), 0);
    EXPECT_EQ(skill.GetDefaultOptionSubTable(), "");
    EXPECT_EQ(skill.GetDefaultOptionSource(), "");
}

TEST(SkillOldVersions, DefaultOfVersion1HasNoOptionFields) {
    const Bytes record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill_Default), [](CArchive& ar) {
        WriteBasePart(ar);
        WriteDefaultPartVersion1(ar);
    });
    auto skill = modeltest::Load<CChar_Skill_Default>(record);
    ASSERT_TRUE(skill);
    ExpectDefaultVersion1(*skill);
    // Stored again it is a version 2 record that reads back completely.
    auto again = modeltest::RoundTrip(*skill);
    ASSERT_TRUE(again);
    ExpectDefaultVersion1(*again);
}

TEST(SkillOldVersions, KindsOverADefaultOfVersion1ReadTheirOwnPartAfterIt) {
    const Bytes maneuverRecord = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill_MartialArtsManeuver), [](CArchive& ar) {
        WriteBasePart(ar);
        WriteDefaultPartVersion1(ar);
        // Each derived class part starts with its own int version and follows the default part, in
        // base-to-derived order.
        ar << 1 << LONG(1);                  // maneuver: version, show-bonus flag
        ar << 1 << CString("Tae Kwon Do");  // martial-arts maneuver: version, style name
    });
    auto maneuver = modeltest::Load<CChar_Skill_MartialArtsManeuver>(maneuverRecord);
    ASSERT_TRUE(maneuver);
    ExpectDefaultVersion1(*maneuver);
    EXPECT_EQ(maneuver->GetShowBonus(), 1);
    EXPECT_EQ(maneuver->GetStyleName(), "Tae Kwon Do");

    const Bytes ritualRecord = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill_Ritual), [](CArchive& ar) {
        WriteBasePart(ar);
        WriteDefaultPartVersion1(ar);
        // The ritual's own part is only its version number.
        ar << 1;
    });
    auto ritual = modeltest::Load<CChar_Skill_Ritual>(ritualRecord);
    ASSERT_TRUE(ritual);
    ExpectDefaultVersion1(*ritual);
}

TEST(SkillOldVersions, VersionNumbersOfOneLevelDoNotChangeWhatIsRead) {
    // The skill base reads every field whatever the number it finds.
    const Bytes record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill_Base), [](CArchive& ar) {
        // The version here is 7, yet every field follows and is read, so an unknown number does
        // not change how many fields are taken.
        ar << 7 << LONG(17) << 4.5 << 6.25 << LONG(13) << CString("Electronics: Computers") << LONG(6) << LONG(-2)
           << CString("BOOK05") << LONG(0x4010) << LONG(3) << CString("Skills-Electronics") << CString("USERDEFINED");
    });
    auto skill = modeltest::Load<CChar_Skill_Base>(record);
    ASSERT_TRUE(skill);
    ExpectBase(*skill);
    // Storing the loaded skill and storing a reload of those bytes must give equal bytes.
    EXPECT_EQ(modeltest::Store(skill.get()), modeltest::Store(&*modeltest::Load<CChar_Skill_Base>(modeltest::Store(skill.get()))));
}

// ---- Placeholder members ----

TEST(StyleSelection, CopiesTheMembersItsKindNames) {
    CChar_Skill_MartialArtsSkill judo = StyleSkill("Judo");
    CChar_Skill_MartialArtsManeuver kick = StyleManeuver("Kick");

    CChar_Skill_MartialArtsStyleSelection skills;  // kind 1: skills
    skills.AddSkill(&judo);
    skills.AddManeuver(&kick);  // a misfiled maneuver is not copied as a skill
    CChar_Skill_MartialArtsStyleSelection skillsCopy(skills);
    ASSERT_EQ(skillsCopy.GetMemberCount(), 1);
    EXPECT_EQ(skillsCopy.GetMemberAt(0)->GetName(), "Judo");
    // The kept skill is a full copy, style name included.
    EXPECT_EQ(static_cast<CChar_Skill_MartialArtsSkill*>(skillsCopy.GetMemberAt(0))->GetStyleName(), "Kung Fu");

    CChar_Skill_MartialArtsStyleSelection maneuvers;
    maneuvers.SetKind(6);
    maneuvers.AddManeuver(&kick);
    CChar_Skill_MartialArtsStyleSelection maneuversCopy(maneuvers);
    ASSERT_EQ(maneuversCopy.GetMemberCount(), 1);
    EXPECT_EQ(maneuversCopy.GetMemberAt(0)->GetObjectType(), "MAM");

    CChar_Skill_MartialArtsStyleSelection other;
    other.SetKind(7);
    other.AddSkill(&judo);
    CChar_Skill_MartialArtsStyleSelection otherCopy(other);
    EXPECT_EQ(otherCopy.GetMemberCount(), 0);
    // Kind 7 has no selection text.
    EXPECT_EQ(otherCopy.GetKindText(), "");
}

TEST(StyleSelection, TextsAddingAndRemoving) {
    const char* const texts[] = {"",
                                 "Select Primary Skill",
                                 "Select Secondary Skill",
                                 "Select Optional Skill",
                                 "Select Maneuver",
                                 "Select Cinematic Skill",
                                 "Select Cinematic Maneuver",
                                 ""};
    // Kinds 0 and 7 have empty texts; 1 to 6 each name what is picked.
    for (int kind = 0; kind <= 7; ++kind)
        EXPECT_EQ(CChar_Skill_MartialArtsStyleSelection::GetSelectionText(kind), texts[kind]);

    CChar_Skill_MartialArtsStyleSelection selection;
    selection.SetSecondKind(4);
    // A new selection's kind is 1, as the Primary text shows.
    EXPECT_EQ(selection.GetKindText(), "Select Primary Skill");
    EXPECT_EQ(selection.GetSecondKindText(), "Select Maneuver");
    EXPECT_FALSE(selection.AddSkill(nullptr));
    CChar_Skill_MartialArtsSkill judo = StyleSkill("Judo");
    CChar_Skill_MartialArtsSkill aikido = StyleSkill("Aikido");
    selection.AddSkill(&judo);
    selection.AddSkill(&aikido);
    judo.SetName("changed");  // the selection holds its own copy
    // Indices past the end or below zero are ignored, so both members remain.
    selection.RemoveMember(5);
    selection.RemoveMember(-1);
    EXPECT_EQ(selection.GetMemberCount(), 2);
    selection.RemoveMember(0);
    ASSERT_EQ(selection.GetMemberCount(), 1);
    EXPECT_EQ(selection.GetMemberAt(0)->GetName(), "Aikido");
    // Reading past the last member gives null.
    EXPECT_EQ(selection.GetMemberAt(1), nullptr);
}

TEST(StyleSelection, AMemberOfAnotherKindIsRefusedOnLoad) {
    const Bytes record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill_MartialArtsStyleSelection), [](CArchive& ar) {
        // The header values come first, then the member array. The array holds a martial-arts
        // skill and a note, which is not a member kind.
        ar << 1 << 1 << 0 << 0 << 0;
        CObArray members;
        CChar_Skill_MartialArtsSkill judo = StyleSkill("Judo");
        CChar_Note note;
        members.Add(&judo);
        members.Add(&note);
        ar << static_cast<const CObject*>(&members);
    });
    // Loading must throw CArchiveException with badClass. If Load returns normally, FAIL records
    // that the note was accepted.
    try {
        modeltest::Load<CChar_Skill_MartialArtsStyleSelection>(record);
        FAIL() << "a note among the members was taken";
    } catch (CArchiveException& e) {
        EXPECT_EQ(e.m_cause, CArchiveException::badClass);
    }
}

}  // namespace

// Martial-arts styles: the cost of their members, copies of members named after the
// style, the levels of maneuvers taken from the members they default to, the
// recalculation that re-runs the special calculation of every member through the
// registered hook, deep copies and the stored form of every version.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "archive_helpers.h"
#include "kwz_codes.h"
#include "model/character.h"
#include "model/checks_hook.h"
#include "model/martial_arts_style.h"
#include "model/skill_kinds.h"
#include "platform/mainwnd.h"
#include "records_fixture.h"

namespace {

// Builds a member skill with identifier, points and source; the source defaults to BOOK_5 but can
// be an attribute, as the DX default test uses.
CChar_Skill_MartialArtsSkill Skill(LONG id, double points, const CString& source = BOOK_5) {
    CChar_Skill_MartialArtsSkill skill;
    skill.SetID(id);
    skill.SetPoints(points);
    skill.SetSource(source);
    return skill;
}

// Builds a maneuver whose own source is always BOOK_5; the default identifier, source and table
// say which member or attribute it takes its level from.
CChar_Skill_MartialArtsManeuver Maneuver(LONG id, double points, LONG defaultID = 0,
                                         const CString& defaultSource = BOOK_5,
                                         const CString& defaultType = TABLE_SKILL) {
    CChar_Skill_MartialArtsManeuver maneuver;
    maneuver.SetID(id);
    maneuver.SetPoints(points);
    maneuver.SetSource(BOOK_5);
    maneuver.SetDefaultID(defaultID);
    maneuver.SetDefaultSource(defaultSource);
    maneuver.SetDefaultType(defaultType);
    return maneuver;
}

// A style with a name of its own, so that nothing is looked up.
std::unique_ptr<CChar_Martial_Arts_Style> NamedStyle(const char* name = "River Fist") {
    auto style = std::make_unique<CChar_Martial_Arts_Style>();
    style->SetID(1);
    style->SetSource(BOOK_5);
    style->SetTypeCode(TYPE_MA_STYLE);
    style->SetName(name);
    return style;
}

TEST(MartialArtsStyle, CostIsThePointsOfEveryMemberButTheSelections) {
    auto style = NamedStyle();
    auto a = Skill(1, 1);
    auto b = Skill(2, 2);
    auto kick = Maneuver(3, 4);
    CChar_Skill_MartialArtsStyleSelection selection;
    ASSERT_TRUE(style->AddPrimarySkill(&a));
    ASSERT_TRUE(style->AddCinematicSkill(&b));
    ASSERT_TRUE(style->AddManeuver(&kick));
    ASSERT_TRUE(style->AddStyleSelection(&selection));
    // The same selection is added twice and both entries are kept, as the count of 1 after one
    // removal shows.
    ASSERT_TRUE(style->AddStyleSelection(&selection));
    EXPECT_EQ(style->GetCost(), 0.0);  // adding leaves the cost alone
    style->RecalculateCost();
    // 1 + 2 + 4 = 7: the two skills and the maneuver count, the selections add nothing.
    EXPECT_EQ(style->GetCost(), 7.0);

    style->RemoveCinematicSkill(0);  // removing a member recalculates
    // 7 less the cinematic skill's 2 gives 5.
    EXPECT_EQ(style->GetCost(), 5.0);
    style->SetCost(99);
    style->RemoveStyleSelection(0);  // a selection does not
    EXPECT_EQ(style->GetCost(), 99.0);
    EXPECT_EQ(style->GetStyleSelectionCount(), 1);
}

TEST(MartialArtsStyle, AddedMembersAreCopiesNamedAfterTheStyle) {
    auto style = NamedStyle("Iron Crane");
    auto skill = Skill(5, 2);
    skill.SetStyleName("Other");
    // The style stores its own copy and renames it; the caller's object keeps its style name.
    ASSERT_TRUE(style->AddOptionalSkill(&skill));
    ASSERT_EQ(style->GetOptionalSkillCount(), 1);
    CChar_Skill_MartialArtsSkill* copy = style->GetOptionalSkillAt(0);
    EXPECT_NE(copy, &skill);
    EXPECT_EQ(copy->GetStyleName(), "Iron Crane");
    EXPECT_EQ(copy->GetID(), 5);
    EXPECT_EQ(skill.GetStyleName(), "Other");
    // Null members are refused and leave the lists as they were.
    EXPECT_FALSE(style->AddOptionalSkill(nullptr));
    EXPECT_FALSE(style->AddManeuver(nullptr));
    EXPECT_FALSE(style->AddStyleSelection(nullptr));
    EXPECT_EQ(style->GetOptionalSkillCount(), 1);
}

TEST(MartialArtsStyle, IndicesOutsideAListGiveNullAndChangeNothing) {
    auto style = NamedStyle();
    auto skill = Skill(5, 2);
    ASSERT_TRUE(style->AddPrimarySkill(&skill));
    style->SetCost(2);
    // With one primary skill, -1 and 1 both lie outside every list; nothing is removed and the
    // cost stays 2.
    for (int index : {-1, 1}) {
        EXPECT_EQ(style->GetPrimarySkillAt(index), nullptr);
        EXPECT_EQ(style->GetManeuverAt(index), nullptr);
        EXPECT_EQ(style->GetStyleSelectionAt(index), nullptr);
        style->RemovePrimarySkill(index);
        style->RemoveCinematicManeuver(index);
        style->RemoveStyleSelection(index);
    }
    EXPECT_EQ(style->GetPrimarySkillCount(), 1);
    EXPECT_EQ(style->GetCost(), 2.0);
}

TEST(MartialArtsStyle, SameStyleMeansSameIDNameAndSource) {
    auto style = NamedStyle();
    auto other = NamedStyle();
    other->SetTypeCode("");
    other->SetNumber(4);
    // Type code and number are no part of sameness.
    EXPECT_TRUE(style->IsSameStyle(other.get()));
    other->SetName("River Fist (Northern)");
    // A longer name is enough to make a different style.
    EXPECT_FALSE(style->IsSameStyle(other.get()));
    EXPECT_FALSE(style->IsSameStyle(nullptr));
}

// ---- Member levels ----

class StyleLevels : public testing::Test {
protected:
    void SetUp() override {
        // DX 13 is the base the DX default test builds on.
        m_character.SetBaseDX(13);
        m_style = NamedStyle();
    }
    CChar_Character m_character;
    std::unique_ptr<CChar_Martial_Arts_Style> m_style;
};

TEST_F(StyleLevels, TheDXDefaultTakesTheDXTotal) {
    auto skill = Skill(-1, 1, ATTRIBUTE_DX);  // a member with the same source
    skill.SetBaseLevel(17);
    ASSERT_TRUE(m_style->AddPrimarySkill(&skill));
    // The maneuver defaults to identifier -1 in ATTRIBUTE_DX, the attribute rather than the member
    // just added.
    auto kick = Maneuver(1, 1, -1, ATTRIBUTE_DX);
    m_character.SetDXModifier(1);
    m_style->CalculateMemberLevel(&m_character, &kick);
    // DX 13 plus the modifier 1 gives 14; the member with the same identifier and source, at level
    // 17, is not used.
    EXPECT_EQ(kick.GetBaseLevel(), 14);
}

TEST_F(StyleLevels, ASkillDefaultTakesTheMembersLevelBeforeBonus) {
    auto cinematic = Skill(8, 4);
    cinematic.SetBaseLevel(12);
    cinematic.SetBonus(3);
    ASSERT_TRUE(m_style->AddCinematicSkill(&cinematic));
    // The maneuver defaults to member 8 in the cinematic list.
    auto kick = Maneuver(1, 1, 8, BOOK_5, TABLE_MAS_CINEMATIC);
    m_style->CalculateMemberLevel(&m_character, &kick);
    // The member's base level 12 is taken without its bonus of 3, so not 15.
    EXPECT_EQ(kick.GetBaseLevel(), 12);
}

TEST_F(StyleLevels, AManeuverDefaultTakesTheMembersLevelWithBonusAndModifier) {
    auto sweep = Maneuver(9, 1);
    sweep.SetBaseLevel(11);
    sweep.SetBonus(1);
    sweep.SetDefaultModifier(-2);
    ASSERT_TRUE(m_style->AddManeuver(&sweep));
    auto kick = Maneuver(1, 1, 9, BOOK_5, TABLE_MAS_MANEVUER);
    m_style->CalculateMemberLevel(&m_character, &kick);
    // 11 plus the bonus 1 plus the default modifier -2 of the member defaulted to gives 10.
    EXPECT_EQ(kick.GetBaseLevel(), 10);
}

TEST_F(StyleLevels, ADefaultFoundNowhereKeepsTheLevel) {
    // Nothing with identifier 8 is among the primary skills or the maneuvers, so each maneuver
    // keeps the level it had.
    auto kick = Maneuver(1, 1, 8, BOOK_5, TABLE_MAS_PRIMARY);
    kick.SetBaseLevel(6);
    m_style->CalculateMemberLevel(&m_character, &kick);
    EXPECT_EQ(kick.GetBaseLevel(), 6);
    auto other = Maneuver(1, 1, 8, BOOK_5, TABLE_MAS_MANEVUER);
    other.SetBaseLevel(5);
    m_style->CalculateMemberLevel(&m_character, &other);
    EXPECT_EQ(other.GetBaseLevel(), 5);
    // A null member is ignored.
    m_style->CalculateMemberLevel(&m_character, nullptr);
}

// ---- Recalculation through the special-calculation hook ----

struct HookCall {
    CChar_Character* character;
    CChar_Skill_Base* skill;
    // The base level at the moment of the call, which shows whether the level was computed before
    // the rules ran.
    LONG levelSeen;
    int switchValue;
};
// Shared with RecordingHook, which has no other way to report its calls.
std::vector<HookCall> g_hookCalls;

// Stands in for the special-calculation library: records the call and raises the bonus,
// as a rule would.
int RecordingHook(CChar_Character* character, CChar_Skill_Base* skill, int switchValue) {
    g_hookCalls.push_back({character, skill, skill->GetBaseLevel(), switchValue});
    skill->SetBonus(skill->GetBonus() + 1);
    return 1;
}

class StyleRecalculation : public testing::Test {
protected:
    void SetUp() override {
        // The call list is global, so calls from an earlier test must not be counted here.
        g_hookCalls.clear();
        m_character.SetBaseDX(12);
        m_style = NamedStyle();
        // Primary PE skill of 2 points: DX + 1 = 13. A maneuver defaulting to it.
        auto primary = Skill(1, 2);
        primary.SetSkillType(1);
        // An optional skill of 1 point gives DX 12, the level the hook sees second.
        auto optional = Skill(2, 1);
        optional.SetSkillType(1);
        // Zero points, so the maneuver adds nothing to the cost; its level comes from primary
        // skill 1.
        auto kick = Maneuver(3, 0, 1, BOOK_5, TABLE_MAS_PRIMARY);
        ASSERT_TRUE(m_style->AddPrimarySkill(&primary));
        ASSERT_TRUE(m_style->AddOptionalSkill(&optional));
        ASSERT_TRUE(m_style->AddManeuver(&kick));
    }
    void TearDown() override {
        // The hook and the host options are global, so both are reset to keep them out of later
        // tests.
        SetSpecialCalcSkillHook(nullptr);
        AfxSetMainWndOptions(nullptr);
    }

    kwztest::MessageRecorder m_boxes;
    CChar_Character m_character;
    std::unique_ptr<CChar_Martial_Arts_Style> m_style;
};

TEST_F(StyleRecalculation, EveryMemberIsRunThroughTheHookAfterItsLevel) {
    // The first byte set to 1 turns the switch on.
    KWZMainWndOptions options{1, 0};
    AfxSetMainWndOptions(&options);
    SpecialCalcSkillHookRegistration registration(&RecordingHook);
    m_style->RecalculateStyleSkills(&m_character);

    // One call for each of the three members, in the order primary, optional, maneuver.
    ASSERT_EQ(g_hookCalls.size(), 3u);
    const CChar_Skill_Base* order[] = {m_style->GetPrimarySkillAt(0), m_style->GetOptionalSkillAt(0),
                                       m_style->GetManeuverAt(0)};
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(g_hookCalls[i].character, &m_character);
        EXPECT_EQ(g_hookCalls[i].skill, order[i]);
        EXPECT_EQ(g_hookCalls[i].switchValue, 1);
    }
    EXPECT_EQ(g_hookCalls[0].levelSeen, 13);  // the level is computed before the rules run
    // The optional skill's 1 point gives DX 12.
    EXPECT_EQ(g_hookCalls[1].levelSeen, 12);
    EXPECT_EQ(m_style->GetPrimarySkillAt(0)->GetBonus(), 1);
    // The maneuver takes the primary skill's level after its own rules ran; its bonus stays.
    EXPECT_EQ(m_style->GetManeuverAt(0)->GetBaseLevel(), 13);
    // The maneuver's bonus of 1 comes from its own hook call; the primary skill's bonus was not
    // carried into its level.
    EXPECT_EQ(m_style->GetManeuverAt(0)->GetBonus(), 1);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(StyleRecalculation, TheSwitchIsOnOnlyWhenTheHostsOptionByteIsOne) {
    SpecialCalcSkillHookRegistration registration(&RecordingHook);
    // Only exactly 1 turns the switch on; 0, 2 and 255 each leave it off, even with the second
    // byte set to 1.
    for (BYTE option : {0, 2, 255}) {
        g_hookCalls.clear();
        KWZMainWndOptions options{option, 1};
        AfxSetMainWndOptions(&options);
        m_style->RecalculateStyleSkills(&m_character);
        ASSERT_EQ(g_hookCalls.size(), 3u);
        for (const HookCall& call : g_hookCalls) EXPECT_EQ(call.switchValue, 0) << int(option);
    }
    AfxSetMainWndOptions(nullptr);  // a host that registered no options
    g_hookCalls.clear();
    m_style->RecalculateStyleSkills(&m_character);
    ASSERT_EQ(g_hookCalls.size(), 3u);
    EXPECT_EQ(g_hookCalls[0].switchValue, 0);
}

TEST_F(StyleRecalculation, WithoutAHookTheLevelsAreStillComputedAndNoBoxShows) {
    // Relies on TearDown having cleared any hook left by an earlier test.
    ASSERT_EQ(GetSpecialCalcSkillHook(), nullptr);
    m_style->RecalculateStyleSkills(&m_character);
    EXPECT_TRUE(g_hookCalls.empty());
    // Both levels are 13, as with a hook, so the level computation does not depend on one.
    EXPECT_EQ(m_style->GetPrimarySkillAt(0)->GetBaseLevel(), 13);
    EXPECT_EQ(m_style->GetManeuverAt(0)->GetBaseLevel(), 13);
    EXPECT_EQ(m_boxes.Count(), 0u);
    m_style->RecalculateStyleSkills(nullptr);  // no character: nothing to compute from
}

TEST_F(StyleRecalculation, ARegistrationLeavesWithItsOwner) {
    {
        SpecialCalcSkillHookRegistration registration(&RecordingHook);
        EXPECT_EQ(GetSpecialCalcSkillHook(), &RecordingHook);
    }
    // Leaving the scope cleared it, so the recalculation below calls nothing.
    EXPECT_EQ(GetSpecialCalcSkillHook(), nullptr);
    m_style->RecalculateStyleSkills(&m_character);
    EXPECT_TRUE(g_hookCalls.empty());
}

// ---- Display name from the database ----

class StyleName : public modeltest::RecordsDatabaseTest {};

TEST_F(StyleName, ANameSetByTheHostNeedsNoDatabase) {
    auto style = NamedStyle("Southern Crane");
    // The own name is returned without any lookup, so the unknown database key raises no box.
    style->SetSource(modeltest::kUnknownDatabaseKey);
    EXPECT_EQ(style->GetName(), "Southern Crane");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(StyleName, WithoutANameTheRowNamesTheStyle) {
    CChar_Martial_Arts_Style style;
    style.SetID(110);
    style.SetSource(BOOK_5);
    style.SetTypeCode(TYPE_MA_STYLE);
    // Without a name of its own, the style's row with identifier 110 names it.
    EXPECT_EQ(style.GetName(), "Iron Crane");
    CChar_Martial_Arts_Style missing;
    missing.SetID(999);
    missing.SetSource(BOOK_5);
    missing.SetTypeCode(TYPE_MA_STYLE);
    // A row that does not exist gives an empty name and no box.
    EXPECT_EQ(missing.GetName(), "");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// ---- Copies and the stored form ----

std::unique_ptr<CChar_Martial_Arts_Style> FullStyle() {
    // Every list gets one member and the selection holds the optional skill, so a copy or load
    // that loses any list fails the checks below.
    auto style = NamedStyle();
    style->SetNumber(42);
    style->SetIntValue(6);
    auto primary = Skill(1, 2);
    auto secondary = Skill(2, 1);
    auto optional = Skill(3, 0.5);
    auto cinematic = Skill(4, 8);
    auto maneuver = Maneuver(5, 1, 1);
    auto cinematicManeuver = Maneuver(6, 2, 5, BOOK_5, TABLE_MAS_MANEVUER);
    CChar_Skill_MartialArtsStyleSelection selection;
    selection.SetKind(CChar_Skill_MartialArtsStyleSelection::kOptionalSkill);
    selection.AddSkill(&optional);
    style->AddPrimarySkill(&primary);
    style->AddSecondarySkill(&secondary);
    style->AddOptionalSkill(&optional);
    style->AddCinematicSkill(&cinematic);
    style->AddManeuver(&maneuver);
    style->AddCinematicManeuver(&cinematicManeuver);
    style->AddStyleSelection(&selection);
    // The cost is 2 + 1 + 0.5 + 8 + 1 + 2 = 14.5; the selection adds nothing.
    style->RecalculateCost();
    return style;
}

// Compares the plain fields and the size of each list, then one member from each cinematic list.
void ExpectSameMembers(const CChar_Martial_Arts_Style& a, const CChar_Martial_Arts_Style& b) {
    EXPECT_EQ(a.GetID(), b.GetID());
    EXPECT_EQ(a.GetCost(), b.GetCost());
    EXPECT_EQ(a.GetOwnName(), b.GetOwnName());
    EXPECT_EQ(a.GetSource(), b.GetSource());
    EXPECT_EQ(a.GetTypeCode(), b.GetTypeCode());
    EXPECT_EQ(a.GetNumber(), b.GetNumber());
    ASSERT_EQ(a.GetPrimarySkillCount(), b.GetPrimarySkillCount());
    ASSERT_EQ(a.GetSecondarySkillCount(), b.GetSecondarySkillCount());
    ASSERT_EQ(a.GetOptionalSkillCount(), b.GetOptionalSkillCount());
    ASSERT_EQ(a.GetCinematicSkillCount(), b.GetCinematicSkillCount());
    ASSERT_EQ(a.GetManeuverCount(), b.GetManeuverCount());
    ASSERT_EQ(a.GetCinematicManeuverCount(), b.GetCinematicManeuverCount());
    EXPECT_EQ(a.GetCinematicSkillAt(0)->GetID(), b.GetCinematicSkillAt(0)->GetID());
    EXPECT_EQ(a.GetCinematicManeuverAt(0)->GetDefaultType(), b.GetCinematicManeuverAt(0)->GetDefaultType());
}

TEST(MartialArtsStyleCopy, CopiesEveryListDeeply) {
    auto source = FullStyle();
    auto copy = std::make_unique<CChar_Martial_Arts_Style>(*source);
    ExpectSameMembers(*copy, *source);
    EXPECT_EQ(copy->GetIntValue(), 1);  // set by every constructor
    // The copy holds members of its own, not the source's pointers.
    EXPECT_NE(copy->GetPrimarySkillAt(0), source->GetPrimarySkillAt(0));
    ASSERT_EQ(copy->GetStyleSelectionCount(), 1);
    EXPECT_EQ(copy->GetStyleSelectionAt(0)->GetMemberCount(), 1);
    copy.reset();  // the source's members outlive the copy
    EXPECT_EQ(source->GetPrimarySkillAt(0)->GetID(), 1);
    // The source's selection still holds its member after the copy is gone.
    EXPECT_EQ(source->GetStyleSelectionAt(0)->GetMemberAt(0)->GetID(), 3);
}

TEST(MartialArtsStyleSerial, StoredLoadedAndStoredAgainGivesTheSameBytes) {
    auto style = FullStyle();
    auto loaded = modeltest::RoundTrip(*style);
    ASSERT_TRUE(loaded);
    // The style reports "MA-STYLE" as its object type.
    EXPECT_EQ(loaded->GetObjectType(), "MA-STYLE");
    ExpectSameMembers(*loaded, *style);
    // Storing keeps the value of 6, which a copy replaces with 1.
    EXPECT_EQ(loaded->GetIntValue(), 6);
    EXPECT_EQ(loaded->GetStyleSelectionCount(), 1);
    // The loaded members carry the style name "River Fist" they got when added.
    EXPECT_EQ(loaded->GetPrimarySkillAt(0)->GetStyleName(), "River Fist");
}

TEST(MartialArtsStyleSerial, AVersionOneZeroStyleHasNoSelections) {
    const modeltest::Bytes bytes =
        modeltest::HandBuilt(RUNTIME_CLASS(CChar_Martial_Arts_Style), [](CArchive& ar) {
            CChar_Skill_MartialArtsSkill skill;
            skill.SetID(3);
            CObArray primary;
            primary.Add(&skill);
            CObArray empty[5];  // five objects: a second write of one would be a reference
            // A 1.0 style stores the version, identifier, cost, name, source, type code and
            // number, then six member lists and no list of selections.
            ar << CString("1.0") << LONG(7) << 2.5 << CString("Old Style") << CString(BOOK_5) << CString("MA-STYLE")
               << LONG(9);
            ar.WriteObject(&primary);
            for (CObArray& list : empty) ar.WriteObject(&list);
        });
    auto loaded = modeltest::Load<CChar_Martial_Arts_Style>(bytes);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetID(), 7);
    EXPECT_EQ(loaded->GetCost(), 2.5);
    EXPECT_EQ(loaded->GetOwnName(), "Old Style");
    EXPECT_EQ(loaded->GetNumber(), 9);
    ASSERT_EQ(loaded->GetPrimarySkillCount(), 1);
    EXPECT_EQ(loaded->GetPrimarySkillAt(0)->GetID(), 3);
    // No selection list was stored, so none is read.
    EXPECT_EQ(loaded->GetStyleSelectionCount(), 0);
    // Loading a 1.0 style leaves the int value at the constructor's 1.
    EXPECT_EQ(loaded->GetIntValue(), 1);
    // Stored again it is a "1.1" style with every field.
    auto again = modeltest::RoundTrip(*loaded);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetOwnName(), "Old Style");
}

TEST(MartialArtsStyleSerial, AListOfTheWrongKindIsRefused) {
    const modeltest::Bytes bytes =
        modeltest::HandBuilt(RUNTIME_CLASS(CChar_Martial_Arts_Style), [](CArchive& ar) {
            CChar_Skill_MartialArtsManeuver maneuver;
            CObArray wrong;
            wrong.Add(&maneuver);  // a maneuver where primary skills belong
            // A 1.1 header with empty texts, followed by a list whose member is a maneuver.
            ar << CString("1.1") << LONG(7) << 2.5 << CString("") << CString("") << CString("") << LONG(0);
            ar.WriteObject(&wrong);
        });
    // Loading throws rather than accept a member of the wrong class into the primary list.
    EXPECT_THROW(modeltest::Load<CChar_Martial_Arts_Style>(bytes), CArchiveException);
}

}  // namespace

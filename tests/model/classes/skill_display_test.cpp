// Display names and database descriptions of the skill family, looked up in fixture
// game databases through the search processor: the row's name, the group bits it adds,
// the option's row, the cache, and the fallbacks when no row is found.
#include <gtest/gtest.h>

#include "kwz_codes.h"
#include "model/skill.h"
#include "model/skill_kinds.h"
#include "model/super_power.h"
#include "support/game_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace {

// Rows of this file's own, beside the shared rows of the fixture.
const char* const kBook5Rows = R"sql(
INSERT INTO [Skills] ([Identifier],[ID],[Sub-ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description]) VALUES (100,'Blacksmith','','CRAFT-METAL, PROFESSIONAL',1,4,'','B50',1,0,'',-1,'Works iron.');
INSERT INTO [Skills] ([Identifier],[ID],[Sub-ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description]) VALUES (101,'Broadsword','','COMBAT-WEAPON CW-MELEE',1,2,'DX-5','B51',1,0,'',-1,'A long blade.');
INSERT INTO [Skills-Languages] ([Identifier],[ID],[Sub-ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description]) VALUES (100,'Elvish','','LANGUAGE',1,5,'','B54',1,0,'',0,'Spoken in the woods.');
INSERT INTO [Skills-Maneuvers] ([Identifier],[ID],[Base Skill],[Can Default],[Category Identifier],[Default Level],[Defaults],[Description],[Maneuver Type Identifier],[Page],[Skill Group],[Style Identifier],[Sub-Table],[Tech-Level]) VALUES (100,'Feint','Broadsword',-1,1,'0','Broadsword','A false attack.',27,'C11','COMBAT-WEAPON',1,'',0);
INSERT INTO [Super Powers] ([Identifier],[ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description],[BaseBonus],[Power Cost]) VALUES (100,'Flight','FORCE',1,16,'','S50',1,0,'',0,'Flies.','','20/10');
)sql";

// Creates a user-defined table with the same columns as [Skills]. Its one row, 100 'Sabre',
// carries the group text 'CW-BLOCK', so a skill whose option points at this table can be checked
// for both the row's name and its group bit.
const char* const kUserRows = R"sql(
CREATE TABLE [Skills-Test Swords] ([Identifier] COUNTER CONSTRAINT Identifier PRIMARY KEY,[ID] TEXT(50),[Sub-ID] TEXT(50),[Skill Group] TEXT(50),[Category Identifier] LONG,[Skill Type Identifier] LONG,[Defaults] TEXT(80),[Page] TEXT(50),[Style Identifier] LONG,[Tech-Level] YESNO,[Sub-Table] TEXT(50),[Can Default] YESNO,[Description] MEMO);
INSERT INTO [Skills-Test Swords] ([Identifier],[ID],[Sub-ID],[Skill Group],[Category Identifier],[Skill Type Identifier],[Defaults],[Page],[Style Identifier],[Tech-Level],[Sub-Table],[Can Default],[Description]) VALUES (100,'Sabre','','CW-BLOCK',1,2,'','U1',1,0,'',0,'A curved blade.');
)sql";

// Each test gets a fresh temporary directory holding the game databases. m_boxes counts the
// message boxes shown, so a test can assert that a look-up raised none, or exactly one.
class SkillDisplay : public testing::Test {
protected:
    // The BOOK_5 database gets the fixture's shared rows plus kBook5Rows, and the user-defined
    // database gets kUserRows. Every look-up in these tests reads from m_dir.
    void SetUp() override {
        kwztest::MakeGameDatabases(m_dir.Path(), {{BOOK_5, kBook5Rows}, {SOURCE_USERDEFINED, kUserRows}});
    }

    kwztest::TempDir m_dir;
    kwztest::MessageRecorder m_boxes;  // records every box; tests say how many they expect
};

// The name defaults to empty and the source to BOOK_5, so by default a skill is looked up among
// the rows above by its ID alone.
template <class T>
T Skill(LONG id, const char* name = "", const CString& source = BOOK_5) {
    T skill;
    skill.SetID(id);
    skill.SetName(name);
    skill.SetSource(source);
    return skill;
}

// Row 100 is 'Blacksmith' with the group text 'CRAFT-METAL, PROFESSIONAL'. Because the skill has
// no name, the row's ID column becomes the display name.
TEST_F(SkillDisplay, SkillWithoutANameShowsItsRowAndTakesItsGroups) {
    auto skill = Skill<CChar_Skill_Base>(100);
    EXPECT_EQ(skill.GetDisplayName(), "Blacksmith");
    // CRAFT-METAL sets both CRAFT and CRAFT_METAL, because each code is searched for anywhere in
    // the text and "CRAFT" is found inside "CRAFT-METAL". PROFESSIONAL adds its own bit.
    EXPECT_EQ(skill.GetGroups(), SKILLGROUP_CRAFT | SKILLGROUP_CRAFT_METAL | SKILLGROUP_PROFESSIONAL);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// Row 101 is 'Broadsword' with the group text 'COMBAT-WEAPON CW-MELEE'. The own name wins for
// display, yet the row is still read for its groups.
TEST_F(SkillDisplay, ANamedSkillShowsItsNameButStillTakesTheRowsGroups) {
    auto skill = Skill<CChar_Skill_Base>(101, "Broadsword (Fine)");
    skill.AddGroup(SKILLGROUP_ANIMAL);
    EXPECT_EQ(skill.GetDisplayName(), "Broadsword (Fine)");
    // ANIMAL was added before the look-up and survives it, because parsing a row's groups only
    // sets bits and never clears them.
    EXPECT_EQ(skill.GetGroups(), SKILLGROUP_ANIMAL | SKILLGROUP_COMBAT_WEAPON | SKILLGROUP_CW_MELEE);
}

// ID 2 has no row of its own in these rows. The option (row 100 of 'Skills-Test Swords' in the
// user-defined source) supplies both the description 'Sabre' and the CW-BLOCK bit.
TEST_F(SkillDisplay, TheOptionsRowStandsForTheSkill) {
    auto skill = Skill<CChar_Skill_Base>(2);
    skill.SetOption(100);
    skill.SetOptionSubTable("Skills-Test Swords");
    skill.SetOptionSource(SOURCE_USERDEFINED);
    EXPECT_EQ(skill.GetDatabaseDescription(), "Sabre");
    EXPECT_TRUE(skill.IsInGroup(SKILLGROUP_CW_BLOCK));
}

// ID 555 is in no table. The display name falls back to the own name, whether that is empty or
// 'Basket Weaving', no group bit is set, and no box is shown, so a missing row is not treated as
// an error.
TEST_F(SkillDisplay, MissingRowGivesAnEmptyTextAndNoGroups) {
    auto skill = Skill<CChar_Skill_Base>(555);
    EXPECT_EQ(skill.GetDisplayName(), "");
    EXPECT_EQ(skill.GetGroups(), 0);
    auto named = Skill<CChar_Skill_Base>(555, "Basket Weaving");
    EXPECT_EQ(named.GetDisplayName(), "Basket Weaving");
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// An ID of -1 skips the look-up altogether. That is why the unknown source opens nothing and
// raises no box, unlike the next test.
TEST_F(SkillDisplay, IDMinusOneIsNeverLookedUp) {
    auto skill = Skill<CChar_Skill_Base>(-1, "Custom", "NO-SUCH-BOOK");
    EXPECT_EQ(skill.GetDatabaseDescription(), "");
    EXPECT_EQ(skill.GetDisplayName(), "Custom");
    EXPECT_EQ(m_boxes.Count(), 0u) << "no database was opened";
}

// The first GetDisplayName tries to open the unknown book, shows one box, falls back to 'Smithing'
// and caches that text. Later renames do not reach the display name, and they do not trigger
// another open.
TEST_F(SkillDisplay, TheCacheIsFilledOnceAndNeverStoredOrCopied) {
    auto skill = Skill<CChar_Skill_Base>(100, "", "NO-SUCH-BOOK");
    skill.SetName("Smithing");
    EXPECT_EQ(skill.GetDisplayName(), "Smithing");
    // The count is taken after the failed open. The expected box text ends right after the colon.
    const size_t boxes = m_boxes.Count();  // the failed open of the unknown book
    EXPECT_EQ(m_boxes.Last().text, "Failure to open Database: ");
    skill.SetName("Renamed");
    EXPECT_EQ(skill.GetDisplayName(), "Smithing") << "the cache is kept";
    EXPECT_EQ(m_boxes.Count(), boxes) << "no second look-up";
    // The copy constructor carries the name across but not the cached text. After the copy is
    // moved to BOOK_5, the own name 'Renamed' still wins over row 100's 'Blacksmith'.
    CChar_Skill_Base copy(skill);
    EXPECT_EQ(copy.GetName(), "Renamed");
    copy.SetSource(BOOK_5);
    EXPECT_EQ(copy.GetDisplayName(), "Renamed") << "a copy starts with an empty cache";
}

// A default shows the row's name, two spaces, and then the name it defaults to in parentheses.
TEST_F(SkillDisplay, DefaultsAndRitualsNameWhatTheyDefaultTo) {
    auto skill = Skill<CChar_Skill_Default>(101);
    skill.SetDefaultName("Shortsword");
    EXPECT_EQ(skill.GetDisplayName(), "Broadsword  (Shortsword)");

    auto displayOnly = Skill<CChar_Skill_Default_DisplayOnly>(101);
    displayOnly.SetDefaultName("DX");
    EXPECT_EQ(displayOnly.GetDisplayName(), "#Broadsword  (DX)");
    // A second call returns the same text, so the '#' of the display-only kind is not added again
    // on top of the cached text.
    EXPECT_EQ(displayOnly.GetDisplayName(), "#Broadsword  (DX)");

    // Ritual 555 has no row, so its own name stands in front of the default name.
    auto ritual = Skill<CChar_Skill_Ritual>(555, "Rain Dance");
    ritual.SetDefaultName("IQ");
    EXPECT_EQ(ritual.GetDisplayName(), "Rain Dance  (IQ)");
}

// ID 100 is read from [Skills-Languages] ('Elvish'), not from [Skills], where 100 is 'Blacksmith'.
// A named language skips the row's name but keeps the 'Native Language: ' prefix.
TEST_F(SkillDisplay, LanguageComesFromTheLanguagesTable) {
    auto language = Skill<CChar_Skill_DefaultLanguage>(100);
    EXPECT_EQ(language.GetDisplayName(), "Native Language: Elvish");
    EXPECT_TRUE(language.IsInGroup(SKILLGROUP_LANGUAGE));

    auto named = Skill<CChar_Skill_DefaultLanguage>(1, "Orcish");
    EXPECT_EQ(named.GetDisplayName(), "Native Language: Orcish");
}

// A showBonus of 0 hides the bonus. A showBonus of 1 prints it with an explicit sign, so a bonus
// of 0 shows as "+0" and -1 as "-1". Row 100 of [Skills-Maneuvers] is 'Feint' in COMBAT-WEAPON.
TEST_F(SkillDisplay, ManeuverShowsItsBonusWithItsOwnSign) {
    const struct {
        LONG showBonus;
        LONG bonus;
        const char* text;
    } cases[] = {{0, 2, "Feint  (Broadsword)"},
                 {1, 2, "Feint +2  (Broadsword)"},
                 {1, 0, "Feint +0  (Broadsword)"},
                 {1, -1, "Feint -1  (Broadsword)"}};
    for (const auto& c : cases) {
        auto maneuver = Skill<CChar_Skill_Maneuver>(100);
        maneuver.SetDefaultName("Broadsword");
        maneuver.SetShowBonus(c.showBonus);
        maneuver.SetBonus(c.bonus);
        EXPECT_EQ(maneuver.GetDisplayName(), c.text);
        EXPECT_TRUE(maneuver.IsInGroup(SKILLGROUP_COMBAT_WEAPON));
    }

    // ID 1 is not among this file's rows, so 'Disarm' comes from the fixture's shared rows.
    auto member = Skill<CChar_Skill_MartialArtsManeuver>(1);
    member.SetDefaultName("Broadsword");
    EXPECT_EQ(member.GetDisplayName(), "Disarm  (Broadsword)");
}

// The style name set here does not appear in the display text, which is just the shared row's
// name.
TEST_F(SkillDisplay, MartialArtsSkillShowsAsAPlainSkill) {
    auto member = Skill<CChar_Skill_MartialArtsSkill>(1);
    member.SetStyleName("River Fist");
    EXPECT_EQ(member.GetDisplayName(), "Climbing");
}

// The cost is shown as a whole number: the 37.9 set up below prints as 37, so the fraction is
// dropped rather than rounded up to 38.
TEST_F(SkillDisplay, SuperPowerTellsLevelAndWholeCostAndTakesTheSuperPowerGroup) {
    CChar_Skill_SuperPower power;
    power.SetID(100);
    power.SetSource(BOOK_5);
    power.SetPowerLevel(2);
    power.SetBaseCost(20);
    power.SetCostPerLevel(17.9);  // power cost 37.9
    power.RecalculateCost();
    EXPECT_EQ(power.GetDisplayName(), "Flight (PL: 2 Cost: 37)");
    EXPECT_TRUE(power.IsInGroup(SKILLGROUP_SUPER_POWER));
    // The row's 'FORCE' group text is not parsed for powers. Only the SUPER_POWER bit is added.
    EXPECT_FALSE(power.IsInGroup(SKILLGROUP_FORCE)) << "the power's row adds no group codes";

    // With no row found, the display name is empty and even the SUPER_POWER bit is left unset.
    CChar_Skill_SuperPower missing;
    missing.SetID(555);
    missing.SetSource(BOOK_5);
    EXPECT_EQ(missing.GetDisplayName(), "");
    EXPECT_EQ(missing.GetGroups(), 0);
}

}  // namespace

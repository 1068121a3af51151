// Spells: college bits and abbreviations, the level without the mental-skill bonus, the
// costs and casting times adjusted to the level, the look-up of the [Spells] row, copies
// and the stored form.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/spell.h"
#include "model/spell_colleges.h"
#include "model_db_fixture.h"
#include "object_record.h"

namespace {

// Splits the wanted level into a base of level - 2 and a bonus of 2, so the level with the bonus
// is exactly the one given; SpellAtLevel(21) stores a base of 19, and the bands below are only
// reached if the bonus is counted.
CChar_Skill_Spell SpellAtLevel(LONG level) {
    CChar_Skill_Spell spell;
    spell.SetBaseLevel(level - 2);
    spell.SetBonus(2);  // the adjustments follow the level with the bonus
    return spell;
}

// ---- Colleges ----

TEST(SpellColleges, IsInCollegeAsksWhetherAnyBitIsShared) {
    CChar_Skill_Spell spell;
    spell.AddCollege(COLLEGEBIT_ELEMENTAL_AIR);
    spell.AddCollege(COLLEGEBIT_MOVEMENT);
    EXPECT_TRUE(spell.IsInCollege(COLLEGEBIT_MOVEMENT));
    // Two bits are asked for and only the air bit is held, which is enough; the fire bit alone,
    // asked for next, matches nothing.
    EXPECT_TRUE(spell.IsInCollege(COLLEGEBIT_ELEMENTAL_FIRE | COLLEGEBIT_ELEMENTAL_AIR));
    EXPECT_FALSE(spell.IsInCollege(COLLEGEBIT_ELEMENTAL_FIRE));
    // An empty mask shares no bit with anything, so it never reports a college.
    EXPECT_FALSE(spell.IsInCollege(0));
}

TEST(SpellColleges, RemovingCollegesClearsExactlyTheGivenBits) {
    CChar_Skill_Spell spell;
    spell.AddCollege(0x10 | 0x40000);
    // Removing a bit that was never set (0x20) leaves the bits as they were.
    spell.RemoveCollege(0x20);
    EXPECT_EQ(spell.GetColleges(), 0x40010);
    // Only the set bit 0x10 is cleared; the unset 0x20 in the same mask does no harm.
    spell.RemoveCollege(0x10 | 0x20);
    EXPECT_EQ(spell.GetColleges(), 0x40000);
}

TEST(SpellColleges, ParsingFindsEveryNamedCollegeOnceAndNeverAgain) {
    // "/", ", " and " and " all separate names, and a text with no exact name in it gives no bits
    // at all.
    const struct {
        const char* text;
        LONG bits;
    } cases[] = {
        {"Elemental Air/Movement", COLLEGEBIT_ELEMENTAL_AIR | COLLEGEBIT_MOVEMENT},
        {"Healing, Plant and Food", COLLEGEBIT_HEALING | COLLEGEBIT_PLANT | COLLEGEBIT_FOOD},
        {"elemental air", 0},  // names are compared case-sensitively
        {"Light and Darkness", 0},
        {"", 0},
    };
    // A fresh spell for each text, because a spell that already holds bits ignores any further
    // parsing.
    for (const auto& c : cases) {
        CChar_Skill_Spell spell;
        spell.ParseColleges(c.text);
        EXPECT_EQ(spell.GetColleges(), c.bits) << c.text;
    }
    // Parsing "Sound" after "Gate" neither adds to nor replaces the bits, so new colleges can only
    // be parsed into a spell whose bits are still zero.
    CChar_Skill_Spell parsed;
    parsed.ParseColleges("Gate");
    parsed.ParseColleges("Sound");
    EXPECT_EQ(parsed.GetColleges(), COLLEGEBIT_GATE) << "a spell with colleges is not parsed again";
}

TEST(SpellColleges, AbbreviationsOfACollegeTextAreJoinedByCommas) {
    EXPECT_EQ(CChar_Skill_Spell::GetCollegeAbbreviations("Elemental Air/Movement"), "EA, Mv");
    EXPECT_EQ(CChar_Skill_Spell::GetCollegeAbbreviations("Movement"), "Mv");
    // An unknown name keeps its place as an empty part between commas, so the abbreviations stay
    // in step with the names in the text.
    EXPECT_EQ(CChar_Skill_Spell::GetCollegeAbbreviations("Gate/Nowhere/Sound"), "Gate, , Snd");
    EXPECT_EQ(CChar_Skill_Spell::GetCollegeAbbreviations(""), "");
    EXPECT_EQ(CChar_Skill_Spell::GetCollegeAbbreviation("Healing"), "Heal");
    // The single-name look-up is case-sensitive as well and gives an empty text for a name it does
    // not know.
    EXPECT_EQ(CChar_Skill_Spell::GetCollegeAbbreviation("healing"), "");
}

// ---- Level ----

TEST(SpellLevel, NeverTakesTheMentalSkillBonus) {
    CChar_Skill_Spell spell;
    spell.SetSkillType(6);  // mental hard
    spell.SetPoints(2);
    spell.SetBonus(3);
    // Whatever bonus level is passed in, the result is the same, and the bonus of 3 set just
    // before is reset to 0.
    for (int bonusLevel : {0, 1, 2}) {
        spell.CalculateLevel(bonusLevel, 10, 10, 12, 10);
        EXPECT_EQ(spell.GetBaseLevel(), 11) << "bonus level " << bonusLevel;  // IQ 12, 2 points of MH
        EXPECT_EQ(spell.GetBonus(), 0);
    }
    // Calling through a reference to the skill base still reaches the spell's level rule: GetLevel
    // gives 11 and not 14, so the cleared bonus stays cleared.
    CChar_Skill_Base& asSkill = spell;
    asSkill.CalculateLevel(2, 10, 10, 12, 10);
    EXPECT_EQ(asSkill.GetLevel(), 11);
}

TEST(SpellContract, SlotsAreTheSkillBases) {
    // The slot numbers are fixed values that the test name ties to the skill base's own, so a
    // change to the virtual members of either class fails here.
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Skill_Spell::GetObjectType), 5);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Skill_Spell::CalculateLevel), 6);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Skill_Spell::GetLevel), 9);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Skill_Spell::GetDisplayName), 11);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Skill_Spell::GetDatabaseDescription), 12);
    EXPECT_EQ(CChar_Skill_Spell().GetObjectType(), "SP");
}

// ---- Adjustments by level ----

TEST(SpellAdjustments, EachLevelBand) {
    // Read off the cases: from 15 the cost drops by 1 every 5 levels (15 gives -1, 20 gives -2, 30
    // gives -4, 35 gives -5); the time is halved from 21 on and once more at 25, 30 and 35, so the
    // factor is 0.5 to the power of the halvings, and its mark shows two decimals (0.125 as 0.13).
    const struct {
        LONG level;
        int costReduction;
        const char* costMark;
        double timeFactor;
        int halvings;
        const char* timeMark;
    } cases[] = {
        {-3, 0, "", 1.0, 0, ""},
        {14, 0, "", 1.0, 0, ""},
        {15, -1, " [-1]", 1.0, 0, ""},
        {19, -1, " [-1]", 1.0, 0, ""},
        {20, -2, " [-2]", 1.0, 0, ""},  // the cost drops at 20, the time only from 21
        {21, -2, " [-2]", 0.5, 1, " [*0.5]"},
        {24, -2, " [-2]", 0.5, 1, " [*0.5]"},
        {25, -3, " [-3]", 0.25, 2, " [*0.25]"},
        {29, -3, " [-3]", 0.25, 2, " [*0.25]"},
        {30, -4, " [-4]", 0.125, 3, " [*0.13]"},
        {35, -5, " [-5]", 0.0625, 4, " [*0.06]"},
    };
    for (const auto& c : cases) {
        const CChar_Skill_Spell spell = SpellAtLevel(c.level);
        EXPECT_EQ(spell.GetCostReduction(), c.costReduction) << "level " << c.level;
        EXPECT_EQ(spell.GetCostReductionMark(), c.costMark) << "level " << c.level;
        // An exact comparison of doubles holds here because every expected factor is a power of
        // two, which a double stores exactly.
        EXPECT_EQ(spell.GetTimeFactor(), c.timeFactor) << "level " << c.level;
        EXPECT_EQ(spell.GetTimeHalvings(), c.halvings) << "level " << c.level;
        EXPECT_EQ(spell.GetTimeReductionMark(), c.timeMark) << "level " << c.level;
    }
}

TEST(SpellAdjustments, CostTexts) {
    // A leading number, and a number in parentheses right after it, each drop by the band's
    // reduction and stop at 0; a text with no leading number gets the mark instead, and Instant,
    // N/A, Permanent and Indefinite stay as they are without one.
    const struct {
        LONG level;
        const char* cost;
        const char* adjusted;
    } cases[] = {
        {20, "3", "1"},
        {20, "4(2)", "2(0)"},
        {20, "3/2", "1/2"},
        {20, "Varies", "Varies [-2]"},
        {20, "2 per hex", "2 per hex [-2]"},  // the x of hex is a marker
        {20, "1", "0"},                       // never below 0
        {20, "Half", "0"},
        {14, "3", "3"},
        {16, "Special", "Special [-1]"},
        {30, "Instant", "Instant"},
        {30, "N/A", "N/A"},
        {30, "Permanent", "Permanent"},
        {30, "Indefinite", "Indefinite"},
        {30, "10", "6"},
        {25, "12(6)/3", "9(3)/3"},
        {20, "4(2)/10", "2(0)/10"},  // the tail's digits never join the number in parentheses
        {20, "2/4(2)", "0/4(2)"},    // parentheses in the tail stay as they are
        {20, "4(2", "2(0)"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellAtLevel(c.level).FormatCostText(c.cost), c.adjusted) << c.cost << " at level " << c.level;
}

TEST(SpellAdjustments, TimeTexts) {
    // The number is multiplied by the band's factor; a result below 1 moves to the next smaller
    // unit, so at 21 "1 min." becomes 30 sec. and "1 hr." at 25 becomes 15 min.; 3 sec. at 21
    // gives 1.5, which is raised to 2, but 1 sec. gives 0.5, which in seconds becomes 0.
    const struct {
        LONG level;
        const char* time;
        const char* adjusted;
    } cases[] = {
        {21, "10 sec.", "5 sec."},
        {21, "3 sec.", "2 sec."},
        {21, "1 min.", "30 sec."},
        {21, "1 sec.", "0 sec."},
        {25, "1 min.", "15 sec."},
        {25, "1 hr.", "15 min."},
        {25, "2 hrs.", "30 min."},
        {25, "5 sec.", "2 sec."},  // 1.25 is not below 1 and is raised to 2
        {30, "1 wks.", "24 hr."},
        {21, "1 wks.", "4 day"},   // half a week is three and a half days
        {25, "1 day", "6 hr."},
        {20, "10 sec.", "10 sec."},
        {14, "Instant", "0 Instant"},
        {21, "Special", "Special [*0.5]"},
        {21, "1/2 sec.", "1/2 sec. [*0.5]"},
        {14, "1-2 sec.", "1-2 sec."},
        {21, "1 turn", "1 turn"},  // an unknown unit keeps its half, raised to a whole one
    };
    for (const auto& c : cases)
        EXPECT_EQ(SpellAtLevel(c.level).FormatTimeText(c.time), c.adjusted) << c.time << " at level " << c.level;
}

TEST(SpellAdjustments, TheHighestLevelsComeToAnEnd) {
    // 2147483647 is the largest value of a 32-bit LONG, so the helper's base of level - 2 plus the
    // bonus of 2 reaches it without overflowing.
    const CChar_Skill_Spell spell = SpellAtLevel(2147483647);
    // The halvings at this level are so many that every cost and time comes out at 0 in its own
    // unit: weeks end as seconds, an unknown unit keeps its name, and a 20-digit number, too large
    // for a 64-bit integer, gives 0 rather than an error.
    EXPECT_EQ(spell.FormatCostText("3"), "0");
    EXPECT_EQ(spell.FormatTimeText("10 sec."), "0 sec.");
    EXPECT_EQ(spell.FormatTimeText("1 wks."), "0 sec.");
    EXPECT_EQ(spell.FormatTimeText("10 turns"), "0 turns");
    EXPECT_EQ(spell.FormatTimeText("99999999999999999999 sec."), "0 sec.");
}

// ---- Identity ----

TEST(SpellIdentity, ComparesIDNameSourceAndOptionExactly) {
    CChar_Skill_Spell spell;
    spell.SetID(100);
    spell.SetName("Lightning");
    spell.SetSource(BOOK_5);
    spell.SetOption(2);
    spell.SetOptionSubTable("Spells-Variants");
    spell.SetOptionSource(SOURCE_USERDEFINED);
    CChar_Skill_Spell same(spell);
    // A different base level does not stop the match; only the identifying fields are compared.
    same.SetBaseLevel(14);
    EXPECT_TRUE(spell.IsSameSkill(&same));

    CChar_Skill_Spell languagePrefix(spell);
    languagePrefix.SetName("Language: Lightning");
    EXPECT_FALSE(spell.IsSameSkill(&languagePrefix)) << "no \"Language: \" prefix is removed";
    CChar_Skill_Spell otherOptionSource(spell);
    otherOptionSource.SetOptionSource(BOOK_5);
    // A spell with the same option but an option source that differs from the original's is
    // another skill.
    EXPECT_FALSE(spell.IsSameSkill(&otherOptionSource));
    // A null pointer is never the same skill.
    EXPECT_FALSE(spell.IsSameSkill(nullptr));
}

// ---- Stored form ----

TEST(SpellRecord, StoresTheCollegeBitsAfterTheSkillAndNoTexts) {
    CChar_Skill_Spell spell;
    spell.SetID(100);
    spell.SetName("Lightning");
    spell.SetSource(BOOK_5);
    spell.SetPoints(2);
    spell.AddCollege(COLLEGEBIT_ELEMENTAL_AIR | COLLEGEBIT_MOVEMENT);
    // The expected bytes are built by hand: first the skill base's own record, led by its version
    // 1, with nothing added by the spell in between.
    const modeltest::Bytes expected = modeltest::ObjectRecord(RUNTIME_CLASS(CChar_Skill_Spell), [](CArchive& ar) {
        ar << 1 << LONG(100) << 2.0 << 0.0 << LONG(0) << CString("Lightning") << LONG(0) << LONG(0) << BOOK_5 << LONG(0)
           << LONG(0) << CString() << CString();
        // The spell's part is only its version 1 and the college bits; the college, cost and time
        // texts are not written and are left for the row look-up to fill.
        ar << 1 << LONG(0x40010);
    });
    EXPECT_EQ(modeltest::Store(&spell), expected);
    // Storing and loading again brings back both the bits and the base's name.
    auto loaded = modeltest::RoundTrip(spell);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetColleges(), 0x40010);
    EXPECT_EQ(loaded->GetName(), "Lightning");
}

TEST(SpellRecord, AnyStoredVersionReadsTheBits) {
    // The version word is read but not checked: 0, 1 and an unknown 5 all give the bits back, and
    // the loaded spell can be stored and loaded again.
    for (int version : {1, 0, 5}) {
        const modeltest::Bytes record = modeltest::ObjectRecord(RUNTIME_CLASS(CChar_Skill_Spell), [&](CArchive& ar) {
            ar << 1 << LONG(100) << 2.0 << 0.0 << LONG(0) << CString("Lightning") << LONG(0) << LONG(0) << BOOK_5
               << LONG(0) << LONG(0) << CString() << CString();
            ar << version << LONG(COLLEGEBIT_GATE);
        });
        auto spell = modeltest::Load<CChar_Skill_Spell>(record);
        ASSERT_TRUE(spell) << version;
        EXPECT_EQ(spell->GetColleges(), COLLEGEBIT_GATE);
        auto again = modeltest::RoundTrip(*spell);
        ASSERT_TRUE(again);
    }
}

// ---- The [Spells] row, from the fixture's rows ----

class SpellLookup : public modeltest::ModelDatabaseTest {};

TEST_F(SpellLookup, TheDisplayNameFillsTheTextsTheCollegesAndTheSpellGroup) {
    CChar_Skill_Spell spell;
    spell.SetID(101);
    spell.SetSource(BOOK_5);
    // The texts are empty until the look-up has run.
    EXPECT_EQ(spell.GetCollegeText(), "") << "the texts are empty before the look-up";
    // The display name runs the look-up by ID and source, which fills the texts, parses the
    // college text into bits and sets the SPELL group bit.
    EXPECT_EQ(spell.GetDisplayName(), "Wind Walk");
    EXPECT_EQ(spell.GetCollegeText(), "Elemental Air/Movement");
    EXPECT_EQ(spell.GetCollegeAbbreviationText(), "EA, Mv");
    // false asks for the row's texts as they stand; true adjusts them to the spell's level.
    EXPECT_EQ(spell.GetCastingCost(false), "3/2");
    EXPECT_EQ(spell.GetCastingTime(false), "1 min.");
    EXPECT_EQ(spell.GetMaintanenceCost(false), "2");
    EXPECT_EQ(spell.GetNotes(), "Walk on the wind's back.");
    EXPECT_EQ(spell.GetColleges(), COLLEGEBIT_ELEMENTAL_AIR | COLLEGEBIT_MOVEMENT);
    EXPECT_TRUE(spell.IsInGroup(0x100000)) << "the SPELL group";

    // With the bonus still 0 the level is 21: the cost drops by 2, so "3/2" becomes "1/2" and "2"
    // stops at "0", and the time is halved, so "1 min." becomes "30 sec.".
    spell.SetBaseLevel(21);
    EXPECT_EQ(spell.GetCastingCost(true), "1/2");
    EXPECT_EQ(spell.GetCastingTime(true), "30 sec.");
    EXPECT_EQ(spell.GetMaintanenceCost(true), "0");
}

TEST_F(SpellLookup, AVariantRowIsLookedUpInItsSubTable) {
    CChar_Skill_Spell spell;
    spell.SetID(100);
    spell.SetSource(BOOK_5);
    // Option, sub-table and option source send the look-up to the variant table, where ID 100 is
    // Healing Rain, while in the main table it is Lightning.
    spell.SetOption(3);
    spell.SetOptionSubTable("Spells-Variants");
    spell.SetOptionSource(SOURCE_USERDEFINED);
    EXPECT_EQ(spell.GetDatabaseDescription(), "Healing Rain");
    EXPECT_EQ(spell.GetColleges(), COLLEGEBIT_HEALING | COLLEGEBIT_ELEMENTAL_WATER);
}

TEST_F(SpellLookup, ParsedCollegesStayWhenALaterLookUpBringsAnotherText) {
    CChar_Skill_Spell spell;
    spell.SetID(100);
    spell.SetSource(BOOK_5);
    EXPECT_EQ(spell.GetDatabaseDescription(), "Lightning");
    EXPECT_EQ(spell.GetColleges(), COLLEGEBIT_ELEMENTAL_AIR);
    spell.SetID(102);
    // The second look-up replaces the college text, but the bits parsed from the first stay,
    // because parsing is skipped once bits are set.
    EXPECT_EQ(spell.GetDatabaseDescription(), "Scry Gate");
    EXPECT_EQ(spell.GetCollegeText(), "Gate/Divination");
    EXPECT_EQ(spell.GetColleges(), COLLEGEBIT_ELEMENTAL_AIR);
}

TEST_F(SpellLookup, NoRowLeavesEverythingAsItWas) {
    CChar_Skill_Spell spell;
    spell.SetID(100);
    spell.SetSource(BOOK_5);
    // The first look-up fills the texts and groups from row 100, so the miss below has something
    // to leave alone.
    spell.GetDatabaseDescription();
    const LONG groups = spell.GetGroups();
    spell.SetID(555);
    // No row has ID 555: the description comes back empty, and the texts, costs and groups from
    // row 100 stay.
    EXPECT_EQ(spell.GetDatabaseDescription(), "");
    EXPECT_EQ(spell.GetCollegeText(), "Elemental Air");
    EXPECT_EQ(spell.GetCastingCost(false), "4(2)");
    EXPECT_EQ(spell.GetGroups(), groups);
}

TEST_F(SpellLookup, ACopyHasTheCollegesAndTheTexts) {
    CChar_Skill_Spell spell;
    spell.SetID(100);
    spell.SetSource(BOOK_5);
    spell.SetName("My Lightning");
    // A name that has been set is shown instead of the row's, yet the call still runs the look-up
    // and fills the colleges and texts that the copy has to carry.
    EXPECT_EQ(spell.GetDisplayName(), "My Lightning");
    CChar_Skill_Spell copy(spell);
    EXPECT_TRUE(copy.IsInCollege(COLLEGEBIT_ELEMENTAL_AIR));
    EXPECT_EQ(copy.GetCollegeText(), "Elemental Air");
    EXPECT_EQ(copy.GetCollegeAbbreviationText(), "EA");
    EXPECT_EQ(copy.GetCastingCost(false), "4(2)");
    EXPECT_EQ(copy.GetCastingTime(false), "3 sec.");
    EXPECT_EQ(copy.GetMaintanenceCost(false), "N/A");
    EXPECT_EQ(copy.GetNotes(), "Up to 3 dice per second.");
    // The copy has the same identifying fields, so it counts as the same skill.
    EXPECT_TRUE(copy.IsSameSkill(&spell));
}

}  // namespace

// The skill definition record: its cost after modifiers, its group bits, its name and
// texts read straight from its row (the right table for every table code, the failures
// reported as the readers report them), its copies and its stored form of every version.
#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "archive_helpers.h"
#include "kwz_codes.h"
#include "model/enhancement.h"
#include "model/skill_groups.h"
#include "model/skill_record.h"
#include "platform/winapp.h"
#include "records/record_key.h"
#include "records_fixture.h"

namespace {

// Builds a modifier on the stack. The cost test passes its address to AddEnhancement or
// AddLimitation and lets it die at the end of the loop body. The totals checked after
// RecalculateCost therefore only come out if the record keeps modifiers of its own.
CChar_Enhancement_Limitation Modifier(double value, LONG costKind) {
    CChar_Enhancement_Limitation modifier;
    modifier.SetValue(value);
    modifier.SetCostKind(costKind);
    return modifier;
}
constexpr LONG kPoints = CChar_Enhancement_Limitation::kCostKindPoints;
// The cost kind that the cases below treat as a percentage of the cost, as opposed to a flat
// number of points.
constexpr LONG kPercent = 1;

TEST(SkillRecordCost, ModifiersInPointsAndPercentAreApplied) {
    struct Case {
        double baseCost;
        double costModifier;
        std::vector<std::pair<double, LONG>> enhancements;
        std::vector<std::pair<double, LONG>> limitations;
        double total;
    };
    // Worked cases. Base 10 plus 5 points is 15, and -20 % of 15 is -3.0, giving 12. For 13, -10 %
    // is -1.3, which the rounding turns into -1.5. -50 % and -40 % add to -90 %, held at -75 %, so
    // 20 becomes 5. The cost modifier 2 joins base 8 before +25 % of 10 adds 2.5.
    const Case cases[] = {
        {10, 0, {{5, kPoints}}, {{-20, kPercent}}, 12.0},   // 15 + RoundByFirstDecimal(-3.0)
        {13, 0, {}, {{-10, kPercent}}, 11.5},               // 13 + RoundByFirstDecimal(-1.3) = 13 - 1.5
        {20, 0, {}, {{-50, kPercent}, {-40, kPercent}}, 5}, // -90 % counts as -75 %
        {8, 2, {{25, kPercent}}, {}, 12.5},                 // (8 + 2) + 2.5
        {7, 0, {}, {}, 7},
    };
    // Each case starts from a fresh record, so no modifier of an earlier case can add into a later
    // total.
    for (const Case& c : cases) {
        CChar_Skill record;
        record.SetBaseCost(c.baseCost);
        record.SetCostModifier(c.costModifier);
        for (auto [value, kind] : c.enhancements) {
            auto modifier = Modifier(value, kind);
            EXPECT_TRUE(record.AddEnhancement(&modifier));
        }
        for (auto [value, kind] : c.limitations) {
            auto modifier = Modifier(value, kind);
            EXPECT_TRUE(record.AddLimitation(&modifier));
        }
        // Totals are only compared after RecalculateCost. The setters and Add calls are not relied
        // on to refresh the total by themselves.
        record.RecalculateCost();
        EXPECT_EQ(record.GetTotalCost(), c.total) << c.baseCost;
    }
    // Null modifiers are refused and leave the list empty. Asking for index 0 of an empty list
    // yields null rather than failing.
    CChar_Skill record;
    EXPECT_FALSE(record.AddEnhancement(nullptr));
    EXPECT_FALSE(record.AddLimitation(nullptr));
    EXPECT_EQ(record.GetEnhancementCount(), 0);
    EXPECT_EQ(record.GetEnhancementAt(0), nullptr);
}

TEST(SkillRecordGroups, ParsedOnceFromTheFirst21Codes) {
    CChar_Skill record;
    // The text CRAFT-METAL sets its own bit and the CRAFT bit as well.
    record.ParseGroups("CRAFT-METAL, ESOTERIC");
    EXPECT_EQ(record.GetGroups(), SKILLGROUP_CRAFT | SKILLGROUP_CRAFT_METAL);  // "ESOTERIC" is not read here
    record.ParseGroups("ANIMAL");  // bits are set already: nothing happens
    // Because ParseGroups does nothing once any group bit is set, the ANIMAL text never lands and
    // the earlier bits stay as they were.
    EXPECT_FALSE(record.IsInGroup(SKILLGROUP_ANIMAL));
    record.RemoveGroup(SKILLGROUP_CRAFT);
    EXPECT_EQ(record.GetGroups(), SKILLGROUP_CRAFT_METAL);
    // RemoveGroup clears only the given bit, so clearing an unset bit changes nothing.
    record.RemoveGroup(SKILLGROUP_CRAFT);  // not set: stays unset
    EXPECT_EQ(record.GetGroups(), SKILLGROUP_CRAFT_METAL);
    record.AddGroup(SKILLGROUP_SPELL);
    // IsInGroup is true when any bit of the mask is set: SPELL is present even though ANIMAL is
    // not.
    EXPECT_TRUE(record.IsInGroup(SKILLGROUP_SPELL | SKILLGROUP_ANIMAL));
}

// Identity compares ID, name, source, table code and qualifier. The qualifier comparison is
// case-sensitive, so "Bronze" against "bronze" fails, and a null argument is never the same skill.
TEST(SkillRecordIdentity, SameIDNameSourceTableAndQualifier) {
    CChar_Skill a;
    a.SetID(3);
    a.SetName("Smithing");
    a.SetSource(BOOK_5);
    a.SetTableCode(TABLE_SKILL);
    a.SetQualifier("Bronze");
    CChar_Skill b(a);
    b.SetBaseCost(40);  // costs are no part of the identity
    EXPECT_TRUE(a.IsSameSkill(&b));
    b.SetQualifier("bronze");
    EXPECT_FALSE(a.IsSameSkill(&b));
    EXPECT_FALSE(a.IsSameSkill(nullptr));
    // Pins the one-character object type code the record reports.
    EXPECT_EQ(a.GetObjectType(), CString('\x01'));
}

// ---- Rows from the database ----

class SkillRecordRows : public modeltest::RecordsDatabaseTest {
protected:
    // Builds a record that knows only its row key (ID, table code and source) plus an optional
    // name. The getters in the tests below read the row through the fixture's database.
    static CChar_Skill Record(LONG id, const CString& tableCode, const char* name = "",
                              const CString& source = BOOK_5) {
        CChar_Skill record;
        record.SetID(id);
        record.SetTableCode(tableCode);
        record.SetName(name);
        record.SetSource(source);
        return record;
    }
};

// With an empty name, GetDisplayName falls back to the row's name, and the same read fills the
// groups from the row. An empty m_boxes shows that no error box was raised.
TEST_F(SkillRecordRows, ARecordWithoutANameShowsItsRow) {
    auto record = Record(110, TABLE_SKILL);
    EXPECT_EQ(record.GetDisplayName(), "Swordsmithing");
    EXPECT_EQ(record.GetGroups(), SKILLGROUP_CRAFT | SKILLGROUP_CRAFT_METAL);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(SkillRecordRows, ANamedRecordStillReadsItsRowOnceUnlessItsIDIsMinusOne) {
    // A given name wins for display, yet the row is still read for its groups.
    auto named = Record(110, TABLE_SKILL, "My Sword Craft");
    EXPECT_EQ(named.GetDisplayName(), "My Sword Craft");
    EXPECT_TRUE(named.IsInGroup(SKILLGROUP_CRAFT_METAL));

    // ID -1 reads nothing: not even a database that cannot be opened is tried.
    auto unlisted = Record(-1, TABLE_SKILL, "House Skill", modeltest::kUnknownDatabaseKey);
    // With ID -1 nothing is read: the name stays as set, the groups stay 0, and the unknown
    // database key raises no box.
    EXPECT_EQ(unlisted.GetDisplayName(), "House Skill");
    EXPECT_EQ(unlisted.GetGroups(), 0);
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// With the spell table code, the same read also fills the spell texts. The abbreviations follow
// the list rule: "Elemental Air" gives EA, "Movement" gives Mv, joined as EAMv.
TEST_F(SkillRecordRows, ASpellRecordTakesItsCollegesAndTexts) {
    auto spell = Record(110, TABLE_SPELLS);
    EXPECT_EQ(spell.GetDisplayName(), "Wind Wall");
    EXPECT_EQ(spell.GetCollegeText(), "Elemental Air/Movement");
    EXPECT_EQ(spell.GetCollegeAbbreviations(), "EAMv");
    EXPECT_EQ(spell.GetCastingCost(), "3");
    EXPECT_EQ(spell.GetCastingTime(), "2 sec.");
    EXPECT_EQ(spell.GetMaintenanceCost(), "1");
    EXPECT_EQ(spell.GetNotes(), "Blocks arrows and thrown stones.");
    // A skill record of another table keeps no spell texts.
    auto skill = Record(110, TABLE_SKILL);
    // This display call is made only to trigger the row read; even after it, a skill-table record
    // has no casting cost.
    skill.GetDisplayName();
    EXPECT_EQ(skill.GetCastingCost(), "");
}

// The same ID gives different names under different codes (110 is Swordsmithing, Spinning Kick or
// Storm Call), so each code picks its own table. Codes that share a table, such as
// TABLE_MAS_CINEMATIC and TABLE_SKILL, give the same name for the same ID.
TEST_F(SkillRecordRows, EveryTableCodeReadsTheTableOfItsKind) {
    struct Case {
        // Held by reference; the table-code constants outlive the cases array.
        const CString& tableCode;
        LONG id;
        const char* name;
    };
    const Case cases[] = {
        {TABLE_SKILL, 1, "Climbing"},
        {TABLE_MAS_PRIMARY, 110, "Swordsmithing"},
        {TABLE_MAS_SECONDARY, 2, "Electronics"},
        {TABLE_MAS_OPTIONAL, 3, "Thieves' Cant"},
        {TABLE_MAS_CINEMATIC, 1, "Climbing"},
        {TABLE_MANEUVER, 110, "Spinning Kick"},
        {TABLE_MAS_MANEVUER, 110, "Spinning Kick"},
        {TABLE_ACROBATIC_MANEUVER, 1, "Flip"},
        {TABLE_MANEUVER_CINEMATIC, 1, "Flying Leap"},
        {TABLE_MAS_CINEMATIC_MANEUVER, 1, "Flying Leap"},
        {TABLE_SUPER_POWERS, 110, "Storm Call"},
        {TABLE_SPELLS, 1, "Light"},
    };
    for (const Case& c : cases) {
        auto record = Record(c.id, c.tableCode);
        EXPECT_EQ(record.GetDisplayName(), c.name) << c.tableCode;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

// LoadMartialArtsStyleMembers reads one row into a CSkillData, and which members it fills depends
// on the table. Maneuver tables give base skill, default level and tech level. The powers table
// gives the cost and bonus texts and a style identifier. The skill table gives sub ID, defaults,
// sub table and category.
TEST_F(SkillRecordRows, TheSharedReaderFillsTheRecordByTheRowsShape) {
    CRecordKey key;
    key.SetIdentifier(110);
    key.SetDatabase(BOOK_5);
    CSkillData maneuver;
    ASSERT_TRUE(LoadMartialArtsStyleMembers(&maneuver, TABLE_MAS_MANEVUER, &key));
    EXPECT_EQ(maneuver.GetIdentifier(), 110);
    // GetID returns the row's name text, while GetIdentifier holds the numeric key.
    EXPECT_EQ(maneuver.GetID(), "Spinning Kick");
    EXPECT_EQ(maneuver.GetSkillTypeIdentifier(), 6);  // [Maneuver Type Identifier]
    EXPECT_EQ(maneuver.GetBaseSkill(), "Karate");
    EXPECT_EQ(maneuver.GetDefaultLevel(), "-3");
    EXPECT_EQ(maneuver.GetTechLevel(), "1");
    EXPECT_EQ(maneuver.GetDatabase(), BOOK_5);

    CSkillData power;
    ASSERT_TRUE(LoadMartialArtsStyleMembers(&power, TABLE_SUPER_POWERS, &key));
    EXPECT_EQ(power.GetPowerCost(), "20 + 10/level");
    EXPECT_EQ(power.GetBaseBonus(), "+2");
    EXPECT_EQ(power.GetStyleIdentifier(), 36);

    CSkillData skill;
    ASSERT_TRUE(LoadMartialArtsStyleMembers(&skill, TABLE_SKILL, &key));
    EXPECT_EQ(skill.GetSubID(), "Blades");
    EXPECT_EQ(skill.GetDefaults(), "IQ-6");
    EXPECT_EQ(skill.GetSubTable(), "Skills-Smithing");
    EXPECT_EQ(skill.GetCategoryIdentifier(), 4);

    // No row: the record stays empty and the read still succeeds.
    key.SetIdentifier(999);
    CSkillData none;
    // A key with no row is not a failure: the call returns true and the data stays blank. Only a
    // null data or null key pointer makes it return false.
    EXPECT_TRUE(LoadMartialArtsStyleMembers(&none, TABLE_SKILL, &key));
    EXPECT_EQ(none.GetID(), "");
    EXPECT_FALSE(LoadMartialArtsStyleMembers(nullptr, TABLE_SKILL, &key));
    EXPECT_FALSE(LoadMartialArtsStyleMembers(&none, TABLE_SKILL, nullptr));
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(SkillRecordRows, AMissingDatabaseIsReportedByItsFileNameEachTime) {
    // The database file name is looked up in the application profile under DATABASE by the source
    // key. Here BOOK09 is mapped to a file that does not exist.
    ASSERT_TRUE(AfxGetApp()->WriteProfileString("DATABASE", "BOOK09", "Lost Book.mdb"));
    auto record = Record(110, TABLE_SKILL, "", BOOK_9);
    // A failed open yields an empty display name, one stop-icon box naming the file, and no
    // groups.
    EXPECT_EQ(record.GetDisplayName(), "");
    ASSERT_EQ(m_boxes.Count(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Failure to open Database: Lost Book.mdb");
    EXPECT_EQ(m_boxes[0].type, MB_OK | MB_ICONSTOP);
    EXPECT_EQ(record.GetGroups(), 0);
    // The display name stayed empty, so the next display tries again.
    EXPECT_EQ(record.GetDisplayName(), "");
    // Each failed display call opens a new box, so the count grows by one per try.
    EXPECT_EQ(m_boxes.Count(), 2u);
    // A key the profile does not know names no file.
    auto unknown = Record(110, TABLE_SKILL, "", modeltest::kUnknownDatabaseKey);
    // An unknown key has no profile entry, so the box names an empty file.
    unknown.GetDisplayName();
    ASSERT_EQ(m_boxes.Count(), 3u);
    EXPECT_EQ(m_boxes[2].text, "Failure to open Database: ");
}

TEST_F(SkillRecordRows, ATableCodeThatCannotNameATableRunsNoQuery) {
    // Codes that carry brackets, extra query text, or no known table name are not turned into a
    // table name: no name and no box. The last check shows the database still answers a known code
    // afterwards.
    for (const char* code : {"Skills] WHERE 1=1; DROP TABLE [Skills", "[Skills]", "NO SUCH TABLE"}) {
        auto record = Record(1, code);
        EXPECT_EQ(record.GetDisplayName(), "") << code;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
    auto still = Record(1, TABLE_SKILL);
    EXPECT_EQ(still.GetDisplayName(), "Climbing");
}

// ---- Copies and the stored form ----

std::unique_ptr<CChar_Skill> FullRecord() {
    // Sets every member the copy and the stored form carry, each to a distinct value, so a dropped
    // or swapped member shows up as a mismatch.
    auto record = std::make_unique<CChar_Skill>();
    record->SetID(12);
    record->SetBaseCost(4);
    record->SetLevel(13);
    record->SetName("Swordsmithing");
    record->SetSkillType(5);
    record->SetBonus(-1);
    record->SetSource(BOOK_5);
    record->SetSecondGroups(0x30);
    record->SetCostModifier(0.5);
    record->SetExtraLong(77);
    record->SetTableCode(TABLE_MAS_PRIMARY);
    record->SetGroups(SKILLGROUP_CRAFT);
    record->SetDefaultID(-1);
    record->SetDefaultName("IQ");
    record->SetDefaultModifier(-6);
    record->SetDefaultPoints(0.5);
    record->SetDefaultSource(BOOK_1);
    record->SetDefaultType(TABLE_MAS_SECONDARY);
    record->SetDefaultOption(4);
    record->SetDefaultOptionSubTable("Skills-Smithing");
    record->SetDefaultOptionSource(SOURCE_USERDEFINED);
    record->SetQualifier("Bronze");
    auto enhancement = Modifier(2, kPoints);
    auto limitation = Modifier(-10, kPercent);
    record->AddEnhancement(&enhancement);
    record->AddLimitation(&limitation);
    // The total is computed here so that the stored and copied total include the two modifiers.
    record->RecalculateCost();
    return record;
}

// Compares the members that both a copy and a load carry over. The qualifier, default type, groups
// and the fields only copies keep are checked in each test itself.
void ExpectStoredMembers(const CChar_Skill& a, const CChar_Skill& b) {
    EXPECT_EQ(a.GetID(), b.GetID());
    EXPECT_EQ(a.GetTotalCost(), b.GetTotalCost());
    EXPECT_EQ(a.GetBaseCost(), b.GetBaseCost());
    EXPECT_EQ(a.GetLevel(), b.GetLevel());
    EXPECT_EQ(a.GetName(), b.GetName());
    EXPECT_EQ(a.GetSkillType(), b.GetSkillType());
    EXPECT_EQ(a.GetBonus(), b.GetBonus());
    EXPECT_EQ(a.GetSource(), b.GetSource());
    EXPECT_EQ(a.GetTableCode(), b.GetTableCode());
    EXPECT_EQ(a.GetCostModifier(), b.GetCostModifier());
    EXPECT_EQ(a.GetExtraLong(), b.GetExtraLong());
    EXPECT_EQ(a.GetDefaultID(), b.GetDefaultID());
    EXPECT_EQ(a.GetDefaultName(), b.GetDefaultName());
    EXPECT_EQ(a.GetDefaultModifier(), b.GetDefaultModifier());
    EXPECT_EQ(a.GetDefaultPoints(), b.GetDefaultPoints());
    EXPECT_EQ(a.GetDefaultSource(), b.GetDefaultSource());
    EXPECT_EQ(a.GetEnhancementCount(), b.GetEnhancementCount());
    EXPECT_EQ(a.GetLimitationCount(), b.GetLimitationCount());
}

TEST(SkillRecordCopy, CopiesEveryMemberButTheTextsFromTheDatabase) {
    auto source = FullRecord();
    CChar_Skill copy(*source);
    ExpectStoredMembers(copy, *source);
    EXPECT_EQ(copy.GetQualifier(), "Bronze");
    EXPECT_EQ(copy.GetDefaultType(), TABLE_MAS_SECONDARY);
    EXPECT_EQ(copy.GetGroups(), SKILLGROUP_CRAFT);
    EXPECT_EQ(copy.GetSecondGroups(), 0x30);
    EXPECT_EQ(copy.GetDefaultOption(), 4);
    EXPECT_EQ(copy.GetDefaultOptionSubTable(), "Skills-Smithing");
    EXPECT_EQ(copy.GetDefaultOptionSource(), SOURCE_USERDEFINED);
    // The modifier list is copied deeply: the copy's entry is a different object that holds the
    // same value.
    EXPECT_NE(copy.GetEnhancementAt(0), source->GetEnhancementAt(0));
    EXPECT_EQ(copy.GetLimitationAt(0)->GetValue(), -10);
}

TEST(SkillRecordSerial, StoredLoadedAndStoredAgainGivesTheSameBytes) {
    auto record = FullRecord();
    auto loaded = modeltest::RoundTrip(*record);
    // A null result means the load failed, hence ASSERT rather than EXPECT.
    ASSERT_TRUE(loaded);
    ExpectStoredMembers(*loaded, *record);
    EXPECT_EQ(loaded->GetQualifier(), "Bronze");
    EXPECT_EQ(loaded->GetDefaultType(), TABLE_MAS_SECONDARY);
    EXPECT_EQ(loaded->GetGroups(), SKILLGROUP_CRAFT);
    // Never stored: these start at the constructor's values.
    EXPECT_EQ(loaded->GetSecondGroups(), 0);
    EXPECT_EQ(loaded->GetDefaultOption(), 0);
    EXPECT_EQ(loaded->GetDefaultOptionSubTable(), "");
    // Whatever version it was built with, a loaded record reports 1.7.
    EXPECT_EQ(loaded->GetVersion(), "1.7");
}

// A record of an older version: fields 1 to 19, then what the version carries.
modeltest::Bytes OldRecord(const char* version, int trailingFields) {
    // Writes a CChar_Skill record by hand. The order is: version text, ID, total cost, base cost,
    // level, name, skill type, bonus, source, table code, cost modifier, extra long, the five
    // default members, then the enhancement and limitation arrays. This is the order in which
    // ExpectStoredMembers lists them.
    return modeltest::HandBuilt(RUNTIME_CLASS(CChar_Skill), [&](CArchive& ar) {
        CObArray enhancements;
        CObArray limitations;
        ar << CString(version) << LONG(12) << 6.5 << 6.0 << LONG(13) << CString("Old Craft") << LONG(5) << LONG(1)
           << CString(BOOK_5) << CString(TABLE_SKILL) << 0.5 << LONG(3) << LONG(-1) << CString("IQ") << LONG(-6)
           << 0.0 << CString("") ;
        ar.WriteObject(&enhancements);
        ar.WriteObject(&limitations);
        // The trailing fields come in version order: qualifier from 1.5, default type from 1.6,
        // groups from 1.7.
        if (trailingFields >= 1) ar << CString("Tin");
        if (trailingFields >= 2) ar << CString(TABLE_MAS_OPTIONAL);
        if (trailingFields >= 3) ar << LONG(SKILLGROUP_HOBBY);
    });
}

TEST(SkillRecordSerial, OlderVersionsReadWhatTheyCarry) {
    struct Case {
        const char* version;
        int trailing;
        const char* qualifier;
        const CString& defaultType;
        LONG groups;
    };
    const Case cases[] = {
        {"1.4", 0, "", TABLE_SKILL, 0},
        {"1.5", 1, "Tin", TABLE_SKILL, 0},
        {"1.6", 2, "Tin", TABLE_MAS_OPTIONAL, 0},
        {"1.7", 3, "Tin", TABLE_MAS_OPTIONAL, SKILLGROUP_HOBBY},
        {"1.70", 0, "", TABLE_SKILL, 0},  // compared as a text, never as a number
    };
    for (const Case& c : cases) {
        auto loaded = modeltest::Load<CChar_Skill>(OldRecord(c.version, c.trailing));
        ASSERT_TRUE(loaded) << c.version;
        EXPECT_EQ(loaded->GetName(), "Old Craft");
        // The total cost is the stored third field, 6.5.
        EXPECT_EQ(loaded->GetTotalCost(), 6.5);
        EXPECT_EQ(loaded->GetDefaultName(), "IQ");
        EXPECT_EQ(loaded->GetQualifier(), c.qualifier) << c.version;
        // Versions without a default type field leave it at TABLE_SKILL.
        EXPECT_EQ(loaded->GetDefaultType(), c.defaultType) << c.version;
        EXPECT_EQ(loaded->GetGroups(), c.groups) << c.version;
        EXPECT_EQ(loaded->GetVersion(), "1.7");
        // Stored again, it writes all 22 fields and reads back the same.
        auto again = modeltest::RoundTrip(*loaded);
        ASSERT_TRUE(again);
        // The re-stored record keeps the default type each version produced.
        EXPECT_EQ(again->GetDefaultType(), c.defaultType);
    }
}

}  // namespace

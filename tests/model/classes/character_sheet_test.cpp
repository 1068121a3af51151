// The character sheet: a new character's starting values (points from the profile),
// the attribute totals and check values, the bonus notes, and element accessors that
// answer null outside their lists.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "archive_helpers.h"
#include "kwz_codes.h"
#include "model/character.h"
#include "model/skill.h"
#include "platform/winapp.h"
#include "support/temp_dir.h"

namespace {

// Points the running program's profile at a file of the test's own.
class ProfileFile {
public:
    // The ofstream is a temporary, so it is flushed and closed at the end of its statement, before
    // the program is pointed at the file. A new character reads its starting points at that
    // moment, so a ProfileFile must be built before any CChar_Character that should see it.
    explicit ProfileFile(const std::string& text) : m_path(m_dir.File("profile.ini")) {
        std::ofstream(m_path) << text;
        AfxGetApp()->SetProfilePath(m_path.c_str());
    }

private:
    // m_dir must stay declared before m_path: members are built in declaration order, and m_path's
    // initializer calls m_dir.File, so swapping them would use m_dir before it exists.
    kwztest::TempDir m_dir;
    std::string m_path;
};

TEST(CharacterSheet, NewCharacterHasTheStartingValues) {
    // The 150 written here is what GetPointsAvailable must report below; without the entry a new
    // character starts at 200, as the next test shows.
    ProfileFile profile("[CHARACTER]\nSTARTINGPOINTS=150\n");
    CChar_Character character;
    EXPECT_EQ(character.GetObjectType(), "CHAR");
    // No base value or modifier has been set, so each of the four totals is expected at 10.
    for (LONG total : {character.GetST(), character.GetDX(), character.GetIQ(), character.GetHT()})
        EXPECT_EQ(total, 10);
    EXPECT_EQ(character.GetTechLevel(), 7);
    EXPECT_EQ(character.GetBasicSpeed(), 5.0);
    EXPECT_EQ(character.GetBasicMove(), 5);
    EXPECT_EQ(character.GetMoveMultiplier(), 1.0);
    EXPECT_EQ(character.GetMoveLimit(), -1.0);
    EXPECT_EQ(character.GetSwingDamage(), "1d");
    EXPECT_EQ(character.GetThrustDamage(), "1d-2");
    EXPECT_EQ(character.GetSecondSwingDamage(), "1d");
    EXPECT_EQ(character.GetSecondThrustDamage(), "1d-2");
    EXPECT_EQ(character.GetPointsAvailable(), 150.0);
    EXPECT_EQ(character.GetPointsSpent(), 0.0);
    EXPECT_EQ(character.GetMentalSkillBonusLevel(), 0);
    EXPECT_FALSE(character.IsOptionSwitchOn());

    // Lists and single skills exist from the start; the single skill A is a default skill.
    for (CObArray* list : {character.GetAdvantages(), character.GetDisadvantages(), character.GetSkills(),
                           character.GetPointsItems(), character.GetSuperAdvantages(),
                           character.GetSuperDisadvantages(), character.GetSpells(), character.GetSkillRecords(),
                           character.GetMartialArtsStyles(), character.GetFurtherList(), character.GetArmor(),
                           character.GetEquipment(), character.GetWeapons(), character.GetNotes(),
                           character.GetTransports(), character.GetAllSkillsView()}) {
        // ASSERT rather than EXPECT, so a null list ends the test before the GetSize call
        // dereferences it.
        ASSERT_NE(list, nullptr);
        EXPECT_EQ(list->GetSize(), 0);
    }
    // Only slot A is checked for type and ID, and it is asserted non-null first so that the two
    // dereferences after it cannot run on null; slots B to D are only required to exist.
    ASSERT_NE(character.GetSkillSlotA(), nullptr);
    EXPECT_EQ(character.GetSkillSlotA()->GetObjectType(), "SK");
    EXPECT_EQ(character.GetSkillSlotA()->GetID(), 0);
    for (CChar_Skill_Base* slot : {character.GetSkillSlotB(), character.GetSkillSlotC(), character.GetSkillSlotD()})
        EXPECT_NE(slot, nullptr);
    // The PD and DR notes come back as pointers and are dereferenced unchecked, while the bonus
    // messages come back by reference.
    EXPECT_EQ(character.GetPDNotes()->GetSize(), 0);
    EXPECT_EQ(character.GetDRNotes()->GetSize(), 0);
    EXPECT_EQ(character.GetBonusMessages().GetSize(), 0);
}

// Each case builds its own profile and then its own character, because the points are read when
// the character is constructed. "lots" has no digits and gives 0, and "1,250" gives 1250: the
// comma is passed over and its digits are still counted.
TEST(CharacterSheet, StartingPointsComeFromTheProfileAsTheConvertersReadThem) {
    struct Case {
        const char* profile;
        double points;
    };
    const Case cases[] = {
        {"", 200.0},                                     // no entry: the default text "200"
        {"[CHARACTER]\nOTHER=5\n", 200.0},               // the section without the entry
        {"[CHARACTER]\nSTARTINGPOINTS=87.5\n", 87.5},
        {"[CHARACTER]\nSTARTINGPOINTS=lots\n", 0.0},     // no digits
        {"[CHARACTER]\nSTARTINGPOINTS=1,250\n", 1250.0}, // every digit counts
    };
    for (const Case& c : cases) {
        ProfileFile profile(c.profile);
        CChar_Character character;
        // Streaming the profile text names the failing case; for the empty profile the added text
        // is empty.
        EXPECT_EQ(character.GetPointsAvailable(), c.points) << c.profile;
    }
}

// Each total is base plus modifier: ST 12 + 3 = 15, and the others start from base 10, so 10 - 2 =
// 8, 10 + 4 = 14 and 10 + 1 = 11.
TEST(CharacterSheet, TotalsAddTheModifiers) {
    ProfileFile profile("");
    CChar_Character character;
    character.SetBaseST(12);
    character.SetSTModifier(3);
    character.SetDXModifier(-2);
    character.SetIQModifier(4);
    character.SetHTModifier(1);
    EXPECT_EQ(character.GetST(), 15);
    EXPECT_EQ(character.GetDX(), 8);
    EXPECT_EQ(character.GetIQ(), 14);
    EXPECT_EQ(character.GetHT(), 11);
    // A sum beyond a LONG wraps as the original's did, without undefined arithmetic.
    character.SetSTModifier(0x7FFFFFFF);
    EXPECT_EQ(character.GetST(), static_cast<LONG>(0x8000000B));
}

// The bool picks the base of the roll: true uses 10 and false the attribute. Will with IQ 14 and a
// bonus of -12 gives 14 - 12 = 2 or 10 - 12 = -2, raised to 0. Fright with a bonus of 3 gives 10 +
// 3 = 13 or 14 + 3 = 17.
TEST(CharacterSheet, CheckValuesAreClampedAtZero) {
    ProfileFile profile("");
    CChar_Character character;
    character.SetBaseIQ(14);
    character.SetWillCheckBonus(-12);
    EXPECT_EQ(character.GetWillCheckRoll(false), 2);
    EXPECT_EQ(character.GetWillCheckRoll(true), 0);  // 10 - 12, not 2 and not -2
    character.SetFrightCheckBonus(3);
    EXPECT_EQ(character.GetFrightCheckRoll(true), 13);
    EXPECT_EQ(character.GetFrightCheckRoll(false), 17);
    character.SetBaseHT(9);
    character.SetHealthCheckBonus(2);
    character.SetPhysicalStunCheckBonus(-20);
    character.SetCripplingInjuryCheckBonus(0x7FFFFFFF);
    // The HT-based checks take no flag. Health is 9 + 2 = 11, stun is 9 - 20 = -11 raised to 0,
    // and 9 + 0x7FFFFFFF, which overflows, stops at 0x7FFFFFFF.
    EXPECT_EQ(character.GetHealthCheckRoll(), 11);
    EXPECT_EQ(character.GetPhysicalStunCheckRoll(), 0);
    EXPECT_EQ(character.GetCripplingInjuryCheckRoll(), 0x7FFFFFFF);  // clamped, never wrapped
}

TEST(CharacterSheet, BonusMessagesTellAmountTargetAndOrigin) {
    ProfileFile profile("");
    CChar_Character character;
    // Arguments are amount, target and origin. A zero amount still gets a plus sign, a negative
    // one keeps its minus, and an identical call is not merged with an earlier one.
    character.AddBonusMessage(2, "Dodge", "Combat Reflexes");
    character.AddBonusMessage(0, "Perception", "Alertness");
    character.AddBonusMessage(-1, "Reaction", "Bad Temper");
    character.AddBonusMessage(2, "Dodge", "Combat Reflexes");
    const CStringArray& messages = character.GetBonusMessages();
    ASSERT_EQ(messages.GetSize(), 4);
    EXPECT_EQ(messages[0], "+2 to Dodge from Combat Reflexes");
    EXPECT_EQ(messages[1], "+0 to Perception from Alertness");
    EXPECT_EQ(messages[2], "-1 to Reaction from Bad Temper");
    EXPECT_EQ(messages[3], messages[0]);  // a rule applied twice notes twice
}

TEST(CharacterSheet, PDAndDRNotesGrowAndShrinkWithinTheirLists) {
    ProfileFile profile("");
    CChar_Character character;
    EXPECT_TRUE(character.AddPDBonus("Thick Fur PD+1"));
    EXPECT_TRUE(character.AddPDBonus("Scales PD+2"));
    EXPECT_TRUE(character.AddDRBonus("Scales DR+2"));
    // Indexes 5 and -1 lie outside the two PD notes and are ignored, as is DR index 1 with only
    // one DR note.
    character.RemovePDBonus(5);
    character.RemovePDBonus(-1);
    character.RemoveDRBonus(1);
    EXPECT_EQ(character.GetPDNotes()->GetSize(), 2);
    EXPECT_EQ(character.GetDRNotes()->GetSize(), 1);
    // Removing index 0 shifts the later note down, so "Scales PD+2" becomes the only entry, at
    // index 0.
    character.RemovePDBonus(0);
    ASSERT_EQ(character.GetPDNotes()->GetSize(), 1);
    EXPECT_EQ(character.GetPDNotes()->GetAt(0), "Scales PD+2");
}

TEST(CharacterSheet, PointsMoveBothWays) {
    ProfileFile profile("");
    CChar_Character character;
    // Both calls add signed amounts with no floor: spent goes 0 - 7.5 = -7.5, and available goes
    // from the default 200 to 200 - 250 = -50.
    character.AddPointsSpent(-7.5);
    character.AddPointsAvailable(-250.0);
    EXPECT_EQ(character.GetPointsSpent(), -7.5);
    EXPECT_EQ(character.GetPointsAvailable(), -50.0);
}

TEST(CharacterSheet, ElementAccessorsAnswerNullOutsideTheirLists) {
    ProfileFile profile("");
    CChar_Character character;
    // A new character's lists are empty, so 0 and 1 are out of range just as -1 is.
    for (int index : {-1, 0, 1}) {
        EXPECT_EQ(character.GetAdvantageAt(index), nullptr);
        EXPECT_EQ(character.GetDisadvantageAt(index), nullptr);
        EXPECT_EQ(character.GetSkillAt(index), nullptr);
        EXPECT_EQ(character.GetSpellAt(index), nullptr);
        EXPECT_EQ(character.GetMartialArtsStyleAt(index), nullptr);
        EXPECT_EQ(character.GetArmorAt(index), nullptr);
    }
    EXPECT_EQ(character.GetLocationRecord(-1), nullptr);
    // The valid location indexes run from 0 to kLocationRecordCount - 1, and both neighbours of
    // that range are checked.
    EXPECT_EQ(character.GetLocationRecord(CChar_Character::kLocationRecordCount), nullptr);
}

TEST(CharacterSheet, LocationRecordsStartAtTheirResetValues) {
    ProfileFile profile("");
    CChar_Character character;
    for (int i = 0; i < CChar_Character::kLocationRecordCount; ++i) {
        const CChar_Character::LocationRecord* record = character.GetLocationRecord(i);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(record->pd, 0);
        // Record 1 is the only one whose DR starts at 2; every other field is expected to match
        // across all records.
        EXPECT_EQ(record->dr, i == 1 ? 2 : 0) << i;
        EXPECT_EQ(record->impalingPD, -100);
        EXPECT_EQ(record->impalingDR, 0);
    }
}

TEST(CharacterSheet, TheTypeCodeSitsInTheSlotAfterCObjectsOwn) {
    // The slot numbers are the positions of the functions in the virtual table.
    EXPECT_EQ(modeltest::ContractSlot(&CKWZBaseObject::GetObjectType), 5);
    // The class adds no virtual operation of its own: its table is the root's.
    struct Probe : CChar_Character {
        // Next overrides nothing, so it is placed after every virtual function that
        // CChar_Character has. Slot 6, right after GetObjectType's slot 5, means none come after
        // GetObjectType.
        virtual void Next() {}
    };
    EXPECT_EQ(modeltest::ContractSlot(&Probe::Next), 6);
}

}  // namespace

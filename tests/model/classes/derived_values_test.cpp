// The character's derived values: the mental-skill bonus level and the load table from
// the advantages, basic move, the carried weights and their encumbrance levels, move,
// speed and dodge, the protection per hit location, the view of all skills and the last
// style's recalculation.
#include <gtest/gtest.h>

#include <ostream>

#include <cctype>
#include <memory>
#include <string>

#include "KWZUtilities.h"
#include "character_files.h"
#include "kwz_codes.h"
#include "model/advantage.h"
#include "model/armor.h"
#include "model/character.h"
#include "model/checks_hook.h"
#include "model/container.h"
#include "model/martial_arts_style.h"
#include "model/skill_kinds.h"
#include "model/weapons.h"
#include "platform/mainwnd.h"
#include "platform/winapp.h"
#include "support/game_fixture.h"
#include "support/message_recorder.h"
#include "support/temp_dir.h"

namespace {

using modeltest::CharacterProbe;

// Sets a member of the probe by its name in the file's field table.
template <class T>
void Set(CharacterProbe& c, const char* member, T value) {
    // Scans the probe's field table for an exact name match and writes through the first one
    // found. T is deduced from the value passed, so callers hand in 100.0 for the double weights
    // and a LONG for the load table flag.
    for (const auto& bound : CharacterProbe::Fields())
        if (std::string(bound.field.name) == member) {
            c.Member<T>(bound) = value;
            return;
        }
    // FAIL() returns from this helper only, so a misspelled member name records a fatal failure
    // while the calling test keeps running.
    FAIL() << "no member " << member;
}

// Builds an advantage for LIST_AD from a source book, an identifier and a point cost, and
// recalculates its cost before returning it by value.
CChar_Ad_Disad Advantage(const CString& source, LONG id, double cost) {
    CChar_Ad_Disad advantage(id, cost, "", source, 0, "", LIST_AD);
    advantage.RecalculateCost();
    return advantage;
}

// ---- Mental-skill bonus level and load table ----

TEST(DerivedValues, TheMentalSkillBonusLevelFollowsTheFirstAdvantage17OfTheBasicRulebook) {
    // Only a cost of exactly 30 points gives level 1, while 29.5, 31 and 60 all give level 2. Each
    // case also adds a later 30-point copy, which must leave the result unchanged.
    struct Case {
        double points;
        LONG level;
    } const cases[] = {{30.0, 1}, {29.5, 2}, {31.0, 2}, {60.0, 2}};
    for (const Case& c : cases) {
        CChar_Character character;
        auto advantage = Advantage(BOOK_5, 17, c.points);
        character.AddAdDisadCopy(LIST_AD, &advantage);
        auto later = Advantage(BOOK_5, 17, 30.0);  // only the first one counts
        character.AddAdDisadCopy(LIST_AD, &later);
        character.UpdateMentalSkillBonusLevel();
        EXPECT_EQ(character.GetMentalSkillBonusLevel(), c.level) << c.points;
    }
    // An advantage 17 from BOOK_1 does not count. The preset level of 2 drops to 0, so the update
    // sets the level outright instead of only raising it.
    CChar_Character character;
    auto elsewhere = Advantage(BOOK_1, 17, 30.0);
    character.AddAdDisadCopy(LIST_AD, &elsewhere);
    character.SetMentalSkillBonusLevel(2);
    character.UpdateMentalSkillBonusLevel();
    EXPECT_EQ(character.GetMentalSkillBonusLevel(), 0);
}

// Only advantage 22 from BOOK_1 sets the flag, and removing it at index 1 clears the flag again,
// so each update reads the whole list afresh.
TEST(DerivedValues, TheLoadTableFlagFollowsAdvantage22OfTheRacialBook) {
    CChar_Character character;
    auto other = Advantage(BOOK_5, 22, 10);
    character.AddAdDisadCopy(LIST_AD, &other);
    character.UpdateLoadTableFlag();
    EXPECT_EQ(character.GetLoadTableFlag(), 0);
    auto larger = Advantage(BOOK_1, 22, 10);
    character.AddAdDisadCopy(LIST_AD, &larger);
    character.UpdateLoadTableFlag();
    EXPECT_EQ(character.GetLoadTableFlag(), 1);
    character.RemoveAdvantage(1);
    character.UpdateLoadTableFlag();
    EXPECT_EQ(character.GetLoadTableFlag(), 0);
}

TEST(DerivedValues, BasicMoveIsTheQuarterOfDXAndHTTruncatedTowardZero) {
    struct Case {
        LONG dx, ht, move;
    } const cases[] = {{13, 12, 6}, {10, 10, 5}, {-3, 0, 0}, {-5, 0, -1}};
    for (const Case& c : cases) {
        CChar_Character character;
        character.SetBaseDX(c.dx);
        character.SetBaseHT(c.ht);
        character.CalculateBasicMove();
        EXPECT_EQ(character.GetBasicMove(), c.move) << c.dx << " " << c.ht;
    }
}

// ---- Carried weights and encumbrance ----

template <class T>
std::unique_ptr<T> Carried(LONG id, LONG count, double weight, LONG excluded = 0) {
    // Quantity and carried count get the same value, so each piece weighs count times weight in
    // the sums below, e.g. 2 × 10 = 20 for the first armor.
    auto item = std::make_unique<T>();
    item->SetID(id);
    item->SetQuantity(count);
    item->SetCarriedCount(count);
    item->SetWeight(weight);
    item->SetLoadExclusionFlag(excluded);
    return item;
}

// The first total counts everything. The second drops the excluded armor (8), the excluded bag (2)
// and also the bag's contents (4), while the sack's contents (6) stay because the sack itself is
// not excluded.
TEST(DerivedValues, TheCarriedWeightsCountEveryItemAndTheSecondOnlyThoseNotExcluded) {
    CharacterProbe character;
    character.AddArmor(Carried<CChar_Equipment_Armor>(1, 2, 10).get());              // 20
    character.AddArmor(Carried<CChar_Equipment_Armor>(2, 1, 8, 1).get());            // 8, excluded
    character.AddEquipment(Carried<CChar_Equipment_Base>(3, 3, 0.5).get());          // 1.5
    auto bag = Carried<CChar_Equipment_Container>(4, 1, 2, 1);                      // 2, excluded
    bag->AddContent(Carried<CChar_Equipment_Base>(5, 4, 1).get());                  // contents 4
    character.AddEquipment(bag.get());
    auto sack = Carried<CChar_Equipment_Container>(6, 1, 1);                        // 1
    sack->AddContent(Carried<CChar_Equipment_Base>(7, 2, 3).get());                 // contents 6
    character.AddEquipment(sack.get());
    character.AddWeapon(Carried<CChar_Equipment_MeleeWeapon>(8, 1, 5).get());       // 5
    // The plain extra weight goes into both totals and each numbered extra into one only; the
    // factors 100, 1000 and 10000 keep them apart in the expected sums.
    Set(character, "m_dExtraWeight", 100.0);
    Set(character, "m_dExtraWeightFirst", 1000.0);
    Set(character, "m_dExtraWeightSecond", 10000.0);
    // Runs after every item and extra is in place; the getters below only read the stored totals.
    character.RecalculateCarriedWeight();
    EXPECT_DOUBLE_EQ(character.GetCarriedWeight(), 100 + (20 + 8 + 1.5 + 2 + 4 + 1 + 6 + 5) + 1000);
    EXPECT_DOUBLE_EQ(character.GetSecondCarriedWeight(), 100 + (20 + 1.5 + 1 + 6 + 5) + 10000);
}

// Limits are inclusive. With ST 10 and flag 0, 20 stays level 0 while 20.5 is level 1, 40 is 1 and
// 40.01 is 2, 120 is 3 and 121 is 4. With flag 1 the steps fall at 50, 100 and 200. ST 15 keeps 30
// at level 0, and ST 0 makes even 0.5 level 4.
TEST(DerivedValues, EncumbranceLevelsFollowTheLoadTable) {
    struct Case {
        LONG st;
        LONG loadTableFlag;
        double weight;
        int level;
    } const cases[] = {
        {10, 0, 0.0, 0},   {10, 0, 20.0, 0},  {10, 0, 20.5, 1},  {10, 0, 40.0, 1}, {10, 0, 40.01, 2},
        {10, 0, 60.0, 2},  {10, 0, 120.0, 3}, {10, 0, 121.0, 4}, {10, 1, 50.0, 1}, {10, 1, 50.1, 2},
        {10, 1, 100.0, 2}, {10, 1, 200.0, 3}, {10, 1, 200.5, 4}, {15, 0, 30.0, 0}, {0, 0, 0.5, 4},
    };
    for (const Case& c : cases) {
        CharacterProbe character;
        character.SetBaseST(c.st);
        // The totals are written directly, without RecalculateCarriedWeight, so both levels come
        // from exactly this weight.
        Set(character, "m_lLoadTableFlag", c.loadTableFlag);
        Set(character, "m_dCarriedWeight", c.weight);
        Set(character, "m_dSecondCarriedWeight", c.weight);
        EXPECT_EQ(character.GetEncumbranceLevel(), c.level) << c.st << " " << c.loadTableFlag << " " << c.weight;
        EXPECT_EQ(character.GetSecondEncumbranceLevel(), c.level);
    }
    CharacterProbe mixed;  // each level from its own total
    // No strength is set here, and 45 reads as level 2 and 5 as level 0, the same as the ST 10
    // rows above.
    Set(mixed, "m_dCarriedWeight", 45.0);
    Set(mixed, "m_dSecondCarriedWeight", 5.0);
    EXPECT_EQ(mixed.GetEncumbranceLevel(), 2);
    EXPECT_EQ(mixed.GetSecondEncumbranceLevel(), 0);
}

// ---- Move, speed and dodge ----

struct MoveCase {
    const char* what;
    // In "every bonus", speed is 5.25 + 0.5 + 0.25 = 6, and move adds the move bonus on top, 6 + 1
    // = 7. The dodge bonus reaches only the dodge text, 6 + 2 = 8.
    double basicSpeed, speedBonus, moveSpeedModifier, skillSpeed, moveBonus;
    LONG dodgeBonus;
    // The multiplier scales speed (5 × 0.5 = 2.5) and the limit caps it (8 to 6, 5 to 2). The -1
    // limit of the other rows caps nothing.
    double multiplier, limit;
    double firstWeight, secondWeight;  // with ST 10: 45 is level 2, 100 level 3, 200 level 4
    // Decides whether skillSpeed joins the sums: the same bonuses give speed 7, move 8 and dodge 9
    // with it, against 6, 7 and 8 without.
    bool withSkillSpeed;
    double move, moveAllCarried, speed;
    const char* moveText;
    const char* moveAllCarriedText;
    const char* speedText;
    const char* dodgeText;
};

// Cases are named by their text in test output.
void PrintTo(const MoveCase& c, std::ostream* os) { *os << c.what; }

// Move takes the level of the second total and the all-carried move that of the first. In the last
// row speed 8 is cut to 6, the second total 45 (level 2) leaves move 4, and the first total 0
// leaves 6. In every row dodge is the whole part of speed plus the dodge bonus minus the second
// level, not below 0: 6 - 2 = 4, 2.5 gives 2 - 2 = 0, 3.5 with level 4 gives 0.
const MoveCase kMoveCases[] = {
    {"second encumbrance 2", 5.0, 0, 0, 0, 0, 0, 1.0, -1.0, 45, 45, false, 3.0, 3.0, 5.0, "3", "3", "5", "3"},
    {"a multiplier of one half", 5.0, 0, 0, 0, 0, 0, 0.5, -1.0, 45, 45, false, 0.5, 0.5, 2.5, "0", "0", "2.50", "0"},
    {"a limit of 2", 5.0, 0, 0, 0, 0, 0, 1.0, 2.0, 45, 45, false, 0.0, 0.0, 2.0, "0", "0", "2", "0"},
    {"never below 0", 3.5, 0, 0, 0, 0, 0, 1.0, -1.0, 200, 200, false, 0.0, 0.0, 3.5, "0", "0", "3.50", "0"},
    {"each total its own level", 5.0, 0, 0, 0, 0, 0, 1.0, -1.0, 100, 0, false, 5.0, 2.0, 5.0, "5", "2", "5", "5"},
    {"every bonus", 5.25, 0.5, 0.25, 1.0, 1.0, 2, 1.0, -1.0, 0, 0, false, 7.0, 7.0, 6.0, "7", "7", "6", "8"},
    {"with the skill speed", 5.25, 0.5, 0.25, 1.0, 1.0, 2, 1.0, -1.0, 0, 0, true, 8.0, 8.0, 7.0, "8", "8", "7", "9"},
    {"fractions", 4.9, 0, 0, 0, 0, 0, 1.0, -1.0, 0, 0, false, 4.9, 4.9, 4.9, "4", "4", "4.90", "4"},
    {"a quarter speed", 5.25, 0, 0, 0, 0, 0, 1.0, -1.0, 0, 0, false, 5.25, 5.25, 5.25, "5", "5", "5.25", "5"},
    {"the limit before the encumbrance", 8.0, 0, 0, 0, 0, 0, 1.0, 6.0, 0, 45, false, 4.0, 6.0, 6.0, "4", "6", "6", "4"},
};

class MoveAndSpeed : public testing::TestWithParam<MoveCase> {};

TEST_P(MoveAndSpeed, FollowTheSumTheFactorTheLimitAndTheEncumbrance) {
    const MoveCase& c = GetParam();
    CharacterProbe character;
    // Basic speed and the move-speed modifier are written straight into the probe's fields; the
    // other inputs go through setters.
    Set(character, "m_dBasicSpeed", c.basicSpeed);
    character.SetBasicSpeedBonus(c.speedBonus);
    Set(character, "m_dMoveSpeedModifier", c.moveSpeedModifier);
    character.SetSkillSpeedBonus(c.skillSpeed);
    character.SetMoveBonus(c.moveBonus);
    character.SetDodgeBonus(c.dodgeBonus);
    character.SetMoveMultiplier(c.multiplier);
    character.SetMoveLimit(c.limit);
    Set(character, "m_dCarriedWeight", c.firstWeight);
    Set(character, "m_dSecondCarriedWeight", c.secondWeight);
    EXPECT_DOUBLE_EQ(character.CalculateMove(c.withSkillSpeed), c.move);
    EXPECT_DOUBLE_EQ(character.CalculateMoveAllCarried(c.withSkillSpeed), c.moveAllCarried);
    EXPECT_DOUBLE_EQ(character.CalculateSpeed(c.withSkillSpeed), c.speed);
    // Move texts drop the fraction (4.9 gives "4", 0.5 gives "0"). Speed texts show whole values
    // bare ("5", "2") and any other value with two decimals ("2.50", "4.90").
    EXPECT_EQ(character.GetMoveText(c.withSkillSpeed), c.moveText);
    EXPECT_EQ(character.GetMoveAllCarriedText(c.withSkillSpeed), c.moveAllCarriedText);
    EXPECT_EQ(character.GetSpeedText(c.withSkillSpeed), c.speedText);
    EXPECT_EQ(character.GetDodgeText(c.withSkillSpeed), c.dodgeText);
}

// GoogleTest accepts only letters, digits and underscores in parameter names and needs them
// unique. The generator keeps the letters and digits of what, so "a limit of 2" becomes
// "alimitof2", and two descriptions that differ only in blanks would collide.
INSTANTIATE_TEST_SUITE_P(Examples, MoveAndSpeed, testing::ValuesIn(kMoveCases),
                         [](const testing::TestParamInfo<MoveCase>& info) {
                             std::string name;
                             for (const char* p = info.param.what; *p; ++p)
                                 if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
                             return name;
                         });

// ---- Protection per hit location ----

TEST(LocationNumbers, EveryLocationKeepsOneNumber) {
    // A 12 removes a 13 and a 14, so "9/10/11/12/13/14" keeps 10, 11 and 12, with the 9 coming out
    // as 17. "17/18/9" keeps only 17, and 4, 16 and 8 drop from "3/4/5", "15/16" and "6/8". An
    // empty list stays empty.
    struct Case {
        const char* covers;
        const char* numbers;
    } const cases[] = {
        {"9/10/11/12/13/14", "17/10/11/12"},
        {"19/20", "19/20"},
        {"19", "19"},
        {"3/4/5", "3/5"},
        {"15/16", "15"},
        {"6/8", "6"},
        {"17/18/9", "17"},
        {"12/13/14/12", "12/12"},  // two checks for 12 remove two duplicates only
        {"", ""},
    };
    // A single character serves every case.
    CChar_Character character;
    for (const Case& c : cases) EXPECT_EQ(character.GetLocationNumbers(c.covers), c.numbers) << c.covers;
}

TEST(LocationNumbers, MergingFollowsTheRecordOfTheNumber) {
    CChar_Character character;
    // Both 12 and 14 land in the 8th record (index 7). Its PD keeps the larger value (2 over 1)
    // and its DR adds up (3 + 1 = 4).
    character.MergeArmorIntoLocations("12", "2", "3", "", "");
    character.MergeArmorIntoLocations("14", "1", "1", "", "");  // 14 reaches the 8th record too
    EXPECT_EQ(character.GetLocationRecord(7)->pd, 2);
    EXPECT_EQ(character.GetLocationRecord(7)->dr, 4);
    EXPECT_EQ(character.GetLocationRecord(7)->impalingPD, 0) << "no impaling text reads as 0";

    // Location 19 fills no record: its PD and DR texts go as given into the two text lists.
    character.MergeArmorIntoLocations("19", "3", "4", "", "");
    ASSERT_EQ(character.GetLocationTextsA().GetSize(), 1);
    EXPECT_EQ(character.GetLocationTextsA().GetAt(0), "3");
    EXPECT_EQ(character.GetLocationTextsB().GetAt(0), "4");

    // Neither number 1 nor an empty cover list reaches any record but the 8th, so the PD of 9
    // shows up in none of the records the loop checks.
    character.MergeArmorIntoLocations("1", "9", "9", "", "");
    character.MergeArmorIntoLocations("", "9", "9", "", "");
    for (int i = 0; i < CChar_Character::kLocationRecordCount; ++i)
        if (i != 7) {
            EXPECT_EQ(character.GetLocationRecord(i)->pd, 0) << i;
        }
}

// With PD 2 already there, a piece with PD 4 and difference -3 gives 4 - 3 - 2 = -1. With
// difference -1 the same sum is 1, which comes out as 0, as does difference 0. A piece whose PD is
// not better (2 against 3) leaves the stored 1, since -1 is smaller.
TEST(LocationNumbers, TheImpalingPDIsTheBestDifferenceOrTheNewPiecesShortfall) {
    struct Case {
        const char* what;
        LONG pdBefore, impalingBefore;
        const char* pd;
        const char* impalingPD;
        LONG impalingAfter;
    } const cases[] = {
        {"a larger difference replaces it", 0, -100, "2", "-1", -1},
        {"a smaller one stays out", 3, 1, "2", "-1", 1},
        {"a better piece with a worse difference", 2, 0, "4", "-3", -1},  // 4 - 3 - 2
        {"a better piece without a difference", 2, 0, "4", "0", 0},
        {"a better piece that is still better", 2, 0, "4", "-1", 0},
    };
    for (const Case& c : cases) {
        CharacterProbe character;
        // The first merge, made only for a nonzero pdBefore, puts a plain PD on location 5. The
        // second passes PD 0 and carries the starting impaling value through its difference text.
        if (c.pdBefore) character.MergeArmorIntoLocations("5", LongtoString(c.pdBefore, 0), "0", "", "");
        character.MergeArmorIntoLocations("5", "0", "0", LongtoString(c.impalingBefore, 0), "");
        character.MergeArmorIntoLocations("5", c.pd, "1", c.impalingPD, "2");
        // Location 5 lives in record 0. The impaling DR of 2 comes from the last merge alone,
        // since the earlier impaling DR texts are empty.
        EXPECT_EQ(character.GetLocationRecord(0)->impalingPD, c.impalingAfter) << c.what;
        EXPECT_EQ(character.GetLocationRecord(0)->impalingDR, 2) << c.what;
    }
}

// Armor rows of the location tests (identifiers from 200 up).
const char* const kArmorRows = R"(
INSERT INTO [Armor] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Covers],[Legality],[Tech Level],[Page],[Style Identifier],[Description],[Equip-Type Identifier],[Sub-Table],[DR],[PD],[Impaling DR],[Impaling PD],[Add Multiple],[Special]) VALUES (200,'Mail Leggings',1,'100','15','12/13/14',4,2,'B210',1,'',5,'','3','2','','',0,'');
INSERT INTO [Armor] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Covers],[Legality],[Tech Level],[Page],[Style Identifier],[Description],[Equip-Type Identifier],[Sub-Table],[DR],[PD],[Impaling DR],[Impaling PD],[Add Multiple],[Special]) VALUES (201,'Leather Mask',1,'10','1','5',4,2,'B210',1,'',5,'','2','1','','',0,'');
INSERT INTO [Armor] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Covers],[Legality],[Tech Level],[Page],[Style Identifier],[Description],[Equip-Type Identifier],[Sub-Table],[DR],[PD],[Impaling DR],[Impaling PD],[Add Multiple],[Special]) VALUES (202,'Visor',1,'60','2','5',4,2,'B210',1,'',5,'','3','3','','1',0,'');
INSERT INTO [Armor] ([Identifier],[ID],[Category Identifier],[Cost],[Weight],[Covers],[Legality],[Tech Level],[Page],[Style Identifier],[Description],[Equip-Type Identifier],[Sub-Table],[DR],[PD],[Impaling DR],[Impaling PD],[Add Multiple],[Special]) VALUES (203,'Hood',1,'30','2','19/20',4,2,'B210',1,'',5,'','4','3','','',0,'');
)";

// SetUpTestSuite builds the game databases once for the suite in a temporary directory, with
// kArmorRows filed under BOOK_5. SetUp points each test's application profile at them. TearDown
// clears the main-window options that SetLocationSwitch may have set, so no test sees another's
// location switch.
class LocationArmor : public testing::Test {
protected:
    static void SetUpTestSuite() {
        s_dir = std::make_unique<kwztest::TempDir>();
        s_profile = kwztest::MakeGameDatabases(s_dir->Path(), {{BOOK_5, kArmorRows}});
    }
    // Releases the directory object after the last test of the suite.
    static void TearDownTestSuite() { s_dir.reset(); }
    void SetUp() override { AfxGetApp()->SetProfilePath(s_profile.c_str()); }
    void TearDown() override { AfxSetMainWndOptions(nullptr); }

    // The piece is found by its id under BOOK_5, matching the rows given to MakeGameDatabases. The
    // worn flag decides whether it counts, as the first fixture test shows with an unworn piece.
    void Wear(LONG id, bool worn = true) {
        auto piece = std::make_unique<CChar_Equipment_Armor>();
        piece->SetID(id);
        piece->SetSource(BOOK_5);
        piece->SetQuantity(1);
        piece->SetWorn(worn);
        m_character.AddArmor(piece.get());
    }
    void SetLocationSwitch(BYTE value) {
        // The location switch is the second member of the options; the first stays 0.
        m_options = {0, value};
        AfxSetMainWndOptions(&m_options);
    }
    // Records are numbered from 1 here and indexed from 0 by the character. In these tests
    // Record(1) is location 5, Record(3) is location 20 and Record(8) is location 12.
    const CChar_Character::LocationRecord& Record(int number) { return *m_character.GetLocationRecord(number - 1); }

    // Records the message boxes shown during a test; the first test expects none.
    kwztest::MessageRecorder m_boxes;
    CChar_Character m_character;
    KWZMainWndOptions m_options{};
    static inline std::unique_ptr<kwztest::TempDir> s_dir;
    static inline std::string s_profile;
};

// With nothing worn every record keeps its reset values: PD 0, impaling PD -100, impaling DR 0,
// and DR 0 except record 2, which holds 2 with the switch at 1.
TEST_F(LocationArmor, WithNoArmorWornEveryRecordKeepsItsResetValues) {
    Wear(200, false);
    SetLocationSwitch(1);
    m_character.RecalculateLocationArmor();
    for (int number = 1; number <= CChar_Character::kLocationRecordCount; ++number) {
        EXPECT_EQ(Record(number).pd, 0) << number;
        EXPECT_EQ(Record(number).dr, number == 2 ? 2 : 0) << number;
        EXPECT_EQ(Record(number).impalingPD, -100) << number;
        EXPECT_EQ(Record(number).impalingDR, 0) << number;
    }
    EXPECT_EQ(m_boxes.Count(), 0u);
}

TEST_F(LocationArmor, APieceCoversEachOfItsLocationsOnce) {
    Wear(200);  // 12/13/14, PD 2, DR 3
    m_character.RecalculateLocationArmor();
    EXPECT_EQ(Record(8).pd, 2);
    EXPECT_EQ(Record(8).dr, 3) << "not 9: the duplicate numbers are gone";
    // An empty impaling text in the row still leaves impaling PD 0 once the piece covers the
    // location.
    EXPECT_EQ(Record(8).impalingPD, 0);
}

TEST_F(LocationArmor, Location19CollectsTextsAndLocation20TakesARecord) {
    Wear(203);  // 19/20, PD 3, DR 4
    m_character.RecalculateLocationArmor();
    ASSERT_EQ(m_character.GetLocationTextsA().GetSize(), 1);
    EXPECT_EQ(m_character.GetLocationTextsA().GetAt(0), "3");
    EXPECT_EQ(m_character.GetLocationTextsB().GetAt(0), "4");
    EXPECT_EQ(Record(3).pd, 3);
    EXPECT_EQ(Record(3).dr, 4);

    m_character.RecalculateLocationArmor();  // rebuilt from scratch, not added twice
    EXPECT_EQ(m_character.GetLocationTextsA().GetSize(), 1);
    EXPECT_EQ(Record(3).dr, 4);
}

TEST_F(LocationArmor, TwoPiecesOnOneLocationAddTheirDRAndKeepTheBetterPD) {
    SetLocationSwitch(1);
    Wear(201);  // 5, PD 1, DR 2
    Wear(202);  // 5, PD 3, DR 3, impaling PD 1 (a difference of -2)
    m_character.RecalculateLocationArmor();
    EXPECT_EQ(Record(1).pd, 3);
    EXPECT_EQ(Record(1).dr, 5);
    // The visor is the better piece (PD 3 over 1), so its difference gives 3 - 2 - 1 = 0.
    EXPECT_EQ(Record(1).impalingPD, 0);
    // Location 20 has no piece of its own: it takes location 5's PD.
    EXPECT_EQ(Record(3).pd, 3);
    EXPECT_EQ(Record(3).impalingPD, 0);
}

TEST_F(LocationArmor, WithTheLocationSwitchOffLocation5KeepsNoDR) {
    // No SetLocationSwitch call here: PD is still the larger 3, but location 5 keeps neither DR
    // nor impaling DR.
    Wear(201);
    Wear(202);
    m_character.RecalculateLocationArmor();
    EXPECT_EQ(Record(1).pd, 3);
    EXPECT_EQ(Record(1).dr, 0);
    EXPECT_EQ(Record(1).impalingDR, 0);
}

// ---- All skills and the last style ----

std::unique_ptr<CChar_Skill_MartialArtsSkill> Member(LONG id, double points) {
    // The test passes the skill to AddSkillCopy through .get(), while the returned pointer still
    // owns it.
    auto member = std::make_unique<CChar_Skill_MartialArtsSkill>();
    member->SetID(id);
    member->SetPoints(points);
    member->SetSkillType(1);
    return member;
}

TEST(AllSkills, TheViewHoldsTheSkillListThenEachStylesSkillMembers) {
    CChar_Character character;
    CChar_Skill_Heading heading;
    character.AddSkillHeading(&heading);
    CChar_Skill_Base skill;
    // The heading and the plain skill go to the character's own list (empty table, index -1). The
    // calls below file members into style 0, one per table.
    character.AddSkillCopy(&skill, "", -1);
    CChar_Martial_Arts_Style style;
    style.SetName("River Fist");
    character.AddMartialArtsStyle(&style);
    character.AddSkillCopy(Member(1, 1).get(), TABLE_MAS_PRIMARY, 0);
    character.AddSkillCopy(Member(2, 1).get(), TABLE_MAS_SECONDARY, 0);
    character.AddSkillCopy(Member(3, 1).get(), TABLE_MAS_OPTIONAL, 0);
    character.AddSkillCopy(Member(4, 1).get(), TABLE_MAS_CINEMATIC, 0);
    CChar_Skill_MartialArtsManeuver maneuver;
    // The maneuver is also filed in style 0 but is not one of the six entries of the view.
    character.AddSkillCopy(&maneuver, TABLE_MAS_MANEVUER, 0);

    for (int round = 0; round < 2; ++round) {  // rebuilt, never added to
        character.CollectStyleSkills();
        CObArray* view = character.GetAllSkillsView();
        // The six entries are the two skills of the list, then one member each of primary,
        // secondary, optional and cinematic, in that order. The second round still finds six, so
        // collecting replaces the view.
        ASSERT_EQ(view->GetSize(), 6);
        EXPECT_EQ(view->GetAt(0), character.GetSkillAt(0));
        EXPECT_EQ(view->GetAt(1), character.GetSkillAt(1));
        // The view is compared with the style the character holds, reached through its accessor,
        // not with the local style.
        auto* filed = static_cast<CChar_Martial_Arts_Style*>(character.GetMartialArtsStyleAt(0));
        EXPECT_EQ(view->GetAt(2), filed->GetPrimarySkillAt(0));
        EXPECT_EQ(view->GetAt(3), filed->GetSecondarySkillAt(0));
        EXPECT_EQ(view->GetAt(4), filed->GetOptionalSkillAt(0));
        EXPECT_EQ(view->GetAt(5), filed->GetCinematicSkillAt(0));
    }
}

// The special calculations a style's recalculation ran, and for which character.
int g_specialCalculations = 0;
// The hook lambda captures nothing, so it reports through these globals.
CChar_Character* g_calculatedFor = nullptr;

TEST(AllSkills, OnlyTheLastStyleIsRecalculated) {
    // Reset because the global outlives each test.
    g_specialCalculations = 0;
    // The registration object lives to the end of the test. The hook counts its calls, keeps the
    // character it was given and returns 1.
    SpecialCalcSkillHookRegistration hook([](CChar_Character* character, CChar_Skill_Base*, int) {
        ++g_specialCalculations;
        g_calculatedFor = character;
        return 1;
    });
    CChar_Character character;
    character.RecalculateLastStyle();  // no style: nothing happens
    for (const char* name : {"River Fist", "Iron Palm"}) {
        CChar_Martial_Arts_Style style;
        style.SetName(name);
        character.AddMartialArtsStyle(&style);
    }
    // Style 0 gets a member worth 2 points and style 1 a member worth 4.
    character.AddSkillCopy(Member(1, 2).get(), TABLE_MAS_PRIMARY, 0);
    character.AddSkillCopy(Member(2, 4).get(), TABLE_MAS_PRIMARY, 1);
    auto* first = static_cast<CChar_Martial_Arts_Style*>(character.GetMartialArtsStyleAt(0));
    auto* last = static_cast<CChar_Martial_Arts_Style*>(character.GetMartialArtsStyleAt(1));
    // Both costs start at 99, so only a recalculated style can change. The last ends at 4, the
    // points of its one member, and the first keeps 99.
    first->SetCost(99);
    last->SetCost(99);
    character.RecalculateLastStyle();
    EXPECT_EQ(first->GetCost(), 99);
    EXPECT_EQ(last->GetCost(), 4);
    EXPECT_GT(last->GetPrimarySkillAt(0)->GetBaseLevel(), 0) << "the members' levels are recalculated";
    // A single call for style 1's one member shows that style 0's member never reaches the hook.
    EXPECT_EQ(g_specialCalculations, 1) << "the special calculation runs for the last style's member";
    EXPECT_EQ(g_calculatedFor, &character);
}

}  // namespace

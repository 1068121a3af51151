// The transport animal: its load table and move penalty, damage by strength, the
// protection of its worn barding per location, copies and both stored versions.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "equipment_fixture.h"
#include "model/armor.h"
#include "model/note.h"
#include "model/transport_animal.h"
#include "platform/collections.h"

namespace {

using modeltest::ContractSlot;

// A default animal has ST 10, fixed damage texts and load numbers 0 to 8 with multipliers 2 to 20.
// Each of location records 1 to 8 starts with PD 0 and an impaling PD of -100, the value the merge
// tests treat as no adjustment.
TEST(Animal, DefaultsAndLoadTexts) {
    CChar_Transportation_Animal horse;
    EXPECT_EQ(horse.GetObjectType(), "T4L");
    EXPECT_EQ(horse.GetST(), 10);
    EXPECT_EQ(horse.GetAttribute4(), 10);
    EXPECT_EQ(horse.GetSwingDamage(), "1d");
    EXPECT_EQ(horse.GetThrustDamage(), "1d-2");
    EXPECT_EQ(horse.GetReducedThrustDamage(), "1d");
    EXPECT_EQ(horse.GetStrengthDamage(), "1d-2");
    EXPECT_EQ(horse.GetNoneLoadText(), "None (0) = 2 X ST");
    EXPECT_EQ(horse.GetLightLoadText(), "Light (2) = 6 X ST");
    EXPECT_EQ(horse.GetMediumLoadText(), "Medium (4) = 10 X ST");
    EXPECT_EQ(horse.GetHeavyLoadText(), "Heavy (6) = 15 X ST");
    EXPECT_EQ(horse.GetExtraHeavyLoadText(), "X-hvy (8) = 20 X ST");
    for (int record = 1; record <= 8; ++record) {
        const KWZLocationArmor location = horse.GetLocationArmor(record);
        EXPECT_EQ(location.m_lPD, 0);
        EXPECT_EQ(location.m_lImpalingPD, -100);
    }
}

// With ST 10, the limits are 2, 6, 10, 15 and 20 times ST: 20, 60, 100, 150 and 200. A weight up
// to and including a limit takes that bracket's penalty of 0, 2, 4, 6 or 8, and anything over 200
// gives 11. For example, 20 gives 0 but 20.5 gives 2.
TEST(Animal, MovePenaltyByCarriedWeight) {
    struct Case {
        double weight;
        LONG penalty;
    };
    const Case cases[] = {{0.0, 0}, {20.0, 0}, {20.5, 2}, {60.0, 2}, {60.01, 4}, {100.0, 4},
                          {150.0, 6}, {200.0, 8}, {201.0, 11}};
    CChar_Transportation_Animal horse;  // ST 10
    horse.SetMove(12);
    for (const Case& c : cases) {
        horse.SetCarriedWeight(c.weight);
        EXPECT_EQ(horse.GetMovePenalty(), c.penalty) << "weight " << c.weight;
    }
    horse.SetCarriedWeight(150.0);
    // The extra weight is added to the 150 carried: 200 stays at penalty 8, while 200.5 goes past
    // 20 x ST and gives 11.
    EXPECT_EQ(horse.GetMovePenaltyWithExtraWeight(50.0), 8);
    EXPECT_EQ(horse.GetMovePenaltyWithExtraWeight(50.5), 11);
    horse.SetST(25);
    // Negative extra weight lowers the load: 150 - 100 = 50, which at ST 25 falls in the lowest
    // bracket.
    EXPECT_EQ(horse.GetMovePenaltyWithExtraWeight(-100.0), 0);  // 50 is 2 x ST
}

// RecalculateDamage rebuilds all four texts from ST. At ST 10 the reduced thrust becomes "1d-4",
// not the default "1d", so the defaults are not what a recalculation gives. At ST 4, thrust and
// swing read "0" and the reduced thrust is empty.
TEST(Animal, DamageByStrength) {
    struct Case {
        LONG st;
        const char* thrust;
        const char* swing;
        const char* reduced;
        const char* strength;
    };
    const Case cases[] = {
        {10, "1d-2", "1d", "1d-4", "1d-2"},
        {20, "2d-1", "3d+2", "2d-3", "1d"},
        {4, "0", "0", "", "1d-4"},
        {16, "1d+1", "2d+2", "1d-1", "1d"},
    };
    for (const Case& c : cases) {
        CChar_Transportation_Animal horse;
        horse.SetST(c.st);
        horse.RecalculateDamage();
        EXPECT_EQ(horse.GetThrustDamage(), c.thrust) << "ST " << c.st;
        EXPECT_EQ(horse.GetSwingDamage(), c.swing) << "ST " << c.st;
        EXPECT_EQ(horse.GetReducedThrustDamage(), c.reduced) << "ST " << c.st;
        EXPECT_EQ(horse.GetStrengthDamage(), c.strength) << "ST " << c.st;
    }
}

// Covered locations are slash-separated numbers mapped one by one, with repeats dropped. For
// example, "3/4/7/8" gives "4/9" because 3 and 4 both map to 4 and 7 and 8 both map to 9. The
// empty text stays empty.
TEST(AnimalLocations, CoveredLocationsMapOntoTheAnimal) {
    const struct {
        const char* covers;
        const char* mapped;
    } cases[] = {
        {"3/4/5", "4/5"}, {"7/8/9", "9"},     {"10/11/12", "11/12"}, {"6", "6"},
        {"13", "14"},     {"3/4/7/8", "4/9"}, {"", ""},              {"2/5/6", "2/5/6"},
    };
    for (const auto& c : cases) EXPECT_EQ(CChar_Transportation_Animal::MapCoveredLocations(c.covers), c.mapped) << c.covers;
}

TEST(AnimalLocations, MergingTheImpalingAdjustment) {
    const struct {
        // The fields follow the argument order of MergeImpalingPD: current adjustment, new piece's
        // adjustment, new PD, old PD, then the expected result.
        LONG current, adjustment, newPD, oldPD, merged;
    } cases[] = {
        {-100, -1, 3, 0, -1},  // a better piece brings its own adjustment
        {-5, -2, 3, 2, -2},
        {-100, 0, 3, 0, 0},    // a better piece without one, and none so far
        {-2, 0, 3, 2, -3},     // a better piece without one: what the old PD and its adjustment gave
        {0, -1, 2, 4, 0},      // a worse piece changes nothing
        {-1, -3, 3, 5, -1},
        {5, -3, 4, 2, -1},     // a better piece whose adjustment leaves it below the old PD
        {0, -2, 4, 3, -1},
        {0, -1, 4, 3, 0},      // ... but not when it reaches the old PD
        {0, -100, 4, 3, 0},    // "none" is no adjustment
    };
    for (const auto& c : cases) {
        // For example, the case -2, 0, 3, 2: the old PD 2 with -2 gave 0, so the better piece of
        // PD 3 with no adjustment of its own gets -3 to give the same 0.
        EXPECT_EQ(CChar_Transportation_Animal::MergeImpalingPD(c.current, c.adjustment, c.newPD, c.oldPD), c.merged)
            << c.current << ", " << c.adjustment << ", " << c.newPD << ", " << c.oldPD;
    }
    // Large stored values do not overflow.
    EXPECT_EQ(CChar_Transportation_Animal::MergeImpalingPD(-100, 0, INT32_MAX, INT32_MIN), 0);
}

// The fixture provides the equipment databases that hold the barding rows the pieces name.
class AnimalBarding : public modeltest::EquipmentDatabases {
protected:
    // Returns a barding piece of BOOK_5 with the given ID and worn flag, by value.
    static CChar_Equipment_Barding Piece(LONG id, bool worn) {
        CChar_Equipment_Barding piece;
        piece.SetID(id);
        piece.SetSource(BOOK_5);
        piece.SetWorn(worn);
        return piece;
    }
};

// Row 100 covers 3/4/5 with PD 2 and DR 3.
TEST_F(AnimalBarding, OnePieceProtectsEachLocationOnce) {
    // Covered location records take the piece's PD and DR, and their impaling values go from -100
    // to 0. Record 2 and the impaling PD of record 3 keep their defaults.
    CChar_Transportation_Animal horse;
    const CChar_Equipment_Barding caparison = Piece(100, true);
    horse.AddBarding(&caparison);
    horse.RecalculateLocationArmor();
    for (int record : {5, 1}) {
        const KWZLocationArmor location = horse.GetLocationArmor(record);
        EXPECT_EQ(location.m_lPD, 2) << record;
        EXPECT_EQ(location.m_lDR, 3) << record;  // 3 and 4 both map to location 4: counted once
        EXPECT_EQ(location.m_lImpalingPD, 0) << record;
        EXPECT_EQ(location.m_lImpalingDR, 0) << record;
    }
    EXPECT_EQ(horse.GetLocationArmor(2).m_lDR, 0);
    EXPECT_EQ(horse.GetLocationArmor(3).m_lImpalingPD, -100);
}

// Rows 101 and 102 both cover 6 (record 3): PD 2 / DR 2 and PD 3 / DR 1.
TEST_F(AnimalBarding, PiecesOnOneLocationTakeTheBestPDAndSumTheDR) {
    // Both pieces cover record 3: the PD is the better of 2 and 3, which is 3, and the DR is the
    // sum 2 + 1, which is 3.
    CChar_Transportation_Animal horse;
    const CChar_Equipment_Barding leather = Piece(101, true), mail = Piece(102, true);
    horse.AddBarding(&leather);
    horse.AddBarding(&mail);
    horse.RecalculateLocationArmor();
    EXPECT_EQ(horse.GetLocationArmor(3).m_lPD, 3);
    EXPECT_EQ(horse.GetLocationArmor(3).m_lDR, 3);

    // Recalculating starts over.
    horse.RecalculateLocationArmor();
    // If the totals built up across calls, the DR would read 6 here.
    EXPECT_EQ(horse.GetLocationArmor(3).m_lDR, 3);
}

// The unworn piece is skipped, neither location of piece 103 reaches records 1 to 8, and piece 999
// has no row. Every record therefore keeps PD 0, DR 0, impaling PD -100 and impaling DR 0.
TEST_F(AnimalBarding, UnwornPiecesAndUnknownLocationsChangeNothing) {
    CChar_Transportation_Animal horse;
    const CChar_Equipment_Barding stored = Piece(100, false), chanfron = Piece(103, true), unknown = Piece(999, true);
    horse.AddBarding(&stored);
    horse.AddBarding(&chanfron);  // covers 1 and 13
    horse.AddBarding(&unknown);   // no row: empty texts
    horse.RecalculateDamage();    // recalculates the locations too
    for (int record = 1; record <= 8; ++record) {
        const KWZLocationArmor location = horse.GetLocationArmor(record);
        EXPECT_EQ(location.m_lPD, 0) << record;
        EXPECT_EQ(location.m_lDR, 0) << record;
        EXPECT_EQ(location.m_lImpalingPD, -100) << record;
        EXPECT_EQ(location.m_lImpalingDR, 0) << record;
    }
}

// The copy keeps the fields, the recalculated damage (ST 20 gives swing "3d+2" as in the damage
// table), both barding pieces and identical location records.
TEST_F(AnimalBarding, CopyHasTheSameLocationRecords) {
    CChar_Transportation_Animal horse;
    horse.SetST(20);
    horse.SetAttribute2(11);
    horse.SetNumber6(3);
    horse.SetAnimalText("Trained for war");
    const CChar_Equipment_Barding caparison = Piece(100, true), mail = Piece(102, true);
    horse.AddBarding(&caparison);
    horse.AddBarding(&mail);
    horse.RecalculateDamage();

    CChar_Transportation_Animal copy(horse);
    EXPECT_EQ(copy.GetST(), 20);
    EXPECT_EQ(copy.GetAttribute2(), 11);
    EXPECT_EQ(copy.GetNumber6(), 3);
    EXPECT_EQ(copy.GetAnimalText(), "Trained for war");
    EXPECT_EQ(copy.GetSwingDamage(), "3d+2");
    EXPECT_EQ(copy.GetBardingCount(), 2);
    for (int record = 1; record <= 8; ++record) {
        const KWZLocationArmor a = horse.GetLocationArmor(record), b = copy.GetLocationArmor(record);
        EXPECT_EQ(a.m_lPD, b.m_lPD) << record;
        EXPECT_EQ(a.m_lDR, b.m_lDR) << record;
        EXPECT_EQ(a.m_lImpalingPD, b.m_lImpalingPD) << record;
        EXPECT_EQ(a.m_lImpalingDR, b.m_lImpalingDR) << record;
    }
}

// Storing and loading keep the fields and the note. Damage texts come back as stored: the hand-set
// swing "4d" stays, and thrust keeps its default because setting ST 24 alone recalculated nothing.
TEST(AnimalStore, RoundTripKeepsTheAnimalAndLoadsNoRecalculation) {
    CChar_Transportation_Animal horse;
    horse.SetKindName("Warhorse");
    horse.SetST(24);
    horse.SetAttribute3(12);
    horse.SetAnimalText("Bites");
    horse.SetSwingDamage("4d");
    horse.SetNumber4(8);
    CChar_Note note;
    note.SetText("Bought at the fair");
    horse.AddNote(&note);
    auto loaded = modeltest::RoundTrip(horse);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetObjectType(), "T4L");
    EXPECT_EQ(loaded->GetKindName(), "Warhorse");
    EXPECT_EQ(loaded->GetST(), 24);
    EXPECT_EQ(loaded->GetAttribute3(), 12);
    EXPECT_EQ(loaded->GetAnimalText(), "Bites");
    EXPECT_EQ(loaded->GetSwingDamage(), "4d");   // as stored, not recalculated
    EXPECT_EQ(loaded->GetThrustDamage(), "1d-2");
    EXPECT_EQ(loaded->GetNumber4(), 8);
    EXPECT_EQ(loaded->GetNoteCount(), 1);
    EXPECT_EQ(loaded->GetAnimalVersion(), 2);
}

TEST(AnimalStore, VersionOneKeepsTheDefaultDamageTexts) {
    // The transport part is written as version 2, with four lists, the name, a fifth list and two
    // numbers. The animal part follows as version 1, which ends with the animal text and holds no
    // damage texts.
    const auto record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Transportation_Animal), [](CArchive& ar) {
        // Five empty lists, each written as an object of its own.
        const CObArray lists[5];
        ar << 2 << CString() << CString("Pony") << CString() << 0.0 << CString() << CString() << 0.0 << LONG(0)
           << LONG(8) << LONG(0) << LONG(0) << 0.0;
        for (int i = 0; i < 4; ++i) ar.WriteObject(&lists[i]);
        ar << CString("Pip");
        ar.WriteObject(&lists[4]);
        ar << LONG(0) << LONG(0);
        ar << 1 << LONG(30) << LONG(9) << LONG(11) << LONG(12) << LONG(1) << CString("Stubborn");  // version 1
    });
    auto pony = modeltest::Load<CChar_Transportation_Animal>(record);
    ASSERT_TRUE(pony);
    EXPECT_EQ(pony->GetName(), "Pip");
    EXPECT_EQ(pony->GetMove(), 8);
    EXPECT_EQ(pony->GetST(), 30);
    EXPECT_EQ(pony->GetAttribute4(), 12);
    EXPECT_EQ(pony->GetNumber6(), 1);
    EXPECT_EQ(pony->GetAnimalText(), "Stubborn");
    // With no damage texts in a version 1 record, the loaded animal keeps the default texts, not
    // ones recalculated from ST 30.
    EXPECT_EQ(pony->GetSwingDamage(), "1d");
    EXPECT_EQ(pony->GetThrustDamage(), "1d-2");
    EXPECT_EQ(pony->GetReducedThrustDamage(), "1d");
    EXPECT_EQ(pony->GetStrengthDamage(), "1d-2");
    // The loaded animal reports version 2, and storing it again keeps what the old record held.
    EXPECT_EQ(pony->GetAnimalVersion(), 2);
    auto again = modeltest::RoundTrip(*pony);
    ASSERT_TRUE(again);
    EXPECT_EQ(again->GetAnimalText(), "Stubborn");
}

// ContractSlot gives a member's virtual table slot. The animal's overrides must sit in the same
// slots as the transport's, as checked in TransportContract.
TEST(AnimalContract, OverridesKeepTheTransportsSlots) {
    EXPECT_EQ(ContractSlot(&CChar_Transportation_Animal::GetObjectType), 5);
    EXPECT_EQ(ContractSlot(&CChar_Transportation_Animal::GetNoneLoadMultiplier), 6);
    EXPECT_EQ(ContractSlot(&CChar_Transportation_Animal::GetExtraHeavyLoadNumber), 15);
    EXPECT_EQ(ContractSlot(&CChar_Transportation_Animal::RecalculateDamage), 21);
    EXPECT_EQ(ContractSlot(&CChar_Transportation_Animal::RecalculateLocationArmor), 22);
}

}  // namespace

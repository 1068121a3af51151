// The equipment root: defaults, the row lookup and the display-name cache, copies,
// sameness, the stored form and the virtual-slot contract of the whole family.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "equipment_fixture.h"
#include "model/armor.h"
#include "model/container.h"
#include "model/equipment.h"
#include "model/weapons.h"
#include "support/message_recorder.h"

namespace {

using modeltest::ContractSlot;

class EquipmentBase : public modeltest::EquipmentDatabases {};

TEST_F(EquipmentBase, NewItemIsPlainEquipmentWithoutWeightOrRow) {
    CChar_Equipment_Base item;
    EXPECT_EQ(item.GetObjectType(), "SE");
    EXPECT_EQ(item.GetWeight(), 0.0);
    // Version 1 is what the root reports, and the stored-version test below shows it for stored
    // versions 0 and 5 as well.
    EXPECT_EQ(item.GetVersion(), 1);
    item.SetSource(BOOK_5);
    EXPECT_EQ(item.GetDescription(), "");  // no row with identifier 0
    EXPECT_EQ(item.GetName(), "");
}

TEST_F(EquipmentBase, DescriptionIsTheRowsName) {
    CChar_Equipment_Base item;
    item.SetID(101);
    item.SetSource(BOOK_5);
    EXPECT_EQ(item.GetDescription(), "Hooded Lantern");
    EXPECT_EQ(item.GetName(), "Hooded Lantern");
}

TEST_F(EquipmentBase, AlternativeLookupReplacesIdentifierTypeAndDatabase) {
    kwztest::MessageRecorder boxes;
    CChar_Equipment_Base item;
    item.SetID(999);
    item.SetSource("NO-SUCH-BOOK");  // would fail to open: the alternative key must win
    // The alternative identifier, table and database replace all three of the item's own, so the
    // row comes from the user-defined database.
    item.SetAlternativeLookup(100, TABLE_EQUIPMENT, SOURCE_USERDEFINED);
    EXPECT_EQ(item.GetDescription(), "Saddlebags");
    // No box shows, so the source that cannot be opened was never used.
    EXPECT_EQ(boxes.Count(), 0u);
}

// Counts the description requests that the display name makes.
class CountingItem : public CChar_Equipment_Base {
public:
    // Counts each call so the tests can see how often the display name asks for the description.
    CString GetDescription() override {
        ++requests;
        return answer;
    }
    int requests = 0;
    CString answer;
};

TEST(EquipmentName, CustomNameWinsButTheDescriptionIsStillAskedOnce) {
    CountingItem item;
    item.answer = "Row name";
    item.SetCustomName("Grandfather's lamp");
    EXPECT_EQ(item.GetName(), "Grandfather's lamp");
    EXPECT_EQ(item.GetName(), "Grandfather's lamp");
    // The custom name is returned instead of the row name, yet the first GetName still asked for
    // the description once and the second asked nothing.
    EXPECT_EQ(item.requests, 1);
}

TEST(EquipmentName, EmptyNameIsLookedUpAgainNextTime) {
    CountingItem item;
    EXPECT_EQ(item.GetName(), "");
    EXPECT_EQ(item.GetName(), "");
    // An empty description is not kept, so each call that finds nothing asks again.
    EXPECT_EQ(item.requests, 2);
    item.answer = "Found at last";
    EXPECT_EQ(item.GetName(), "Found at last");
    EXPECT_EQ(item.GetName(), "Found at last");
    // Once a non-empty name is found it is kept, so the fourth call adds no request.
    EXPECT_EQ(item.requests, 3);
}

// Each of the eleven stored members gets a value unlike its default.
CChar_Equipment_Base MakeItem() {
    CChar_Equipment_Base item;
    item.SetID(101);
    item.SetQuantity(3);
    item.SetCarriedCount(2);
    item.SetWeight(2.5);
    item.SetCustomName("Lamp");
    item.SetSource(BOOK_5);
    item.SetExtraText("dented");
    item.SetLoadExclusionFlag(1);
    item.SetAlternativeLookup(7, TABLE_EQUIPMENT, SOURCE_USERDEFINED);
    return item;
}

// Checks all eleven stored members, which copying and storing must keep.
void ExpectSameStoredMembers(const CChar_Equipment_Base& a, const CChar_Equipment_Base& b) {
    EXPECT_EQ(a.GetID(), b.GetID());
    EXPECT_EQ(a.GetQuantity(), b.GetQuantity());
    EXPECT_EQ(a.GetCarriedCount(), b.GetCarriedCount());
    EXPECT_EQ(a.GetBaseWeight(), b.GetBaseWeight());
    EXPECT_EQ(a.GetCustomName(), b.GetCustomName());
    EXPECT_EQ(a.GetSource(), b.GetSource());
    EXPECT_EQ(a.GetExtraText(), b.GetExtraText());
    EXPECT_EQ(a.GetLoadExclusionFlag(), b.GetLoadExclusionFlag());
    EXPECT_EQ(a.GetAlternativeID(), b.GetAlternativeID());
    EXPECT_EQ(a.GetAlternativeType(), b.GetAlternativeType());
    EXPECT_EQ(a.GetAlternativeDatabase(), b.GetAlternativeDatabase());
}

TEST(EquipmentCopy, KeepsStoredMembersAndIsTheSameItem) {
    CountingItem source;
    source.answer = "Lantern";
    source.SetID(5);
    source.SetSource(BOOK_5);
    // Fills the display-name cache before copying, so the copy is made from an item whose name was
    // already looked up.
    source.GetName();
    CChar_Equipment_Base copy(source);
    ExpectSameStoredMembers(copy, source);
    // Sameness holds in both directions.
    EXPECT_TRUE(copy.IsSameItem(&source));
    EXPECT_TRUE(source.IsSameItem(&copy));

    const CChar_Equipment_Base full = MakeItem();
    CChar_Equipment_Base fullCopy(full);
    ExpectSameStoredMembers(fullCopy, full);
}

TEST(EquipmentSameness, ComparesIdentityNotCountsWeightOrNotes) {
    struct Case {
        const char* change;
        void (*apply)(CChar_Equipment_Base&);
        bool same;
    };
    // Each case changes one member of a copy: counts, weight, extra text and the load-exclusion
    // flag leave the item the same, while the identifier, the custom name (compared with case,
    // "Lamp" against "lamp"), the source and each part of the alternative lookup make it
    // different.
    const Case cases[] = {
        {"quantity", [](CChar_Equipment_Base& i) { i.SetQuantity(9); }, true},
        {"carried count", [](CChar_Equipment_Base& i) { i.SetCarriedCount(0); }, true},
        {"weight", [](CChar_Equipment_Base& i) { i.SetWeight(99.0); }, true},
        {"extra text", [](CChar_Equipment_Base& i) { i.SetExtraText("new"); }, true},
        {"load exclusion", [](CChar_Equipment_Base& i) { i.SetLoadExclusionFlag(0); }, true},
        {"ID", [](CChar_Equipment_Base& i) { i.SetID(102); }, false},
        {"custom name", [](CChar_Equipment_Base& i) { i.SetCustomName("lamp"); }, false},
        {"source", [](CChar_Equipment_Base& i) { i.SetSource(BOOK_6); }, false},
        {"alternative ID", [](CChar_Equipment_Base& i) { i.SetAlternativeLookup(8, TABLE_EQUIPMENT, SOURCE_USERDEFINED); }, false},
        {"alternative type", [](CChar_Equipment_Base& i) { i.SetAlternativeLookup(7, TABLE_ARMOR, SOURCE_USERDEFINED); }, false},
        {"alternative database", [](CChar_Equipment_Base& i) { i.SetAlternativeLookup(7, TABLE_EQUIPMENT, BOOK_5); }, false},
    };
    for (const Case& c : cases) {
        const CChar_Equipment_Base original = MakeItem();
        CChar_Equipment_Base changed(original);
        c.apply(changed);
        EXPECT_EQ(changed.IsSameItem(&original), c.same) << c.change;
    }
    const CChar_Equipment_Base item = MakeItem();
    // A null item is never the same.
    EXPECT_FALSE(item.IsSameItem(nullptr));
}

TEST(EquipmentStore, RoundTripKeepsEveryStoredMember) {
    const CChar_Equipment_Base item = MakeItem();
    auto loaded = modeltest::RoundTrip(item);
    ASSERT_TRUE(loaded);
    ExpectSameStoredMembers(*loaded, item);
    EXPECT_EQ(loaded->GetVersion(), 1);
}

// Writes the base part of an item, as every version stores it.
void WriteBasePart(CArchive& ar, int version) {
    // The version comes first, then the eleven members in stored order, here with an empty
    // alternative type and database.
    ar << version << LONG(101) << LONG(4) << LONG(1) << 1.5 << CString("Old lamp") << BOOK_5 << CString("x")
       << LONG(1) << LONG(0) << CString() << CString();
}

TEST(EquipmentStore, AnyStoredVersionReadsAllTwelveFields) {
    // Versions 0, 1 and 5 are all read with the same layout, and the loaded item reports version 1
    // in each case.
    for (int version : {0, 1, 5}) {
        const auto record = modeltest::HandBuilt(RUNTIME_CLASS(CChar_Equipment_Base),
                                                 [&](CArchive& ar) { WriteBasePart(ar, version); });
        auto item = modeltest::Load<CChar_Equipment_Base>(record);
        ASSERT_TRUE(item);
        EXPECT_EQ(item->GetID(), 101);
        EXPECT_EQ(item->GetQuantity(), 4);
        EXPECT_EQ(item->GetCarriedCount(), 1);
        EXPECT_EQ(item->GetBaseWeight(), 1.5);
        EXPECT_EQ(item->GetCustomName(), "Old lamp");
        EXPECT_EQ(item->GetExtraText(), "x");
        EXPECT_EQ(item->GetLoadExclusionFlag(), 1);
        EXPECT_EQ(item->GetVersion(), 1);
    }
}

// The host and the rule libraries call these operations by their place in the table.
TEST(EquipmentContract, VirtualSlotsInContractOrder) {
    // These indexes are fixed: adding, removing or moving a virtual ahead of them shifts every
    // later slot and breaks callers that use the index.
    EXPECT_EQ(ContractSlot(&CChar_Equipment_Base::GetObjectType), 5);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_Base::GetDescription), 6);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_Base::IsSameItem), 7);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_Base::GetWeight), 8);
    // The first virtual each of these subclasses adds sits at 9, right after GetWeight; the melee
    // and ranged sameness checks sit at 10 and the melee-ranged one at 11.
    EXPECT_EQ(ContractSlot(&CChar_Equipment_Armor::IsSameArmor), 9);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_Barding::IsSameArmor), 9);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_Container::GetCapacityWeight), 9);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_StandardWeapon::IsSameWeapon), 9);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_MeleeWeapon::IsSameMeleeWeapon), 10);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_RangedWeapon::IsSameRangedWeapon), 10);
    EXPECT_EQ(ContractSlot(&CChar_Equipment_MeleeRangedWeapon::IsSameMeleeRangedWeapon), 11);
}

TEST(EquipmentMarks, QualityAndBonusMarks) {
    // Quality 0 and 4 give no mark; 1 to 3 give cheap, fine and very fine.
    EXPECT_EQ(EquipmentQualityMark(0), "");
    EXPECT_EQ(EquipmentQualityMark(1), ", cheap quality");
    EXPECT_EQ(EquipmentQualityMark(2), ", fine quality");
    EXPECT_EQ(EquipmentQualityMark(3), ", very fine quality");
    EXPECT_EQ(EquipmentQualityMark(4), "");
    // A zero bonus adds nothing; any other carries its sign and name in parentheses after a
    // leading space.
    EXPECT_EQ(EquipmentBonusMark(0, "pd"), "");
    EXPECT_EQ(EquipmentBonusMark(2, "puis"), " (+2 puis)");
    EXPECT_EQ(EquipmentBonusMark(-1, "dr"), " (-1 dr)");
}

}  // namespace

// The equipment dialog from the main window: standard equipment and containers, whose
// capacity is stored in [Weight] after the weight, and the required fields.
#include <functional>

#include "editor/equipment_dialogs/equipment_dialog.h"
#include "record_dialog_test.h"

using namespace kwztest;

namespace {

// Fills the three fields the equipment dialog asks for before OK, as the last test shows:
// description, category and tech level.
void FillEquipment(CRecordDialog& item, const CString& name) {
    item.SetText(IDC_DESCRIPTION, name);
    Pick(item, IDC_CATEGORY, "Modern");
    Pick(item, IDC_TECH_LEVEL, "7");
}

// The eight controls of a container's capacity, shown or hidden as one group.
const int kCapacityGroup[] = {IDC_CAPACITY_LABEL, IDC_CAPACITY_FRAME, IDC_CAPACITY,       IDC_CAPACITY_TENS,
                              IDC_CAPACITY_ONES,  IDC_CAPACITY_POINT, IDC_CAPACITY_TENTHS, IDC_CAPACITY_HUNDREDTHS};

// Counts the group's shown controls and fails the test when only some are shown; any shown control
// counts as the capacity being shown.
bool CapacityShown(const CRecordDialog& item) {
    int shown = 0;
    for (int id : kCapacityGroup) shown += Shown(item, id) ? 1 : 0;
    EXPECT_TRUE(shown == 0 || shown == static_cast<int>(std::size(kCapacityGroup))) << "a part of the capacity";
    return shown != 0;
}

}  // namespace

// A new item starts as standard equipment with its capacity hidden, and its [Weight] holds the
// weight alone, with no "/".
TEST_F(RecordDialogTest, NewEquipmentIsStandardAndStoresItsWeightAlone) {
    window.ChooseTable("EQUIPMENT");
    user.Then([](CRecordDialog& item) {
        EXPECT_EQ(item.Controls().caption, "Add Equipment Item");
        EXPECT_TRUE(item.Controls()[IDC_STANDARD_EQUIPMENT].checked);
        EXPECT_FALSE(item.Controls()[IDC_CONTAINER].checked);
        EXPECT_FALSE(CapacityShown(item));
        FillEquipment(item, "Flashlight");
        // Three steps up on the cost's ones give a cost of 3; five steps up on the weight's tenths
        // give 0.5, stored as "0.50".
        Arrow(item, IDC_ITEM_COST_ONES, SB_LINEUP, 3);
        Arrow(item, IDC_ITEM_WEIGHT_TENTHS, SB_LINEUP, 5);
        item.OnClicked(IDOK);
    });
    window.OnAdd();
    EXPECT_EQ(Stored("Equipment", 3, "Equip-Type Identifier"), "6");
    EXPECT_EQ(Stored("Equipment", 3, "Weight"), "0.50");
    EXPECT_EQ(Stored("Equipment", 3, "Cost"), "3");
    EXPECT_EQ(Stored("Equipment", 3, "Tech Level"), "7");
    EXPECT_EQ(Stored("Equipment", 3, "Category Identifier"), "4");
}

// A container's [Weight] holds "weight/capacity": two on the weight's ones give 2, four on the
// capacity's tens and five on its hundredths give 40.05, so "2/40.05" is stored.
TEST_F(RecordDialogTest, AContainerStoresWeightAndCapacityAndLoadsThemBackSplit) {
    window.ChooseTable("EQUIPMENT");
    user.Then([](CRecordDialog& item) {
        FillEquipment(item, "Duffel Bag");
        item.OnClicked(IDC_CONTAINER);
        EXPECT_TRUE(CapacityShown(item));
        Arrow(item, IDC_ITEM_WEIGHT_ONES, SB_LINEUP, 2);
        Arrow(item, IDC_CAPACITY_TENS, SB_LINEUP, 4);
        Arrow(item, IDC_CAPACITY_HUNDREDTHS, SB_LINEUP, 5);
        item.OnClicked(IDOK);
    });
    window.OnAdd();
    EXPECT_EQ(Stored("Equipment", 3, "Equip-Type Identifier"), "8");
    EXPECT_EQ(Stored("Equipment", 3, "Weight"), "2/40.05");

    // Editing the stored row splits "2/40.05" back into a weight field of "2" and a capacity field
    // of "40.05".
    user.Then([](CRecordDialog& item) {
        EXPECT_EQ(item.Controls().caption, "Edit Equipment");
        EXPECT_TRUE(item.Controls()[IDC_CONTAINER].checked);
        EXPECT_FALSE(item.Controls()[IDC_STANDARD_EQUIPMENT].checked);
        EXPECT_TRUE(CapacityShown(item));
        EXPECT_EQ(TextOf(item, IDC_ITEM_WEIGHT), "2");
        EXPECT_EQ(TextOf(item, IDC_CAPACITY), "40.05");
        EXPECT_EQ(Selected(item, IDC_TECH_LEVEL), "7");
        // Made standard equipment, it gives up its capacity.
        item.OnClicked(IDC_STANDARD_EQUIPMENT);
        EXPECT_FALSE(CapacityShown(item));
        item.OnClicked(IDOK);
    });
    window.OnEdit();
    // Standard equipment stores type "6" and the weight without its former capacity.
    EXPECT_EQ(Stored("Equipment", 3, "Equip-Type Identifier"), "6");
    EXPECT_EQ(Stored("Equipment", 3, "Weight"), "2");
}

// Five hundredths up give 0.05, and one tenth down would make it -0.05, so the capacity stops at
// 0; after one step up, switching to standard and back still shows "1".
TEST_F(RecordDialogTest, TheCapacityNeverGoesBelowZeroAndIsKeptWhileHidden) {
    auto item = Open<CAddEquipmentDlg>(AddRequest(RecordKind::Equipment, 2));
    item->OnClicked(IDC_CONTAINER);
    Arrow(*item, IDC_CAPACITY_HUNDREDTHS, SB_LINEUP, 5);
    Arrow(*item, IDC_CAPACITY_TENTHS, SB_LINEDOWN);
    EXPECT_EQ(TextOf(*item, IDC_CAPACITY), "0");
    Arrow(*item, IDC_CAPACITY_ONES, SB_LINEUP);
    item->OnClicked(IDC_STANDARD_EQUIPMENT);
    item->OnClicked(IDC_CONTAINER);
    EXPECT_EQ(TextOf(*item, IDC_CAPACITY), "1");
}

// The fixture's backpack is a container whose [Weight] holds no "/": the whole text is
// its weight, and it has no capacity.
TEST_F(RecordDialogTest, AContainerWeightWithoutASlashIsAllWeight) {
    // Row 1 of the fixture must be the backpack, since the row checked below is row 1.
    window.ChooseTable("EQUIPMENT");
    ASSERT_EQ(window.Value(1), "Backpack");
    user.Then([](CRecordDialog& item) {
        EXPECT_EQ(TextOf(item, IDC_ITEM_WEIGHT), "10");
        EXPECT_EQ(TextOf(item, IDC_CAPACITY), "0");
        item.OnClicked(IDOK);
    });
    window.OnEdit();
    // Written back as a container, the weight gains "/0" for its empty capacity.
    EXPECT_EQ(Stored("Equipment", 1, "Weight"), "10/0");
    EXPECT_EQ(ReadContainerWeight("12.5/30").weight, 12.5);
    EXPECT_EQ(ReadContainerWeight("12.5/30").capacity, 30.0);
}

// Each step fills the field the previous message asked for, so OK asks for description, category
// and tech level in that order.
TEST_F(RecordDialogTest, TheEquipmentDialogAsksForItsRequiredFieldsInOrder) {
    auto item = Open<CAddEquipmentDlg>(AddRequest(RecordKind::Equipment, 2));
    ExpectAskedInOrder(*item, {
        {[](CRecordDialog&) {}, "Please enter a Description!", IDC_DESCRIPTION},
        {[](CRecordDialog& d) { d.SetText(IDC_DESCRIPTION, "Lantern"); }, "Please enter a Category!", IDC_CATEGORY},
        {[](CRecordDialog& d) { Pick(d, IDC_CATEGORY, "All"); }, "Please enter the Tech-Level!", IDC_TECH_LEVEL},
    });
    Pick(*item, IDC_TECH_LEVEL, "0");
    item->OnClicked(IDOK);
    EXPECT_TRUE(item->Ended());
    // With no weight entered, "0" is stored.
    EXPECT_EQ(Stored("Equipment", 3, "Weight"), "0");
}

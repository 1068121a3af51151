// Enhancements and limitations: the kind by the value's sign, identity, copies, display
// names from the modifier tables, and the summing of modifier lists that every holder
// applies.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/enhancement.h"
#include "model_db_fixture.h"
#include "platform/collections.h"

namespace {

// Sets the four fields that identity and name lookup use in these tests.
CChar_Enhancement_Limitation Modifier(LONG id, const char* description, const char* tableType, const CString& source) {
    CChar_Enhancement_Limitation modifier;
    modifier.SetID(id);
    modifier.SetDescription(description);
    modifier.SetTableType(tableType);
    modifier.SetSource(source);
    return modifier;
}

// Zero counts as an enhancement, and each negative value in the cases gives LIM.
TEST(EnhancementLimitation, TheSignOfTheValueTellsTheKind) {
    const struct {
        double value;
        const char* type;
    } cases[] = {{0.0, "ENH"}, {20.0, "ENH"}, {-0.5, "LIM"}, {-40.0, "LIM"}};
    for (const auto& c : cases) {
        CChar_Enhancement_Limitation modifier;
        modifier.SetValue(c.value);
        EXPECT_EQ(modifier.GetObjectType(), c.type) << c.value;
    }
}

TEST(EnhancementLimitation, DefaultsCountInPointsAndSlotsFollowTheRoot) {
    CChar_Enhancement_Limitation modifier;
    // A fresh modifier has cost kind 2, which the summing test below counts as points, and sub
    // version 2. ContractSlot gives 5 and 6 for the two members.
    EXPECT_EQ(modifier.GetCostKind(), 2);
    EXPECT_EQ(modifier.GetSubVersion(), 2);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Enhancement_Limitation::GetObjectType), 5);
    EXPECT_EQ(modeltest::ContractSlot(&CChar_Enhancement_Limitation::GetDatabaseDescription), 6);
}

TEST(EnhancementLimitation, IdentityIgnoresTheDetailInParentheses) {
    CChar_Enhancement_Limitation twice = Modifier(4, "Reduced Time (x2)", "ENHANCEMENTS", BOOK_5);
    CChar_Enhancement_Limitation fourTimes = Modifier(4, "Reduced Time (x4)", "ENHANCEMENTS", BOOK_5);
    fourTimes.SetValue(40);
    // Same id, table type and source make two modifiers the same, despite different detail in
    // parentheses and a value of 40. A different table, book or id, or null, does not.
    EXPECT_TRUE(twice.IsSameEnhLim(&fourTimes));

    CChar_Enhancement_Limitation otherTable = Modifier(4, "Reduced Time (x2)", "LIMITATIONS", BOOK_5);
    CChar_Enhancement_Limitation otherBook = Modifier(4, "Reduced Time (x2)", "ENHANCEMENTS", BOOK_1);
    CChar_Enhancement_Limitation otherID = Modifier(5, "Reduced Time (x2)", "ENHANCEMENTS", BOOK_5);
    EXPECT_FALSE(twice.IsSameEnhLim(&otherTable));
    EXPECT_FALSE(twice.IsSameEnhLim(&otherBook));
    EXPECT_FALSE(twice.IsSameEnhLim(&otherID));
    EXPECT_FALSE(twice.IsSameEnhLim(nullptr));
}

TEST(EnhancementLimitation, ACopyTakesEveryStoredMember) {
    CChar_Enhancement_Limitation original = Modifier(8, "Costs Fatigue", "LIMITATIONS", BOOK_5);
    original.SetValue(-10);
    original.SetCostKind(1);
    original.SetSubOption(2);
    original.SetSubTable("Flight");
    original.SetSubOptionSource(SOURCE_USERDEFINED);
    CChar_Enhancement_Limitation copy(original);
    // Compares what Store gives for the copy and the original, so a stored member that the copy
    // constructor skips shows up as a difference.
    EXPECT_EQ(modeltest::Store(&copy), modeltest::Store(&original));
}

TEST(CostModifiers, PointsAndPercentAreSummedOverBothListsAndNullsAddNothing) {
    CObArray enhancements, limitations;
    CChar_Enhancement_Limitation plusPoints, plusPercent, minusPercent;
    plusPoints.SetValue(5);
    plusPercent.SetValue(20);
    plusPercent.SetCostKind(0);
    minusPercent.SetValue(-40);
    minusPercent.SetCostKind(3);
    enhancements.Add(&plusPoints);
    enhancements.Add(&plusPercent);
    enhancements.Add(nullptr);
    limitations.Add(&minusPercent);
    // Cost kind 2 sums as points: 5. Kinds 0 and 3 sum as percent over both lists: 20 - 40 = -20.
    // The null entry and the null lists add nothing.
    const CostModifierSums sums = SumCostModifiers(&enhancements, &limitations);
    EXPECT_EQ(sums.points, 5.0);
    EXPECT_EQ(sums.percent, -20.0);
    const CostModifierSums none = SumCostModifiers(nullptr, nullptr);
    EXPECT_EQ(none.points, 0.0);
    EXPECT_EQ(none.percent, 0.0);
}

TEST(CostModifiers, APercentShareIsCappedAtMinus75AndRounded) {
    // The share is the percent of the cost, rounded: -20% of 15 is -3, -10% of 13 (-1.3) becomes
    // -1.5, and 13% of 10 (1.3) becomes 1.5. -90% is held at -75%, so a cost of 20 gives -15.
    EXPECT_EQ(CostPercentShare(0.0, 10.0), 0.0);
    EXPECT_EQ(CostPercentShare(-20.0, 15.0), -3.0);
    EXPECT_EQ(CostPercentShare(-10.0, 13.0), -1.5);
    EXPECT_EQ(CostPercentShare(-90.0, 20.0), -15.0);
    EXPECT_EQ(CostPercentShare(13.0, 10.0), 1.5);
}

TEST(CostModifiers, ACopiedListHoldsNewCopiesInOrder) {
    CObArray list;
    CChar_Enhancement_Limitation first = Modifier(1, "First", "ENHANCEMENTS", BOOK_5);
    CChar_Enhancement_Limitation second = Modifier(2, "Second", "ENHANCEMENTS", BOOK_5);
    list.Add(&first);
    list.Add(nullptr);
    list.Add(&second);
    // The copy skips the null entry and holds new objects in the original order. It belongs to the
    // caller, which deletes the elements and then the array.
    CObArray* copy = CopyModifierList(&list);
    ASSERT_EQ(copy->GetSize(), 2);
    EXPECT_NE(copy->GetAt(0), &first);
    EXPECT_EQ(static_cast<CChar_Enhancement_Limitation*>(copy->GetAt(0))->GetDescription(), "First");
    EXPECT_EQ(static_cast<CChar_Enhancement_Limitation*>(copy->GetAt(1))->GetDescription(), "Second");
    CKWZBaseObject::DeleteArrayElements(copy);
    delete copy;
}

// ---- Display names, from the fixture's rows ----

class EnhancementDisplayName : public modeltest::ModelDatabaseTest {};

TEST_F(EnhancementDisplayName, TheDescriptionOrElseTheRowsName) {
    // A set description wins. Without one, the name comes from the fixture's row for that id,
    // table type and source: "Increased Range" and "Unreliable". With a sub-option and a sub-table
    // the variant row "Winged" is used, and an id with no row gives an empty name.
    CChar_Enhancement_Limitation described = Modifier(100, "Longer Reach", "ENHANCEMENTS", BOOK_5);
    EXPECT_EQ(described.GetDisplayName(), "Longer Reach");

    CChar_Enhancement_Limitation enhancement = Modifier(100, "", "ENHANCEMENTS", BOOK_5);
    EXPECT_EQ(enhancement.GetDisplayName(), "Increased Range");
    CChar_Enhancement_Limitation limitation = Modifier(100, "", "LIMITATIONS", SOURCE_USERDEFINED);
    EXPECT_EQ(limitation.GetDisplayName(), "Unreliable");

    CChar_Enhancement_Limitation variant = Modifier(100, "", "LIMITATIONS", BOOK_5);
    variant.SetSubOption(1);
    variant.SetSubTable("Flight");
    variant.SetSubOptionSource(SOURCE_USERDEFINED);
    EXPECT_EQ(variant.GetDisplayName(), "Winged") << "a variant row of a sub-table";

    CChar_Enhancement_Limitation missing = Modifier(555, "", "ENHANCEMENTS", BOOK_5);
    EXPECT_EQ(missing.GetDisplayName(), "");
}

TEST_F(EnhancementDisplayName, TheNameIsCachedOnceFound) {
    CChar_Enhancement_Limitation enhancement = Modifier(100, "", "ENHANCEMENTS", BOOK_5);
    EXPECT_EQ(enhancement.GetDisplayName(), "Increased Range");
    // The row name, once found, stays: a description set afterwards does not change what
    // GetDisplayName returns.
    enhancement.SetDescription("Renamed");
    EXPECT_EQ(enhancement.GetDisplayName(), "Increased Range");
}

}  // namespace

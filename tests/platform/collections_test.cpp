// CObArray and CStringArray behave as the framework's arrays: a CObArray never deletes
// its elements, inserting past the end grows the array, bad indexes are refused.
#include <gtest/gtest.h>

#include "archive_test_classes.h"

namespace {

// Reads each slot as a CTestItem value, with -1 for a null slot, so the expected vectors show the
// gaps the array grows into.
std::vector<LONG> Values(const CObArray& array) {
    std::vector<LONG> out;
    for (int i = 0; i < array.GetSize(); ++i)
        out.push_back(array[i] ? static_cast<CTestItem*>(array[i])->m_nValue : -1);
    return out;
}

}  // namespace

TEST(CObArray, GrowsInsertsAndRemovesWithoutDeletingElements) {
    CTestItem a(1, "a"), b(2, "b"), c(3, "c");
    {
        CObArray array;
        EXPECT_TRUE(array.IsEmpty());
        EXPECT_EQ(array.GetUpperBound(), -1);
        EXPECT_EQ(array.Add(&a), 0);
        EXPECT_EQ(array.Add(&c), 1);
        array.InsertAt(1, &b);
        EXPECT_EQ(Values(array), (std::vector<LONG>{1, 2, 3}));
        // With three elements, inserting two copies at index 5 first grows the array to 5 with
        // null slots at 3 and 4, then puts both copies at 5 and 6, giving seven elements.
        array.InsertAt(5, &a, 2);  // past the end: null slots fill the gap
        EXPECT_EQ(Values(array), (std::vector<LONG>{1, 2, 3, -1, -1, 1, 1}));
        // Removing the two nulls at 3 and 4 leaves five elements; SetAtGrow to index 6 then grows
        // the array to seven and leaves a null at 5.
        array.RemoveAt(3, 2);
        array.SetAtGrow(6, &c);
        EXPECT_EQ(Values(array), (std::vector<LONG>{1, 2, 3, 1, 1, -1, 3}));
        array.ElementAt(5) = &b;
        array[0] = &c;
        array.SetAt(1, &a);
        EXPECT_EQ(Values(array), (std::vector<LONG>{3, 1, 3, 1, 1, 2, 3}));
        EXPECT_EQ(array.GetCount(), 7);
        // Shrinking keeps the first two slots and drops the rest without touching the objects they
        // pointed to.
        array.SetSize(2);
        EXPECT_EQ(Values(array), (std::vector<LONG>{3, 1}));
        array.RemoveAll();
        EXPECT_EQ(array.GetSize(), 0);
        array.Add(&a);
    }
    // a, b and c are still the only live test objects after the array is gone, so neither
    // RemoveAt, SetSize, RemoveAll nor the destructor deleted an element.
    EXPECT_EQ(LiveTestObjects(), 3);  // nothing was deleted by the array
}

TEST(CObArray, AppendsAndCopiesEvenFromItself) {
    CTestItem a(1, "a"), b(2, "b");
    CObArray array, other;
    array.Add(&a);
    array.Add(&b);
    // Append returns the index where the appended part starts, here the old size 2, and has to
    // read its source before growing when source and target are one array.
    EXPECT_EQ(array.Append(array), 2);
    EXPECT_EQ(Values(array), (std::vector<LONG>{1, 2, 1, 2}));
    // Inserting the array into itself at index 1 puts a copy of all four old elements there:
    // {1,2,1,2} becomes {1, 1,2,1,2, 2,1,2}.
    array.InsertAt(1, &array);
    EXPECT_EQ(Values(array), (std::vector<LONG>{1, 1, 2, 1, 2, 2, 1, 2}));
    // The inserted value is read from the very array the insertion grows and shifts, and the front
    // element must still come out as item 1.
    array.InsertAt(0, array[1], 2);  // the element comes from the array itself
    EXPECT_EQ(Values(array).front(), 1);
    other.Copy(array);
    EXPECT_EQ(Values(other), Values(array));
    // Copying an array onto itself must leave it unchanged rather than emptying it first.
    other.Copy(other);
    EXPECT_EQ(Values(other), Values(array));
}

TEST(CObArray, RefusesIndexesOutsideTheArray) {
    CTestItem a(1, "a");
    CObArray array;
    array.Add(&a);
    EXPECT_THROW(array.GetAt(1), std::out_of_range);
    EXPECT_THROW(array.GetAt(-1), std::out_of_range);
    EXPECT_THROW(array.SetAt(1, &a), std::out_of_range);
    // Removing two elements from index 0 overruns a one-element array and is refused as a whole.
    EXPECT_THROW(array.RemoveAt(0, 2), std::out_of_range);
    EXPECT_THROW(array.RemoveAt(-1), std::out_of_range);
    EXPECT_THROW(array.SetSize(-1), std::out_of_range);
    EXPECT_THROW(array.InsertAt(-1, &a), std::out_of_range);
    // None of the refused calls changed the array.
    EXPECT_EQ(array.GetSize(), 1);
}

TEST(CObArray, IsASerialClassOfSchemaZero) {
    const CRuntimeClass* cls = RUNTIME_CLASS(CObArray);
    EXPECT_STREQ(cls->m_lpszClassName, "CObArray");
    EXPECT_EQ(cls->m_wSchema, 0u);
    // FromName looks the class up by its registered name and returns the same descriptor that
    // RUNTIME_CLASS gives.
    EXPECT_EQ(CRuntimeClass::FromName("CObArray"), cls);
    EXPECT_EQ(CRuntimeClass::FromName("CStringArray"), RUNTIME_CLASS(CStringArray));
    // CreateObject builds a new instance that the caller owns and must delete.
    CObject* created = CRuntimeClass::FromName("CStringArray")->CreateObject();
    EXPECT_TRUE(created->IsKindOf(RUNTIME_CLASS(CStringArray)));
    delete created;
}

TEST(CStringArray, HoldsCopiesOfTexts) {
    CStringArray texts;
    CString text("Thick Fur PD+1");
    texts.Add(text);
    // Changing the source after Add leaves the stored element as it was, because the array holds
    // its own copy.
    text = "changed";
    texts.InsertAt(0, "first");
    // Growing to index 3 from two elements leaves index 2 as an empty text.
    texts.SetAtGrow(3, "last");
    ASSERT_EQ(texts.GetSize(), 4);
    EXPECT_EQ(texts[0], "first");
    EXPECT_EQ(texts[1], "Thick Fur PD+1");
    EXPECT_EQ(texts[2], "");
    EXPECT_EQ(texts.GetAt(3), "last");
    // ElementAt gives a reference, so += edits the stored text in place.
    texts.ElementAt(2) += "middle";
    EXPECT_EQ(texts[2], "middle");
    CStringArray copy;
    copy.Copy(texts);
    copy.Append(texts);
    EXPECT_EQ(copy.GetSize(), 8);
    EXPECT_EQ(copy[7], "last");
    EXPECT_THROW(texts.GetAt(4), std::out_of_range);
}

// The model's root: its type code, its virtual slot, and the emptying of owned arrays.
#include <gtest/gtest.h>

#include "archive_helpers.h"
#include "model/base_object.h"
#include "platform/collections.h"

namespace {

// Counts its deletions, to see what an emptying deletes.
class CountedObject : public CKWZBaseObject {
public:
    // Holds a reference to a counter owned by the test, which must outlive the object. The
    // destructor adds one, so the test can count what an emptying deletes.
    explicit CountedObject(int& deletions) : m_deletions(deletions) {}
    ~CountedObject() override { ++m_deletions; }

private:
    int& m_deletions;
};

TEST(BaseObject, IsBASEAndSerializable) {
    CKWZBaseObject object;
    EXPECT_EQ(object.GetObjectType(), "BASE");
    EXPECT_STREQ(object.GetRuntimeClass()->m_lpszClassName, "CKWZBaseObject");
    EXPECT_EQ(object.GetRuntimeClass()->m_wSchema, 0u);
    EXPECT_TRUE(CRuntimeClass::FromName("CKWZBaseObject"));
}

// ContractSlot reads virtual slot numbers from pointers to members. CObject's virtuals take 0 to 4
// and GetObjectType must come right after them at 5. The x86 form is required, so other machines
// skip.
TEST(BaseObject, GetObjectTypeTakesTheSlotAfterCObjectsFive) {
#if defined(__x86_64__) || defined(__i386__)
    EXPECT_EQ(modeltest::ContractSlot(&CObject::GetRuntimeClass), 0);
    EXPECT_EQ(modeltest::ContractSlot(&CObject::Serialize), 2);
    EXPECT_EQ(modeltest::ContractSlot(&CObject::Dump), 4);
    EXPECT_EQ(modeltest::ContractSlot(&CKWZBaseObject::GetObjectType), 5);
#else
    GTEST_SKIP() << "slot numbers are read from the x86 form of pointers to members";
#endif
}

TEST(BaseObject, StoredPartIsEmpty) {
    CKWZBaseObject object;
    auto loaded = modeltest::RoundTrip(object);
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->GetObjectType(), "BASE");
}

TEST(DeleteArrayElements, EmptyArrayStaysEmpty) {
    CObArray array;
    CKWZBaseObject::DeleteArrayElements(&array);
    EXPECT_EQ(array.GetSize(), 0);
}

// The two objects are deleted, the null entry is passed over without a deletion, and the array
// ends with no entries at all.
TEST(DeleteArrayElements, DeletesEveryElementAndRemovesNullEntries) {
    int deletions = 0;
    CObArray array;
    array.Add(new CountedObject(deletions));
    array.Add(nullptr);
    array.Add(new CountedObject(deletions));
    CKWZBaseObject object;
    object.DeleteArrayElements(&array);  // callable on any model object, as owners do
    EXPECT_EQ(deletions, 2);
    EXPECT_EQ(array.GetSize(), 0);
}

// A null array must simply be returned from; the test passes if nothing fails.
TEST(DeleteArrayElements, NullArrayIsLeftAlone) { CKWZBaseObject::DeleteArrayElements(nullptr); }

}  // namespace

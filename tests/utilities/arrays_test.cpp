// Emptying arrays of owned objects.
#include <gtest/gtest.h>

#include "KWZUtilities.h"
#include "platform/collections.h"

namespace {

// Counts its destructions, so a test sees which elements were deleted.
class Counted : public CObject {
public:
    explicit Counted(int* deletions) : m_deletions(deletions) {}
    ~Counted() override { ++*m_deletions; }

private:
    int* m_deletions;
};

TEST(DeallocateArrayElements, DeletesEveryElementAndLeavesTheArrayEmpty) {
    int deletions = 0;
    CObArray array;
    for (int i = 0; i < 3; ++i) array.Add(new Counted(&deletions));
    array.Add(nullptr);  // removed, not deleted
    array.InsertAt(1, static_cast<CObject*>(nullptr));
    DeallocateArrayElements(&array);
    EXPECT_EQ(deletions, 3);
    EXPECT_EQ(array.GetSize(), 0);
}

TEST(DeallocateArrayElements, LeavesAnEmptyOrMissingArrayAlone) {
    CObArray array;
    DeallocateArrayElements(&array);
    EXPECT_EQ(array.GetSize(), 0);
    DeallocateArrayElements(nullptr);
}

}  // namespace

// The umbrella header stands on its own: every platform type is reachable through it.
#include "platform/platform.h"

#include <gtest/gtest.h>

TEST(PlatformHeader, BringsInTheFrameworkTypes) {
    CMemFile file;
    CArchive ar(&file, CArchive::store);
    CStringArray texts;
    texts.Add("x");
    ar << &texts;
    ar.Close();
    EXPECT_GT(file.GetLength(), 0u);
}

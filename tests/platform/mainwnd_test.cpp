// The host's main-window options: read live from the structure the host registered.
#include <gtest/gtest.h>

#include "platform/mainwnd.h"

namespace {

TEST(MainWndOptions, ReadTheRegisteredBytesAndZeroWithoutHost) {
    KWZMainWndOptions none = AfxGetMainWndOptions();
    EXPECT_EQ(none.m_bSpecialCalc, 0);
    EXPECT_EQ(none.m_bLocation, 0);

    KWZMainWndOptions host{1, 0};
    AfxSetMainWndOptions(&host);
    EXPECT_EQ(AfxGetMainWndOptions().m_bSpecialCalc, 1);
    host.m_bSpecialCalc = 2;  // the host changes its option later: the new value is read
    host.m_bLocation = 1;
    EXPECT_EQ(AfxGetMainWndOptions().m_bSpecialCalc, 2);
    EXPECT_EQ(AfxGetMainWndOptions().m_bLocation, 1);

    AfxSetMainWndOptions(nullptr);
    EXPECT_EQ(AfxGetMainWndOptions().m_bSpecialCalc, 0);
    EXPECT_EQ(AfxGetMainWndOptions().m_bLocation, 0);
}

}  // namespace

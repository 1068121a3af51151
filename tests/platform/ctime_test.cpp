// CTime reads a moment as the local calendar time.
#include <ctime>
#include <optional>
#include <string>

#include <gtest/gtest.h>

#include "platform/ctime.h"
#include "support/scoped_env.h"

namespace {

// Makes the time zone the given one for the scope.
class ScopedTimeZone {
public:
    explicit ScopedTimeZone(const char* tz) {
        m_env.emplace("TZ", std::string(tz));
        tzset();
    }
    ~ScopedTimeZone() {
        m_env.reset();
        tzset();
    }

private:
    std::optional<kwztest::ScopedEnv> m_env;
};

TEST(CTime, FieldsAreLocalCalendarTime) {
    const std::time_t leapDay = 951782400;  // 2000-02-29 00:00:00 UTC
    {
        ScopedTimeZone utc("UTC0");
        CTime t(leapDay);
        EXPECT_EQ(t.GetYear(), 2000);
        EXPECT_EQ(t.GetMonth(), 2);
        EXPECT_EQ(t.GetDay(), 29);
        EXPECT_EQ(t.GetHour(), 0);
        EXPECT_EQ(t.GetMinute(), 0);
        EXPECT_EQ(t.GetSecond(), 0);
        EXPECT_EQ(t.GetTime(), leapDay);
    }
    {
        ScopedTimeZone westOfUtc("XST5");  // five hours behind UTC: still the 28th
        CTime t(leapDay + 59);
        EXPECT_EQ(t.GetMonth(), 2);
        EXPECT_EQ(t.GetDay(), 28);
        EXPECT_EQ(t.GetHour(), 19);
        EXPECT_EQ(t.GetSecond(), 59);
    }
}

TEST(CTime, CurrentTimeIsNow) {
    std::time_t before = std::time(nullptr);
    std::time_t now = CTime::GetCurrentTime().GetTime();
    std::time_t after = std::time(nullptr);
    EXPECT_LE(before, now);
    EXPECT_LE(now, after);
}

}  // namespace

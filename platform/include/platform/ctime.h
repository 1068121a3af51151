// CTime: a moment in seconds since 1970, read as the local calendar time.
#pragma once
#include <ctime>

#include "platform/api.h"

class KWZ_PLATFORM_API CTime {
public:
    CTime() = default;
    explicit CTime(std::time_t time) : m_time(time) {}

    static CTime GetCurrentTime();
    std::time_t GetTime() const { return m_time; }

    // Local calendar fields: the four-digit year, month 1-12, day 1-31, hour 0-23,
    // minute and second 0-59. A moment the system cannot convert reads as 1 January 1970, 0:00:00.
    int GetYear() const;
    int GetMonth() const;
    int GetDay() const;
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;

private:
    std::tm LocalTm() const;

    std::time_t m_time = 0;
};

// CTime's calendar fields, in local time.
#include "platform/ctime.h"

CTime CTime::GetCurrentTime() { return CTime(std::time(nullptr)); }

std::tm CTime::LocalTm() const {
    std::tm tm{};
    // If the time cannot be converted, the fields of 1 January 1970 are used, so the getters still
    // return a valid date.
    if (!localtime_r(&m_time, &tm)) {
        tm = std::tm{};
        tm.tm_year = 70;
        tm.tm_mday = 1;
    }
    return tm;
}

// Each getter converts the stored time again; tm_year counts from 1900 and tm_mon from 0.
int CTime::GetYear() const { return LocalTm().tm_year + 1900; }
int CTime::GetMonth() const { return LocalTm().tm_mon + 1; }
int CTime::GetDay() const { return LocalTm().tm_mday; }
int CTime::GetHour() const { return LocalTm().tm_hour; }
int CTime::GetMinute() const { return LocalTm().tm_min; }
int CTime::GetSecond() const { return LocalTm().tm_sec; }

// Months and today's date in words.
#include "KWZUtilities.h"
#include "platform/ctime.h"

namespace {

// Indexed by month minus one, so the twelve names must stay in calendar order.
constexpr const char* kMonthNames[] = {"January", "February", "March",     "April",   "May",      "June",
                                       "July",    "August",   "September", "October", "November", "December"};

}  // namespace

CString GetMonthStr(int month) {
    // Checked first, because 0, 13 or a negative month would index outside the twelve names.
    if (month < 1 || month > 12) return CString();
    return kMonthNames[month - 1];
}

CString GetCreationDate() {
    CTime now = CTime::GetCurrentTime();
    // Month 4, day 5, year 2000 gives "April 5, 2000", with no leading zero on the day.
    return GetMonthStr(now.GetMonth()) + " " + InttoString(now.GetDay(), 0) + ", " + InttoString(now.GetYear(), 0);
}

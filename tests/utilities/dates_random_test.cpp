// Months and dates in words, and random numbers from the runtime library's generator.
#include <gtest/gtest.h>

#include <ctime>

#include "KWZUtilities.h"
#include "platform/crt.h"
#include "platform/ctime.h"

namespace {

TEST(GetMonthStr, NamesTheTwelveMonthsAndNothingElse) {
    const char* names[] = {"January", "February", "March",     "April",   "May",      "June",
                           "July",    "August",   "September", "October", "November", "December"};
    for (int month = 1; month <= 12; ++month) EXPECT_EQ(GetMonthStr(month), names[month - 1]);
    // Anything outside 1 to 12, zero and negative numbers included, gives an empty name.
    for (int month : {0, 13, -1, 100}) EXPECT_EQ(GetMonthStr(month), "") << month;
}

// Builds the expected text on its own; %d writes the day with no leading zero, so the fifth
// appears as 5, not 05.
CString DateInWords(const CTime& time) {
    CString text;
    text.Format("%s %d, %d", GetMonthStr(time.GetMonth()), time.GetDay(), time.GetYear());
    return text;
}

TEST(GetCreationDate, WritesTodayInWordsWithoutALeadingZero) {
    CString before = DateInWords(CTime::GetCurrentTime());
    CString date = GetCreationDate();
    CString after = DateInWords(CTime::GetCurrentTime());
    // The two clock readings bracket the call, so the test passes whichever side of a day change
    // the call falls on.
    EXPECT_TRUE(date == before || date == after) << date;  // midnight may pass in between
}

// Calling this reseeds and draws, which changes the generator's state; callers reseed afterwards
// before comparing.
int FirstDrawAfterSeed(unsigned seed) {
    crt_srand(seed);
    return crt_rand();
}

TEST(GenerateRandomNumber, ReturnsTheFirstDrawWhenTheRangeHoldsEveryDraw) {
    int first = FirstDrawAfterSeed(12345);
    crt_srand(12345);
    // With a range that holds every draw the generator gives, no draw is rejected, so the result
    // is the first draw after seed 12345.
    EXPECT_EQ(GenerateRandomNumber(0, 32767), first);
}

TEST(GenerateRandomNumber, DrawsUntilTheValueLiesInTheRange) {
    crt_srand(1);
    // A range of one value can only give that value.
    EXPECT_EQ(GenerateRandomNumber(5, 5), 5);
    for (int i = 0; i < 200; ++i) {
        int value = GenerateRandomNumber(3, 18);
        EXPECT_GE(value, 3);
        EXPECT_LE(value, 18);
    }
}

TEST(GenerateRandomNumber, MakesRangesOutsideTheGeneratorSafe) {
    crt_srand(7);
    // Swapped ends are treated as the range 1 to 10.
    int value = GenerateRandomNumber(10, 1);  // the ends are swapped
    EXPECT_GE(value, 1);
    EXPECT_LE(value, 10);
    value = GenerateRandomNumber(-5, 3);      // only 0..3 can be drawn
    EXPECT_GE(value, 0);
    EXPECT_LE(value, 3);

    // A range the generator never reaches answers its nearest end without drawing.
    crt_srand(99);
    // The expected next draw is computed first and the generator reseeded, so the check at the end
    // shows that the two out-of-reach ranges drew nothing.
    int expectedNext = FirstDrawAfterSeed(99);
    crt_srand(99);
    EXPECT_EQ(GenerateRandomNumber(40000, 50000), 40000);
    EXPECT_EQ(GenerateRandomNumber(-10, -5), -5);
    EXPECT_EQ(crt_rand(), expectedNext);
}

TEST(SetRandomSeed, SeedsWithTheCurrentTimeInSeconds) {
    std::time_t before = std::time(nullptr);
    SetRandomSeed();
    int draw = crt_rand();
    std::time_t after = std::time(nullptr);
    // The seconds may tick between the two readings, so a draw matching the seed from either
    // reading passes.
    EXPECT_TRUE(draw == FirstDrawAfterSeed(static_cast<unsigned>(before)) ||
                draw == FirstDrawAfterSeed(static_cast<unsigned>(after)));
}

}  // namespace

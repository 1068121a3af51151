// Text read as numbers: atoi-style readers stop at stray characters, the system's own
// digit readers skip them.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "KWZUtilities.h"

namespace {

struct IntCase {
    const char* text;
    LONG value;
};

TEST(StringtoInt, ReadsLikeAtoiAndStopsAtTheFirstStrayCharacter) {
    const IntCase cases[] = {
        {"12abc3", 12},      {"1,000", 1},          {"  -42", -42},          {"\t+7", 7},
        {"", 0},             {"abc", 0},            {"- 5", 0},              {"99999999999", 2147483647},
        {"-99999999999", -2147483647 - 1},
    };
    for (const IntCase& c : cases) EXPECT_EQ(StringtoInt(c.text), c.value) << '"' << c.text << '"';
}

TEST(StringtoLong, TakesEveryDigitOfTheFirstWordAndTheSignOfTheFirstCharacter) {
    const IntCase cases[] = {
        {"-45", -45},
        {"  78 apples", 78},
        {"(+2)", 2},
        {"1,000", 1000},
        {"12.5", 125},
        {"/20", 20},
        {"12/5", 125},
        {"12 34", 12},
        {"", 0},
        {"abc", 0},
        {" -5", 5},  // a blank before "-" loses the sign
        {"-2147483648", -2147483647 - 1},
        {"99999999999", 2147483647},  // saturates instead of wrapping
    };
    for (const IntCase& c : cases) EXPECT_EQ(StringtoLong(c.text), c.value) << '"' << c.text << '"';
}

struct DoubleCase {
    const char* text;
    double value;
};

TEST(StringtoDouble, ReadsWholeAndFractionDigitByDigit) {
    const DoubleCase cases[] = {
        {"12.75", 12.75},
        {"-0.5", -0.5},
        {"3.5 lbs", 3.5},
        {"1234567890.5", 1234567890.5},  // a whole part of more than 9 characters
        {"7", 7.0},
        {"1.2.3", 1.023},                // only the first "." counts
        {"1,000", 1000.0},
        {"", 0.0},
        {"5.", 5.0},
        {" 2.5", 2.5},                   // leading blanks are skipped
        {" -2.5", -2.5},
        {"123456789012345678", 123456789012345678.0},
        {"0.123456789012", 0.123456789012},
    };
    for (const DoubleCase& c : cases) EXPECT_DOUBLE_EQ(StringtoDouble(c.text), c.value) << '"' << c.text << '"';
}

TEST(StringtoDouble, ReadsBackWhatDoubletoStringWrites) {
    for (double value : {0.0, 0.5, -1.25, 12.75, 1234.56, -98765.4321, 1e15 + 0.5})
        for (LONG places : {0, 1, 2, 4}) {
            CString text = DoubletoString(value, places, 0, 0);
            EXPECT_EQ(DoubletoString(StringtoDouble(text), places, 0, 0), text) << text;
        }
}

TEST(StringtoDouble, ReadsVeryLongTextsWithoutFailing) {
    EXPECT_DOUBLE_EQ(StringtoDouble(CString("0." + std::string(100000, '9'))), 1.0);
    EXPECT_EQ(StringtoDouble(CString(std::string(100000, '9'))), HUGE_VAL);  // beyond any double
    EXPECT_EQ(StringtoDouble(CString("-" + std::string(100000, '9') + ".5")), -HUGE_VAL);
}

struct FloatCase {
    const char* text;
    float value;
};

TEST(StringtoFloat, ReadsWholeAndFractionLikeAtoi) {
    const FloatCase cases[] = {
        {"12.75", 12.75f},
        {"-1.5", -1.5f},
        {"-0.25", -0.25f},
        {"2.5 kg", 2.5f},
        {"1,000", 1.0f},          // stops at the comma
        {"7", 7.0f},
        {"-7", -7.0f},
        {"", 0.0f},
        {" 2.5", 2.5f},           // leading blanks are skipped
        {"1.2.3", 1.002f},        // the fraction text "2.3" reads 2 over three characters
        {"2.5kg", 2.005f},        // stray characters still count in the fraction's length
        {"0.1234567891234", 0.123456789f},  // at most 9 fraction characters
    };
    for (const FloatCase& c : cases) EXPECT_FLOAT_EQ(StringtoFloat(c.text), c.value) << '"' << c.text << '"';
}

}  // namespace

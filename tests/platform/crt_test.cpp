// The runtime helpers: _itoa's texts and the original generator's sequence.
#include <climits>
#include <cstring>
#include <string>

#include <gtest/gtest.h>

#include "platform/crt.h"

namespace {

TEST(Itoa, WritesEveryRadixAsTheOriginalRuntime) {
    struct Case {
        int value;
        int radix;
        const char* text;
    };
    // Outside radix 10 a negative value is written as its 32-bit unsigned pattern: -10 is
    // 4294967286, which is 37777777766 in octal.
    const Case cases[] = {
        {42, 10, "42"},
        {0, 10, "0"},
        {-305, 10, "-305"},
        {INT_MAX, 10, "2147483647"},
        {INT_MIN, 10, "-2147483648"},
        {255, 16, "ff"},
        {-1, 16, "ffffffff"},  // only radix 10 writes a sign
        {-10, 8, "37777777766"},
        {5, 2, "101"},
        {INT_MIN, 2, "10000000000000000000000000000000"},
        {-1, 2, "11111111111111111111111111111111"},
        {35, 36, "z"},
        {1295, 36, "zz"},
    };
    for (const Case& c : cases) {
        // 33 bytes hold the longest text, the 32 binary digits of INT_MIN or -1, plus the
        // terminator.
        char buffer[33];
        // Filling with 'x' makes a missing terminator or a stray write show up in the comparison.
        std::memset(buffer, 'x', sizeof buffer);
        EXPECT_EQ(_itoa(c.value, buffer, c.radix), buffer);
        EXPECT_STREQ(buffer, c.text) << c.value << " radix " << c.radix;
    }
}

// A radix outside 2..36 still terminates the buffer, leaving an empty text, and the buffer is
// returned.
TEST(Itoa, UnsupportedRadixGivesTheEmptyText) {
    for (int radix : {-2, 0, 1, 37}) {
        char buffer[33] = "untouched";
        EXPECT_EQ(_itoa(10, buffer, radix), buffer);
        EXPECT_STREQ(buffer, "") << "radix " << radix;
    }
    // A null buffer is returned as given, with nothing written.
    EXPECT_EQ(_itoa(10, nullptr, 10), nullptr);
}

TEST(CrtRand, SeedOneGivesTheOriginalSequence) {
    // The five values after seeding with 1 pin down the exact sequence of the generator.
    crt_srand(1);
    for (int expected : {41, 18467, 6334, 26500, 19169}) EXPECT_EQ(crt_rand(), expected);
}

TEST(CrtRand, ReseedingRepeatsTheSequenceAndDrawsStayInRange) {
    crt_srand(12345);
    int first[8];
    for (int& v : first) v = crt_rand();
    crt_srand(12345);
    for (int v : first) EXPECT_EQ(crt_rand(), v);

    crt_srand(0xDEADBEEF);
    bool sawLowest = false, sawHighest = false;
    // Over 1,048,576 draws every value stays within 0..CRT_RAND_MAX, and both ends are reached at
    // least once.
    for (int i = 0; i < 1 << 20; ++i) {
        int v = crt_rand();
        ASSERT_GE(v, 0);
        ASSERT_LE(v, CRT_RAND_MAX);
        sawLowest |= v == 0;
        sawHighest |= v == CRT_RAND_MAX;
    }
    EXPECT_TRUE(sawLowest);
    EXPECT_TRUE(sawHighest);
}

}  // namespace

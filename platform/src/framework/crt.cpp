// _itoa and the original runtime's random-number generator.
#include "platform/crt.h"

#include <cstdint>

namespace {

// Shared by crt_rand and crt_srand; because it starts at 1, the numbers drawn before any crt_srand
// call match those drawn after crt_srand(1).
uint32_t g_randState = 1;

}  // namespace

char* _itoa(int value, char* buffer, int radix) {
    if (!buffer) return buffer;
    if (radix < 2 || radix > 36) {
        buffer[0] = '\0';
        return buffer;
    }
    static const char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
    // Only base 10 gets a minus sign; other bases print the value's 32-bit two's-complement
    // pattern, so _itoa(-5, buf, 16) gives "fffffffb".
    bool negative = radix == 10 && value < 0;
    uint32_t rest = static_cast<uint32_t>(value);
    if (negative) rest = 0u - rest;
    char reversed[32];
    int count = 0;
    do {
        reversed[count++] = kDigits[rest % static_cast<uint32_t>(radix)];
        rest /= static_cast<uint32_t>(radix);
    } while (rest != 0);
    char* out = buffer;
    if (negative) *out++ = '-';
    while (count > 0) *out++ = reversed[--count];
    *out = '\0';
    return buffer;
}

int crt_rand() {
    g_randState = g_randState * 214013u + 2531011u;
    // Keeps bits 16 to 30 of the new state, so results lie in 0..32767.
    return static_cast<int>((g_randState >> 16) & 0x7FFF);
}

void crt_srand(unsigned seed) { g_randState = seed; }

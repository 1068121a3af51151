// Random numbers from the runtime library's generator, shared with the host.
#include <algorithm>
#include <ctime>
#include <utility>

#include "KWZUtilities.h"
#include "platform/crt.h"

void SetRandomSeed() { crt_srand(static_cast<unsigned>(std::time(nullptr))); }

int GenerateRandomNumber(int low, int high) {
    if (low > high) std::swap(low, high);
    // A range the generator never reaches gives its end nearest to the generator's range.
    if (low > CRT_RAND_MAX) return low;
    if (high < 0) return high;
    low = std::max(low, 0);
    high = std::min(high, CRT_RAND_MAX);
    // Draws outside the range are thrown away, so every value in it is equally likely;
    // the generator gives every value of 0..CRT_RAND_MAX within its period, so this ends.
    for (;;) {
        int draw = crt_rand();
        if (draw >= low && draw <= high) return draw;
    }
}

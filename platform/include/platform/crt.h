// The C-runtime helpers the original runtime library offered and Linux lacks.
#pragma once
#include "platform/api.h"

// Writes value in the radix (2 to 36, digits beyond 9 as lower-case letters) into buffer,
// ended by a NUL, and returns buffer. Radix 10 writes negative values with "-"; any other
// radix writes the value's 32-bit two's-complement pattern, as unsigned. The buffer must
// hold 33 characters (32 binary digits and the NUL). An unsupported radix leaves the
// empty text; a null buffer is returned untouched.
KWZ_PLATFORM_API char* _itoa(int value, char* buffer, int radix);

// The original runtime's random-number generator, one per process (as the runtime library
// was one for the host): state := state * 214013 + 2531011 (32-bit), draw := bits 16-30.
// The state starts as if seeded with 1.
inline constexpr int CRT_RAND_MAX = 0x7FFF;
KWZ_PLATFORM_API int crt_rand();  // 0 .. CRT_RAND_MAX
KWZ_PLATFORM_API void crt_srand(unsigned seed);

// Running a look-up once for each of its allocations failing in turn, and what each run
// must come to, for the look-up tests of this program.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "failing_allocations.h"
#include "platform/wintypes.h"

// The engine's own count of the memory it holds (its allocations are not operator new).
#include <sqlcipher/sqlite3.h>

namespace allocfail {

// The number of the rows of tests/fixtures/long_text_rows.sql.
constexpr LONG kRow = 100;
// Room for the text of any look-up's records (record_text.h).
constexpr size_t kTextRoom = 16 * 1024;
// The text of a look-up that found nothing.
constexpr const char* kNothing = "nothing found";

// Checks run with each of its allocations failing in turn, N = 1, 2, ... up to one past
// the count of a run without failure, and returns that count. run(failing, text) runs a
// look-up with failing armed, writes what it found into text (whose room is reserved) and
// frees it; true when it ended without std::bad_alloc. Each run either writes what a run
// without failure writes or ends with std::bad_alloc that came, and leaves nothing
// allocated, by this program's count nor by the engine's. After each run, the look-up
// runs once more without failure and then reset() brings back the state every run starts
// from: what a failed run dropped and a later one builds again (the spare buffers of the
// database layer) is no leak, but what a failed run left behind stays counted.
template <class Run, class Reset>
long CheckEveryAllocationFailing(Run&& run, Reset&& reset) {
    std::string expected, made, again;
    for (std::string* text : {&expected, &made, &again}) text->reserve(kTextRoom);
    auto settle = [&] {
        FailingAllocation unarmed(0);
        run(unarmed, again);
        reset();
    };
    {
        FailingAllocation warm(0);  // what is built on first use is not counted
        run(warm, made);
        reset();
    }
    FailingAllocation clean(0);
    const bool cleanEnded = run(clean, expected);
    reset();
    if (!cleanEnded || expected == kNothing || expected.size() >= kTextRoom) {
        ADD_FAILURE() << "without failure the look-up found: " << expected;
        return 0;
    }
    const long allocations = clean.Counted();
    for (long n = 1; n <= allocations + 1; ++n) {
        const long blocksBefore = LiveBlocks();
        const sqlite3_int64 engineBefore = sqlite3_memory_used();
        FailingAllocation failing(n);
        const bool ended = run(failing, made);
        const bool madeAsExpected = made == expected;
        settle();
        const long blocksLeft = LiveBlocks() - blocksBefore;
        const sqlite3_int64 engineLeft = sqlite3_memory_used() - engineBefore;
        const std::string at =
            "with allocation " + std::to_string(n) + " of " + std::to_string(allocations) + " failing";
        EXPECT_EQ(blocksLeft, 0) << "blocks left " << at;
        EXPECT_EQ(engineLeft, 0) << "bytes of the engine left " << at;
        if (ended)
            EXPECT_TRUE(madeAsExpected) << "found something else " << at << ":\n" << made;
        else
            EXPECT_TRUE(failing.Failed()) << "threw std::bad_alloc " << at << ", which never came";
        if (n == allocations + 1) {
            EXPECT_TRUE(ended) << at;
            EXPECT_FALSE(failing.Failed()) << "made more allocations than without failure";
        }
    }
    return allocations;
}

}  // namespace allocfail

// This program's allocation functions: large allocations fail on request, and the blocks
// alive are counted, so a test sees what an operation leaves allocated in any build.
#pragma once
#include <cstddef>

namespace appendfailure {

// While armed, every allocation of this size or more throws std::bad_alloc.
constexpr std::size_t kFailingSize = 64 * 1024;

// Makes large allocations fail for as long as it lives.
class LargeAllocationsFail {
public:
    LargeAllocationsFail();
    ~LargeAllocationsFail();
    LargeAllocationsFail(const LargeAllocationsFail&) = delete;
    LargeAllocationsFail& operator=(const LargeAllocationsFail&) = delete;
};

// How many blocks the global allocation functions have handed out and not had back.
long LiveBlocks();

}  // namespace appendfailure

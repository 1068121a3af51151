// The replaced global allocation functions (they count in a file of their own, so that
// no new-expression is inlined against them). The array and nothrow forms of the
// standard library call these.
#include "failing_allocations.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_failLarge{false};
std::atomic<long> g_liveBlocks{0};

}  // namespace

namespace appendfailure {

LargeAllocationsFail::LargeAllocationsFail() { g_failLarge = true; }
LargeAllocationsFail::~LargeAllocationsFail() { g_failLarge = false; }

long LiveBlocks() { return g_liveBlocks; }

}  // namespace appendfailure

void* operator new(std::size_t size) {
    if (g_failLarge && size >= appendfailure::kFailingSize) throw std::bad_alloc();
    void* block = std::malloc(size ? size : 1);
    if (!block) throw std::bad_alloc();
    ++g_liveBlocks;
    return block;
}

void operator delete(void* block) noexcept {
    if (!block) return;
    --g_liveBlocks;
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept { operator delete(block); }

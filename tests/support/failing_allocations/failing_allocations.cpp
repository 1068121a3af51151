// The replaced global allocation functions (they count in a file of their own, so that
// no new-expression is inlined against them). Every form is replaced, the array and
// nothrow ones too: the standard library's forward to the plain ones, but a sanitizer's
// runtime brings its own, which would neither count nor fail and would not match these.
#include "failing_allocations.h"

#include <cstdlib>
#include <new>

namespace {

// One thread: the tests run their operations on the main thread only.
bool g_armed = false;
long g_count = 0;
long g_failAt = 0;
bool g_failed = false;
long g_liveBlocks = 0;

// The next block, or null when it is the one that fails or there is no memory.
void* Allocate(std::size_t size) noexcept {
    if (g_armed && ++g_count == g_failAt) {
        g_failed = true;
        return nullptr;
    }
    void* block = std::malloc(size ? size : 1);
    if (block) ++g_liveBlocks;
    return block;
}

void Free(void* block) noexcept {
    if (!block) return;
    --g_liveBlocks;
    std::free(block);
}

}  // namespace

namespace allocfail {

void FailingAllocation::Arm(long failAt) {
    g_count = 0;
    g_failAt = failAt;
    g_failed = false;
    g_armed = true;
}

long FailingAllocation::Disarm(bool& failed) {
    g_armed = false;
    failed = failed || g_failed;
    return g_count;
}

long LiveBlocks() { return g_liveBlocks; }

}  // namespace allocfail

void* operator new(std::size_t size) {
    void* block = Allocate(size);
    if (!block) throw std::bad_alloc();
    return block;
}
void* operator new[](std::size_t size) { return operator new(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }

void operator delete(void* block) noexcept { Free(block); }
void operator delete[](void* block) noexcept { Free(block); }
void operator delete(void* block, std::size_t) noexcept { Free(block); }
void operator delete[](void* block, std::size_t) noexcept { Free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { Free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { Free(block); }

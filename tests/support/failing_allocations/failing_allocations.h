// This program's allocation functions: inside a counted span the allocations are
// numbered and the one of a chosen number fails, and the blocks alive are counted in
// every build, so a test sees what an operation leaves allocated when any one of its
// allocations fails.
#pragma once
#include <new>

namespace allocfail {

// Arms the count for one operation: the failAt-th allocation made inside Run fails (0:
// none fails, the allocations are only counted), as an allocation fails when memory runs
// out: a new-expression throws std::bad_alloc, a nothrow one gives null. Only what Run
// runs is counted, never what the test, the test framework or the sanitizer's runtime
// allocate around it.
class FailingAllocation {
public:
    explicit FailingAllocation(long failAt) : m_failAt(failAt) {}
    FailingAllocation(const FailingAllocation&) = delete;
    FailingAllocation& operator=(const FailingAllocation&) = delete;

    // Runs operation counted; false when it ended with std::bad_alloc.
    template <class Operation>
    bool Run(Operation&& operation) {
        Arm(m_failAt);
        try {
            operation();
        } catch (const std::bad_alloc&) {
            m_counted += Disarm(m_failed);
            return false;
        }
        m_counted += Disarm(m_failed);
        return true;
    }

    long Counted() const { return m_counted; }  // the allocations made inside Run
    bool Failed() const { return m_failed; }    // whether the failAt-th came

private:
    static void Arm(long failAt);
    static long Disarm(bool& failed);

    long m_failAt;
    long m_counted = 0;
    bool m_failed = false;
};

// How many blocks the global allocation functions have handed out and not had back.
long LiveBlocks();

}  // namespace allocfail

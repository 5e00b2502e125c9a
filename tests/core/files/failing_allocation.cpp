/*
 * Replaces the global operator new with one that counts calls while armed and throws at a chosen
 * count. The testutil functions arm, disarm and read it through atomics that all threads share.
 */
#include "failing_allocation.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> g_counting{false};
std::atomic<long> g_count{0};
std::atomic<long> g_failAt{0};  // 0: nothing fails
std::atomic<bool> g_failed{false};

}  // namespace

void* operator new(std::size_t size)
{
    if (g_counting.load(std::memory_order_relaxed)) {
        // fetch_add gives the old count, so the first allocation is 1 and a g_failAt of 0 never
        // matches.
        const long n = g_count.fetch_add(1) + 1;
        if (n == g_failAt.load()) {
            g_failAt = 0;
            g_failed = true;
            throw std::bad_alloc();
        }
    }
    if (void* p = std::malloc(size ? size : 1)) return p;
    throw std::bad_alloc();
}
void operator delete(void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }

namespace testutil {

void failAllocation(long n)
{
    g_failed = false;
    g_count = 0;
    g_failAt = n;
    // Set last, once count and target are in place.
    g_counting = true;
}

bool allocationFailed()
{
    g_counting = false;
    g_failAt = 0;
    return g_failed.exchange(false);
}

long allocationsOf(const std::function<void()>& f)
{
    failAllocation(0);
    f();
    g_counting = false;
    return g_count;
}

}  // namespace testutil

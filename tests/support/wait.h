#pragma once
// Waiting for what a test cannot release itself: a window the X server
// exposes, a folder Qt's model reads on a thread of its own, a program
// started on its own, a call that returns at once unless it blocks for ever.
// The outcome is the condition's: the bound only ends a wait that would
// never end, far beyond what a slow, loaded machine takes.
#include <QCoreApplication>
#include <QDeadlineTimer>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

namespace korvel::testing {

inline constexpr int kLastResortMs = 60000;

// Lets events run until `done` holds; false when it never did.
template <class Done>
bool waitUntil(Done done)
{
    const QDeadlineTimer limit(kLastResortMs);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs `act` on this thread; a watcher waits for it to return. A call that
// blocks where it should return at once (a pause that was to be skipped, an
// open of a pipe without a writer) cannot be interrupted, so when the bound
// passes the watcher names `what` and ends the test program as failed: the
// test fails on its own, long before any time limit of the run.
template <class Act>
void returnsWithinBound(const char* what, Act act)
{
    std::mutex m;
    std::condition_variable returned;
    bool done = false;
    std::thread watcher([&] {
        std::unique_lock<std::mutex> lock(m);
        if (returned.wait_for(lock, std::chrono::milliseconds(kLastResortMs), [&] { return done; })) return;
        std::fprintf(stderr, "FAILED: %s did not return within %d ms\n", what, kLastResortMs);
        std::fflush(stderr);
        std::_Exit(EXIT_FAILURE);
    });
    act();
    {
        const std::lock_guard<std::mutex> lock(m);
        done = true;
    }
    returned.notify_one();
    watcher.join();
}

}  // namespace korvel::testing

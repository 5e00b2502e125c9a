#include "core/stats/at_once.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <system_error>
#include <thread>
#include <vector>

namespace stats {
namespace {

// Set on a thread while it runs a part: work it splits again stays on it.
thread_local bool g_inPart = false;

using Clock = std::chrono::steady_clock;

// One piece of work: its parts are taken in turn by whichever thread asks
// first, so the caller never waits for a helper to wake.
struct Job {
    const std::function<void(std::size_t)>* part = nullptr;
    std::size_t count = 0;
    std::atomic<std::size_t> next{0};
    std::atomic<std::size_t> ended{0};
    std::vector<std::exception_ptr> errors;

    // Runs parts until none is left to take; returns how many it ran.
    std::size_t take()
    {
        std::size_t ran = 0;
        for (std::size_t k; (k = next.fetch_add(1)) < count; ++ran) {
            try {
                (*part)(k);
            } catch (...) {
                errors[k] = std::current_exception();
            }
            ended.fetch_add(1);
        }
        return ran;
    }
};

// Helpers that wait for work a short while awake, then asleep. The work
// split comes in bursts (the packing, then both columns described, then
// both ranked, a millisecond apart): awake, they take a part at once, and
// the caller waits for the last part awake too; a thread that slept would
// have to be woken by a busy machine first.
class Helpers {
public:
    static Helpers& get()
    {
        static Helpers h;
        return h;
    }

    // Whether work split now would find helpers: there are some, and the
    // machine did not lately keep them from the work.
    bool atHand()
    {
        const std::unique_lock<std::mutex> caller(callers_, std::try_to_lock);
        return !threads_.empty() && caller.owns_lock() && Clock::now() >= aloneUntil_;
    }

    void run(std::size_t count, const std::function<void(std::size_t)>& part)
    {
        // One piece of work at a time: another caller's does its parts itself.
        std::unique_lock<std::mutex> caller(callers_, std::try_to_lock);
        if (count < 2 || g_inPart || threads_.empty() || !caller.owns_lock() || Clock::now() < aloneUntil_) {
            runAlone(count, part);
            return;
        }
        Job job;
        job.part = &part;
        job.count = count;
        job.errors.assign(count, nullptr);
        job_.store(&job);
        generation_.fetch_add(1);
        {
            const std::lock_guard<std::mutex> l(m_);
            if (sleeping_ > 0) wake_.notify_all();
        }
        g_inPart = true;
        const Clock::time_point start = Clock::now();
        const std::size_t own = job.take();
        const Clock::time_point ownDone = Clock::now();
        g_inPart = false;
        waitUntil([&] { return job.ended.load() == count; });
        // A machine busier than its cores gives the helpers no core while
        // they hold a part: once the work took as long as it would have
        // alone, the caller does its parts alone for a while. (Helpers that
        // only woke too late to take a part cost nothing.)
        if (own > 0 && own < count) {
            const Clock::time_point end = Clock::now();
            if ((end - start) * own >= (ownDone - start) * count) aloneUntil_ = end + std::chrono::milliseconds(250);
        }
        // No helper may still hold the job once this returns: one that took
        // it before it was withdrawn is counted in inside_ until it lets go.
        job_.store(nullptr);
        waitUntil([&] { return inside_.load() == 0; });
        for (const std::exception_ptr& e : job.errors)
            if (e) std::rethrow_exception(e);
    }

    ~Helpers()
    {
        {
            const std::lock_guard<std::mutex> l(m_);
            stop_ = true;
        }
        wake_.notify_all();
        for (std::thread& t : threads_) t.join();
    }

private:
    Helpers()
    {
        // Three helpers at most: the work split this way is a few
        // milliseconds long, and the machine is rarely the program's alone.
        const unsigned cores = std::thread::hardware_concurrency();
        const unsigned helpers = cores > 1 ? std::min(cores - 1, 3u) : 0u;
        try {
            for (unsigned i = 0; i < helpers; ++i) threads_.emplace_back([this] { work(); });
        } catch (const std::system_error&) {
            // No thread to be had: the caller does every part itself.
        }
    }

    static void runAlone(std::size_t count, const std::function<void(std::size_t)>& part)
    {
        std::exception_ptr first;
        for (std::size_t k = 0; k < count; ++k) {
            try {
                part(k);
            } catch (...) {
                if (!first) first = std::current_exception();
            }
        }
        if (first) std::rethrow_exception(first);
    }

    // The caller's wait for the helpers' last parts, awake: they are short.
    // A yield, not a spin on the core: on a machine busier than its cores
    // the helper it waits for may need that very core.
    template <class Done>
    static void waitUntil(Done done)
    {
        while (!done()) std::this_thread::yield();
    }

    void work()
    {
        g_inPart = true;
        std::uint64_t seen = generation_.load();
        for (;;) {
            // Awake a little while for the next piece of work, then asleep.
            const Clock::time_point until = Clock::now() + std::chrono::microseconds(150);
            bool fresh = false;
            while (!(fresh = generation_.load() != seen)) {
                if (Clock::now() > until) break;
                std::this_thread::yield();
            }
            if (!fresh) {
                std::unique_lock<std::mutex> l(m_);
                ++sleeping_;
                wake_.wait(l, [&] { return stop_ || generation_.load() != seen; });
                --sleeping_;
                if (stop_) return;
            }
            seen = generation_.load();
            inside_.fetch_add(1);
            if (Job* job = job_.load()) job->take();
            inside_.fetch_sub(1);
        }
    }

    std::mutex callers_;
    Clock::time_point aloneUntil_;  // the caller's, under callers_
    std::atomic<Job*> job_{nullptr};
    std::atomic<std::uint64_t> generation_{0};
    std::atomic<int> inside_{0};
    std::mutex m_;
    std::condition_variable wake_;
    int sleeping_ = 0;
    bool stop_ = false;
    std::vector<std::thread> threads_;
};

}  // namespace

void atOnce(std::size_t count, const std::function<void(std::size_t)>& part) { Helpers::get().run(count, part); }

void inParts(std::size_t n, const std::function<void(std::size_t, std::size_t)>& body)
{
    const std::size_t parts = worthSplitting(n) ? partsFor(n, 4096, 4) : 1;
    if (parts == 1) {
        body(0, n);
        return;
    }
    atOnce(parts, [&](std::size_t k) { body(partStart(n, parts, k), partStart(n, parts, k + 1)); });
}

std::size_t partsFor(std::size_t n, std::size_t least, std::size_t most)
{
    const std::size_t byItems = least > 0 ? n / least : n;
    // More parts than threads: a part a helper is slow to finish (the
    // machine busy with other work) holds up only its own small share. One
    // part where no helper would take one: parts cost their joining.
    if (g_inPart || !Helpers::get().atHand()) return 1;
    return std::max<std::size_t>(1, std::min(byItems, most));
}

}  // namespace stats

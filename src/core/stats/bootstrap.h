#pragma once
// The bootstrap of the structural relationship: R resamples of the N pairs,
// drawn with replacement, each fitted by the Deming line of the full sample.
//
// One pass per resample: the five sums are taken while drawing, on the pairs
// less the full-sample means, so that they stay accurate for values near
// 999,999 with few decimals; nothing is gathered or read twice.
//
// The generator is a template parameter (anything with `double next()` on
// [0, 1)), so the run passes the program's generator and tests a fixed or
// scripted one. A generator that can jump (JumpableUniform: the program's)
// lets the replicates be made on every core with the sequence of one: each
// resample takes exactly N draws, so replicate i starts from the state after
// i·N draws. Slopes, intercepts, their order, the discards and the
// generator's final state are bit for bit those of the run on one core.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <concepts>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <exception>
#include <memory>
#include <mutex>
#include <span>
#include <stop_token>
#include <system_error>
#include <thread>
#include <tuple>
#include <vector>

#include "core/stats/exact_sum.h"
#include "core/stats/regression.h"
#include "core/stats/structural_fit.h"

namespace stats {

enum class BootEnd {
    Completed,         // R replicates accepted
    Cancelled,         // the poll asked to stop
    NoUsableResample,  // kMaxDiscardsInARow resamples in a row had no slope
};

// A resample without a slope (no covariance, or all X or all Y equal) is
// drawn again; this many in a row end the run instead of spinning.
inline constexpr long kMaxDiscardsInARow = 1000;

struct [[nodiscard]] BootstrapOutcome {
    std::vector<double> slopes, intercepts;  // 0-based, in acceptance order
    long passes = 0;                         // resamples drawn, discards included
    BootEnd end = BootEnd::Completed;
};

// A generator whose draw steps a 32-bit state by an affine map and returns
// output(new state) / 2^32, and which gives the map of k draws at once
// (`G::jumpOf(k)`: state·mul + add) in O(log k); `G::mix` is its output
// function in place, on a state or on a vector of them.
template <class G>
concept JumpableUniform = requires(G g, const G cg, std::uint32_t s, std::uint64_t k)
{
    {
        G::jumpOf(k)(s)
        } -> std::same_as<std::uint32_t>;
    {
        G::jumpOf(k).mul
        } -> std::convertible_to<std::uint32_t>;
    {
        G::jumpOf(k).add
        } -> std::convertible_to<std::uint32_t>;
    {
        G::output(s)
        } -> std::same_as<std::uint32_t>;
    G::mix(s);
    {
        cg.state()
        } -> std::same_as<std::uint32_t>;
    g.setState(s);
};

namespace boot_detail {

// A pair less the full-sample means.
struct Shifted {
    double dx, dy;
};

struct Sample {
    std::span<const PairRow> pairs;
    std::vector<Shifted> rows;
    double meanX = 0.0, meanY = 0.0;
};

inline Sample shiftedSample(std::span<const PairRow> pairs)
{
    Sample s;
    s.pairs = pairs;
    ExactSum sx, sy;
    for (const PairRow& p : pairs) {
        sx.add(p[0]);
        sy.add(p[1]);
    }
    s.meanX = sx.mean(pairs.size());
    s.meanY = sy.mean(pairs.size());
    s.rows.resize(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) s.rows[i] = {pairs[i][0] - s.meanX, pairs[i][1] - s.meanY};
    return s;
}

// Draws are made in blocks of this many indices, then summed.
inline constexpr std::size_t kBlock = 256;

using V2 = double __attribute__((vector_size(16)));
using M2 = long long __attribute__((vector_size(16)));

// The five sums of one resample in two interleaved lanes (draw i in lane
// i mod 2), combined in one fixed order: the same indices give the same
// bits whoever drew them.
class Sums {
public:
    explicit Sums(const Shifted* rows) : rows_(rows) {}

    void add(const std::uint32_t* idx, std::size_t m)
    {
        std::size_t j = 0;
        if (!started_ && m > 0) {
            std::memcpy(&first_, &rows_[idx[0]], sizeof first_);
            started_ = true;
        }
        for (; j + 2 <= m; j += 2) {
            lane(0, idx[j]);
            lane(1, idx[j + 1]);
        }
        if (j < m) lane(0, idx[j]);
    }

    struct Totals {
        double sx, sy, sxx, syy, sxy;
        bool xDiffer, yDiffer;  // some shifted X (Y) differs from the first drawn
    };
    Totals totals() const
    {
        const V2 s = s_[0] + s_[1], q = q_[0] + q_[1], c = c_[0] + c_[1];
        const M2 d = d_[0] | d_[1];
        return {s[0], s[1], q[0], q[1], c[0], d[0] != 0, d[1] != 0};
    }

private:
    void lane(int l, std::uint32_t k)
    {
        V2 v;
        std::memcpy(&v, &rows_[k], sizeof v);
        s_[l] += v;
        q_[l] += v * v;
        c_[l] += v * __builtin_shufflevector(v, v, 1, 0);  // X·Y in both halves
        d_[l] |= static_cast<M2>(v != first_);
    }

    const Shifted* rows_;
    V2 first_{0.0, 0.0};
    bool started_ = false;
    V2 s_[2] = {}, q_[2] = {}, c_[2] = {};
    M2 d_[2] = {};
};

// Row of a draw u in [0, 1): floor(u·N), the last row for u·N rounded up to N.
inline std::uint32_t rowOf(double u, double nd, std::size_t n)
{
    std::size_t k = static_cast<std::size_t>(u * nd);
    return static_cast<std::uint32_t>(k >= n ? n - 1 : k);
}

// One fitted resample, or none.
struct Fit {
    bool usable = false;
    double slope = 0.0, intercept = 0.0;
};

// The line of a resample from its shifted sums. `xDiffer`/`yDiffer` must be
// exact (all drawn X equal / all drawn Y equal): with every X equal the
// rounded sums leave a residue and a slope near 1e33.
inline Fit fitOf(const Sample& s, const Sums::Totals& t, bool xDiffer, bool yDiffer, double lambda)
{
    const double nd = static_cast<double>(s.rows.size());
    const double mx = t.sx / nd, my = t.sy / nd;
    const double sxy = t.sxy - t.sx * my;
    if (sxy == 0.0 || !xDiffer || !yDiffer) return {};
    const double slope = demingSlope(t.sxx - t.sx * mx, t.syy - t.sy * my, sxy, lambda);
    return {true, slope, (s.meanY + my) - slope * (s.meanX + mx)};
}

// Whether the drawn rows hold two different X and two different Y values,
// on the pairs as given (a shift may merge close values, never part equal ones).
inline std::pair<bool, bool> spreadOf(const Sample& s, std::span<const std::uint32_t> idx)
{
    bool x = false, y = false;
    const PairRow& p0 = s.pairs[idx[0]];
    for (std::uint32_t k : idx) {
        x |= s.pairs[k][0] != p0[0];
        y |= s.pairs[k][1] != p0[1];
    }
    return {x, y};
}

// A jumping generator's draws straight from its state, eight at a time: lane
// l holds the state of draw l of the eight and is stepped by the map of eight
// draws, so no step waits on the one before. Row = floor(output·N / 2^32),
// which equals the floor(u·N) of u = output / 2^32 (what next() gives)
// exactly while N < 2^21. The same integer arithmetic is compiled twice, for
// the processors with AVX2 (eight 32-bit products in one instruction) and for
// the others: either gives the same rows.
template <JumpableUniform G>
class JumpedDraws {
public:
    JumpedDraws(std::uint32_t state, std::uint32_t n) : n_(n)
    {
        for (int l = 0; l < 8; ++l) lanes_[l] = G::jumpOf(static_cast<std::uint64_t>(l) + 1)(state);
    }
    void fill(std::uint32_t* idx, std::size_t m)
    {
#if defined(__x86_64__) || defined(__i386__)
        static const bool wide = __builtin_cpu_supports("avx2");
        if (wide) {
            fillWide(idx, m);
            return;
        }
#endif
        fillPlain(idx, m);
    }

private:
    using U8 = std::uint32_t __attribute__((vector_size(32)));
    using Q8 = std::uint64_t __attribute__((vector_size(64)));

    // Inlined into both callers whatever the optimisation, and vectors kept
    // out of calls: their passing differs between code with and without AVX.
    [[gnu::always_inline]] inline void fillBody(std::uint32_t* idx, std::size_t m)
    {
        const auto eight = G::jumpOf(8);
        const Q8 n = Q8{} + static_cast<std::uint64_t>(n_);
        U8 lanes = lanes_;  // a local: the rows written cannot touch it
        std::size_t j = 0;
        for (; j + 8 <= m; j += 8) {
            U8 out = lanes;
            G::mix(out);
            const U8 rows = __builtin_convertvector((__builtin_convertvector(out, Q8) * n) >> 32, U8);
            std::memcpy(idx + j, &rows, sizeof rows);
            lanes = eight.mul * lanes + eight.add;
        }
        if (j < m) {
            U8 out = lanes;
            G::mix(out);
            const U8 rows = __builtin_convertvector((__builtin_convertvector(out, Q8) * n) >> 32, U8);
            std::memcpy(idx + j, &rows, (m - j) * sizeof(std::uint32_t));
        }
        lanes_ = lanes;
    }
#if defined(__x86_64__) || defined(__i386__)
    [[gnu::target("avx2")]] void fillWide(std::uint32_t* idx, std::size_t m) { fillBody(idx, m); }
#endif
    void fillPlain(std::uint32_t* idx, std::size_t m) { fillBody(idx, m); }

    std::uint32_t n_;
    U8 lanes_;
};

inline constexpr std::size_t kMaxJumpedRows = std::size_t{1} << 21;

// One resample of a jumping generator from `state` (the state before its
// first draw). `stop` is looked at between blocks; a stopped resample is
// left unfinished (nullopt-like: usable false, stopped true).
template <JumpableUniform G, class Stop>
Fit jumpedResample(const Sample& s, std::uint32_t state, double lambda, std::vector<std::uint32_t>& scratch,
                   Stop&& stop, bool& stopped)
{
    const std::size_t n = s.rows.size();
    JumpedDraws<G> draws(state, static_cast<std::uint32_t>(n));
    Sums sums(s.rows.data());
    std::uint32_t idx[kBlock];
    for (std::size_t done = 0; done < n; done += kBlock) {
        if (stop()) {
            stopped = true;
            return {};
        }
        const std::size_t m = std::min(kBlock, n - done);
        draws.fill(idx, m);
        sums.add(idx, m);
    }
    const Sums::Totals t = sums.totals();
    bool xDiffer = t.xDiffer, yDiffer = t.yDiffer;
    if (!xDiffer || !yDiffer) {
        // Rare (degenerate resamples): decide on the pairs as given.
        scratch.resize(n);
        JumpedDraws<G>(state, static_cast<std::uint32_t>(n)).fill(scratch.data(), n);
        std::tie(xDiffer, yDiffer) = spreadOf(s, scratch);
    }
    return fitOf(s, t, xDiffer, yDiffer, lambda);
}

// The run from replicate `from` on, one resample after the other on the
// calling thread, from generator state `state`; asks `cancelled` once per
// pass. Leaves the generator in the state after the last pass.
template <JumpableUniform G, class Cancelled, class Accepted>
void jumpedSequential(const Sample& s, double lambda, int replications, G& g, std::uint32_t state,
                      Cancelled& cancelled, Accepted& accepted, BootstrapOutcome& out)
{
    const auto pass = G::jumpOf(s.rows.size());
    std::vector<std::uint32_t> scratch;
    long discardsInARow = 0;
    bool stopped = false;
    while (out.slopes.size() < static_cast<std::size_t>(replications)) {
        ++out.passes;
        const Fit f = jumpedResample<G>(
            s, state, lambda, scratch, [] { return false; }, stopped);
        state = pass(state);
        if (cancelled()) {
            out.end = BootEnd::Cancelled;
            break;
        }
        if (!f.usable) {
            if (++discardsInARow >= kMaxDiscardsInARow) {
                out.end = BootEnd::NoUsableResample;
                break;
            }
            continue;
        }
        discardsInARow = 0;
        out.slopes.push_back(f.slope);
        out.intercepts.push_back(f.intercept);
        accepted(static_cast<int>(out.slopes.size()), f.slope, f.intercept);
    }
    g.setState(state);
}

// The replicates on `workers` threads, handed out in blocks in their order
// while the calling thread passes the finished ones on in order, asks
// `cancelled` and waits. A discard shifts every later replicate: from the
// first one on, the rest is made on the calling thread.
template <JumpableUniform G, class Cancelled, class Accepted>
BootstrapOutcome jumpedParallel(const Sample& s, double lambda, int replications, G& g, unsigned workers,
                                Cancelled& cancelled, Accepted& accepted)
{
    BootstrapOutcome out;
    const std::size_t n = s.rows.size();
    const std::size_t r = static_cast<std::size_t>(replications);
    out.slopes.reserve(r);
    out.intercepts.reserve(r);
    const std::uint32_t base = g.state();

    // Replicates per block: a few hundred thousand draws, so that taking a
    // block costs nothing beside its work and the last ones end together.
    const std::size_t perBlock = std::clamp<std::size_t>((std::size_t{1} << 16) / n, 1, 64);
    const std::size_t blocks = (r + perBlock - 1) / perBlock;
    std::vector<double> slope(r), intercept(r);
    const auto done = std::make_unique<std::atomic<bool>[]>(blocks);
    std::atomic<std::size_t> nextBlock{0};
    std::atomic<std::size_t> firstDiscard{r};
    std::mutex m;
    std::condition_variable wake;
    std::atomic<unsigned> finished{0};
    std::exception_ptr failure;

    const auto work = [&](std::stop_token stop) {
        try {
            std::vector<std::uint32_t> scratch;
            const auto pass = G::jumpOf(n);
            const auto stopped = [&] { return stop.stop_requested(); };
            for (;;) {
                const std::size_t b = nextBlock.fetch_add(1, std::memory_order_relaxed);
                const std::size_t first = b * perBlock;
                if (b >= blocks || first >= firstDiscard.load(std::memory_order_relaxed)) break;
                std::uint32_t state = G::jumpOf(static_cast<std::uint64_t>(first) * n)(base);
                bool halted = false;
                for (std::size_t i = first; i < std::min(first + perBlock, r); ++i) {
                    const Fit f = jumpedResample<G>(s, state, lambda, scratch, stopped, halted);
                    if (halted) break;
                    state = pass(state);
                    if (!f.usable) {
                        std::size_t seen = firstDiscard.load(std::memory_order_relaxed);
                        while (i < seen && !firstDiscard.compare_exchange_weak(seen, i)) {
                        }
                        break;
                    }
                    slope[i] = f.slope;
                    intercept[i] = f.intercept;
                }
                if (halted) break;
                done[b].store(true, std::memory_order_release);
            }
        } catch (...) {
            std::lock_guard lock(m);
            if (!failure) failure = std::current_exception();
        }
        {
            std::lock_guard lock(m);
            finished.fetch_add(1, std::memory_order_release);
        }
        wake.notify_one();
    };

    std::size_t delivered = 0;
    {
        std::vector<std::jthread> threads;  // told to stop and joined however this block is left
        threads.reserve(workers);
        try {
            for (unsigned w = 0; w < workers; ++w) threads.emplace_back(work);
        } catch (const std::system_error&) {
            // Fewer threads than asked for: the ones there are do the work.
        }
        if (threads.empty()) {
            out.slopes.clear();
            jumpedSequential(s, lambda, replications, g, base, cancelled, accepted, out);
            return out;
        }
        std::size_t block = 0;
        for (;;) {
            // Pass on what is finished, in order, up to the first discard.
            while (block < blocks && done[block].load(std::memory_order_acquire)) {
                const std::size_t end = std::min((block + 1) * perBlock, r);
                const std::size_t limit = std::min(end, firstDiscard.load(std::memory_order_acquire));
                for (; delivered < limit; ++delivered) {
                    out.slopes.push_back(slope[delivered]);
                    out.intercepts.push_back(intercept[delivered]);
                    accepted(static_cast<int>(delivered + 1), slope[delivered], intercept[delivered]);
                }
                if (limit < end) break;
                ++block;
            }
            {
                std::lock_guard lock(m);
                if (failure) std::rethrow_exception(failure);
            }
            // Asked after the last replicate too, as one thread asks after
            // its last pass.
            if (cancelled()) {
                out.end = BootEnd::Cancelled;
                break;
            }
            // Everything before the first discard is in: the rest is not needed.
            if (delivered >= std::min(r, firstDiscard.load(std::memory_order_acquire))) break;
            std::unique_lock lock(m);
            if (finished.load(std::memory_order_acquire) < threads.size())
                wake.wait_for(lock, std::chrono::milliseconds(1));
        }
    }
    out.passes = static_cast<long>(delivered);
    if (out.end == BootEnd::Cancelled) {
        g.setState(G::jumpOf(static_cast<std::uint64_t>(delivered) * n)(base));
        return out;
    }
    if (delivered < r) {
        // From the first discard on, one pass after the other.
        jumpedSequential(s, lambda, replications, g, G::jumpOf(static_cast<std::uint64_t>(delivered) * n)(base),
                         cancelled, accepted, out);
        return out;
    }
    g.setState(G::jumpOf(static_cast<std::uint64_t>(r) * n)(base));
    return out;
}

}  // namespace boot_detail

// How many threads the run may use: 0 for one per core, 1 for the calling
// thread alone. Only a jumping generator is spread over threads.
struct BootThreads {
    unsigned count = 0;
};

// `cancelled()` is asked once per pass, after the draws and before the fit,
// whether the pass is then kept or not, when one thread makes the
// replicates; with several, while the calling thread waits for them (a few
// hundred times a second). `accepted(n, slope, intercept)` is told of every
// replicate on the calling thread, in order, as soon as it and all before it
// are made (n counts from 1).
template <class Uniform, class Cancelled, class Accepted>
BootstrapOutcome bootstrapStructural(std::span<const PairRow> pairs, double lambda, int replications,
                                     Uniform& uniform, Cancelled&& cancelled, Accepted&& accepted,
                                     BootThreads threads = {})
{
    using namespace boot_detail;
    BootstrapOutcome out;
    const std::size_t n = pairs.size();
    if (replications <= 0) return out;
    if (n < 2) {
        out.end = BootEnd::NoUsableResample;
        return out;
    }
    const Sample s = shiftedSample(pairs);

    if constexpr (JumpableUniform<Uniform>) {
        if (n < kMaxJumpedRows) {
            unsigned workers = threads.count;
            if (workers == 0) {
                // Threads pay off from a few million draws.
                const double draws = static_cast<double>(n) * replications;
                workers = draws < 4e6 ? 1 : std::max(1u, std::thread::hardware_concurrency());
            }
            if (workers > 1) return jumpedParallel(s, lambda, replications, uniform, workers, cancelled, accepted);
            out.slopes.reserve(static_cast<std::size_t>(replications));
            out.intercepts.reserve(static_cast<std::size_t>(replications));
            jumpedSequential(s, lambda, replications, uniform, uniform.state(), cancelled, accepted, out);
            return out;
        }
    }

    // Any other generator: one draw after the other through next().
    out.slopes.reserve(static_cast<std::size_t>(replications));
    out.intercepts.reserve(static_cast<std::size_t>(replications));
    const double nd = static_cast<double>(n);
    std::vector<std::uint32_t> idx(n);
    long discardsInARow = 0;
    while (out.slopes.size() < static_cast<std::size_t>(replications)) {
        ++out.passes;
        for (std::uint32_t& k : idx) k = rowOf(uniform.next(), nd, n);
        if (cancelled()) {
            out.end = BootEnd::Cancelled;
            return out;
        }
        Sums sums(s.rows.data());
        for (std::size_t done = 0; done < n; done += kBlock) sums.add(idx.data() + done, std::min(kBlock, n - done));
        const Sums::Totals t = sums.totals();
        bool xDiffer = t.xDiffer, yDiffer = t.yDiffer;
        if (!xDiffer || !yDiffer) std::tie(xDiffer, yDiffer) = spreadOf(s, idx);
        const Fit f = fitOf(s, t, xDiffer, yDiffer, lambda);
        if (!f.usable) {
            if (++discardsInARow >= kMaxDiscardsInARow) {
                out.end = BootEnd::NoUsableResample;
                return out;
            }
            continue;
        }
        discardsInARow = 0;
        out.slopes.push_back(f.slope);
        out.intercepts.push_back(f.intercept);
        accepted(static_cast<int>(out.slopes.size()), f.slope, f.intercept);
    }
    return out;
}

}  // namespace stats

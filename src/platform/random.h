#pragma once
// The program's random generator: uniform numbers on [0, 1) from a 32-bit
// state. Seeding combines the seed into the state by exclusive or; the state
// is never reset. Plain C++, so that the statistics and their tests can use it.
#include <cstdint>

namespace platform {

class Random {
public:
    static constexpr std::uint32_t kMultiplier = 1664525u;  // full period over 2^32
    static constexpr std::uint32_t kIncrement = 1013904223u;

    // The state after some number of draws, as an affine map of the state
    // before them (mod 2^32).
    struct Jump {
        std::uint32_t mul = 1, add = 0;
        constexpr std::uint32_t operator()(std::uint32_t state) const { return mul * state + add; }
        // This map after `first`.
        constexpr Jump after(const Jump& first) const { return {mul * first.mul, mul * first.add + add}; }
    };
    // The map of k draws, by squaring: O(log k).
    static constexpr Jump jumpOf(std::uint64_t k)
    {
        Jump result, step{kMultiplier, kIncrement};
        for (; k != 0; k >>= 1) {
            if (k & 1u) result = step.after(result);
            step = step.after(step);
        }
        return result;
    }
    // The mixed output of a state (bijective).
    static constexpr std::uint32_t output(std::uint32_t x)
    {
        mix(x);
        return x;
    }
    // The same in place, also lane by lane on a vector of states.
    template <class State>
    [[gnu::always_inline]] static constexpr void mix(State& x)
    {
        x ^= x >> 16;
        x *= 0x85EBCA6Bu;
        x ^= x >> 13;
        x *= 0xC2B2AE35u;
        x ^= x >> 16;
    }

    explicit Random(std::uint32_t state = 0x2545F491u) : state_(state) {}
    // Inline: the bootstrap draws up to 1.2e8 numbers per run.
    double next()
    {
        state_ = state_ * kMultiplier + kIncrement;
        return output(state_) / 4294967296.0;
    }
    void seed(std::int64_t s) { state_ ^= static_cast<std::uint32_t>(s); }
    std::uint32_t state() const { return state_; }
    // Where a run made elsewhere from this state left it.
    void setState(std::uint32_t s) { state_ = s; }
    // Skips k draws.
    void discard(std::uint64_t k) { state_ = jumpOf(k)(state_); }

private:
    std::uint32_t state_;
};

}  // namespace platform

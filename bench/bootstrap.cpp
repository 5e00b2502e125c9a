// The bootstrap engine alone on the largest data set: 40,000 synthetic
// pairs (gamma(4, 25) + 5 true values, 3 % + 0.5 noise, Y = 1.5 + 0.97 true,
// four decimals) and 3,000 replicates with the program's generator, on every
// core (as the program runs it) and on one.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/random.h"
#include "program_memory.h"
#include "core/stats/boot_limits.h"
#include "core/stats/bootstrap.h"

namespace {

std::vector<stats::PairRow> syntheticPairs(int n)
{
    std::mt19937_64 gen(20261216);
    std::gamma_distribution<double> truth(4.0, 25.0);
    std::normal_distribution<double> unit(0.0, 1.0);
    const auto four = [](double v) { return std::round(v * 1e4) / 1e4; };
    std::vector<stats::PairRow> pairs;
    pairs.reserve(n);
    for (int i = 0; i < n; ++i) {
        const double t = truth(gen) + 5.0;
        const double sd = 0.03 * t + 0.5;
        const double x = t + sd * unit(gen);
        const double y = 1.5 + 0.97 * t + sd * unit(gen);
        pairs.push_back({four(x), four(y)});
    }
    return pairs;
}

void BM_BootstrapEngine(benchmark::State& state)
{
    const auto pairs = syntheticPairs(static_cast<int>(state.range(0)));
    const int replications = static_cast<int>(state.range(1));
    const stats::BootThreads threads{static_cast<unsigned>(state.range(2))};
    platform::Random g(12345u);
    for (auto _ : state) {
        auto out = stats::bootstrapStructural(
            pairs, 1.0, replications, g, [] { return false; }, [](int, double, double) {}, threads);
        const auto lim = stats::bootLimits(out.slopes, 0.97);
        benchmark::DoNotOptimize(lim);
    }
}
// range(2): threads, 0 for one per core.
BENCHMARK(BM_BootstrapEngine)
    ->Args({40000, 3000, 0})
    ->Args({40000, 3000, 1})
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

}  // namespace

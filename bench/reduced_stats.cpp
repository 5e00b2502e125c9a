// The figures of the graph window's reduced view on 40,000 pairs with 6,000
// outliers: the screen, the kept pairs, their statistics with ranks, and the
// pass with guides and precision figures (the window's budget is 50 ms).
#include <benchmark/benchmark.h>

#include <span>
#include <vector>

#include "core/stats/graph_figures.h"
#include "core/stats/kept_pairs.h"
#include "core/stats/reduced_stats.h"

namespace {

// Three in every twenty pairs are raised by 5, which makes 40,000 * 3 / 20 = 6,000; the others lie
// within 0.01 of y = x. Pair i = 0 is x = 50, y = 50 - 0.01 + 5 = 54.99.
std::vector<stats::Pair> pairsWithOutliers()
{
    std::vector<stats::Pair> p;
    p.reserve(40000);
    for (int i = 0; i < 40000; ++i) {
        const double x = 50 + (i * 37) % 500 / 10.0;
        const double y = x + ((i * 91) % 3 - 1) / 100.0 + (i % 20 < 3 ? 5 : 0);  // 6,000 far off
        p.push_back({x, y});
    }
    return p;
}

void BM_ReducedView(benchmark::State& st)
{
    const std::vector<stats::Pair> all = pairsWithOutliers();
    std::vector<double> mean(all.size()), diff(all.size());
    for (auto _ : st) {
        // The first pass covers all the pairs, because the screen needs their mean absolute
        // difference before any pair can be left out.
        const stats::PairPass first = stats::pairPass(all, mean, diff);
        const stats::OutlierScreen screen = stats::outlierScreen(all, first.meanAbsDiff, 2);
        const std::vector<int> kept = stats::keptPairNumbers(int(all.size()), screen.pairs);
        std::vector<stats::Pair> rows;
        std::vector<double> x, y;
        rows.reserve(kept.size());
        x.reserve(kept.size());
        y.reserve(kept.size());
        for (const int i : kept) {
            // The kept numbers count from 1, the vector from 0.
            rows.push_back(all[size_t(i - 1)]);
            x.push_back(rows.back()[0]);
            y.push_back(rows.back()[1]);
        }
        const stats::ReducedStatistics r = stats::reducedStatistics(x, y, "1.00", false);
        // The second pass reuses the front of the two buffers and overwrites the first pass's
        // values there; the kept rows never outnumber the pairs the buffers were sized for.
        const stats::PairPass pass =
            stats::pairPass(rows, std::span(mean).first(rows.size()), std::span(diff).first(rows.size()));
        const stats::DiffGuides guides = stats::diffGuides(pass, 1);
        const stats::PrecisionFigures f = stats::precisionFigures(pass.halfSquares, rows.size());
        // One figure from each result keeps all three calculations in use.
        benchmark::DoNotOptimize(r.syx + guides.meanMax + f.sigma.value);
        st.counters["outliers"] = double(screen.pairs.size());
    }
}

}  // namespace

BENCHMARK(BM_ReducedView)->Unit(benchmark::kMillisecond);

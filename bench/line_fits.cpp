// The refit of the accuracy windows on the largest data set with the largest
// outlier list: the kept pairs, both lines, and one decision level.
#include <benchmark/benchmark.h>

#include <random>

#include "windows/accuracy/fit_lines.h"
#include "present/plot/accuracy_text.h"
#include "core/records/session.h"
#include "core/stats/line_fits.h"

namespace {

records::Session makeSession()
{
    records::Session s;
    std::mt19937 gen(7);
    std::uniform_real_distribution<double> level(5.0, 900.0);
    std::normal_distribution<double> noise(0.0, 4.0);
    s.data.PAIR_COUNT = records::MAX_PAIRS;
    for (int i = 1; i <= s.data.PAIR_COUNT; ++i) {
        const double x = level(gen);
        s.data.PAIR_TABLE.push_back({x, 1.02 * x - 1.5 + noise(gen)});
    }
    // 5,000 listed outliers, spread over the pairs and not in order.
    for (int k = 0; k < 5000; ++k) s.outliers.EVAL_OUTLIER_LIST.push_back(1 + (k * 7919) % records::MAX_PAIRS);
    s.outliers.EVAL_OUTLIER_COUNT = 5000;
    s.outliers.EVAL_OUTLIERS_REMOVED = true;
    return s;
}

void BM_FitLinesKeptPairs(benchmark::State& state)
{
    records::Session s = makeSession();
    for (auto _ : state) {
        const stats::LineFit fit = windows::accuracy::FIT_LINES(s, windows::accuracy::FitSource::KeptPairs);
        benchmark::DoNotOptimize(fit.DEMING_SLOPE);
    }
}
BENCHMARK(BM_FitLinesKeptPairs)->Unit(benchmark::kMillisecond);

void BM_OneDecisionLevel(benchmark::State& state)
{
    records::Session s = makeSession();
    for (auto _ : state) {
        const stats::LineFit fit = windows::accuracy::FIT_LINES(s, windows::accuracy::evaluationSource(s));
        const auto bias = stats::biasPercent(fit.DEMING_INTERCEPT, fit.DEMING_SLOPE, 100.0);
        benchmark::DoNotOptimize(present::plot::biasResultText(bias.value_or(0.0), s.decision.BIAS_LIMIT_TEXT));
    }
}
BENCHMARK(BM_OneDecisionLevel)->Unit(benchmark::kMillisecond);

}  // namespace

// The whole calculation on the largest data list: reading and packing the
// rows, decimals, moments, Pearson, the ranks of Spearman, both lines and
// the automatic axis scales.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "windows/main/calc/calc_run.h"
#include "core/numeric/lambda_text.h"
#include "present/plot/results_text.h"
#include "core/stats/stats.h"
#include "program_memory.h"

namespace {

std::vector<std::string> makeListRows(int n)
{
    std::mt19937 gen(42);
    std::uniform_real_distribution<double> level(5.0, 900.0);
    std::normal_distribution<double> noise(0.0, 4.0);
    std::vector<std::string> rows;
    rows.reserve(n);
    char buf[128];
    for (int i = 1; i <= n; ++i) {
        const double x = level(gen);
        const double y = 1.02 * x - 1.5 + noise(gen);
        char xs[32], ys[32];
        std::snprintf(xs, sizeof xs, "%.1f", x);  // one decimal: many ties
        std::snprintf(ys, sizeof ys, "%.2f", y);
        std::snprintf(buf, sizeof buf, " %5d | %-10.10s | %-10.10s%28s", i, xs, ys, "");
        rows.emplace_back(buf);
    }
    return rows;
}

void BM_Calculation40000(benchmark::State& state)
{
    const std::vector<std::string> rows = makeListRows(static_cast<int>(state.range(0)));
    const std::string lambda = numeric::checkLambdaText("1.00");
    for (auto _ : state) {
        // The rows read and packed as every calculation of the program packs them.
        const stats::PackedPairs p = windows::main::calc::packListRows(rows);
        // The decimals as the calculation takes them: counted by the packing.
        const int d = p.decimals;
        const stats::Calculation c = stats::calculate(p.x, p.y, lambda, false, [] { return false; });
        const present::plot::ResultsText t = present::plot::resultsText(c, lambda, false);
        const stats::AxisScale sx = stats::autoAxisScale({c.x.min, c.x.max}, d);
        const stats::AxisScale sy = stats::autoAxisScale({c.y.min, c.y.max}, d);
        benchmark::DoNotOptimize(t.rs);
        benchmark::DoNotOptimize(sx.max + sy.max);
    }
}
BENCHMARK(BM_Calculation40000)->Arg(40000)->Unit(benchmark::kMillisecond);

void BM_TieRanks40000(benchmark::State& state)
{
    std::mt19937 gen(7);
    std::vector<double> v(static_cast<std::size_t>(state.range(0)));
    for (double& x : v) x = static_cast<double>(gen() % 20000) / 10.0;
    std::vector<double> r(v.size());
    for (auto _ : state) {
        stats::tieRanks(v, r, [] { return false; });
        benchmark::DoNotOptimize(r.data());
    }
}
BENCHMARK(BM_TieRanks40000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

// The main window's calculation without the window on the largest data list:
// packing and rebuilding the list, decimals, descriptive statistics, Pearson,
// the ranks of Spearman, both lines, the stored results and the automatic
// scales.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "windows/main/calc/calc_run.h"
#include "windows/main/entry/list_row.h"
#include "program_memory.h"

namespace {

std::vector<std::string> listRows(int n)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> level(5.0, 900.0);
    std::normal_distribution<double> noise(0.0, 4.0);
    std::vector<std::string> rows;
    rows.reserve(static_cast<size_t>(n));
    char xs[32], ys[32];
    for (int i = 1; i <= n; ++i) {
        const double x = level(gen);
        std::snprintf(xs, sizeof xs, "%.1f", x);  // one decimal: many ties to rank
        std::snprintf(ys, sizeof ys, "%.2f", 1.02 * x - 1.5 + noise(gen));
        rows.push_back(windows::main::entry::DataListRow::make(i, xs, ys));
    }
    return rows;
}

void BM_Keisan40000(benchmark::State& state)
{
    const std::vector<std::string> rows = listRows(static_cast<int>(state.range(0)));
    windows::main::calc::CalcHooks quiet;
    // One session for all runs, as the program keeps it between calculations.
    records::Session s;
    for (auto _ : state) {
        s.stats.LAMBDA_TEXT = "1.00";
        s.mainGraph.GRAPH_UPDATE_COUNT = 1;
        const windows::main::calc::CalcRun run = windows::main::calc::runCalculation(s, rows, quiet);
        windows::main::calc::applyAutoScales(s);
        benchmark::DoNotOptimize(run.calc.rs);
        benchmark::DoNotOptimize(s.mainGraph.SCALE_Y[3]);
    }
}
BENCHMARK(BM_Keisan40000)->Arg(40000)->Unit(benchmark::kMillisecond);

// The rows of the rebuilt data list, which the window makes from the kept
// pairs: one 60-character text per pair.
void BM_ListRebuild40000(benchmark::State& state)
{
    records::Session s;
    const stats::PackedPairs kept = windows::main::calc::packDataList(s, listRows(static_cast<int>(state.range(0))));
    for (auto _ : state) {
        const std::vector<std::string> rows = windows::main::calc::listRowsOf(kept);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ListRebuild40000)->Arg(40000)->Unit(benchmark::kMillisecond);

}  // namespace

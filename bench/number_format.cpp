// A data set of 40,000 pairs is formatted and read back at every redraw.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "program_memory.h"

namespace {

// Values run from -300 to about 1068.5, so signs and lengths vary. The small term in i shifts each
// repeat of the 997-step cycle: i = 0 gives -300, i = 997 gives -299.9003.
std::vector<double> sampleValues()
{
    std::vector<double> v;
    v.reserve(40000);
    for (int i = 0; i < 40000; ++i) v.push_back((i % 997) * 1.37 - 300.0 + i * 1e-4);
    return v;
}

void BM_FormatPicture40k(benchmark::State& state)
{
    // Made before the loop; one pass formats the whole set, so the time is per 40,000 values.
    const auto values = sampleValues();
    for (auto _ : state)
        for (double x : values) benchmark::DoNotOptimize(numeric::formatPicture(x, "#######.####"));
}
BENCHMARK(BM_FormatPicture40k)->Unit(benchmark::kMillisecond);

void BM_ValTyped40k(benchmark::State& state)
{
    std::vector<std::string> texts;
    // Rounding and text making stay outside the timing, which covers the reading back alone.
    for (double x : sampleValues()) texts.push_back(numeric::numberText(numeric::roundR(x, 3)));
    for (auto _ : state)
        for (const auto& t : texts) benchmark::DoNotOptimize(numeric::valTyped(t));
}
BENCHMARK(BM_ValTyped40k)->Unit(benchmark::kMillisecond);

}  // namespace

// Taking the record of the scatter page's print module at the click:
// 40,000 pairs with their texts, 3,000 replicates and 5,000 outliers.
#include <benchmark/benchmark.h>

#include "present/pages/print_params.h"
#include "core/records/session.h"
#include "support/record_writer.h"

namespace {

// The values repeat because nothing is drawn or calculated: the time depends on how much the
// record takes from the session.
void BM_TakeScatterParams(benchmark::State& state)
{
    records::Session s;
    const int n = 40000, r = 3000, c = 5000;
    s.data.PAIR_COUNT = n;
    // Each table has one entry more than its count, since numbering starts at 1 and entry 0 is
    // unused.
    s.data.PAIR_TABLE.assign(std::size_t(n) + 1, {1.25, 1.5});
    s.data.X_TEXT.assign(std::size_t(n) + 1, "123.4567");
    s.data.Y_TEXT.assign(std::size_t(n) + 1, "120.0001");
    records::BootResults& boot = korvel::testing::bootRun(s);
    boot.REPLICATIONS = r;
    boot.BOOT_SLOPES.assign(std::size_t(r) + 1, 1.01);
    boot.BOOT_INTERCEPTS.assign(std::size_t(r) + 1, -0.2);
    s.outliers.EVAL_OUTLIER_COUNT = c;
    // Each entry names the same pair, 17, which is a valid number; only the length of the list
    // matters here.
    s.outliers.EVAL_OUTLIER_LIST.assign(std::size_t(c) + 1, 17);
    for (auto _ : state) {
        const present::pages::ScatterPageParams p = present::pages::takeRecord<present::pages::ScatterPageParams>(s);
        benchmark::DoNotOptimize(p.X_TEXT.data());
    }
}
BENCHMARK(BM_TakeScatterParams)->Unit(benchmark::kMillisecond);

}  // namespace

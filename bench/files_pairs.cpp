// Reading and writing a full data set of 40,000 pairs, as the open, save and
// snapshot commands do.
#include <benchmark/benchmark.h>

#include "core/files/pair_file.h"
#include "core/files/snapshot.h"

#include <filesystem>
#include <random>
#include "program_memory.h"

namespace {

// A scratch folder that lives as long as one benchmark function. The random number in its name
// keeps runs at the same time apart, and the destructor removes it with all it holds.
struct Folder {
    std::filesystem::path path;
    Folder()
    {
        path = std::filesystem::temp_directory_path() / ("korvel_bench_" + std::to_string(std::random_device{}()));
        std::filesystem::create_directories(path);
    }
    ~Folder()
    {
        // With an error code a failed removal is ignored; an exception leaving a destructor would
        // end the program.
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
};

// The fixed seed gives each benchmark here the same pairs. A draw of 12345 becomes 1.2345, then
// "1.234500" after the cut to eight characters; the largest, 9999999, gives "999.9999".
std::vector<files::PairText> fullDataSet()
{
    std::vector<files::PairText> pairs;
    std::mt19937 gen(7);
    std::uniform_int_distribution<int> v(0, 9999999);
    for (int i = 0; i < files::MAX_PAIRS; ++i)
        pairs.push_back(
            {std::to_string(v(gen) / 10000.0).substr(0, 8), std::to_string(v(gen) / 10000.0).substr(0, 8)});
    return pairs;
}

void BM_ReadFullDataFile(benchmark::State& state)
{
    Folder dir;
    const auto file = dir.path / "d.CSV";
    // The input is written before the loop, so only reading is timed.
    if (!files::writePaddedPairFile(file, fullDataSet())) {
        state.SkipWithError("the data file cannot be written");
        return;
    }
    for (auto _ : state) {
        auto r = files::readPairFile(file, [](const files::PairReadProgress&) { return true; });
        benchmark::DoNotOptimize(r.pairs.data());
    }
}
BENCHMARK(BM_ReadFullDataFile)->Unit(benchmark::kMillisecond);

void BM_SaveFullDataFile(benchmark::State& state)
{
    Folder dir;
    const auto pairs = fullDataSet();
    for (auto _ : state) {
        // Each pass writes the same name, so from the second on the file already exists.
        if (!files::writePaddedPairFile(dir.path / "d.CSV", pairs)) {
            state.SkipWithError("the data file cannot be written");
            break;
        }
    }
}
BENCHMARK(BM_SaveFullDataFile)->Unit(benchmark::kMillisecond);

void BM_TakeAndRestoreSnapshots(benchmark::State& state)
{
    Folder dir;
    const auto pairs = fullDataSet();
    const std::string stem = (dir.path / "d").string();
    for (auto _ : state) {
        // One pass is a take and a restore together. The restore runs only when the take
        // succeeded, and a single entry in its failure list stops the benchmark.
        if (!files::takeSnapshots(dir.path, stem, stem + ".CSV", pairs, files::SettingsFields{}, false) ||
            !files::restoreFromSnapshots(dir.path, stem, {}).failures.empty()) {
            state.SkipWithError("the snapshots cannot be taken or put back");
            break;
        }
    }
}
BENCHMARK(BM_TakeAndRestoreSnapshots)->Unit(benchmark::kMillisecond);

}  // namespace

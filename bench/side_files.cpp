// Reading a side file's last record, as the title window, the report pages
// and OPEN do on the window's thread: a damaged file of 50 MB of commas, and
// the one record the program writes. `peak_extra_MB` is the most memory the
// process held during a read beyond what it held before it; `plain_scan_ms`
// a plain one-pass scan of the same file (plain_scan.h) taken in each
// iteration beside the read, and `x_plain_scan` the read's time over it.
#include <benchmark/benchmark.h>

#include "core/files/side_files.h"

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/temp_folder.h"
#include "peak_memory.h"
#include "plain_scan.h"
#include "program_memory.h"

namespace {

// Reads `file` as `read` does on every iteration, with the peak memory above
// the start of each read. `records`: the file holds a whole record to read.
template <class Read>
void readEach(benchmark::State& state, const std::filesystem::path& file, Read read, bool records = true)
{
    long peakExtraKb = 0;
    double readSeconds = 0, scanSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double scan = plainScanSeconds(file);
        const bool peak = resetPeak();
        const long before = statusKb("VmRSS");
        const auto t0 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        auto r = read(file);
        benchmark::DoNotOptimize(r.fields.data());
        state.PauseTiming();
        readSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        scanSeconds += scan;
        if (!peak || scan < 0 || !r.found || (records && r.records < 1)) {
            state.SkipWithError("no record read, or no peak to measure");
            break;
        }
        peakExtraKb = std::max(peakExtraKb, statusKb("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["peak_extra_MB"] = double(peakExtraKb) / 1024.0;
    const double n = double(state.iterations());
    state.counters["plain_scan_ms"] = scanSeconds * 1e3 / n;
    state.counters["x_plain_scan"] = scanSeconds > 0 ? readSeconds / scanSeconds : 0;
}

void BM_ReadSideFileOfCommas(benchmark::State& state)
{
    testutil::TempFolder dir;
    const auto file = dir / "d.VSC";
    {
        std::ofstream out(file, std::ios::binary);
        const std::string commas(1 << 20, ',');
        for (int i = 0; i < 50; ++i) out << commas;
    }
    // The commas end in no whole record of either file, which stores
    // nothing: the file is read to its end all the same.
    if (state.range(0) == files::SETTINGS_FIELD_COUNT) readEach(state, file, files::readSettingsFile, false);
    else readEach(state, file, files::readTitleFile, false);
}
BENCHMARK(BM_ReadSideFileOfCommas)
    ->Arg(files::SETTINGS_FIELD_COUNT)
    ->Arg(files::TITLE_FIELD_COUNT)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

// The same length of whole records as the program writes them, one after
// another (a side file appended to by another tool): the reader keeps the
// last.
void BM_ReadSideFileOfRecords(benchmark::State& state)
{
    testutil::TempFolder dir;
    const auto file = dir / "d.VSC";
    {
        std::string record = files::formatRecord(files::Record(files::SETTINGS_FIELD_COUNT, "1.0"));
        std::string block;
        while (block.size() < (1 << 20)) block += record;
        std::ofstream out(file, std::ios::binary);
        for (size_t written = 0; written < 50u << 20; written += block.size()) out << block;
    }
    readEach(state, file, files::readSettingsFile);
}
BENCHMARK(BM_ReadSideFileOfRecords)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_ReadSettingsFile(benchmark::State& state)
{
    testutil::TempFolder dir;
    const auto file = dir / "d.VSC";
    files::SettingsFields f{};
    const char* values[] = {"測定法Ｘ", "測定法Ｙ", "0.0", "3.0", "0.0", "3.0", "1", "0.0", "3.0", "1",
                            "1.0",      "3",        "1.0", "0",   "表題", "1",   "",  "",    "",    "",
                            "",         "",         "",    "",    "",     "",    "1.00", ""};
    for (files::VscField::Id k : files::VscField::all()) f[k] = values[k];
    if (!files::writeSettingsFile(file, f)) {
        state.SkipWithError("the side file cannot be written");
        return;
    }
    readEach(state, file, files::readSettingsFile);
}
BENCHMARK(BM_ReadSettingsFile)->Unit(benchmark::kMicrosecond);

}  // namespace

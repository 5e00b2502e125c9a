// Reading a side file's last record, as the title window, the report pages
// and OPEN do on the window's thread: a damaged file of 50 MB of commas, and
// the one record the program writes. `peak_extra_MB` is the most memory the
// process held during a read beyond what it held before it.
#include <benchmark/benchmark.h>

#include "core/files/side_files.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "core/files/temp_folder.h"
#include "program_memory.h"

namespace {

// A line of /proc/self/status in kB ("VmRSS", "VmHWM"), or -1.
long statusKb(const std::string& key)
{
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind(key + ":", 0) == 0) return std::stol(line.substr(key.size() + 1));
    return -1;
}

// Starts the peak anew at what the process holds now; false where the
// system cannot.
bool resetPeak()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    clear.flush();
    return static_cast<bool>(clear);
}

// Reads `file` as `read` does on every iteration, with the peak memory above
// the start of each read.
template <class Read>
void readEach(benchmark::State& state, const std::filesystem::path& file, Read read)
{
    long peakExtraKb = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const bool peak = resetPeak();
        const long before = statusKb("VmRSS");
        state.ResumeTiming();
        auto r = read(file);
        benchmark::DoNotOptimize(r.fields.data());
        state.PauseTiming();
        if (!peak || r.records < 1) state.SkipWithError("no record read, or no peak to measure");
        peakExtraKb = std::max(peakExtraKb, statusKb("VmHWM") - before);
        state.ResumeTiming();
    }
    state.counters["peak_extra_MB"] = double(peakExtraKb) / 1024.0;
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
    if (state.range(0) == files::SETTINGS_FIELD_COUNT) readEach(state, file, files::readSettingsFile);
    else readEach(state, file, files::readTitleFile);
}
BENCHMARK(BM_ReadSideFileOfCommas)
    ->Arg(files::SETTINGS_FIELD_COUNT)
    ->Arg(files::TITLE_FIELD_COUNT)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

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

// OPEN of a data set whose settings side file is damaged: 50 MB (and 400 MB)
// of commas beside 1,000 pairs, opened through the command as the user does (the
// calculation it ends in included). `peak_extra_MB` is the most memory the
// process held during the open beyond what it held before it;
// `plain_scan_ms` a plain one-pass scan of the side file (plain_scan.h)
// taken in each iteration beside the open, and `x_plain_scan` the open's
// time over it.
//
// The iteration fails when the open did not keep all the pairs or any
// message was shown, so a figure is only reported for a complete open.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <fstream>

#include "windows/main/filecmd/file_commands.h"
#include "folder_window.h"
#include "peak_memory.h"
#include "plain_scan.h"

namespace {

constexpr int kPairs = 1000;

void writeDataSet(const std::string& stem, int sideMegabytes)
{
    std::ofstream data(stem + ".CSV", std::ios::binary);
    char line[64];
    for (int i = 0; i < kPairs; ++i) {
        std::snprintf(line, sizeof line, "%.1f,%.2f\r\n", 5.0 + i * 0.9, 4.0 + i * 0.91);
        data << line;
    }
    std::ofstream side(stem + ".VSC", std::ios::binary);
    const std::string commas(1 << 20, ',');
    for (int i = 0; i < sideMegabytes; ++i) side << commas;
}

void BM_OpenWithSideFileOfCommas(benchmark::State& state)
{
    FolderWindow folder;
    records::Session& s = folder.s;
    const std::string stem = folder.path("DATA_F/commas");
    writeDataSet(stem, static_cast<int>(state.range(0)));
    windows::main::form::MainForm& m = folder.open();
    long peakExtraKb = 0;
    double openSeconds = 0, scanSeconds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const double scan = plainScanSeconds(stem + ".VSC");
        platform::dialogScript().files = {stem + ".CSV"};
        platform::dialogScript().shown.clear();
        s.data.PAIR_COUNT = 0;
        const bool peak = resetPeak();
        const long before = statusKb("VmRSS");
        const auto t0 = std::chrono::steady_clock::now();
        state.ResumeTiming();
        windows::main::filecmd::BUTTON2_ON(m);
        state.PauseTiming();
        openSeconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        scanSeconds += scan;
        peakExtraKb = std::max(peakExtraKb, statusKb("VmHWM") - before);
        const bool complete = s.data.PAIR_COUNT == kPairs && FolderWindow::noMessageBut({});
        state.ResumeTiming();
        if (!peak || scan < 0 || !complete) {
            state.SkipWithError("the open did not complete without a message, or no peak to measure");
            break;
        }
    }
    state.counters["peak_extra_MB"] = double(peakExtraKb) / 1024.0;
    const double n = double(state.iterations());
    state.counters["plain_scan_ms"] = scanSeconds * 1e3 / n;
    state.counters["x_plain_scan"] = scanSeconds > 0 ? openSeconds / scanSeconds : 0;
}
BENCHMARK(BM_OpenWithSideFileOfCommas)->Arg(50)->Arg(400)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

// Opening a data file of 40,000 pairs through the OPEN command and the
// calculation it ends in: reading, value checks, the data list filled, the
// work snapshots taken, then the statistics, the list rebuilt from the kept
// pairs, the scales and the monitor plot. The program's own display pauses
// (the short waits it makes so the user sees a step) are not work and are
// skipped; everything drawn is still flushed to the window surface.
//
// The iteration fails when the calculation did not keep all 40,000 pairs, or
// when any message other than the 40,000-pair caution was shown, so a figure
// is only reported for a complete open and calculation.
#include <benchmark/benchmark.h>

#include <QFile>

#include "windows/main/filecmd/file_commands.h"
#include "folder_window.h"
#include "lab_pairs.h"

namespace {

void BM_OpenAndCalculate40000(benchmark::State& state)
{
    FolderWindow folder;
    records::Session& s = folder.s;
    const std::string file = folder.path("DATA_F/full.CSV");
    // KORVEL_BENCH_PAIRS names another file of 40,000 pairs to open, for a
    // comparison on the very file another tool reads.
    if (const QString given = qEnvironmentVariable("KORVEL_BENCH_PAIRS"); !given.isEmpty()) {
        if (!QFile::copy(given, QString::fromStdString(file))) {
            state.SkipWithError("KORVEL_BENCH_PAIRS cannot be read");
            return;
        }
    } else {
        writeLabPairs(file, records::MAX_PAIRS);
    }

    windows::main::form::MainForm& m = folder.open();
    platform::dialogScript().shown.clear();
    for (auto _ : state) {
        platform::dialogScript().files = {file};
        platform::dialogScript().shown.clear();
        s.data.PAIR_COUNT = 0;
        windows::main::filecmd::BUTTON2_ON(m);
        // Only the caution of a file at the pair limit.
        if (s.data.PAIR_COUNT != records::MAX_PAIRS || !FolderWindow::noMessageBut("caution")) {
            state.SkipWithError("the open or the calculation did not complete on all 40,000 pairs");
            break;
        }
        benchmark::DoNotOptimize(s.calc.PEARSON_R);
    }
    state.counters["pairs"] = s.data.PAIR_COUNT;
    state.counters["rows"] = m.control("LIST1").count();
}
BENCHMARK(BM_OpenAndCalculate40000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

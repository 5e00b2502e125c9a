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

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <cstdio>
#include <fstream>
#include <random>

#include "windows/main/filecmd/file_commands.h"
#include "windows/main/form/main_form.h"
#include "shell/main_window.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "core/records/session.h"
#include "gui_app.h"

namespace {

// A laboratory comparison: X with one or two decimals over a wide range, Y
// close to it, so the ranks hold many ties as real data do.
void writeFullDataFile(const std::string& path)
{
    std::mt19937 gen(11);
    std::uniform_real_distribution<double> level(5.0, 900.0);
    std::normal_distribution<double> noise(0.0, 4.0);
    std::ofstream f(path, std::ios::binary);
    char line[64];
    for (int i = 0; i < records::MAX_PAIRS; ++i) {
        const double x = level(gen);
        const double y = 1.02 * x - 1.5 + noise(gen);
        std::snprintf(line, sizeof line, " %-10.1f , %-10.2f   \r\n", x, y > 0 ? y : 0.01);
        f << line;
    }
}

// True when every message shown was the caution of a file at the pair limit.
bool onlyTheCaution()
{
    for (const platform::ShownBox& b : platform::dialogScript().shown)
        if (b.kind == "message" && b.title != "caution") return false;
    return true;
}

void BM_OpenAndCalculate40000(benchmark::State& state)
{
    benchApp();
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (const char* f : {"DATA_F", "EXPORT_F", "SYS_F"}) QDir(dir.path()).mkpath(f);
    const std::string file = dir.path().toStdString() + "/DATA_F/full.CSV";
    // KORVEL_BENCH_PAIRS names another file of 40,000 pairs to open, for a
    // comparison on the very file another tool reads.
    if (const QString given = qEnvironmentVariable("KORVEL_BENCH_PAIRS"); !given.isEmpty()) {
        if (!QFile::copy(given, QString::fromStdString(file))) {
            state.SkipWithError("KORVEL_BENCH_PAIRS cannot be read");
            return;
        }
    } else {
        writeFullDataFile(file);
    }

    platform::dialogScript().start();
    platform::setPauseScale(0);
    platform::setScreenSizeOverride(QSize(1280, 1024));
    records::Session s;
    s.app.CURRENT_FOLDER = dir.path().toStdString();
    std::unique_ptr<windows::main::form::MainForm> window = shell::buildMainForm(s);
    windows::main::form::MainForm& m = *window;
    m.open();
    platform::dialogScript().shown.clear();
    for (auto _ : state) {
        platform::dialogScript().files = {file};
        platform::dialogScript().shown.clear();
        s.data.PAIR_COUNT = 0;
        windows::main::filecmd::BUTTON2_ON(m);
        if (s.data.PAIR_COUNT != records::MAX_PAIRS || !onlyTheCaution()) {
            state.SkipWithError("the open or the calculation did not complete on all 40,000 pairs");
            break;
        }
        benchmark::DoNotOptimize(s.calc.PEARSON_R);
    }
    state.counters["pairs"] = s.data.PAIR_COUNT;
    state.counters["rows"] = m.control("LIST1").count();
    platform::dialogScript().stop();
    QDir::setCurrent(old);
}
BENCHMARK(BM_OpenAndCalculate40000)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

// Opening a data file of 40,000 pairs through the OPEN command: reading,
// value checks, the data list filled, the work snapshots taken, then the
// calculation.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QDir>
#include <QTemporaryDir>

#include <fstream>
#include <random>

#include "app/file_commands.h"
#include "app/main_form.h"
#include "app/procedures.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "state/session.h"

namespace {

QApplication& app()
{
    static int argc = 1;
    static char name[] = "bench_open_calc";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *a;
}

void writeFullDataFile(const std::string& path)
{
    std::mt19937 gen(11);
    std::uniform_int_distribution<int> v(1, 9999999);
    std::ofstream f(path, std::ios::binary);
    for (int i = 0; i < korvel::MAX_PAIRS; ++i) {
        const int x = v(gen);
        const int y = x + v(gen) % 20000 - 10000;
        f << ' ' << x / 10000 << '.' << x % 10000 << "   , " << (y > 0 ? y : 1) / 100 << '.' << (y > 0 ? y : 1) % 100
          << "\r\n";
    }
}

void BM_OpenFullDataFile(benchmark::State& state)
{
    app();
    QTemporaryDir dir;
    const QString old = QDir::currentPath();
    QDir::setCurrent(dir.path());
    for (const char* f : {"DATA_F", "EXPORT_F", "SYS_F"}) QDir(dir.path()).mkpath(f);
    const std::string file = dir.path().toStdString() + "/DATA_F/full.CSV";
    writeFullDataFile(file);

    plat::dialogScript().start();
    plat::setPauseScale(0);
    korvel::Session s;
    s.app.CURRENT_FOLDER = dir.path().toStdString();
    korvel::MainForm m(s);
    for (auto _ : state) {
        plat::dialogScript().files = {file};
        plat::dialogScript().shown.clear();
        korvel::BUTTON2_ON(m);
        benchmark::DoNotOptimize(s.data.LIST_ROW_COUNT);
    }
    state.counters["rows"] = m.control("LIST1").count();
    plat::dialogScript().stop();
    QDir::setCurrent(old);
}
BENCHMARK(BM_OpenFullDataFile)->Unit(benchmark::kMillisecond);

}  // namespace

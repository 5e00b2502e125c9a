// Pasting 40,000 pairs: the cutting and checking of the clipboard text with
// the building of the data-list rows, and the whole two-column paste command
// on the main window (offscreen), list fill included.
#include <benchmark/benchmark.h>

#include <string>

#include "windows/main/entry/entry_handlers.h"
#include "windows/main/entry/paste_scan.h"
#include "folder_window.h"
#include "platform/system.h"

namespace {

std::string pairsText(int n)
{
    std::string t;
    for (int i = 1; i <= n; ++i)
        t += std::to_string(i % 9973) + "." + std::to_string(i % 100) + "\t" + std::to_string(i % 9871) + ".25\r\n";
    return t;
}

void BM_ScanAndRows(benchmark::State& state)
{
    const std::string text = pairsText(40000);
    for (auto _ : state) {
        windows::main::entry::PasteScan scan =
            windows::main::entry::scanPaste(text, windows::main::entry::PasteKind::TwoColumns);
        // The rows come from 1-based columns, as the command stores them.
        scan.x.insert(scan.x.begin(), std::string());
        scan.y.insert(scan.y.begin(), std::string());
        auto rows = windows::main::entry::buildListRows(scan.x, scan.y, 40000);
        benchmark::DoNotOptimize(rows.data());
    }
}
BENCHMARK(BM_ScanAndRows)->Unit(benchmark::kMillisecond);

void BM_PasteCommand(benchmark::State& state)
{
    FolderWindow folder;
    windows::main::form::MainForm& m = folder.build();
    platform::setClipboardText(pairsText(40000));
    for (auto _ : state) {
        m.control("LIST1").clear();
        platform::dialogScript().shown.clear();
        windows::main::entry::BUTTON12_ON(m);
        benchmark::DoNotOptimize(m.control("LIST1").count());
    }
    if (m.control("LIST1").count() != 40000 || platform::dialogScript().shown.size() != 1)
        state.SkipWithError("the paste was not taken");
}
BENCHMARK(BM_PasteCommand)->Unit(benchmark::kMillisecond);

}  // namespace

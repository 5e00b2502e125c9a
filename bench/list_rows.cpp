// A list control (offscreen) filled with 40,000 rows: row by row, and all at
// once, as OPEN and the pastes fill the data list; each shown once events
// have run. OPEN also scrolls its list to the last row. The fills of the
// same rows again (a file opened again, a calculation rebuilding the rows it
// found) change the rows where they stand; BM_ListNewRowsShowLast fills a
// list that held other rows, as a first open does.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "platform/test_form.h"

namespace {

void BM_ListAddRows(benchmark::State& state)
{
    TestForm f;
    f.w->show();
    auto& list = f.w->control("LIST1");
    for (auto _ : state) {
        list.clear();
        for (int i = 1; i <= 40000; ++i) list.addItem(std::to_string(i) + "  12.5  13.0");
        QApplication::processEvents();
    }
    if (list.count() != 40000) state.SkipWithError("the rows were not taken");
}
BENCHMARK(BM_ListAddRows)->Unit(benchmark::kMillisecond);

void BM_ListSetRows(benchmark::State& state)
{
    TestForm f;
    f.w->show();
    auto& list = f.w->control("LIST1");
    const std::vector<std::string> rows(40000, "x");
    for (auto _ : state) {
        list.setItems(rows);
        QApplication::processEvents();
    }
    if (list.count() != 40000) state.SkipWithError("the rows were not taken");
}
BENCHMARK(BM_ListSetRows)->Unit(benchmark::kMillisecond);

void BM_ListSetRowsShowLast(benchmark::State& state)
{
    TestForm f;
    f.w->show();
    auto& list = f.w->control("LIST1");
    std::vector<std::string> rows;
    for (int i = 1; i <= 40000; ++i) rows.push_back(std::to_string(i) + "  12.5  13.0");
    for (auto _ : state) {
        list.setItems(rows);
        list.setTopRow(39999);
        QApplication::processEvents();
    }
    if (list.count() != 40000 || list.topRow() == 0) state.SkipWithError("the rows were not taken or shown");
}
BENCHMARK(BM_ListSetRowsShowLast)->Unit(benchmark::kMillisecond);

void BM_ListNewRowsShowLast(benchmark::State& state)
{
    TestForm f;
    f.w->show();
    auto& list = f.w->control("LIST1");
    std::vector<std::string> rows[2];
    for (int i = 1; i <= 40000; ++i) {
        rows[0].push_back(std::to_string(i) + "  12.5  13.0");
        rows[1].push_back(std::to_string(i) + "  12.6  13.1");
    }
    int k = 0;
    for (auto _ : state) {
        list.setItems(rows[k ^= 1]);
        list.setTopRow(39999);
        QApplication::processEvents();
    }
    if (list.count() != 40000 || list.topRow() == 0) state.SkipWithError("the rows were not taken or shown");
}
BENCHMARK(BM_ListNewRowsShowLast)->Unit(benchmark::kMillisecond);

}  // namespace

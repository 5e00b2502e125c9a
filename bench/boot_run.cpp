// A whole evaluation run on a window surface: 40,000 synthetic pairs
// (gamma(4, 25) + 5 true values, 3 % + 0.5 noise, Y = 1.5 + 0.97 true, four
// decimals), 3,000 replicates, Z never pressed, pauses off.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "mainform/main_form.h"
#include "evaluation/boot_run.h"
#include "evaluation/eval_form.h"
#include "gui_app.h"
#include "numeric/numeric.h"
#include "platform/system.h"

namespace {

void fill(korvel::Session& s, int n)
{
    std::mt19937_64 gen(20261216);
    std::gamma_distribution<double> truth(4.0, 25.0);
    std::normal_distribution<double> unit(0.0, 1.0);
    const auto four = [](double v) { return std::round(v * 1e4) / 1e4; };
    s.data.PAIR_COUNT = n;
    s.data.PAIR_TABLE.assign(1, {0, 0});
    for (int i = 0; i < n; ++i) {
        const double t = truth(gen) + 5.0;
        const double sd = 0.03 * t + 0.5;
        s.data.PAIR_TABLE.push_back({four(t + sd * unit(gen)), four(1.5 + 0.97 * t + sd * unit(gen))});
    }
    s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING = 4;
    s.stats.LAMBDA_TEXT = "1.00";
    s.stats.PEARSON_SIGNIF = "( p<0.001 )";
    auto& g = s.mainGraph;
    g.AXIS_DIVISIONS = 5;
    g.X_MIN_TEXT = g.Y_MIN_TEXT = "0";
    g.X_MAX_TEXT = g.Y_MAX_TEXT = "500";
    s.graphWindow.DIFF_X_DIVISIONS = s.graphWindow.DIFF_Y_DIVISIONS = 4;
}

void BM_EvaluationRun(benchmark::State& state)
{
    benchApp();
    plat::setPauseScale(0);
    korvel::Session s;
    fill(s, static_cast<int>(state.range(0)));
    korvel::MainForm m(s);
    for (auto _ : state) {
        auto* f = new korvel::EvalForm(m);
        m.s.windows.FORM3_OBJECT = f;
        f->setText("EDIT35", std::to_string(state.range(1)));
        s.evalWindow.EVAL_REDRAW_ONLY = 0;
        benchmark::DoNotOptimize(korvel::evaluationRun(*f, f->canvas(), korvel::RunSource::AllPairs));
        delete f;
    }
}
BENCHMARK(BM_EvaluationRun)->Args({40000, 3000})->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

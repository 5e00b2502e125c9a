// A whole evaluation run on a window surface: 40,000 synthetic pairs
// (gamma(4, 25) + 5 true values, 3 % + 0.5 noise, Y = 1.5 + 0.97 true, four
// decimals), 3,000 replicates, Z never pressed, pauses off.
//
// BM_EvaluationRun times the whole run; BM_BootstrapStage the same run from
// the progress window appearing to its vanishing (what the user waits
// through). range(2) = 1 shows the main and evaluation windows, so that the
// repaints during the run are made as in the program.
#include <benchmark/benchmark.h>

#include <QEvent>
#include <chrono>
#include <cmath>
#include <optional>
#include <random>

#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "folder_window.h"
#include "core/numeric/numeric.h"
#include "platform/form_window.h"
#include "support/record_writer.h"

namespace {

void fill(records::Session& s, int n)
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
    korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
    auto& g = s.mainGraph;
    g.AXIS_DIVISIONS = 5;
    g.X_MIN_TEXT = g.Y_MIN_TEXT = "0";
    g.X_MAX_TEXT = g.Y_MAX_TEXT = "500";
    s.graphWindow.DIFF_X_DIVISIONS = s.graphWindow.DIFF_Y_DIVISIONS = 4;
}

using Clock = std::chrono::steady_clock;

// When the progress window was first shown and last hidden (taking away
// its top-most state shows it again just before it goes).
class StageWatch : public QObject {
public:
    std::optional<Clock::time_point> shown;
    Clock::time_point hidden;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if ((e->type() == QEvent::Show || e->type() == QEvent::Hide) && o->isWidgetType()) {
            auto* w = qobject_cast<platform::FormWindow*>(o);
            if (w && w->formName() == "FORM4") {
                if (e->type() == QEvent::Hide) hidden = Clock::now();
                else if (!shown) shown = Clock::now();
            }
        }
        return false;
    }
};

void run(benchmark::State& state, bool stageOnly)
{
    // The evaluation window's scale boxes stay as they start, which its
    // checks refuse when it is shown: their boxes are answered at once.
    FolderWindow folder;
    records::Session& s = folder.s;
    fill(s, static_cast<int>(state.range(0)));
    windows::main::form::MainForm& m = folder.build();
    const bool onScreen = state.range(2) != 0;
    if (onScreen) m.show();
    StageWatch watch;
    qApp->installEventFilter(&watch);
    for (auto _ : state) {
        auto* f = new windows::evaluation::EvalForm(m);
        m.s.windows.FORM3_OBJECT = f;
        if (onScreen) f->show();
        f->setText("EDIT35", std::to_string(state.range(1)));
        s.evalWindow.EVAL_REDRAW_ONLY = 0;
        watch.shown.reset();
        const Clock::time_point start = Clock::now();
        const bool open =
            windows::evaluation::evaluationRun(*f, f->canvas(), windows::evaluation::RunSource::AllPairs);
        const Clock::time_point end = Clock::now();
        // A run that closed its window, or kept fewer replicates, is no figure.
        if (!open || s.boot.REPLICATIONS != state.range(1)) {
            state.SkipWithError("the evaluation run did not complete its replicates");
            break;
        }
        state.SetIterationTime(
            std::chrono::duration<double>(stageOnly ? watch.hidden - watch.shown.value_or(end) : end - start)
                .count());
        delete f;
    }
    qApp->removeEventFilter(&watch);
}

void BM_EvaluationRun(benchmark::State& state) { run(state, false); }
void BM_BootstrapStage(benchmark::State& state) { run(state, true); }

// range: pairs, replicates, windows shown
BENCHMARK(BM_EvaluationRun)
    ->Args({40000, 3000, 0})
    ->Args({40000, 3000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK(BM_BootstrapStage)
    ->Args({40000, 3000, 0})
    ->Args({40000, 3000, 1})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

#pragma once
// The evaluation window reached from OPEN as a user reaches it, with every
// run of it, bootstrap and all, drawn on a recording canvas.
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/graph_plots.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/replaced_interval_fixture.h"

namespace korvel::testing::interval {

// Where the window draws its difference and residual plots.
inline constexpr present::plot::PlotBox kDifferenceBox{100, 70, 420, 210};
inline constexpr present::plot::PlotBox kResidualBox{100, 420, 420, 560};

class RecordedEvaluation : public ReplacedInterval {
protected:
    void SetUp() override
    {
        ReplacedInterval::SetUp();
        harness.runBoot([this](windows::evaluation::EvalForm& f) {
            runStarts.push_back(run.entries().size());
            return windows::evaluation::evaluationRun(f, run, windows::evaluation::RunSource::AllPairs);
        });
    }

public:
    platform::RecordingCanvas run;
    std::vector<size_t> runStarts;  // where each run began on `run`
};

}  // namespace korvel::testing::interval

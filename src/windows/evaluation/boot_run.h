#pragma once
// The evaluation run of FORM3: set-up, difference plot with its outlier
// screen, tick labels, scatter diagram with the structural line, residual
// plot, statistics header, the bootstrap with its progress window FORM4,
// the limits, verdicts and BootResults, and the end of the run. One routine
// for all pairs (BOOT) and for the pairs kept after the outliers are left
// out (BOOT_HAZU).
#include "platform/canvas.h"

namespace windows::evaluation {

class EvalForm;

enum class RunSource { AllPairs, KeptPairs };

// Runs on `form3`, drawing on `c` (the window's surface, or a recording
// canvas in tests). True while FORM3 is still open afterwards: a cancel, the
// error path and the refusal close it.
bool evaluationRun(EvalForm& form3, platform::Canvas& c, RunSource source);

// The evaluation run on the window, in the mode EvalWindowSettings.EVAL_REDRAW_ONLY
// holds; true while the window is still open afterwards (cancel, error path
// and refusal close it).
bool BOOT(EvalForm& form3);

// The run on the kept pairs; always resamples.
bool BOOT_HAZU(EvalForm& form3);

// The outlier-rejection button: asks, then runs on the kept pairs.
void BUTTON27_ON(EvalForm& form3);

}  // namespace windows::evaluation

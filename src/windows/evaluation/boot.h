#pragma once
// The call boundary between the evaluation window and its run (resampling,
// plots, guide list, results and verdicts). The window's handlers reach the
// run only through runBoot and touch the window afterwards only while it is
// still open.
#include <functional>

namespace windows::evaluation {

class EvalForm;

enum class BootMode { NewSamples = 0, RedrawOnly = 1 };

// What every caller does: set the mode, run, say whether the window is open.
bool runBoot(EvalForm& form3, BootMode mode);
// Window tests put a scripted run in place of BOOT (empty: BOOT again).
void setBootForTests(std::function<bool(EvalForm&)> run);

}  // namespace windows::evaluation

/*
 * Records the run mode in the session, then passes the window to BOOT or to a substitute set by
 * tests.
 */
#include "windows/evaluation/boot.h"

#include "windows/evaluation/boot_run.h"
#include "present/main_window.h"
#include "windows/evaluation/eval_form.h"

namespace windows::evaluation {

namespace {

std::function<bool(EvalForm&)>& bootOverride()
{
    static std::function<bool(EvalForm&)> run;
    return run;
}

}  // namespace

bool runBoot(EvalForm& form3, BootMode mode)
{
    // Set before the run, since BOOT reads it to choose between resampling and redrawing.
    form3.m.s.evalWindow.EVAL_REDRAW_ONLY = static_cast<int>(mode);
    if (bootOverride()) return bootOverride()(form3);
    return BOOT(form3);
}

void setBootForTests(std::function<bool(EvalForm&)> run) { bootOverride() = std::move(run); }

}  // namespace windows::evaluation

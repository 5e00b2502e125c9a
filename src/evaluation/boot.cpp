#include "evaluation/boot.h"

#include "mainform/main_form.h"
#include "evaluation/eval_form.h"

namespace korvel {

namespace {

std::function<bool(EvalForm&)>& bootOverride()
{
    static std::function<bool(EvalForm&)> run;
    return run;
}

}  // namespace

bool BOOT(EvalForm& form3)
{
    // Until the resampling is built the run only settles what every run
    // leaves behind: all pairs shown again, the window usable.
    Session& s = form3.m.s;
    if (s.outliers.EVAL_OUTLIERS_REMOVED) s.evalWindow.EVAL_REDRAW_ONLY = 0;
    s.outliers.EVAL_OUTLIERS_REMOVED = false;
    form3.setWindowEnabled(true);
    form3.setTopMost(true);
    plat::Control& back = form3.control("BUTTON21");
    back.setText("RETURN");
    back.setEnabled(true);
    return true;
}

bool runBoot(EvalForm& form3, BootMode mode)
{
    form3.m.s.evalWindow.EVAL_REDRAW_ONLY = static_cast<int>(mode);
    if (bootOverride()) return bootOverride()(form3);
    return BOOT(form3);
}

void setBootForTests(std::function<bool(EvalForm&)> run) { bootOverride() = std::move(run); }

}  // namespace korvel

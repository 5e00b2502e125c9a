#include "windows/evaluation/eval_open.h"

#include "present/main_window.h"
#include "windows/evaluation/eval_form.h"

namespace windows::evaluation {

using present::MainWindow;

void openEvaluationWindow(MainWindow& m, platform::FormWindow& form2)
{
    form2.hide();
    auto* form3 = new EvalForm(m);
    m.s.windows.FORM3_OBJECT = form3;
    // The first run happens before the window appears.
    form3->runNow("FORM3_START");
    if (!m.s.windows.FORM3_OBJECT) return;
    form3->setTopMost(true);
    form3->show();
}

}  // namespace windows::evaluation

#include "evaluation/eval_open.h"

#include "app/main_form.h"
#include "evaluation/eval_form.h"

namespace korvel {

void openEvaluationWindow(MainForm& m, plat::FormWindow& form2)
{
    form2.hide();
    auto* form3 = new EvalForm(m);
    m.FORM3_OBJECT = form3;
    // The first run happens before the window appears.
    form3->runNow("FORM3_START");
    if (!m.FORM3_OBJECT) return;
    form3->setTopMost(true);
    form3->show();
}

}  // namespace korvel

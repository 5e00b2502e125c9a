#pragma once
// Opening the evaluation window from the graph window.

namespace plat {
class FormWindow;
}

namespace korvel {

class MainForm;

// Hides the graph window (loaded and enabled), creates FORM3 and runs its
// start with the first run at once; shows it top-most when that run left it
// open. When the run closed it, the run has brought the graph window back.
void openEvaluationWindow(MainForm& m, plat::FormWindow& form2);

}  // namespace korvel

#pragma once
// Opening the evaluation window from the graph window.

namespace plat {
class FormWindow;
}

namespace korvel {

class GraphForm;
class MainForm;

// Hides the graph window (loaded and enabled), creates FORM3 and runs its
// start with the first run at once; shows it top-most when that run left it
// open. When the run closed it, the run has brought the graph window back.
void openEvaluationWindow(MainForm& m, plat::FormWindow& form2);

// The graph window's evaluation button: its scale check, the explanation and
// question, the refusal of samples the bootstrap cannot judge, the graph
// window's settings stored, then the evaluation window.
void BUTTON20_ON(GraphForm& form2);
// The same on the loaded graph window (nothing when it is gone).
void BUTTON20_ON(MainForm& m);

}  // namespace korvel

#pragma once
// Opening the evaluation window over the graph window (the graph window's
// evaluation button asks for it through the navigator).

namespace platform {
class FormWindow;
}

namespace present {
class MainWindow;
}  // namespace present

namespace windows::evaluation {

using present::MainWindow;

// Hides the graph window (loaded and enabled), creates FORM3 and runs its
// start with the first run at once; shows it top-most when that run left it
// open. When the run closed it, the run has brought the graph window back.
void openEvaluationWindow(MainWindow& m, platform::FormWindow& form2);

}  // namespace windows::evaluation

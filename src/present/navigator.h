#pragma once
// What a window asks of the program around it: open another window, run a
// command of another window's family, ask another window to check its scale
// boxes. A window asks here instead of including the other window, and the
// program's assembly (shell/navigator.cpp) answers with the window or command
// itself, at once.
namespace plat {
class FormWindow;
}

namespace korvel {

class MainForm;

enum class Command {
    KEISAN,        // the calculation
    MONITA,        // the monitor redraw
    KIOKU,         // overwrite save
    DATA_RESTORE,  // data put back from the snapshots
    DATA_1_KILL,   // the data snapshot cleared
    DATA_2_KILL,   // the settings snapshot cleared
    abandonOpen,   // the reset of an abandoned open
    // The graph and evaluation windows' tidy-up as their help button runs it.
    graphHelpTidy,
    evalHelpTidy,
};

// The scale check of a window as its help button runs it; true: passed.
enum class Check {
    graphHelp,
    evalHelp,
};

enum class Window {
    GraphAfresh,        // the graph window, built again, in place of the main window
    Evaluation,         // the evaluation window, as the graph window's button opens it
    PagesPreview,       // the preview of pages 1-6, shown over the window that asks
    EvaluationPreview,  // the preview of pages 7-11, likewise
};

class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void run(Command command, MainForm& m) = 0;
    virtual bool check(Check check, MainForm& m) = 0;
    // `over`: the window that asks, which a preview is shown over.
    virtual void open(Window window, MainForm& m, plat::FormWindow* over = nullptr) = 0;
};

}  // namespace korvel

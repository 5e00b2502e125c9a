#pragma once
// What a window asks of the program around it: open another window, run a
// command of another window's family, ask another window to check its scale
// boxes, store or save on its behalf. A window asks here instead of including
// the other window, and the program's assembly (shell/navigator.cpp) answers
// with the window or command itself, at once.
#include <functional>
#include <string>

#include "core/files/side_files.h"

namespace platform {
class FormWindow;
struct Event;
}  // namespace platform

namespace present {

class MainWindow;

enum class Command {
    MONITA,        // the monitor redraw
    KIOKU,         // overwrite save
    DATA_RESTORE,  // data put back from the snapshots
    DATA_1_KILL,   // the data snapshot cleared
    DATA_2_KILL,   // the settings snapshot cleared
    abandonOpen,   // the reset of an abandoned open
    // The graph and evaluation windows' tidy-up as their help button runs it.
    graphHelpTidy,
    evalHelpTidy,
    FOC,               // the main window's tidy-up after an action
    // The main window's scale check as GRAPH takes the scale: a text left in a
    // scale box judged as its Enter judges it and put in force, the boxes
    // rewritten.
    takeMainScale,
    // The same check as another window's opener runs it: the rewrite is
    // skipped while no division is chosen.
    mainScaleCheckIfDivided,
    // The main window's settings stored as the graph window's opening stores
    // them (the default step put into empty interval boxes).
    storeMainSettingsForGraph,
};

// The scale check of a window as its help button runs it; true: passed.
enum class Check {
    graphHelp,
    evalHelp,
};

enum class Window {
    GraphAfresh,         // the graph window, built again, in place of the main window
    Evaluation,          // the evaluation window, over the graph window (`over`), which it hides
    PagesPreview,        // the preview of pages 1-6, shown over the window that asks
    EvaluationPreview,   // the preview of pages 7-11, likewise
    GraphHelp,           // the help window as the graph window's "？" button opens it
    EvaluationHelp,      // likewise from the evaluation window
    RegressionAccuracy,  // the accuracy windows over the evaluation window (`over`)
    RelationAccuracy,
};

// The result windows whose scale boxes are stored in the settings side file.
enum class ResultWindow { Graph, Evaluation };

// How the calculation again for a changed setting ended.
enum class Recalculation {
    Done,
    Refused,    // the pairs cannot be calculated: told, and nothing changed
    Cancelled,  // stopped with the Z key: told, and what it changed put back
};

class Navigator {
public:
    virtual ~Navigator() = default;
    virtual void run(Command command, MainWindow& m) = 0;
    // The calculation again for a changed setting, every row of the list
    // kept. Should the user stop it, `putBack` undoes what the caller changed
    // for it (the setting, the files written), before the user is told.
    virtual Recalculation recalculate(MainWindow& m, const std::function<void()>& putBack) = 0;
    virtual bool check(Check check, MainWindow& m) = 0;
    // `over`: the window that asks, which a preview is shown over.
    virtual void open(Window window, MainWindow& m, platform::FormWindow* over = nullptr) = 0;

    // A result window's scale boxes stored into the settings entries and the
    // side file rewritten (`zeroRule`: an interval box of the graph window
    // that reads as 0 first shows 0.5 in the decimals in use). False (after
    // the message) when the side file could not be written.
    virtual bool storeSettings(ResultWindow which, MainWindow& m, platform::FormWindow& window,
                               bool zeroRule = true) = 0;
    // A result window's close request: refused, asked, and on Yes stored,
    // both result windows discarded and the main window brought back.
    virtual void queryClose(ResultWindow which, MainWindow& m, platform::FormWindow& window, platform::Event& e) = 0;
    // The settings record a result window draws its scales from: the side
    // file's, with the scales the windows hold while the list has changed
    // since the last calculation (they are not stored then).
    virtual files::SettingsRead settingsInUse(MainWindow& m) = 0;
    // The pairs kept after the outliers are left out, saved with `mark`
    // before the extension; true when both files were written.
    virtual bool saveReduced(MainWindow& m, platform::FormWindow& owner, const std::string& mark,
                             int outlierCount) = 0;
};

}  // namespace present

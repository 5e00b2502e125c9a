#include "shell/navigator.h"

#include "windows/accuracy/accuracy_windows.h"
#include "windows/evaluation/eval_form.h"
#include "windows/evaluation/eval_open.h"
#include "windows/graph/graph_open.h"
#include "windows/graph/graph_window.h"
#include "windows/help/help_window.h"
#include "windows/main/calc/keisan.h"
#include "windows/main/calc/monitor.h"
#include "windows/main/filecmd/file_commands.h"
#include "windows/main/filecmd/reduced_save.h"
#include "windows/main/form/main_form.h"
#include "windows/main/form/window_helpers.h"
#include "windows/main/params/main_params.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "windows/preview/preview_window.h"

namespace shell {

using present::Check;
using present::Command;
using present::MainWindow;
using present::Navigator;
using present::ResultWindow;
using present::Window;
using windows::accuracy::EvalWindowHooks;
using windows::accuracy::openLevelWindow;
using windows::evaluation::EvalClosing;
using windows::evaluation::EvalForm;
using windows::evaluation::FOC_3;
using windows::evaluation::FORM3_SCALE_CHECK;
using windows::evaluation::evalHelpScaleCheck;
using windows::evaluation::openEvaluationWindow;
using windows::graph::graphHelpCheck;
using windows::graph::graphHelpTidy;
using windows::graph::showGraphWindow;
using windows::help::HELP_BUTTON_ON;
using windows::help::helpOpenerOfTopic;
using windows::main::calc::RECALCULATE;
using windows::main::calc::MONITA;
using windows::main::filecmd::DATA_1_KILL;
using windows::main::filecmd::DATA_2_KILL;
using windows::main::filecmd::DATA_RESTORE;
using windows::main::filecmd::FORM2_QUERYCLOSE;
using windows::main::filecmd::FORM3_QUERYCLOSE;
using windows::main::filecmd::KIOKU;
using windows::main::filecmd::SAVE_REDUCED_DATA;
using windows::main::filecmd::abandonOpen;
using windows::main::filecmd::storeResultWindowSettings;
using windows::main::form::FOC;
using windows::main::form::MainForm;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;
using windows::main::params::storeMainSettingsForGraph;
using windows::main::params::takeMainScale;

namespace {

// The shell builds the program's one main window, a MainForm; the other
// windows know it only as the MainWindow they are owned by.
MainForm& mainForm(MainWindow& m) { return static_cast<MainForm&>(m); }

class ShellNavigator final : public Navigator {
public:
    void run(Command command, MainWindow& w) override
    {
        MainForm& m = mainForm(w);
        switch (command) {
        case Command::MONITA: return MONITA(m);
        case Command::KIOKU: return KIOKU(m);
        case Command::DATA_RESTORE: return DATA_RESTORE(m);
        case Command::DATA_1_KILL: return DATA_1_KILL(m);
        case Command::DATA_2_KILL: return DATA_2_KILL(m);
        case Command::abandonOpen: return abandonOpen(m);
        case Command::graphHelpTidy: return graphHelpTidy(m);
        case Command::evalHelpTidy: return FOC_3(m);
        case Command::FOC: return FOC(m);
        case Command::takeMainScale: return takeMainScale(m);
        case Command::mainScaleCheckIfDivided: return MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
        case Command::storeMainSettingsForGraph: return storeMainSettingsForGraph(m, true);
        }
    }

    present::Recalculation recalculate(MainWindow& m, const std::function<void()>& putBack) override
    {
        return RECALCULATE(mainForm(m), putBack);
    }

    bool check(Check check, MainWindow& m) override
    {
        switch (check) {
        case Check::graphHelp: return graphHelpCheck(m);
        case Check::evalHelp: return evalHelpScaleCheck(m);
        }
        return false;
    }

    void open(Window window, MainWindow& m, platform::FormWindow* over) override
    {
        switch (window) {
        case Window::GraphAfresh: return showGraphWindow(m, true);
        case Window::Evaluation: return openEvaluationWindow(m, *over);
        case Window::PagesPreview: return preview(present::pages::PreviewWindow::Form12, m, over);
        case Window::EvaluationPreview: return preview(present::pages::PreviewWindow::Form14, m, over);
        case Window::GraphHelp: return HELP_BUTTON_ON(m, helpOpenerOfTopic(3));
        case Window::EvaluationHelp: return HELP_BUTTON_ON(m, helpOpenerOfTopic(4));
        case Window::RegressionAccuracy: return accuracy(m, *over, present::plot::AccuracyForm::Regression);
        case Window::RelationAccuracy: return accuracy(m, *over, present::plot::AccuracyForm::Relation);
        }
    }

    bool storeSettings(ResultWindow which, MainWindow& m, platform::FormWindow& window, bool zeroRule) override
    {
        return storeResultWindowSettings(mainForm(m), which, window, zeroRule);
    }

    void queryClose(ResultWindow which, MainWindow& m, platform::FormWindow& window, platform::Event& e) override
    {
        if (which == ResultWindow::Graph) return FORM2_QUERYCLOSE(mainForm(m), window, e);
        FORM3_QUERYCLOSE(mainForm(m), window, e);
    }

    files::SettingsRead settingsInUse(MainWindow& m) override { return windows::main::params::settingsInUse(m.s); }

    bool saveReduced(MainWindow& m, platform::FormWindow& owner, const std::string& mark, int outlierCount) override
    {
        return SAVE_REDUCED_DATA(m.s, owner, mark, outlierCount);
    }

private:
    static void preview(present::pages::PreviewWindow which, MainWindow& m, platform::FormWindow* over)
    {
        windows::preview::showPreviewOver(windows::preview::openPreview(m.s, which), over ? *over : m);
    }

    // The evaluation window's scale check and tidy-up run inside the
    // opening, between its question and the window.
    static void accuracy(MainWindow& m, platform::FormWindow& form3, present::plot::AccuracyForm form)
    {
        auto* f = dynamic_cast<EvalForm*>(&form3);
        EvalWindowHooks hooks{[f] {
                                  if (f) FORM3_SCALE_CHECK(*f, EvalClosing::Intervals);
                              },
                              [&m] { FOC_3(m); }};
        openLevelWindow(m, form3, hooks, form);
    }
};

}  // namespace

std::unique_ptr<Navigator> makeNavigator() { return std::make_unique<ShellNavigator>(); }

}  // namespace shell

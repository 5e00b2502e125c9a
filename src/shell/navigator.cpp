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
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "windows/preview/preview_window.h"

namespace korvel {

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
        case Command::KEISAN: return KEISAN(m);
        case Command::MONITA: return MONITA(m);
        case Command::KIOKU: return KIOKU(m);
        case Command::DATA_RESTORE: return DATA_RESTORE(m);
        case Command::DATA_1_KILL: return DATA_1_KILL(m);
        case Command::DATA_2_KILL: return DATA_2_KILL(m);
        case Command::abandonOpen: return abandonOpen(m);
        case Command::graphHelpTidy: return graphHelpTidy(m);
        case Command::evalHelpTidy: return FOC_3(m);
        case Command::FOC: return FOC(m);
        case Command::MAIN_SCALE_CHECK: return MAIN_SCALE_CHECK(m, ScaleCheck::Always);
        case Command::mainScaleCheckIfDivided: return MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
        case Command::storeMainSettingsForGraph: return storeMainSettingsForGraph(m, true);
        }
    }

    bool check(Check check, MainWindow& m) override
    {
        switch (check) {
        case Check::graphHelp: return graphHelpCheck(m);
        case Check::evalHelp: return evalHelpScaleCheck(m);
        }
        return false;
    }

    void open(Window window, MainWindow& m, plat::FormWindow* over) override
    {
        switch (window) {
        case Window::GraphAfresh: return showGraphWindow(m, true);
        case Window::Evaluation: return openEvaluationWindow(m, *over);
        case Window::PagesPreview: return preview(report::PreviewWindow::Form12, m, over);
        case Window::EvaluationPreview: return preview(report::PreviewWindow::Form14, m, over);
        case Window::GraphHelp: return HELP_BUTTON_ON(m, helpOpenerOfTopic(3));
        case Window::EvaluationHelp: return HELP_BUTTON_ON(m, helpOpenerOfTopic(4));
        case Window::RegressionAccuracy: return accuracy(m, *over, plot::AccuracyForm::Regression);
        case Window::RelationAccuracy: return accuracy(m, *over, plot::AccuracyForm::Relation);
        }
    }

    bool storeSettings(ResultWindow which, MainWindow& m, plat::FormWindow& window, bool zeroRule) override
    {
        return storeResultWindowSettings(mainForm(m), which, window, zeroRule);
    }

    void queryClose(ResultWindow which, MainWindow& m, plat::FormWindow& window, plat::Event& e) override
    {
        if (which == ResultWindow::Graph) return FORM2_QUERYCLOSE(mainForm(m), window, e);
        FORM3_QUERYCLOSE(mainForm(m), window, e);
    }

    bool saveReduced(MainWindow& m, plat::FormWindow& owner, const std::string& mark, int outlierCount) override
    {
        return SAVE_REDUCED_DATA(m.s, owner, mark, outlierCount);
    }

private:
    static void preview(report::PreviewWindow which, MainWindow& m, plat::FormWindow* over)
    {
        report::showPreviewOver(report::openPreview(m.s, which), over ? *over : m);
    }

    // The evaluation window's scale check and tidy-up run inside the
    // opening, between its question and the window.
    static void accuracy(MainWindow& m, plat::FormWindow& form3, plot::AccuracyForm form)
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

}  // namespace korvel

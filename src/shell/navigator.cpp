#include "shell/navigator.h"

#include "windows/main/calc/keisan.h"
#include "windows/main/calc/monitor.h"
#include "windows/evaluation/eval_form.h"
#include "windows/evaluation/eval_open.h"
#include "windows/main/filecmd/file_commands.h"
#include "windows/graph/graph_open.h"
#include "windows/graph/graph_window.h"
#include "windows/main/form/main_form.h"
#include "windows/preview/preview_window.h"

namespace korvel {

namespace {

class ShellNavigator final : public Navigator {
public:
    void run(Command command, MainForm& m) override
    {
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
        }
    }

    bool check(Check check, MainForm& m) override
    {
        switch (check) {
        case Check::graphHelp: return graphHelpCheck(m);
        case Check::evalHelp: return evalHelpScaleCheck(m);
        }
        return false;
    }

    void open(Window window, MainForm& m, plat::FormWindow* over) override
    {
        switch (window) {
        case Window::GraphAfresh: return showGraphWindow(m, true);
        case Window::Evaluation: return BUTTON20_ON(m);
        case Window::PagesPreview: return preview(report::PreviewWindow::Form12, m, over);
        case Window::EvaluationPreview: return preview(report::PreviewWindow::Form14, m, over);
        }
    }

private:
    static void preview(report::PreviewWindow which, MainForm& m, plat::FormWindow* over)
    {
        report::showPreviewOver(report::openPreview(m.s, which), over ? *over : m);
    }
};

}  // namespace

std::unique_ptr<Navigator> makeNavigator() { return std::make_unique<ShellNavigator>(); }

}  // namespace korvel

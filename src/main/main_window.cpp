#include "main/main_window.h"

#include "accuracy/accuracy_windows.h"
#include "calc/keisan.h"
#include "calc/monitor.h"
#include "entry/entry_handlers.h"
#include "evaluation/eval_form.h"
#include "evaluation/eval_open.h"
#include "filecmd/file_commands.h"
#include "graph/graph_open.h"
#include "graph/graph_window.h"
#include "help/help_window.h"
#include "main/exit_path.h"
#include "main/main_start.h"
#include "mainform/main_form.h"
#include "mainform/window_helpers.h"
#include "params/main_params.h"
#include "report/accuracy/accuracy_pages.h"
#include "report/direct_print.h"

namespace korvel {

namespace {

void installShellHandlers(MainForm& m)
{
    m.on("MAINFORM_START", [&m] { MAINFORM_START(m); });
    m.on("MAINFORM_QUERYCLOSE", [&m](plat::Event& ev) { MAINFORM_QUERYCLOSE(m, ev); });
    installFocusRedirects(m);
}

}  // namespace

std::unique_ptr<MainForm> buildMainForm(Session& session)
{
    auto m = std::make_unique<MainForm>(session);
    m->commands.KEISAN = KEISAN;
    m->commands.MONITA = MONITA;
    m->commands.KIOKU = KIOKU;
    m->commands.DATA_RESTORE = DATA_RESTORE;
    m->commands.DATA_1_KILL = DATA_1_KILL;
    m->commands.DATA_2_KILL = DATA_2_KILL;
    m->commands.abandonOpen = abandonOpen;
    m->commands.showGraphWindow = showGraphWindow;
    m->commands.graphHelpCheck = graphHelpCheck;
    m->commands.graphHelpTidy = graphHelpTidy;
    m->commands.evaluationButton = BUTTON20_ON;
    m->commands.evalHelpCheck = evalHelpScaleCheck;
    m->commands.evalHelpTidy = FOC_3;
    installShellHandlers(*m);
    installMonitorHandlers(*m);
    installGraphParamHandlers(*m);
    installEntryHandlers(*m);
    installFileHandlers(*m);
    installCalcHandlers(*m);
    installHelpHandlers(*m);
    installGraphWindowHandlers(*m);
    installAccuracyHandlers(*m);
    installDirectPrintHandlers(*m);
    report::installAccuracyPages();
    return m;
}

}  // namespace korvel

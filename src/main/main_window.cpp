/*
 * Assembles the main window: creates the form on a session, gives it its navigator, then lets the
 * modules attach their handlers before the caller takes ownership.
 */
#include "main/main_window.h"

#include "accuracy/accuracy_windows.h"
#include "calc/keisan.h"
#include "calc/monitor.h"
#include "entry/entry_handlers.h"
#include "filecmd/file_commands.h"
#include "graph/graph_open.h"
#include "help/help_window.h"
#include "main/exit_path.h"
#include "main/main_start.h"
#include "main/navigator.h"
#include "mainform/main_form.h"
#include "mainform/window_helpers.h"
#include "params/main_params.h"
#include "report/direct_print.h"

namespace korvel {

namespace {

void installShellHandlers(MainForm& m)
{
    m.on("MAINFORM_START", [&m] { MAINFORM_START(m); });
    m.on("MAINFORM_QUERYCLOSE", [&m](plat::Event& ev) { MAINFORM_QUERYCLOSE(m, ev); });
    // Passes over listed boxes the form lacks, so its controls must exist by now.
    installFocusRedirects(m);
}

}  // namespace

std::unique_ptr<MainForm> buildMainForm(Session& session)
{
    // On the heap, so the form references captured by the handlers stay valid when the pointer is
    // returned.
    auto m = std::make_unique<MainForm>(session);
    m->navigator = makeNavigator();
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
    return m;
}

}  // namespace korvel

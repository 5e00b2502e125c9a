#include "shell/main_window.h"

#include "windows/accuracy/accuracy_windows.h"
#include "windows/main/calc/keisan.h"
#include "windows/main/calc/monitor.h"
#include "windows/main/entry/entry_handlers.h"
#include "windows/main/filecmd/file_commands.h"
#include "windows/graph/graph_open.h"
#include "windows/help/help_window.h"
#include "shell/exit_path.h"
#include "shell/main_start.h"
#include "shell/navigator.h"
#include "windows/main/form/main_form.h"
#include "windows/main/form/window_helpers.h"
#include "windows/main/params/main_params.h"
#include "windows/main/print/direct_print.h"
#include "core/numeric/text.h"
#include "platform/printer.h"
#include "present/write_failure.h"

#include <QPointer>

namespace shell {

using present::installFocusRedirects;
using records::Session;
using windows::accuracy::installAccuracyHandlers;
using windows::graph::installGraphWindowHandlers;
using windows::help::installHelpHandlers;
using windows::main::calc::installCalcHandlers;
using windows::main::calc::installMonitorHandlers;
using windows::main::entry::installEntryHandlers;
using windows::main::filecmd::installFileHandlers;
using windows::main::form::MainForm;
using windows::main::params::installGraphParamHandlers;
using windows::main::print::installDirectPrintHandlers;

namespace {

void installShellHandlers(MainForm& m)
{
    m.on("MAINFORM_START", [&m] { MAINFORM_START(m); });
    m.on("MAINFORM_QUERYCLOSE", [&m](platform::Event& ev) { MAINFORM_QUERYCLOSE(m, ev); });
    installFocusRedirects(m);
}

// A print saved as a PDF never replaces the data the window holds, nor any
// data file, nor a file that is no PDF; the printer layer asks here, knowing
// no session.
void installPdfTargetCheck(MainForm& m)
{
    QPointer<MainForm> main(&m);
    platform::PrinterJob::setPdfTargetCheck([main](QWidget* owner, const std::string& chosen,
                                                   const std::string& target, platform::PrinterJob::TargetStep step) {
        const std::string dataFile = main ? numeric::trim(main->s.data.DATA_FILE_PATH) : std::string();
        return present::acceptPdfTarget(owner, dataFile, chosen, target, step);
    });
}

}  // namespace

std::unique_ptr<MainForm> buildMainForm(Session& session)
{
    auto m = std::make_unique<MainForm>(session);
    m->navigator = makeNavigator();
    installShellHandlers(*m);
    installPdfTargetCheck(*m);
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

}  // namespace shell

// The way into the graph window from the main window (GRAPH and the
// redraw's storing step), the way back (RETURN), and the window's buttons
// that lead elsewhere (help, print).
#include "windows/graph/graph_open.h"

#include <string>

#include "present/window_chrome.h"
#include "core/files/fixed_record_file.h"
#include "windows/graph/graph_steps.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "present/window_chrome.h"
#include "windows/graph/graph_window.h"
#include "core/numeric/numeric.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "core/records/print_copies.h"

namespace windows::graph {

using present::Command;
using present::MainWindow;
using present::ResultWindow;
using present::Window;
using present::unloadHoverPopup;
using present::unloadWindow;
using records::PrintCopyBoxes;
using records::Session;
using records::leaveReducedView;
using records::takePrintCopies;

namespace {

constexpr const char* kSaveFirstTitle = "PLEASE SAVE FILE !";
constexpr const char* kSaveFirstText =
    "データを新規に入力した場合は、「ＳＡＶＥ」ボタンによって         \r\n一度ファイルに保存して下さい。";
constexpr const char* kLambdaChangedTitle = "CAUTION";
constexpr const char* kLambdaChangedText =
    "誤差分散比(λ)が変更されています。    \r\n\r\n再度計算ボタンをどうぞ。    \r\n\r\n"
    "(または、再度λを入力後ｴﾝﾀｰ・keyをどうぞ)      \r\n";

}  // namespace

void unloadGraphWindow(MainWindow& m) { unloadWindow(m.s.windows.FORM2_OBJECT); }

void showGraphWindow(MainWindow& m, bool recreate)
{
    if (recreate) unloadGraphWindow(m);
    if (!m.s.windows.FORM2_OBJECT) {
        auto* g = new GraphForm(m);
        m.s.windows.FORM2_OBJECT = g;
        g->runNow("FORM2_START");
    }
    // The start's first draw can give up on a bad scale and hand back.
    GraphForm* g = graphForm(m);
    if (!g) return;
    g->setTopMost(true);
    g->show();
    m.setTopMost(false);
    m.setWindowEnabled(false);
    m.hide();
}

void BUTTON4_ON(MainWindow& m)
{
    Session& s = m.s;
    if (numeric::isBlank(s.data.DATA_BASE_PATH)) {
        platform::msgBox(&m, kSaveFirstText, kSaveFirstTitle, platform::Buttons::OK, platform::Icon::Information);
        return;
    }
    unloadHoverPopup(m);
    m.nav().run(Command::takeMainScale, m);
    // Compared as texts: the calculation writes its own text back into the box.
    const std::string lambdaBox = numeric::trim(m.text("EDIT34"));
    if (numeric::trim(s.stats.LAMBDA_TEXT) != lambdaBox) {
        platform::msgBox(&m, kLambdaChangedText, kLambdaChangedTitle, platform::Buttons::OK,
                         platform::Icon::Information);
        // The results on screen keep the λ they were calculated with: a λ
        // text nobody took is printed beside no line.
        m.control("BUTTON4").setEnabled(false);
        return;
    }
    s.mainGraph.SETTINGS_RESET_FLAG = 0;
    s.mainGraph.GRAPH_UPDATE_COUNT += 1;
    m.nav().run(Command::storeMainSettingsForGraph, m);
    showGraphWindow(m, s.app.CHANGE_COUNT > 0);
}

// ---------------------------------------------------------------- RETURN

void BUTTON7_ON(GraphForm& g)
{
    MainWindow& m = g.m;
    Session& s = m.s;
    unloadHoverPopup(m);
    FORM2_SCALE_CHECK(g, {false, true, EmptiedEntries::Difference});
    s.graphWindow.PRECISION_MODE = records::optionOn(s.option(files::PRECISION_OPTION)) ? 1 : 0;
    if (s.graphWindow.PRECISION_MODE > 0 && s.outliers.GRAPH_OUTLIERS_FOUND) g.control("BUTTON26").setEnabled(true);
    // A side file that cannot be written is reported; the user still gets
    // the main window back rather than being held in this one.
    m.nav().storeSettings(ResultWindow::Graph, m, g, true);
    s.graphWindow.returnedOnList = m.control("LIST1").revision();
    g.hide();
    // A window left in the reduced view is built afresh next time.
    const bool reduced = s.outliers.GRAPH_OUTLIERS_REMOVED;
    leaveReducedView(s);
    if (reduced) unloadGraphWindow(m);
    s.mainGraph.DECIMAL_PLACES_CHANGED = 0;
    platform::pause(20);
    m.show();
    if (!m.windowEnabled()) m.setWindowEnabled(true);
    m.setTopMost(true);
}

// ---------------------------------------------------------------- help and print

bool graphHelpCheck(MainWindow& m)
{
    GraphForm* g = graphForm(m);
    if (!g) return false;
    FORM2_SCALE_CHECK(*g, {false, true, EmptiedEntries::Difference});
    return true;
}

void graphHelpTidy(MainWindow& m)
{
    if (GraphForm* g = graphForm(m)) FOC_2(*g);
}

void BUTTON19_ON(GraphForm& g)
{
    Session& s = g.m.s;
    unloadHoverPopup(g.m);
    // A refusal has told the user and put the accepted scales back in the
    // boxes: the pages are printed with them.
    FORM2_SCALE_CHECK(g, {false, true, EmptiedEntries::Difference});
    if (!loaded(g)) return;
    const auto inForce = [&s](const char* box) { return records::scaleBoxNamed(s, box)->text; };
    PrintCopyBoxes boxes;
    boxes.diffX = {inForce("EDIT20"), inForce("EDIT18"), g.control("COMBO2").text()};
    boxes.diffYDivisions = g.control("COMBO3").text();
    boxes.diffYStep = inForce("EDIT19");
    boxes.residYDivisions = g.control("COMBO4").text();
    boxes.residYStep = inForce("EDIT22");
    takePrintCopies(s.report, boxes, s.data.DECIMAL_PLACES);
    // The reduced view's own interval is for the pages of the pairs kept,
    // not the data set's.
    s.settings.SETTINGS[files::VscEntry::GRAPH_RESID_Y_INTERVAL] =
        records::allPairsScaleText(s, "EDIT22", inForce("EDIT22"));
    s.report.PRINT_PRECISION_LIMIT = s.graphWindow.PRECISION_LIMIT;
    g.m.nav().open(Window::PagesPreview, g.m, &g);
}

void installGraphWindowHandlers(MainWindow& m)
{
    m.on("BUTTON4_ON", [&m] { BUTTON4_ON(m); });
}

}  // namespace windows::graph

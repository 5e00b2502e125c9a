// The way into the graph window from the main window (GRAPH and the
// redraw's storing step) and the hand-over between the two windows.
#include "graph/graph_open.h"

#include <string>

#include "filecmd/file_support.h"
#include "mainform/main_form.h"
#include "params/scale_check.h"
#include "help/hover.h"
#include "graph/graph_window.h"
#include "numeric/numeric.h"
#include "params/settings_writers.h"
#include "platform/dialogs.h"

namespace korvel {

namespace {

constexpr const char* kSaveFirstTitle = "PLEASE SAVE FILE !";
constexpr const char* kSaveFirstText =
    "データを新規に入力した場合は、「ＳＡＶＥ」ボタンによって         \r\n一度ファイルに保存して下さい。";
constexpr const char* kLambdaChangedTitle = "CAUTION";
constexpr const char* kLambdaChangedText =
    "誤差分散比(λ)が変更されています。    \r\n\r\n再度計算ボタンをどうぞ。    \r\n\r\n"
    "(または、再度λを入力後ｴﾝﾀｰ・keyをどうぞ)      \r\n";

}  // namespace

void unloadGraphWindow(MainForm& m) { filecmd::unloadWindow(m.s.windows.FORM2_OBJECT); }

void showGraphWindow(MainForm& m, bool recreate)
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

void BUTTON4_ON(MainForm& m)
{
    Session& s = m.s;
    if (num::isBlank(s.data.DATA_BASE_PATH)) {
        plat::msgBox(&m, kSaveFirstText, kSaveFirstTitle, plat::Buttons::OK, plat::Icon::Information);
        return;
    }
    unloadHoverPopup(m);
    MAIN_SCALE_CHECK(m, ScaleCheck::Always);
    // Compared as texts: the calculation writes its own text back into the box.
    const std::string lambdaBox = num::trim(m.text("EDIT34"));
    if (num::trim(s.stats.LAMBDA_TEXT) != lambdaBox) {
        plat::msgBox(&m, kLambdaChangedText, kLambdaChangedTitle, plat::Buttons::OK, plat::Icon::Information);
        s.stats.LAMBDA_TEXT = lambdaBox;
        m.control("BUTTON4").setEnabled(false);
        return;
    }
    s.mainGraph.SETTINGS_RESET_FLAG = 0;
    s.mainGraph.GRAPH_UPDATE_COUNT += 1;
    storeMainSettingsForGraph(m, true);
    showGraphWindow(m, s.app.CHANGE_COUNT > 0);
}

void installGraphWindowHandlers(MainForm& m)
{
    m.on("BUTTON4_ON", [&m] { BUTTON4_ON(m); });
}

}  // namespace korvel

// The graph window's evaluation button: the explanation and question before
// the evaluation window opens over the graph window.
#include <cmath>
#include <string>

#include "windows/graph/graph_window.h"
#include "present/chart_title.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "core/numeric/text.h"
#include "platform/dialogs.h"
#include "present/plot/significance_text.h"

namespace windows::graph {

using present::MainWindow;
using present::ResultWindow;
using present::Window;
using present::unloadHoverPopup;
using records::Session;

namespace {

const char* const kQuestionTitle = "測定法の比較実験評価( Bootstrap )";
const char* const kQuestionLines[] = {
    "1. 測定法における「従来法」と「新法」の比較の相対評価        ",
    "2. 測定試料を用いた定量検査の「正確さ」の評価( 但し、相関係数",
    "    r < 0.975 )",
    "",
    "上記の評価を行う場合、ブートストラップ( Bootstrap )法によって、",
    "｢直線関係式｣ の誤差( 傾きｂ' とy-切片ａ' の標準誤差及び95%信頼",
    "区間 ) の推定を行います。   ",
    "( 但し、データは外れ値棄却前のデータを使用します。)",
    "",
    "ブートストラップ法を実施しますか？ ",
};
const char* const kCautionTitle = "caution";
const char* const kNotSignificantText =
    "この標本は、ブートストラップ法による評価に不適切な標本です。\r\n標本の見直しを行って下さい。      ";
const char* const kOnOneLineText = "この標本では、ブートストラップ法は実施できません。         ";

std::string question()
{
    std::string text = kQuestionLines[0];
    for (size_t i = 1; i < std::size(kQuestionLines); ++i) text += std::string("\r\n") + kQuestionLines[i];
    return text;
}

void caution(GraphForm& g, const char* text)
{
    platform::msgBox(&g, text, kCautionTitle, platform::Buttons::OK, platform::Icon::Information);
}

}  // namespace

void BUTTON20_ON(GraphForm& g)
{
    MainWindow& m = g.m;
    Session& s = m.s;
    unloadHoverPopup(m);
    // The evaluation window's copies print the title in force now.
    s.graphWindow.GRAPH_TITLE_TEXT = present::chartTitleInForce(g, s);
    // Passing empties the stored difference-plot settings of the evaluation
    // window, so every opening starts from the graph window's scales.
    FORM2_SCALE_CHECK(g, {false, true, EmptiedEntries::Difference});
    if (platform::msgBox(&g, question(), kQuestionTitle, platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return;
    if (numeric::trim(s.calc.PEARSON_SIGNIF) == present::plot::spacedLabel(stats::Verdict::NotSignificant)) {
        caution(g, kNotSignificantText);
        return;
    }
    // Pairs on one line (r = 1 or -1, or rounded there) leave residuals that
    // the run would divide by zero.
    if (!(std::fabs(s.calc.PEARSON_R) < 1)) {
        caution(g, kOnOneLineText);
        return;
    }
    if (!m.nav().storeSettings(ResultWindow::Graph, m, g)) return;
    m.nav().open(Window::Evaluation, m, &g);
}

}  // namespace windows::graph

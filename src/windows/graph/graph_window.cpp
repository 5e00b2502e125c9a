// The graph window: its construction, start-up, tidy-up, the store of its
// settings, the precision legend and the handlers that only check.
#include "windows/graph/graph_window.h"
#include "present/chart_title.h"
#include "present/file_text.h"
#include "present/copy/copy_command.h"
#include "windows/graph/graph_open.h"

#include <algorithm>
#include <cmath>
#include <string_view>

#include "platform/commit.h"
#include "present/hover.h"
#include "present/main_window.h"
#include "present/window_chrome.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"
#include "present/program_error.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "windows/graph/graph_redraw.h"
#include "windows/graph/graph_render.h"
#include "windows/graph/graph_steps.h"
#include "core/numeric/numeric.h"
#include "core/stats/precision.h"
#include "platform/captions.h"
#include "platform/dialogs.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace windows::graph {

using present::FORM2_MOUSEMOVE;
using present::MainWindow;
using present::ResultWindow;
using present::SETID;
using present::Window;
using present::installFocusRedirects;
using records::Session;
using records::leaveReducedView;
namespace {

// Fonts and captions the start gives the controls, in its order.
const platform::Caption kStartCaptions[] = {
    {"CHECK1", present::plot::kGothicFace, 12, " 精密さを評価する(ﾗﾝﾀﾞﾏｲｽﾞ２回測定)"},
    {"CHECK18", present::plot::kGothicFace, 12, " ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円を表示する"},
    {"EDIT56", present::plot::kGothicFace, 16, nullptr},
    {"EDIT18", present::plot::kGothicFace, 16, nullptr},
    {"EDIT19", present::plot::kGothicFace, 16, nullptr},
    {"EDIT20", present::plot::kGothicFace, 16, nullptr},
    {"EDIT21", present::plot::kGothicFace, 16, nullptr},
    {"EDIT22", present::plot::kGothicFace, 16, nullptr},
    {"EDIT23", present::plot::kGothicFace, 10, nullptr},
    {"COMBO2", present::plot::kGothicFace, 16, nullptr},
    {"COMBO3", present::plot::kGothicFace, 16, nullptr},
    {"COMBO4", present::plot::kGothicFace, 16, nullptr},
    {"RADIO6", present::plot::kMinchoFace, 16, "beige"},
    {"RADIO7", present::plot::kMinchoFace, 16, "gray"},
    {"RADIO8", present::plot::kMinchoFace, 16, "white"},
    {"RADIO9", present::plot::kMinchoFace, 16, nullptr},
    {"RADIO10", present::plot::kMinchoFace, 16, nullptr},
    {"RADIO11", present::plot::kMinchoFace, 16, nullptr},
    {"LIST2", present::plot::kGothicFace, 13, nullptr},
    {"BUTTON7", present::plot::kMinchoFace, 20, "RETURN"},
    {"BUTTON9", present::plot::kMinchoFace, 12, "更 新"},
    {"BUTTON10", present::plot::kMinchoFace, 12, "更 新"},
    {"BUTTON19", present::plot::kMinchoFace, 16, "印 刷"},
    {"BUTTON20", present::plot::kMinchoFace, 14, "測定法の比較実験評価(定量検査の正確さ評価)"},
    {"BUTTON26", present::plot::kMinchoFace, 16, "外れ値の棄却"},
    {"BUTTON39", present::plot::kMinchoFace, 16, "？"},
    {"BUTTON43", present::plot::kMinchoFace, 16, "棄却前"},
    {"BUTTON46", present::plot::kMinchoFace, 16, "COPY"},
    {"BUTTON47", present::plot::kMinchoFace, 16, "COPY"},
    {"BUTTON48", present::plot::kMinchoFace, 16, "COPY"},
};

// The boxes whose Enter is a command of the window: the scale boxes' and
// the precision limit's.
constexpr const char* kEnterBoxes[] = {"EDIT18", "EDIT19", "EDIT20", "EDIT22", "EDIT56"};

const char* const kSelectableBoxes[] = {"EDIT17", "EDIT18", "EDIT19", "EDIT20",
                                        "EDIT22", "EDIT21", "EDIT23", "EDIT56"};

// ---- the handlers that only check on a focus move or a click ----

enum class AfterPass { Nothing, SelectOwn, InputMethodOn, Tidy };

struct FocusCheck {
    const char* event;
    const char* own;  // the box the focus came to
    bool deselectLimit;
    AfterPass after;
};

const FocusCheck kFocusChecks[] = {
    {"EDIT20_SETFOCUS", "EDIT20", true, AfterPass::SelectOwn},
    {"EDIT18_SETFOCUS", "EDIT18", true, AfterPass::SelectOwn},
    {"EDIT19_SETFOCUS", "EDIT19", true, AfterPass::SelectOwn},
    {"EDIT22_SETFOCUS", "EDIT22", true, AfterPass::SelectOwn},
    {"EDIT56_SETFOCUS", "EDIT56", false, AfterPass::SelectOwn},
    {"EDIT17_SETFOCUS", "EDIT17", false, AfterPass::InputMethodOn},
    {"FORM2_CLICK", nullptr, true, AfterPass::Tidy},
    {"LIST2_CLICK", nullptr, false, AfterPass::Nothing},
    {"COMBO2_SETFOCUS", nullptr, false, AfterPass::Nothing},
    {"COMBO3_SETFOCUS", nullptr, false, AfterPass::Nothing},
    {"COMBO4_SETFOCUS", nullptr, false, AfterPass::Nothing},
};

// A focus move or a click judges no text the user left in a box: a message
// now would take the keys typed after it.
void focusCheck(GraphForm& g, const FocusCheck& row)
{
    FORM2_SCALE_CHECK(g, {row.deselectLimit, true, EmptiedEntries::Difference});
    switch (row.after) {
    case AfterPass::Nothing: break;
    case AfterPass::SelectOwn:
        g.setInputMethod(false);
        g.control(row.own).selectAll();
        break;
    case AfterPass::InputMethodOn: g.setInputMethod(true); break;
    case AfterPass::Tidy: FOC_2(g); break;
    }
}

// The chart title: the stored one, or one built from the axis titles.
void showChartTitle(GraphForm& g, const std::string& stored)
{
    platform::Control& title = g.control("EDIT17");
    const bool built = numeric::isBlank(stored);
    platform::setControlFont(title, built ? present::plot::kGothicFace : present::plot::kMinchoFace, 18);
    title.setText(present::startingChartTitle(g.m.s.mainGraph, stored));
}

// The chart title is one line: Enter, which the box takes as a line break,
// adds nothing to it, and the keys after it go where the break was. Left in,
// the break would hide what follows it while the stored title kept it. The
// Enter puts the title in force; the gate before it has taken the texts
// left in the scale boxes and drawn what passed.
void EDIT17_CHANGE(GraphForm& g)
{
    if (!present::screenFileText(g, g.chartTitleTold, "EDIT17")) return;
    platform::Control& box = g.control("EDIT17");
    std::string text = box.text();
    std::size_t caret = box.caret();
    bool broken = false;
    while (const auto joined = platform::splitCommit(text, platform::CommitBlanks::Keep)) {
        const std::size_t at = text.find("\r\n");
        if (caret > at) caret -= std::min<std::size_t>(caret - at, 2);
        text = *joined;
        broken = true;
    }
    if (!broken) return;
    box.setText(text);
    box.setCaret(caret);
    present::chartTitleEntered(g, g.m.s);
}

// The chart title's box, whose Enter is a command of the window too.
constexpr const char* kChartTitle[] = {"EDIT17"};

// A chart title that holds a character the side file cannot hold is told at
// the gate of a command, the close box or an Enter, not at its key: the
// title in force stays the one last Entered or stored.
void tellChartTitleLeft(GraphForm& g, const platform::Event& e)
{
    present::tellUnheldAtGate(g, g.chartTitleTold, e, kChartTitle, kEnterBoxes);
}

// A division list set to a stored index; one that names no item (a text no
// choice of the list could have stored among them) keeps the item it shows.
void selectStoredIndex(platform::Control& combo, const std::string& stored)
{
    if (const std::optional<int> i = present::scale::storedItem(stored, static_cast<std::size_t>(combo.count())))
        combo.setIndex(*i);
}

}  // namespace

// ---------------------------------------------------------------- the window

GraphForm::GraphForm(MainWindow& main) : platform::FormWindow(&main), m(main)
{
    setupForm(ui);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE"));
    // A fixed window in place of the main window, as the evaluation window.
    setFrameBoxes(FrameBoxes::MinimiseAndClose);
    installGraphFormHandlers(*this);
}

GraphForm::~GraphForm() = default;

platform::SurfaceCanvas& GraphForm::canvas()
{
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
    return *canvas_;
}

GraphForm* graphForm(MainWindow& m) { return dynamic_cast<GraphForm*>(m.s.windows.FORM2_OBJECT.data()); }

// ---------------------------------------------------------------- start-up

void FORM2_START(GraphForm& g)
{
    Session& s = g.m.s;
    s.graphWindow.PRECISION_LIMIT.clear();
    g.m.hide();
    platform::SurfaceCanvas& c = g.canvas();
    present::plot::drawClearedGraphWindow(c);
    g.setTopMost(true);
    leaveReducedView(s);
    // A window opened anew shows what the side file and the program give it,
    // the program's; opened again on the list its RETURN left, it reads back
    // the scales that RETURN stored, and what it reads back as it was keeps
    // whose it was.
    const std::uint64_t list = g.m.control("LIST1").revision();
    const records::WindowScales returned = s.graphWindow.scales.shown;
    const bool again = list != 0 && std::exchange(s.graphWindow.returnedOnList, 0) == list;
    s.graphWindow.scales.shown.forgetTyped();
    takeShownScales(g);
    SETID(g, false);

    const files::SettingsRead read = s.store.settings(s.vscPath());
    if (read.found) s.settings.MAIN_DIVISIONS = read.fields[files::VscField::MAIN_DIVISIONS];
    s.graphWindow.PRECISION_LIMIT = files::storedPrecisionLimit(read.fields);
    showChartTitle(g, read.fields[files::VscField::GRAPH_TITLE]);

    platform::setCaptions(g, kStartCaptions);
    g.setText("EDIT56", s.graphWindow.PRECISION_LIMIT);

    s.graphWindow.PRECISION_MODE = records::optionOn(s.option(files::PRECISION_OPTION)) ? 1 : 0;
    g.control("CHECK1").setChecked(s.graphWindow.PRECISION_MODE > 0);
    g.control("EDIT56").setVisible(s.graphWindow.PRECISION_MODE > 0);
    s.graphWindow.ELLIPSE_SHOW = records::optionOn(s.option(files::ELLIPSE_OPTION)) ? 1 : 0;
    g.control("CHECK18").setChecked(s.graphWindow.ELLIPSE_SHOW > 0);

    if (!numeric::isBlank(s.data.DATA_BASE_PATH)) g.setText("EDIT23", numeric::trim(s.data.DATA_BASE_PATH) + ".CSV");

    platform::Control& divX = g.control("COMBO2");
    divX.setIndex(0);
    selectStoredIndex(divX, s.settings.MAIN_DIVISIONS);
    platform::Control& divY = g.control("COMBO3");
    divY.setIndex(3);
    selectStoredIndex(divY, s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_Y_DIVISIONS]);
    g.control("COMBO4").setIndex(0);

    g.control("LIST2").widget()->resize(480, 86);
    g.control("BUTTON43").setEnabled(false);
    c.setFont(QString::fromUtf8(present::plot::kMinchoFace), 14);
    c.setTextColour(present::plot::rgb::black());
    c.flush();
    g.markDirty();

    GAMEN_2(g);
    if (!loaded(g)) return;
    if (again) present::scale::keepWhoseReadBack(s.graphWindow.scales.shown, returned, s.data.DECIMAL_PLACES);
    FORM2_PRECISION_LEGEND(g);
}

// ---------------------------------------------------------------- tidy-up

void FOC_2(GraphForm& g)
{
    if (!loaded(g)) return;
    for (const char* box : kSelectableBoxes) g.control(box).clearSelection();
    platform::Control& list = g.control("LIST2");
    if (list.count() > 0) list.clearSelection();
    g.setInputMethod(false);
    g.takeFocus();
}

// ---------------------------------------------------------------- storing

bool KIOKU_2(GraphForm& g) { return g.m.nav().storeSettings(ResultWindow::Graph, g.m, g, false); }

present::plot::PrecisionLegend precisionLegendOf(const Session& s)
{
    present::plot::PrecisionLegend legend;
    legend.modeOn = s.graphWindow.PRECISION_MODE > 0;
    legend.hasVerdict = verdictLimit(s).has_value();
    legend.reliable = precisionReliable(s, s.graphWindow.PRECISION_LIMIT);
    return legend;
}

void FORM2_PRECISION_LEGEND(GraphForm& g)
{
    platform::SurfaceCanvas& c = g.canvas();
    present::plot::drawPrecisionLegend(c, precisionLegendOf(g.m.s));
    c.flush();
    g.markDirty();
}

// ---------------------------------------------------------------- handlers

void installGraphFormHandlers(GraphForm& g)
{
    GraphForm* w = &g;
    MainWindow& m = g.m;
    for (const FocusCheck& row : kFocusChecks) g.on(row.event, [w, &row] { focusCheck(*w, row); });
    // Every command of the window (its buttons, options, division lists and
    // its close box) and every Enter of a scale box, the precision limit or
    // the chart title takes what the user left in a scale box or the
    // precision limit before it runs. A refusal ends the command, but for 印刷, a division pick and
    // an Enter: the refusal has put its own value in force back in its box,
    // the pages are printed with the values in force, the divisions picked,
    // which the list shows, are drawn with them, and the box Entered judges
    // its own text.
    g.setGate([w](const platform::Event& e) {
        w->tooSmall.actBegins();
        tellChartTitleLeft(*w, e);
        const bool pick = present::isCommand(*w, e.name) && e.name.ends_with("_CHANGE");
        const std::string entered = present::enteredBox(*w, e, kEnterBoxes);
        // The chart title's Enter takes the texts left as a command does,
        // and draws what passed; it stores its own title whatever came of
        // them, as a scale box's Enter judges its own value.
        if (!present::enteredBox(*w, e, kChartTitle).empty()) {
            takeTextsLeft(*w, {}, TooSmallTold::Now);
            return true;
        }
        if (entered.empty() && !present::isCommand(*w, e.name) && e.name != "FORM2_QUERYCLOSE") return true;
        w->scalesBeforeCommand = w->m.s.graphWindow.scales.shown;
        // A pick and a scale box's Enter may raise an interval themselves.
        const bool raises = pick || (!entered.empty() && entered != "EDIT56");
        const TooSmallTold told = raises ? TooSmallTold::ByTheAct : TooSmallTold::Now;
        if (takeTextsLeft(*w, entered, told)) return true;
        return !entered.empty() || pick || e.name == "BUTTON19_ON";
    });
    g.watchProgramWrites([w](const std::string& box) {
        if (box == "EDIT56") w->limitLeft.reset();
        if (records::PlotScale::Box* b = w->m.s.graphWindow.scales.shown.box(box)) b->pending.reset();
    });
    for (const char* box : {"EDIT18", "EDIT19", "EDIT20", "EDIT22"})
        g.on(std::string(box) + "_CHANGE", [w, box] { SCALE_BOX_CHANGE(*w, box); });
    for (const char* combo : {"COMBO2", "COMBO3", "COMBO4"})
        g.on(std::string(combo) + "_CHANGE", [w, combo] { COMBO_CHANGE(*w, combo); });
    for (int k = 6; k <= 11; ++k) {
        const std::string radio = "RADIO" + std::to_string(k);
        g.on(radio + "_ON", [w, radio] { RADIO_OPTION_ON(*w, radio); });
    }
    g.on("EDIT56_CHANGE", [w] { EDIT56_CHANGE(*w); });
    g.on("EDIT17_CHANGE", [w] { EDIT17_CHANGE(*w); });
    g.on("BUTTON20_ON", [w, &m] {
        if (m.navigator) BUTTON20_ON(*w);
    });
    g.on("CHECK1_ON", [w] { CHECK1_ON(*w); });
    g.on("CHECK18_ON", [w] { CHECK18_ON(*w); });
    g.on("BUTTON7_ON", [w] { BUTTON7_ON(*w); });
    g.on("BUTTON9_ON", [w] { BUTTON9_ON(*w); });
    g.on("BUTTON10_ON", [w] { BUTTON10_ON(*w); });
    g.on("BUTTON19_ON", [w] { BUTTON19_ON(*w); });
    g.on("BUTTON43_ON", [w] { BUTTON43_ON(*w); });
    g.on("BUTTON26_ON", [w] { BUTTON26_ON(*w); });
    g.on("FORM2_START", [w] { FORM2_START(*w); });
    g.on("FORM2_QUERYCLOSE", [w, &m](platform::Event& e) { m.nav().queryClose(ResultWindow::Graph, m, *w, e); });
    g.on("FORM2_MOUSEMOVE", [&m](platform::Event& e) { FORM2_MOUSEMOVE(m, e.x, e.y); });
    installFocusRedirects(g);
    g.on("BUTTON39_ON", [&m] { m.nav().open(Window::GraphHelp, m); });
    // COPY of the difference, residual and scatter plots: a refused scale
    // box ends the command.
    for (int row = 1; row <= 3; ++row)
        present::copy::installCopyButton(
            g, m.s, row,
            [w] {
                FORM2_SCALE_CHECK(*w, GraphCheck{});
                return true;
            },
            [w] { return &w->canvas(); });
}

// ---------------------------------------------------------------- shared steps

bool loaded(GraphForm& g) { return graphForm(g.m) == &g; }

std::string limitText(std::string_view text)
{
    std::string w = numeric::trimRight(text);
    if (const size_t cr = w.find('\r'); cr != std::string::npos) w.erase(cr);
    return numeric::trim(w);
}

std::optional<std::string> takenLimit(GraphForm& g, std::string_view text)
{
    std::string typed = limitText(text);
    if (files::precisionLimitTaken(typed)) return typed;
    platform::msgBox(&g, present::kOutOfRangeText, present::kBadDataTitle, platform::Buttons::OK,
                     platform::Icon::Information);
    g.setText("EDIT56", g.m.s.graphWindow.PRECISION_LIMIT);
    return std::nullopt;
}

bool precisionReliable(const Session& s, const std::string& limit)
{
    return s.graphWindow.PRECISION_MODE > 0 &&
           stats::precisionBelow(s.stats.PRECISION_VARIANCE,
                                 numeric::readValue(limit, numeric::Overflow::SignedInfinity));
}

void storeAndRedraw(GraphForm& g)
{
    if (!KIOKU_2(g)) return;
    MONITA_2(g);
    FOC_2(g);
}

std::string displayForm(double v, int d)
{
    const auto t = numeric::formatX(v, d);
    return t ? numeric::trim(*t) : std::string();
}

}  // namespace windows::graph

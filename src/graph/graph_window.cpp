// The graph window: its construction, start-up, tidy-up, scale check, the
// store of its settings and the handlers of its boxes, lists and options.
#include "graph/graph_window.h"
#include "graph/graph_open.h"

#include <cmath>
#include <span>

#include "platform/commit.h"
#include "filecmd/file_commands.h"
#include "help/hover.h"
#include "mainform/main_form.h"
#include "mainform/window_helpers.h"
#include "help/help_window.h"
#include "files/fixed_record_file.h"
#include "files/side_files.h"
#include "graph/graph_redraw.h"
#include "numeric/numeric.h"
#include "params/main_params.h"
#include "params/scale_check.h"
#include "platform/captions.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "plot/bevel.h"
#include "plot/graph_frame.h"
#include "state/print_copies.h"

namespace korvel {
namespace {

const char* const MINCHO = "ＭＳ 明朝";
const char* const GOTHIC = "ＭＳ ゴシック";

// Fonts and captions the start gives the controls, in its order.
const plat::Caption kStartCaptions[] = {
    {"CHECK1", GOTHIC, 12, " 精密さを評価する(ﾗﾝﾀﾞﾏｲｽﾞ２回測定)"},
    {"CHECK18", GOTHIC, 12, " ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円を表示する"},
    {"EDIT56", GOTHIC, 16, nullptr},
    {"EDIT18", GOTHIC, 16, nullptr},
    {"EDIT19", GOTHIC, 16, nullptr},
    {"EDIT20", GOTHIC, 16, nullptr},
    {"EDIT21", GOTHIC, 16, nullptr},
    {"EDIT22", GOTHIC, 16, nullptr},
    {"EDIT23", GOTHIC, 10, nullptr},
    {"COMBO2", GOTHIC, 16, nullptr},
    {"COMBO3", GOTHIC, 16, nullptr},
    {"COMBO4", GOTHIC, 16, nullptr},
    {"RADIO6", MINCHO, 16, "beige"},
    {"RADIO7", MINCHO, 16, "gray"},
    {"RADIO8", MINCHO, 16, "white"},
    {"RADIO9", MINCHO, 16, nullptr},
    {"RADIO10", MINCHO, 16, nullptr},
    {"RADIO11", MINCHO, 16, nullptr},
    {"LIST2", GOTHIC, 13, nullptr},
    {"BUTTON7", MINCHO, 20, "RETURN"},
    {"BUTTON9", MINCHO, 12, "更 新"},
    {"BUTTON10", MINCHO, 12, "更 新"},
    {"BUTTON19", MINCHO, 16, "印 刷"},
    {"BUTTON20", MINCHO, 14, "測定法の比較実験評価(定量検査の正確さ評価)"},
    {"BUTTON26", MINCHO, 16, "外れ値の棄却"},
    {"BUTTON39", MINCHO, 16, "？"},
    {"BUTTON43", MINCHO, 16, "棄却前"},
    {"BUTTON46", MINCHO, 16, "COPY"},
    {"BUTTON47", MINCHO, 16, "COPY"},
    {"BUTTON48", MINCHO, 16, "COPY"},
};

// FOC_2 clears the selection in each of these, so a box added to the window needs a row here to be
// tidied with the rest.
const char* const kSelectableBoxes[] = {"EDIT17", "EDIT18", "EDIT19", "EDIT20",
                                        "EDIT22", "EDIT21", "EDIT23", "EDIT56"};

// ---- the scale boxes and their guides ----

enum class Guide { X, Y, Residual };

// The X and Y guides come from the session, but the residual guide is read from the text of EDIT21
// at the moment of the call, so that box must be filled before a check means anything for EDIT22.
double guideValue(GraphForm& g, Guide guide)
{
    switch (guide) {
    case Guide::X: return g.m.s.graphWindow.DIFF_X_MAX_GUIDE;
    case Guide::Y: return g.m.s.graphWindow.DIFF_Y_MAX_GUIDE;
    case Guide::Residual: return std::fabs(scale::valueOf(g.text("EDIT21")));
    }
    return 0;
}

// One row ties a box to the guide that bounds it. Rows with interval set get two rules more: their
// sign is dropped and zero is refused. EDIT20 has it off, so it may be negative or 0.
struct ScaleBox {
    const char* box;
    Guide guide;
    bool interval;
};

// In the order the check tests them.
const ScaleBox kScaleBoxes[] = {
    {"EDIT20", Guide::X, false},
    {"EDIT18", Guide::X, true},
    {"EDIT19", Guide::Y, true},
    {"EDIT22", Guide::Residual, true},
};

// In the order a pass rewrites them.
const char* const kRewriteOrder[] = {"EDIT18", "EDIT19", "EDIT20", "EDIT22"};

// Looks a box up by its exact control name. A name outside the table throws, so a handler may only
// be installed for the four boxes listed above.
const ScaleBox& scaleBox(const std::string& name)
{
    for (const ScaleBox& b : kScaleBoxes)
        if (name == b.box) return b;
    throw std::invalid_argument("no scale box " + name);
}

// An interval's sign step: a negative value shows as its absolute value at once.
std::string signStep(GraphForm& g, const ScaleBox& b, std::string text)
{
    if (!b.interval) return text;
    // The box itself is rewritten before the range test runs, so for "-2" the user sees the
    // absolute value even if that value is then refused.
    if (auto a = scale::absoluteText(text)) {
        text = *a;
        g.setText(b.box, text);
    }
    return text;
}

// The range test (strictly inside +/- 5 guides) and, for intervals, the
// zero test. An X guide of 0 bounds nothing (every pair mean 0 would
// otherwise refuse every value and lock the user in the window); a Y or
// residual guide of 0 refuses everything in the standard form and skips the
// box in the exempt form.
bool valueRefused(GraphForm& g, const ScaleBox& b, const std::string& text, CheckForm form)
{
    const double guide = guideValue(g, b.guide);
    // This return comes before the zero test too: with a Y guide of 0 the exempt form lets even an
    // interval of 0 in EDIT19 through.
    if (guide == 0 && b.guide != Guide::X && form == CheckForm::Exempt) return false;
    // The limit is five times the guide's size: a guide of 2 or of -2 gives 10, so 9.5 passes and
    // 12 is refused. With an X guide of 0 the empty reference switches the bound off, while the
    // zero test below still applies to EDIT18.
    const scale::Reference ref =
        guide == 0 && b.guide == Guide::X ? scale::Reference{} : scale::Reference{true, 5 * std::fabs(guide)};
    if (scale::rangeRefused(text, ref, scale::Side::Both)) return true;
    return b.interval && scale::valueOf(text) == 0;
}

void emptyEntries(Session& s, EmptiedEntries which)
{
    if (which == EmptiedEntries::None) return;
    // The difference group is entries 31 to 35 and the residual group 36 to 40. Only the session's
    // copy is emptied here; the settings file changes when a later store writes it.
    const int first = which == EmptiedEntries::Difference ? 31 : 36;
    for (int e = first; e < first + 5; ++e) s.settings.SETTINGS[size_t(e)].clear();
}

// Every refusal of the window: the message, the redraw that sets the boxes
// anew, the tidy-up, one change more.
void refuseScale(GraphForm& g)
{
    MainForm& m = g.m;
    plat::msgBox(&g, kOutOfRangeText, kBadDataTitle, plat::Buttons::OK, plat::Icon::Information);
    // GAMEN_2 puts the stored values back over the refused one, so a caller that gets a refusal
    // must simply stop. Storing at that point would not save what the user typed.
    GAMEN_2(g);
    FOC_2(g);
    m.s.app.CHANGE_COUNT += 1;
}

void rewriteBox(GraphForm& g, const char* box)
{
    // When the reformatting yields nothing, the box keeps its text as it is.
    if (auto t = scale::reformatted(g.text(box), g.m.s.data.DECIMAL_PLACES, false)) g.setText(box, *t);
}

// A value that cannot be formatted gives an empty text, which blanks the box it is meant for.
std::string displayForm(double v, int d)
{
    const auto t = num::formatX(v, d);
    return t ? num::trim(*t) : std::string();
}

// True only while the session's graph slot still holds this very window. A redraw can end with the
// window unloaded, so code that goes on working with it after a redraw asks here first.
bool loaded(GraphForm& g) { return graphForm(g.m) == &g; }

bool optionOn(const std::string& text) { return scale::valueOf(num::trim(text)) > 0; }

// The limit as typed: trailing blanks off, cut at the first CR, trimmed.
std::string limitText(std::string_view text)
{
    // The cut at the CR keeps the first line only: "5.0\r\nabc" becomes "5.0".
    std::string w = num::trimRight(text);
    if (const size_t cr = w.find('\r'); cr != std::string::npos) w.erase(cr);
    return num::trim(w);
}

bool precisionReliable(const Session& s, const std::string& limit)
{
    // The comparison is strict: with a standard deviation of 2.5 a limit of "2.5" is not reliable
    // and "3" is. With the precision mode off the answer is always false.
    return s.graphWindow.PRECISION_MODE > 0 && s.stats.PRECISION_SD < scale::valueOf(limit);
}

// The busy pointer for the span of an update; back to the arrow however it ends.
struct BusyPointer {
    explicit BusyPointer(GraphForm& g) : g(g) { g.setBusyCursor(true); }
    ~BusyPointer()
    {
        // The redraw inside the span may have unloaded the window, so the pointer is only put back
        // on a window that is still the current one.
        if (loaded(g)) g.setBusyCursor(false);
    }
    GraphForm& g;
};

// Store, recompute and tidy: the common end of every accepted scale change.
// A side file that cannot be written ends it after the message.
void storeAndRedraw(GraphForm& g)
{
    // The store has to come first because MONITA_2 reads the division lists and intervals back
    // from the settings file. Redrawing before it would bring the old values back into the boxes.
    if (!KIOKU_2(g)) return;
    MONITA_2(g);
    FOC_2(g);
}

// ---- the handlers that only check on a focus move or a click ----

enum class AfterPass { Nothing, SelectOwn, InputMethodOn, Tidy };

// One row describes one event: which form of the check it runs and what follows when the check
// passes. A row with SelectOwn must name its box in own, since focusCheck uses it there without a
// test; the other actions ignore it.
struct FocusCheck {
    const char* event;
    const char* own;  // the box the focus came to
    CheckForm form;
    bool deselectLimit;
    AfterPass after;
};

// The handlers keep references to these rows, so the table must stay in static storage. EDIT56
// leaves deselectLimit off because its own text is selected right after the check.
const FocusCheck kFocusChecks[] = {
    {"EDIT20_SETFOCUS", "EDIT20", CheckForm::Standard, true, AfterPass::SelectOwn},
    {"EDIT18_SETFOCUS", "EDIT18", CheckForm::Standard, true, AfterPass::SelectOwn},
    {"EDIT19_SETFOCUS", "EDIT19", CheckForm::Standard, true, AfterPass::SelectOwn},
    {"EDIT22_SETFOCUS", "EDIT22", CheckForm::Standard, true, AfterPass::SelectOwn},
    {"EDIT56_SETFOCUS", "EDIT56", CheckForm::Standard, false, AfterPass::SelectOwn},
    {"EDIT17_SETFOCUS", "EDIT17", CheckForm::Exempt, false, AfterPass::InputMethodOn},
    {"FORM2_CLICK", nullptr, CheckForm::Exempt, true, AfterPass::Tidy},
    {"LIST2_CLICK", nullptr, CheckForm::Exempt, false, AfterPass::Nothing},
    {"COMBO2_SETFOCUS", nullptr, CheckForm::Standard, false, AfterPass::Nothing},
    {"COMBO3_SETFOCUS", nullptr, CheckForm::Standard, false, AfterPass::Nothing},
    {"COMBO4_SETFOCUS", nullptr, CheckForm::Standard, false, AfterPass::Nothing},
};

void focusCheck(GraphForm& g, const FocusCheck& row)
{
    // A pass rewrites all four scale boxes and empties the difference entries, even if the user
    // only moved the focus and changed nothing. This holds for EDIT22 as well, although it belongs
    // to the residual plot.
    if (!FORM2_SCALE_CHECK(g, {row.form, row.deselectLimit, true, EmptiedEntries::Difference})) return;
    switch (row.after) {
    case AfterPass::Nothing: break;
    case AfterPass::SelectOwn:
        // The number boxes are typed without the input method; the chart title in EDIT17 turns it
        // on instead.
        g.setInputMethod(false);
        g.control(row.own).selectAll();
        break;
    case AfterPass::InputMethodOn: g.setInputMethod(true); break;
    case AfterPass::Tidy: FOC_2(g); break;
    }
}

// ---- the option buttons ----

struct RadioOption {
    const char* radio;
    const char* file;  // under SYS_F
    // Written to the file as text and kept in the field as a number, so both carry the same 1, 2
    // or 3.
    int choice;
    // A pointer to the member lets one handler serve both the background and the plot colour
    // group.
    int GraphWindowSettings::*field;
};

// The redraw finds a button from its stored choice by arithmetic, first radio number plus choice
// minus 1: P_COL with choice 3 gives 9 + 3 - 1, RADIO11. Numbers and choices here must keep that
// pattern.
const RadioOption kRadioOptions[] = {
    {"RADIO6", "G_COL", 1, &GraphWindowSettings::BACKGROUND_CHOICE},
    {"RADIO7", "G_COL", 2, &GraphWindowSettings::BACKGROUND_CHOICE},
    {"RADIO8", "G_COL", 3, &GraphWindowSettings::BACKGROUND_CHOICE},
    {"RADIO9", "P_COL", 1, &GraphWindowSettings::PLOT_COLOR},
    {"RADIO10", "P_COL", 2, &GraphWindowSettings::PLOT_COLOR},
    {"RADIO11", "P_COL", 3, &GraphWindowSettings::PLOT_COLOR},
};

struct CheckOption {
    const char* check;
    const char* file;
    int GraphWindowSettings::*field;
};

// The same SEIMI file is read again by FORM2_START and BUTTON7_ON, which set PRECISION_MODE from
// it.
const CheckOption kPrecisionOption{"CHECK1", "SEIMI", &GraphWindowSettings::PRECISION_MODE};
const CheckOption kEllipseOption{"CHECK18", "MAHA", &GraphWindowSettings::ELLIPSE_SHOW};

// An option ticked or cleared: the field and its file follow the box.
void storeCheckOption(GraphForm& g, const CheckOption& o)
{
    Session& s = g.m.s;
    // The state is taken from the control, so the box must already show the new tick when this
    // runs.
    const bool on = g.control(o.check).checked();
    s.graphWindow.*o.field = on ? 1 : 0;
    files::throwIfFailed(files::OptionFile::write(s.sysFile(o.file), on ? "1" : "0"));
}

// The chart title: the stored one, or one built from the axis titles.
void showChartTitle(GraphForm& g, const std::string& stored)
{
    const MainGraphSettings& mg = g.m.s.mainGraph;
    plat::Control& title = g.control("EDIT17");
    plat::setControlFont(title, MINCHO, 18);
    if (!num::isBlank(stored)) {
        title.setText(num::trim(stored));
        return;
    }
    // A built title is shown in the Gothic font, a stored one in the Mincho font set above.
    plat::setControlFont(title, GOTHIC, 18);
    // An axis still called by its default name gets no mark. With the X title "GLU" and the Y
    // title "Y-axis" the text after the prefix reads "GLU(X) vs Y-axis".
    const std::string xMark = num::trim(mg.X_AXIS_TITLE) == "X-axis" ? "" : "(X)";
    const std::string yMark = num::trim(mg.Y_AXIS_TITLE) == "Y-axis" ? "" : "(Y)";
    title.setText("相関性：" + mg.X_AXIS_TITLE + xMark + " vs " + mg.Y_AXIS_TITLE + yMark);
}

// A division list set to a stored index; one that names no item keeps the
// item it shows.
void selectStoredIndex(plat::Control& combo, const std::string& stored)
{
    if (num::isBlank(stored)) return;
    const double v = scale::valueOf(stored);
    // Tested before the rounding, because a value that is not finite has no whole number to
    // become.
    if (!std::isfinite(v)) return;
    // Halves go to the even neighbour, so 2.5 selects index 2 and 3.5 selects index 4. Indexes
    // count from 0, so in a list of five items a 5 names none and the list stays as it was.
    const long long i = num::roundHalfEven(v);
    if (i >= 0 && i < combo.count()) combo.setIndex(int(i));
}

}  // namespace

// ---------------------------------------------------------------- the window

GraphForm::GraphForm(MainForm& main) : plat::FormWindow(&main), m(main)
{
    // The controls are set up before the handlers are installed. FORM2_START is merely registered
    // here: showGraphWindow runs it after putting the window into FORM2_OBJECT, because loaded()
    // would be false during the start otherwise.
    setupForm(ui);
    setWindowTitle(QStringLiteral("The KORVEL_SUITE"));
    installGraphFormHandlers(*this);
}

GraphForm::~GraphForm() = default;

plat::SurfaceCanvas& GraphForm::canvas()
{
    // The canvas is kept between calls and made anew when the window's surface is a different
    // object. That destroys the earlier canvas, so don't hold on to a returned reference across a
    // change of surface.
    if (!canvas_ || &canvas_->surface() != &surface()) canvas_ = std::make_unique<plat::SurfaceCanvas>(surface());
    return *canvas_;
}

// Null when the slot is empty or holds a window of another type, so callers test the result before
// using it.
GraphForm* graphForm(MainForm& m) { return dynamic_cast<GraphForm*>(m.s.windows.FORM2_OBJECT.data()); }

// ---------------------------------------------------------------- start-up

void FORM2_START(GraphForm& g)
{
    Session& s = g.m.s;
    s.graphWindow.PRECISION_LIMIT.clear();
    g.m.hide();
    plat::SurfaceCanvas& c = g.canvas();
    c.clear(plot::windowColour());
    g.setTopMost(true);
    s.outliers.GRAPH_OUTLIERS_REMOVED = false;
    SETID(g, false);

    plot::drawGraphFrame(c);

    const files::SettingsRead read = files::readSettingsFile(s.vscPath());
    // The fields count from 0, so index 6 is field 7 of the record. Without a side file the
    // session keeps the divisions it already has, whereas the limit and the title below are taken
    // from the record either way.
    if (read.found) s.settings.MAIN_DIVISIONS = read.fields[6];
    s.graphWindow.PRECISION_LIMIT = num::trim(read.fields[27]);
    showChartTitle(g, read.fields[14]);

    // EDIT17 is not in the caption table, so the font showChartTitle has just chosen for it stays.
    plat::setCaptions(g, kStartCaptions);
    g.setText("EDIT56", s.graphWindow.PRECISION_LIMIT);

    // Both modes must be known before GAMEN_2 runs at the end, since it decides on BUTTON26 by the
    // precision mode and draws the legend from it.
    s.graphWindow.PRECISION_MODE = optionOn(files::OptionFile::read(s.sysFile("SEIMI"), "0")) ? 1 : 0;
    g.control("CHECK1").setChecked(s.graphWindow.PRECISION_MODE > 0);
    g.control("EDIT56").setVisible(s.graphWindow.PRECISION_MODE > 0);
    s.graphWindow.ELLIPSE_SHOW = optionOn(files::OptionFile::read(s.sysFile("MAHA"), "0")) ? 1 : 0;
    g.control("CHECK18").setChecked(s.graphWindow.ELLIPSE_SHOW > 0);

    if (!num::isBlank(s.data.DATA_BASE_PATH)) g.setText("EDIT23", num::trim(s.data.DATA_BASE_PATH) + ".CSV");

    plat::Control& divX = g.control("COMBO2");
    // A default item goes in first because selectStoredIndex leaves the list alone for a blank or
    // impossible index.
    divX.setIndex(0);
    selectStoredIndex(divX, s.settings.MAIN_DIVISIONS);
    plat::Control& divY = g.control("COMBO3");
    divY.setIndex(3);
    // SETTINGS is indexed by the field number itself, unlike the record read from the file: entry
    // 12 here is the value MONITA_2 takes from fields[11].
    selectStoredIndex(divY, s.settings.SETTINGS[12]);
    // Only a starting item; the redraw below selects the stored one when there is a usable index.
    g.control("COMBO4").setIndex(0);

    g.control("LIST2").widget()->resize(480, 86);
    g.control("BUTTON43").setEnabled(false);
    plot::drawScaleHeadings(c);
    c.setFont(QString::fromUtf8(MINCHO), 14);
    c.setTextColour(plat::Colour::rgb(0, 0, 0));
    c.flush();
    g.markDirty();

    // The first draw comes last because it builds on the modes, divisions and lists set above. It
    // can end with the window handed back, hence the test after it.
    GAMEN_2(g);
    if (!loaded(g)) return;
    FORM2_PRECISION_LEGEND(g);
}

// ---------------------------------------------------------------- tidy-up

void FOC_2(GraphForm& g)
{
    if (!loaded(g)) return;
    for (const char* box : kSelectableBoxes) g.control(box).clearSelection();
    plat::Control& list = g.control("LIST2");
    if (list.count() > 0) list.clearSelection();
    g.setInputMethod(false);
    // The focus goes to the window itself, so none of the boxes keeps it.
    g.takeFocus();
}

// ---------------------------------------------------------------- the check

bool FORM2_SCALE_CHECK(GraphForm& g, const GraphCheck& options)
{
    // Boxes are tested in table order and the first refusal ends the check, so the user gets one
    // message at a time. By then refuseScale has redrawn the window, and a caller that receives
    // false must return without storing.
    if (options.deselectLimit) g.control("EDIT56").clearSelection();
    for (const ScaleBox& b : kScaleBoxes) {
        const std::string text = signStep(g, b, g.text(b.box));
        if (valueRefused(g, b, text, options.form)) {
            refuseScale(g);
            return false;
        }
    }
    // Without closing the check leaves the number formats and the stored entries alone; the colour
    // and tick options use it this way. A negative interval has still been turned positive.
    if (!options.closing) return true;
    for (const char* box : kRewriteOrder) rewriteBox(g, box);
    emptyEntries(g.m.s, options.emptied);
    return true;
}

// ---------------------------------------------------------------- storing

bool KIOKU_2(GraphForm& g) { return storeResultWindowSettings(g.m, ResultWindow::Graph, g, false); }

plot::PrecisionLegend precisionLegendOf(const Session& s)
{
    plot::PrecisionLegend legend;
    legend.modeOn = s.graphWindow.PRECISION_MODE > 0;
    // The reliable flag is worked out even when the limit is blank, so it is this flag that tells
    // whether there is a verdict at all.
    legend.hasVerdict = legend.modeOn && !num::isBlank(s.graphWindow.PRECISION_LIMIT);
    legend.reliable = precisionReliable(s, s.graphWindow.PRECISION_LIMIT);
    return legend;
}

void FORM2_PRECISION_LEGEND(GraphForm& g)
{
    plat::SurfaceCanvas& c = g.canvas();
    plot::drawPrecisionLegend(c, precisionLegendOf(g.m.s));
    c.flush();
    g.markDirty();
}

// ---------------------------------------------------------------- commits

void SCALE_BOX_CHANGE(GraphForm& g, const std::string& name)
{
    Session& s = g.m.s;
    const ScaleBox& b = scaleBox(name);
    const auto committed = splitCommit(g.text(b.box));
    // Text without a commit is still being typed and is neither tested nor stored.
    if (!committed) return;
    std::string text = *committed;
    g.setText(b.box, text);
    text = signStep(g, b, text);
    if (valueRefused(g, b, text, CheckForm::Standard)) {
        refuseScale(g);
        return;
    }
    const int d = s.data.DECIMAL_PLACES;
    double a = num::roundR(scale::valueOf(text), d);
    // The test uses the rounded value: with 2 decimals "0.004" passes the zero test as typed,
    // rounds to 0 here and is replaced by 0.5. The commit then goes on with 0.5 instead of being
    // refused.
    if (b.interval && a < num::sng(0.003)) {
        plat::msgBox(&g, kTooSmallText, kBadDataTitle, plat::Buttons::OK, plat::Icon::Information);
        a = 0.5;
    }
    g.setText(b.box, displayForm(a, d));
    for (const char* other : kRewriteOrder)
        if (name != other) rewriteBox(g, other);
    // Emptied before the store that follows. EDIT22 concerns the residual entries, the other three
    // boxes the difference entries.
    emptyEntries(s, b.box == std::string("EDIT22") ? EmptiedEntries::Residual : EmptiedEntries::Difference);
    storeAndRedraw(g);
    // Counted even if the store failed, as storeAndRedraw does not report back.
    s.app.CHANGE_COUNT += 1;
}

void EDIT56_CHANGE(GraphForm& g)
{
    Session& s = g.m.s;
    // Counts each change event, including those that turn out not to be a commit.
    s.app.CHANGE_COUNT += 1;
    const auto u = splitCommit(g.text("EDIT56"));
    // A bare line break is no new limit, so the one in the session stays.
    if (!u || *u == "\r\n") return;
    const std::string w = limitText(*u);
    // The limit goes to the session only; this handler writes no file. Just the verdict is then
    // repainted, without a redraw of the window.
    s.graphWindow.PRECISION_LIMIT = w;
    g.setText("EDIT56", w);
    g.takeFocus();
    plat::SurfaceCanvas& c = g.canvas();
    if (num::isBlank(w))
        c.clearArea(90, 136, 345, 150, plot::windowColour());
    else
        plot::drawPrecisionVerdict(c, precisionReliable(s, w));
    c.flush();
    g.markDirty();
}

// ---------------------------------------------------------------- lists and buttons

void COMBO_CHANGE(GraphForm& g, const std::string& combo)
{
    const EmptiedEntries emptied = combo == "COMBO4" ? EmptiedEntries::Residual : EmptiedEntries::Difference;
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Standard, false, true, emptied})) return;
    storeAndRedraw(g);
    g.m.s.app.CHANGE_COUNT += 1;
}

namespace {

void updateButton(GraphForm& g, EmptiedEntries emptied)
{
    Session& s = g.m.s;
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Standard, false, true, emptied})) return;
    s.app.CHANGE_COUNT += 1;
    // Created after the check, so a refusal's message appears under the normal pointer.
    BusyPointer busy(g);
    s.mainGraph.GRAPH_UPDATE_COUNT += 1;
    storeAndRedraw(g);
}

}  // namespace

void BUTTON9_ON(GraphForm& g) { updateButton(g, EmptiedEntries::Difference); }
void BUTTON10_ON(GraphForm& g) { updateButton(g, EmptiedEntries::Residual); }

void BUTTON43_ON(GraphForm& g)
{
    Session& s = g.m.s;
    unloadHoverPopup(g.m);
    // GAMEN_2 can disable this button but does not enable it, so after a refusal it ends up right
    // only because it was enabled here. After a successful store MONITA_2 sets it anew from the
    // outliers found and the precision mode.
    g.control("BUTTON26").setEnabled(true);
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Exempt, false, true, EmptiedEntries::Difference})) return;
    s.app.CHANGE_COUNT += 1;
    {
        // The inner block ends the busy pointer before the window is tested and the legend drawn.
        BusyPointer busy(g);
        s.mainGraph.GRAPH_UPDATE_COUNT += 1;
        storeAndRedraw(g);
    }
    if (!loaded(g)) return;
    FORM2_PRECISION_LEGEND(g);
    // A redraw has already disabled this button; the line matters when the store failed and no
    // redraw took place.
    g.control("BUTTON43").setEnabled(false);
}

void RADIO_OPTION_ON(GraphForm& g, const std::string& radio)
{
    Session& s = g.m.s;
    for (const RadioOption& o : kRadioOptions) {
        if (radio != o.radio) continue;
        // On a refusal GAMEN_2 reads the colour files again and selects the stored choice's
        // button, so the click is undone on screen.
        if (!FORM2_SCALE_CHECK(g, {CheckForm::Exempt, false, false, EmptiedEntries::None})) return;
        // Written before the redraw, because MONITA_2 takes the choice back from this file. A
        // write that fails leaves the field unchanged.
        files::throwIfFailed(files::OptionFile::write(s.sysFile(o.file), std::to_string(o.choice)));
        s.graphWindow.*o.field = o.choice;
        MONITA_2(g);
        FOC_2(g);
        return;
    }
}

void CHECK1_ON(GraphForm& g)
{
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Exempt, false, false, EmptiedEntries::None})) return;
    BusyPointer busy(g);
    storeCheckOption(g, kPrecisionOption);
    const bool on = g.m.s.graphWindow.PRECISION_MODE > 0;
    // Provisional: MONITA_2 enables the button only if outliers were found as well.
    g.control("BUTTON26").setEnabled(on);
    g.control("EDIT56").setVisible(on);
    MONITA_2(g);
    FOC_2(g);
    if (loaded(g)) FORM2_PRECISION_LEGEND(g);
}

void CHECK18_ON(GraphForm& g)
{
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Exempt, false, false, EmptiedEntries::None})) return;
    BusyPointer busy(g);
    storeCheckOption(g, kEllipseOption);
    MONITA_2(g);
    FOC_2(g);
}

// ---------------------------------------------------------------- RETURN

void BUTTON7_ON(GraphForm& g)
{
    MainForm& m = g.m;
    Session& s = m.s;
    unloadHoverPopup(m);
    // The exempt form lets the user leave although a Y or residual guide is 0. Any other bad scale
    // keeps this window open.
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Exempt, false, true, EmptiedEntries::Difference})) return;
    s.graphWindow.PRECISION_MODE = optionOn(files::OptionFile::read(s.sysFile("SEIMI"), "0")) ? 1 : 0;
    if (s.graphWindow.PRECISION_MODE > 0 && s.outliers.GRAPH_OUTLIERS_FOUND) g.control("BUTTON26").setEnabled(true);
    // Taken from the box, so a limit typed without a commit is stored too.
    s.graphWindow.PRECISION_LIMIT = limitText(g.text("EDIT56"));
    // A side file that cannot be written is reported; the user still gets
    // the main window back rather than being held in this one.
    storeResultWindowSettings(m, ResultWindow::Graph, g, true);
    g.hide();
    // After a removal of outliers the window is dropped, so the next opening builds a new one;
    // otherwise it is only hidden and can be shown again. From here on the code works through m
    // and s, not g.
    if (s.outliers.GRAPH_OUTLIERS_REMOVED) unloadGraphWindow(m);
    s.outliers.GRAPH_OUTLIERS_REMOVED = false;
    // With this at 0 the next GAMEN_2 may pass straight to MONITA_2 when the settings record holds
    // a value in field 8.
    s.mainGraph.DECIMAL_PLACES_CHANGED = 0;
    plat::pause(20);
    m.show();
    // Takes back what showGraphWindow did to the main window when it disabled it and put it
    // behind.
    if (!m.windowEnabled()) m.setWindowEnabled(true);
    m.setTopMost(true);
}

// ---------------------------------------------------------------- help and print

bool graphHelpCheck(MainForm& m)
{
    // Without a graph window the answer is false, the same as for a refused scale.
    GraphForm* g = graphForm(m);
    if (!g) return false;
    return FORM2_SCALE_CHECK(*g, {CheckForm::Exempt, false, true, EmptiedEntries::Difference});
}

void graphHelpTidy(MainForm& m)
{
    if (GraphForm* g = graphForm(m)) FOC_2(*g);
}

void BUTTON19_ON(GraphForm& g)
{
    Session& s = g.m.s;
    unloadHoverPopup(g.m);
    if (!FORM2_SCALE_CHECK(g, {CheckForm::Exempt, false, true, EmptiedEntries::Difference})) return;
    PrintCopyBoxes boxes;
    // Order matters in this group: lowest X value, interval, divisions. The texts are read after
    // the check, which has just brought them into their display form.
    boxes.diffX = {g.text("EDIT20"), g.text("EDIT18"), g.control("COMBO2").text()};
    boxes.diffYDivisions = g.control("COMBO3").text();
    boxes.diffYStep = g.text("EDIT19");
    boxes.residYDivisions = g.control("COMBO4").text();
    boxes.residYStep = g.text("EDIT22");
    takePrintCopies(s.report, boxes, s.data.DECIMAL_PLACES);
    // Entry 13 is where a stored redraw looks for the residual interval of EDIT22, so the session
    // now agrees with the box.
    s.settings.SETTINGS[13] = num::trim(g.text("EDIT22"));
    s.report.PRINT_PRECISION_LIMIT = num::trim(g.text("EDIT56"));
    // The preview window takes over from here once it exists.
}

// ---------------------------------------------------------------- handlers

void installGraphFormHandlers(GraphForm& g)
{
    GraphForm* w = &g;
    MainForm& m = g.m;
    // Each handler keeps a pointer to the window and a reference to its row, not copies. The main
    // window is captured by reference further down and has to outlive this one.
    for (const FocusCheck& row : kFocusChecks) g.on(row.event, [w, &row] { focusCheck(*w, row); });
    for (const char* box : {"EDIT18", "EDIT19", "EDIT20", "EDIT22"})
        g.on(std::string(box) + "_CHANGE", [w, box] { SCALE_BOX_CHANGE(*w, box); });
    for (const char* combo : {"COMBO2", "COMBO3", "COMBO4"})
        g.on(std::string(combo) + "_CHANGE", [w, combo] { COMBO_CHANGE(*w, combo); });
    for (const RadioOption& o : kRadioOptions)
        g.on(std::string(o.radio) + "_ON", [w, &o] { RADIO_OPTION_ON(*w, o.radio); });
    g.on("EDIT56_CHANGE", [w] { EDIT56_CHANGE(*w); });
    g.on("CHECK1_ON", [w] { CHECK1_ON(*w); });
    g.on("CHECK18_ON", [w] { CHECK18_ON(*w); });
    g.on("BUTTON7_ON", [w] { BUTTON7_ON(*w); });
    g.on("BUTTON9_ON", [w] { BUTTON9_ON(*w); });
    g.on("BUTTON10_ON", [w] { BUTTON10_ON(*w); });
    g.on("BUTTON19_ON", [w] { BUTTON19_ON(*w); });
    g.on("BUTTON43_ON", [w] { BUTTON43_ON(*w); });
    g.on("FORM2_START", [w] { FORM2_START(*w); });
    g.on("FORM2_QUERYCLOSE", [w, &m](plat::Event& e) { FORM2_QUERYCLOSE(m, *w, e); });
    g.on("FORM2_MOUSEMOVE", [&m](plat::Event& e) { FORM2_MOUSEMOVE(m, e.x, e.y); });
    installFocusRedirects(g);
    installHelpOpener(m, g, "BUTTON39");
}

}  // namespace korvel

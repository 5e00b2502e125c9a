#include "windows/main/calc/keisan.h"

#include <QImage>

#include <algorithm>
#include <cmath>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <tuple>
#include <vector>

#include "windows/main/calc/calc_run.h"
#include "windows/main/form/main_form.h"
#include "windows/main/form/decimals_buttons.h"
#include "windows/main/form/main_layout.h"
#include "windows/main/form/window_helpers.h"
#include "present/progress_panel.h"
#include "present/scale_bounds.h"
#include "windows/main/calc/monitor.h"
#include "core/numeric/lambda_text.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "windows/main/entry/cancel_ending.h"
#include "windows/main/entry/entry_common.h"
#include "windows/main/entry/entry_handlers.h"
#include "windows/main/entry/list_row.h"
#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "core/stats/at_once.h"
#include "core/stats/axis_scale.h"
#include "platform/busy_pointer.h"
#include "platform/canvas_stand_in.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "present/plot/calc_text.h"
#include "present/file_texts.h"

namespace windows::main::calc {

using present::CALC_NO_SPREAD;
using present::Recalculation;
using present::CALC_TOO_FEW_PAIRS;
using present::PROGRESS_IDLE;
using present::Progress;
using present::ProgressPanel;
using records::MainGraphSettings;
using records::Session;
using windows::main::entry::DAME_DESU;
using windows::main::form::DRAW_HELP_MARKS;
using windows::main::form::DRAW_UPDATE_HINT;
using windows::main::form::FOC;
using windows::main::form::MainForm;
using windows::main::form::SAKUZU;
using windows::main::form::showDecimals;
using windows::main::params::MAIN_SCALE_CHECK;
using windows::main::params::ScaleCheck;
using windows::main::params::VscWriter;
using windows::main::params::writeVsc;
namespace {

platform::Canvas& drawing(MainForm& m)
{
    platform::Canvas* standIn = platform::canvasStandIn(platform::CanvasStandIn::CalcTables);
    return standIn ? *standIn : m.canvas();
}

const std::string kNoData = "データがありません。" + std::string(8, ' ');
const std::string kConfirm =
    "上記の２元配列データによって相関分析の計算(再計算)を行います。\r\n"
    "( データの新規入力、または、データを訂正、追加、削除した場合\r\n"
    "  は、必ずこの計算ボタンによって再計算を行って下さい。但し、\r\n"
    "  設定済みのグラフの目盛りなどのパラメーターは初期化されます。)\r\n"
    "\r\n"
    "よろしいですか？" +
    std::string(10, ' ');

// The scale boxes a run empties for the scales it makes; the titles are the
// data set's, and stay as the user left them.
const char* const kScaleBoxes[] = {"EDIT7", "EDIT8", "EDIT10", "EDIT12", "EDIT13", "EDIT15"};
// The boxes and buttons a run makes usable again.
const char* const kEnabledByRun[] = {"EDIT6",  "EDIT7",  "EDIT8",   "EDIT11", "EDIT12",
                                     "EDIT13", "COMBO1", "BUTTON4", "BUTTON6"};

files::fs::path sideFile(const Session& s) { return s.vscPath(); }

// The number of divisions the combo shows (" 5"); 5 should it show none.
int divisionsOf(const platform::Control& combo)
{
    const long long n = numeric::roundHalfEven(numeric::readValue(combo.text(), numeric::Overflow::Zero));
    return n >= 1 && n <= 32767 ? static_cast<int>(n) : 5;
}

class WindowHooks : public CalcHooks {
public:
    // `listStands`: the list holds the very rows the kept pairs give.
    WindowHooks(MainForm& m, ProgressPanel& panel, bool listStands) : m_(m), panel_(panel), listStands_(listStands) {}

    bool cancelled() override { return panel_.cancelRequested(); }
    void progress(int blocks) override { panel_.showBlocks(blocks); }
    void listRebuilt(const stats::PackedPairs& kept) override
    {
        platform::Control& list = m_.control("LIST1");
        // Rows that stand as they are rebuilt are kept; the list loses its
        // selected row all the same, as a list filled afresh does.
        if (listStands_) {
            list.setIndex(-1);
        } else {
            list.setItems(
                kept.size(),
                [&](size_t k, std::string& row) {
                    windows::main::entry::DataListRow::assign(row, static_cast<int>(k) + 1, kept.xText[k],
                                                              kept.yText[k]);
                },
                stats::inParts);
        }
        // The rows show the kept pairs' texts whole, so they would pack to
        // these very pairs.
        windows::main::params::takeListedPairs(m_, kept);
    }
    void decimalsFound(int d) override { showDecimals(m_, d); }
    void repaint() override
    {
        platform::pause(20);
        SAKUZU(m_, windows::main::form::LayoutTitles::Kept);
        present::plot::drawSampleHeading(drawing(m_));
        present::plot::drawLambdaCaption(drawing(m_));
        panel_.showText(Progress::Calculation);
    }
    void sampleRows(const stats::Descriptive& x, const stats::Descriptive& y) override
    {
        present::plot::drawSampleRows(drawing(m_), x, y);
        m_.markDirty();
    }
    void resultsText(const present::plot::ResultsText& t) override
    {
        present::plot::drawResultsText(drawing(m_), t);
        m_.markDirty();
    }

private:
    MainForm& m_;
    ProgressPanel& panel_;
    bool listStands_;
};

// Every row the calculation takes out of the list is named by its number
// before it goes, with the words that it leaves the list and the next save.
void tellLeftOutRows(MainForm& m, const std::vector<int>& rows)
{
    constexpr size_t kNumbersShown = 20;
    namespace t = present::filetext;
    std::string text = t::LEFT_OUT_LIST_0 + std::to_string(rows.size()) + t::LEFT_OUT_1 + "\r\n" +
                       t::LEFT_OUT_LIST_2 + "\r\n\r\n" + t::LEFT_OUT_NUMBERS;
    for (size_t i = 0; i < rows.size() && i < kNumbersShown; ++i) text += (i ? ", " : "") + std::to_string(rows[i]);
    if (rows.size() > kNumbersShown)
        text += t::LEFT_OUT_MORE + std::to_string(rows.size() - kNumbersShown) + t::LEFT_OUT_MORE_END;
    platform::msgBox(&m, text, t::LEFT_OUT_TITLE, platform::Buttons::OK, platform::Icon::Information);
}

void tellBadData(MainForm& m, const std::string& text)
{
    platform::msgBox(&m, text, "BAD DATA", platform::Buttons::OK, platform::Icon::Information);
}

// Pairs the run would refuse are told before anything changes: a command
// that cannot calculate leaves the list, its texts, the boxes, the scales
// and the file as they were. True when refused.
bool refusedBeforeRun(MainForm& m, const stats::PackedPairs& p)
{
    switch (stats::screenPairs(p.size(), stats::describe(p.x), stats::describe(p.y))) {
    case stats::CalcOutcome::TooFewPairs: tellBadData(m, CALC_TOO_FEW_PAIRS); return true;
    case stats::CalcOutcome::NoSpread: tellBadData(m, CALC_NO_SPREAD); return true;
    default: return false;
    }
}

// Fewer than two pairs in the data just opened: nothing to correlate. The
// data stay listed, bound to their file, for the user to complete.
void refuseTooFewPairs(MainForm& m)
{
    for (auto [box, title] : {std::pair{"EDIT6", "X-axis"}, std::pair{"EDIT11", "Y-axis"}}) {
        m.control(box).setEnabled(false);
        m.setText(box, title);
    }
    tellBadData(m, CALC_TOO_FEW_PAIRS);
    PROGRESS_IDLE(m);
    m.control("COMBO1").setIndex(-1);
    DAME_DESU(m);
    m.setText("EDIT6", "X-axis");
    m.setText("EDIT9", "X-axis");
    m.setText("EDIT11", "Y-axis");
    m.setText("EDIT14", "Y-axis");
}

// No spread in X or in Y: the data stay for the user to correct.
void refuseNoSpread(MainForm& m)
{
    tellBadData(m, CALC_NO_SPREAD);
    PROGRESS_IDLE(m);
    DAME_DESU(m);
}

// The boxes a calculation empties, locks or fills, the decimals shown and the
// drawing surface (the statistics and the monitor plot), as they stood.
const char* const kRunBoxes[] = {"EDIT34", "EDIT6",  "EDIT7",  "EDIT8",  "EDIT10",  "EDIT11",
                                 "EDIT12", "EDIT13", "EDIT15", "COMBO1", "BUTTON4", "BUTTON6"};

struct WindowState {
    std::vector<std::string> texts;
    std::vector<bool> enabled;
    int divisions = -1;
    std::optional<int> decimals;
    QImage surface;
};

WindowState keepWindowState(MainForm& m)
{
    WindowState w;
    for (const char* name : kRunBoxes) {
        const platform::Control& c = m.control(name);
        w.texts.push_back(c.kind() == platform::Kind::Combo ? std::string() : c.text());
        w.enabled.push_back(c.enabled());
    }
    w.divisions = m.control("COMBO1").index();
    w.decimals = windows::main::form::checkedDecimals(m);
    m.canvas().flush();
    w.surface = m.surface().copy();
    return w;
}

void putBackWindowState(MainForm& m, const WindowState& w)
{
    for (size_t i = 0; i < std::size(kRunBoxes); ++i) {
        platform::Control& c = m.control(kRunBoxes[i]);
        if (c.kind() == platform::Kind::Combo) c.setIndex(w.divisions);
        else c.setText(w.texts[i]);
        c.setEnabled(w.enabled[i]);
    }
    if (w.decimals) showDecimals(m, *w.decimals);
    m.canvas().flush();
    m.surface() = w.surface;
    m.markDirty();
}

// The decimals and the divisions the monitor redraw would take from the
// side file (a number too large to hold leaves what is set, as the redraw's
// guard does; none named, the five it falls back on). The divisions are
// none where the field says that no entry was picked: the program stores
// that only while the window has no scale, its boxes empty, so a scale
// stored beside it was never drawn by the program, and the redraw would
// draw it with no divisions (an axis whose maximum is its minimum).
int storedDecimals(const Session& s, const files::SettingsFields& f)
{
    try {
        return storedDecimalsField(f[files::VscField::DECIMAL_PLACES_SETTING])
            .value_or(s.data.DECIMAL_PLACES_SETTING);
    } catch (const numeric::OverflowError&) {
        return s.data.DECIMAL_PLACES_SETTING;
    }
}

std::optional<int> storedDivisions(const files::SettingsFields& f)
{
    constexpr int kEntries = 7;  // " 4" to "10"
    try {
        const std::optional<int> i = storedDivisionsEntry(f[files::VscField::MAIN_DIVISIONS], kEntries);
        if (i && *i < 0) return std::nullopt;
        return i ? *i + 4 : 5;
    } catch (const numeric::OverflowError&) {
        return 5;
    }
}

// The stored main-window scale as the redraw would draw it (a field it
// cannot use leaves its box's value, which the calculation emptied), held to
// the main window's check of the pairs just calculated, with the bounds that
// check has once these pairs are drawn on a scale of the program's (in the
// stored decimals and divisions, or in the automatic ones). A scale it would
// refuse was made for other pairs (a side file left with the scales of pairs
// typed and never saved) and reads as not stored: the axes take the
// automatic scale of these pairs, as when the side file held none.
// A scale the program made in fewer decimals stays those pairs' when more are
// chosen (0 / 1 / 5 made at none shows 0.000 / 1.000 / 5.000), and the
// window's bounds with it: the check takes the widest of them too, so that
// what the window accepted and stored for these pairs comes back.
// A side file can be edited by hand and hold anything: a field that is not
// one number to its end, an interval its Enter would refuse (none, 0, beyond
// the range) and one the decimals show as 0 are no scale of the user's, and
// neither is an interval below 0, which no writer stores (Enter stores its
// size). The stored scale then reads as not stored: never a step nobody
// typed in place of none, never an axis running backwards.
bool storedScaleFits(MainForm& m, const files::SettingsFields& f)
{
    using F = files::VscField;
    const Session& s = m.s;
    const std::optional<int> divisions = storedDivisions(f);
    if (!divisions) return false;
    const int d = storedDecimals(s, f), n = *divisions;
    // Nothing for a field no box could take; a blank minimum is the 0 its
    // emptied box reads as.
    const auto valueOf = [&](F::Id k) -> std::optional<double> {
        if (numeric::isBlank(f[k])) return 0.0;
        if (!numeric::isOneNumber(f[k])) return std::nullopt;
        return present::scale::storedValue(f[k], d);
    };
    const auto held = [&](const stats::AxisData& data) {
        double extent = 0;
        for (int k = 0; k <= std::max(d, s.data.DECIMAL_PLACES_SETTING); ++k)
            extent = std::max({extent, stats::heldExtent(data, k, n), stats::heldExtent(data, k, 5)});
        return extent;
    };
    const stats::AxisData y{s.calc.SUMMARY_MIN_Y, s.calc.SUMMARY_MAX_Y};
    const MainGraphSettings& g = s.mainGraph;
    for (const auto& [minField, stepField, maxBox, data, largest] :
         {std::tuple{F::MAIN_X_MIN, F::MAIN_X_INTERVAL, "EDIT10", mainXAxisData(s), g.STEP_CHECK_X_MAX},
          std::tuple{F::MAIN_Y_MIN, F::MAIN_Y_INTERVAL, "EDIT15", y, g.STEP_CHECK_Y_MAX}}) {
        const std::optional<double> min = valueOf(minField), step = valueOf(stepField);
        if (!min || !step || !(numeric::roundR(*step, d) > 0)) return false;
        const stats::AxisScale sc = stats::givenAxisScale(*min, *step, d, n);
        // A decimals button shows the scale in force anew as the program's,
        // and its ends bound the boxes from then on: an interval these pairs
        // take, drawn from their automatic minimum, widens what a minimum
        // typed after it may be (the interval itself is held to the pairs).
        const double own = held(data);
        const stats::AxisScale anew = stats::givenAxisScale(stats::autoAxisScale(data, d, n).min, sc.step, d, n);
        const double shownAnew = std::max({own, std::fabs(anew.min), std::fabs(anew.max)});
        if (!windows::main::params::checkTakes(m, maxBox, own, 0, sc.step, d) ||
            !windows::main::params::checkTakes(m, maxBox, std::isfinite(shownAnew) ? shownAnew : own, sc.min, sc.step, d))
            return false;
        // An interval whose divisions span too little of these pairs is one
        // the interval box would raise at its Enter (a hand-edited file, or
        // one written before every taker judged the box). A zoom that passes
        // stays, pairs off the axis or not.
        if (stats::limitInterval(sc.step, d, n, largest, sc.min).tooSmall) return false;
    }
    return true;
}

// The stored scales of the data set, or automatic ones, then the monitor plot.
void scaleAxes(MainForm& m)
{
    Session& s = m.s;
    // Whichever scales the boxes get now, stored or automatic, are those of
    // the data the list shows; the redraw below may store them at once.
    windows::main::params::scalesMadeForListedData(m);
    if (s.mainGraph.GRAPH_UPDATE_COUNT != 1) {
        const files::SettingsRead side = s.store.settings(sideFile(s));
        if (side.found) {
            const files::SettingsFields& f = side.fields;
            s.settings.MAIN_DIVISIONS = f[files::VscField::MAIN_DIVISIONS];
            // The graph and evaluation windows' settings as stored, whatever
            // the main window's scales: the saves write them from the entries,
            // so without them a save right after OPEN would empty them.
            using F = files::VscField;
            for (F::Id k : F::range(F::GRAPH_DIFF_X_MIN, F::GRAPH_TITLE))
                s.settings.SETTINGS[files::settingsEntryOf(k)] = f[k];
            for (F::Id k : F::range(F::EVAL_DIFF_X_MIN, F::EVAL_RESID_Y_DIVISIONS))
                s.settings.SETTINGS[files::settingsEntryOf(k)] = numeric::trim(f[k]);
            s.graphWindow.PRECISION_LIMIT = files::storedPrecisionLimit(f);
            windows::main::params::showStoredTitles(m, f);
            // A stored minimum no box could show or hold reads as none.
            if (present::scale::storedValue(f[files::VscField::MAIN_X_MIN], s.data.DECIMAL_PLACES_SETTING) &&
                storedScaleFits(m, f)) {
                // The window now uses the stored main-window settings, and the
                // saves write them from the entries: without this a save
                // right after OPEN would empty them in the side file.
                for (F::Id k : F::range(F::MAIN_X_MIN, F::MAIN_DIVISIONS))
                    s.settings.SETTINGS[files::settingsEntryOf(k)] = f[k];
                s.settings.SETTINGS[files::settingsEntryOf(F::DECIMAL_PLACES_SETTING)] = f[F::DECIMAL_PLACES_SETTING];
                keepDataSizes(s);
                // The scale read from the file is the program's, not the user's.
                m.scaleCheck.holdShownScale = true;
                platform::pause(20);
                s.app.CALC_PASS_COUNT = 0;
                MONITA(m);
                return;
            }
            // A main scale stored for other pairs, or one whose minimum no
            // box would take: the graph and evaluation windows' scales
            // stored with it were made for other pairs too, and give way to
            // the automatic scales of these (their divisions and the chart
            // title stay). Kept, they would also send the first redraw of
            // a setting changed later on to the graph window, as if the
            // file had just been opened with them.
            if (!numeric::isBlank(f[files::VscField::MAIN_X_MIN])) windows::main::params::forgetStoredScales(s);
        }
    }

    const files::SettingsRead side = s.store.settings(sideFile(s));
    if (side.found) s.settings.MAIN_DIVISIONS = side.fields[files::VscField::MAIN_DIVISIONS];
    // The titles the boxes now show are those in force, over the list too,
    // as the redraw from a stored scale shows them: never a heading a
    // refused title or a declined new data set left behind.
    windows::main::params::showStoredTitles(m, side.fields);
    windows::main::params::showTitlesInForce(m);
    platform::Control& combo = m.control("COMBO1");
    if (combo.index() != 1) combo.setIndex(1);
    applyAutoScales(s, divisionsOf(combo));

    // The scale drawn is the last one accepted, and its boxes show it: a
    // refusal later puts back these, a recalculation for a changed setting
    // included.
    windows::main::params::acceptScale(m, windows::main::params::AcceptedFrom::Drawn);
    windows::main::params::showAcceptedScale(m);

    DRAW_MONITOR_PLOT(m, MonitorSource::Calculation);
}

}  // namespace

namespace {

// `cancelEnding`: what a cancel does instead of the calculation's own ending.
void calculate(MainForm& m, ReadRows& readAlready, ListUse use = ListUse::Packed,
               const std::function<void()>& cancelEnding = {})
{
    Session& s = m.s;

    s.stats.LAMBDA_TEXT.clear();
    s.app.CALC_PASS_COUNT += 1;
    s.mainGraph.DECIMAL_PLACES_CHANGED = 0;
    s.settings.clearEntries();

    // The side file gives lambda, the stored divisions and the precision
    // limit; a damaged one gives what it holds. Without one, lambda is 1.
    const files::SettingsRead side = s.store.settings(sideFile(s));
    if (side.found) s.settings.MAIN_DIVISIONS = side.fields[files::VscField::MAIN_DIVISIONS];
    m.setText("EDIT34", side.found ? numeric::trim(side.fields[files::VscField::LAMBDA_TEXT]) : "1.00");
    s.stats.LAMBDA_TEXT = numeric::trim(m.text("EDIT34"));
    s.graphWindow.PRECISION_LIMIT =
        side.found ? files::storedPrecisionLimit(side.fields) : std::string();
    s.graphWindow.PLOT_COLOR = records::optionChoice(s, files::PLOT_COLOUR_OPTION);

    platform::Control& list = m.control("LIST1");
    s.data.LIST_ROW_COUNT = list.count();
    if (s.data.LIST_ROW_COUNT == 0) {
        platform::msgBox(&m, kNoData, "NO DATA", platform::Buttons::OK, platform::Icon::Information);
        return;
    }

    m.timer("TIMER1").setEnabled(true);
    m.control("EDIT34").setEnabled(true);
    s.stats.LAMBDA_TEXT = numeric::checkLambdaText(m.text("EDIT34"));
    // The box was filled just above, nothing in between: a text that stands
    // as it is checked (1.00, as good as always) is not set again.
    if (const std::string checked = numeric::trim(s.stats.LAMBDA_TEXT); m.text("EDIT34") != checked)
        m.setText("EDIT34", checked);

    for (const char* box : kScaleBoxes) m.setText(box, "");
    // The boxes no longer show a scale made for earlier data.
    s.mainGraph.scale.xLargest = s.mainGraph.scale.yLargest = 0;
    windows::main::params::forgetScale(m);
    m.control("COMBO1").setIndex(-1);
    for (const char* name : kEnabledByRun) m.control(name).setEnabled(true);

    CalcRun run;
    {
        ProgressPanel panel(m);
        PROGRESS_IDLE(m);
        panel.showText(Progress::Calculation);
        panel.showBlocks(2);
        ReadRows& read = readAlready;
        const bool stands = read.listRevision != 0 && read.listRevision == list.revision();
        WindowHooks hooks(m, panel, stands && read.rowsAsRebuilt);
        run = runCalculation(s, list.items(), hooks, stands ? &read.kept : nullptr, use);
        read = {};
    }

    switch (run.end) {
    case CalcEnd::Cancelled:
        if (cancelEnding) cancelEnding();
        else CALC_CANCEL(m);
        return;
    case CalcEnd::TooFewPairs: refuseTooFewPairs(m); return;
    case CalcEnd::NoSpread:
    case CalcEnd::NotFinite: refuseNoSpread(m); return;  // the data stay to be corrected
    case CalcEnd::Completed: break;
    }
    scaleAxes(m);
}

}  // namespace

void KEISAN(MainForm& m)
{
    ReadRows none;
    calculate(m, none);
}

void KEISAN(MainForm& m, ReadRows& readAlready) { calculate(m, readAlready); }

Recalculation RECALCULATE(MainForm& m, const std::function<void()>& putBack)
{
    platform::Control& list = m.control("LIST1");
    ReadRows rows;
    if (list.count() == 0) {
        // The calculation tells that there are no data, and makes none: the
        // caller puts back the setting it was to be made with.
        calculate(m, rows);
        return Recalculation::Refused;
    }
    rows = {list.revision(), packListRows(list.items()), false};
    if (refusedBeforeRun(m, rows.kept)) return Recalculation::Refused;
    // Stopped with the Z key, the run puts back the results on screen, the
    // boxes and the scales it was made to replace.
    WindowState window = keepWindowState(m);
    CalcRecords records = keepCalcRecords(m.s);
    const records::PlotScale scale = m.s.mainGraph.scale;
    bool cancelled = false;
    calculate(m, rows, ListUse::Kept, [&] {
        putBackWindowState(m, window);
        putBackCalcRecords(m.s, std::move(records));
        if (putBack) putBack();
        windows::main::entry::zCancelEnding(m, windows::main::entry::CancelledWork::Recalculation);
        cancelled = true;
    });
    // It reads back the scale it stored: each value it only writes again
    // keeps whose it was.
    if (!cancelled) present::scale::keepWhoseWrittenAgain(m.s.mainGraph.scale, scale, m.s.data.DECIMAL_PLACES);
    return cancelled ? Recalculation::Cancelled : Recalculation::Done;
}

void BUTTON1_ON(MainForm& m)
{
    Session& s = m.s;
    MAIN_SCALE_CHECK(m, ScaleCheck::SkipRewriteIfNoDivision);
    s.app.CALC_PASS_COUNT = 0;

    platform::Control& list = m.control("LIST1");
    s.data.LIST_ROW_COUNT = list.count();
    if (s.data.LIST_ROW_COUNT == 0) {
        platform::msgBox(&m, kNoData, "NOT EXIST DATA", platform::Buttons::OK, platform::Icon::Information);
        m.setText("EDIT3", "  No.");
        return;
    }
    if (platform::msgBox(&m, kConfirm, "計算", platform::Buttons::YesNo, platform::Icon::Question) !=
        platform::Answer::Yes)
        return;

    // Pairs too few or without spread are refused before anything changes:
    // a calculation that cannot be made deletes nothing.
    ReadRows rows{list.revision(), packListRows(list.items()), false};
    if (refusedBeforeRun(m, rows.kept)) {
        FOC(m);
        return;
    }

    platform::BusyPointer busy(m);

    // The side file keeps the titles, lambda and the precision limit; every
    // stored scale goes, so the run scales the axes itself. It is written
    // before anything changes, so a failed write leaves the window as it was.
    writeVsc(m, VscWriter::CalcStart);

    if (const std::vector<int> leaving = leftOutRows(static_cast<size_t>(list.count()), rows.kept); !leaving.empty())
        tellLeftOutRows(m, leaving);

    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    m.setText("EDIT3", "  No.");
    s.settings.MAIN_DIVISIONS.clear();
    s.settings.clearEntries();

    s.app.CHANGE_COUNT += 1;
    s.mainGraph.GRAPH_UPDATE_COUNT = 1;
    for (auto& row : s.data.PAIR_TABLE) row = {0.0, 0.0};
    for (auto& texts : s.data.PAIR_TEXT) texts = {};

    calculate(m, rows);
    FOC(m);
    busy.release();
    DRAW_UPDATE_HINT(m);
    DRAW_HELP_MARKS(m);
}

void installCalcHandlers(MainForm& m)
{
    m.on("BUTTON1_ON", [&m] { BUTTON1_ON(m); });
}

}  // namespace windows::main::calc

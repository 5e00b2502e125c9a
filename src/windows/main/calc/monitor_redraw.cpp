// The monitor scatter plot of the main window: MONITA redraws it with the
// scales of the parameter panel (or of the settings side file), the end of a
// calculation draws it with the automatic scales, and CALC_CANCEL is the
// calculation's way out when the user holds Z.
#include <QStringList>
#include <QVariant>

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <utility>

#include "windows/main/calc/calc_run.h"
#include "windows/main/form/main_form.h"
#include "windows/main/form/decimals_buttons.h"
#include "windows/main/calc/monitor.h"
#include "present/progress_panel.h"
#include "present/scale_rules.h"
#include "windows/main/params/scale_check.h"
#include "windows/main/params/settings_writers.h"
#include "present/plot/calc_text.h"
#include "windows/main/entry/cancel_ending.h"
#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace windows::main::calc {

using present::PROGRESS_BLOCKS;
using present::PROGRESS_COMPLETE;
using present::PROGRESS_TEXT;
using present::Progress;
using present::TIMER1_TIMER;
using present::Window;
using records::MainGraphSettings;
using records::Session;
using windows::main::form::MainForm;
using windows::main::form::showDecimals;
using windows::main::params::storeMainSettingsForGraph;

namespace {

// The two callers of the plot, one row each: where it clears, which lines it
// draws, how far the indicator has come at each stage, and the pause before
// the completion text. Both end with all 20 blocks.
struct PlotCaller {
    MonitorSource source;
    present::plot::Rect clearArea;
    int pauseMs;
    struct Step {
        present::plot::MonitorStage stage;
        int blocks;
    };
    std::vector<Step> blocks;
};

const PlotCaller& plotCaller(MonitorSource source)
{
    using S = present::plot::MonitorStage;
    static const PlotCaller calc{MonitorSource::Calculation,
                                 {818, 498, 972, 652},
                                 200,
                                 {{S::Framed, 16}, {S::Clipped, 17}, {S::Titles, 18}}};
    static const PlotCaller redraw{MonitorSource::Redraw,
                                   {730, 482, 1005, 686},
                                   0,
                                   {{S::Begin, 5},
                                    {S::Cleared, 6},
                                    {S::GridRows, 7},
                                    {S::Ticks, 9},
                                    {S::FullView, 13},
                                    {S::Titles, 14},
                                    {S::XLabels, 16},
                                    {S::YLabels, 19}}};
    return source == MonitorSource::Calculation ? calc : redraw;
}

// An overflow in one assignment: the system beep, and the target keeps its
// value; the redraw goes on.
template <class F>
void guarded(F&& f)
{
    try {
        f();
    } catch (const numeric::OverflowError&) {
        platform::beep();
    }
}

// The value of a box or stored text within guarded(): a number too large
// throws, and the guard takes it.
double guardedValue(std::string_view text) { return numeric::readValue(text, numeric::Overflow::Throw); }

std::string comboText(platform::Control& combo)
{
    const int i = combo.index();
    return i < 0 ? std::string() : combo.item(i);
}

struct AxisControls {
    records::ScaleBox min, step;
    files::VscField::Id minField;  // side-file fields
    files::VscField::Id stepField;
};

// The scale of one axis from its stored fields, or from its boxes' values
// in force where a field is not stored: a stored value the box could not
// show reads as not stored. Never a text the user left in a box that no
// taker has judged. (An interval that rounds to 0 takes the default step, as
// a stored 0 does.)
stats::AxisScale givenScale(MainForm& m, const files::SettingsFields& f, const AxisControls& a)
{
    const int d = m.s.data.DECIMAL_PLACES;
    const records::PlotScale& sc = m.s.mainGraph.scale;
    const auto given = [&](files::VscField::Id field, records::ScaleBox b) -> const std::string& {
        return present::scale::storedValue(f[field], d) ? f[field] : sc[b].text;
    };
    double lo = 0, step = 0;
    guarded([&] { lo = guardedValue(given(a.minField, a.min)); });
    guarded([&] { step = guardedValue(given(a.stepField, a.step)); });
    return stats::givenAxisScale(lo, step, m.s.data.DECIMAL_PLACES, m.s.mainGraph.AXIS_DIVISIONS);
}

const AxisControls kXAxis{records::ScaleBox::XMin, records::ScaleBox::XInterval, files::VscField::MAIN_X_MIN,
                          files::VscField::MAIN_X_INTERVAL};
const AxisControls kYAxis{records::ScaleBox::YMin, records::ScaleBox::YInterval, files::VscField::MAIN_Y_MIN,
                          files::VscField::MAIN_Y_INTERVAL};

// The division count that the division list's item shows.
void takeDivisionsShown(MainForm& m)
{
    guarded([&] {
        m.s.mainGraph.AXIS_DIVISIONS = numeric::toInt16(numeric::val(numeric::trim(comboText(m.control("COMBO1")))));
    });
}

// The scale the minimum and interval boxes give (or the fields stored over
// them), in the decimals and divisions in use, becomes the scale drawn: the
// records the plots and pages read, and the last one accepted, which the six
// boxes show.
void takeGivenScale(MainForm& m, const files::SettingsFields& f)
{
    MainGraphSettings& g = m.s.mainGraph;
    const int d = m.s.data.DECIMAL_PLACES;
    const stats::AxisScale x = givenScale(m, f, kXAxis);
    const stats::AxisScale y = givenScale(m, f, kYAxis);
    storeAxisScale(x, d, &numeric::formatX, g.SCALE_X, xAxisTexts(g));
    storeAxisScale(y, d, &numeric::formatY, g.SCALE_Y, yAxisTexts(g));
    // The scale drawn is the last one accepted, and its boxes show it: a
    // refused entry later goes back to it, scales the user typed and the
    // program took included.
    windows::main::params::acceptScale(m, windows::main::params::AcceptedFrom::Drawn);
    windows::main::params::showAcceptedScale(m);
    // The ends the scale reaches are those of the scale just accepted.
    if (std::exchange(m.scaleCheck.holdShownScale, false)) {
        using records::ScaleBox;
        const auto ends = [&g](ScaleBox min, ScaleBox max) {
            const auto size = [&g](ScaleBox b) {
                return std::fabs(numeric::readValue(g.scale[b].text, numeric::Overflow::SignedInfinity));
            };
            const double e = std::max(size(min), size(max));
            return std::isfinite(e) ? e : 0.0;
        };
        g.scale.xLargest = std::max(g.scale.xLargest, ends(ScaleBox::XMin, ScaleBox::XMax));
        g.scale.yLargest = std::max(g.scale.yLargest, ends(ScaleBox::YMin, ScaleBox::YMax));
    }
}

// The parameter stage and the drawing of one redraw, from the row count on.
void redrawOnce(MainForm& m)
{
    Session& s = m.s;
    MainGraphSettings& g = s.mainGraph;

    s.data.LIST_ROW_COUNT = m.control("LIST1").count();
    if (s.data.LIST_ROW_COUNT == 0) {
        // Nothing to draw, but the headings over the list show the titles
        // in force, not those of a data set before a paste.
        windows::main::params::showTitlesInForce(m);
        // A list emptied since the calculation keeps its scale in force: the
        // divisions and the scale its boxes now set (the setting just stored
        // from them) are taken whole, as a redraw takes them, so that the
        // maxima, the scale a refusal puts back and the graph window's axes
        // are those the boxes show. The monitor shows the calculation it
        // showed, on those axes.
        if (!windows::main::params::divisionsBlank(m)) {
            takeDivisionsShown(m);
            takeGivenScale(m, {});
            DRAW_MONITOR_PLOT(m, MonitorSource::Redraw);
        }
        return;
    }

    PROGRESS_TEXT(m, Progress::Calculation);
    PROGRESS_BLOCKS(m, 1);
    present::plot::drawLambdaCaption(m.canvas());
    g.GRAPH_UPDATE_COUNT += 1;

    // The side file holds what the parameter handlers just accepted.
    const files::SettingsRead read = s.store.settings(s.vscPath());
    const files::SettingsFields& f = read.fields;
    if (read.found) s.settings.MAIN_DIVISIONS = f[files::VscField::MAIN_DIVISIONS];
    // The evaluation window's settings as stored.
    using F = files::VscField;
    for (F::Id k : F::range(F::EVAL_DIFF_X_MIN, F::EVAL_RESID_Y_DIVISIONS))
        s.settings.SETTINGS[files::settingsEntryOf(k)] = numeric::trim(f[k]);
    s.graphWindow.PRECISION_LIMIT = files::storedPrecisionLimit(f);
    PROGRESS_BLOCKS(m, 2);

    // Divisions: " 5" unless the stored choice names an entry of the list.
    platform::Control& combo = m.control("COMBO1");
    if (combo.index() != 1) combo.setIndex(1);
    // A damaged side file may name an entry the list does not have: taken as
    // no stored choice.
    guarded([&] {
        if (const std::optional<int> i = storedDivisionsEntry(s.settings.MAIN_DIVISIONS, combo.count()))
            combo.setIndex(*i);
    });
    // The list's own item.
    takeDivisionsShown(m);

    // Titles.
    windows::main::params::showStoredTitles(m, f);

    // Decimals. A stored number of decimals no box has a picture for would
    // leave every scale box blank, which no check accepts: it reads as none.
    guarded([&] {
        if (const std::optional<int> d = storedDecimalsField(f[files::VscField::DECIMAL_PLACES_SETTING]))
            s.data.DECIMAL_PLACES_SETTING = *d;
    });
    s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING;
    showDecimals(m, s.data.DECIMAL_PLACES);

    takeGivenScale(m, f);

    DRAW_MONITOR_PLOT(m, MonitorSource::Redraw);
    m.timer("TIMER1").setEnabled(true);

    // Storing step: the first redraw after opening a data file whose side
    // file shows the graph window was used goes straight on to that window.
    if (numeric::trim(s.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_X_MIN]).empty() || g.SETTINGS_RESET_FLAG != 0 ||
        g.GRAPH_UPDATE_COUNT != 1)
        return;
    storeMainSettingsForGraph(m, false);
    m.nav().open(Window::GraphAfresh, m);
}

}  // namespace

present::plot::MonitorInput monitorInput(MainForm& m, MonitorSource source)
{
    const Session& s = m.s;
    const MainGraphSettings& g = s.mainGraph;
    present::plot::MonitorInput in;
    in.clearArea = plotCaller(source).clearArea;
    in.xMin = g.SCALE_X[1];
    in.xMax = g.SCALE_X[3];
    in.yMin = g.SCALE_Y[1];
    in.yMax = g.SCALE_Y[3];
    in.divisions = g.AXIS_DIVISIONS;
    in.xTicks = g.X_TICK_TEXT;
    in.xTicks[0] = g.X_MIN_TEXT;
    in.xMaxText = g.X_MAX_TEXT;
    in.yTicks = g.Y_TICK_TEXT;
    in.yTicks[0] = g.Y_MIN_TEXT;
    in.yMaxText = g.Y_MAX_TEXT;
    in.xTitle = windows::main::params::titleInForce(m, "EDIT6");
    in.yTitle = windows::main::params::titleInForce(m, "EDIT11");
    if (source == MonitorSource::Calculation) {
        in.leastSquares = {s.calc.LS_INTERCEPT, s.calc.LS_SLOPE};
        in.structural = {s.calc.DEMING_INTERCEPT, s.calc.DEMING_SLOPE};
    } else {
        in.leastSquares = {s.stats.LS_LINE_INTERCEPT, s.stats.LS_LINE_SLOPE};
        in.structural = {s.stats.DEMING_LINE_INTERCEPT, s.stats.DEMING_LINE_SLOPE};
    }
    in.structural.available = !s.stats.DEMING_LINE_UNAVAILABLE;
    const auto& table = s.data.PAIR_TABLE;
    const size_t count =
        std::min<size_t>(size_t(std::max(0, s.data.PAIR_COUNT)), table.empty() ? 0 : table.size() - 1);
    if (count > 0) in.pairs = std::span<const std::array<double, 2>>(table.data() + 1, count);
    in.plotColour = s.graphWindow.PLOT_COLOR;
    return in;
}

void DRAW_MONITOR_PLOT(MainForm& m, MonitorSource source)
{
    const PlotCaller& caller = plotCaller(source);

    const present::plot::MonitorInput in = monitorInput(m, source);
    const present::plot::MonitorModel model = present::plot::buildMonitor(in);
    m.monitorTitles = {in.xTitle, in.yTitle};
    {
        platform::SurfaceCanvas& c = m.canvas();
        platform::SurfaceCanvas::Hold hold(c);
        present::plot::drawMonitor(c, model, [&m, &caller](present::plot::MonitorStage st) {
            for (const auto& step : caller.blocks)
                if (step.stage == st) PROGRESS_BLOCKS(m, step.blocks);
        });
    }
    if (model.result.skipped > 0) platform::beep();
    PROGRESS_BLOCKS(m, 20);
    if (caller.pauseMs > 0) platform::pause(caller.pauseMs);
    PROGRESS_COMPLETE(m);
}

void MONITA(MainForm& m)
{
    m.s.app.CALC_PASS_COUNT += 1;
    // An unexpected failure starts the redraw over once; a second one is
    // reported like any failed command.
    for (int attempt = 0;; ++attempt) {
        try {
            redrawOnce(m);
            return;
        } catch (const files::WriteError&) {
            throw;  // a file that cannot be written ends the command: no second try
        } catch (const std::exception&) {
            if (attempt >= 1) throw;
        }
    }
}

void CALC_CANCEL(MainForm& m)
{
    windows::main::entry::zCancelEnding(m, windows::main::entry::CancelledWork::Calculation);
}

void installMonitorHandlers(MainForm& m)
{
    // Timers of the form description: "NAME:interval ms:running", comma separated.
    const QString timers = m.clientWidget()->property("timers").toString();
    for (const QString& entry : timers.split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        const QStringList parts = entry.trimmed().split(QLatin1Char(':'));
        if (parts.size() < 2) continue;
        platform::Timer& t = m.timer(parts[0].toStdString());
        t.setInterval(parts[1].toInt());
        t.setEnabled(parts.size() < 3 || parts[2].toInt() != 0);
    }
    platform::Timer& t1 = m.timer("TIMER1");
    if (t1.interval() <= 0) t1.setInterval(800);
    m.on("TIMER1_TIMER", [&m] { TIMER1_TIMER(m); });
}

}  // namespace windows::main::calc

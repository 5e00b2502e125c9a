#include "windows/graph/graph_render.h"

#include "present/session_results.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "core/files/fixed_record_file.h"
#include "core/files/side_files.h"
#include "windows/graph/graph_texts.h"
#include "core/numeric/lambda_text.h"
#include "core/numeric/number_format.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "core/numeric/number_read.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"
#include "platform/dialogs.h"
#include "platform/system.h"
#include "present/plot/bevel.h"
#include "present/plot/calc_text.h"
#include "present/plot/graph_frame.h"
#include "present/plot/graph_plots.h"
#include "present/plot/scatter_plot.h"
#include "present/plot/symmetric_plot.h"
#include "core/stats/axis_scale.h"
#include "core/stats/kept_pairs.h"
#include "core/stats/reduced_stats.h"
#include "present/program_error.h"

namespace windows::graph {

using present::CALC_NO_SPREAD;
using present::CALC_TOO_FEW_PAIRS;
using present::sessionResultsText;
using records::CalcResult;
using records::DataSet;
using records::GraphWindowSettings;
using records::MainGraphSettings;
using records::OutlierSet;
using records::Session;
using records::StatResults;
using records::enterReducedView;
using records::fillReducedSet;
using records::leaveReducedView;
namespace {

namespace sym = present::plot::symmetric;

// Where the lines, the ellipse and the panel come from.
enum class Figures {
    Stored,    // the results of the last calculation
    AllPairs,  // lines refitted from all pairs
    Kept,      // the calculation run on the pairs kept without their outliers
};

// Every difference between the redraws, one row per mode.
struct ModeRow {
    bool recompute;  // scales from the boxes and the side file
    Figures figures;
    bool allPairsOpening;    // leaves the reduced view, BUTTON43 off, window top-most
    bool screen;             // outliers listed, counted, coloured red in precision mode
    bool ellipseLegend;      // drawn or cleared with the scatter
    bool reducedNote;        // the way-back note, no end check
    bool panelFirst;         // statistics panel at the end of the preamble
    bool clearLeftColumn;    // (0,0)-(430,745) before the difference plot
    bool outlineBeforeZero;  // difference frame outline, then zero line
    ListTails tails;
    bool badScaleExit;
    bool captions;                             // five captions at x = 430 and the guidance line
    bool roundResidualInterval;                // L = I * D, then I rounded to d
    bool residualCaptionsLate;                 // after the points (else after the title)
    bool residualOutlineFirst;                 // outline, then zero line
    std::optional<present::plot::Rect> strip;  // cleared before the legend
    bool checkBeforeVerdict;
};

const ModeRow kPlain{false, Figures::Stored, true, true,  true, false, false, false,
                     true,  kPlainTails,     true, false, true, true,  true,  present::plot::Rect{248, 727, 798, 743},
                     false};
const ModeRow kRecompute{
    true,  Figures::AllPairs, true,  true, true,  false, true,  true,
    false, kRecomputeTails,   false, true, false, false, false, present::plot::Rect{220, 689, 770, 705},
    true};
const ModeRow kReduced{true,  Figures::Kept, false, false, false, true,         true, true, false, kRecomputeTails,
                       false, true,          false, false, false, std::nullopt, true};

const ModeRow& rowOf(RedrawMode m)
{
    switch (m) {
    case RedrawMode::Plain: return kPlain;
    case RedrawMode::Recompute: return kRecompute;
    case RedrawMode::Reduced: return kReduced;
    }
    return kPlain;
}

// The default item of each division list, taken when a stored index names
// no item.
constexpr int kDefaultDiffX = 0;   // " 4"
constexpr int kDefaultDiffY = 3;   // "10"
constexpr int kDefaultResidY = 0;  // " 4"

bool switchOn(int v) { return v > 0; }

files::SettingsRead settingsOf(Session& s, const FrameParts& frame)
{
    return frame.settings ? frame.settings() : s.store.settings(s.vscPath());
}

std::optional<int> storedItemOf(const platform::Control& combo, const std::string& stored)
{
    return present::scale::storedItem(stored, static_cast<std::size_t>(combo.count()));
}

// Selects the item a stored index names or, when it names none (a text no
// choice of the list could have stored among them), the list's default
// item; program selections raise no event.
void selectStored(platform::Control& combo, const std::string& stored, int fallback)
{
    if (numeric::isBlank(stored)) return;
    const int i = storedItemOf(combo, stored).value_or(fallback < combo.count() ? fallback : -1);
    if (i >= 0) combo.setIndex(i);
}

// A scale stored beside a division count no item of its list holds was made
// for divisions the list no longer shows: drawn with the list's default
// item it could leave pairs off the axis, so it reads as not stored.
bool divisionsRefused(const platform::Control& combo, const std::string& stored)
{
    return !numeric::isBlank(stored) && !storedItemOf(combo, stored);
}

using present::scale::selectedDivisions;

// The colour options as every window reads them (records::optionChoice);
// 1..3 turn on the matching radio button of each group.
void readColourOptions(platform::FormWindow& w, Session& s)
{
    struct Option {
        files::OptionRow file;
        int GraphWindowSettings::*field;
        int firstRadio;
    };
    const Option options[] = {{files::BACKGROUND_OPTION, &GraphWindowSettings::BACKGROUND_CHOICE, 6},
                              {files::PLOT_COLOUR_OPTION, &GraphWindowSettings::PLOT_COLOR, 9}};
    for (const Option& o : options) {
        const int c = records::optionChoice(s, o.file);
        s.graphWindow.*o.field = c;
        if (c >= 1 && c <= 3)
            for (int k = 1; k <= 3; ++k) w.control("RADIO" + std::to_string(o.firstRadio + k - 1)).setChecked(k == c);
    }
}

// The boxes of the window's two plots, by their places in each plot's scale.
void nameScaleBoxes(records::WindowScales& s)
{
    using records::ScaleBox;
    s.difference[ScaleBox::XMin].name = "EDIT20";
    s.difference[ScaleBox::XInterval].name = "EDIT18";
    s.difference[ScaleBox::YInterval].name = "EDIT19";
    s.residual[ScaleBox::YInterval].name = "EDIT22";
}

// The value in force of a box of the plot, as the pass reads it.
double valueInForce(const records::PlotScale& plot, records::ScaleBox b)
{
    return numeric::readValue(plot[b].text, numeric::Overflow::Zero);
}

// A value the pass draws, shown in its box and kept in the plot's scale, in
// d decimals. A box holding what the user left there without Enter keeps it
// for a taker: the value drawn is in force all the same.
void showText(platform::FormWindow& w, records::PlotScale& plot, records::ScaleBox b, const std::string& t, int d)
{
    if (!plot[b].pending) w.control(plot[b].name).setText(t);
    present::scale::showDrawnText(plot, b, t, d);
}
void setBoxText(platform::FormWindow& w, records::PlotScale& plot, records::ScaleBox b, double v, int d)
{
    if (const auto t = scaleBoxText(v, d)) showText(w, plot, b, *t, d);
}

// The tick texts of a main-window axis by division: the minimum, tick texts
// 1..N-1, the maximum.
std::vector<QString> axisTexts(const std::string& min, const std::array<std::string, 10>& ticks,
                               const std::string& max, int n)
{
    std::vector<QString> t;
    for (int k = 0; k <= n; ++k)
        t.push_back(QString::fromStdString(k == 0 ? min : (k == n ? max : ticks[size_t(std::min(k, 9))])));
    return t;
}

std::vector<QString> mainXTexts(const MainGraphSettings& g, int n)
{
    return axisTexts(g.X_MIN_TEXT, g.X_TICK_TEXT, g.X_MAX_TEXT, n);
}

present::plot::ResultsText panelText(const Session& s) { return sessionResultsText(s); }

// The kept pairs go without rs where the calculation in force did, whatever
// the box says now: a click on it whose recalculation was refused changed
// no figure, and the page of the kept pairs follows the same flag.
bool keptWithoutRs(const Session& s) { return !s.calc.spearmanCalculated; }

// One pass: the values handed from block to block.
class Pass {
public:
    Pass(platform::FormWindow& w, Session& s, RedrawMode mode, platform::Canvas& c, const FrameParts& frame,
         const stats::ReducedStatistics* kept = nullptr)
        : w_(w), s_(s), row_(rowOf(mode)), c_(c), frame_(frame), kept_(kept)
    {
        const DataSet& data = s.data;
        if (row_.figures == Figures::Kept) {
            const OutlierSet& o = s.outliers;
            const int k = std::clamp(o.REDUCED_COUNT, 0, int(o.REDUCED_PAIR_TABLE.size()) - 1);
            pairs_ = std::span<const stats::Pair>(o.REDUCED_PAIR_TABLE).subspan(1, size_t(k));
        } else {
            const int n = std::clamp(data.PAIR_COUNT, 0, int(data.PAIR_TABLE.size()) - 1);
            pairs_ = std::span<const stats::Pair>(data.PAIR_TABLE).subspan(1, size_t(n));
        }
        d_ = data.DECIMAL_PLACES;
        nameScaleBoxes(scales_);
        scales_.difference.decimals = scales_.residual.decimals = d_;
        duplicates_ = switchOn(s.graphWindow.PRECISION_MODE);
        flagOutliers_ = duplicates_ && row_.screen;
    }

    bool run();

private:
    void preamble();
    void scatter();
    void fitLines();
    present::plot::scatter::Input scatterInput(const present::plot::ScatterScale& scale) const;
    bool difference();
    std::pair<int, int> differenceDivisions();
    void differenceScales(int xDivs, int yDivs);
    void differenceDrawing();
    void differenceLabels();
    void residual();
    int residualDivisions();
    stats::SymmetricScale residualScale(const stats::ResidualExtremes& e, int yDivs);
    void residualPoints(double a, double b, double sd, const stats::SymmetricScale& scale);
    enum class Guide { X, Y, Residual };
    std::pair<records::PlotScale*, records::ScaleBox> boxOf(present::scale::BoxKind kind, Guide guide);
    bool shows(double v, present::scale::BoxKind kind, Guide guide);
    // A stored scale value as this pass may take it.
    struct StoredScale {
        std::optional<double> value;  // nothing: not stored, the box's value stands
        bool unusable = false;        // a number the window cannot use: the automatic scale stands
    };
    StoredScale storedFor(const std::string& text, present::scale::BoxKind kind, Guide guide);
    bool shows(const stats::LinearScale& x);
    stats::LinearScale automaticDiffX(int xDivs);
    void endBlocks();
    void canNotCalculate();
    void drawPanel();
    void keepScreen(const stats::OutlierScreen& screen);
    void keepNoScreen();

    std::span<double> meanSpan() { return std::span<double>(s_.stats.PAIR_MEAN).subspan(1, pairs_.size()); }
    std::span<double> diffSpan() { return std::span<double>(s_.stats.PAIR_DIFF).subspan(1, pairs_.size()); }
    std::string stored(files::VscField::Id field) const { return stored_[field]; }

    platform::FormWindow& w_;
    Session& s_;
    // The scales the pass draws, of the pairs it draws: the window's own.
    records::WindowScales& scales_ = s_.graphWindow.scales.shown;
    const ModeRow& row_;
    platform::Canvas& c_;
    const FrameParts& frame_;
    const stats::ReducedStatistics* kept_;  // the kept pairs' figures (Reduced)
    std::span<const stats::Pair> pairs_;
    int d_ = 0;
    bool duplicates_ = false;
    bool flagOutliers_ = false;  // outliers in red: precision mode, screening modes

    files::SettingsFields stored_{};  // the side file's record (Recompute)
    stats::PairPass pass_;
    stats::GraphLines lines_;
    std::vector<std::string> listRows_;

    // Difference plot.
    stats::LinearScale diffX_;
    stats::SymmetricScale diffY_;
    // The one outlier screen of the pairs drawn: the difference list, its
    // rejection and every plot's red marks.
    stats::OutlierScreen screen_;
};

bool Pass::run()
{
    preamble();
    scatter();
    if (!difference()) return false;
    differenceDrawing();
    differenceLabels();
    residual();
    endBlocks();
    return true;
}

void Pass::preamble()
{
    if (row_.allPairsOpening) {
        leaveReducedView(s_);
        w_.setTopMost(true);
        w_.control("BUTTON43").setEnabled(false);
    }
    w_.control("LIST2").clear();
    readColourOptions(w_, s_);
    if (row_.panelFirst) drawPanel();
}

void Pass::drawPanel()
{
    present::plot::ResultsText t =
        kept_ ? present::plot::keptResultsText(*kept_, s_.stats.LAMBDA_TEXT, keptWithoutRs(s_)) : panelText(s_);
    present::plot::drawResultsPanel(c_, t, present::plot::graphPanelLayout());
}

void Pass::scatter()
{
    const MainGraphSettings& g = s_.mainGraph;
    GraphWindowSettings& gw = s_.graphWindow;
    const present::plot::ScatterScale scale{g.SCALE_X[1], g.SCALE_X[3], g.SCALE_Y[1], g.SCALE_Y[3], g.AXIS_DIVISIONS};

    // The per-pair values are refilled every pass: other windows keep their
    // own values in the same arrays.
    const size_t n = pairs_.size();
    if (s_.stats.PAIR_MEAN.size() < n + 1) s_.stats.PAIR_MEAN.resize(n + 1);
    if (s_.stats.PAIR_DIFF.size() < n + 1) s_.stats.PAIR_DIFF.resize(n + 1);
    pass_ = stats::pairPass(pairs_, meanSpan(), diffSpan());
    screen_ = stats::outlierScreen(pairs_, pass_.meanAbsDiff, d_);

    if (row_.figures == Figures::AllPairs) fitLines();

    present::plot::scatter::Input in = scatterInput(scale);
    gw.RESID_X_MIN = g.SCALE_X[1];
    gw.RESID_X_MAX = g.SCALE_X[3];
    std::vector<char> flags;
    if (flagOutliers_) {
        flags = stats::outlierFlags(screen_, n);
        in.flagged = flags;
    }
    in.background = present::plot::plotBackground(gw.BACKGROUND_CHOICE);
    in.markers = {present::plot::plotMarker(gw.PLOT_COLOR, false), present::plot::plotMarker(gw.PLOT_COLOR, true)};
    present::plot::scatter::draw(c_, present::plot::scatter::build(in, present::plot::scatter::graphWindowRow()));
    if (row_.ellipseLegend)
        present::plot::drawEllipseLegend(c_, present::plot::kGraphScatter, switchOn(gw.ELLIPSE_SHOW));
    present::plot::drawScatterTitles(c_, present::plot::kGraphScatter, g.X_AXIS_TITLE, g.Y_AXIS_TITLE, duplicates_);
    present::plot::drawScatterLabels(c_, present::plot::kGraphScatter, g.AXIS_DIVISIONS,
                                     mainXTexts(g, g.AXIS_DIVISIONS),
                                     axisTexts(g.Y_MIN_TEXT, g.Y_TICK_TEXT, g.Y_MAX_TEXT, g.AXIS_DIVISIONS), d_);

    if (row_.recompute) {
        const files::SettingsRead read = settingsOf(s_, frame_);
        stored_ = read.fields;
        if (read.found) s_.settings.MAIN_DIVISIONS = read.fields[files::VscField::MAIN_DIVISIONS];
    }
}

// Both lines through all pairs, kept in the results.
void Pass::fitLines()
{
    StatResults& out = s_.stats;
    lines_ = stats::graphLines(pairs_, numeric::lambdaValue(out.LAMBDA_TEXT));
    out.DEMING_LINE_UNAVAILABLE = !lines_.structuralAvailable;
    if (lines_.structuralAvailable) {
        out.DEMING_LINE_SLOPE = lines_.structuralSlope;
        out.DEMING_LINE_INTERCEPT = lines_.structuralIntercept;
    }
    out.LS_LINE_SLOPE = lines_.lsSlope;
    out.LS_LINE_INTERCEPT = lines_.lsIntercept;
}

// The ellipse and the lines of the scatter plot, from the kept pairs'
// figures or the results.
present::plot::scatter::Input Pass::scatterInput(const present::plot::ScatterScale& scale) const
{
    const MainGraphSettings& g = s_.mainGraph;
    const StatResults& r = s_.stats;
    present::plot::scatter::Input in;
    in.scale = scale;
    if (switchOn(s_.graphWindow.ELLIPSE_SHOW)) {
        if (kept_) {
            const stats::Calculation& k = kept_->calc;
            in.ellipse = stats::ellipsePath(k.x.mean, k.y.mean, k.x.sd, k.y.sd, k.r);
        } else {
            const CalcResult& all = s_.calc;
            in.ellipse = stats::ellipsePath(all.MEAN_X, all.MEAN_Y, all.SD_X, all.SD_Y, all.PEARSON_R);
        }
        in.ellipseXMin = numeric::readValue(g.X_MIN_TEXT, numeric::Overflow::Zero);
        in.ellipseXMax = numeric::readValue(g.X_MAX_TEXT, numeric::Overflow::Zero);
        in.ellipseYMin = numeric::readValue(g.Y_MIN_TEXT, numeric::Overflow::Zero);
        in.ellipseYMax = numeric::readValue(g.Y_MAX_TEXT, numeric::Overflow::Zero);
    }
    if (kept_) {
        const stats::Calculation& k = kept_->calc;
        in.leastSquares = {k.leastSquares.intercept, k.leastSquares.slope, true};
        in.structural = {k.structural.intercept, k.structural.slope, k.structural.lineAvailable};
    } else {
        in.leastSquares = {r.LS_LINE_INTERCEPT, r.LS_LINE_SLOPE, true};
        in.structural = {r.DEMING_LINE_INTERCEPT, r.DEMING_LINE_SLOPE, !r.DEMING_LINE_UNAVAILABLE};
    }
    in.pairs = pairs_;
    return in;
}

bool Pass::difference()
{
    GraphWindowSettings& gw = s_.graphWindow;
    const MainGraphSettings& g = s_.mainGraph;
    using sym::Step;
    if (row_.clearLeftColumn) present::plot::clearToFace(c_, {0, 0, 430, 745});
    sym::Input frameIn;
    frameIn.background = present::plot::plotBackground(gw.BACKGROUND_CHOICE);
    const sym::Model frame = sym::build(frameIn, sym::graphWindowRow(sym::Member::Difference));
    sym::draw(c_, frame, std::array<sym::StepAt, 1>{Step::Background});

    const auto [xDivs, yDivs] = differenceDivisions();
    gw.DIFF_X_DIVISIONS = gw.DIFF_X_DIVISIONS_CHOICE = xDivs;
    gw.DIFF_Y_DIVISIONS = gw.DIFF_Y_DIVISIONS_CHOICE = yDivs;

    if (row_.outlineBeforeZero) sym::draw(c_, frame, std::array<sym::StepAt, 2>{Step::Frame, Step::Zero});
    else sym::draw(c_, frame, std::array<sym::StepAt, 2>{Step::Zero, Step::Frame});

    // Guides: the checks read the numbers of the texts. Data finer than the
    // texts show (thousandths at one decimal) read as 0 there, which would
    // leave their boxes without bounds: such a guide keeps its own value, as
    // the evaluation window's residual guides do.
    const stats::DiffGuides guides = stats::diffGuides(pass_, d_);
    const auto guideNumber = [this](double shown, double value) {
        return present::scale::guideReading(shown, value, d_);
    };
    records::PlotScale& made = scales_.difference;
    if (const auto v = guideNumber(guides.meanMax, pass_.meanMax)) made.xHigh = *v;
    if (const auto v = guideNumber(guides.meanMin, pass_.meanMin)) made.xLow = *v;
    if (const auto v = guideNumber(guides.absDiffMax, std::max(std::fabs(pass_.diffMax), std::fabs(pass_.diffMin))))
        made.yLargest = *v;
    made.xDivisions = xDivs;
    made.yDivisions = yDivs;
    // The shared records, written from the scale.
    gw.DIFF_X_MAX_GUIDE = made.xHigh;
    gw.DIFF_X_MIN_GUIDE = made.xLow;
    gw.DIFF_Y_MAX_GUIDE = made.yLargest;
    listRows_ = guideRows(guides, d_, duplicates_, row_.tails);
    w_.control("LIST2").setItems(listRows_);

    differenceScales(xDivs, yDivs);

    sym::Input in;
    in.scale = {g.SCALE_X[1], g.SCALE_X[3], xDivs, diffY_.interval, diffY_.limit, diffY_.divisions};
    const sym::Model marks = sym::build(in, sym::graphWindowRow(sym::Member::Difference));
    sym::draw(c_, marks, std::array<sym::StepAt, 1>{Step::XTicks});

    if (row_.badScaleExit && !diffY_.usable()) {
        c_.flush();
        platform::msgBox(&w_, "目盛り設定が不正です。　目盛りの設定を見直して下さい。      ", "bad data",
                         platform::Buttons::OK, platform::Icon::Information);
        if (frame_.closeWindow) frame_.closeWindow();
        return false;
    }
    sym::draw(c_, marks, std::array<sym::StepAt, 2>{Step::YMarks, Step::Frame});
    if (row_.captions && frame_.boxHeadings) frame_.boxHeadings(c_);
    return true;
}

// Numbers of divisions of the difference plot: from the side file when
// recomputing, else the main window's and a stored entry's.
std::pair<int, int> Pass::differenceDivisions()
{
    const MainGraphSettings& g = s_.mainGraph;
    int xDivs = 0, yDivs = 0;
    if (row_.recompute) {
        // A stored X scale comes with its divisions. Without one the boxes'
        // scale is drawn, made for the divisions the list shows: the window
        // opens on the main window's, which a calculation since the last
        // store puts back to five, and the stored index is older than both.
        if (!numeric::isBlank(stored(files::VscField::GRAPH_DIFF_X_MIN)) ||
            !numeric::isBlank(stored(files::VscField::GRAPH_DIFF_X_INTERVAL)))
            selectStored(w_.control("COMBO2"), stored(files::VscField::GRAPH_DIFF_X_DIVISIONS), kDefaultDiffX);
        selectStored(w_.control("COMBO3"), stored(files::VscField::GRAPH_DIFF_Y_DIVISIONS), kDefaultDiffY);
        xDivs = selectedDivisions(w_.control("COMBO2"));
        yDivs = selectedDivisions(w_.control("COMBO3"));
    } else {
        xDivs = g.AXIS_DIVISIONS;
        yDivs = 10;
        const std::string& entry = s_.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_Y_DIVISIONS];
        if (!numeric::isBlank(entry)) {
            selectStored(w_.control("COMBO3"), entry, kDefaultDiffY);
            yDivs = selectedDivisions(w_.control("COMBO3"));
        }
    }
    return {xDivs, yDivs};
}

// The plot of a box of the window and the box's place in it.
std::pair<records::PlotScale*, records::ScaleBox> Pass::boxOf(present::scale::BoxKind kind, Guide guide)
{
    records::PlotScale& plot = guide == Guide::Residual ? scales_.residual : scales_.difference;
    const records::ScaleBox place = guide != Guide::X ? records::ScaleBox::YInterval
                                    : kind == present::scale::BoxKind::Minimum ? records::ScaleBox::XMin
                                                                               : records::ScaleBox::XInterval;
    return {&plot, place};
}

// A value as its box shows it passes the window's check against the guide as
// this pass has set it.
bool Pass::shows(double v, present::scale::BoxKind kind, Guide guide)
{
    if (!std::isfinite(v)) return false;
    const auto text = scaleBoxText(v, d_);
    if (!text) return true;  // no picture for d: the box is left as it is
    const auto [plot, place] = boxOf(kind, guide);
    return text->find('%') == std::string::npos &&
           present::scale::textPasses(*text, kind, graphBoxBounds(*plot, place));
}

// A scale value of the side file or the settings as this pass may take it. A
// blank field, or an interval of 0, is not stored: the box's value stands,
// where the box holds one (an interval the window has just opened on is
// none, and a step in its place would be one nobody typed). A text the
// box's Enter would refuse (not one number, beyond what the box can show or
// the window's check takes), an interval below 0, which no writer stores
// (Enter stores its size) and which would run the axis backwards, or an
// interval too small to draw is not stored either. Where no value stands,
// the axis takes the automatic scale, which holds every pair.
Pass::StoredScale Pass::storedFor(const std::string& text, present::scale::BoxKind kind, Guide guide)
{
    const bool interval = kind == present::scale::BoxKind::Interval;
    const std::optional<double> v = present::scale::storedValue(text, d_);
    if (numeric::isBlank(text) || (interval && v && *v == 0)) {
        if (!interval) return {};
        const auto [plot, place] = boxOf(kind, guide);
        const std::optional<double> own = present::scale::storedValue((*plot)[place].text, d_);
        return {std::nullopt, !own || *own == 0};
    }
    if (!v || (interval && *v < 0)) return {std::nullopt, true};
    if (!shows(*v, kind, guide) || (interval && numeric::roundR(*v, d_) == 0)) return {std::nullopt, true};
    return {v};
}

bool Pass::shows(const stats::LinearScale& x)
{
    return shows(x.min, present::scale::BoxKind::Minimum, Guide::X) &&
           (x.divisions == 0 || shows(x.interval, present::scale::BoxKind::Interval, Guide::X));
}

// The difference plot's X scale when the boxes' would be refused: the
// scatter diagram's, as the plain pass takes it, or, when that would be
// refused too (guides of pairs left after a rejection), the automatic scale
// of the pair means.
stats::LinearScale Pass::automaticDiffX(int xDivs)
{
    const MainGraphSettings& g = s_.mainGraph;
    stats::LinearScale x{g.SCALE_X[1], 0, g.SCALE_X[3], xDivs};
    if (xDivs != 0) x.interval = (g.SCALE_X[3] - g.SCALE_X[1]) / xDivs;
    // The plot draws the pair means on this axis: a scale made for X alone
    // that leaves some out gives way to one that holds them with X.
    const bool holdsMeans = !(pass_.meanMin < x.min) && !(pass_.meanMax > x.max);
    // Split into other divisions than the scatter diagram's, its range can
    // give a step finer than the decimals: the box would show a step the
    // ticks are not drawn with.
    const bool written = xDivs <= 0 || numeric::roundR(x.interval, d_) == x.interval;
    if ((holdsMeans && written && shows(x)) || xDivs <= 0) return x;
    const stats::AxisData means{pass_.meanMin, pass_.meanMax};
    const stats::AxisData data =
        holdsMeans ? means : stats::AxisData{std::min(x.min, pass_.meanMin), std::max(x.max, pass_.meanMax)};
    const stats::AxisScale a = stats::autoAxisScale(data, d_, xDivs);
    const stats::LinearScale joined{a.min, a.step, a.max, xDivs};
    if (shows(joined)) return joined;
    // A scale the user typed into the main window far from the data can
    // reach beyond what this window's boxes take, and so can the tenth an
    // automatic scale takes for means finer than the decimals in use: the
    // means' own scale then, or the least that holds them.
    const stats::AxisScale own = stats::takenAxisScale(means, d_, xDivs, [&](const stats::AxisScale& a) {
        return shows(stats::LinearScale{a.min, a.step, a.max, xDivs});
    });
    return {own.min, own.step, own.max, xDivs};
}

// Every scale the boxes will show passes the window's check: a box value
// the guides of this pass refuse (a stored value, or one kept from the pass
// before, with guides that moved since) gives way to the automatic scale.
void Pass::differenceScales(int xDivs, int yDivs)
{
    using present::scale::BoxKind;
    using files::VscField;
    const double unit = stats::decimalUnit(s_.data.DECIMAL_PLACES_SETTING);
    if (row_.recompute) {
        const StoredScale xMin = storedFor(stored(VscField::GRAPH_DIFF_X_MIN), BoxKind::Minimum, Guide::X);
        const StoredScale xStep = storedFor(stored(VscField::GRAPH_DIFF_X_INTERVAL), BoxKind::Interval, Guide::X);
        diffX_ = xMin.unusable || xStep.unusable ||
                         divisionsRefused(w_.control("COMBO2"), stored(VscField::GRAPH_DIFF_X_DIVISIONS))
                     ? automaticDiffX(xDivs)
                     : stats::givenDiffXScale(valueInForce(scales_.difference, records::ScaleBox::XMin),
                                              valueInForce(scales_.difference, records::ScaleBox::XInterval),
                                              xMin.value, xStep.value, d_, xDivs);
        if (!shows(diffX_)) diffX_ = automaticDiffX(xDivs);
        const StoredScale yStep = storedFor(stored(VscField::GRAPH_DIFF_Y_INTERVAL), BoxKind::Interval, Guide::Y);
        const bool yRefused = divisionsRefused(w_.control("COMBO3"), stored(VscField::GRAPH_DIFF_Y_DIVISIONS));
        diffY_ = yStep.unusable || yRefused
                     ? stats::autoDiffYScale(pass_.diffMax, pass_.diffMin, d_, unit, yDivs)
                     : stats::givenSymmetricScale(valueInForce(scales_.difference, records::ScaleBox::YInterval),
                                                  yStep.value, d_, yDivs);
    } else {
        diffX_ = automaticDiffX(xDivs);
        setBoxText(w_, scales_.difference, records::ScaleBox::XMin, diffX_.min, d_);
        if (xDivs != 0) setBoxText(w_, scales_.difference, records::ScaleBox::XInterval, diffX_.interval, d_);
        diffY_ = stats::autoDiffYScale(
            pass_.diffMax, pass_.diffMin, d_, unit, yDivs,
            storedFor(s_.settings.SETTINGS[files::VscEntry::GRAPH_DIFF_Y_INTERVAL], BoxKind::Interval, Guide::Y)
                .value);
    }
    if (!shows(diffY_.interval, BoxKind::Interval, Guide::Y))
        diffY_ = stats::autoDiffYScale(pass_.diffMax, pass_.diffMin, d_, unit, yDivs);
}

void Pass::differenceDrawing()
{
    GraphWindowSettings& gw = s_.graphWindow;
    const present::plot::SymmetricRow& plotRow = present::plot::kGraphDifference;
    if (!row_.recompute) setBoxText(w_, scales_.difference, records::ScaleBox::YInterval, diffY_.interval, d_);
    sym::drawTitles(c_, plotRow.texts, sym::Member::Difference, duplicates_);

    const stats::OutlierScreen& screen = screen_;
    present::plot::drawMeanAbsDiffLine(c_, plotRow, screen.meanAbsDiff);

    std::vector<char> flags;
    if (flagOutliers_) flags = stats::outlierFlags(screen, pairs_.size());
    using sym::Step;
    sym::Input in;
    in.x = meanSpan();
    in.y = diffSpan();
    in.scale = {.xMin = diffX_.min, .xMax = diffX_.max, .limit = diffY_.limit};
    in.flagged = flags;
    in.markers = {present::plot::plotMarker(gw.PLOT_COLOR, false), present::plot::plotMarker(gw.PLOT_COLOR, true)};
    sym::draw(c_, sym::build(in, sym::graphWindowRow(sym::Member::Difference)),
              std::array<sym::StepAt, 3>{Step::Clip, Step::Points, Step::FullView});

    if (row_.screen) keepScreen(screen);
    else keepNoScreen();

    const stats::PrecisionFigures f = stats::precisionFigures(pass_.halfSquares, pairs_.size());
    s_.stats.PRECISION_SD = f.sigma.value;
    s_.stats.PRECISION_VARIANCE = f.variance;
    present::plot::drawPrecisionFigures(c_, plotRow, {screen.meanAbsDiff, f.s, f.v, shownSigma(s_)});
    if (row_.captions && frame_.guidanceLine) frame_.guidanceLine(c_);
}

// The kept pairs are drawn unscreened: the list keeps the pairs taken out,
// and there is nothing more to reject.
void Pass::keepNoScreen()
{
    s_.outliers.GRAPH_OUTLIERS_FOUND = 0;
    w_.control("BUTTON26").setEnabled(false);
}

void Pass::keepScreen(const stats::OutlierScreen& screen)
{
    const present::plot::SymmetricRow& plotRow = present::plot::kGraphDifference;
    // Every outlier is kept; the list rows only in precision mode.
    OutlierSet& o = s_.outliers;
    o.GRAPH_OUTLIER_LIST.assign(1, 0);
    o.GRAPH_OUTLIER_LIST.insert(o.GRAPH_OUTLIER_LIST.end(), screen.pairs.begin(), screen.pairs.end());
    o.GRAPH_OUTLIER_COUNT = int(screen.pairs.size());
    o.GRAPH_OUTLIERS_FOUND = o.GRAPH_OUTLIER_COUNT;
    if (duplicates_) {
        listRows_.reserve(listRows_.size() + screen.pairs.size() + 1);
        int k = 0;
        for (const int i : screen.pairs)
            listRows_.push_back(outlierRow(++k, i, s_.stats.PAIR_DIFF[size_t(i)], d_, row_.tails));
        if (screen.pairs.empty()) listRows_.push_back(noOutlierRow(row_.tails));
        w_.control("LIST2").setItems(listRows_);
    }
    platform::Control& button = w_.control("BUTTON26");
    const bool found = o.GRAPH_OUTLIERS_FOUND > 0 && duplicates_;
    if (row_.recompute) button.setEnabled(found);
    else if (!found) button.setEnabled(false);

    if (!screen.pairs.empty() && duplicates_) present::plot::drawOutlierLegend(c_, plotRow);
}

void Pass::differenceLabels()
{
    const present::plot::SymmetricRow& plotRow = present::plot::kGraphDifference;
    if (row_.recompute) {
        setBoxText(w_, scales_.difference, records::ScaleBox::XInterval, diffX_.interval, d_);
        setBoxText(w_, scales_.difference, records::ScaleBox::XMin, diffX_.min, d_);
    }
    present::plot::drawXLabels(c_, plotRow.box, plotRow.labels, diffX_.divisions,
                               present::plot::linearXTexts(diffX_.min, diffX_.interval, diffX_.divisions, d_), d_);
    if (row_.recompute) setBoxText(w_, scales_.difference, records::ScaleBox::YInterval, diffY_.interval, d_);
    present::plot::drawSymmetricYLabels(c_, plotRow, diffY_.divisions,
                                        present::plot::symmetricYTexts(diffY_.interval, diffY_.divisions, d_));
}

void Pass::residual()
{
    GraphWindowSettings& gw = s_.graphWindow;
    const MainGraphSettings& g = s_.mainGraph;
    StatResults& r = s_.stats;
    using sym::Step;
    using Steps = std::vector<sym::StepAt>;
    const present::plot::SymmetricRow& plotRow = present::plot::kGraphResidual;
    sym::Input frameIn;
    frameIn.background = present::plot::plotBackground(gw.BACKGROUND_CHOICE);
    const sym::Model frame = sym::build(frameIn, sym::graphWindowRow(sym::Member::Residual));
    sym::draw(c_, frame, Steps{Step::Background});
    sym::drawTitles(c_, plotRow.texts, sym::Member::Residual, false);
    if (!row_.residualCaptionsLate) present::plot::drawResidualCaptions(c_, plotRow, 16);

    const int xDivs = g.AXIS_DIVISIONS >= 4 && g.AXIS_DIVISIONS <= 10 ? g.AXIS_DIVISIONS : 0;
    const int yDivs = residualDivisions();
    gw.RESID_Y_DIVISIONS_CHOICE = yDivs;

    if (row_.figures == Figures::AllPairs) {
        r.LS_LINE_SLOPE = lines_.lsSlope;
        r.LS_LINE_INTERCEPT = lines_.lsIntercept;
        r.LS_SYX_UNAVAILABLE = !lines_.residualSdAvailable;
        if (lines_.residualSdAvailable) r.RESIDUAL_SD = lines_.residualSd;
    }
    // The kept pairs' line over their own Syx (the opening stored it).
    const double a = kept_ ? kept_->calc.leastSquares.intercept : r.LS_LINE_INTERCEPT;
    const double b = kept_ ? kept_->calc.leastSquares.slope : r.LS_LINE_SLOPE;
    const double sd = r.RESIDUAL_SD;

    sym::draw(c_, frame,
              row_.residualOutlineFirst ? Steps{Step::Frame, Step::Zero, Step::Clip}
                                        : Steps{Step::Zero, Step::Frame, Step::Clip});

    const stats::ResidualExtremes e = stats::residualExtremes(pairs_, a, b, sd);
    const std::string largest = largestResidualText(e.largest);
    w_.control("EDIT21").setText(largest);
    // The residual plot's scale is made for this largest residual, as its box shows it.
    scales_.residual.yLargest = std::fabs(numeric::readValue(largest, numeric::Overflow::Zero));
    scales_.residual.xDivisions = xDivs;
    scales_.residual.yDivisions = yDivs;

    const stats::SymmetricScale scale = residualScale(e, yDivs);

    sym::Input in;
    in.scale = {g.SCALE_X[1], g.SCALE_X[3], xDivs, scale.interval, scale.limit, scale.divisions};
    sym::draw(c_, sym::build(in, sym::graphWindowRow(sym::Member::Residual)),
              Steps{Step::XTicks, Step::YMarks, Step::Frame});

    residualPoints(a, b, sd, scale);
    if (row_.residualCaptionsLate) present::plot::drawResidualCaptions(c_, plotRow, 14);

    present::plot::drawXLabels(c_, plotRow.box, plotRow.labels, xDivs, mainXTexts(g, xDivs), d_);
    if (row_.recompute) setBoxText(w_, scales_.residual, records::ScaleBox::YInterval, scale.interval, d_);
    present::plot::drawSymmetricYLabels(c_, plotRow, scale.divisions,
                                        present::plot::symmetricYTexts(scale.interval, scale.divisions, d_));
}

// Divisions of the residual plot's Y axis: the stored choice, else four.
int Pass::residualDivisions()
{
    platform::Control& combo = w_.control("COMBO4");
    int yDivs = 4;
    const std::string field14 = row_.recompute ? stored(files::VscField::GRAPH_RESID_Y_DIVISIONS)
                                               : s_.settings.SETTINGS[files::VscEntry::GRAPH_RESID_Y_DIVISIONS];
    if (!numeric::isBlank(field14)) selectStored(combo, field14, kDefaultResidY);
    if (row_.recompute || !numeric::isBlank(field14)) yDivs = selectedDivisions(combo);
    return yDivs;
}

// As for the difference plot, a residual interval the largest residual of
// this pass refuses gives way to the automatic one.
stats::SymmetricScale Pass::residualScale(const stats::ResidualExtremes& e, int yDivs)
{
    using present::scale::BoxKind;
    const double unit = stats::decimalUnit(s_.data.DECIMAL_PLACES_SETTING);
    const stats::ResidualInterval auto_ = stats::autoResidualInterval(e.max, e.min, unit, d_);
    if (row_.recompute) {
        // The pairs kept stand on their own line over their own Syx, and
        // their residuals can reach beyond an interval the program chose for
        // all pairs (in the box, or stored from it): that one stays while it
        // holds every pair drawn, the view's own automatic interval takes its
        // place otherwise. One the user typed stays.
        const bool madeForAllPairs =
            row_.figures == Figures::Kept && !scales_.residual[records::ScaleBox::YInterval].typed;
        const StoredScale step =
            storedFor(stored(files::VscField::GRAPH_RESID_Y_INTERVAL), BoxKind::Interval, Guide::Residual);
        if (!step.unusable &&
            !divisionsRefused(w_.control("COMBO4"), stored(files::VscField::GRAPH_RESID_Y_DIVISIONS))) {
            const stats::SymmetricScale given = stats::givenSymmetricScale(
                valueInForce(scales_.residual, records::ScaleBox::YInterval), step.value, d_, yDivs);
            const bool holds = stats::reaches(given.interval, yDivs, std::max(std::fabs(e.max), std::fabs(e.min)));
            if (shows(given.interval, BoxKind::Interval, Guide::Residual) && (!madeForAllPairs || holds))
                return given;
        }
        return stats::plainResidualScale(auto_.interval, std::nullopt, d_, yDivs);
    }
    stats::SymmetricScale scale = stats::plainResidualScale(
        auto_.interval,
        storedFor(s_.settings.SETTINGS[files::VscEntry::GRAPH_RESID_Y_INTERVAL], BoxKind::Interval, Guide::Residual)
            .value,
        d_, yDivs);
    if (!shows(scale.interval, BoxKind::Interval, Guide::Residual))
        scale = stats::plainResidualScale(auto_.interval, std::nullopt, d_, yDivs);
    if (const auto t = numeric::formatY(scale.interval, d_))
        showText(w_, scales_.residual, records::ScaleBox::YInterval, numeric::trim(*t), d_);
    return scale;
}

// The standardized residuals of the line a + b·x over sd, the outliers of
// the difference plot flagged.
void Pass::residualPoints(double a, double b, double sd, const stats::SymmetricScale& scale)
{
    using sym::Step;
    const GraphWindowSettings& gw = s_.graphWindow;
    std::vector<double> xs(pairs_.size()), ys(pairs_.size());
    std::vector<char> flags;
    if (flagOutliers_) flags = stats::outlierFlags(screen_, pairs_.size());
    for (size_t i = 0; i < pairs_.size(); ++i) {
        xs[i] = pairs_[i][0];
        ys[i] = stats::standardizedResidual(pairs_[i], a, b, sd);
    }
    sym::Input in;
    in.x = xs;
    in.y = ys;
    in.scale = {.xMin = gw.RESID_X_MIN, .xMax = gw.RESID_X_MAX, .limit = scale.limit};
    in.flagged = flags;
    in.markers = {present::plot::plotMarker(gw.PLOT_COLOR, false), present::plot::plotMarker(gw.PLOT_COLOR, true)};
    sym::draw(c_, sym::build(in, sym::graphWindowRow(sym::Member::Residual)),
              std::array<sym::StepAt, 2>{Step::Points, Step::FullView});
}

void Pass::endBlocks()
{
    if (!row_.panelFirst) drawPanel();
    if (row_.strip) present::plot::clearToFace(c_, *row_.strip);
    c_.setDrawWidth(0);
    if (row_.reducedNote) present::plot::drawReducedNote(c_);
    if (frame_.precisionLabel) frame_.precisionLabel(c_);
    if (row_.checkBeforeVerdict && !row_.reducedNote) canNotCalculate();
    if (frame_.precisionVerdict) frame_.precisionVerdict(c_);
    if (!row_.checkBeforeVerdict && !row_.reducedNote) canNotCalculate();
}

void Pass::canNotCalculate()
{
    if (!(s_.calc.PEARSON_R == 1 && s_.calc.SPEARMAN_RS == 1)) return;
    c_.flush();
    platform::msgBox(&w_, "  この標本は、これ以上評価することはできません。     ", "CAN'T CALCULATE",
                     platform::Buttons::OK, platform::Icon::Information);
    s_.outliers.GRAPH_OUTLIERS_REMOVED = false;
    platform::pause(20);
}

// The opening of the reduced view: the pairs not listed by the last screen,
// their statistics, and the three shared fields the view may set. A kept set
// the correlation cannot be computed from is refused with the calculation's
// message before anything is drawn or stored.
std::optional<stats::ReducedStatistics> openReducedView(platform::FormWindow& w, Session& s, platform::Canvas& c)
{
    OutlierSet& o = s.outliers;
    const DataSet& data = s.data;
    const int n = std::clamp(data.PAIR_COUNT, 0, int(data.PAIR_TABLE.size()) - 1);
    std::span<const int> listed;
    if (o.GRAPH_OUTLIER_LIST.size() > 1 && o.GRAPH_OUTLIER_COUNT > 0)
        listed = std::span<const int>(o.GRAPH_OUTLIER_LIST)
                     .subspan(1, std::min(size_t(o.GRAPH_OUTLIER_COUNT), o.GRAPH_OUTLIER_LIST.size() - 1));
    const std::vector<int> kept = stats::keptPairNumbers(n, listed);
    std::vector<double> x, y;
    x.reserve(kept.size());
    y.reserve(kept.size());
    for (const int i : kept) {
        x.push_back(data.PAIR_TABLE[size_t(i)][0]);
        y.push_back(data.PAIR_TABLE[size_t(i)][1]);
    }
    stats::ReducedStatistics r = stats::reducedStatistics(x, y, s.stats.LAMBDA_TEXT, keptWithoutRs(s));
    if (r.refused()) {
        c.flush();
        const std::string& text =
            r.calc.outcome == stats::CalcOutcome::TooFewPairs ? CALC_TOO_FEW_PAIRS : CALC_NO_SPREAD;
        platform::msgBox(&w, text, "BAD DATA", platform::Buttons::OK, platform::Icon::Information);
        return std::nullopt;
    }
    // What the view and its pages write for the pairs kept is of the view
    // alone: the all-pairs values come back when it is left.
    enterReducedView(s);
    StatResults& out = s.stats;
    fillReducedSet(s, kept);
    out.LS_SYX_UNAVAILABLE = r.lsSyxUnavailable;
    out.DEMING_SYX_UNAVAILABLE = r.demingSyxUnavailable;
    out.RESIDUAL_SD = o.REDUCED_LS_SYX = r.syx;
    return r;
}

}  // namespace

std::optional<present::scale::Reference> graphBoxBounds(const records::PlotScale& plot, records::ScaleBox place)
{
    if (place == records::ScaleBox::YInterval && plot.yLargest == 0) return std::nullopt;
    return present::scale::boundsOf(plot, place);
}

std::optional<double> verdictLimit(const Session& s)
{
    const std::string& limit = s.graphWindow.PRECISION_LIMIT;
    if (s.graphWindow.PRECISION_MODE <= 0 || numeric::isBlank(limit)) return std::nullopt;
    return numeric::readValue(limit, numeric::Overflow::SignedInfinity);
}

stats::ShownFigure shownSigma(const Session& s)
{
    return stats::sigmaBeside(s.stats.PRECISION_VARIANCE, verdictLimit(s).value_or(0));
}

bool renderGraphWindow(platform::FormWindow& w, Session& s, RedrawMode mode, platform::Canvas& c,
                       const FrameParts& frame)
{
    if (mode == RedrawMode::Plain) {
        // Scales stored by the window for unchanged decimals: the pass is a
        // recomputing one.
        const files::SettingsRead read = settingsOf(s, frame);
        if (read.found) s.settings.MAIN_DIVISIONS = read.fields[files::VscField::MAIN_DIVISIONS];
        if (s.mainGraph.DECIMAL_PLACES_CHANGED == 0 &&
            !numeric::isBlank(read.fields[files::VscField::GRAPH_DIFF_X_MIN]))
            mode = RedrawMode::Recompute;
    }
    if (mode == RedrawMode::Reduced) {
        const std::optional<stats::ReducedStatistics> kept = openReducedView(w, s, c);
        if (!kept) return false;
        Pass pass(w, s, mode, c, frame, &*kept);
        return pass.run();
    }
    Pass pass(w, s, mode, c, frame);
    return pass.run();
}

}  // namespace windows::graph

#include "windows/evaluation/boot_run.h"

#include <QTime>
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "present/window_chrome.h"
#include "present/main_window.h"
#include "present/progress_panel.h"
#include "present/hover.h"
#include "present/program_error.h"
#include "windows/evaluation/eval_figures.h"
#include "windows/evaluation/eval_form.h"
#include "windows/evaluation/eval_layout.h"
#include "windows/evaluation/eval_start.h"
#include "windows/evaluation/replications.h"
#include "core/files/fixed_record_file.h"
#include "core/numeric/lambda_text.h"
#include "core/numeric/numeric.h"
#include "platform/dialogs.h"
#include "platform/form_window.h"
#include "platform/system.h"
#include "present/plot/bevel.h"
#include "present/plot/graph_plots.h"
#include "present/plot/symmetric_plot.h"
#include "present/plot/line_clip.h"
#include "present/plot/markers.h"
#include "present/plot/scatter_plot.h"
#include "core/stats/axis_scale.h"
#include "core/stats/boot_limits.h"
#include "core/stats/bootstrap.h"
#include "core/stats/graph_figures.h"
#include "core/stats/kept_pairs.h"
#include "core/stats/structural_fit.h"
#include "ui_FORM4.h"
#include "present/plot/palette.h"
#include "present/scale_bounds.h"
#include "present/scale_rules.h"

namespace windows::evaluation {

using platform::now;

using present::MainWindow;
using present::ProgressPanel;
using present::unloadHoverPopup;
using present::unloadWindow;
using records::BootResults;
using records::MainGraphSettings;
using records::Session;
using records::WriteKey;
using records::fillReducedSet;

// The one writer of BootResults: a completed run hands its results over here.
class BootstrapRun {
public:
    static BootResults& results(Session& s) { return s.write(WriteKey<BootstrapRun>{}); }
};

namespace {

using platform::Colour;
namespace pal = platform::pal;

const char* const kErrorText = "このパラメータではブートストラップ法を実施できません。    ";
const char* const kRefusalText = "この標本では外れ値の除外を実施できません。   ";

using present::plot::palette::black;
using present::plot::palette::gray;
using present::plot::palette::white;
using present::plot::q;

// A failure the run reports on its error path, with the number of its title.
struct RunError : std::runtime_error {
    explicit RunError(int n) : std::runtime_error("evaluation run"), number(n) {}
    int number;
};

// ---- the geometry of the window's three plots ----
const present::plot::PlotBox kDiffBox{100, 70, 420, 210};
const present::plot::PlotBox kScatterBox{590, 70, 990, 470};
const present::plot::PlotBox kResidBox{100, 420, 420, 560};

present::plot::SymmetricRow symmetricRow(const present::plot::PlotBox& box)
{
    present::plot::SymmetricRow r;
    r.box = box;
    return r;
}
const present::plot::SymmetricRow kEvalDifference = symmetricRow(kDiffBox);

// The difference plot as the graph window draws it; the residual plot
// placed from the bottom edge, its marks level by level, every point drawn.
const present::plot::symmetric::PlotRow& differenceRow()
{
    static const present::plot::symmetric::PlotRow row = [] {
        present::plot::symmetric::PlotRow r;
        r.box = kDiffBox;
        return r;
    }();
    return row;
}

const present::plot::symmetric::PlotRow& residualRow()
{
    using present::plot::symmetric::Step;
    static const present::plot::symmetric::PlotRow row = [] {
        present::plot::symmetric::PlotRow r;
        r.box = kResidBox;
        r.steps = {Step::Background, Step::XTicks, Step::YMarks, Step::Zero,
                   Step::Frame,      Step::Clip,   Step::Points, Step::FullView};
        r.placement = present::plot::symmetric::Placement::FromBottom;
        r.order = present::plot::symmetric::MarkOrder::Upward;
        r.gridStyle = std::nullopt;
        r.lineStyle = std::nullopt;
        r.pointRule = present::plot::symmetric::PointRule::All;
        return r;
    }();
    return row;
}
const present::plot::LabelRow kLabels{};

// Result-panel captions, in the order they are written.
struct Caption {
    int y;
    const char* text;
};
constexpr Caption kPanelCaptions[] = {
    {565, "BOOTSTRAP Replications ： "},
    {586, "BOOTSTRAP estimates for slope (傾き：b')"},
    {618, "  S.E. ： "},
    {602, "  95% Confidence interval : "},
    {634, "BOOTSTRAP estimates for intercept (切片：ａ')"},
    {666, "  S.E. ： "},
    {650, "  95% Confidence interval : "},
};

// Where each run puts its panel values and verdicts (the kept-pair run's
// slope verdict stands one pixel higher).
struct PanelRow {
    int headingY, intervalY, seY;
    QPointF verdictAt;  // the coloured copy; the white one is one unit right and below
};
struct RunRow {
    PanelRow slope, intercept;
    bool seedMinutesFirst;
};
constexpr RunRow kAllPairsRow{{586, 602, 618, {780, 619}}, {634, 650, 666, {780, 667}}, false};
constexpr RunRow kKeptPairsRow{{586, 602, 618, {780, 618}}, {634, 650, 666, {780, 667}}, true};

// ---- the progress window ----
class ProgressForm : public platform::FormWindow {
public:
    explicit ProgressForm(QWidget* owner) : platform::FormWindow(owner)
    {
        setupForm(ui);
        // A fixed window: nothing to maximise.
        setFrameBoxes(FrameBoxes::MinimiseAndClose);
    }
    platform::SurfaceCanvas& canvas()
    {
        if (!canvas_ || &canvas_->surface() != &surface())
            canvas_ = std::make_unique<platform::SurfaceCanvas>(surface());
        return *canvas_;
    }
    Ui::FORM4 ui;

private:
    std::unique_ptr<platform::SurfaceCanvas> canvas_;
};

// The heading, the sunken gauge, its scale line and eleven ticks.
void drawProgressFrame(platform::Canvas& c)
{
    c.clear(present::plot::windowColour());
    c.setFont(present::plot::mincho(), 16, true);
    present::plot::etchedText(c, 33, 8, QStringLiteral("ブートストラップ中 ( ｢Z｣･key でキャンセル )"), gray());
    c.setBold(false);
    present::plot::sunkenBox(c, 18, 38, 421, 76);
    present::plot::etchedLine(c, 24, 71, 415, 71);
    for (int t = 0; t <= 10; ++t) {
        const double x = 24 + numeric::sng(39.1) * t;
        const double h = (t % 5 == 0) ? 4 : 2;
        c.line(x + 1, 70, x + 1, 70 - h, white());
        c.line(x, 71, x, 71 - h, gray());
    }
    c.setTextColour(black());
}

// The bar and the count after replicate n of r; `full` draws the whole bar.
void drawProgress(platform::Canvas& c, int n, int r, bool full)
{
    c.setFont(present::plot::mincho(), 16);
    if (!full) c.fillBox(24, 42, 416, 63, present::plot::windowColour(), present::plot::windowColour());
    const double right = full ? 415 : 24 + 391.0 * n / r;
    c.fillBox(24, 42, right, 63, present::plot::palette::lime(), present::plot::palette::lime());
    c.setTextColour(gray());
    c.text(150, 45, q("counts : " + numeric::formatPicture(n, "####") + "/" + numeric::numberText(r)));
    c.setTextColour(black());
}

// ---- one run ----
struct Run {
    EvalForm& f;
    MainWindow& m;
    Session& s;
    platform::Canvas& c;
    RunSource source;
    RunRow row;

    bool reduced() const { return source == RunSource::KeptPairs; }
    bool redrawOnly = false;
    double lambda = 0;
    bool accuracy = false;
    int d = 0;
    double unit = 0;
    files::SettingsFields fields{};
    int diffXDivisions = 0, diffYDivisions = 0;
    std::vector<windows::evaluation::Pair> pairs{};  // 0-based
    std::vector<char> flagged{};                     // outlier marks where the switch shows them
    std::vector<std::string> listRows{};
    stats::StructuralFit fit{};
    present::plot::ScatterScale scatter{};
    Colour background = present::plot::windowColour();

    const std::string& field(files::VscField::Id k) const { return fields[k]; }
    bool form3Open() const { return m.s.windows.FORM3_OBJECT; }
};

void bringBackGraphWindow(MainWindow& m)
{
    if (!m.s.windows.FORM2_OBJECT) return;
    m.s.windows.FORM2_OBJECT->setWindowEnabled(true);
    m.s.windows.FORM2_OBJECT->setTopMost(true);
    m.s.windows.FORM2_OBJECT->show();
}

void closeEvaluation(MainWindow& m)
{
    records::leaveReducedView(m.s, records::KeptView::Evaluation);
    unloadWindow(m.s.windows.FORM3_OBJECT);
    unloadWindow(m.s.windows.FORM4_OBJECT);
    bringBackGraphWindow(m);
}

void errorPath(EvalForm& f, int number)
{
    MainWindow& m = f.m;
    platform::msgBox(&f, kErrorText, "ERR:" + numeric::str(number), platform::Buttons::OK,
                     platform::Icon::Information);
    closeEvaluation(m);
}

// A division count: the item of the list the stored index names. One that
// names none is not stored, as a stored scale value the run cannot use is
// not: the axis keeps the divisions in force, never none.
int divisionsFrom(EvalForm& f, const char* list, int current, const std::string& stored)
{
    platform::Control& c = f.control(list);
    const std::optional<int> i = present::scale::storedItem(stored, static_cast<std::size_t>(c.count()));
    if (!i) return current;
    // The list's own item (" 4" to "10").
    return static_cast<int>(numeric::val(numeric::trim(c.item(*i))));
}

// The window's scales for the pairs this run draws: a run on the pairs kept
// keeps the scales of all pairs aside (the data set's, which the side file
// stores); a run on all pairs after it takes them back, but for what the
// user set in the reduced view, and its boxes show them.
void takeViewScales(Run& r)
{
    records::ViewScales& scales = r.s.evalWindow.scales;
    if (r.reduced()) {
        if (!scales.allPairs) scales.allPairs = scales.shown;
        return;
    }
    if (!scales.allPairs) return;
    std::vector<std::pair<const EvalBox*, std::string>> before;
    for (const EvalBox& b : kEvalBoxes) before.push_back({&b, scaleOf(r.s, b).text});
    scales.leaveReducedView();
    for (const auto& [b, text] : before)
        if (!scaleOf(r.s, *b).pending && numeric::trim(r.f.text(b->name)) == text)
            r.f.setText(b->name, scaleOf(r.s, *b).text);
}

// A value the run draws, as its box is to show it: a box whose scale reads
// another number shows the value drawn, the program's but where it is the
// value in force in the decimals in use.
void showDrawn(Run& r, records::PlotScale& plot, records::ScaleBox place, double v)
{
    records::PlotScale::Box& box = plot[place];
    const double shown = numeric::readValue(box.text, numeric::Overflow::SignedInfinity);
    if (numeric::isBlank(box.text) || !(std::fabs(shown - v) <= 1e-9 * std::max(1.0, std::fabs(v)))) {
        const std::optional<std::string> t = numeric::formatX(v, r.d);
        if (!t || t->find('%') != std::string::npos) return;
        present::scale::showDrawnText(plot, place, *t, r.d);
        // A text the user left in the box waits there for a taker.
        if (!box.name.empty() && !box.pending) r.f.setText(box.name, box.text);
    }
}

// True when the box `place` of `plot` showing `v` passes the window's check
// against the pairs the plot is drawn with.
bool ownBoundsPass(const Run& r, const records::PlotScale& plot, records::ScaleBox place, double v)
{
    const std::optional<std::string> t = numeric::formatX(v, r.d);
    if (!t) return true;
    const present::scale::BoxKind kind =
        place == records::ScaleBox::XMin ? present::scale::BoxKind::Minimum : present::scale::BoxKind::Interval;
    return t->find('%') == std::string::npos &&
           present::scale::textPasses(numeric::trim(*t), kind, present::scale::boundsOf(plot, place));
}

void setUp(Run& r)
{
    Session& s = r.s;
    platform::Canvas& c = r.c;
    takeViewScales(r);
    if (!r.reduced() && s.outliers.EVAL_OUTLIERS_REMOVED) s.evalWindow.EVAL_REDRAW_ONLY = 0;
    r.redrawOnly = !r.reduced() && s.evalWindow.EVAL_REDRAW_ONLY > 0;
    // A run on new samples draws every text of the window again: on what the
    // last run left, each would be drawn over itself, and a note of the
    // pairs kept would outlast them.
    if (!r.redrawOnly) {
        c.clear(present::plot::windowColour());
        drawEvalLayout(c, s.mainGraph.X_AXIS_TITLE, s.mainGraph.Y_AXIS_TITLE);
    }
    if (r.reduced()) {
        // What the run, its pages and its windows write for the pairs kept
        // is of the view alone: the values from before it come back when a
        // run on all pairs, RETURN or the window's end leaves it.
        records::enterReducedView(s, records::KeptView::Evaluation);
        c.setFont(present::plot::mincho(), 12);
        present::plot::etchedText(
            c, 8, 690,
            QStringLiteral("* 再計算ボタン、または更新ボタンで、外れ値棄却前のデータでBootstrap法を再実行します。"),
            gray());
    } else {
        records::leaveReducedView(s, records::KeptView::Evaluation);
        c.fillBox(248, 689, 988, 705, present::plot::windowColour(), present::plot::windowColour());
    }
    r.lambda = numeric::lambdaValue(s.stats.LAMBDA_TEXT);
    s.evalWindow.ACCURACY_SWITCH = r.f.control("CHECK3").checked();
    r.f.control("LIST3").clear();
    c.setFont(present::plot::mincho(), 16);

    if (!r.redrawOnly) {
        r.f.control("BUTTON21").setEnabled(false);
        c.fillBox(520, 556, 990, 684, present::plot::windowColour(), present::plot::windowColour());
        present::plot::sunkenBox(c, 519, 555, 991, 685);
        present::plot::sunkenBox(c, 520, 556, 990, 684);
        c.setTextColour(black());
        for (const Caption& cap : kPanelCaptions) c.text(535, cap.y, QString::fromUtf8(cap.text));
        c.setFont(present::plot::mincho(), 13);
        present::plot::etchedText(
            c, 25, 375, QStringLiteral("* 上記のリストを参照して｢残差プロット｣のグラフの目盛りを調整して下さい"),
            gray());
        c.setTextColour(black());
    }

    s.graphWindow.PLOT_COLOR = records::optionChoice(s, files::PLOT_COLOUR_OPTION);
    s.graphWindow.BACKGROUND_CHOICE = records::optionChoice(s, files::BACKGROUND_OPTION);
    s.evalWindow.ACCURACY_SWITCH = accuracyOn(s.option(files::ACCURACY_OPTION_OF_RUN));
    r.accuracy = s.evalWindow.ACCURACY_SWITCH;
    r.fields = readEvalSettings(r.f);
    r.background = present::plot::plotBackground(s.graphWindow.BACKGROUND_CHOICE);

    {
        using present::plot::symmetric::Step;
        present::plot::symmetric::Input in;
        in.background = r.background;
        present::plot::symmetric::draw(
            c, present::plot::symmetric::build(in, differenceRow()),
            std::vector<present::plot::symmetric::StepAt>{Step::Background, Step::Zero, Step::Frame});
    }

    r.diffXDivisions =
        divisionsFrom(r.f, "COMBO5", s.graphWindow.DIFF_X_DIVISIONS, r.field(files::VscField::EVAL_DIFF_X_DIVISIONS));
    r.diffYDivisions =
        divisionsFrom(r.f, "COMBO6", s.graphWindow.DIFF_Y_DIVISIONS, r.field(files::VscField::EVAL_DIFF_Y_DIVISIONS));
    r.d = s.data.DECIMAL_PLACES;
    r.unit = stats::decimalUnit(s.data.DECIMAL_PLACES_SETTING);
}

// The pairs the run evaluates: all of them, or those left when the listed
// outliers are taken out (the reduced table and texts are rebuilt).
void gatherPairs(Run& r)
{
    Session& s = r.s;
    // Never past the calculated pairs, whatever the count says.
    const int n = std::max(0, std::min(s.data.PAIR_COUNT, int(s.data.PAIR_TABLE.size()) - 1));
    if (!r.reduced()) {
        r.pairs.assign(s.data.PAIR_TABLE.begin() + 1, s.data.PAIR_TABLE.begin() + 1 + n);
        return;
    }
    // Entries 1..EVAL_OUTLIER_COUNT of the list (element 0 unused).
    const auto& list = s.outliers.EVAL_OUTLIER_LIST;
    const std::size_t listed =
        list.empty()
            ? 0
            : std::min(list.size() - 1, static_cast<std::size_t>(std::max(0, s.outliers.EVAL_OUTLIER_COUNT)));
    fillReducedSet(s, stats::keptPairNumbers(n, std::span(list.data() + (list.empty() ? 0 : 1), listed)));
    const auto& table = s.outliers.REDUCED_PAIR_TABLE;
    r.pairs.assign(table.begin() + 1, table.begin() + 1 + s.outliers.REDUCED_COUNT);
}

// The full run keeps the screen's outliers (listed and marked in the
// accuracy mode); the kept-pair run has none to reject.
void keepDifferenceOutliers(Run& r, const std::vector<int>& outliers)
{
    Session& s = r.s;
    platform::Canvas& c = r.c;
    platform::Control& reject = r.f.control("BUTTON27");
    if (r.reduced()) {
        reject.setEnabled(false);
        s.outliers.EVAL_OUTLIERS_FOUND = 0;
        present::plot::clearToFace(c, {20, 286, 200, 320});
    } else {
        s.outliers.EVAL_OUTLIER_LIST.assign(1, 0);
        s.outliers.EVAL_OUTLIER_LIST.insert(s.outliers.EVAL_OUTLIER_LIST.end(), outliers.begin(), outliers.end());
        s.outliers.EVAL_OUTLIER_COUNT = s.outliers.EVAL_OUTLIERS_FOUND = static_cast<int>(outliers.size());
        if (r.accuracy) {
            int k = 0;
            for (int i : outliers)
                r.listRows.push_back(
                    windows::evaluation::outlierRow(++k, i, s.outliers.REL_DIFF[static_cast<std::size_t>(i)]));
            if (outliers.empty()) r.listRows.push_back(windows::evaluation::noOutlierRow());
        }
        reject.setEnabled(r.accuracy && !outliers.empty());
        if (r.accuracy && !outliers.empty()) {
            c.fillCircle(30, 294, 3, black(), present::plot::palette::red());
            c.setFont(present::plot::mincho(), 12);
            c.setTextColour(black());
            c.text(40, 289, QStringLiteral("外れ値"));
        } else if (!r.accuracy) {
            present::plot::clearToFace(c, {20, 286, 200, 320});
        }
    }
}

void differenceLabels(Run& r, const windows::evaluation::DiffScales& sc)
{
    platform::Canvas& c = r.c;
    c.setFont(present::plot::gothic(), 12);
    c.setTextColour(black());
    present::plot::clearToFace(c, {95, 213, 426, 333});
    present::plot::clearToFace(c, {18, 65, 95, 215});
    present::plot::drawXLabels(c, kDiffBox, kLabels, r.diffXDivisions,
                               present::plot::linearXTexts(sc.xMin, sc.xStep, r.diffXDivisions, r.d), r.d);
    present::plot::drawSymmetricYLabels(c, kEvalDifference, r.diffYDivisions,
                                        present::plot::symmetricYTexts(sc.yStep, r.diffYDivisions, r.d));
}

void differencePlot(Run& r)
{
    Session& s = r.s;
    platform::Canvas& c = r.c;
    const std::size_t n = r.pairs.size();
    s.stats.PAIR_MEAN.assign(n + 1, 0.0);
    s.stats.PAIR_DIFF.assign(n + 1, 0.0);
    s.outliers.REL_DIFF.assign(n + 1, 0.0);
    const windows::evaluation::DiffPass pass = windows::evaluation::differencePass(
        r.pairs, std::span(s.stats.PAIR_MEAN).subspan(1), std::span(s.stats.PAIR_DIFF).subspan(1),
        std::span(s.outliers.REL_DIFF).subspan(1));
    // The scale is made for the pairs drawn, as the guides show them.
    using records::ScaleBox;
    records::PlotScale& plot = s.evalWindow.scales.shown.difference;
    plot.decimals = r.d;
    plot.xHigh = numeric::val(windows::evaluation::diffXMaxGuide(pass));
    plot.xLow = numeric::roundR(pass.meanMin, 4);
    const double largest = std::max(std::fabs(pass.diffMax), std::fabs(pass.diffMin));
    plot.yLargest = present::scale::guideReading(numeric::roundR(largest, r.d + 1), largest, r.d).value_or(0);
    plot.xDivisions = r.diffXDivisions;
    plot.yDivisions = r.diffYDivisions;
    // The shared records, written from it.
    s.graphWindow.DIFF_X_MAX_GUIDE = plot.xHigh;
    s.graphWindow.DIFF_X_MIN_GUIDE = plot.xLow;
    r.listRows = {windows::evaluation::fourMeanRow(pass.fourMeanRel)};

    // Drawn from the window's scale (the side file's at the start, what the
    // user set since); a value the pairs drawn bound away (a scale of all
    // pairs over the pairs kept, one made for pairs the graph window showed)
    // gives way to the automatic scale of these pairs.
    const windows::evaluation::DiffStored stored{plot[ScaleBox::XMin].text, "", plot[ScaleBox::XInterval].text, "",
                                                 plot[ScaleBox::YInterval].text, ""};
    windows::evaluation::DiffScales sc =
        windows::evaluation::differenceScales(pass, r.d, r.unit, r.diffXDivisions, r.diffYDivisions, stored);
    const windows::evaluation::DiffScales own =
        windows::evaluation::differenceScales(pass, r.d, r.unit, r.diffXDivisions, r.diffYDivisions, {});
    if (!ownBoundsPass(r, plot, ScaleBox::XMin, sc.xMin) ||
        (r.diffXDivisions > 0 && !ownBoundsPass(r, plot, ScaleBox::XInterval, sc.xStep))) {
        sc.xMin = own.xMin;
        sc.xStep = own.xStep;
        sc.xMax = own.xMax;
    }
    if (!ownBoundsPass(r, plot, ScaleBox::YInterval, sc.yStep)) {
        sc.yStep = own.yStep;
        sc.halfRange = own.halfRange;
    }
    showDrawn(r, plot, ScaleBox::XMin, sc.xMin);
    if (r.diffXDivisions > 0) showDrawn(r, plot, ScaleBox::XInterval, sc.xStep);
    showDrawn(r, plot, ScaleBox::YInterval, sc.yStep);

    using present::plot::symmetric::Step;
    using Steps = std::vector<present::plot::symmetric::StepAt>;
    present::plot::symmetric::Input in;
    in.scale = {sc.xMin, sc.xMax, r.diffXDivisions, sc.yStep, sc.halfRange, r.diffYDivisions};
    present::plot::symmetric::draw(
        c, present::plot::symmetric::build(in, differenceRow()),
        sc.halfRange != 0 ? Steps{Step::XTicks, Step::YMarks, Step::Frame} : Steps{Step::XTicks, Step::Frame});
    c.setFont(present::plot::mincho(), 14);
    c.setTextColour(black());
    // A run that keeps the samples drawn keeps the texts that never change
    // with them: drawn again over themselves, their letters would darken.
    if (!r.redrawOnly) c.turnedText(3, 175, QStringLiteral("差(Ｙ－Ｘ)"), black());
    c.setFont(present::plot::mincho(), 16);
    if (!r.redrawOnly) c.text(30, 40, QStringLiteral("差(Ｙ－Ｘ)のプロット図"));
    c.setFont(present::plot::mincho(), 14);

    // The screen: the full run lists and marks; the kept-pair run has none.
    std::vector<int> outliers;
    if (!r.reduced())
        outliers = windows::evaluation::relDiffOutliers(std::span(s.outliers.REL_DIFF).subspan(1), pass.fourMeanRel);
    r.flagged.assign(n, 0);
    if (r.accuracy && !r.reduced())
        for (int k : outliers) r.flagged[static_cast<std::size_t>(k - 1)] = 1;

    in.x = std::span(s.stats.PAIR_MEAN).subspan(1);
    in.y = std::span(s.stats.PAIR_DIFF).subspan(1);
    in.flagged = r.flagged;
    in.markers = {present::plot::plotMarker(s.graphWindow.PLOT_COLOR, false),
                  present::plot::plotMarker(s.graphWindow.PLOT_COLOR, true)};
    present::plot::symmetric::draw(
        c, present::plot::symmetric::build(in, differenceRow()),
        sc.halfRange != 0 ? Steps{Step::Clip, Step::Points, Step::FullView} : Steps{Step::Clip, Step::FullView});

    keepDifferenceOutliers(r, outliers);
    r.f.control("LIST3").setItems(r.listRows);
    const stats::PrecisionFigures precision = stats::precisionFigures(pass.halfSquares, n);
    s.stats.PRECISION_SD = precision.sigma.value;

    differenceLabels(r, sc);
}

void scatterLabels(Run& r)
{
    const MainGraphSettings& g = r.s.mainGraph;
    const int dv = g.AXIS_DIVISIONS;
    std::vector<QString> xs, ys;
    for (int k = 0; k <= dv; ++k) {
        const auto pick = [&](const std::string& min, const std::array<std::string, 10>& ticks,
                              const std::string& max) {
            if (k == 0) return q(min);
            if (k == dv) return q(max);
            return k < 10 ? q(ticks[static_cast<std::size_t>(k)]) : QString();
        };
        xs.push_back(pick(g.X_MIN_TEXT, g.X_TICK_TEXT, g.X_MAX_TEXT));
        ys.push_back(pick(g.Y_MIN_TEXT, g.Y_TICK_TEXT, g.Y_MAX_TEXT));
    }
    present::plot::ScatterRow row = present::plot::kGraphScatter;
    row.box = kScatterBox;
    present::plot::drawScatterLabels(r.c, row, dv, xs, ys, r.d);
}

// The scatter box: in full mode background, rings and frame first; then the
// grid, the line, the frame again and the points.
enum class ScatterMode { Full, Overdraw };

// The window's scatter rows by what a run draws.
enum class ScatterRows { Full, Overdraw, ReplicateFirst, ReplicateNext };

const present::plot::scatter::PlotRow& scatterRow(ScatterRows which)
{
    using Step = present::plot::scatter::Step;
    auto row = [](std::vector<present::plot::scatter::StepAt> steps) {
        present::plot::scatter::PlotRow r = present::plot::scatter::evaluationWindowRow();
        r.steps = std::move(steps);
        return r;
    };
    static const present::plot::scatter::PlotRow rows[] = {
        row({Step::Background, Step::Axes, Step::Structural, Step::Frame, Step::Clip, Step::Points, Step::FullView}),
        row({Step::Axes, Step::Structural, Step::Frame, Step::Clip, Step::Points, Step::FullView}),
        // The first replicate clears the box and puts every pair in once, unmarked.
        row({Step::Background, Step::Axes, Step::Clip, Step::Points, Step::FullView, Step::Replicate}),
        row({Step::Replicate}),
    };
    return rows[static_cast<int>(which)];
}

present::plot::scatter::Input scatterInput(const Run& r)
{
    present::plot::scatter::Input in;
    in.scale = r.scatter;
    in.background = r.background;
    in.pairs = r.pairs;
    in.markers = {present::plot::plotMarker(r.s.graphWindow.PLOT_COLOR, false),
                  present::plot::plotMarker(r.s.graphWindow.PLOT_COLOR, true)};
    return in;
}

void drawScatter(Run& r, ScatterMode mode)
{
    present::plot::scatter::Input in = scatterInput(r);
    in.flagged = r.flagged;
    in.structural = {r.fit.intercept, r.fit.slope, true};
    present::plot::scatter::draw(
        r.c, present::plot::scatter::build(
                 in, scatterRow(mode == ScatterMode::Full ? ScatterRows::Full : ScatterRows::Overdraw)));
}

// Replicate view: the first replicate clears the box and puts every pair in
// once; each replicate then only adds its line, since the pairs stay where
// they are. The frame goes back over the lines whenever the window may be
// repainted (replicateFrame), not after every line.
void replicateView(Run& r, int n, double slope, double intercept)
{
    present::plot::scatter::Input in;
    in.scale = r.scatter;
    if (n == 1) in = scatterInput(r);
    in.replicate = {intercept, slope, true};
    present::plot::scatter::draw(
        r.c, present::plot::scatter::build(
                 in, scatterRow(n == 1 ? ScatterRows::ReplicateFirst : ScatterRows::ReplicateNext)));
}

void replicateFrame(Run& r, int replicatesDrawn)
{
    if (replicatesDrawn > 0) present::plot::drawFrameLine(r.c, kScatterBox);
}

// Y scale from the window's scale of the plot and its division list; values
// that cannot be drawn take 0.5 and 4. An interval the residuals drawn bound
// away (one made for other pairs: that of all pairs over the pairs kept
// after a rejection, where the kept pairs' residuals are the smaller; one
// the side file or the graph window brought) gives way to the automatic
// interval of these residuals, and the box shows it.
std::pair<double, int> residualYScale(Run& r, const stats::ResidualPoints& rp)
{
    records::PlotScale& plot = r.s.evalWindow.scales.shown.residual;
    // A number too large in the box ends the run with the overflow error.
    double interval =
        numeric::readValue(numeric::trim(plot[records::ScaleBox::YInterval].text), numeric::Overflow::Throw);
    platform::Control& combo8 = r.f.control("COMBO8");
    // The list's own item.
    int yDiv = combo8.index() >= 0
                   ? static_cast<int>(std::floor(numeric::val(numeric::trim(combo8.item(combo8.index())))))
                   : 0;
    if (!(interval > 0) || yDiv <= 0) {
        interval = 0.5;
        yDiv = 4;
    }
    plot.yDivisions = yDiv;
    if (!ownBoundsPass(r, plot, records::ScaleBox::YInterval, interval) && !rp.e.empty()) {
        const stats::ResidualInterval own = stats::autoResidualInterval(rp.eMax, rp.eMin, r.unit, r.d);
        if (ownBoundsPass(r, plot, records::ScaleBox::YInterval, own.interval)) {
            interval = own.interval;
            showDrawn(r, plot, records::ScaleBox::YInterval, interval);
        }
    }
    return {interval, yDiv};
}

// The pairs' markers through the one marker routine: flagged pairs (where
// the switch shows them) in the marked style.

// The residual plot's box: frame, ticks, grid, zero line and the points.
void residualBody(Run& r, const windows::evaluation::ResidualXScale& xs, const stats::ResidualPoints& rp,
                  double interval, int yDiv)
{
    present::plot::symmetric::Input in;
    in.background = r.background;
    in.x = rp.xi;
    in.y = rp.e;
    in.scale = {xs.min, xs.max, xs.divisions, interval, interval * yDiv, yDiv};
    in.flagged = r.flagged;
    const int colour = r.s.graphWindow.PLOT_COLOR;
    in.markers = {present::plot::plotMarker(colour, false), present::plot::plotMarker(colour, true)};
    present::plot::symmetric::draw(r.c, present::plot::symmetric::build(in, residualRow()));
}

// A main-window scale this window's own check would refuse (one the user
// typed there far from the pairs evaluated here, a pair typed since their
// calculation having widened its bounds; or the tenth an automatic scale
// takes for data finer than its decimals) gives way: the residual plot takes
// the automatic scale of its points, and its boxes show it.
void ownResidualXScale(Run& r, const stats::ResidualPoints& rp, windows::evaluation::ResidualXScale& xs)
{
    using records::ScaleBox;
    records::PlotScale& plot = r.s.evalWindow.scales.shown.residual;
    const auto passes = [&](ScaleBox place, const std::string& t) {
        return present::scale::textPasses(
            t, place == ScaleBox::XMin ? present::scale::BoxKind::Minimum : present::scale::BoxKind::Interval,
            present::scale::boundsOf(plot, place));
    };
    if (xs.divisions <= 0 ||
        (passes(ScaleBox::XMin, plot[ScaleBox::XMin].text) && passes(ScaleBox::XInterval, plot[ScaleBox::XInterval].text)))
        return;
    // Xi finer than the decimals in use get a tenth for a step rounding to
    // nothing, which these boxes refuse too: the least scale that holds them.
    const stats::AxisScale a =
        stats::takenAxisScale({rp.xiMin, rp.xiMax}, r.d, xs.divisions, [&](const stats::AxisScale& sc) {
            const std::optional<std::string> min = numeric::formatX(sc.min, r.d), step = numeric::formatX(sc.step, r.d);
            return min && step && passes(ScaleBox::XMin, *min) && passes(ScaleBox::XInterval, *step);
        });
    if (!numeric::formatX(a.min, r.d) || !numeric::formatX(a.step, r.d)) return;
    xs.min = a.min;
    xs.max = a.max;
    showDrawn(r, plot, ScaleBox::XMin, a.min);
    showDrawn(r, plot, ScaleBox::XInterval, a.step);
}

void residualPlot(Run& r)
{
    Session& s = r.s;
    platform::Canvas& c = r.c;
    const present::plot::PlotBox& b = kResidBox;
    const stats::ResidualPoints rp = stats::residualPoints(r.pairs, r.fit, r.lambda);

    std::vector<std::string> items;
    platform::Control& combo7 = r.f.control("COMBO7");
    for (int i = 0; i < combo7.count(); ++i) items.push_back(combo7.item(i));
    // Drawn from the window's scale (the side file's at the start, what the
    // user set since).
    records::PlotScale& plot = s.evalWindow.scales.shown.residual;
    windows::evaluation::ResidualXScale xs = windows::evaluation::residualXScale(
        s.mainGraph.X_MIN_TEXT, s.mainGraph.X_MAX_TEXT, s.mainGraph.AXIS_DIVISIONS,
        plot[records::ScaleBox::XMin].text, plot[records::ScaleBox::XInterval].text,
        r.field(files::VscField::EVAL_RESID_X_DIVISIONS), items, r.d);

    const windows::evaluation::ResidualGuides g =
        windows::evaluation::residualGuides(rp.xiMin, rp.xiMax, rp.eExtreme, r.d);
    for (const std::string& row : g.rows) r.listRows.push_back(row);
    r.f.control("LIST3").setItems(r.listRows);
    // The scale is made for the residuals drawn, as the guide texts made
    // just now show them; the shared records are written from it.
    // Xi finer than the texts show (thousandths at no decimals) keep their
    // own value, so the residual X boxes keep bounds.
    plot.decimals = r.d;
    plot.xLow = present::scale::keptReading(numeric::val(g.xiMin), rp.xiMin, r.d);
    plot.xHigh = present::scale::keptReading(numeric::val(g.xiMax), rp.xiMax, r.d);
    plot.yLargest = std::fabs(numeric::val(g.eExtreme));
    plot.xDivisions = xs.divisions;
    s.evalWindow.RESID_X_MAX_GUIDE = plot.xHigh;
    s.evalWindow.RESID_X_MIN_GUIDE = plot.xLow;
    s.evalWindow.RESID_Y_MAX_GUIDE = numeric::val(g.eExtreme);
    ownResidualXScale(r, rp, xs);

    const auto [interval, yDiv] = residualYScale(r, rp);

    // Labels.
    c.setFont(present::plot::gothic(), 12);
    c.setTextColour(black());
    present::plot::clearToFace(c, {95, 563, 426, 643});
    const double xStep = xs.divisions > 0 ? (xs.max - xs.min) / xs.divisions : 0;
    present::plot::drawXLabels(c, b, kLabels, xs.divisions,
                               present::plot::linearXTexts(xs.min, xStep, xs.divisions, r.d), r.d);
    present::plot::clearToFace(c, {18, 415, 95, 565});
    present::plot::drawSymmetricYLabels(c, symmetricRow(b), yDiv,
                                        present::plot::symmetricYTexts(interval, yDiv, r.d));
    c.setFont(present::plot::mincho(), 16);

    residualBody(r, xs, rp, interval, yDiv);
}

void header(Run& r)
{
    platform::Canvas& c = r.c;
    c.fillBox(24, 625, 420, 684, present::plot::windowColour(), present::plot::windowColour());
    present::plot::sunkenBox(c, 23, 624, 421, 685);
    present::plot::sunkenBox(c, 24, 625, 420, 684);
    const windows::evaluation::HeaderTexts h =
        windows::evaluation::headerTexts(r.fit.r, r.s.calc.PEARSON_SIGNIF, static_cast<int>(r.pairs.size()),
                                         r.s.stats.LAMBDA_TEXT, r.fit.intercept, r.fit.slope);
    c.setFont(present::plot::mincho(), 14);
    c.setTextColour(present::plot::rgb::blue());
    c.text(35, 632, q(h.r));
    c.setTextColour(black());
    c.print(q(h.n));
    c.text(35, 648, q(h.lambda));
    c.setFont(present::plot::mincho(), 16);
    c.text(35, 664, q(h.line));
}

// The panel lines and verdict of one parameter.
void panelLimits(Run& r, const PanelRow& row, const char* heading, const stats::BootLimits& lim,
                 const windows::evaluation::Verdict& verdict)
{
    platform::Canvas& c = r.c;
    c.setFont(present::plot::mincho(), 16);
    c.setTextColour(black());
    c.text(535, row.headingY, QString::fromUtf8(heading));
    const windows::evaluation::LimitTexts t = windows::evaluation::limitTexts(lim.se, lim.lower, lim.upper);
    c.text(535, row.intervalY, q(t.interval));
    c.text(535, row.seY, q(t.se));
    if (r.accuracy) {
        c.setFont(present::plot::mincho(), 14);
        present::plot::etchedText(c, row.verdictAt.x(), row.verdictAt.y(), q(verdict.text),
                                  verdict.error ? present::plot::rgb::blue() : gray());
        c.setFont(present::plot::mincho(), 16);
        c.setTextColour(black());
    }
}

// The bootstrap from opening FORM4 to the stored results. False when the
// user cancelled (the windows are then closed).
bool bootstrap(Run& r)
{
    MainWindow& m = r.m;
    unloadWindow(m.s.windows.FORM4_OBJECT);
    auto* form4 = new ProgressForm(&r.f);
    m.s.windows.FORM4_OBJECT = form4;
    form4->move(r.f.geometry().center() - form4->rect().center());
    form4->setWindowEnabled(true);
    form4->setTopMost(true);
    form4->show();
    platform::SurfaceCanvas& pc = form4->canvas();
    pc.clear(present::plot::windowColour());
    r.f.setWindowEnabled(false);
    drawProgressFrame(pc);
    form4->markDirty();

    // The commands that resample judged the count before; a box that holds
    // no count runs the count in force.
    if (replicationCount(r.f.text("EDIT35"))) r.f.countInForce = numeric::trim(r.f.text("EDIT35"));
    r.f.setText("EDIT35", r.f.countInForce);
    const int replications = replicationCount(r.f.countInForce).value_or(std::stoi(kReplicationDefault));

    const QTime now = platform::now().time();
    platform::rng().seed(windows::evaluation::bootSeed(now.minute(), now.second(), r.row.seedMinutesFirst));

    int accepted = 0;
    const auto showProgress = [&] {
        replicateFrame(r, accepted);
        if (!m.s.windows.FORM4_OBJECT) return;
        drawProgress(pc, accepted, replications, false);
        form4->markDirty();
    };
    stats::BootstrapOutcome out;
    {
        // The gauge is this window's own; the main window's panel holds the
        // input back and watches the Z key.
        ProgressPanel work(m);
        // One painter on the window's surface for the whole fan of replicate
        // lines rather than one per line.
        std::optional<platform::SurfaceCanvas::Hold> hold;
        if (auto* surface = dynamic_cast<platform::SurfaceCanvas*>(&r.c)) hold.emplace(*surface);
        out = stats::bootstrapStructural(
            r.pairs, r.lambda, replications, platform::rng(), [&] { return work.cancelRequested(showProgress); },
            [&](int n, double slope, double intercept) {
                accepted = n;
                replicateView(r, n, slope, intercept);
            });
        replicateFrame(r, accepted);
    }
    if (out.end == stats::BootEnd::Cancelled) {
        closeEvaluation(m);
        return false;
    }
    if (out.end != stats::BootEnd::Completed) throw RunError(5);

    // Limits on copies: the replicates keep their acceptance order.
    std::vector<double> slopes = out.slopes, intercepts = out.intercepts;
    const stats::BootLimits sl = stats::bootLimits(slopes, r.fit.slope);
    const stats::BootLimits il = stats::bootLimits(intercepts, r.fit.intercept);
    const windows::evaluation::Verdict sv = windows::evaluation::slopeVerdict(sl.lower, sl.upper);
    const windows::evaluation::Verdict iv = windows::evaluation::interceptVerdict(il.lower, il.upper);

    BootResults& b = BootstrapRun::results(r.s);
    b.REPLICATIONS = replications;
    b.SLOPE_SE = sl.se;
    b.SLOPE_LOWER = sl.lower;
    b.SLOPE_UPPER = sl.upper;
    b.INTERCEPT_SE = il.se;
    b.INTERCEPT_LOWER = il.lower;
    b.INTERCEPT_UPPER = il.upper;
    b.SLOPE_VERDICT = b.SLOPE_VERDICT_COPY = sv.text;
    b.INTERCEPT_VERDICT = b.INTERCEPT_VERDICT_COPY = iv.text;
    b.BOOT_SLOPES.assign(1, 0.0);
    b.BOOT_SLOPES.insert(b.BOOT_SLOPES.end(), out.slopes.begin(), out.slopes.end());
    b.BOOT_INTERCEPTS.assign(1, 0.0);
    b.BOOT_INTERCEPTS.insert(b.BOOT_INTERCEPTS.end(), out.intercepts.begin(), out.intercepts.end());

    platform::Canvas& c = r.c;
    c.setFont(present::plot::mincho(), 16);
    c.setTextColour(black());
    c.text(535, 565, q(windows::evaluation::replicationsText(replications)));
    panelLimits(r, r.row.slope, "BOOTSTRAP estimates for slope (傾き：b')", sl, sv);
    panelLimits(r, r.row.intercept, "BOOTSTRAP estimates for intercept (切片：ａ')", il, iv);

    if (m.s.windows.FORM4_OBJECT) {
        drawProgress(pc, replications, replications, true);
        form4->markDirty();
    }
    return true;
}

void endRun(Run& r)
{
    MainWindow& m = r.m;
    if (m.s.windows.FORM4_OBJECT) platform::pause(50);
    if (m.s.windows.FORM4_OBJECT) {
        m.s.windows.FORM4_OBJECT->setTopMost(false);
        m.s.windows.FORM4_OBJECT->hide();
    }
    unloadWindow(m.s.windows.FORM4_OBJECT);
    r.f.setWindowEnabled(true);
    r.f.setTopMost(true);
    if (windows::evaluation::correlationCaution(r.accuracy, r.fit.r)) {
        platform::pause(400);
        platform::msgBox(
            &r.f,
            " \r\n" + std::string("相関係数が 「 0.975 以上 」 です !") + std::string(14, ' ') + " \r\n\r\n" +
                "正確さの評価を行う場合、相関係数「 0.975 以上 」では、「 直線回帰式 」による評価を行って下さい !  ",
            "caution !", platform::Buttons::OK, platform::Icon::Information);
    }
    platform::Control& back = r.f.control("BUTTON21");
    back.setText("RETURN");
    back.setEnabled(true);
    if (!r.reduced()) r.c.fillBox(248, 689, 988, 705, present::plot::windowColour(), present::plot::windowColour());
}

// The kept pairs cannot be evaluated: say so and go back to the graph window.
void refuse(Run& r)
{
    MainWindow& m = r.m;
    platform::msgBox(&r.f, kRefusalText, "BAD DATA", platform::Buttons::OK, platform::Icon::Information);
    records::leaveReducedView(r.s, records::KeptView::Evaluation);
    unloadWindow(m.s.windows.FORM3_OBJECT);
    unloadWindow(m.s.windows.FORM4_OBJECT);
    if (m.s.windows.FORM2_OBJECT) {
        m.s.windows.FORM2_OBJECT->show();
        platform::pause(20);
        m.s.windows.FORM2_OBJECT->setWindowEnabled(true);
        m.s.windows.FORM2_OBJECT->setTopMost(true);
    }
}

bool runStages(Run& r)
{
    setUp(r);
    gatherPairs(r);
    differencePlot(r);
    // The main window's scales, which stay while this window is open: drawn
    // once with the samples, as the titles are.
    if (!r.redrawOnly) scatterLabels(r);
    r.c.setFont(present::plot::mincho(), 16);
    r.c.setTextColour(black());
    if (!r.redrawOnly) r.c.text(30, 394, QStringLiteral("直線関係式の残差プロット図"));

    r.fit = stats::structuralFit(r.pairs, r.lambda);
    if (!r.fit.usable()) {
        if (r.reduced()) {
            refuse(r);
            return false;
        }
        throw RunError(5);
    }
    const MainGraphSettings& g = r.s.mainGraph;
    // The scale texts the main window formatted.
    r.scatter = {numeric::val(numeric::trim(g.X_MIN_TEXT)), numeric::val(numeric::trim(g.X_MAX_TEXT)),
                 numeric::val(numeric::trim(g.Y_MIN_TEXT)), numeric::val(numeric::trim(g.Y_MAX_TEXT)),
                 g.AXIS_DIVISIONS};
    drawScatter(r, r.redrawOnly ? ScatterMode::Overdraw : ScatterMode::Full);
    residualPlot(r);
    header(r);
    if (!r.redrawOnly && !bootstrap(r)) return false;
    drawScatter(r, ScatterMode::Overdraw);
    endRun(r);
    if (r.reduced()) r.m.nav().saveReduced(r.m, r.f, "_JB", r.s.data.PAIR_COUNT - static_cast<int>(r.pairs.size()));
    return true;
}

}  // namespace

bool evaluationRun(EvalForm& form3, platform::Canvas& c, RunSource source)
{
    Run r{form3, form3.m, form3.m.s, c, source, source == RunSource::KeptPairs ? kKeptPairsRow : kAllPairsRow};
    try {
        const bool open = runStages(r) && r.form3Open();
        if (open) form3.markDirty();
        return open;
    } catch (const RunError& e) {
        errorPath(form3, e.number);
    } catch (const std::overflow_error&) {
        errorPath(form3, present::ERR_OVERFLOW);
    } catch (const std::exception&) {
        errorPath(form3, 5);
    }
    return false;
}

bool BOOT(EvalForm& form3) { return evaluationRun(form3, form3.canvas(), RunSource::AllPairs); }

bool BOOT_HAZU(EvalForm& form3) { return evaluationRun(form3, form3.canvas(), RunSource::KeptPairs); }

void BUTTON27_ON(EvalForm& form3)
{
    unloadHoverPopup(form3.m);
    FORM3_SCALE_CHECK(form3, EvalClosing::AllSix);
    const platform::Answer a =
        platform::msgBox(&form3, "  外れ値を棄却して、再計算、再描画します。    \r\n\r\n  よろしいですか？     ",
                         "外れ値棄却", platform::Buttons::YesNo, platform::Icon::Question);
    if (a == platform::Answer::Yes) BOOT_HAZU(form3);
}

}  // namespace windows::evaluation

/*
 * Builds and draws report pages 7 and 8, which set a difference plot, a standardized residual plot
 * and a scatter plot beside a ruled panel of statistics, for the structural or the least squares
 * line. Data runs one way: accuracyInput gathers the session's values, accuracyPageModel turns
 * them into placed texts, rules and plots, and drawAccuracyPage paints that model. Preview and
 * paper share this path and differ through a Layout picked by line and medium, which the drawing
 * looks up again. A preview also hands its computed figures back in a PageWriteBack, while
 * printing returns just success or failure.
 */
#include "present/pages/accuracy/accuracy_page.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "core/files/side_files.h"
#include "core/numeric/cp932.h"
#include "core/numeric/lambda_text.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/scale_rules.h"
#include "present/plot/accuracy_text.h"
#include "present/plot/line_clip.h"
#include "present/plot/markers.h"
#include "present/plot/placement.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_job.h"
#include "present/pages/title_block.h"
#include "core/stats/eval_pass.h"
#include "core/stats/kept_pairs.h"
#include "core/stats/line_fits.h"
#include "core/stats/relative_difference.h"
#include "core/stats/structural_fit.h"
#include "present/plot/palette.h"

namespace present::pages::accuracy {

namespace {

using Pair = std::array<double, 2>;
using platform::Colour;

// Divisions beyond any the windows offer are not drawn mark by mark.
constexpr int kMostDivisions = 100;

// ------------------------------------------------------------------ rows --

struct Box {
    // Left, top, right and bottom in page units. Y grows downward, so t is smaller than b: {290,
    // 187, 450, 257} is 160 wide and 70 high.
    double l, t, r, b;
};

// Both layouts fill this struct by position in one brace list, so a field inserted or moved here
// shifts every later number there. Offsets for labels, vertical rules, verdicts and the header
// count from the panel's left edge. The offsets of values, interval, X0 and note count from its
// right edge and are mostly negative.
struct PanelColumns {
    double left, top, right, pitch;
    double bottomShort, bottomLong;  // level 3 blank / given
    double labelValueRule, xyRule, testRule;
    double headerX, xValuesDx, valuesDx, intervalDx, x0Dx;
    double testVerdictDx, accuracyVerdictDx, tLabelDx;
    double noteDx, noteDy;
    int verticalInset;  // a vertical rule stops this far above its lower rule
};

// Everything of an accuracy page that differs by page or by medium.
struct Layout {
    // The raised boxes stand higher than the lower ones and leave room under the plot for its own
    // X limits. On a preview the difference plot moves up by 8 and the residual plot by 17.
    Box diffLower, diffRaised, residLower, residRaised, scatter;
    // How far left of the box corners the X limits are written. The wider shift applies when the
    // maximum's text holds a decimal point.
    double endShiftDot, endShiftPlain, diffEndGap, residEndGap;
    double zeroWidth, tickWidth;
    bool clipPoints;  // preview: points cut by the clip; paper: centres outside skipped
    double levelDx, levelDy;
    bool gapFromDivisions;  // title gap from label -D (else from label -10)
    double gapAdd;
    double diffTitleDy;
    std::array<double, 5> residTitleDy;
    double residXPlus;  // the structural residuals stand one unit right
    double scatterTickWidth;
    bool scatterTicksToEdges;  // bottom 1..D and left 0..D
    bool lineEndInclusive;
    Colour replicateColour;
    platform::PenStyle replicateStyle;
    double xLabelDx, xLabelDy, yLabelDx, yLabelDy, yTopDy;
    std::array<double, 3> yTitleDy;
    double depthPerByte, xTitleDx, xTitleDy;
    double legendSampleDy, legendTextDy, legendStep, legendFull, legendShort;
    Colour bootSampleColour;
    platform::PenStyle bootSampleStyle;
    double titleCentre;
    std::array<double, 3> titlePerByte, titleGap;
    double titleBase, titleAdd;
    PanelColumns panel;
};

// The braces zero every field first. That matters for residXPlus, scatterTicksToEdges and
// lineEndInclusive, which are not set here and keep 0 or false unless layoutOf changes them.
Layout previewLayout()
{
    Layout l{};
    l.diffLower = {290, 187, 450, 257};
    l.diffRaised = {290, 179, 450, 249};
    l.residLower = {290, 105, 450, 175};
    l.residRaised = {290, 88, 450, 158};
    l.scatter = {290, 270, 450, 420};
    l.endShiftDot = 50, l.endShiftPlain = 45, l.diffEndGap = 5, l.residEndGap = 5;
    l.zeroWidth = 0, l.tickWidth = 0;
    l.clipPoints = true;
    l.levelDx = -82, l.levelDy = -5;
    l.gapFromDivisions = false, l.gapAdd = 10;
    l.diffTitleDy = -5;
    l.residTitleDy = {-25, -15, -5, 5, 15};
    l.scatterTickWidth = 2;
    l.replicateColour = present::plot::palette::silver(), l.replicateStyle = platform::PenStyle::Dotted;
    l.xLabelDx = -6, l.xLabelDy = 125, l.yLabelDx = -82, l.yLabelDy = -6, l.yTopDy = -5;
    l.yTitleDy = {-17, -5, 7};
    l.depthPerByte = 5, l.xTitleDx = -25, l.xTitleDy = 20;
    l.legendSampleDy = 40, l.legendTextDy = 36, l.legendStep = 10, l.legendFull = 140, l.legendShort = 90;
    l.bootSampleColour = present::plot::palette::gray(), l.bootSampleStyle = platform::PenStyle::Dotted;
    l.titleCentre = 510, l.titlePerByte = {8, 7, 6}, l.titleGap = {17, 15, 13};
    l.titleBase = 420, l.titleAdd = 90;
    l.panel = {480, 105, 780, 14, 442, 499, 120, 210, 68, 140, -164, -75, -205, -80, 71, 3, 5, -90, 3, 0};
    return l;
}

// The same frame in the units of the printed page. Besides the sizes it changes behaviour: points
// are dropped by their centre instead of being clipped, and the title gap follows the label that
// is printed at the bottom.
Layout paperLayout()
{
    Layout l{};
    l.diffLower = {290, 222, 530, 322};
    l.diffRaised = {290, 212, 530, 312};
    l.residLower = {290, 106, 530, 206};
    l.residRaised = {290, 91, 530, 191};
    l.scatter = {290, 340, 530, 580};
    l.endShiftDot = 58, l.endShiftPlain = 52, l.diffEndGap = 6, l.residEndGap = 5;
    l.zeroWidth = 1, l.tickWidth = 1;
    l.clipPoints = false;
    l.levelDx = -95, l.levelDy = -6;
    l.gapFromDivisions = true, l.gapAdd = 40;
    l.diffTitleDy = -6;
    l.residTitleDy = {-34, -20, -6, 8, 22};
    l.scatterTickWidth = 1;
    l.replicateColour = present::plot::palette::gray(), l.replicateStyle = platform::PenStyle::Dashed;
    l.xLabelDx = -7, l.xLabelDy = 145, l.yLabelDx = -95, l.yLabelDy = -6, l.yTopDy = -6;
    l.yTitleDy = {-24, -6, 12};
    l.depthPerByte = 2.5, l.xTitleDx = -35, l.xTitleDy = 35;
    l.legendSampleDy = 62, l.legendTextDy = 55, l.legendStep = 15, l.legendFull = 230, l.legendShort = 120;
    l.bootSampleColour = present::plot::palette::black(), l.bootSampleStyle = platform::PenStyle::Dashed;
    l.titleCentre = 565, l.titlePerByte = {10, 9, 8}, l.titleGap = {22, 20, 20};
    l.titleBase = 580, l.titleAdd = 90;
    l.panel = {570, 106, 950, 18, 538, 610, 170, 274, 68, 188, -214, -105, -287, -112, 71, 3, 5, -110, 5, 0};
    return l;
}

// Page 8 moves a few things of the same frame.
Layout layoutOf(AccuracyLine line, Medium m)
{
    // Starts from the medium's layout, which already suits the structural page, and then alters it
    // for the least squares page. A number changed in previewLayout or paperLayout therefore
    // reaches both pages unless it is overridden below.
    Layout l = m == Medium::Preview ? previewLayout() : paperLayout();
    if (line == AccuracyLine::Structural) {
        l.residXPlus = 1;
        return l;
    }
    l.residXPlus = 0;
    if (m == Medium::Preview) {
        l.scatterTicksToEdges = true;
        l.titleAdd = 85;
        // This page has no row for the error variance ratio, so its panel is one row shorter. With
        // a pitch of 14, 23 rows end at top + 1 + 14 * 23 = top + 323, and the third level adds
        // four more rows.
        l.panel.bottomShort = l.panel.top + 323, l.panel.bottomLong = l.panel.top + 380;
    } else {
        l.lineEndInclusive = true;
        l.panel.bottomShort = l.panel.top + 414, l.panel.bottomLong = l.panel.top + 487;
        l.panel.tLabelDx = 7;
    }
    l.panel.testRule = 58;
    l.panel.testVerdictDx = 61;
    l.panel.verticalInset = 1;
    return l;
}

// ----------------------------------------------------------- numbers ------

// A division count as read; counts no window offers draw no marks.
int divisionsOf(const std::string& text)
{
    // The negated comparison turns away NaN as well as negative numbers, and the upper bound turns
    // away infinity. Both tests must come before the conversion to int, which is undefined for
    // such values. A text of 6.9 gives 6, and 101 gives 0.
    const double v = numeric::readValue(text, numeric::Overflow::SignedInfinity);
    if (!(v >= 0) || v > kMostDivisions) return 0;
    return int(std::trunc(v));
}

// A figure in its picture, from the double the windows show, so that paper
// and screen round it alike (an exact half included); empty when it could
// not be computed.
std::string picture(double v, std::string_view pic)
{
    if (!std::isfinite(v)) return {};
    return numeric::formatPicture(v, pic);
}

// The same for a figure that must not read 0 when it is not zero.
std::string showing(double v, std::string_view pic)
{
    if (!std::isfinite(v)) return {};
    return numeric::formatShowing(v, pic);
}

// An interval's ends, written apart where they differ.
std::array<std::string, 2> ends(double lo, double hi, std::string_view pic)
{
    // Writing the ends apart needs two finite numbers. If one is missing, each end is formatted
    // alone, so the finite one still prints and the other stays empty.
    if (!std::isfinite(lo) || !std::isfinite(hi)) return {picture(lo, pic), picture(hi, pic)};
    return numeric::formatApart(lo, hi, pic);
}

// A number of decimals for which there is no mask gives an empty text, not an error, so the labels
// made from it come out blank.
std::string yText(double v, int d)
{
    const auto mask = numeric::yMask(d);
    return mask ? picture(v, *mask) : std::string();
}

std::string xText(double v, int d)
{
    const auto mask = numeric::xMask(d);
    return mask ? picture(v, *mask) : std::string();
}

// Lengths are counted in code page 932 bytes, where a kanji takes two, because the columns are
// laid out in half-width cells. midBytes counts from 1: to keep the last 10 of 14 bytes it starts
// at byte 14 - 10 + 1 = 5.
std::string lastBytes(const std::string& s, int n)
{
    const int len = cp932::byteLength(s);
    return len <= n ? s : cp932::midBytes(s, len - n + 1);
}

// The trimmed text right-aligned in a field of `bytes` bytes.
std::string rightAligned(const std::string& text, int bytes)
{
    // A full field of blanks goes in front and the last bytes are kept. For a field of 5, "12.3"
    // becomes 9 bytes, of which bytes 5 to 9 remain: one blank and the number. A text longer than
    // the field loses its left end.
    return lastBytes(std::string(std::size_t(bytes), ' ') + numeric::trim(text), bytes);
}

// The level texts k = -10..10 (index k + 10) of a step: 0 at k = 0.
std::array<std::string, 21> levelTexts(double step, int d)
{
    std::array<std::string, 21> t;
    for (int k = -10; k <= 10; ++k) {
        // Level 0 keeps this plain 0 and is not multiplied, since 0 times an infinite step would
        // be NaN. The negative side subtracts from 0, so that a step of 0 gives 0 and not a
        // negative zero. With a step of 0.5, level -4 is -2 and lands at index 6.
        double v = 0;
        if (k > 0) v = 0 + k * step;
        if (k < 0) v = 0 - (-k) * step;
        t[std::size_t(k + 10)] = yText(v, d);
    }
    return t;
}

// The labelled levels for D Y-divisions, from the top.
std::vector<int> labelledLevels(int divisions)
{
    // Levels count divisions away from the zero line, D of them on each side. The values stay
    // within -10..10, as the callers use k + 10 as an index into 21 texts. Other counts get no
    // level labels, though their marks may still be drawn.
    switch (divisions) {
    case 4: return {4, 2, 0, -2, -4};
    case 6: return {6, 4, 2, 0, -2, -4, -6};
    case 8:
    case 10: return {8, 4, 0, -4, -8};
    default: return {};
    }
}

bool hasDot(const std::string& text) { return numeric::trim(text).find('.') != std::string::npos; }

// ---------------------------------------------------------- the plots ------

struct AxisCopies {
    // The X limits, the divisions and the Y scale of one symmetric panel, already read from their
    // texts. The mark step and the half range are kept apart because the residual plot rounds the
    // first and not the second.
    double xLo, xHi;
    int xDivisions, yDivisions;
    double markStep;   // the step the marks and labels use
    double halfRange;  // H
};

// The plot of a symmetric panel: zero line and frame in the plot's order
// (the difference plot's frame again after its marks), X ticks, the dotted
// grid and the Y ticks (odd ones left out for 10 divisions), then the points
// in the thinnest pen: cut at the frame on a preview (the residual plot from
// before its marks), those whose centre lies outside the box dropped on paper.
void placePlot(SymmetricPlot& p, const AxisCopies& a, const Layout& l, const PageDevice& row, int printGrid,
               int pointMarker, bool residual, std::span<const double> x, std::span<const double> y,
               std::span<const std::uint8_t> flagged, double xShift)
{
    using present::plot::symmetric::Step;
    const bool preview = row.medium == Medium::Preview;
    const int d = std::min(a.yDivisions, kMostDivisions);
    present::plot::symmetric::PlotRow r;
    r.box = {p.left, p.top, p.right, p.bottom};
    r.placement = present::plot::symmetric::Placement::Ratio;
    r.bottomTick = 4;
    r.tickPen = l.tickWidth;
    r.gridPen = 0;
    r.grid = printGrid > 0;
    r.gridStyle = platform::PenStyle::Dotted;
    r.skipOddYTicks = d == 10;
    // On a preview every point is passed on and the clip step cuts its marker at the frame. Paper
    // has no clip step, so a point is kept or dropped whole by where its centre lies.
    r.pointRule =
        l.clipPoints ? present::plot::symmetric::PointRule::All : present::plot::symmetric::PointRule::CentreInBox;
    if (residual) {
        r.steps = {{Step::Frame, 2}, {Step::Zero, l.zeroWidth}};
        if (preview) r.steps.push_back(Step::Clip);
    } else {
        r.steps = {{Step::Zero, l.zeroWidth}, {Step::Frame, 2}};
    }
    // The steps are painted in list order, so a later one covers an earlier one. The difference
    // plot frames itself again after its marks to restore the border they touch.
    r.steps.insert(r.steps.end(), {{Step::XTicks, l.tickWidth}, Step::YMarks});
    if (!residual) r.steps.push_back({Step::Frame, 2});
    r.steps.push_back({Step::Pen, 0});
    if (preview && !residual) r.steps.push_back(Step::Clip);
    const present::plot::MarkerStyle marker = present::plot::reportMarker(pointMarker, row.marker);
    // With no marker chosen the points step is left out, while frame, zero line, grid and ticks
    // stay.
    if (marker.kind != present::plot::MarkerKind::None) r.steps.push_back(Step::Points);
    // Ends the clip set above. Without it the level labels and titles that drawSymmetric writes
    // outside the box afterwards would be cut away.
    if (preview) r.steps.push_back(Step::FullView);

    // The flags arrive as std::uint8_t and are copied into a vector of char for the plot's input.
    // The copy is a local that lives until build has returned.
    const std::vector<char> red(flagged.begin(), flagged.end());
    present::plot::symmetric::Input in;
    in.x = x;
    in.y = y;
    in.scale = {a.xLo, a.xHi, a.xDivisions, a.markStep, a.halfRange, d};
    in.flagged = red;
    in.markers = {marker, present::plot::asOutlier(marker)};
    in.xShift = xShift;
    p.plot = present::plot::symmetric::build(in, r);
}

// The level labels of a symmetric panel.
void placeLabels(SymmetricPlot& p, const AxisCopies& a, const Layout& l, const std::array<std::string, 21>& labels)
{
    for (int k : labelledLevels(a.yDivisions)) {
        // Level k lies D - k divisions below the top out of 2D. On a preview box from 187 to 257
        // with D = 4, level 2 is at 187 + 70 * 2 / 8 = 204.5, and levelDy lifts the text to 199.5.
        // D cannot be 0 here, since labelledLevels returns no levels for it.
        const double y = p.top + (p.bottom - p.top) * (a.yDivisions - k) / (2.0 * a.yDivisions) + l.levelDy;
        p.yLabels.push_back({p.left + l.levelDx, y, labels[std::size_t(k + 10)]});
    }
}

void placeEndLabels(SymmetricPlot& p, const std::string& minCopy, const std::string& maxCopy, int d, double gap,
                    const Layout& l)
{
    // A panel in the lower position shares the scatter's X limits and writes none of its own. The
    // caller must have set raised and the box before this runs.
    if (!p.raised) return;
    // The maximum's text decides the shift for both ends, so the two labels stand equally far left
    // of their corners.
    const double shift = hasDot(maxCopy) ? l.endShiftDot : l.endShiftPlain;
    p.endLabels.push_back(
        {p.left - shift, p.bottom + gap,
         numeric::formatX(numeric::readValue(minCopy, numeric::Overflow::SignedInfinity), d).value_or("")});
    p.endLabels.push_back(
        {p.right - shift, p.bottom + gap,
         numeric::formatX(numeric::readValue(maxCopy, numeric::Overflow::SignedInfinity), d).value_or("")});
}

void setBox(SymmetricPlot& p, const Box& b) { p.left = b.l, p.top = b.t, p.right = b.r, p.bottom = b.b; }

// The scatter's tick texts: the main window's on a preview, made from the
// scale on paper (or when none are given); index 0 the minimum, 1..9 the
// ticks, 10 the maximum.
std::array<std::string, 11> scatterTexts(const std::optional<std::array<std::string, 11>>& given,
                                         const std::array<double, 4>& scale, int d, bool isX, Medium m)
{
    // The given texts apply to a preview alone; paper formats its own from the scale even when
    // texts are given.
    if (given && m == Medium::Preview) return *given;
    std::array<std::string, 11> t;
    const auto fmt = [&](double v) { return isX ? xText(v, d) : yText(v, d); };
    t[0] = fmt(scale[1]);
    // The scale array holds the minimum at 1, the step at 2 and the maximum at 3. All nine ticks
    // are filled whatever the number of divisions, and the label loops pick those they need. With
    // a minimum of 10 and a step of 20, tick 3 is 70.
    for (int j = 1; j <= 9; ++j) t[std::size_t(j)] = fmt(scale[1] + j * scale[2]);
    t[10] = fmt(scale[3]);
    return t;
}

// Labelled scatter divisions for D: every one (4-7), every second (8, 10),
// every third (9), none otherwise.
int scatterLabelEvery(int d)
{
    // Each spacing divides its count, so the label loops hit both 0 and the last division: 9 gives
    // 0, 3, 6, 9. A result of 0 means no labels and must not be used as a loop step.
    if (d >= 4 && d <= 7) return 1;
    if (d == 8 || d == 10) return 2;
    if (d == 9) return 3;
    return 0;
}

// ------------------------------------------------------------- panel ------

struct PanelBuilder {
    const PanelColumns& c;
    double left() const { return c.left; }
    // Text row i starts two units below rule i, so rule k separates row k - 1 from row k. On a
    // preview with top 105 and pitch 14, row 5 is at 178 and rule 5 at 176.
    double rowY(int i) const { return c.top + 3 + c.pitch * i; }
    double ruleY(int k) const { return c.top + 1 + c.pitch * k; }
    // A rule across the panel at k. With fromDx it starts further right, which leaves the strip
    // before it undivided so that a coefficient's name can stand beside its group of rows.
    PanelRule across(int k, double fromDx = 0) const { return {c.left + fromDx, ruleY(k), c.right, ruleY(k)}; }
    // A vertical rule from rule a (-1: from the top) to rule b.
    PanelRule down(double dx, int a, int b) const
    {
        return {c.left + dx, a < 0 ? c.top : ruleY(a), c.left + dx, ruleY(b) - c.verticalInset};
    }
};

// Indexed by the data's decimals, 0 to 4, and showing one decimal more than the data. Each picture
// is 14 characters wide, as are those for figures, counts and bias, so numbers in one column end
// at the same place in a fixed-width font.
const char* MEAN_PICTURES[5] = {"    ########.#", "   ########.##", "  ########.###", " ########.####",
                                "########.#####"};
constexpr const char* FIGURE = " ########.####";
constexpr const char* COUNT_PICTURE = "##############";
constexpr const char* BIAS_PICTURE = "   ########.##";
constexpr const char* LIMIT_PICTURE = "+######.###";

// The texts for one decision level. An empty Y0, bias or verdict tells levelBlock to write nothing
// in that cell.
struct LevelRows {
    std::string x0Text, y0Text, biasText, verdict;
};

LevelRows levelRows(const std::string& level, bool line, double a, double b, const std::string& criterion)
{
    LevelRows r;
    r.x0Text = rightAligned(level, present::plot::kLevelField);
    // Without a level or without a line there is nothing to predict. The X0 field is still
    // returned, so its cell is written either way.
    if (numeric::isBlank(level) || !line) return r;
    double x0 = numeric::readValue(level, numeric::Overflow::SignedInfinity);
    if (!std::isfinite(x0)) x0 = 0;
    // Y0 and B as the predicted-values window and the decision-level panel
    // compute them.
    const double y0 = x0 * b + a;
    // The prediction read off the line: with a = 1, b = 1.02 and a level of 100 it is 103.
    r.y0Text = picture(y0, FIGURE);
    const std::optional<double> bias = stats::biasPercent(a, b, x0);
    // Y0 has been stored by now, so a level for which no percentage can be formed still shows its
    // prediction, with bias and verdict left empty.
    if (!bias) return r;
    r.biasText = picture(*bias, BIAS_PICTURE);
    // The page judges the bias as computed, not its two-decimal text.
    r.verdict = present::plot::biasAboveCriterion(*bias, criterion) ? "正確ではない" : "正確である";
    return r;
}

std::string verdict(bool none, const char* what)
{
    return std::string(what) + (none ? "は認められない" : "が認められる");
}

// ------------------------------------------------------------- model ------

struct PageFit {
    // The fit of the pairs on this page, with the correlation to print and the X error variance
    // for the structural residuals. The variance stays 0 when it could not be estimated, and the
    // model tests for that.
    stats::LineFit fit;
    double r = 0;
    double xErrorVar = 0;
};

PageFit pageFit(std::span<const Pair> pairs, const AccuracyPageInput& in, Medium m)
{
    std::vector<double> x(pairs.size()), y(pairs.size());
    for (std::size_t i = 0; i < pairs.size(); ++i) x[i] = pairs[i][0], y[i] = pairs[i][1];
    PageFit f;
    const double lambda = numeric::lambdaValue(in.lambdaText);
    f.fit = stats::fitLines(x, y, lambda);
    const stats::LineFit& g = f.fit;
    // A preview of all pairs shows the correlation the session already holds. Paper and reduced
    // data use the one fitted here, since the session's value belongs to the full set.
    f.r = m == Medium::Preview && !in.reduced && in.engineR ? *in.engineR : g.PEARSON_R;
    // The evaluation window's X error variance, pairs on a line judged alike.
    if (g.DEMING_LINE_AVAILABLE && g.DEMING_SLOPE != 0) {
        // Reached with a line whose slope is not 0. A variance marked unusable is not taken over,
        // so xErrorVar stays 0 and every structural residual on the page becomes 0 instead of the
        // result of a division by it.
        const stats::StructuralFit sf = stats::structuralFit(pairs, lambda);
        if (!sf.xErrorVarUnusable) f.xErrorVar = sf.xErrorVar;
    }
    return f;
}

// Turns the session's table, whose entry 0 is no pair, into a list from 0 of the pairs this page
// uses. Everything after this step counts pairs from 0.
std::vector<Pair> pagePairs(const AccuracyPageInput& in)
{
    const int n = in.pairs.empty() ? 0 : int(in.pairs.size()) - 1;
    std::vector<Pair> out;
    if (in.reduced) {
        // The outlier list also starts at entry 1. The count is limited to what the list holds,
        // and with none listed both iterators stay at begin, so an empty vector is not stepped
        // past. A list {0, 3, 7} with a count of 2 gives 3 and 7.
        const int listed = std::clamp(in.outlierCount, 0, std::max(0, int(in.outlierList.size()) - 1));
        const std::vector<int> list(in.outlierList.begin() + (listed > 0 ? 1 : 0),
                                    in.outlierList.begin() + (listed > 0 ? 1 + listed : 0));
        // The kept numbers count from 1, as the table does, so they index it directly without
        // subtracting 1.
        for (int k : stats::keptPairNumbers(n, list)) out.push_back(in.pairs[std::size_t(k)]);
    } else if (n > 0) {
        out.assign(in.pairs.begin() + 1, in.pairs.end());
    }
    return out;
}

// Fills md.panel with placed rows and rules and paints nothing. The row numbers in the first part
// and the rule numbers in the second describe the same table, so adding or removing a row means
// shifting both, along with the bottoms in the layout.
void buildPanel(AccuracyPageModel& md, const AccuracyPageInput& in, const Layout& l, const PageFit& pf,
                const stats::LineTests& tests, const files::TitleFields& title)
{
    const Medium m = md.medium;
    const bool paper = m == Medium::Paper;
    const bool relation = in.line == AccuracyLine::Structural;
    const stats::LineFit& f = pf.fit;
    const PanelColumns& c = l.panel;
    const PanelBuilder pb{c};
    AccuracyPanel& p = md.panel;

    // Field numbers count from 1 and the title array from 0, hence the subtraction. The three
    // levels of a page lie in consecutive fields.
    const int levelField = relation ? files::RELATION_LEVEL1 : files::REGRESSION_LEVEL1;
    // A stored level that is no number prints as no level.
    const std::array<std::string, 3> levels = {present::plot::storedLevel(title[std::size_t(levelField - 1)]),
                                               present::plot::storedLevel(title[std::size_t(levelField)]),
                                               present::plot::storedLevel(title[std::size_t(levelField + 1)])};
    // A third level lengthens the frame by four rows. Its texts and rules go into vectors of their
    // own, which stay empty when it is blank.
    const bool level3 = !numeric::isBlank(levels[2]);
    const std::string criterion =
        present::plot::biasCriterionText(stats::biasCriterionOf(title[std::size_t(files::BIAS_LIMIT - 1)]));

    p.left = c.left, p.top = c.top, p.right = c.right;
    p.bottom = level3 ? c.bottomLong : c.bottomShort;
    p.note = {c.right + c.noteDx, p.bottom + c.noteDy, "( 基準値：" + numeric::trim(criterion) + "% )"};

    // The rows of the page, 0-based; a row of the page's table is drawn at
    // rowY of its index.
    std::vector<PlacedText>& rows = p.rows;
    const auto label = [&](int i, const std::string& t, double dx = 5) {
        rows.push_back({c.left + dx, pb.rowY(i), t});
    };
    // Labels are placed from the left edge and values from the right one, so dx is negative here.
    const auto value = [&](int i, double dx, const std::string& t) { rows.push_back({c.right + dx, pb.rowY(i), t}); };
    const int n = f.COUNT;
    const int d = in.decimals;
    // Standard deviations and the correlation need at least two pairs. With fewer their cells stay
    // empty, while the count is printed even when it is 0.
    const bool spread = n >= 2;

    label(0, paper ? "比較対照法       被検法" : "比較対照法          被検法", c.headerX);
    label(1, "平均値");
    label(2, "標準偏差");
    label(3, "データ数");
    label(4, "相関係数");
    // The range check on d also guards the lookup in MEAN_PICTURES, which has five entries.
    if (n >= 1 && d >= 0 && d <= 4) {
        value(1, c.xValuesDx, picture(f.MEAN_X, MEAN_PICTURES[d]));
        value(1, c.valuesDx, picture(f.MEAN_Y, MEAN_PICTURES[d]));
    }
    if (spread) {
        value(2, c.xValuesDx, picture(std::sqrt(f.VAR_X), FIGURE));
        value(2, c.valuesDx, picture(std::sqrt(f.VAR_Y), FIGURE));
    }
    value(3, c.valuesDx, picture(n, COUNT_PICTURE));
    if (spread) value(4, c.valuesDx, picture(pf.r, FIGURE));

    // Each branch sets this to its heading row for the decision levels, 15 on the structural page
    // and 14 on the other. The level blocks are numbered from it.
    int next = 5;  // first row after the statistics
    if (relation) {
        label(5, "誤差分散比");
        value(5, c.valuesDx, picture(numeric::lambdaValue(in.lambdaText), FIGURE));
        label(6, "系統誤差の検定 　直線関係式 y = a' + b'x");
        const bool line = f.DEMING_LINE_AVAILABLE;
        const std::string blanksSe = paper ? "            " : "              ";
        struct Coefficient {
            const char* label;
            double value, se, lo, hi, hold;
            const char* what;
        };
        // The last number of each entry is the value the coefficient has when there is no
        // systematic error: 1 for the slope, 0 for the intercept.
        const Coefficient rowsOf[2] = {
            {paper ? "傾き        係数 ｂ'" : "傾き          係数ｂ'", f.DEMING_SLOPE, in.slopeSe, in.slopeLower,
             in.slopeUpper, 1.0, "比例系統誤差"},
            {paper ? "切片        係数 ａ'" : "切片          係数ａ'", f.DEMING_INTERCEPT, in.interceptSe,
             in.interceptLower, in.interceptUpper, 0.0, "一定系統誤差"},
        };
        for (int k = 0; k < 2; ++k) {
            const Coefficient& co = rowsOf[k];
            // Four rows per coefficient: the slope takes rows 7 to 10 and the intercept 11 to 14,
            // in the order value, standard error, interval, verdict.
            const int i = 7 + 4 * k;
            label(i, co.label);
            label(i + 1, blanksSe + "標準誤差");
            label(i + 2, blanksSe + "信頼区間");
            if (line) value(i, c.valuesDx, picture(co.value, FIGURE));
            value(i + 1, c.valuesDx, showing(co.se, FIGURE));
            const double lo = co.lo, hi = co.hi;
            // The limits come from the input, not from the fit above, so they print even when no
            // line is available. Both are trimmed and joined, and the result is set right in a
            // field of 40 bytes.
            const auto limit = ends(lo, hi, LIMIT_PICTURE);
            const std::string interval = numeric::trim(limit[0]) + " ～ " + numeric::trim(limit[1]);
            value(i + 2, c.intervalDx, rightAligned(interval, 40));
            // No error is reported when the interval includes the value without error. Slope
            // limits of 0.95 and 1.04 include 1 and give no proportional error; 1.02 and 1.08 do
            // not.
            label(i + 3, verdict(stats::limitsInclude(lo, hi, co.hold), co.what), c.testVerdictDx);
        }
        next = 15;
    } else {
        label(5, "系統誤差の検定 　直線回帰式 y = a + b x");
        const std::string tLabel = paper ? "          t0.05(n-2) " : "            t0.05(n-2) ";
        struct Coefficient {
            const char* label;
            const char* statLabel;
            double value, stat;
            bool none;
            const char* what;
        };
        const Coefficient rowsOf[2] = {
            {paper ? "傾き        係数 ｂ " : "傾き          係数 ｂ ",
             paper ? "              tb　　 " : "                tb　　 ", f.LS_SLOPE, tests.tb, tests.slopeNoError,
             "比例系統誤差"},
            {paper ? "切片        係数 ａ " : "切片          係数 ａ ",
             paper ? "              ta　　 " : "                ta　　 ", f.LS_INTERCEPT, tests.ta,
             tests.interceptNoError, "一定系統誤差"},
        };
        for (int k = 0; k < 2; ++k) {
            const Coefficient& co = rowsOf[k];
            // The slope takes rows 6 to 9 and the intercept 10 to 13, in the order value, critical
            // t, test statistic, verdict.
            const int i = 6 + 4 * k;
            label(i, co.label);
            label(i + 1, tLabel, c.tLabelDx);
            label(i + 2, co.statLabel);
            if (f.LS_LINE_AVAILABLE) value(i, c.valuesDx, picture(co.value, FIGURE));
            // The critical value has n - 2 degrees of freedom, so it needs three pairs. Statistic
            // and verdict depend on their own flag and may be absent while this row is filled.
            if (n >= 3) value(i + 1, c.valuesDx, picture(tests.t, FIGURE));
            if (tests.available) {
                value(i + 2, c.valuesDx, picture(co.stat, FIGURE));
                label(i + 3, verdict(co.none, co.what), c.testVerdictDx);
            }
        }
        next = 14;
    }
    label(next, "医学的意思決定濃度による評価");

    const bool line = relation ? f.DEMING_LINE_AVAILABLE : f.LS_LINE_AVAILABLE;
    const double a = relation ? f.DEMING_INTERCEPT : f.LS_INTERCEPT;
    const double b = relation ? f.DEMING_SLOPE : f.LS_SLOPE;
    // Writes one level's four rows into the vector it is given, so the same code serves the two
    // fixed levels and the optional third.
    const auto levelBlock = [&](int k, std::vector<PlacedText>& out) {
        // On the structural page the blocks start at rows 16, 20 and 24, on the least squares page
        // at 15, 19 and 23.
        const int i = next + 1 + 4 * k;
        const LevelRows lr = levelRows(levels[std::size_t(k)], line, a, b, criterion);
        const std::string number = std::to_string(k + 1);
        out.push_back({c.left + 5, pb.rowY(i), "意思決定濃度(" + number + ")　 Ｘ0"});
        out.push_back({c.left + 5, pb.rowY(i + 1), "予測値            Ｙ0"});
        out.push_back({c.left + 5, pb.rowY(i + 2), "バイアス          Ｂ%"});
        out.push_back({c.right + c.x0Dx, pb.rowY(i), lr.x0Text});
        if (!lr.y0Text.empty()) out.push_back({c.right + c.valuesDx, pb.rowY(i + 1), lr.y0Text});
        if (!lr.biasText.empty()) out.push_back({c.right + c.valuesDx, pb.rowY(i + 2), lr.biasText});
        if (!lr.verdict.empty()) out.push_back({c.left + c.accuracyVerdictDx, pb.rowY(i + 3), lr.verdict});
    };
    levelBlock(0, rows);
    levelBlock(1, rows);

    // The ruling.
    std::vector<PanelRule>& r = p.rules;
    // The column rule stops before each verdict row, so that a verdict can run over the full
    // width. The X and Y columns are divided for the header, mean and standard deviation rows, as
    // the rows below hold one value.
    const double lv = c.labelValueRule, xy = c.xyRule, tr = c.testRule;
    if (relation) {
        for (int k = 1; k <= 7; ++k) r.push_back(pb.across(k));
        r.push_back(pb.down(lv, -1, 6));
        r.push_back(pb.down(xy, -1, 3));
        r.push_back(pb.down(tr, 7, 15));
        r.push_back(pb.down(lv, 7, 10));
        r.push_back(pb.down(lv, 11, 14));
        for (int k = 8; k <= 10; ++k) r.push_back(pb.across(k, tr));
        r.push_back(pb.across(11));
        for (int k = 12; k <= 14; ++k) r.push_back(pb.across(k, tr));
        for (int k = 15; k <= 23; ++k) r.push_back(pb.across(k));
        r.push_back(pb.down(lv, 16, 19));
        r.push_back(pb.down(lv, 20, 23));
        // Kept apart from the fixed rules and drawn after the fixed rows, continuing the numbering
        // with rule 24 at the top of the third block.
        if (level3) {
            for (int k = 24; k <= 27; ++k) p.level3Rules.push_back(pb.across(k));
            p.level3Rules.push_back(pb.down(lv, 24, 27));
        }
    } else {
        for (int k = 1; k <= 6; ++k) r.push_back(pb.across(k));
        r.push_back(pb.down(lv, -1, 5));
        r.push_back(pb.down(xy, -1, 3));
        r.push_back(pb.down(tr, 6, 14));
        r.push_back(pb.down(lv, 6, 9));
        r.push_back(pb.down(lv, 10, 13));
        for (int k = 7; k <= 9; ++k) r.push_back(pb.across(k, tr));
        r.push_back(pb.across(10));
        r.push_back(pb.across(14));
        for (int k = 11; k <= 14; ++k) r.push_back(pb.across(k, tr));
        for (int k = 15; k <= 23; ++k) r.push_back(pb.across(k));
        r.push_back(pb.down(lv, 15, 18));
        r.push_back(pb.down(lv, 19, 22));
        if (level3) {
            for (int k = 23; k <= 26; ++k) p.level3Rules.push_back(pb.across(k));
            p.level3Rules.push_back(pb.down(lv, 23, 26));
        }
    }
    if (level3) levelBlock(2, p.level3Rows);
}

}  // namespace

// ------------------------------------------------------------------ input --

AccuracyPageInput accuracyInput(const records::Session& s, AccuracyLine line)
{
    // The pairs are a view onto the session's table and the title store is a pointer into the
    // session. The session must therefore outlive this input and keep its table in place until the
    // model has been built.
    AccuracyPageInput in;
    in.line = line;
    const auto& table = s.data.PAIR_TABLE;
    // Entry 0 of the table is no pair, so 40 pairs need the first 41 entries. A negative count is
    // taken as 0, and the table's own size is the upper limit.
    const std::size_t rows = std::min<std::size_t>(table.size(), std::size_t(std::max(0, s.data.PAIR_COUNT)) + 1);
    in.pairs = std::span(table).first(rows);
    in.reduced = s.outliers.EVAL_OUTLIERS_REMOVED;
    in.outlierList = s.outliers.EVAL_OUTLIER_LIST;
    in.outlierCount = s.outliers.EVAL_OUTLIER_COUNT;
    in.lambdaText = s.stats.LAMBDA_TEXT;
    in.residualSd = s.stats.RESIDUAL_SD;
    // The session's correlation and line belong to the full set of pairs. For reduced data they
    // stay unset, which makes the model use its own fit.
    if (!in.reduced) {
        in.engineR = s.calc.PEARSON_R;
        in.engineLsLine = std::array<double, 2>{s.calc.LS_INTERCEPT, s.calc.LS_SLOPE};
    }
    const records::ReportOptions& o = s.report;
    // The model reads these by position: X minimum, X maximum, X divisions, Y divisions, Y step.
    // The residual copies below keep the same order.
    in.diffCopies = {o.PRINT_DIFF_X_MIN, o.PRINT_DIFF_X_MAX, o.PRINT_DIFF_X_DIVISIONS, o.PRINT_DIFF_Y_DIVISIONS,
                     o.PRINT_DIFF_Y_STEP};
    in.residCopies = {o.PRINT_RESID_X_MIN, o.PRINT_RESID_X_MAX, o.PRINT_RESID_X_DIVISIONS, o.PRINT_RESID_Y_DIVISIONS,
                      o.PRINT_RESID_Y_STEP};
    const records::MainGraphSettings& g = s.mainGraph;
    in.scaleX = g.SCALE_X;
    in.scaleY = g.SCALE_Y;
    in.axisDivisions = g.AXIS_DIVISIONS;
    in.decimals = s.data.DECIMAL_PLACES;
    // Entry 0 is the minimum, 1 to 9 the ticks and 10 the maximum, the arrangement scatterTexts
    // returns as well.
    std::array<std::string, 11> xs, ys;
    xs[0] = g.X_MIN_TEXT, ys[0] = g.Y_MIN_TEXT;
    for (int j = 1; j <= 9; ++j)
        xs[std::size_t(j)] = g.X_TICK_TEXT[std::size_t(j)], ys[std::size_t(j)] = g.Y_TICK_TEXT[std::size_t(j)];
    xs[10] = g.X_MAX_TEXT, ys[10] = g.Y_MAX_TEXT;
    in.scatterXTexts = xs;
    in.scatterYTexts = ys;
    in.printFileName = o.PRINT_FILE_NAME;
    in.titleOnly = o.TITLE_ONLY;
    in.printGrid = o.PRINT_GRID;
    in.pointMarker = o.POINT_MARKER;
    in.markOutliers = o.MARK_OUTLIERS;
    in.lineLegend = o.PRINT_LINE_LEGEND;
    in.bootLegend = o.BOOT_LEGEND;
    in.bootLinesOption = o.BOOT_LINES_OPTION;
    in.accuracyOn = s.evalWindow.ACCURACY_SWITCH;
    in.dataName = s.data.DATA_NAME;
    in.titleFile = s.hdiPath();
    in.titleStore = &s.store;
    const records::BootResults& b = s.boot;
    in.replications = b.REPLICATIONS;
    in.bootSlopes = b.BOOT_SLOPES;
    in.bootIntercepts = b.BOOT_INTERCEPTS;
    in.slopeSe = b.SLOPE_SE, in.interceptSe = b.INTERCEPT_SE;
    in.slopeLower = b.SLOPE_LOWER, in.slopeUpper = b.SLOPE_UPPER;
    in.interceptLower = b.INTERCEPT_LOWER, in.interceptUpper = b.INTERCEPT_UPPER;
    return in;
}

// ------------------------------------------------------------------ model --

AccuracyPageModel accuracyPageModel(const AccuracyPageInput& in, const PageDevice& row)
{
    const Medium m = row.medium;
    const Layout l = layoutOf(in.line, m);
    const bool relation = in.line == AccuracyLine::Structural;
    const int d = in.decimals;

    AccuracyPageModel md;
    md.line = in.line;
    md.medium = m;
    md.titleOnly = in.titleOnly != 0;
    md.printFileName = in.printFileName;
    md.dataName = in.dataName;
    md.pointMarker = in.pointMarker;
    md.printGrid = in.printGrid;

    // The pairs are chosen first, since the fit, the tests and every figure below must rest on the
    // same set.
    const std::vector<Pair> pairs = pagePairs(in);
    const PageFit pf = pageFit(pairs, in, m);
    const stats::LineFit& f = pf.fit;
    const stats::LineTests tests = stats::lineTests(f);
    const files::TitleRead title = readTitles(in.titleStore, in.titleFile);

    AccuracyFigures& fig = md.figures;
    const int n = int(pairs.size());
    fig.count = n;
    // The two flags are set for reduced data alone. For the full set they stay empty, and
    // keepAccuracyWrites then leaves the matching results untouched.
    if (in.reduced) {
        fig.lsSyxUnavailable = n < 3;
        fig.demingSyxUnavailable = !f.DEMING_SYX_AVAILABLE;
    }
    // The page's line: the structural relationship, or least squares (on a
    // preview of all pairs the engine's own line is drawn).
    if (relation) {
        fig.lineAvailable = f.DEMING_LINE_AVAILABLE;
        fig.intercept = f.DEMING_INTERCEPT, fig.slope = f.DEMING_SLOPE;
    } else {
        fig.lineAvailable = f.LS_LINE_AVAILABLE;
        fig.intercept = f.LS_INTERCEPT, fig.slope = f.LS_SLOPE;
        // The line drawn and the residuals then use the session's coefficients, while the panel
        // still prints those of this page's fit. Whether a line exists is decided by the fit in
        // either case.
        if (m == Medium::Preview && !in.reduced && in.engineLsLine) {
            fig.intercept = (*in.engineLsLine)[0], fig.slope = (*in.engineLsLine)[1];
            fig.lsLine = *in.engineLsLine;
        } else if (fig.lineAvailable) {
            fig.lsLine = std::array<double, 2>{fig.intercept, fig.slope};
        }
    }

    // The bytes of the X maximum text, which set the depth of the scatter's labels.
    const std::array<std::string, 11> xTexts = scatterTexts(in.scatterXTexts, in.scaleX, d, true, m);
    const std::array<std::string, 11> yTexts = scatterTexts(in.scatterYTexts, in.scaleY, d, false, m);
    const int maxBytes = (m == Medium::Paper && md.titleOnly) ? 0 : cp932::byteLength(numeric::trim(xTexts[10]));
    const double scatterBottom = l.scatter.b;
    // The scatter's X labels are turned, so longer ones reach further down and push the axis title
    // and legends with them. On a preview a maximum of 5 bytes gives 420 + 5 * 5 = 445.
    const double depth = scatterBottom + l.depthPerByte * maxBytes;

    // The title lines stand where they stand on the full page.
    const files::TitleTripleFields tf = files::titleTripleFields(relation ? 7 : 8);
    md.titleLine1 = title.fields[std::size_t(tf.LINE1 - 1)];
    md.titleLine2 = title.fields[std::size_t(tf.LINE2 - 1)];
    md.titleSize = title.fields[std::size_t(tf.FONT_SIZE - 1)];
    md.titleX = l.titleCentre;
    // Three units per byte here, not depthPerByte. A 5-byte maximum on the structural preview puts
    // the title at 420 + 15 + 90 = 525.
    md.titleY = l.titleBase + 3 * maxBytes + l.titleAdd;

    // Figures, plots and panel are not computed beyond this point. Code that uses them has to look
    // at titleOnly first, as keepAccuracyWrites and drawAccuracyPage do.
    if (md.titleOnly) return md;

    // Per pair: mean, Y - X, relative difference; the screen and the guides.
    fig.mean.assign(std::size_t(n), 0);
    // The three lists are sized before differencePass receives them, one entry per pair.
    fig.diff.assign(std::size_t(n), 0);
    fig.rel.assign(std::size_t(n), 0);
    const stats::DiffPass pass = stats::differencePass(pairs, fig.mean, fig.diff, fig.rel);
    fig.meanRel = pass.meanRel;
    // Marks need the accuracy switch, the full set of pairs and the option together. The screening
    // below runs regardless, so the number found is reported even when no point is marked.
    const bool marking = in.accuracyOn && !in.reduced && in.markOutliers > 0;
    const stats::RelDiffScreen screen = stats::relDiffScreen(fig.rel, pass.fourMeanRel);
    fig.outliersFound = screen.count;
    fig.flagged.assign(std::size_t(n), 0);
    // The target has one entry per pair and is not enlarged by the copy, so the screen must not
    // return more flags than there are pairs.
    if (marking) std::copy(screen.flagged.begin(), screen.flagged.end(), fig.flagged.begin());
    // The mask is dereferenced without a test inside guide, so d has to be checked here. With no
    // pairs both guides stay unset.
    if (n >= 1 && d >= 0 && d <= 4) {
        // Rounds to one decimal more than the data, formats the result and reads it back, so that
        // the guide is exactly the number its text shows.
        const auto guide = [&](double v) {
            return numeric::readValue(numeric::formatPicture(numeric::roundR(v, d + 1), *numeric::guideMask(d)),
                                      numeric::Overflow::SignedInfinity);
        };
        // The extremes start at 0.
        fig.xGuide = guide(std::max(0.0, pass.meanMax));
        // The larger distance from zero on either side. Differences from -3.2 to 1.5 give 3.2,
        // which a symmetric Y axis has to reach.
        fig.yGuide = guide(std::max(std::fabs(std::max(0.0, pass.diffMax)), std::fabs(std::min(0.0, pass.diffMin))));
    }
    if (relation && fig.lineAvailable) fig.demingLine = std::array<double, 2>{fig.intercept, fig.slope};
    if (!relation && f.DEMING_LINE_AVAILABLE)
        fig.demingLine = std::array<double, 2>{f.DEMING_INTERCEPT, f.DEMING_SLOPE};

    // The difference plot.
    const double sx1 = in.scaleX[1], sx3 = in.scaleX[3];
    const auto& dc = in.diffCopies;
    SymmetricPlot& da = md.difference;
    // With the same X limits as the scatter below, the plot needs no limits of its own. Any
    // difference raises it and has them written under it. The numbers are compared, not the texts.
    da.raised = numeric::readValue(dc[1], numeric::Overflow::SignedInfinity) != sx3 ||
                numeric::readValue(dc[0], numeric::Overflow::SignedInfinity) != sx1;
    // The box comes before the labels and the plot, because all the helpers below place things by
    // its corners.
    setBox(da, da.raised ? l.diffRaised : l.diffLower);
    placeEndLabels(da, dc[0], dc[1], d, l.diffEndGap, l);
    const double diffStep = numeric::readValue(dc[4], numeric::Overflow::SignedInfinity);
    // The X limits are rounded to the data's decimals, the Y step is not. A step of 0.5 with 4
    // divisions gives a half range of 2, so the plot runs from -2 to 2.
    const AxisCopies diffAxis{numeric::roundR(numeric::readValue(dc[0], numeric::Overflow::SignedInfinity), d),
                              numeric::roundR(numeric::readValue(dc[1], numeric::Overflow::SignedInfinity), d),
                              divisionsOf(dc[2]),
                              divisionsOf(dc[3]),
                              diffStep,
                              diffStep * divisionsOf(dc[3])};
    const auto diffLabels = levelTexts(diffStep, d);
    placeLabels(da, diffAxis, l, diffLabels);
    placePlot(da, diffAxis, l, row, in.printGrid, in.pointMarker, false,
              std::span<const double>(fig.mean).first(std::size_t(n)),
              std::span<const double>(fig.diff).first(std::size_t(n)), fig.flagged, 0);
    // The title gap, from the bottom label of ten divisions on a preview and
    // from the bottom label printed on paper.
    const int yDiv = diffAxis.yDivisions;
    // Index 0 is level -10, and index 10 - D is level -D. On paper, counts without level labels
    // give an empty text, which leaves the fixed part of the gap alone.
    const std::string gapLabel = !l.gapFromDivisions ? diffLabels[0]
                                 : (yDiv == 4 || yDiv == 6 || yDiv == 8 || yDiv == 10)
                                     ? diffLabels[std::size_t(10 - yDiv)]
                                     : std::string();
    // Ten units per byte of the label. On a preview "-2.0" gives 10 * 4 + 10 = 50, so the title
    // stands at 290 - 50 = 240.
    const double gap = 10.0 * cp932::byteLength(numeric::trim(gapLabel)) + l.gapAdd;
    // Also used for the residual title and the scatter's Y title, so the three stand in one column
    // whatever the width of their own labels.
    const double titleX = da.left - gap;
    da.title.push_back({titleX, da.top + (da.bottom - da.top) / 2 + l.diffTitleDy, "差"});

    // The standardized residuals.
    const auto& rc = in.residCopies;
    SymmetricPlot& rb = md.residual;
    // The residual plot follows the difference plot upward even when its own limits match, because
    // the raised plot below it takes up the space. It then writes its limits too.
    rb.raised = da.raised || numeric::readValue(rc[1], numeric::Overflow::SignedInfinity) != sx3 ||
                numeric::readValue(rc[0], numeric::Overflow::SignedInfinity) != sx1;
    setBox(rb, rb.raised ? l.residRaised : l.residLower);
    placeEndLabels(rb, rc[0], rc[1], d, l.residEndGap, l);
    const double rawStep = numeric::readValue(rc[4], numeric::Overflow::SignedInfinity);
    // Marks and labels use the rounded step, but the half range below uses the raw one. A step of
    // 0.24 at one decimal with 4 divisions puts marks every 0.2 inside a range of 0.96.
    const double residStep = numeric::roundR(rawStep, d);
    const AxisCopies residAxis{numeric::readValue(rc[0], numeric::Overflow::SignedInfinity),
                               numeric::readValue(rc[1], numeric::Overflow::SignedInfinity),
                               divisionsOf(rc[2]),
                               divisionsOf(rc[3]),
                               residStep,
                               rawStep * divisionsOf(rc[3])};
    placeLabels(rb, residAxis, l, levelTexts(residStep, d));
    std::vector<double> residX, residY;
    // Without a line both lists stay empty, and the plot shows its frame and marks with no points.
    if (fig.lineAvailable) {
        const double a = fig.intercept, b = fig.slope;
        const long double lambda = numeric::lambdaValue(in.lambdaText);
        // The least squares page divides by the residual deviation of its own fit when there are
        // at least three pairs, and otherwise falls back on the value from the session.
        const long double sd = (!relation && n >= 3 && f.LS_SYX_AVAILABLE) ? f.LS_SYX : in.residualSd;
        for (int i = 0; i < n; ++i) {
            const long double x = pairs[std::size_t(i)][0], y = pairs[std::size_t(i)][1];
            long double px = x, e = 0;
            if (relation) {
                // The point is carried onto the line, weighted by lambda, and that X is its place
                // on the axis. With a = 0, b = 1 and lambda = 1, the pair (10, 12) gives q = 2 and
                // px = (12 + 10) / 2 = 11.
                const long double q = static_cast<long double>(b) * b + lambda;
                px = (b * y + lambda * x - static_cast<long double>(b) * a) / q;
                // The distance from the line is scaled by the root of q and by the X error
                // deviation. For the pair above it is 2 / 1.414 = 1.414 before the last division.
                // Without a usable variance the residual stays 0.
                if (pf.xErrorVar > 0)
                    e = ((y - a) - b * x) / std::sqrt(q) / std::sqrt(static_cast<long double>(pf.xErrorVar));
            } else if (sd != 0) {
                // The vertical distance from the line in residual deviations. The test before it
                // keeps a deviation of 0 from being divided by, and such residuals stay 0.
                e = (y - a - b * x) / sd;
            }
            residX.push_back(double(px));
            residY.push_back(double(e));
        }
    }
    placePlot(rb, residAxis, l, row, in.printGrid, in.pointMarker, true, residX, residY, fig.flagged, l.residXPlus);
    const char* residTitle[5] = {"標", "準", "化", "残", "差"};
    for (int k = 0; k < 5; ++k)
        rb.title.push_back(
            {titleX, rb.top + (rb.bottom - rb.top) / 2 + l.residTitleDy[std::size_t(k)], residTitle[k]});

    // The scatter plot: the frame, the dotted grid and the ticks at whole
    // steps of the box, the replicate lines, the page's line, the frame
    // again, the points whose centre lies in the box.
    ScatterPlot& sc = md.scatter;
    const Box& sb = l.scatter;
    const double w = sb.r - sb.l, h = sb.b - sb.t;
    // Limits the divisions to 0..100. With 0 the grid and ticks are left out, and
    // scatterLabelEvery gives no labels, so nothing divides by D.
    const int D = std::clamp(in.axisDivisions, 0, kMostDivisions);
    md.replicateLinesShown = relation && in.bootLinesOption == 2;
    {
        using Step = present::plot::scatter::Step;
        present::plot::scatter::PlotRow r;
        r.box = {sb.l, sb.t, sb.r, sb.b};
        r.steps = {{Step::Frame, 2.0}};
        if (D > 0) {
            if (in.printGrid > 0) r.steps.push_back(Step::Grid);
            r.steps.push_back(Step::Ticks);
            // The replicate lines run over the ticks and the frame, so both are drawn again after
            // them and before the page's own line.
            if (md.replicateLinesShown)
                r.steps.insert(r.steps.end(), {Step::Replicate, Step::Ticks, {Step::Frame, l.scatterTickWidth}});
        } else if (md.replicateLinesShown) {
            r.steps.insert(r.steps.end(), {Step::Replicate, {Step::Frame, l.scatterTickWidth}});
        }
        r.steps.insert(r.steps.end(), {Step::Structural, {Step::Frame, 2.0}});
        r.frameColour = present::plot::palette::black();
        present::plot::AxesStyle& a = r.axes;
        a.placement = present::plot::Placement::Stepped;
        a.drawFrame = false;
        a.grid = present::plot::GridKind::Dots;
        a.gridColour = present::plot::palette::gray();
        a.gridWidth = 0;
        a.rowsFromTop = true;
        a.ticks = true;
        a.tickTo = 3;
        a.tickWidth = l.scatterTickWidth;
        a.tickAtLast = a.yTickAtOrigin = l.scatterTicksToEdges;
        r.lineRule = present::plot::scatter::LineRule::EdgeMoved;
        r.lineInclusive = l.lineEndInclusive;
        r.structural = {present::plot::palette::black(), platform::PenStyle::Solid, 1.0};
        r.replicate = {l.replicateColour, l.replicateStyle, 0.0};
        r.pointRule = present::plot::scatter::PointRule::FlooredInBox;
        r.pointWidth = 0;

        present::plot::scatter::Input si;
        si.scale = {sx1, sx3, in.scaleY[1], in.scaleY[3], D};
        if (md.replicateLinesShown) {
            // The replicate lists start at entry 1, so each holds one value less than its size.
            // The sizes become int before the subtraction, and an empty list gives -1 and no
            // lines. The shortest of the three counts wins.
            const int lines =
                std::min({in.replications, int(in.bootSlopes.size()) - 1, int(in.bootIntercepts.size()) - 1});
            for (int k = 1; k <= lines; ++k)
                si.replicates.push_back({in.bootIntercepts[std::size_t(k)], in.bootSlopes[std::size_t(k)], true});
        }
        si.structural = {fig.intercept, fig.slope, fig.lineAvailable};
        si.pairs = std::span<const present::plot::DataPair>(pairs.data(), std::size_t(std::max(0, n)));
        // A view of the flags as char, not a copy, cut to the number of pairs. fig.flagged must
        // keep its storage until build has returned.
        si.flagged = std::span<const char>(reinterpret_cast<const char*>(fig.flagged.data()),
                                           std::min(fig.flagged.size(), si.pairs.size()));
        const present::plot::MarkerStyle plain = present::plot::reportMarker(in.pointMarker, row.marker);
        si.markers = {plain, present::plot::asOutlier(plain)};
        // Added as the last step, so the points lie over the frame and all lines.
        if (plain.kind != present::plot::MarkerKind::None) r.steps.push_back(Step::Points);
        sc.plot = present::plot::scatter::build(si, r);
    }
    if (const int every = scatterLabelEvery(D)) {
        // On a preview with 8 divisions the labels stand at 0, 2, 4, 6 and 8. The one at 2 is
        // placed at 290 + 2 * 160 / 8 - 6 = 324.
        for (int j = 0; j <= D; j += every) {
            const std::string& t = j == 0 ? xTexts[0] : (j == D && D != 4) ? xTexts[10] : xTexts[std::size_t(j)];
            sc.xLabels.push_back({sb.l + j * w / D + l.xLabelDx, sb.b + l.xLabelDy, labelField(t).toStdString()});
        }
        for (int j = D; j >= 0; j -= every) {
            const std::string& t = j == 0 ? yTexts[0] : j == D ? yTexts[10] : yTexts[std::size_t(j)];
            // The top label has its own offset and is measured from the top edge. The others count
            // down by whole divisions.
            const double y = j == D ? sb.t + l.yTopDy : sb.t + (D - j) * h / D + l.yLabelDy;
            sc.yLabels.push_back({sb.l + l.yLabelDx, y, t});
        }
    }

    // Axis titles and legends.
    const double cy = sb.t + h / 2, cx = sb.l + w / 2;
    const char* yTitle[3] = {"被", "検", "法"};
    for (int k = 0; k < 3; ++k) md.axisTitles.push_back({titleX, cy + l.yTitleDy[std::size_t(k)], yTitle[k]});
    md.axisTitles.push_back({cx + l.xTitleDx, depth + l.xTitleDy, "比較対照法"});
    const bool bootLegend = relation && in.bootLegend > 0 && in.bootLinesOption == 2;
    // Holds whenever the bootstrap legend is written, so both legend lines then start at the same
    // X: 450 - 140 = 310 on a preview. The shorter offset serves a line legend that stands alone.
    const bool fullOffset = relation && !(in.bootLegend == 0 || in.bootLinesOption == 1);
    const double offset = fullOffset ? l.legendFull : l.legendShort;
    // Stays 0 when the line legend is off, and the bootstrap legend then moves up into the first
    // place.
    double step = 0;
    if (in.lineLegend == 1) {
        const double y = depth + l.legendSampleDy;
        md.lineSample = std::array<double, 4>{sb.r - offset, y, sb.r - offset + 40, y};
        md.legendTexts.push_back(
            {sb.r - offset + 40, depth + l.legendTextDy, relation ? " 直線関係式" : " 直線回帰式"});
        step = l.legendStep;
    }
    if (bootLegend) {
        const double y = depth + l.legendSampleDy + step;
        md.bootSample = std::array<double, 4>{sb.r - l.legendFull, y, sb.r - l.legendFull + 40, y};
        md.legendTexts.push_back(
            {sb.r - l.legendFull + 40, depth + l.legendTextDy + step, " ブートストラップ・サンプル"});
    }

    buildPanel(md, in, l, pf, tests, title.fields);
    return md;
}

// ----------------------------------------------------------------- writes --

void keepAccuracyWrites(PageWriteBack& out, const AccuracyPageModel& m)
{
    // Copies the model's figures to the record the caller applies. An optional figure that was not
    // computed is skipped, so whatever the record already held for it remains.
    const AccuracyFigures& f = m.figures;
    if (f.lsSyxUnavailable) out.lsSyxUnavailable = *f.lsSyxUnavailable;
    if (f.demingSyxUnavailable) out.demingSyxUnavailable = *f.demingSyxUnavailable;
    if (f.lsLine) out.lsLine = LinePair{(*f.lsLine)[0], (*f.lsLine)[1]};
    // A page of titles alone has no difference figures. Going on would replace the stored ones
    // with empty lists and a count of 0.
    if (m.titleOnly) return;
    const auto rows = [n = std::size_t(f.count)](const std::vector<double>& v) {
        return std::vector<double>(v.begin(), v.begin() + std::ptrdiff_t(n));
    };
    out.pairMean = rows(f.mean);
    out.pairDiff = rows(f.diff);
    out.relDiff = rows(f.rel);
    if (f.xGuide) out.diffXGuide = *f.xGuide;
    if (f.yGuide) out.diffYGuide = *f.yGuide;
    out.outliersFound = f.outliersFound;
    if (f.demingLine) out.demingLine = LinePair{(*f.demingLine)[0], (*f.demingLine)[1]};
}

// ---------------------------------------------------------------- drawing --

namespace {

// Writes in the font and colour in force, so a caller has to set both first.
void drawTexts(platform::Canvas& c, const std::vector<PlacedText>& texts)
{
    for (const PlacedText& t : texts) c.text(t.x, t.y, QString::fromStdString(t.text));
}

// Leaves the given width set on the canvas. drawPanel puts it back to 0 before it draws the thin
// rules.
void frame(platform::Canvas& c, double l, double t, double r, double b, double width)
{
    c.setDrawWidth(width);
    c.box(l, t, r, b, present::plot::palette::black());
}

// Paints one symmetric plot with its labels and title. Each group of texts sets its own font and
// colour and relies on nothing left by the step before, and the thin pen is restored at the end
// for the next plot.
void drawSymmetric(platform::Canvas& c, const PageDevice& row, const SymmetricPlot& p)
{
    if (!p.endLabels.empty()) {
        c.setFont(present::plot::gothic(), row.fontOf(TextRole::TickLabel));
        c.setTextColour(present::plot::palette::black());
        drawTexts(c, p.endLabels);
    }
    present::plot::symmetric::draw(c, p.plot);
    if (!p.yLabels.empty()) {
        c.setFont(present::plot::gothic(), row.fontOf(TextRole::TickLabel));
        c.setTextColour(present::plot::palette::black());
        drawTexts(c, p.yLabels);
    }
    c.setFont(present::plot::mincho(), row.fontOf(TextRole::AxisTitle));
    c.setTextColour(present::plot::palette::black());
    drawTexts(c, p.title);
    c.setDrawWidth(0);
}

void drawScatter(platform::Canvas& c, const PageDevice& row, const AccuracyPageModel& m)
{
    const ScatterPlot& s = m.scatter;
    present::plot::scatter::draw(c, s.plot);
    if (!s.xLabels.empty() || !s.yLabels.empty()) {
        c.setFont(present::plot::gothic(), row.fontOf(TextRole::TickLabel));
        c.setTextColour(present::plot::palette::black());
        // The X labels are drawn turned and the Y labels level, which is why the two lists are
        // kept apart in the model.
        for (const PlacedText& t : s.xLabels)
            c.turnedText(t.x, t.y, QString::fromStdString(t.text), present::plot::palette::black());
        drawTexts(c, s.yLabels);
    }
}

void drawRules(platform::Canvas& c, const std::vector<PanelRule>& rules)
{
    for (const PanelRule& r : rules)
        c.line(r.x1, r.y1, r.x2, r.y2, present::plot::palette::black(), platform::PenStyle::Solid);
}

// The heavy frame comes first, then the thin rules and the texts. The lists for the third level
// are empty when no such level is given, so they need no test here.
void drawPanel(platform::Canvas& c, const PageDevice& row, const AccuracyPanel& p)
{
    c.setFont(present::plot::mincho(), row.fontOf(TextRole::PanelText));
    c.setTextColour(present::plot::palette::black());
    frame(c, p.left, p.top, p.right, p.bottom, 2);
    drawTexts(c, {p.note});
    c.setDrawWidth(0);
    drawRules(c, p.rules);
    drawTexts(c, p.rows);
    drawRules(c, p.level3Rules);
    drawTexts(c, p.level3Rows);
}

}  // namespace

// Paints a finished model and computes no figures. The layout is looked up again from the model's
// line and medium, for the bootstrap sample's pen and the spacing of the title block, so it
// matches the one the model was built with.
void drawAccuracyPage(platform::Canvas& c, const PageDevice& row, const AccuracyPageModel& m)
{
    const Layout l = layoutOf(m.line, m.medium);
    c.setDrawWidth(0);
    c.setDrawStyle(platform::PenStyle::Solid);
    if (m.medium == Medium::Paper) c.setFont(present::plot::mincho(), row.fontOf(TextRole::FileName));
    drawFileNameLine(c, row, m.printFileName, m.dataName);
    if (!m.titleOnly) {
        drawSymmetric(c, row, m.difference);
        drawSymmetric(c, row, m.residual);
        drawScatter(c, row, m);
        c.setFont(present::plot::mincho(), row.fontOf(TextRole::AxisTitle));
        c.setTextColour(present::plot::palette::black());
        drawTexts(c, m.axisTitles);
        // Each sample line is stored together with its text, so an empty list of texts means there
        // are no samples either.
        if (!m.legendTexts.empty()) {
            c.setFont(present::plot::mincho(), row.fontOf(TextRole::Legend));
            c.setDrawWidth(0);
            if (const auto& t = m.lineSample)
                c.line((*t)[0], (*t)[1], (*t)[2], (*t)[3], present::plot::palette::black(),
                       platform::PenStyle::Solid);
            if (const auto& t = m.bootSample)
                c.line((*t)[0], (*t)[1], (*t)[2], (*t)[3], l.bootSampleColour, l.bootSampleStyle);
            drawTexts(c, m.legendTexts);
        }
        drawPanel(c, row, m.panel);
    }
    TitleBlockRow title;
    title.anchor = TitleBlockRow::Anchor::Centre;
    title.x = m.titleX, title.y = m.titleY;
    title.perByte = l.titlePerByte, title.gap = l.titleGap;
    drawTitleBlock(c, {m.titleLine1, m.titleLine2, m.titleSize}, title);
    c.setDrawWidth(0);
}

// Draws the page on screen and returns what it computed. The session is const here, so storing the
// results is left to the caller.
PageWriteBack drawAccuracyPreview(platform::Canvas& c, const PageDevice& row, const records::Session& s,
                                  AccuracyLine line)
{
    c.fullView();
    c.setDrawWidth(0);
    PageWriteBack out;
    // The page's prologue runs before the model is built and may record results in out.
    // keepAccuracyWrites adds the page's own afterwards.
    startPage(c, row, s, pageSlot(line == AccuracyLine::Structural ? 7 : 8)->prologue, out);
    const AccuracyPageModel m = accuracyPageModel(accuracyInput(s, line), row);
    keepAccuracyWrites(out, m);
    // The divisions read again after the model has taken them.
    if (auto divisions = mainDivisionsReadAgain(s)) out.mainDivisions = std::move(divisions);
    drawAccuracyPage(c, row, m);
    return out;
}

// Prints the page from an input that has already been gathered. The figures computed on the way
// are not handed back, unlike those of a preview.
bool printAccuracyPage(const AccuracyPageInput& in, QWidget* dialogOwner)
{
    const int page = in.line == AccuracyLine::Structural ? 7 : 8;
    const PageDevice row = pageDevice(page, Medium::Paper, 2, 1);
    // The model is built inside the job's callback, which holds the input and the device row by
    // reference. Both must stay alive until it has run.
    return runPrintJob(dialogOwner, paperSetup(row, in.dataName), [&](platform::Canvas& c) {
        c.setFont(present::plot::mincho(), row.fontOf(TextRole::FileName));
        drawAccuracyPage(c, row, accuracyPageModel(in, row));
    });
}

}  // namespace present::pages::accuracy

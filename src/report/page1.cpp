/*
 * Draws report page 1: a difference plot, a residual plot and a scatter plot in one column, with
 * figures, statistics and titles beside and below them. The same steps serve preview and paper;
 * what differs sits in two layout tables that the steps consult. drawPage1 makes a Page1 and runs
 * the prologue first, since it fills the statistics, marker and anchor that later steps read. The
 * difference plot must come before the other two, because it leaves them the outlier flags in dw
 * and leaves the residual title its label indent.
 */
#include "report/report_pages.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "numeric/cp932.h"
#include "numeric/number_format.h"
#include "numeric/rounding.h"
#include "numeric/text.h"
#include "plot/axes.h"
#include "plot/calc_text.h"
#include "plot/graph_plots.h"
#include "plot/line_clip.h"
#include "plot/markers.h"
#include "report/page_frame.h"
#include "report/page_labels.h"
#include "report/page_numbers.h"
#include "report/page_prologue.h"
#include "report/title_block.h"
#include "stats/graph_figures.h"

namespace report {

namespace {

using plat::Colour;
namespace pal = plat::pal;

const QString kMincho = QStringLiteral("ＭＳ 明朝");
const QString kGothic = QStringLiteral("ＭＳ ゴシック");

Colour black() { return Colour::entry(pal::Black); }
QString q(const std::string& s) { return QString::fromStdString(s); }

// Everything of page 1 that differs between the preview and paper: places,
// sizes and pens. A preview measures in window pixels with fonts by pixel
// height; paper in 1/1000 inch with fonts in points.
struct Page1Layout {
    double base;                 // the column base
    double left, right;          // the plot column
    // Entry 0 is the top and 1 the bottom. The two plots trade bands on sameX: with it the preview
    // puts the residual box at 55 to 145 and the difference box below it at 160 to 250; without it
    // the difference box is at 45 to 135 and the residual box at 160 to 250.
    double diffLower[2], diffUpper[2];    // top, bottom of the difference box by band
    double residUpper[2], residLower[2];  // and of the residual box
    double scatter[2];
    // X end labels of the difference plot (upper band only).
    double endSize, endShiftPoint, endShiftPlain, endDy;
    double zeroWidth, frameWidth;
    double xTickWidth, xTickLength, crossTick;
    double yTickWidth, yTickLength;
    double labelSize, labelDx, labelDy;  // symmetric Y labels and scatter Y numbers
    // Turned titles of the small plots: x = L - titleDx (- the label indent
    // on paper); y from the box top (preview) or its middle (paper).
    double plotTitleSize, titleDx;
    bool titleFromMiddle, titleAfterLabels;
    double diffTitleDyDuplicates, diffTitleDyPlain, residTitleDy;
    // Text blocks: anchor A = R + (R - L) / 2 - anchorBack, lines at
    // A + lineIndent, `pitch` apart.
    double anchorBack, lineIndent, pitch, blockSize, verdictSize;
    double markSize, hatSize;
    QPointF sMark, vMark, hat;  // from (x0, box top)
    // Outlier legend: dot and text from (A, box top) or (A, box bottom).
    double legendRadius;
    bool legendFromBottom;
    QPointF legendDot, legendText;
    bool clip;  // preview: plots clipped; paper: points outside skipped
    // Ellipse.
    bool ellipseFirst;
    // Step and count belong together: 129 points at 0.05 and 1281 at 0.005 both span 6.4, so a
    // finer step needs more points to cover the same span.
    double ellipseWidth, ellipseStep;
    int ellipsePoints;
    // Scatter grid and ticks.
    plot::GridKind scatterGrid;
    plot::Placement scatterPlacement;
    bool gridColumnsFirst, ticksToFarCorner;
    double scatterTickWidth, scatterTickLength;
    double lsWidth, structuralWidth;
    plat::PenStyle structuralStyle;
    // Scatter numbers and titles.
    double numberSize, xNumberDx, xNumberDy, yNumberDy;
    double scatterTitleSize, titlePerByte;
    double yTitleDx, yTitleMaxBytes, yTitleDy;  // x = L - yTitleDx - yTitleMaxBytes * mY
    double xTitleDx, xTitleMaxBytes, xTitleDy;  // y = B + xTitleMaxBytes * mX + xTitleDy
    std::string syx2Caption;
    // Line legend from R and B.
    double sampleFrom, sampleTo, solidDy, dashedDy, solidSampleWidth;
    double legendTextDx, solidTextDy, dashedTextDy;
    // Ellipse legend from R and B.
    QPointF ellipseLegendCentre, ellipseLegendText;
    double ellipseLegendRadius;
    Colour ellipseColour;
    // Title lines.
    double titleX, titleDy, titleMaxBytes;
    std::array<double, 3> titleGap;
};

// The values are matched to the fields of Page1Layout by position alone. A field added or moved
// there needs the same change in both tables; between neighbours of one type a slip still compiles
// and shifts the numbers after it.
const Page1Layout kPreview{
    280, 360, 530, {160, 250}, {45, 135}, {55, 145}, {160, 250}, {265, 435},
    12, 50, 45, 7,
    0, 2,
    0, 4, 2,
    0, 3,
    12, -82, -5,
    12, 70, false, false, 80, 75, 91,
    70, 15, 16, 12, 10,
    10, 24, {77, 18}, {64, 34}, {95, 45},
    2, false, {20, 98}, {30, 93},
    true,
    false, 0, 0.05, 129,
    plot::GridKind::Dots, plot::Placement::Fractional, false, true, 2, 3,
    1, 1, plat::PenStyle::Dotted,
    12, -6, 125, -6,
    14, 7, 70, 0, 0, 0, 3.5, 30,
    "Syx'＝ ",
    30, 80, -35, -19, 0, 80, -41, -25,
    {55, -4}, {80, -9}, 25, Colour::entry(pal::Teal),
    300, 92, 0, {17, 15, 13},
};

const Page1Layout kPaper{
    900, 1700, 5100, {3200, 5000}, {1000, 2800}, {1100, 2900}, {3200, 5000}, {5300, 8700},
    10, 580, 520, 70,
    10, 20,
    10, 50, 25,
    10, 50,
    10, -970, -65,
    10, 400, true, true, 420, 350, 550,
    1400, 150, 200, 10, 10,
    8, 20, {890, 230}, {750, 430}, {1120, 590},
    20, true, {200, -150}, {300, -210},
    false,
    true, 1, 0.005, 1281,
    plot::GridKind::Line, plot::Placement::FlooredScale, true, false, 10, 50,
    10, 0, plat::PenStyle::Dashed,
    10, -70, 1450, -65,
    12, 70, 400, 100, 70, 40, 60, 300,
    "Syx' ＝ ",
    300, 800, -350, -190, 10, 800, -420, -260,
    {550, -30}, {800, -90}, 250, Colour::entry(pal::Black),
    400, 800, 60, {200, 200, 200},
};

const Page1Layout& layoutOf(const PageDevice& d) { return d.medium == Medium::Preview ? kPreview : kPaper; }

// Length in CP932 bytes, where a full-width character counts 2 and an ASCII one 1, so with the
// fixed-pitch faces used here it serves as the text's width in half columns.
int bytes(const std::string& s) { return cp932::byteLength(num::trim(s)); }

// Everything the drawing steps share.
struct Page1 {
    plat::Canvas& c;
    const PageDevice& dev;
    korvel::Session& s;
    const Page1Layout& L;
    stats::PageStatistics st;
    DifferenceWork dw;
    int d = 0;
    bool sameX = false;
    bool duplicates = false;
    bool markRed = false;  // outliers shown in red
    plot::MarkerStyle marker;
    double anchor = 0;     // A
    int indent = 0;        // paper: room of the lowest difference label

    double x0() const { return anchor + L.lineIndent; }

    // Both symmetric plots get their styles here, so a change shows in the two of them; the box
    // and the texts placed from it are what differs. The residual plot uses the box, ticks, grid
    // and labels and does not draw the figures.
    plot::SymmetricRow symmetricRow(double top, double bottom) const
    {
        plot::SymmetricRow r;
        r.box = {L.left, top, L.right, bottom};
        r.bottomTick = L.xTickLength;
        r.crossTick = L.crossTick;
        r.leftTick = L.yTickLength;
        r.labels.face = kGothic;
        r.labels.size = L.labelSize;
        r.labels.yDx = L.labelDx;
        r.labels.yDy = L.labelDy;
        r.tickWidth = L.yTickWidth;
        r.gridWidth = 0;
        r.grid = s.report.PRINT_GRID > 0;
        r.gridStyle = plat::PenStyle::Dotted;
        r.labelSet = plot::LevelLabels::Page1;
        r.zeroLimitOnLine = true;
        r.skipOutsideBox = !L.clip;
        plot::SymmetricTexts& t = r.texts;
        t.face = kMincho;
        t.textSize = L.blockSize;
        t.figuresAt = {x0(), top};
        t.figureStep = L.pitch;
        // The marks belong to lines of the figure block, so their offsets hang on the pitch: in
        // the preview the lines are 16 apart, the S mark at 18 falls on the second line and the V
        // mark at 34 on the third. Changing pitch, blockSize or a caption moves the text but not
        // the marks.
        t.sMarkAt = QPointF(x0(), top) + L.sMark;
        t.vMarkAt = QPointF(x0(), top) + L.vMark;
        t.hatAt = QPointF(x0(), top) + L.hat;
        t.markSize = L.markSize;
        t.hatSize = L.hatSize;
        t.figureCaptions = {QStringLiteral("差の絶対値の平均値："), QStringLiteral("群内平方和(Ｓ )："),
                            QStringLiteral("誤差分散(Ｖ )："), QStringLiteral("標準偏差(精密度:σ)：")};
        t.sigmaColour = black();
        const double from = L.legendFromBottom ? bottom : top;
        t.legendMarkerAt = QPointF(anchor, from) + L.legendDot;
        t.legendTextAt = QPointF(anchor, from) + L.legendText;
        t.legendRadius = L.legendRadius;
        t.legendSize = 10;
        t.legendOutline = Colour::entry(pal::Red);
        return r;
    }

    void prologue();
    void ellipse();
    plot::SymmetricRow differencePlot();
    void differenceTitle(const plot::SymmetricRow& row);
    void precisionBlock(const plot::SymmetricRow& row);
    void differencePoints(const plot::SymmetricRow& row, double xlo, double xhi, double limit);
    void differenceLabels(const plot::SymmetricRow& row, double step, int divisions);
    void summary(double top);
    void residualPlot();
    void scatter();
    void scatterTexts();
    void statistics();
    void titleLines();

    plot::PlotBox scatterBox() const { return {L.left, L.scatter[0], L.right, L.scatter[1]}; }
    plot::ScatterScale scatterScale() const
    {
        const korvel::MainGraphSettings& g = s.mainGraph;
        return {g.SCALE_X[1], g.SCALE_X[3], g.SCALE_Y[1], g.SCALE_Y[3], g.AXIS_DIVISIONS};
    }
    std::array<plot::MarkerStyle, 2> markers() const { return {marker, plot::asOutlier(marker)}; }
    std::span<const char> redFlags() const
    {
        // An empty span means that no point is flagged. Otherwise it looks into dw.outlier, whose
        // entries go with the points by position, so the plots must list their points in the order
        // of st.pairs.
        return markRed ? std::span<const char>(dw.outlier) : std::span<const char>();
    }
};

void Page1::prologue()
{
    // preparePage runs first because the statistics are taken from its result; writePageStatistics
    // then puts them into the session as well.
    st = pageStatistics(s, preparePage(s));
    writePageStatistics(s, st, {true, true});
    d = s.data.DECIMAL_PLACES;
    sameX = diffScaleIsMain(s);
    duplicates = s.graphWindow.PRECISION_MODE > 0;
    markRed = duplicates && !s.outliers.GRAPH_OUTLIERS_REMOVED && s.report.MARK_OUTLIERS > 0;
    marker = plot::reportMarker(s.report.POINT_MARKER, dev.marker);
    // Half a plot width right of the box, less the layout's step back. Preview: 530 + 170 / 2 - 70
    // = 545, so the text column starts at 560. Paper: 5100 + 3400 / 2 - 1400 = 5400, and the
    // column starts at 5550.
    anchor = L.right + (L.right - L.left) / 2 - L.anchorBack;
}

// The Mahalanobis ellipse of the page's pairs, placed by the main graph's
// scale texts. Preview: teal, clipped to the scatter box; paper: black inside
// the box and white outside, unclipped.
void Page1::ellipse()
{
    const korvel::ReportOptions& o = s.report;
    const plot::ScatterScale sc = scatterScale();
    // A scale whose ends are equal has no width to place a point on, so the curve is left out, as
    // it is when the option is off.
    if (o.PRINT_ELLIPSE <= 0 || sc.xMin == sc.xMax || sc.yMin == sc.yMax)
        return;
    const std::vector<stats::Pair> path =
        stats::ellipsePath(st.x.mean, st.y.mean, st.x.sd, st.y.sd, st.r, L.ellipseStep, L.ellipsePoints);
    const korvel::MainGraphSettings& g = s.mainGraph;
    plot::EllipseStyle style;
    // ellipseFirst stands for paper here. The white outside parts would wipe out what lies beneath
    // them, which is why the paper's ellipse has to be drawn before the plots.
    style.inside = L.ellipseFirst ? black() : Colour::entry(pal::Teal);
    if (L.ellipseFirst)
        style.outside = Colour::entry(pal::White);
    c.setDrawWidth(L.ellipseWidth);
    plot::drawEllipseCurve(c, scatterBox(), path, number(g.X_MIN_TEXT), number(g.X_MAX_TEXT), number(g.Y_MIN_TEXT),
                           number(g.Y_MAX_TEXT), style);
}

plot::SymmetricRow Page1::differencePlot()
{
    const korvel::ReportOptions& o = s.report;
    const plot::SymmetricRow row =
        sameX ? symmetricRow(L.diffLower[0], L.diffLower[1]) : symmetricRow(L.diffUpper[0], L.diffUpper[1]);
    const plot::PlotBox& b = row.box;
    if (!sameX) {
        // The max text alone decides the shift of both end labels.
        const double shift = num::trim(o.PRINT_DIFF_X_MAX).find('.') != std::string::npos ? L.endShiftPoint
                                                                                           : L.endShiftPlain;
        // With a max of 12.5 the preview's shift is 50: the labels start at 360 - 50 = 310 and 530
        // - 50 = 480, 7 below the box. Where formatX gives no value, an empty text is written.
        c.setFont(kGothic, L.endSize);
        c.setTextColour(black());
        const auto lo = num::formatX(number(o.PRINT_DIFF_X_MIN), d);
        const auto hi = num::formatX(number(o.PRINT_DIFF_X_MAX), d);
        c.text(b.left - shift, b.bottom + L.endDy, lo ? q(*lo) : QString());
        c.text(b.right - shift, b.bottom + L.endDy, hi ? q(*hi) : QString());
    }
    c.setDrawWidth(L.zeroWidth);
    plot::drawZeroLine(c, row);
    c.setDrawWidth(L.frameWidth);
    plot::drawFrameLine(c, b);

    // Fills dw, which precisionBlock and differencePoints read next and the residual and scatter
    // plots read later for their red points, so it cannot move further down.
    dw = differencePass(s, st.pairs);

    const double xlo = num::roundR(number(o.PRINT_DIFF_X_MIN), d);
    const double xhi = num::roundR(number(o.PRINT_DIFF_X_MAX), d);
    const int nx = divisionCount(o.PRINT_DIFF_X_DIVISIONS);
    const int ny = divisionCount(o.PRINT_DIFF_Y_DIVISIONS);
    const double step = number(o.PRINT_DIFF_Y_STEP);
    const double limit = step * ny;
    c.setDrawWidth(L.xTickWidth);
    plot::drawSymmetricXTicks(c, row, xlo, xhi, nx);
    plot::drawSymmetricYGrid(c, row, step, limit, ny);
    // Drawn a second time, since the grid and ticks have gone over the first frame.
    c.setDrawWidth(L.frameWidth);
    plot::drawFrameLine(c, b);

    // The preview's title does not use indent and can come here; on paper it waits until
    // differenceLabels has measured the lowest label.
    if (!L.titleAfterLabels)
        differenceTitle(row);
    precisionBlock(row);
    differencePoints(row, xlo, xhi, limit);
    differenceLabels(row, step, ny);
    if (L.titleAfterLabels)
        differenceTitle(row);
    return row;
}

void Page1::differenceTitle(const plot::SymmetricRow& row)
{
    const plot::PlotBox& b = row.box;
    // For X and Y pairs in the upper band the preview gives 45 + 75 = 120. On paper the same plot
    // counts from mid-box, 1900 + 350 = 2250, and its title moves left by indent as well.
    const double y = (L.titleFromMiddle ? b.zeroY() : b.top) +
                     (duplicates ? L.diffTitleDyDuplicates : L.diffTitleDyPlain);
    c.setFont(kMincho, L.plotTitleSize);
    c.turnedText(b.left - L.titleDx - (L.titleAfterLabels ? indent : 0), y,
                 duplicates ? QStringLiteral("差(Ｘ1－Ｘ2)") : QStringLiteral("差(Ｘ－Ｙ)"), black());
}

void Page1::precisionBlock(const plot::SymmetricRow& row)
{
    const DifferenceWork& w = dw;
    plot::drawMeanAbsDiffLine(c, row, w.meanAbsDiff);
    plot::drawPrecisionFigures(c, row, {w.meanAbsDiff, w.figures.s, w.figures.v, w.figures.sigma});

    const korvel::ReportOptions& o = s.report;
    const double limit = number(o.PRINT_PRECISION_LIMIT);
    // The mean line and the figures above are drawn in both modes; the limit and its verdict need
    // duplicate measurements and a finite limit other than zero.
    if (!duplicates || limit == 0 || !std::isfinite(limit))
        return;
    const double top = row.box.top;
    c.setFont(kMincho, L.blockSize);
    c.setTextColour(black());
    c.text(x0(), top + 4 * L.pitch, QStringLiteral("許容誤差限界値：") + q(o.PRINT_PRECISION_LIMIT));
    // The verdict compares the sigma as printed.
    c.setFontSize(L.verdictSize);
    // The figure text is read back to a number, so the verdict agrees with what the page shows. A
    // sigma printed as 0.05 against a limit of 0.05 is not below it and gets the red line.
    const bool reliable = number(plot::figureText(w.figures.sigma)) < limit;
    c.setTextColour(Colour::entry(reliable ? pal::Blue : pal::Red));
    c.text(x0(), top + 5 * L.pitch,
           reliable ? QStringLiteral(" ***  精密さは信頼できます！ ***") : QStringLiteral("***  精密さは信頼できません！ ***"));
    c.setTextColour(black());
}

void Page1::differencePoints(const plot::SymmetricRow& row, double xlo, double xhi, double limit)
{
    const plot::PlotBox& b = row.box;
    if (L.clip)
        plot::clipInside(c, b);
    c.setDrawWidth(0);
    std::span<const double> mean, diff;
    // The pairs start at entry 1, so the views skip entry 0. With no pairs they stay empty, since
    // subspan(1, 0) on an empty array would start past its end.
    if (!st.pairs.empty()) {
        mean = std::span<const double>(s.stats.PAIR_MEAN).subspan(1, st.pairs.size());
        diff = std::span<const double>(s.stats.PAIR_DIFF).subspan(1, st.pairs.size());
    }
    plot::SymmetricPoints pts;
    pts.x = mean;
    pts.y = diff;
    pts.xMin = xlo;
    pts.xMax = xhi;
    pts.limit = limit;
    pts.flagged = redFlags();
    pts.markers = markers();
    if (marker.kind != plot::MarkerKind::None)
        plot::drawSymmetricPoints(c, row, pts);
    // The clip ends before the legend is drawn: the legend stands right of the box, in the preview
    // at 545 + 20 = 565 against an edge of 530, and would be cut off.
    if (L.clip)
        c.fullView();
    if (markRed && dw.outlierCount > 0) {
        c.setDrawWidth(0);
        plot::drawOutlierLegend(c, row);
        c.setFontFace(kMincho);
    }
}

void Page1::differenceLabels(const plot::SymmetricRow& row, double step, int divisions)
{
    const std::vector<QString> texts = plot::symmetricYTexts(step, divisions, d);
    plot::drawSymmetricYLabels(c, row, divisions, texts);
    indent = 0;
    for (int k = -divisions; k <= divisions; ++k) {
        // The texts run from the lowest level up, so level k sits at k + divisions: with 6
        // divisions, -6 is entry 0 and 6 is entry 12.
        const std::size_t j = std::size_t(k + divisions);
        if (plot::levelLabelled(row.labelSet, divisions, k) && j < texts.size() && !texts[j].isEmpty()) {
            // 100 units for each byte of the lowest label printed: -1.0 has 4 bytes and gives 400.
            // The loop stops at the first hit, and without a labelled level the indent stays 0.
            // The residual title uses this value too, so on paper both turned titles stand at the
            // same x.
            indent = 100 * bytes(texts[j].toStdString());
            break;
        }
    }
}

// Means, SDs and ranges of X and Y of the page's pairs; the range texts are
// the data list's entries at the first smallest and first largest value.
void Page1::summary(double top)
{
    c.setFont(kMincho, L.blockSize);
    c.setTextColour(black());
    // The summary made for duplicates serves here in both modes: X goes in as the first value of a
    // pair and Y as the second, hence the X1 and X2 names.
    const stats::DuplicateSummary m = stats::duplicateSummary(st.pairs);
    auto value = [](double v) { return num::trim(num::formatPicture(v, "########.####")); };
    // The data list's entry of a shown pair's row.
    auto entry = [&](const std::vector<std::string>& texts, int i) {
        // The index counts shown pairs, and st.rows turns it into a row of the data list. A
        // negative index becomes texts.size(), which the next test refuses, so it ends as an empty
        // text just like a row past the list's end.
        const std::size_t row = i >= 0 ? std::size_t(st.rows[std::size_t(i)]) : texts.size();
        return row < texts.size() ? num::trim(texts[row]) : std::string();
    };
    // With no smallest row (lo below 0) the range is empty rather than a lone wave mark.
    auto range = [&](const std::vector<std::string>& texts, int lo, int hi) {
        return lo < 0 ? std::string() : entry(texts, lo) + " ～ " + entry(texts, hi);
    };
    const std::string lines[6] = {
        "平 均 値(Ｘ)：" + value(m.meanX1),
        "平 均 値(Ｙ)：" + value(m.meanX2),
        "標準偏差(Ｘ)：" + value(m.sdX1),
        "標準偏差(Ｙ)：" + value(m.sdX2),
        "範　　囲(Ｘ)：" + range(s.data.X_TEXT, m.minRowX1, m.maxRowX1),
        "範　　囲(Ｙ)：" + range(s.data.Y_TEXT, m.minRowX2, m.maxRowX2),
    };
    // The sixth line starts 5 * 16 = 80 below the top in the preview, still beside the box, which
    // is 90 high.
    for (int k = 0; k < 6; ++k)
        c.text(x0(), top + k * L.pitch, q(lines[k]));
}

void Page1::residualPlot()
{
    const korvel::ReportOptions& o = s.report;
    const korvel::StatResults& r = s.stats;
    plot::SymmetricRow row =
        sameX ? symmetricRow(L.residUpper[0], L.residUpper[1]) : symmetricRow(L.residLower[0], L.residLower[1]);
    const plot::PlotBox& b = row.box;
    summary(b.top);

    c.setDrawWidth(L.frameWidth);
    plot::drawFrameLine(c, b);
    c.setDrawWidth(L.zeroWidth);
    plot::drawZeroLine(c, row);
    c.setFont(kMincho, L.plotTitleSize);
    c.turnedText(b.left - L.titleDx - (L.titleAfterLabels ? indent : 0),
                 (L.titleFromMiddle ? b.zeroY() : b.top) + L.residTitleDy, QStringLiteral("残差(標準化残差)"), black());
    // Set after the title and lifted before the Y labels, because both lie left of the box.
    if (L.clip)
        plot::clipInside(c, b);

    const int m = s.mainGraph.AXIS_DIVISIONS >= 4 && s.mainGraph.AXIS_DIVISIONS <= 10 ? s.mainGraph.AXIS_DIVISIONS : 0;
    const int ny = divisionCount(o.PRINT_RESID_Y_DIVISIONS);
    const double s0 = number(o.PRINT_RESID_Y_STEP);
    const double limit = s0 * ny;
    const double step = num::roundR(s0, d);
    c.setDrawWidth(L.xTickWidth);
    plot::drawSymmetricXTicks(c, row, s.graphWindow.RESID_X_MIN, s.graphWindow.RESID_X_MAX, m);
    plot::drawSymmetricYGrid(c, row, step, limit, ny);

    std::vector<double> xs(st.pairs.size()), ys(st.pairs.size());
    // Point i is pair i, as in the difference plot, so the outlier flags found there colour the
    // same pairs here. The line and the residual SD are read from the session, not from st.
    for (std::size_t i = 0; i < st.pairs.size(); ++i) {
        xs[i] = st.pairs[i][0];
        ys[i] = stats::standardizedResidual(st.pairs[i], r.LS_LINE_INTERCEPT, r.LS_LINE_SLOPE, r.RESIDUAL_SD);
    }
    c.setDrawWidth(0);
    plot::SymmetricPoints pts;
    pts.x = xs;
    pts.y = ys;
    pts.xMin = s.graphWindow.RESID_X_MIN;
    pts.xMax = s.graphWindow.RESID_X_MAX;
    pts.limit = limit;
    pts.flagged = redFlags();
    pts.markers = markers();
    if (marker.kind != plot::MarkerKind::None)
        plot::drawSymmetricPoints(c, row, pts);
    if (L.clip)
        c.fullView();
    plot::drawSymmetricYLabels(c, row, ny, plot::symmetricYTexts(step, ny, d));
}

void Page1::scatter()
{
    const korvel::ReportOptions& o = s.report;
    const plot::PlotBox b = scatterBox();
    const plot::ScatterScale sc = scatterScale();
    // The preview draws the curve here, clipped, and under the frame, lines and points; on paper
    // drawPage1 has drawn it already.
    if (!L.ellipseFirst) {
        plot::clipInside(c, b);
        ellipse();
        c.fullView();
    }
    c.setDrawWidth(L.frameWidth);
    plot::drawFrameLine(c, b);

    plot::AxesStyle a;
    a.left = b.left;
    a.top = b.top;
    a.right = b.right;
    a.bottom = b.bottom;
    a.xDivisions = a.yDivisions = std::max(0, sc.divisions);
    a.placement = L.scatterPlacement;
    a.xMin = sc.xMin;
    a.xMax = sc.xMax;
    a.yMin = sc.yMin;
    a.yMax = sc.yMax;
    // The frame is drawn apart, before the axes and again after the lines, so drawAxes must leave
    // it out.
    a.drawFrame = false;
    a.grid = o.PRINT_GRID > 0 ? L.scatterGrid : plot::GridKind::None;
    a.gridColour = Colour::entry(pal::Gray);
    a.gridStyle = plat::PenStyle::Dotted;
    a.gridWidth = 0;
    a.gridColumnsFirst = L.gridColumnsFirst;
    a.ticks = true;
    a.tickTo = L.scatterTickLength;
    a.tickWidth = L.scatterTickWidth;
    a.ticksToFarCorner = L.ticksToFarCorner;
    if (sc.divisions >= 1)
        plot::drawAxes(c, a);

    // movedEndLine may give no segment, and then nothing is drawn. Both lines are black and are
    // told apart by their style and, on paper, also by width, 10 against 0.
    auto drawLine = [&](double intercept, double slope, double width, plat::PenStyle style) {
        c.setDrawWidth(width);
        if (const auto seg = plot::movedEndLine(intercept, slope, sc, b))
            c.line(seg->first.x(), seg->first.y(), seg->second.x(), seg->second.y(), black(), style);
    };
    if (st.lsAvailable)
        drawLine(st.lsIntercept, st.lsSlope, L.lsWidth, plat::PenStyle::Solid);
    if (o.PRINT_EQUATION > 0 && st.structuralAvailable)
        drawLine(st.structuralIntercept, st.structuralSlope, L.structuralWidth, L.structuralStyle);

    // The frame goes over the grid and the line ends, and the points come after it, so no line
    // crosses them.
    c.setDrawWidth(L.frameWidth);
    plot::drawFrameLine(c, b);
    c.setDrawWidth(0);
    if (marker.kind != plot::MarkerKind::None)
        plot::drawReportScatterPoints(c, b, sc, st.pairs, redFlags(), markers());
}

void Page1::scatterTexts()
{
    const korvel::MainGraphSettings& g = s.mainGraph;
    const plot::PlotBox b = scatterBox();
    const int n = g.AXIS_DIVISIONS;
    c.setDrawWidth(0);
    if (n >= 4 && n <= 10) {
        plot::AxesStyle a;
        a.left = b.left;
        a.top = b.top;
        a.right = b.right;
        a.bottom = b.bottom;
        a.xDivisions = a.yDivisions = n;
        std::vector<QString> xs, ys;
        for (int k = 0; k <= n; ++k) {
            const std::string& x = k == 0 ? g.X_MIN_TEXT : k < n ? g.X_TICK_TEXT[std::size_t(k)]
                                                      : (n == 4 ? g.X_TICK_TEXT[4] : g.X_MAX_TEXT);
            const std::string& y = k == 0 ? g.Y_MIN_TEXT : k < n ? g.Y_TICK_TEXT[std::size_t(k)] : g.Y_MAX_TEXT;
            xs.push_back(labelField(x));
            ys.push_back(q(y));
        }
        plot::TickLabelStyle l;
        l.face = kGothic;
        l.size = L.numberSize;
        // Both ends keep their number: 4 to 7 divisions label each level, 8 and 10 go by twos, and
        // 9 goes by threes (0, 3, 6, 9), because twos would miss the last.
        l.every = n <= 7 ? 1 : n == 9 ? 3 : 2;
        l.turned = true;
        l.dx = L.xNumberDx;
        l.dy = L.xNumberDy;
        plot::drawTickLabels(c, a, plot::Axis::X, l, xs);
        // The style is shared with X above, so the turn has to be taken back for Y.
        l.turned = false;
        l.dx = L.labelDx;
        l.dy = L.yNumberDy;
        plot::drawTickLabels(c, a, plot::Axis::Y, l, ys);
    }

    // Axis titles, centred by their byte lengths.
    c.setFont(kMincho, L.scatterTitleSize);
    c.setTextColour(black());
    const std::string yTitle = num::trim(g.Y_AXIS_TITLE), xTitle = num::trim(g.X_AXIS_TITLE);
    // In the preview cx is 445 and cy 350. A title of 10 bytes at 7 a byte is 70 long: the X title
    // starts at 445 - 35 = 410, and the turned Y title at 350 + 35 = 385, running upward.
    const double cx = b.left + (b.right - b.left) / 2, cy = b.top + (b.bottom - b.top) / 2;
    // On paper the Y title moves out by 100 for each byte of the maximum's text: 5 bytes give 1700
    // - 400 - 500 = 800.
    if (!yTitle.empty())
        c.turnedText(b.left - L.yTitleDx - L.yTitleMaxBytes * bytes(g.Y_MAX_TEXT),
                     cy + L.titlePerByte * bytes(yTitle) / 2 + L.yTitleDy, q(yTitle), black());
    if (!xTitle.empty())
        c.text(cx - L.titlePerByte * bytes(xTitle) / 2 - L.xTitleDx,
               b.bottom + L.xTitleMaxBytes * bytes(g.X_MAX_TEXT) + L.xTitleDy, q(xTitle));
}

void Page1::statistics()
{
    const korvel::ReportOptions& o = s.report;
    const plot::PlotBox b = scatterBox();
    plot::ReportStatistics t;
    t.n = st.n();
    t.r = st.r;
    t.rs = st.rs;
    t.rLabel = st.rLabel;
    t.rsLabel = st.rsLabel;
    t.lsLine = st.lsAvailable;
    t.lsIntercept = st.lsIntercept;
    t.lsSlope = st.lsSlope;
    t.syx = st.syx;
    t.equation = o.PRINT_EQUATION > 0;
    t.structuralLine = st.structuralAvailable;
    t.structuralIntercept = st.structuralIntercept;
    t.structuralSlope = st.structuralSlope;
    t.structuralSyx = st.structuralSyx;
    t.lambdaText = s.stats.LAMBDA_TEXT;
    c.setFont(kMincho, L.blockSize);
    c.setTextColour(black());
    const std::vector<std::string> lines = plot::reportStatisticsLines(t, L.syx2Caption);
    for (std::size_t k = 0; k < lines.size(); ++k)
        c.text(x0(), b.top + double(k) * L.pitch, q(lines[k]));

    // The legend hangs on the scatter box's lower right corner. In the preview the samples run
    // from 560 to 610, the solid one at 435 - 35 = 400 and the other at 435 - 19 = 416. The second
    // takes structuralStyle, so it matches the line in the plot.
    const double R = b.right, B = b.bottom;
    if (o.PRINT_EQUATION > 0) {
        c.setFontSize(L.blockSize);
        c.setDrawWidth(L.solidSampleWidth);
        c.line(R + L.sampleFrom, B + L.solidDy, R + L.sampleTo, B + L.solidDy, black(), plat::PenStyle::Solid);
        c.setDrawWidth(0);
        c.line(R + L.sampleFrom, B + L.dashedDy, R + L.sampleTo, B + L.dashedDy, black(), L.structuralStyle);
        c.text(R + L.legendTextDx, B + L.solidTextDy, QStringLiteral(" 直線回帰式"));
        c.text(R + L.legendTextDx, B + L.dashedTextDy, QStringLiteral(" 直線関係式"));
    }
    // The legend asks for the ellipse's own option too, so it does not name a curve that was
    // switched off.
    if (o.PRINT_ELLIPSE_LEGEND > 0 && o.PRINT_ELLIPSE > 0) {
        c.setDrawWidth(0);
        c.setFillStyle(plat::FillStyle::Transparent);
        c.circle(R + L.ellipseLegendCentre.x(), B + L.ellipseLegendCentre.y(), L.ellipseLegendRadius,
                 L.ellipseColour, 0.2058823);
        c.text(R + L.ellipseLegendText.x(), B + L.ellipseLegendText.y(), QStringLiteral(" ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円"));
    }
}

void Page1::titleLines()
{
    const plot::PlotBox b = scatterBox();
    TitleBlockRow row;
    row.anchor = TitleBlockRow::Anchor::Left;
    row.x = L.titleX;
    // The X numbers are turned, so their length sets how far down they reach. On paper the titles
    // sink 60 for each byte of the maximum's text: 5 bytes give 8700 + 300 + 800 = 9800. In the
    // preview the place is fixed at 435 + 92 = 527.
    row.y = b.bottom + L.titleMaxBytes * bytes(s.mainGraph.X_MAX_TEXT) + L.titleDy;
    row.gap = L.titleGap;
    drawTitleBlock(c, readTitleTriple(s.hdiPath(), 1), row);
}

}  // namespace

void drawPage1(plat::Canvas& c, const PageDevice& device, korvel::Session& s)
{
    Page1 p{c, device, s, layoutOf(device), {}, {}};
    c.fullView();
    p.prologue();
    const bool preview = device.medium == Medium::Preview;
    if (preview) {
        drawPreviewSurround(c, device, s.report);
        drawFileNameLine(c, device, s.report.PRINT_FILE_NAME, s.data.DATA_NAME);
        rereadMainDivisions(s);
    } else {
        c.setFontFace(kMincho);
        // Comes before the ellipse, which already builds its scale from the main graph's settings.
        rereadMainDivisions(s);
        p.ellipse();
        drawFileNameLine(c, device, s.report.PRINT_FILE_NAME, s.data.DATA_NAME);
    }
    p.differencePlot();
    p.residualPlot();
    p.scatter();
    p.scatterTexts();
    p.statistics();
    p.titleLines();
    c.fullView();
}

}  // namespace report

#pragma once
// The three plots of the graph window and of the pages that print them: the
// scatter diagram with its two lines and the confidence ellipse, the
// difference plot and the plot of standardized residuals, with their frames,
// grids, tick marks, points, tick labels and fixed texts.
//
// Every routine draws from a geometry/style row (`ScatterRow`,
// `SymmetricRow`) and from values already computed; nothing here assumes
// pixels. The graph window's rows are the first; a page adds its own rows.
// Offsets of grid lines, ticks, points and line ends are whole units taken
// downward in extended precision (present/plot/placement.h); an item that cannot be
// placed is skipped.
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/markers.h"
#include "present/plot/placement.h"
#include "present/plot/palette.h"

namespace plot {

using DataPair = std::array<double, 2>;  // {X, Y}

// The background of the plot areas by the background choice 1..3; any other
// choice keeps the window's face colour.
plat::Colour plotBackground(int choice);

// The point marker by the point-colour choice, and the same marker for a
// flagged pair: red fill, red outline only where the choice is neither 1 nor
// 2 (choices 1 and 2 keep their black outline).
MarkerStyle plotMarker(int plotColour, bool flagged);

struct PlotBox {
    double left = 0, top = 0, right = 0, bottom = 0;
    double zeroY() const { return top + (bottom - top) / 2; }
    // Inside of the black frame line, where contents are cut.
    Rect inside() const { return {left + 1, top + 1, right - 1, bottom - 1}; }
};

// Placement of tick labels around a box. X labels are turned text reading
// upward at x = left + width * k / N + xDx, y = bottom + xDy + drop(d);
// Y labels level text at x = left + yDx, y = the division's height + yDy.
struct LabelRow {
    double xDx = -5, xDy = 53;
    std::array<double, 5> drop{0, 12, 17, 23, 28};  // by decimals 0..4, else 0
    double yDx = -82, yDy = -5;
    QString face = plot::gothic();
    double size = 12;
    double dropFor(int decimals) const;
};

// Background fill reaching `rings` outside the box, the sunken silver/white
// rings, and the black frame.
void drawPlotFrame(plat::Canvas &c, const PlotBox &box, plat::Colour background, int rings = 2);

// Turned X labels k = 0..N (texts[k], drawn whole); none for N outside 4..10.
void drawXLabels(plat::Canvas &c, const PlotBox &box, const LabelRow &row, int divisions,
                 const std::vector<QString> &texts, int decimals);

// ---------------------------------------------------------------- scatter --

struct ScatterRow {
    PlotBox box;
    LabelRow labels;
    // Axis titles: X turned from its anchor upward, Y level; each erase box
    // clears the start of an earlier title first.
    QPointF xTitleAt, yTitleAt;
    Rect xTitleErase, yTitleErase;
    QString titleFace = plot::gothic();
    double titleSize = 12;
    int titleBytes = 62;
    // Ellipse legend, or the box that erases it.
    QPointF legendCentre;
    double legendRadius = 30, legendAspect = 0.20588231;
    QPointF legendTextAt;
    Rect legendErase;
    QString legendFace = plot::gothic();
    double legendSize = 12;
};
extern const ScatterRow kGraphScatter;

struct PlotLine {
    double intercept = 0, slope = 0;
    bool available = true;  // false: left out (no structural relationship)
};

struct ScatterScale {
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int divisions = 0;
};

// The ellipse legend when shown, else its erase box in the face colour.
void drawEllipseLegend(plat::Canvas &c, const ScatterRow &row, bool shown);
// The two axis titles with "X : "/"Y : " or, for duplicate measurements,
// "X1: "/"X2: ".
void drawScatterTitles(plat::Canvas &c, const ScatterRow &row, const std::string &xTitle,
                       const std::string &yTitle, bool duplicates);
// X labels turned and Y labels level; texts by division from the minimum
// (k = 0) to the maximum (k = N). None for N outside 4..10.
void drawScatterLabels(plat::Canvas &c, const ScatterRow &row, int divisions, const std::vector<QString> &xTexts,
                       const std::vector<QString> &yTexts, int decimals);

// The confidence ellipse's colours: `inside`, or `outside` (when given) for
// a point off the box.
struct EllipseStyle {
    plat::Colour inside = plot::palette::teal();
    std::optional<plat::Colour> outside;
};

// ------------------------------------------------- difference and residual --

// The fixed texts around a symmetric plot: where they stand and their sizes.
// A row fills what its plot prints.
struct SymmetricTexts {
    QString face = plot::mincho();
    double textSize = 14, titleSize = 16;
    // The turned Y title (two anchors: the duplicate-measurement title is
    // longer) and the plot title.
    QPointF axisTitleAt, axisTitleDuplicatesAt, titleAt;
    // Difference plot: the mean and the S, V and sigma lines from `figuresAt`
    // one `figureStep` apart, the subscript "E"s and the hat over sigma.
    QPointF figuresAt;
    double figureStep = 17;
    QPointF sMarkAt, vMarkAt, hatAt;
    double markSize = 10, hatSize = 22;
    // Captions of the mean, S, V and sigma lines, and the colour of the sigma
    // line (the window shows it in blue).
    std::array<QString, 4> figureCaptions{
        QStringLiteral("差の絶対値の平均値  ： "), QStringLiteral("群内平方和(Ｓ )     ： "),
        QStringLiteral("誤差分散(Ｖ )       ： "), QStringLiteral("標準偏差(精密度:σ) ： ")};
    plat::Colour sigmaColour = plot::palette::blue();
    // Outlier legend: marker and text.
    QPointF legendMarkerAt, legendTextAt;
    double legendRadius = 3, legendSize = 12;
    plat::Colour legendOutline = plot::palette::black();
    // Residual plot: the captions of its three scale boxes.
    std::array<QPointF, 3> captionsAt{};
    double captionSize = 12;
};

// Which level labels of a symmetric axis are printed where a page names
// them level by level (levels k = -D..D; another D prints none).
enum class LevelLabels {
    ByStep,     // every label of the row's step (see drawSymmetricYLabels)
    Page1,      // 4: every level; 6, 8: the even ones; 10: 0, +-4, +-8
    Page6Full,  // 4, 6: the even levels; 8, 10: 0, +-4, +-8
    Page6Half,  // 0 and +-D
    Page6Other, // 0 and +-D, but 0 alone for 10
};
bool levelLabelled(LevelLabels set, int divisions, int k);

// A plot whose Y axis runs from -limit to +limit with zero at mid-height.
struct SymmetricRow {
    PlotBox box;
    int rings = 2;
    double bottomTick = 3;  // X ticks up from the bottom edge
    double crossTick = 2;   // X ticks across the zero line, zero - 2 .. zero + 2
    double leftTick = 3;    // Y ticks in from the left edge
    LabelRow labels;
    SymmetricTexts texts;
    // What the printed pages set apart from the window: floors in double,
    // a zero half range placing everything on the zero line (offset 0), an
    // optional dotted grid, their own pens, thinned Y ticks, and points
    // left out when their centre lies outside the box instead of cut.
    Precision precision = Precision::Extended;
    bool zeroLimitOnLine = false;
    bool grid = true;
    plat::PenStyle gridStyle = plat::PenStyle::Solid;
    double gridWidth = -1, tickWidth = -1;  // below 0: the canvas's width
    bool skipOddYTicks = false;
    bool skipOutsideBox = false;
    LevelLabels labelSet = LevelLabels::ByStep;
};
extern const SymmetricRow kGraphDifference;
extern const SymmetricRow kGraphResidual;

void drawZeroLine(plat::Canvas &c, const SymmetricRow &row);
void drawFrameLine(plat::Canvas &c, const PlotBox &box);
// Clip to the inside of the frame.
void clipInside(plat::Canvas &c, const PlotBox &box);

// X ticks at the divisions 1..N-1 of the scale xMin..xMax: one up from the
// bottom edge, one across the zero line.
void drawSymmetricXTicks(plat::Canvas &c, const SymmetricRow &row, double xMin, double xMax, int divisions);

// Silver grid lines and black ticks at the multiples i * interval,
// i = +-1..+-(D-1): a grid line at every i for D = 4, at the even i
// otherwise; a tick at every i. Offsets are floored, so a line below zero
// can lie one unit further out than its mirror.
void drawSymmetricYGrid(plat::Canvas &c, const SymmetricRow &row, double interval, double limit, int divisions);

struct SymmetricPoints {
    std::span<const double> x, y;  // values; y in the units of `limit`
    double xMin = 0, xMax = 0;
    double limit = 0;
    std::span<const char> flagged;  // flagged[i] != 0: the outlier marker
    int plotColour = 3;
    // The page markers {normal, flagged} in place of the window's by
    // plotColour.
    std::optional<std::array<MarkerStyle, 2>> markers;
    double xShift = 0;  // added to every point's X offset (points at their fitted X + 1)
};
// The points in data order, cut by the canvas's clip (the caller clips).
void drawSymmetricPoints(plat::Canvas &c, const SymmetricRow &row, const SymmetricPoints &in);

// Y label texts of a symmetric axis by division from the bottom: 2D + 1
// texts for -D..D intervals, "0" the constant 0, others 0 +- k * interval,
// in the Y mask of d. Empty texts for a d without a mask.
std::vector<QString> symmetricYTexts(double interval, int divisions, int decimals);
// X label texts of a scale that starts at `min` and steps by `step`:
// min + k * step (unrounded) for k = 0..N in the X mask of d; empty texts
// for a d without a mask.
std::vector<QString> linearXTexts(double min, double step, int divisions, int decimals);

// Prints them: every row for D = 4 and 6, the even multiples for 8 and 10
// (or, where given, every `every[0..3]`-th for D = 4, 6, 8, 10 counted
// from the bottom, or the levels of the row's label set), nothing for
// another D.
void drawSymmetricYLabels(plat::Canvas &c, const SymmetricRow &row, int divisions,
                          const std::vector<QString> &texts,
                          std::optional<std::array<int, 4>> every = std::nullopt);

// ----------------------------------------------------- fixed texts ---------

// The figure text of a value: its number text trimmed, "0" put before a
// leading "." (0.6667, 2, 0.025).
std::string figureText(double v);

struct DifferenceFigures {
    double meanAbsDiff = 0;  // rounded M
    double s = 0, v = 0, sigma = 0;
};
// Axis title and plot title of the difference plot.
void drawDifferenceTitles(plat::Canvas &c, const SymmetricRow &row, bool duplicates);
// The mean absolute difference line.
void drawMeanAbsDiffLine(plat::Canvas &c, const SymmetricRow &row, double meanAbsDiff);
// The S, V and sigma lines with their "E" and "^" marks.
void drawPrecisionFigures(plat::Canvas &c, const SymmetricRow &row, const DifferenceFigures &f);
// The red marker and "外れ値" of the outlier legend.
void drawOutlierLegend(plat::Canvas &c, const SymmetricRow &row);

// The residual plot's turned Y title and its title.
void drawResidualTitles(plat::Canvas &c, const SymmetricRow &row);
// The captions of the three residual scale boxes; `sizeAfter` is the font
// size left set.
void drawResidualCaptions(plat::Canvas &c, const SymmetricRow &row, double sizeAfter);

// Fills a rectangle in the face colour (strips and erase boxes).
void clearToFace(plat::Canvas &c, const Rect &r);

}  // namespace plot

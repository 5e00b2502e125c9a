#pragma once
// What surrounds the three plots of the graph window and of the pages that
// print them (the scatter diagram, the difference plot and the plot of
// standardized residuals): backgrounds and frames, tick labels, axis titles,
// legends and fixed texts. The plots themselves are plot kinds of their own
// (scatter_plot.h, symmetric_plot.h).
//
// Every routine draws from a geometry/style row (`ScatterRow`,
// `SymmetricRow`) and from values already computed; nothing here assumes
// pixels. The graph window's rows are the first; a page adds its own rows.
#include <QPointF>
#include <QString>
#include <array>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "core/stats/precision.h"
#include "platform/canvas.h"
#include "present/plot/markers.h"
#include "present/plot/placement.h"
#include "present/plot/palette.h"

namespace present::plot {

using DataPair = std::array<double, 2>;  // {X, Y}

// The background of the plot areas by the background choice 1..3; any other
// choice keeps the window's face colour.
platform::Colour plotBackground(int choice);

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
    QString face = present::plot::gothic();
    double size = 12;
    double dropFor(int decimals) const;
};

// Background fill reaching `rings` outside the box, the sunken silver/white
// rings, and the black frame.
void drawPlotFrame(platform::Canvas &c, const PlotBox &box, platform::Colour background, int rings = 2);

// Turned X labels k = 0..N (texts[k], drawn whole); none for N outside 4..10.
void drawXLabels(platform::Canvas &c, const PlotBox &box, const LabelRow &row, int divisions,
                 const std::vector<QString> &texts, int decimals);

// ---------------------------------------------------------------- scatter --

struct ScatterRow {
    PlotBox box;
    LabelRow labels;
    // Axis titles: X turned from its anchor upward, Y level; each erase box
    // clears the start of an earlier title first.
    QPointF xTitleAt, yTitleAt;
    Rect xTitleErase, yTitleErase;
    QString titleFace = present::plot::gothic();
    double titleSize = 12;
    int titleBytes = 62;
    // Ellipse legend, or the box that erases it.
    QPointF legendCentre;
    double legendRadius = 30, legendAspect = 0.20588231;
    QPointF legendTextAt;
    Rect legendErase;
    QString legendFace = present::plot::gothic();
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
void drawEllipseLegend(platform::Canvas &c, const ScatterRow &row, bool shown);
// The two axis titles with "X : "/"Y : " or, for duplicate measurements,
// "X1: "/"X2: ".
void drawScatterTitles(platform::Canvas &c, const ScatterRow &row, const std::string &xTitle,
                       const std::string &yTitle, bool duplicates);
// X labels turned and Y labels level; texts by division from the minimum
// (k = 0) to the maximum (k = N). None for N outside 4..10.
void drawScatterLabels(platform::Canvas &c, const ScatterRow &row, int divisions, const std::vector<QString> &xTexts,
                       const std::vector<QString> &yTexts, int decimals);

// The confidence ellipse's colours: `inside`, or `outside` (when given) for
// a point off the box.
struct EllipseStyle {
    platform::Colour inside = present::plot::palette::teal();
    std::optional<platform::Colour> outside;
};

// ------------------------------------------------- difference and residual --

// The fixed texts around a symmetric plot: where they stand and their sizes.
// A row fills what its plot prints.
struct SymmetricTexts {
    QString face = present::plot::mincho();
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
    platform::Colour sigmaColour = present::plot::palette::blue();
    // Outlier legend: marker and text.
    QPointF legendMarkerAt, legendTextAt;
    double legendRadius = 3, legendSize = 12;
    platform::Colour legendOutline = present::plot::palette::black();
    // Residual plot: the captions of its three scale boxes.
    std::array<QPointF, 3> captionsAt{};
    double captionSize = 12;
};

// Which level labels of a symmetric axis are printed where a page names
// them level by level (levels k = -D..D; another D prints none).
enum class LevelLabels {
    ByStep,      // every label of the row's step (see drawSymmetricYLabels)
    Page1,       // 4: every level; 6, 8: the even ones; 10: 0, +-4, +-8
    Page6Full,   // 4, 6: the even levels; 8, 10: 0, +-4, +-8
    Page6Half,   // 0 and +-D
    Page6Other,  // 0 and +-D, but 0 alone for 10
};
bool levelLabelled(LevelLabels set, int divisions, int k);

// The texts around a plot whose Y axis runs from -limit to +limit with zero
// at mid-height (the plot itself: present/plot/symmetric_plot.h).
struct SymmetricRow {
    PlotBox box;
    LabelRow labels;
    SymmetricTexts texts;
    LevelLabels labelSet = LevelLabels::ByStep;
};
extern const SymmetricRow kGraphDifference;
extern const SymmetricRow kGraphResidual;

void drawFrameLine(platform::Canvas &c, const PlotBox &box);
// Clip to the inside of the frame.
void clipInside(platform::Canvas &c, const PlotBox &box);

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
void drawSymmetricYLabels(platform::Canvas &c, const SymmetricRow &row, int divisions,
                          const std::vector<QString> &texts, std::optional<std::array<int, 4>> every = std::nullopt);

// ----------------------------------------------------- fixed texts ---------

// The figure text of a value: its number text trimmed, "0" put before a
// leading "." (0.6667, 2, 0.025).
std::string figureText(double v);
// The figure text of M, S, V or sigma: as above at four decimals; a figure that
// took more to show two significant digits is written with all of them
// (0.000060, 0.0000012).
std::string figureText(const stats::ShownFigure &f);

struct DifferenceFigures {
    stats::ShownFigure meanAbsDiff, s, v, sigma;
};
// The mean absolute difference line.
void drawMeanAbsDiffLine(platform::Canvas &c, const SymmetricRow &row, const stats::ShownFigure &meanAbsDiff);
// The S, V and sigma lines with their "E" and "^" marks.
void drawPrecisionFigures(platform::Canvas &c, const SymmetricRow &row, const DifferenceFigures &f);
// The red marker and "外れ値" of the outlier legend.
void drawOutlierLegend(platform::Canvas &c, const SymmetricRow &row);

// The captions of the three residual scale boxes; `sizeAfter` is the font
// size left set.
void drawResidualCaptions(platform::Canvas &c, const SymmetricRow &row, double sizeAfter);

// Fills a rectangle in the face colour (strips and erase boxes).
void clearToFace(platform::Canvas &c, const Rect &r);

}  // namespace present::plot

#pragma once
// The scatter plot: the pairs of a data set in a square box on the X and Y
// scales, with the frame, the dotted or ruled grid and tick marks, the
// confidence ellipse, the fitted lines and one marker per pair.
//
// Every window and page that shows one does it in two calls: build() places
// everything from the values and the caller's row (the geometry, the
// placement rules, the pens and the order of the steps), draw() puts the
// placed model on a canvas. A window differs from a page only in its row.
// The axis texts around the box stay with the callers.
#include <QPointF>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/axes.h"
#include "present/plot/graph_plots.h"
#include "present/plot/markers.h"
#include "present/plot/placement.h"
#include "present/plot/palette.h"

namespace present::plot {

namespace scatter {

// The parts of the drawing, in the order a row lists them.
enum class Step {
    Background,    // fill reaching the rings, the sunken rings and the frame
    Frame,         // the frame line, in the row's frame pen
    AxisLines,     // the left and bottom edges only, in the row's axis pen (doubled outward
                   // where the row asks)
    Axes,          // grid and tick marks
    Grid,          // the grid alone
    Ticks,         // the tick marks alone
    Clip,          // cut at the inside of the frame
    Ellipse,       // the confidence ellipse
    LeastSquares,  // the least-squares line
    Structural,    // the structural-relationship line
    Replicate,     // a replicate's line (the evaluation's fan of lines)
    Points,        // one marker per pair
    FullView,      // the cut taken off again
};

// How a fitted line becomes its two ends.
enum class LineRule {
    // The line at the scale's ends by floored offsets, ends brought near the
    // clip when too far out (the windows).
    ScaleEnds,
    // The first two crossings of the box that land on different pixels.
    Crossings,
    // One end moved along the line onto the edge it leaves (report pages).
    EdgeMoved,
    // The crossings placed by floored offsets, the first two apart (the
    // results sheet).
    PlacedCrossings,
};

// How a pair becomes a marker position.
enum class PointRule {
    Floored,        // floored offsets; drawn where the marker touches the inside of the frame
    FlooredInBox,   // floored offsets; drawn where the centre lies in the box, edges included
    OffsetPlusOne,  // one unit beyond the floored offset; every pair drawn, the clip cuts
};

// A step, and the pen it takes where that differs from the row's for its
// part (the frame and the axis lines drawn again in another pen).
struct StepAt {
    StepAt(Step s, std::optional<double> p = std::nullopt) : step(s), pen(p) {}
    Step step;
    std::optional<double> pen;
    bool operator==(const StepAt &) const = default;
};

struct LineStyle {
    platform::Colour colour = present::plot::palette::black();
    platform::PenStyle style = platform::PenStyle::Solid;
    std::optional<double> width;  // unset: the canvas's
};

struct PlotRow {
    PlotBox box;
    int rings = 2;
    std::vector<StepAt> steps;  // a part not listed is not drawn
    std::optional<double> frameWidth;
    platform::Colour frameColour = present::plot::palette::black();
    double axisLineWidth = 0;
    bool doubledAxisLines = false;
    // The grid and ticks; box, scale and divisions are filled in by build().
    AxesStyle axes;
    LineRule lineRule = LineRule::ScaleEnds;
    Precision linePrecision = Precision::Extended;
    bool lineInclusive = false;  // EdgeMoved: an end on the edge is moved too
    LineStyle leastSquares{present::plot::palette::gray(), platform::PenStyle::Solid, std::nullopt};
    LineStyle structural{present::plot::palette::green(), platform::PenStyle::Dotted, std::nullopt};
    LineStyle replicate{present::plot::palette::silver(), platform::PenStyle::Dotted, std::nullopt};
    PointRule pointRule = PointRule::Floored;
    Precision pointPrecision = Precision::Extended;
    std::optional<double> pointWidth;
    // The ellipse: teal and cut by the clip on windows; on paper black
    // inside the box and white outside it, uncut.
    EllipseStyle ellipse;
    std::optional<double> ellipseWidth;
    // A single marker style for every pair (no outlier form).
    bool oneMarker = false;
};

struct Input {
    ScatterScale scale;
    platform::Colour background = present::plot::palette::white();
    std::span<const DataPair> pairs;
    std::span<const char> flagged;         // flagged[i] != 0: the outlier marker
    std::array<MarkerStyle, 2> markers{};  // {normal, flagged}
    // The ellipse in data units and the scale it is placed by; none when empty.
    std::vector<DataPair> ellipse;
    double ellipseXMin = 0, ellipseXMax = 0, ellipseYMin = 0, ellipseYMax = 0;
    PlotLine leastSquares{0, 0, false}, structural{0, 0, false}, replicate{0, 0, false};
    // The bootstrap's replicate lines of a page, drawn in the replicate style.
    std::vector<PlotLine> replicates;
};

struct Segment {
    QPointF from, to;
    platform::Colour colour;
    platform::PenStyle style = platform::PenStyle::Solid;
};

// Everything placed, ready to be drawn.
struct Model {
    PlotBox box;
    int rings = 2;
    platform::Colour background;
    std::vector<StepAt> steps;
    std::optional<double> frameWidth;
    platform::Colour frameColour;
    double axisLineWidth = 0;
    bool doubledAxisLines = false;
    AxesStyle axes;
    std::optional<Segment> ellipseStart;  // a point: where the curve starts
    std::vector<Segment> ellipse;
    std::optional<double> ellipseWidth;
    std::optional<Segment> leastSquares, structural, replicate;
    std::vector<Segment> replicates;
    std::optional<double> leastSquaresWidth, structuralWidth, replicateWidth;
    std::vector<QPointF> points;
    std::vector<std::uint8_t> styleOf;  // empty: every point in markers[0]
    std::vector<MarkerStyle> markers;
    std::optional<double> pointWidth;
};

// The printed pages' scatter between the left and bottom axis lines: the
// ruled dotted grid (when shown) in the thinnest pen, ticks up to the last
// division, lines moved onto the edges they leave and the points whose
// centre lies in the box, placed in double. The page adds its steps, its
// pens and its line styles.
PlotRow axisLinesRow(const PlotBox &box, bool grid, double tickLength, double tickPen, bool yTickAtOrigin);

// The graph window's scatter: background and sunken rings, dotted grid and
// ticks, then cut at the frame the ellipse, both lines and the points.
const PlotRow &graphWindowRow();

// The evaluation window's scatter, without its steps (each run names its
// own): the dotted grid with each division's tick right after its dots, one
// unit beyond the floored offsets, the fitted line (green) by its crossings
// of the box, the points likewise one unit in, cut by the clip.
const PlotRow &evaluationWindowRow();

Model build(const Input &in, const PlotRow &row);
void draw(platform::Canvas &c, const Model &m);

// The ellipse of `path` placed on the given scale (unrounded positions): its
// first point and a line to each later point, in `inside`, or in `outside`
// (when given) for a point off the box.
void placeEllipse(Model &m, const PlotBox &box, std::span<const DataPair> path, double xMin, double xMax, double yMin,
                  double yMax, const EllipseStyle &style);

}  // namespace scatter
}  // namespace present::plot

#pragma once
// The symmetric plot: values drawn about a zero line at mid-height, the Y
// axis running from -limit to +limit. Its two members are the difference
// plot (the difference of a pair against its mean, or against X) and the
// plot of standardized residuals; both have the frame, the zero line, the X
// ticks up from the bottom edge and across the zero line, the grid lines and
// Y ticks at the multiples of the interval, and one marker per pair.
//
// Every window and page that shows one does it in two calls: build() places
// everything from the values and the caller's row (the geometry, the
// placement rule, the pens and the order of the steps), draw() puts the
// placed model on a canvas. Neither writes a record: a caller that keeps
// the values it plotted keeps them itself. The axis texts, titles and
// figures around the box stay with the callers.
#include <QPointF>
#include <QString>
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/graph_plots.h"
#include "present/plot/markers.h"
#include "present/plot/placement.h"
#include "present/plot/palette.h"

namespace present::plot::symmetric {

// The two members of the kind. They are placed and drawn alike (what the
// points are is the caller's); they differ in the titles the windows print.
enum class Member { Difference, Residual };

struct MemberRow {
    Member member;
    // The turned Y title and the plot title, plain and for duplicate
    // measurements.
    QString axisTitle, axisTitleDuplicates;
    QString title, titleDuplicates;
    // The residual title leaves the title size set; the difference title
    // puts the text size back.
    bool restoresTextSize;
};
const MemberRow &memberRow(Member member);

// The parts of the drawing, in the order a row lists them.
enum class Step {
    Background,  // fill reaching the rings, the sunken rings and the frame
    Frame,       // the frame line
    Zero,        // the zero line
    XTicks,      // X ticks up from the bottom edge and across the zero line
    YMarks,      // grid lines and Y ticks
    Clip,        // cut at the inside of the frame
    Points,      // one marker per pair
    FullView,    // the cut taken off again
    Pen,         // only the step's pen set
};

// A step, and the pen set before it (unset: the pen the canvas holds).
struct StepAt {
    StepAt(Step s, std::optional<double> p = std::nullopt) : step(s), pen(p) {}
    Step step;
    std::optional<double> pen;
    bool operator==(const StepAt &) const = default;
};

// How values become offsets from the zero line.
enum class Placement {
    // Whole units taken downward from the zero line in the row's precision
    // (the windows and most pages); a zero limit can put everything on the
    // zero line.
    Floored,
    // floor(v / limit * half) in extended precision, everything on the zero
    // line while the limit is 0 (the printed accuracy pages).
    Ratio,
    // Measured from the bottom edge: floor((v + limit) / (2 limit) * height)
    // + 1 units up; X by unrounded offsets, points one unit beyond them (the
    // evaluation window's residual plot).
    FromBottom,
};

// The order of the grid lines and Y ticks.
enum class MarkOrder {
    BySign,  // grid above, ticks above, grid below, ticks below
    Upward,  // level by level from the lowest, each level's grid line then its tick
};

// Which placed points are drawn.
enum class PointRule {
    Touching,     // those whose marker touches the inside of the frame (the clip cuts the rest)
    CentreInBox,  // those whose centre lies in the box, edges included
    All,          // every one placed
};

struct PlotRow {
    PlotBox box;
    int rings = 2;
    std::vector<StepAt> steps;  // a part not listed is not drawn
    Placement placement = Placement::Floored;
    Precision precision = Precision::Extended;
    bool zeroLimitOnLine = false;  // Floored: a zero limit places everything on the zero line
    MarkOrder order = MarkOrder::BySign;
    double bottomTick = 3;  // X ticks up from the bottom edge
    double crossTick = 2;   // X ticks across the zero line, zero - 2 .. zero + 2
    double leftTick = 3;    // Y ticks in from the left edge
    // Pens of the X ticks, the grid lines and the Y ticks; unset: the pen
    // the step finds. The step leaves that pen set again.
    std::optional<double> tickPen, gridPen;
    bool grid = true;
    // Styles of the grid lines and of the other lines; unset: the canvas's.
    std::optional<platform::PenStyle> gridStyle = platform::PenStyle::Solid;
    std::optional<platform::PenStyle> lineStyle = platform::PenStyle::Solid;
    // A grid line at every level for 4 divisions, at the even levels
    // otherwise; a tick at every level unless the odd ones are left out.
    bool skipOddYTicks = false;
    PointRule pointRule = PointRule::Touching;
};

// X ticks at the divisions 1..xDivisions-1 of xMin..xMax; grid lines and
// Y ticks at i * interval, i = +-1..+-(yDivisions - 1); `limit` at the top
// edge.
struct Scale {
    double xMin = 0, xMax = 0;
    int xDivisions = 0;
    double interval = 0, limit = 0;
    int yDivisions = 0;
};

struct Input {
    platform::Colour background = present::plot::palette::white();
    // The points: x on the scale's X range, y in the units of its limit.
    std::span<const double> x, y;
    Scale scale;
    std::span<const char> flagged;         // flagged[i] != 0: the outlier marker
    std::array<MarkerStyle, 2> markers{};  // {normal, flagged}
    double xShift = 0;                     // added to every point's X offset
};

struct Segment {
    QPointF from, to;
    platform::Colour colour;
    std::optional<platform::PenStyle> style;
};

// Lines drawn in one pen (unset: the pen the step found).
struct PenRun {
    std::optional<double> pen;
    std::vector<Segment> lines;
};

// Everything placed, ready to be drawn.
struct Model {
    PlotBox box;
    int rings = 2;
    platform::Colour background;
    std::vector<StepAt> steps;
    Segment zero;
    std::optional<double> tickPen;
    std::vector<Segment> xTicks;  // bottom tick, then cross tick, by division
    std::vector<PenRun> yMarks;
    std::vector<QPointF> points;
    std::vector<std::uint8_t> styleOf;
    std::array<MarkerStyle, 2> markers{};
};

// The graph window's difference or residual plot (the steps are the
// window's own: it draws between them).
const PlotRow &graphWindowRow(Member member);

Model build(const Input &in, const PlotRow &row);
// The model's steps, or the given ones in their place.
void draw(platform::Canvas &c, const Model &m);
void draw(platform::Canvas &c, const Model &m, std::span<const StepAt> steps);

// The member's turned Y title and plot title in the row's texts.
void drawTitles(platform::Canvas &c, const SymmetricTexts &t, Member member, bool duplicates);

}  // namespace present::plot::symmetric

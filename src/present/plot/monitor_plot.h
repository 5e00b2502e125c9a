#pragma once
// The small monitor scatter plot of the main window: a 150 x 150 pixel box in
// a two-pixel sunken border, a dotted grid, tick marks at the labelled
// divisions, the least-squares line (solid gray) and the structural line
// (dotted green), one disc per pair, the axis titles and the tick texts.
//
// The redraw with the user's scales and the plot that ends a calculation both
// draw through drawMonitorPlot(); they differ only in the rows of their
// MonitorInput (clear area, which lines, the progress hook). The empty
// monitor of the static layout is drawEmptyMonitor().
#include <array>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/canvas.h"
#include "present/plot/bevel.h"
#include "present/plot/markers.h"
#include "present/plot/placement.h"

namespace present::plot {

// Fixed geometry of the monitor, in client pixels.
namespace monitor {
inline constexpr double Left = 820, Top = 500, Right = 970, Bottom = 650;
inline constexpr double Size = 150;  // width and height of the box
// Inside of the black frame: lines and markers are cut here.
inline constexpr double ClipLeft = 821, ClipTop = 501, ClipRight = 969, ClipBottom = 649;
}  // namespace monitor

// Where drawMonitorPlot() has got to; the caller shows its progress by these.
enum class MonitorStage {
    Begin,     // nothing drawn yet
    Cleared,   // clear area filled
    Framed,    // border and black box
    GridRows,  // horizontal grid
    Ticks,     // vertical grid and tick marks
    Clipped,   // clip set, lines and markers next
    FullView,  // lines and markers drawn, clip taken off
    Titles,    // axis titles
    XLabels,   // X tick texts
    YLabels,   // Y tick texts, the last thing drawn
};

struct MonitorLine {
    double intercept = 0;
    double slope = 0;
    // False when the line has no value (the structural line of data whose
    // Sxy is 0): it is left out.
    bool available = true;
};

struct MonitorInput {
    // Painted in the window colour before anything else, when given.
    std::optional<Rect> clearArea;

    // Scales: minimum and maximum of each axis.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int divisions = 0;  // N, both axes

    // Texts as formatted (13 characters, printed with their blanks), by
    // division: [0] the minimum, [k] tick text k (1..9), and the maximum in
    // maxText. Only the labelled divisions are printed.
    std::array<std::string, 10> xTicks;
    std::array<std::string, 10> yTicks;
    std::string xMaxText, yMaxText;

    // Axis titles as the title boxes hold them; trimmed and cut to 26 bytes
    // (code page 932) here.
    std::string xTitle, yTitle;

    MonitorLine leastSquares, structural;
    // The pairs {X, Y} in data order.
    std::span<const std::array<double, 2>> pairs;
    int plotColour = 3;  // marker choice 1..3, anything else as 3

    // Called as the drawing passes each stage.
    std::function<void(MonitorStage)> progress;
};

// Label step s by the number of divisions: 1 for 4..7, 2 for 8 and 10, 3 for
// 9; 0 (no tick marks, no labels) for any other N.
int monitorLabelStep(int divisions);

// Screen column / row of a value: 820 + floor((v - min)/(max - min)*150) and
// 650 - floor((w - min)/(max - min)*150). Empty when the range is empty or
// the value cannot become a pixel position (overflow).
std::optional<double> monitorPixelX(double v, double min, double max);
std::optional<double> monitorPixelY(double w, double min, double max);

// The X title as printed: "X : " and the trimmed title cut to 26 bytes
// (a double-byte character the cut would split is left out). Same for Y.
std::string monitorTitle(const std::string &prefix, const std::string &title);

// Border, black box, dotted grid at every inner division and tick marks at
// every `labelStep`-th division (none for 0). `tickInset` 0 puts the ticks on
// the frame (from the edge to 3 pixels in), 1 keeps them inside it (1 to 3).
void drawMonitorFrame(platform::Canvas &c, int divisions, int labelStep, double tickInset);

struct MonitorResult {
    int skipped = 0;  // lines and markers that could not be placed (overflow)
};

// The monitor placed: everything drawMonitor() puts down, and what could not
// be placed.
struct MonitorModel {
    std::optional<Rect> clearArea;
    int divisions = 0, labelStep = 0;
    std::optional<std::pair<QPointF, QPointF>> leastSquares, structural;
    std::vector<QPointF> points;
    MarkerStyle marker;
    QString xTitle, yTitle;
    std::vector<QString> xLabels, yLabels;
    MonitorResult result;
};

// Never fails on degenerate input: without divisions no grid, ticks or
// labels; with an empty scale range no lines and no markers.
MonitorModel buildMonitor(const MonitorInput &in);
// Leaves the canvas without clip, in the tick-label font, text colour black;
// `progress` is told each stage as the drawing passes it.
void drawMonitor(platform::Canvas &c, const MonitorModel &m, const std::function<void(MonitorStage)> &progress = {});

// Both: the input's model drawn with the input's progress.
MonitorResult drawMonitorPlot(platform::Canvas &c, const MonitorInput &in);

// The axis titles drawn again over those the plot shows: their places
// painted as a redraw leaves them, the border that reaches into them drawn
// again, then the titles as drawMonitor() draws them. The canvas state is
// left as it was.
void drawMonitorTitlesAgain(platform::Canvas &c, const std::string &xTitle, const std::string &yTitle);

// The empty monitor of the static layout: cleared frame area, border, box,
// six-part grid with ticks inside the frame, and the "MONITOR" watermark.
void drawEmptyMonitor(platform::Canvas &c);

}  // namespace present::plot

#pragma once
// A fitted line cut to a scale box by its four crossing candidates, for every
// line of the evaluation runs (full-sample, replicate and kept-pair lines).
#include <QPointF>
#include <optional>
#include <utility>

#include "plot/graph_plots.h"

namespace plot {

// Whole-unit offset of v on a scale lo..hi spread over `span` units:
// floor((v - lo) / (hi - lo) * span); 0 when the scale is empty.
double scaleOffset(double v, double lo, double hi, double span);

// Candidates in this order, bounds included: (Xmin, yL), (Xmax, yR),
// (xB, Ymin), (xT, Ymax). The segment joins the first candidate and the next
// one that lands on another pixel of the box; nothing with fewer than two
// (a line that misses the box or only touches a corner, or a slope of 0).
std::optional<std::pair<QPointF, QPointF>> clippedLine(double intercept, double slope,
                                                       const ScatterScale &scale, const PlotBox &box);

// The stretch of y = a + b x that a report scatter draws, in data units:
// ends at xMin and xMax, an end beyond the top or bottom (strictly) moved
// along the line to that edge, where its height is the edge's value exactly.
// Empty when the line misses the box (also a level line outside the Y range,
// and any value that is not finite); a level line inside runs edge to edge.
struct DataSegment {
    double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<DataSegment> fittedLineSegment(double intercept, double slope, const ScatterScale &scale);

}  // namespace plot

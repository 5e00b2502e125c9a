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

// The fitted lines of the printed scatter pages: the line between the scale
// ends xMin and xMax as offsets (p, q) from the box's bottom-left corner, each
// floor((v - min) / (max - min) * side) in double. A line missing the box is
// not drawn; an end beyond the top or the bottom edge is moved along the
// line to that edge (rising: the right end to the top, the left end to the
// bottom; falling: mirrored). Empty for an empty scale.
std::optional<std::pair<QPointF, QPointF>> fittedLineSegment(double intercept, double slope,
                                                             const ScatterScale &scale, double width,
                                                             double height);

}  // namespace plot

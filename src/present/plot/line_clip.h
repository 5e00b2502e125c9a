#pragma once
// A fitted line cut to a scale box by its four crossing candidates, for every
// line of the evaluation runs (full-sample, replicate and kept-pair lines).
#include <QPointF>
#include <optional>
#include <utility>
#include <vector>

#include "present/plot/graph_plots.h"

namespace present::plot {

// The crossings of y = a + b x with the bounds of the scale box, in data
// units and in this order, each kept when it lies on the box (bounds
// included): (Xmin, yL), (Xmax, yR), (xB, Ymin), (xT, Ymax). A flat line
// has only the first two; nothing for a line that is not finite.
std::vector<QPointF> lineCandidates(double intercept, double slope, const ScatterScale &scale);

// Candidates in this order, bounds included: (Xmin, yL), (Xmax, yR),
// (xB, Ymin), (xT, Ymax). The segment joins the first candidate and the next
// one that lands on another pixel of the box; nothing with fewer than two
// (a line that misses the box or only touches a corner, or a slope of 0).
std::optional<std::pair<QPointF, QPointF>> clippedLine(double intercept, double slope, const ScatterScale &scale,
                                                       const PlotBox &box);

// A fitted line of a report scatter plot as its two ends in box units: the
// line at Xmin and Xmax, then one end moved along the line onto the edge it
// leaves by (b >= 0: the right end onto the top, then the left end onto the
// bottom; b < 0: the left end onto the top, then the right end onto the
// bottom). `inclusive` moves an end that lies exactly on the edge too and
// keeps the X of an end that a flat line cannot move. An end moved beyond a
// side (a line that enters or leaves less than one unit from a corner) is cut
// back to that side, so the line always ends on the frame. Nothing when the
// line misses the box, only touches a corner, or the scale has no span. The
// scatter pages of the main report take the floors in double.
std::optional<std::pair<QPointF, QPointF>> fittedLineSegment(double intercept, double slope,
                                                             const ScatterScale &scale, const PlotBox &box,
                                                             bool inclusive = false,
                                                             Precision precision = Precision::Extended);

}  // namespace present::plot

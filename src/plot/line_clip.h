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

// A report page's line across its scatter box. The ends at Xmin and Xmax are
// placed on whole-unit offsets; for a rising (or flat) line the right end
// above the top moves along the line to the top (X = (Ymax - a) / b) and the
// left end below the bottom to the bottom (X = (Ymin - a) / b); a falling
// line tests the left end against the top and the right end against the
// bottom. Only those two edges are tested, so a line may still run outside
// the box elsewhere. Nothing for a line that misses the Y range over the
// X range, a flat line whose end would have to move, an empty scale or ends
// that are not numbers.
std::optional<std::pair<QPointF, QPointF>> movedEndLine(double intercept, double slope, const ScatterScale &scale,
                                                        const PlotBox &box);

}  // namespace plot

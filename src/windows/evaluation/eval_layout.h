#pragma once
// The fixed drawing of the evaluation window: captions, panel labels, the
// two sunken panels, the result labels, the legend and the verdicts. Drawing
// only; the run draws its result panel and verdicts through the same routines.
#include <string>

namespace platform {
class Canvas;
}

namespace windows::evaluation {

// Everything the start-up draws on the cleared window. The titles are the
// main window's axis titles as held (trimmed and cut here).
void drawEvalLayout(platform::Canvas& c, const std::string& xTitle, const std::string& yTitle);
// A sunken panel: inside in the window colour, gray outline with white right
// and bottom edges, and the same again one pixel in.
void drawEvalPanel(platform::Canvas& c, double x1, double y1, double x2, double y2);
// The labels of the result panel.
void drawEvalResultLabels(platform::Canvas& c);
// The two verdicts of the result panel when the accuracy evaluation is on
// (etched, blue when the text reports an error, gray otherwise), or their
// areas blanked when it is off. `slopeY` is the slope verdict's top; the
// intercept verdict stands 48 pixels lower.
void drawEvalVerdicts(platform::Canvas& c, const std::string& slopeText, const std::string& interceptText, bool on,
                      double slopeY = 619);

}  // namespace windows::evaluation

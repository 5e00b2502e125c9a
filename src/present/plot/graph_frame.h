#pragma once
// The fixed drawings of the graph window's surface: engraved labels, the
// legend of the two lines, the framed option groups with their point
// samples, the headings of the difference-plot scale boxes, and the
// precision label and verdict.
#include "platform/canvas.h"

namespace present::plot {

// Labels, legend lines, option frames and point samples (the start-up's
// drawing, done once per window).
void drawGraphFrame(platform::Canvas& c);

// The window cleared to its colour with the frame and the scale headings on
// it: where the start-up and every redraw begin, so that no text is drawn
// over itself and a redraw leaves what a fresh window would show.
void drawClearedGraphWindow(platform::Canvas& c);

// The heading over the scatter diagram of the graph and the evaluation
// windows, engraved (its light copy one pixel right and below). It stands
// just above the area a COPY of the scatter diagram takes, and its
// descenders reach into it: the copy leaves out what this draws.
void drawScatterHeading(platform::Canvas& c);
void drawScatterHeading(platform::Canvas& c, platform::Colour face, platform::Colour light);

// The headings above the difference-plot scale boxes; the redraw paints them
// again after it clears the area.
void drawScaleHeadings(platform::Canvas& c);

// The precision verdict strip: cleared, then the verdict in blue (reliable)
// or red.
void drawPrecisionVerdict(platform::Canvas& c, bool reliable);

// The label box "SDw/2" above the limit box when the precision evaluation is
// on (blanked otherwise), then the verdict strip when there is a verdict.
struct PrecisionLegend {
    bool modeOn = false;
    bool hasVerdict = false;  // mode on and a limit given
    bool reliable = false;
};
void drawPrecisionLegend(platform::Canvas& c, const PrecisionLegend& legend);
// Its two halves, which a redraw can draw apart: the label box, and the
// verdict strip when there is a verdict.
void drawPrecisionLabel(platform::Canvas& c, const PrecisionLegend& legend);
void drawPrecisionVerdictOf(platform::Canvas& c, const PrecisionLegend& legend);

// The guidance line under the outlier list, which a recomputing redraw paints
// again after clearing the left column.
void drawGuidanceLine(platform::Canvas& c);
// The note under the residual plot while the window shows the pairs without
// their outliers: the way back to all pairs.
void drawReducedNote(platform::Canvas& c);

}  // namespace present::plot

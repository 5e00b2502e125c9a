#pragma once
// Report page 1, the whole screen: the difference plot with its precision
// figures and verdict, the X/Y summary, the plot of standardized residuals,
// the scatter plot with its lines and ellipse, the statistics text and the
// two title lines, on a preview window or on paper.
#include "platform/canvas.h"
#include "report/page_device.h"
#include "state/session.h"

namespace report {

// The page through the device row (preview: the sheet around it as well).
// It writes the page's statistics and pair values into the shared records,
// the outlier count, the guides, MAIN_DIVISIONS from the settings side file
// and, on a preview, PAGE_FRAME_*. It shows no message and does not throw.
void drawPage1(plat::Canvas& c, const PageDevice& device, korvel::Session& s);

}  // namespace report

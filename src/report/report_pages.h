#pragma once
// The pages of the main report drawn from the data and the options; each is
// a PageRoutine set in its slot.
#include "platform/canvas.h"
#include "report/page_device.h"
#include "state/session.h"

namespace report {

// Precision of duplicate measurements: the X1 - X2 difference plot with the
// precision report, its verdict and the outlier note.
void drawPage2(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// The difference plot alone, by orientation and scale.
void drawPage3(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// The standardized residuals of the least-squares line against X.
void drawResidualPage(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// The scatter plot with the fitted lines, the 95 % ellipse, the statistics
// and the legend.
void drawScatterPage(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);

}  // namespace report

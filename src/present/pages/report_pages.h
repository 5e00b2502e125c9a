#pragma once
// The pages of the main report drawn from the data and the options; each is
// a PageRoutine set in its slot.
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "core/records/session.h"

namespace report {

// The whole screen: the difference plot with its precision figures and
// verdict, the X/Y summary, the residual plot, the scatter plot with its
// lines and ellipse, the statistics text and the title lines.
void drawPage1(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// All graphs: the difference and residual plots stacked above the scatter
// plot with its lines and ellipse, by orientation and scale.
void drawPage6(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// Precision of duplicate measurements: the X1 - X2 difference plot with the
// precision report, its verdict and the outlier note.
void drawPrecisionPage(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// The difference plot alone, by orientation and scale.
void drawDifferencePage(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// The standardized residuals of the least-squares line against X.
void drawResidualPage(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);
// The scatter plot with the fitted lines, the 95 % ellipse, the statistics
// and the legend.
void drawScatterPage(plat::Canvas& c, const PageDevice& dev, korvel::Session& s);

}  // namespace report

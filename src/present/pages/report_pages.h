#pragma once
// The pages of the main report drawn from the data and the options. Each
// draws from the records read-only and gives back what it leaves in them,
// which its row of the page table writes back once the drawing is done.
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "core/records/session.h"
#include "present/pages/page_write_back.h"

namespace present::pages {

// The whole screen: the difference plot with its precision figures and
// verdict, the X/Y summary, the residual plot, the scatter plot with its
// lines and ellipse, the statistics text and the title lines.
PageWriteBack drawPage1(platform::Canvas& c, const PageDevice& dev, const records::Session& s);
// All graphs: the difference and residual plots stacked above the scatter
// plot with its lines and ellipse, by orientation and scale.
PageWriteBack drawPage6(platform::Canvas& c, const PageDevice& dev, const records::Session& s);
// Precision of duplicate measurements: the X1 - X2 difference plot with the
// precision report, its verdict and the outlier note.
PageWriteBack drawPrecisionPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s);
// The difference plot alone, by orientation and scale.
PageWriteBack drawDifferencePage(platform::Canvas& c, const PageDevice& dev, const records::Session& s);
// The standardized residuals of the least-squares line against X.
PageWriteBack drawResidualPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s);
// The scatter plot with the fitted lines, the 95 % ellipse, the statistics
// and the legend.
PageWriteBack drawScatterPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s);

}  // namespace present::pages

// The residual page: the standardized residuals of the least-squares line
// as it stands against X, by orientation and scale, with its title lines.
#include <cmath>
#include <vector>

#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/pages/difference_panel.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_labels.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_slots.h"
#include "present/pages/plot_box.h"
#include "present/pages/report_pages.h"
#include "present/pages/title_block.h"
#include "present/pages/page_numbers.h"
#include "core/stats/graph_figures.h"
#include "present/plot/palette.h"

namespace present::pages {

namespace {

using platform::Colour;

struct Page4Layout {
    DiffPanelRow panel;
    double titleSize, titleDx, titlePerByte, titleDy;
    TitleBlockRow titles;
};

// The box and title rows by the options as stored: the four known pairs
// take their rows; any other pair keeps the full-size box, on the preview
// hung from the sheet it shows, on paper in portrait.
Page4Layout layoutFor(const PageDevice& dev, const records::ReportOptions& o)
{
    Page4Layout l;
    DiffPanelRow& p = l.panel;
    const bool known = (o.ORIENTATION == 1 || o.ORIENTATION == 2) && (o.PAGE_SCALE == 1 || o.PAGE_SCALE == 2);
    const bool landscape = known && o.ORIENTATION == 2, half = known && o.PAGE_SCALE == 2;
    p.box =
        plotBox({PlotShape::Symmetric, dev.medium, o.ORIENTATION, o.PAGE_SCALE, OddOptions::FromSheet, dev.sheet});
    l.titles = fullPageTitleRow(dev, p.box, landscape, half);
    p.xLabelScale = o.PAGE_SCALE;
    p.yTickLength = 3;
    if (dev.medium == Medium::Preview) {
        p.outlineFirst = true;
        p.xLabelSize = 12, p.xShiftPoint = 108, p.xShiftPlain = 115, p.xLabelDy = 9;
        p.yLabelSize = 12, p.yLabelDx = -82, p.yLabelDy = -5;
        p.yLabelEvery = {1, 2, 2, 2};
        p.kept = KeptLabel::Bottom;
        l.titleSize = 12, l.titleDx = -20, l.titlePerByte = 12, l.titleDy = 48;
    } else {
        p.thinYTicks = true;
        p.xLabelSize = 10, p.xShiftPoint = 128, p.xShiftPlain = 136, p.xLabelDy = 8;
        p.yLabelSize = 10, p.yLabelDx = -95, p.yLabelDy = -6;
        p.yLabelEvery = {2, 2, 4, 2};
        p.kept = KeptLabel::None;
        l.titleSize = 10, l.titleDx = -40, l.titlePerByte = 10, l.titleDy = 56;
    }
    return l;
}

}  // namespace

PageWriteBack drawResidualPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s)
{
    const records::ReportOptions& o = s.report;
    const bool preview = dev.medium == Medium::Preview;
    const Page4Layout l = layoutFor(dev, o);

    const PrologueRow& prologue = pageSlot(4)->prologue;
    PageWriteBack out;
    const PageStart start = startPage(c, dev, s, prologue, out);
    if (endsWithTitles(c, dev, s, prologue, start, l.titles)) return out;
    const stats::PageSelection& sel = start.sel;

    // Differences for the outlier test; the paper keeps the means and guides too.
    const std::size_t n = sel.pairs.size();
    const PairFigures pairs = pairFigures(sel.pairs);
    const stats::PairPass& pass = pairs.pass;
    keepPairFigures(out, pairs, !preview);
    if (!preview) keepDiffGuides(out, s.data.DECIMAL_PLACES, pass, n);

    // Residuals of the line as found, never refitted here: the line and Syx
    // the last drawing of the pairs left (the calculation, the graph window,
    // or the write-back of pages 1, 5, 6 or 8, as the page table lists).
    const records::StatResults& st = s.stats;
    std::vector<double> x(n), e(n);
    for (std::size_t i = 0; i < n; ++i) {
        x[i] = sel.pairs[i][0];
        e[i] = stats::standardizedResidual(sel.pairs[i], st.LS_LINE_INTERCEPT, st.LS_LINE_SLOPE, st.RESIDUAL_SD);
    }
    std::vector<char> flags;
    if (marksOutliers(s))
        flags = stats::outlierFlags(stats::outlierScreen(sel.pairs, pass.meanAbsDiff, s.data.DECIMAL_PLACES), n);

    const int d = s.data.DECIMAL_PLACES;
    const double rawStep = numeric::readValue(o.PRINT_RESID_Y_STEP, numeric::Overflow::Zero);
    const double yDivText = numeric::readValue(o.PRINT_RESID_Y_DIVISIONS, numeric::Overflow::Zero);
    int axisDivisions = s.mainGraph.AXIS_DIVISIONS;
    if (!preview && (axisDivisions < 4 || axisDivisions > 10)) axisDivisions = 0;
    PanelData data;
    data.x = x;
    data.y = e;
    data.xMin = s.graphWindow.RESID_X_MIN;
    data.xMax = s.graphWindow.RESID_X_MAX;
    data.xDivisions = std::max(0, axisDivisions);
    data.step = numeric::roundR(rawStep, d);
    data.limit = rawStep * yDivText;
    data.yDivisions = yDivText == std::floor(yDivText) && yDivText >= 1 && yDivText <= 1000 ? int(yDivText) : 0;
    data.flagged = flags;
    drawSymmetricPanel(c, dev, s, l.panel, data);

    // X labels are the main graph's texts, whatever scale the points take.
    const records::MainGraphSettings& g = s.mainGraph;
    const int nx = g.AXIS_DIVISIONS;
    if (nx >= 4 && nx <= 10) {
        std::vector<QString> texts(std::size_t(nx + 1));
        texts[0] = labelField(g.X_MIN_TEXT);
        for (int k = 1; k < nx; ++k)
            if (std::size_t(k) < g.X_TICK_TEXT.size())
                texts[std::size_t(k)] = labelField(g.X_TICK_TEXT[std::size_t(k)]);
        texts[std::size_t(nx)] = labelField(g.X_MAX_TEXT);
        drawPanelXLabels(c, l.panel, texts, nx);
    }
    const int kept = drawPanelYLabels(c, l.panel, data.step, data.yDivisions, d);

    // The turned axis title, placed by the bottom label on a preview and by
    // the main graph's Y maximum on paper.
    const int bytes = preview ? kept : cp932::byteLength(numeric::trim(g.Y_MAX_TEXT));
    const Colour black = present::plot::palette::black();
    const present::plot::PlotBox& b = l.panel.box;
    c.setFont(present::plot::mincho(), l.titleSize);
    c.setTextColour(black);
    c.turnedText(b.left - l.titlePerByte * bytes + l.titleDx, b.zeroY() + l.titleDy,
                 QStringLiteral("残差(標準化残差)"), black);
    drawTitleBlock(c, start.titles, l.titles);
    return out;
}

}  // namespace present::pages

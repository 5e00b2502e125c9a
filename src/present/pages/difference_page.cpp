// The difference-plot page: one large difference plot, by orientation and
// scale, with its title lines; or the title lines alone.
#include "present/plot/graph_plots.h"
#include "present/pages/difference_panel.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_slots.h"
#include "present/pages/plot_box.h"
#include "present/pages/report_pages.h"
#include "present/pages/title_block.h"
#include "present/plot/palette.h"

namespace present::pages {

namespace {

using platform::Colour;

// Places the turned axis title and the title lines around the panel. The numeric members have no
// defaults, so both branches of layoutFor must set each of them.
struct Page3Layout {
    DiffPanelRow panel;
    double titleSize, titleDx, titlePerByte;
    double titleDyDuplicates, titleDyPlain;
    QString titleDuplicates, titlePlain;
    TitleBlockRow titles;
};

// Any orientation but 1 counts as landscape, and scale 2 as half size. The box is chosen first
// because fullPageTitleRow hangs the title lines from its bottom edge.
Page3Layout layoutFor(const PageDevice& dev, int pageScale)
{
    Page3Layout l;
    const bool landscape = dev.orientation != 1, half = dev.scale == 2;
    DiffPanelRow& p = l.panel;
    p.box = plotBox({PlotShape::Symmetric, dev.medium, dev.orientation, dev.scale});
    l.titles = fullPageTitleRow(dev, p.box, landscape, half);
    if (dev.medium == Medium::Preview) {
        p.xLabelSize = 12, p.xShiftPoint = 108, p.xShiftPlain = 115;
        p.xLabelScale = pageScale;
        p.yLabelSize = 12, p.yLabelDx = -82, p.yLabelDy = -5;
        p.yLabelEvery = {1, 2, 2, 2};
        p.kept = KeptLabel::Top;
        l.titleSize = 12, l.titleDx = -20, l.titlePerByte = 12;
        l.titleDyDuplicates = 35, l.titleDyPlain = 30;
        l.titleDuplicates = QStringLiteral("差(Ｘ1-Ｘ2)");
        l.titlePlain = QStringLiteral("差(Ｘ-Ｙ)");
    } else {
        p.thinYTicks = true;
        p.xLabelSize = 10, p.xShiftPoint = 127, p.xShiftPlain = 137;
        p.xLabelScale = 1;
        p.yLabelSize = 10, p.yLabelDx = -95, p.yLabelDy = -6;
        p.yLabelEvery = {2, 2, 4, 2};
        // Paper measures the bottom label, where the preview measures the top one, to find how far
        // left the axis title stands.
        p.kept = KeptLabel::Bottom;
        l.titleSize = 10, l.titleDx = -40, l.titlePerByte = 10;
        l.titleDyDuplicates = 42, l.titleDyPlain = 35;
        l.titleDuplicates = QStringLiteral("差(Ｘ1－Ｘ2)");
        l.titlePlain = QStringLiteral("差(Ｘ－Ｙ)");
    }
    p.yTickLength = 3;
    return l;
}

}  // namespace

PageWriteBack drawDifferencePage(platform::Canvas& c, const PageDevice& dev, const records::Session& s)
{
    const Page3Layout l = layoutFor(dev, s.report.PAGE_SCALE);

    const PrologueRow& prologue = pageSlot(3)->prologue;
    PageWriteBack out;
    const PageStart start = startPage(c, dev, s, prologue, out);
    // When the page ends with its titles, out goes back with just what startPage put there: no
    // pair figures, guides or outlier count are added.
    if (endsWithTitles(c, dev, s, prologue, start, l.titles)) return out;
    const stats::PageSelection& sel = start.sel;

    const PairFigures pairs = pairFigures(sel.pairs);
    keepPairFigures(out, pairs);
    keepDiffGuides(out, s.data.DECIMAL_PLACES, pairs.pass, sel.pairs.size());
    // Has to run before the axis title is placed, since it returns the byte length of the kept Y
    // label.
    const DiffPanelResult panel = drawDifferencePanel(c, dev, s, l.panel, pairs, out);

    const bool duplicates = s.graphWindow.PRECISION_MODE > 0;
    const present::plot::PlotBox& b = l.panel.box;
    const Colour black = present::plot::palette::black();
    c.setFont(present::plot::mincho(), l.titleSize);
    c.setTextColour(black);
    // Longer Y labels push the title further left. A 5-byte label gives left - 12 * 5 - 20 = left
    // - 80 on a preview and left - 10 * 5 - 40 = left - 90 on paper; a length of 0 leaves the
    // fixed offset alone.
    c.turnedText(b.left - l.titlePerByte * panel.keptLabelBytes + l.titleDx,
                 b.zeroY() + (duplicates ? l.titleDyDuplicates : l.titleDyPlain),
                 duplicates ? l.titleDuplicates : l.titlePlain, black);
    drawTitleBlock(c, start.titles, l.titles);
    return out;
}

}  // namespace present::pages

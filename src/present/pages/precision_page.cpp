// The precision page: duplicate measurements X1, X2 of the samples, their
// difference plot and the precision figures with a verdict against the
// allowed limit.
#include <array>
#include <string>

#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "core/numeric/text.h"
#include "core/numeric/written.h"
#include "present/plot/graph_plots.h"
#include "present/plot/markers.h"
#include "present/pages/difference_panel.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_slots.h"
#include "present/pages/report_pages.h"
#include "present/pages/title_block.h"
#include "present/pages/page_numbers.h"
#include "core/stats/graph_figures.h"
#include "present/plot/palette.h"

namespace present::pages {

namespace {

using platform::Colour;
namespace pal = platform::pal;

// Draws the precision page for a preview or for paper from one sequence of steps, with the
// positions, sizes and wording that differ held in a layout record. The page start yields the
// selected pairs, from which the pair figures, the duplicate summary and the precision figures are
// computed. The difference panel is drawn next, because the axis title and the report rows use
// what it returns. Report rows, verdict, outlier note and captions follow, and values to be kept
// are gathered in the PageWriteBack result, as the session is read-only here.
struct Page2Layout {
    DiffPanelRow panel;
    QPointF headingAt;
    // Report rows: label at (labelX, rowTop + pitch * k); on paper the value
    // follows at valueX after "： ", on a preview in the same text.
    double labelX, valueX, rowTop, pitch;
    // Chooses between two separate texts per report row and one joined text; valueX is read only
    // when this is set.
    bool valueApart;
    std::array<QPointF, 2> eMarks;
    QPointF hatAt;
    QPointF verdictAt;
    QString verdictGood, verdictBad;
    QPointF noteMarkerAt, noteMarker4At, noteCountAt, noteSamplesAt;
    double listX, listStep, listY, listPitch;
    QPointF barFrom, barTo, xTitleAt;
    QPointF captionAt;
    double captionSize;
    TitleBlockRow remarks;
};

// The plain numbers in the record have no defaults, so a field added to it must be set in both
// branches, or after them if the media share it.
Page2Layout layoutFor(Medium m)
{
    Page2Layout l;
    if (m == Medium::Preview) {
        l.panel.box = {400, 332, 690, 492};
        l.panel.yTickLength = 3;
        l.panel.xLabelSize = 12, l.panel.xShiftPoint = 108, l.panel.xShiftPlain = 115;
        l.panel.yLabelSize = 12, l.panel.yLabelDx = -82, l.panel.yLabelDy = -5;
        l.panel.kept = KeptLabel::None;
        l.headingAt = {300, 45};
        l.labelX = 320, l.valueX = 0, l.rowTop = 55, l.pitch = 14, l.valueApart = false;
        // These marks complete labels of the report rows. Rows 10 and 11 start at 55 + 14 * 10 =
        // 195 and 209, and each E sits 2 lower as a subscript; row 12 starts at 223, and the hat 3
        // higher. A change of rowTop or pitch must move them too.
        l.eMarks = {QPointF(452, 197), QPointF(452, 211)};
        l.hatAt = {446, 220};
        l.verdictAt = {320, 251};
        l.verdictGood = QStringLiteral(" ***  精密さは信頼できます！ ***");
        l.verdictBad = QStringLiteral("***  精密さは信頼できません！ ***");
        l.noteMarkerAt = l.noteMarker4At = {320, 279};
        l.noteCountAt = {332, 275};
        l.noteSamplesAt = {332, 289};
        // The list starts at the height of the "Sample No. :" text, so its first row continues
        // that line.
        l.listX = 412, l.listStep = 30, l.listY = 289, l.listPitch = 14;
        l.barFrom = {677, 517}, l.barTo = {683, 517}, l.xTitleAt = {576, 518};
        l.captionAt = {495, 531}, l.captionSize = 12;
        l.remarks = {TitleBlockRow::Anchor::Left, 290, 559, {}, {17, 15, 13}};
    } else {
        l.panel.box = {220, 590, 700, 910};
        l.panel.yTickLength = 4;
        l.panel.xLabelSize = 10, l.panel.xShiftPoint = 127, l.panel.xShiftPlain = 135;
        l.panel.yLabelSize = 10, l.panel.yLabelDx = -99, l.panel.yLabelDy = -7;
        l.panel.kept = KeptLabel::Bottom;
        l.headingAt = {120, 70};
        l.labelX = 135, l.valueX = 355, l.rowTop = 110, l.pitch = 20, l.valueApart = true;
        // In the gap of the labels: at 12 points a half-width column is
        // 8.33 units, so the blank after Ｓ and Ｖ runs from about 318 to 327
        // and σ from about 310 to 327 (the preview's columns are 6 pixels).
        l.eMarks = {QPointF(319, 314), QPointF(319, 334)};
        // The top of row 12 on paper, 110 + 20 * 12 = 350, so the hat lies over its σ.
        l.hatAt = {310, 350};
        l.verdictAt = {135, 396};
        l.verdictGood = QStringLiteral("   ***  精密さは信頼できます！ ***");
        l.verdictBad = QStringLiteral("  ***  精密さは信頼できません！ ***");
        l.noteMarkerAt = {50, 430}, l.noteMarker4At = {50, 435};
        l.noteCountAt = {62, 422};
        l.noteSamplesAt = {62, 442};
        l.listX = 177, l.listStep = 55, l.listY = 442, l.listPitch = 20;
        l.barFrom = {665, 945}, l.barTo = {674, 945}, l.xTitleAt = {523, 946};
        l.captionAt = {383, 965}, l.captionSize = 14;
        l.remarks = {TitleBlockRow::Anchor::Left, 40, 1020, {}, {20, 20, 20}};
    }
    l.panel.yLabelEvery = {1, 1, 2, 2};
    l.panel.xLabelScale = 1;
    return l;
}

// The report rows 1..13 (8 is empty): label core, the blanks before it on a
// preview (one fewer on paper for rows 1..7).
struct ReportRow {
    // Serves both as the index into the page's values and as the number of pitches below rowTop,
    // so the missing 8 shows as an empty line.
    int k;
    int blanks;
    const char* label;
};
// Blanks and label add up to 24 columns, a full-width character counting two, which lines up the
// colons on a preview: 18 + 6 for the first row, 12 + 12 for the second, 2 + 22 for the last. A
// changed label needs its blanks counted again.
constexpr ReportRow kRows[] = {
    {1, 18, "試料数"},         {2, 12, "Ｘ１の平均値"},       {3, 10, "Ｘ１の標準偏差"},
    {4, 14, "Ｘ１の範囲"},     {5, 12, "Ｘ２の平均値"},       {6, 10, "Ｘ２の標準偏差"},
    {7, 14, "Ｘ２の範囲"},     {9, 6, "差の絶対値の平均値"},  {10, 9, "群内平方和(Ｓ )"},
    {11, 11, "誤差分散(Ｖ )"}, {12, 5, "標準偏差(精密度:σ)"}, {13, 2, "許容誤差限界値(SDw／2)"},
};

using present::plot::q;

// The padding of the picture is trimmed off because the value directly follows the colon.
std::string picture(double v, const char* pic) { return numeric::trim(numeric::formatPicture(v, pic)); }

// "smallest ～ largest" from the shown pairs' texts as they were evaluated.
std::string rangeText(const records::DataSet& d, int column, const stats::PageSelection& sel, int minRow, int maxRow)
{
    // A row is a 0-based place in the selection, and sel.numbers turns it into the pair's number
    // in the data set: row 2 is the third selected pair, which may be pair 4. A negative row gives
    // an empty text, leaving just the " ～ " between the ends.
    auto at = [&](int row) -> std::string {
        return row < 0 ? std::string() : records::pairText(d, sel.numbers[std::size_t(row)], column);
    };
    return at(minRow) + " ～ " + at(maxRow);
}

}  // namespace

// startPage has to run first, since it supplies the selection and the titles that the later steps
// use. All figures are computed from sel.pairs, while the range texts go back to the data set
// through sel.numbers.
PageWriteBack drawPrecisionPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s)
{
    const Page2Layout l = layoutFor(dev.medium);
    const records::ReportOptions& o = s.report;
    const Colour black = present::plot::palette::black();

    PageWriteBack out;
    // Page 2 always shows its figures; its remarks are the title file's triple 2.
    const PageStart start = startPage(c, dev, s, pageSlot(2)->prologue, out);
    const stats::PageSelection& sel = start.sel;

    const std::size_t n = sel.pairs.size();
    const PairFigures pairs = pairFigures(sel.pairs);
    keepPairFigures(out, pairs);
    keepDiffGuides(out, s.data.DECIMAL_PLACES, pairs.pass, n);
    const stats::DuplicateSummary sum = stats::duplicateSummary(sel.pairs);
    const stats::PrecisionFigures fig = stats::precisionFigures(pairs.pass.halfSquares, n);
    // The limit is stored as text; it is read as a number for judging, but the last report row
    // prints the stored text unchanged. Overflow::Zero makes a number too large to hold count as
    // 0, which switches the verdict off.
    const double limit = numeric::readValue(o.PRINT_PRECISION_LIMIT, numeric::Overflow::Zero);
    // Without a judgement no verdict is drawn, and the printed sigma is formatted with 0 in place
    // of the limit.
    const bool judged = s.graphWindow.PRECISION_MODE > 0 && limit != 0;

    // Must come before the axis title and the report rows: keptLabelBytes places the title on
    // paper, and the outlier screen supplies the mean absolute difference and the noted pairs.
    const DiffPanelResult panel = drawDifferencePanel(c, dev, s, l.panel, pairs, out);
    const stats::OutlierScreen& screen = panel.screen;

    // Heading and the vertical axis title.
    const QString mincho = present::plot::mincho();
    c.setFont(mincho, 14);
    c.setTextColour(black);
    c.text(l.headingAt.x(), l.headingAt.y(),
           QStringLiteral("測定試料の二重測定(ランダマイズ２回測定)による精密さの評価"));
    c.setFontSize(12);
    const present::plot::PlotBox& b = l.panel.box;
    // The title starts a quarter of the box above its bottom, and 20 higher still on paper: 492 -
    // 40 = 452 on a preview, 910 - 80 - 20 = 810 on paper. On paper its x also gives way to the
    // labels, so 5 label bytes put it at 220 - 60 - 30 = 130.
    const double quarter = (b.bottom - b.top) / 4;
    const double titleX = dev.medium == Medium::Preview ? b.left - 80 : b.left - 12.0 * panel.keptLabelBytes - 30;
    const double titleY = dev.medium == Medium::Preview ? b.bottom - quarter : b.bottom - quarter - 20;
    c.turnedText(titleX, titleY, QStringLiteral("差(Ｘ１－Ｘ２)"), black);

    // The report rows.
    const std::string values[14] = {
        "",
        picture(double(n), "#######"),
        picture(sum.meanX1, "#########.####"),
        picture(sum.sdX1, "#########.####"),
        rangeText(s.data, 0, sel, sum.minRowX1, sum.maxRowX1),
        picture(sum.meanX2, "#########.####"),
        picture(sum.sdX2, "#########.####"),
        rangeText(s.data, 1, sel, sum.minRowX2, sum.maxRowX2),
        "",
        present::plot::figureText(screen.meanAbsDiff),
        present::plot::figureText(fig.s),
        present::plot::figureText(fig.v),
        present::plot::figureText(stats::sigmaBeside(fig.variance, judged ? limit : 0)),
        o.PRINT_PRECISION_LIMIT,
    };
    // values is indexed by r.k, so its order must match the numbers in kRows; the empty entries 0
    // and 8 have no row and only keep the places.
    for (const ReportRow& r : kRows) {
        // On paper row 13 starts at 110 + 260 = 370, which leaves the verdict at 396 clear below
        // it.
        const double y = l.rowTop + l.pitch * r.k;
        const int blanks = l.valueApart && r.k <= 7 ? r.blanks - 1 : r.blanks;
        const QString label = QString(blanks, QLatin1Char(' ')) + QString::fromUtf8(r.label);
        if (l.valueApart) {
            c.text(l.labelX, y, label);
            c.text(l.valueX, y, QStringLiteral("： ") + q(values[r.k]));
        } else {
            c.text(l.labelX, y, label + QStringLiteral(" ： ") + q(values[r.k]));
        }
    }
    // Drawn after the rows, into the blanks left behind Ｓ and Ｖ, in a smaller size, with the hat
    // in a larger one. The size then returns to 12 for the verdict and the note.
    c.setFontSize(10);
    for (const QPointF& at : l.eMarks) c.text(at.x(), at.y(), QStringLiteral("E"));
    c.setFontSize(24);
    c.text(l.hatAt.x(), l.hatAt.y(), QStringLiteral("^"));
    c.setFontSize(12);

    // The verdict judges sigma as the pairs give it, not as printed.
    if (judged) {
        const bool good = stats::precisionBelow(fig.variance, limit);
        c.setTextColour(good ? 1 : 2, true);
        c.text(l.verdictAt.x(), l.verdictAt.y(), good ? l.verdictGood : l.verdictBad);
        c.setTextColour(black);
    }

    // The outlier note with the listed pairs, ten to a row.
    const int count = int(screen.pairs.size());
    // All three conditions are needed: the option is on, the outliers are still in the graph, and
    // the screen found at least one.
    if (o.MARK_OUTLIERS > 0 && !s.outliers.GRAPH_OUTLIERS_REMOVED && count != 0) {
        const present::plot::MarkerStyle m =
            present::plot::asOutlier(present::plot::reportMarker(o.POINT_MARKER, dev.marker));
        // Marker 4 has a position of its own, 5 units lower on paper and the same as the others on
        // a preview.
        const QPointF at = o.POINT_MARKER == 4 ? l.noteMarker4At : l.noteMarkerAt;
        c.setDrawWidth(0);
        present::plot::drawMarker(c, at.x(), at.y(), m);
        c.setTextColour(black);
        c.text(l.noteCountAt.x(), l.noteCountAt.y(),
               QStringLiteral("外れ値があります ( ") + QString::number(count) + QStringLiteral(" 例 ) ："));
        c.text(l.noteSamplesAt.x(), l.noteSamplesAt.y(), QStringLiteral("Sample No. :"));
        for (int i = 0; i < count; ++i) {
            // The thirteenth entry, i = 12, goes to column 2 of row 1, which on paper is (287,
            // 462).
            const int col = i % 10, row = i / 10;
            // screen.pairs holds 1-based places in the selection, hence the - 1; what is printed
            // is the pair's number in the data set, so the reader can find it there.
            c.text(l.listX + l.listStep * col, l.listY + l.listPitch * row,
                   QString::number(sel.numbers[std::size_t(screen.pairs[std::size_t(i)] - 1)]));
        }
    }

    // Horizontal axis title, caption and remarks.
    c.setDrawWidth(0);
    c.setFont(mincho, 10);
    c.setTextColour(black);
    c.line(l.barFrom.x(), l.barFrom.y(), l.barTo.x(), l.barTo.y(), black);
    c.text(l.xTitleAt.x(), l.xTitleAt.y(), QStringLiteral("ⅰ番目試料の平均値（Ｘi）"));
    c.setFontSize(l.captionSize);
    c.text(l.captionAt.x(), l.captionAt.y(), QStringLiteral("差 の プ ロ ッ ト"));
    drawTitleBlock(c, start.titles, l.remarks);
    return out;
}

}  // namespace present::pages

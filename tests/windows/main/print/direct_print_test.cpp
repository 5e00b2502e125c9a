// The printed results sheet and data listing: page layout, row texts, the
// statistics block and the scatter diagram as drawn on a recording canvas in
// 0.1 mm.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <QPainter>

#include "platform/canvas.h"
#include "present/plot/calc_text.h"
#include "present/pages/pair_listing.h"
#include "present/pages/results_sheet.h"
#include "core/records/session.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/session_builder.h"
#include "support/record_writer.h"

using platform::DrawOp;
using present::pages::ListingKind;

namespace {

// The page is 2100 by 2970 units of 0.1 mm, A4 upright. A canvas keeps what was drawn on it, so a
// test that compares two drawings takes a fresh one for each.
platform::RecordingCanvas paper() { return platform::RecordingCanvas(QSizeF(2100, 2970), platform::Unit::TenthMm); }

// A session on 0..100 both ways with D divisions and the given pairs.
records::Session scatterSession(int divisions = 8, std::vector<std::array<double, 2>> pairs = {})
{
    return korvel::testing::presets::resultsSheet(divisions, pairs);
}

// An absent width selects the lines of every pen. A width of 0 is a real filter, because the test
// is on whether the optional holds a value and not on the value itself; the grid is found that
// way. Widths are compared exactly, which holds for the whole numbers used here.
std::vector<platform::RecordingCanvas::Entry> linesOf(const platform::RecordingCanvas& c,
                                                      std::optional<double> width = {})
{
    std::vector<platform::RecordingCanvas::Entry> out;
    for (const auto& e : c.of(DrawOp::Kind::Line))
        if (!width || e.op.width == *width) out.push_back(e);
    return out;
}

// Finds the first entry, upright or turned, whose text matches exactly, padding blanks included.
// The result is null when nothing matches and points into the canvas's entries, so it must not be
// used after the canvas is gone.
const platform::RecordingCanvas::Entry* textEntry(const platform::RecordingCanvas& c, const QString& t)
{
    for (const auto& e : c.entries())
        if ((e.op.kind == DrawOp::Kind::Text || e.op.kind == DrawOp::Kind::TurnedText) && e.op.text == t) return &e;
    return nullptr;
}

}  // namespace

// ------------------------------------------------------------------ layout

TEST(PairListing, PagesBreakAfterEvery240PairsListed)
{
    // lastFirst and lastLast are the pair numbers that open and close the last page.
    struct Case {
        int n;
        ListingKind kind;
        bool all;
        int pages;
        int lastFirst, lastLast;
    };
    // The sheet's first page takes 60 pairs and each later page 240, so 301 = 60 + 240 + 1 needs a
    // third page that starts at 301. The data listing has 240 on its first page too: 40000 pairs
    // fill 166 pages up to 39840 and leave 39841 to 40000 for page 167. With all off, 500 pairs
    // still give the first page alone.
    const Case cases[] = {
        {60, ListingKind::ResultsSheet, true, 1, 1, 60},
        {61, ListingKind::ResultsSheet, true, 2, 61, 61},
        {300, ListingKind::ResultsSheet, true, 2, 61, 300},
        {301, ListingKind::ResultsSheet, true, 3, 301, 301},
        {500, ListingKind::ResultsSheet, false, 1, 1, 60},
        {10, ListingKind::ResultsSheet, true, 1, 1, 10},
        {1, ListingKind::DataListing, true, 1, 1, 1},
        {240, ListingKind::DataListing, true, 1, 1, 240},
        {241, ListingKind::DataListing, true, 2, 241, 241},
        {40000, ListingKind::DataListing, true, 167, 39841, 40000},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.n);
        const auto pages = present::pages::listingPages(k.n, k.kind, k.all);
        // Fatal on a wrong count, because back() and front() below need at least one page.
        ASSERT_EQ(int(pages.size()), k.pages);
        EXPECT_EQ(pages.back().number, k.pages);
        EXPECT_EQ(pages.back().first, k.lastFirst);
        EXPECT_EQ(pages.back().last, k.lastLast);
        EXPECT_EQ(pages.front().resultsPage, k.kind == ListingKind::ResultsSheet);
    }
    // Without pairs there is no page at all, not one empty page.
    EXPECT_TRUE(present::pages::listingPages(0, ListingKind::DataListing, true).empty());
}

// A page has four columns, 504 apart, of 60 rows, 38 apart. The 160th pair is two full columns
// plus 40 rows: x = 30 + 2 * 504 = 1038 and y = 240 + 39 * 38 = 1722.
TEST(PairListing, CellsRunDownAColumnFirst)
{
    // k-th pair of a page -> its cell.
    const std::pair<int, QPointF> cases[] = {
        {1, {30, 240}},      {60, {30, 2482}},    {61, {534, 240}},
        {240, {1542, 2482}}, {160, {1038, 1722}},  // pair 40,000 is the 160th of its page
    };
    for (const auto& [k, at] : cases) EXPECT_EQ(present::pages::listingCell(k), at) << k;
}

TEST(PairListing, RowTextsAreRightAlignedAndKeepLongTexts)
{
    // The number takes 6 places, then each value a blank and 8 places, which makes 6 + 9 + 9 = 24.
    // The blank stays when a value outgrows its field, so a ten-character text still stands apart
    // from the number and only pushes the rest to the right.
    EXPECT_EQ(present::pages::pairRowText(61, "12.5", "13"), "    61     12.5       13");
    EXPECT_EQ(present::pages::pairRowText(61, "12.5", "13").size(), 24u);
    // Ten characters are a valid value: kept whole, the field widens.
    EXPECT_EQ(present::pages::pairRowText(7, "1234567.89", "1"), "     7 1234567.89        1");

    // Pairs are counted from 1 and slot 0 of each list is a filler. The three lists hold different
    // texts on purpose, so the row shows which one was read.
    records::DataSet d;
    d.PAIR_COUNT = 1;
    // The texts of the pairs calculated, not the list's since.
    d.PAIR_TEXT = {{}, {"5", "6"}, {"STALE", "STALE"}};
    d.X_TEXT = {"", "7", "STALE"};
    d.Y_TEXT = {"", "8", "STALE"};
    EXPECT_EQ(present::pages::pairRowText(d, 1), "     1        5        6");
    // Past the count: the number and blank cells, whatever is stored there.
    EXPECT_EQ(present::pages::pairRowText(d, 2), "     2" + std::string(18, ' '));
    // Row 60 lies beyond the end of the lists as well, so the count has to be checked before any
    // of them is indexed.
    EXPECT_EQ(present::pages::pairRowText(d, 60), "    60" + std::string(18, ' '));
}

// ------------------------------------------------------------------ texts

TEST(SheetTexts, StatisticsRowsHaveNoSeparators)
{
    stats::Descriptive d;
    d.n = 3;
    d.max = 3;
    d.min = 1;
    d.mean = 2;
    d.sd = 1;
    // The count is right-aligned in 7 places after the label, and the other values in 12 places
    // each with four decimals.
    EXPECT_EQ(present::plot::sampleRowText("  X-axis   ", d, ""),
              "  X-axis         3      3.0000      1.0000      2.0000      1.0000");
    // A default-constructed Descriptive gives the label alone, not a row of zeros.
    EXPECT_EQ(present::plot::sampleRowText("  X-axis   ", stats::Descriptive{}, ""), "  X-axis   ");
}

TEST(SheetTexts, BlockRowsKeepTheirPlaceAndFollowTheFlags)
{
    // The rs and Syx flags are off while the structural ones are on, so both ways of dropping a
    // value show up in one composed block.
    present::plot::ResultsText t;
    t.r = 0.98198;
    t.pearsonLabel = "( N.S. )";
    t.showRs = false;
    t.lsIntercept = 0.33333;
    t.lsSlope = -1.5;
    t.showSyx = false;
    t.showStructuralLine = true;
    t.structuralIntercept = 0;
    t.structuralSlope = 0;
    t.showStructuralSyx = true;
    t.structuralSyx = 0.25;
    t.lambdaText = "1.00";
    const auto lines = present::plot::composeResults(t, present::plot::sheetResultsRows());
    // Rows are looked up by their height on the page, since a row that is left out must not move
    // the others. The marker text tells a missing row from one that is present but empty.
    auto at = [&](int y) -> std::string {
        for (const auto& l : lines)
            if (l.y == y) return l.text;
        return "<none>";
    };
    EXPECT_EQ(at(540), "* 相関分析 ( Correlation and Regression line )：");
    // 0.98198 is rounded to four decimals, giving 0.9820.
    EXPECT_EQ(at(600), "相関係数(r:pearson correlation coefficient)：       0.9820 ( N.S. )");
    EXPECT_EQ(at(650), "Spearman順位相関係数(rs)　　　　　　       ： ");  // rs switched off
    EXPECT_EQ(at(750), std::string(25, ' ') + "y  =       0.3333      -1.5000 x ");
    EXPECT_EQ(at(800), "<none>");  // Syx unavailable: the row is left out whole
    EXPECT_EQ(at(850), "直線関係式(linear structural relationship) ： ");
    // Zero is an ordinary value here: the flag decides whether the equation is filled in, not the
    // numbers. The slope carries its sign even when positive or zero, so it reads as a term added
    // to the intercept.
    EXPECT_EQ(at(900), std::string(25, ' ') + "y' =       0.0000      +0.0000 x'");
    EXPECT_EQ(at(950), "直線関係式の残差標準偏差(Syx')             ：       0.2500 (λ= 1.00 )");
    // The heading at 540 is one size larger than the rest of the block.
    for (const auto& l : lines) EXPECT_EQ(l.size, l.y == 540 ? 12 : 11) << l.y;

    // No structural relationship: the equation's caption alone.
    t.showStructuralLine = false;
    // The two structural rows react differently: the equation at 900 keeps its caption, while the
    // deviation at 950, which also carries λ, disappears whole.
    t.showStructuralSyx = false;
    const auto without = present::plot::composeResults(t, present::plot::sheetResultsRows());
    EXPECT_TRUE(std::any_of(without.begin(), without.end(), [](const present::plot::ResultsLine& l) {
        return l.y == 900 && l.text == std::string(25, ' ') + "y' = ";
    }));
    EXPECT_FALSE(
        std::any_of(without.begin(), without.end(), [](const present::plot::ResultsLine& l) { return l.y == 950; }));
}

TEST(SheetTexts, LambdaIsPrintedTrimmed)
{
    records::Session s = scatterSession();
    s.stats.LAMBDA_TEXT = " 1.00 ";
    // λ is printed at the end of the structural deviation's row, so the run is given a deviation
    // for that row to show.
    korvel::testing::calcRun(s).DEMING_SYX = 0.5;
    auto c = paper();
    present::pages::drawSheetTexts(c, s, {"X", "Y", {}});
    const auto texts = c.texts();
    // Only the end of the row is compared. The single blanks around 1.00 belong to the row's own
    // wording; untrimmed input would double them.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const QString& t) { return t.endsWith(QStringLiteral(" (λ= 1.00 )")); }));
    ASSERT_TRUE(textEntry(c, QStringLiteral(" 相 関 性 ： X vs Y")));
    EXPECT_EQ(textEntry(c, QStringLiteral(" 相 関 性 ： X vs Y"))->op.p1, QPointF(50, 50));
}

// ------------------------------------------------------------------ diagram

TEST(SheetDiagram, FrameGridAndTicksSitOnTheFlooredDivisions)
{
    records::Session s = scatterSession(8);
    auto c = paper();
    present::pages::drawSheetDiagram(c, s, {"X", "Y", {}});

    // The frame, pen 4, before and after the lines.
    const auto boxes = c.of(DrawOp::Kind::Box);
    // The count is checked as well as the shape, because the frame is drawn twice in the same
    // place.
    ASSERT_EQ(boxes.size(), 2u);
    for (const auto& b : boxes) {
        EXPECT_EQ(b.op.width, 4);
        EXPECT_EQ(b.op.p1, QPointF(850, 1250));
        EXPECT_EQ(b.op.p2, QPointF(1950, 2350));
    }
    ASSERT_TRUE(textEntry(c, QStringLiteral("******   Scatter Diagram   ******")));
    EXPECT_EQ(textEntry(c, QStringLiteral("******   Scatter Diagram   ******"))->op.p1, QPointF(985, 1050));
    EXPECT_EQ(textEntry(c, QStringLiteral(" 直線関係式"))->op.p1, QPointF(1700, 1145));

    std::vector<double> gridX, gridY;
    // Pen width 0 picks out the grid, and equal x at both ends tells an upright line from a level
    // one.
    for (const auto& e : linesOf(c, 0)) {
        EXPECT_EQ(e.op.style, platform::PenStyle::Dotted);
        EXPECT_EQ(e.op.outlineRgb, qRgb(128, 128, 128));
        if (e.op.p1.x() == e.op.p2.x()) gridX.push_back(e.op.p1.x());
        else gridY.push_back(e.op.p1.y());
    }
    // Eight divisions of 1100 are 137.5 each, and the offset is floored before it is applied: 850
    // + 137 = 987 and 850 + 412 = 1262. The two outer edges get no grid line.
    EXPECT_EQ(gridX, (std::vector<double>{987, 1125, 1262, 1400, 1537, 1675, 1812}));
    // Heights are measured up from 2350, so the floored offset is subtracted: 2350 - 137 = 2213.
    // Flooring the finished coordinate 2212.5 would give 2212 instead.
    EXPECT_EQ(gridY, (std::vector<double>{2213, 2075, 1938, 1800, 1663, 1525, 1388}));

    std::vector<double> tickX;
    for (const auto& e : linesOf(c, 2))
        if (e.op.p1.y() == 2350 && e.op.p2.y() == 2330) tickX.push_back(e.op.p1.x());
    // With eight divisions every second one has a tick. The last falls on the right edge and there
    // is none at the left corner.
    EXPECT_EQ(tickX, (std::vector<double>{1125, 1400, 1675, 1950}));
}

TEST(SheetDiagram, TicksFollowTheLabelStepAndExactGridOffsets)
{
    // Takes the session by value and returns the bottom ticks first, then the upright grid lines.
    auto ticksOf = [](records::Session s) {
        auto c = paper();
        present::pages::drawSheetDiagram(c, s, {"X", "Y", {}});
        std::vector<double> x, grid;
        for (const auto& e : linesOf(c, 2))
            if (e.op.p1.y() == 2350 && e.op.p2.y() == 2330) x.push_back(e.op.p1.x());
        for (const auto& e : linesOf(c, 0))
            if (e.op.p1.x() == e.op.p2.x()) grid.push_back(e.op.p1.x());
        return std::make_pair(x, grid);
    };
    // Nine divisions are ticked at every third: 1100 * 3 / 9 = 366.67 is floored to 366, which
    // puts the first tick at 1216.
    EXPECT_EQ(ticksOf(scatterSession(9)).first, (std::vector<double>{1216, 1583, 1950}));
    records::Session s = scatterSession(4);
    // Steps of 3.3 over 13.2 are exactly 275 units each. In binary 3 * 3.3 falls just short of
    // 9.9, so flooring an offset built from that product could give 1674 where 1675 is expected.
    s.mainGraph.SCALE_X = {0, 0, 3.3, 13.2};
    EXPECT_EQ(ticksOf(s).second, (std::vector<double>{1125, 1400, 1675}));
}

TEST(SheetDiagram, LabelsStandAtUnroundedAnchors)
{
    records::Session s = scatterSession(8);
    s.mainGraph.X_TICK_TEXT[2] = " 12.5 ";
    auto c = paper();
    present::pages::drawSheetDiagram(c, s, {"X", "Y", {}});
    std::vector<QPointF> x;
    // The labels under the diagram are turned and share the height 2803, which separates them from
    // the other turned texts.
    for (const auto& e : c.of(DrawOp::Kind::TurnedText))
        if (e.op.p1.y() == 2803) x.push_back(e.op.p1);
    ASSERT_EQ(x.size(), 5u);
    for (size_t k = 0; k < x.size(); ++k) EXPECT_DOUBLE_EQ(x[k].x(), 831 + 275.0 * double(k));
    // The blanks stored around the text are dropped and it is then right-aligned in 20 places.
    ASSERT_TRUE(textEntry(c, QString(16, ' ') + "12.5"));
    EXPECT_EQ(textEntry(c, QString(16, ' ') + "12.5")->op.kind, DrawOp::Kind::TurnedText);

    // Y labels from the top: MAX, tick 6, 4, 2, MIN, as stored.
    std::vector<std::pair<double, QString>> y;
    for (const auto& e : c.of(DrawOp::Kind::Text))
        if (e.op.p1.x() == 555) y.emplace_back(e.op.p1.y(), e.op.text);
    // Sorted by height so that the order of drawing does not matter.
    std::sort(y.begin(), y.end());
    // The inner labels stand 20 above their division, as 1525 - 20 = 1505, while the end ones are
    // 15 above the top edge and 24 above the bottom one. The end values are padded to 13 places;
    // the inner texts are taken as they are.
    const std::vector<std::pair<double, QString>> want{
        {1235, "        100.0"}, {1505, "y6"}, {1780, "y4"}, {2055, "y2"}, {2326, "          0.0"}};
    EXPECT_EQ(y, want);

    // With eight divisions the label step of 275 is whole and would hide any rounding. A seventh
    // of 1100 is 157.14, so the anchor keeps its fraction here, unlike the grid and the ticks.
    records::Session seven = scatterSession(7);
    auto c7 = paper();
    present::pages::drawSheetDiagram(c7, seven, {"X", "Y", {}});
    const auto* t1 = textEntry(c7, QString(18, ' ') + "t1");
    ASSERT_TRUE(t1);
    EXPECT_DOUBLE_EQ(t1->op.p1.x(), 850 + 1100.0 / 7 - 19);
}

TEST(SheetDiagram, LinesJoinTheFirstTwoDistinctCandidates)
{
    // a is the intercept and b the slope; no ends means that no line may be drawn.
    struct Case {
        double a, b;
        std::optional<std::pair<QPointF, QPointF>> ends;
    };
    // A unit of the scale is 11 on paper. For 0 and 2 the line meets the left and the bottom edge
    // in the same corner, so that point counts once and the second end is the top edge at x = 50,
    // drawn at 850 + 550 = 1400. For -20 and 0.5 the right edge comes first, at y = 30, then the
    // bottom at x = 40. A slope of 0 never meets top or bottom and must do with the two sides.
    const Case cases[] = {
        {0, 2, std::make_pair(QPointF(850, 2350), QPointF(1400, 1250))},
        {10, -1, std::make_pair(QPointF(850, 2240), QPointF(960, 2350))},
        {-20, 0.5, std::make_pair(QPointF(1950, 2020), QPointF(1290, 2350))},
        {150, 1, std::nullopt},
        {50, 0, std::make_pair(QPointF(850, 1800), QPointF(1950, 1800))},
        {150, 0, std::nullopt},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << k.a << ", " << k.b);
        records::Session s = scatterSession(8);
        s.stats.LS_LINE_INTERCEPT = k.a;
        s.stats.LS_LINE_SLOPE = k.b;
        auto c = paper();
        present::pages::drawSheetDiagram(c, s, {"X", "Y", {}});
        std::vector<platform::RecordingCanvas::Entry> lines;
        // The fitted line shares its pen and black colour with other strokes, so those are removed
        // by position: the one at height 1165, the bottom ticks ending at 2330 and the left ticks
        // from 850 to 870. A new case must not have ends that match these.
        for (const auto& e : linesOf(c, 2))
            if (e.op.outlineRgb == qRgb(0, 0, 0) && e.op.p1.y() != 1165 && e.op.p2.y() != 2330 &&
                !(e.op.p1.x() == 850 && e.op.p2.x() == 870))
                lines.push_back(e);
        if (!k.ends) {
            EXPECT_TRUE(lines.empty());
            continue;
        }
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].op.p1, k.ends->first);
        EXPECT_EQ(lines[0].op.p2, k.ends->second);
        EXPECT_EQ(lines[0].op.style, platform::PenStyle::Solid);
    }

    // The structural line: green and dotted, absent while unavailable.
    records::Session s = scatterSession(8);
    s.stats.DEMING_LINE_UNAVAILABLE = false;
    s.stats.DEMING_LINE_SLOPE = 1;
    auto c = paper();
    present::pages::drawSheetDiagram(c, s, {"X", "Y", {}});
    const auto green = std::count_if(c.entries().begin(), c.entries().end(), [](const auto& e) {
        return e.op.kind == DrawOp::Kind::Line && e.op.outlineRgb == qRgb(0, 128, 0) &&
               e.op.style == platform::PenStyle::Dotted;
    });
    EXPECT_EQ(green, 1);
}

TEST(SheetDiagram, PointsAreCulledByCentreAndStyledByPlotColour)
{
    // Points exactly on an edge stay, though half their disc lies outside the frame; 100.1 and
    // -0.05 are just beyond and go. The kept ones are drawn in the order given.
    records::Session s = scatterSession(8, {{100, 50}, {100.1, 50}, {50, 100}, {50, -0.05}, {0, 0}});
    auto c = paper();
    present::pages::drawSheetDiagram(c, s, {"X", "Y", {}});
    const auto discs = c.of(DrawOp::Kind::FillCircle);
    std::vector<QPointF> at;
    for (const auto& d : discs) at.push_back(d.op.p1);
    EXPECT_EQ(at, (std::vector<QPointF>{{1950, 1800}, {1400, 1250}, {850, 2350}}));
    EXPECT_EQ(discs.front().state.drawWidth, 1);

    struct Style {
        int choice;
        double r;
        QRgb fill;
    };
    // Choice 3 differs from 0 only by its smaller disc, as both are filled black. The outline is
    // black for all four, which keeps the white discs visible.
    for (const Style& k : {Style{1, 8, qRgb(128, 128, 128)}, Style{2, 8, qRgb(255, 255, 255)},
                           Style{3, 6, qRgb(0, 0, 0)}, Style{0, 10, qRgb(0, 0, 0)}}) {
        s.graphWindow.PLOT_COLOR = k.choice;
        auto pc = paper();
        present::pages::drawSheetDiagram(pc, s, {"X", "Y", {}});
        const auto d = pc.of(DrawOp::Kind::FillCircle).front().op;
        EXPECT_EQ(d.radius, k.r) << k.choice;
        EXPECT_EQ(d.fillRgb, k.fill) << k.choice;
        EXPECT_EQ(d.outlineRgb, qRgb(0, 0, 0)) << k.choice;
    }
}

TEST(SheetDiagram, TitlesAreCutAndDegenerateScalesDrawWhatTheyCan)
{
    records::Session s = scatterSession(8);
    // Fourteen characters, one more than the title keeps. They are multibyte, so the cut has to
    // fall between characters and not at a byte count.
    const std::string fourteen = "あいうえおかきくけこさしすせ";
    auto c = paper();
    present::pages::drawSheetDiagram(c, s, {fourteen, "Y", {}});
    const auto* x = textEntry(c, QStringLiteral("X : あいうえおかきくけこさしす"));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->op.kind, DrawOp::Kind::TurnedText);
    EXPECT_EQ(x->op.p1, QPointF(1954, 2349));
    EXPECT_EQ(textEntry(c, QStringLiteral("Y : Y"))->op.p1, QPointF(851, 1201));

    // No divisions and an X scale of zero width: no position along X can be worked out, so the
    // point, the grid and the fitted line are left out while the frame and the titles still
    // appear.
    records::Session flat = scatterSession(0, {{1, 1}});
    flat.mainGraph.SCALE_X = {0, 0, 0, 0};
    flat.stats.LS_LINE_INTERCEPT = 0;
    flat.stats.LS_LINE_SLOPE = 1;
    auto d = paper();
    EXPECT_NO_THROW(present::pages::drawSheetDiagram(d, flat, {"X", "Y", {}}));
    EXPECT_EQ(d.of(DrawOp::Kind::Box).size(), 2u);
    EXPECT_TRUE(d.of(DrawOp::Kind::FillCircle).empty());
    EXPECT_TRUE(linesOf(d, 0).empty());
    // Only the two legend samples remain of the lines.
    EXPECT_EQ(linesOf(d).size(), 2u);
    EXPECT_TRUE(textEntry(d, QStringLiteral("X : X")));
}

TEST(PairListing, PagesCarryHeaderRowsAndFileLines)
{
    records::Session s;
    s.data.PAIR_COUNT = 241;
    // Appending lines up only if a new session already holds the filler in slot 0; pair i then
    // lands at index i.
    for (int i = 1; i <= 241; ++i) s.data.PAIR_TEXT.push_back({std::to_string(i), "1"});
    s.data.DATA_NAME = "RUN1";
    auto c = paper();
    // The callback runs at each page break and not for the first page, so counting starts at 1.
    // Both pages are recorded on the same canvas.
    int pages = 1;
    present::pages::drawDataListing(c, s.data, {"X", "Y", QDate(2024, 3, 9)}, [&] { ++pages; });
    EXPECT_EQ(pages, 2);
    const auto* p2 = textEntry(c, QStringLiteral("( PAGE : 2 )"));
    ASSERT_TRUE(p2);
    EXPECT_EQ(p2->op.p1, QPointF(1750, 105));
    EXPECT_EQ(p2->state.font.face, QStringLiteral("ＭＳ 明朝"));
    const auto* last = textEntry(c, QString::fromStdString(present::pages::pairRowText(241, "241", "1")));
    ASSERT_TRUE(last);
    // Pair 241 is the first of the second page, so it starts again in the top left cell.
    EXPECT_EQ(last->op.p1, QPointF(30, 240));
    const auto* name = textEntry(c, QStringLiteral("FILE NAME ： RUN1.CSV"));
    ASSERT_TRUE(name);
    EXPECT_EQ(name->op.p1, QPointF(50, 2550));
    // The data listing prints no date line, even though it is handed a date.
    EXPECT_FALSE(textEntry(c, QStringLiteral("DATE      ： 2024/03/09")));
    EXPECT_TRUE(textEntry(c, QStringLiteral("    Ｎ    ： 241")));

    // The sheet's first page: 60 rows always, and its date line.
    s.data.PAIR_COUNT = 10;
    auto r = paper();
    present::pages::drawFirstListing(r, s.data, {"X", "Y", QDate(2024, 3, 9)});
    // Row 60 is beyond the count of 10 and comes out with blank cells, although a text for pair 60
    // is still stored from above.
    EXPECT_TRUE(textEntry(r, QString::fromStdString(present::pages::pairRowText(60, "", ""))));
    EXPECT_EQ(textEntry(r, QStringLiteral("DATE      ： 2024/03/09"))->op.p1, QPointF(30, 2590));
    // A name of blanks counts as no name, and the date line goes together with the file line.
    s.data.DATA_NAME = "  ";
    auto unnamed = paper();
    present::pages::drawFirstListing(unnamed, s.data, {"X", "Y", QDate(2024, 3, 9)});
    for (const QString& t : unnamed.texts()) EXPECT_FALSE(t.startsWith("FILE NAME") || t.startsWith("DATE"));
}

TEST(SheetLook, ResultsPageRendersAt100Dpi)
{
    records::Session s = scatterSession(8, {{50, 50}, {20, 80}, {75, 30}});
    s.graphWindow.PLOT_COLOR = 1;
    s.stats.LS_LINE_SLOPE = 1;
    s.stats.LS_LINE_INTERCEPT = 0;
    s.data.PAIR_COUNT = 3;
    s.data.X_TEXT = {"", "50", "20", "75"};
    s.data.Y_TEXT = {"", "50", "80", "30"};
    s.data.DATA_NAME = "LOOK";
    constexpr double dpi = 100;
    // An inch is 254 units of 0.1 mm, so the page comes to 826 by 1169 pixels.
    QImage img(int(2100 / 254.0 * dpi), int(2970 / 254.0 * dpi), QImage::Format_RGB32);
    img.setDotsPerMeterX(int(dpi / 0.0254));
    img.setDotsPerMeterY(int(dpi / 0.0254));
    img.fill(Qt::white);
    {
        // The painter lives in its own block so that it has finished with the image before the
        // image is kept and its pixels are read.
        QPainter p(&img);
        platform::PageCanvas c(p, platform::Unit::TenthMm);
        present::pages::drawResultsPage(c, s, {"Method A", "Method B", QDate(2024, 3, 9)});
    }
    korvel::testing::keepForLooking(img, QStringLiteral("results_page.png"));
    // Turns a place on the page into a pixel with the same scale as the image size: 1400 / 254 *
    // 100 gives column 551.
    auto px = [&](double x, double y) { return img.pixel(int(x / 254.0 * dpi), int(y / 254.0 * dpi)); };
    EXPECT_LT(qGray(px(850, 1800)), 80);          // the frame's left edge
    // The fitted line y = x and the middle grid lines pass through this place too, so it is gray
    // only if the disc covers them.
    EXPECT_NEAR(qGray(px(1400, 1800)), 128, 40);  // the gray point at (50, 50)
    // This place and the next lie outside the diagram and must stay bare paper, which shows up
    // stray drawing.
    EXPECT_EQ(px(1600, 2700), qRgb(255, 255, 255));
    EXPECT_EQ(px(700, 1100), qRgb(255, 255, 255));
}

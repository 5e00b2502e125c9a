// The scatter page: its statistics, the line end rule, and where the plot,
// labels, statistics block and legend stand on both rows.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <cmath>
#include <optional>
#include <vector>

#include "core/numeric/rounding.h"
#include "platform/canvas.h"
#include "present/plot/calc_text.h"
#include "present/plot/line_clip.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/report_pages.h"
#include "core/records/session.h"
#include "core/stats/page_stats.h"
#include "support/app_environment.h"
#include "support/app_fixture.h"
#include "support/recorded_canvas.h"
#include "support/session_builder.h"
#include "support/record_writer.h"

using platform::DrawOp;
using present::pages::Medium;

namespace {

using namespace korvel::testing;

// The preset also brings the coefficients of both fitted lines, which the page draws as they are
// while no outliers are removed.
struct Fixture : PresetSession {
    explicit Fixture(const Pairs& pairs) : PresetSession(presets::scatterPage, pairs) {}
};

// Picks lines by exact pen width, in recording order. On the preview, width 1 finds the axes and
// fitted lines, and width 2 the ticks.
std::vector<std::pair<QPointF, QPointF>> lines(const platform::RecordingCanvas& c, double width)
{
    std::vector<std::pair<QPointF, QPointF>> out;
    for (const auto& e : c.of(DrawOp::Kind::Line))
        if (e.op.width == width) out.emplace_back(e.op.p1, e.op.p2);
    return out;
}

// Reads the report at the call, so a test must change its report fields before it asks for the
// device.
present::pages::PageDevice row(Medium m, const records::Session& s)
{
    return present::pages::pageDevice(5, m, s.report);
}

}  // namespace

TEST(ScatterStats, RecomputedForTheKeptPairs)
{
    struct Case {
        std::vector<std::array<double, 2>> pairs;
        const char* lambda;
        double b, a, syx, b2, a2, syx2;
        bool syxAvailable, line2;
        stats::Verdict verdict;
    };
    using V = stats::Verdict;
    // First row by hand: the means are 2 and 2, Sxx = 2 and Sxy = 1, so b = 0.5 and a = 1. The
    // residuals -0.5, 1 and -0.5 give Syx = sqrt(1.5 / (3 - 2)) = 1.2247. With Syy = 2 as well,
    // lambda 1 gives the structural slope 1, and lambda 2 gives (2 - 4 + sqrt(4 + 8)) / 2 =
    // 0.7321.
    const Case cases[] = {
        {{{1, 1}, {2, 3}, {3, 2}}, "1.00", 0.5, 1, 1.2247, 1, 0, 1, true, true, V::NotSignificant},
        {{{1, 1}, {2, 3}, {3, 2}}, "2", 0.5, 1, 1.2247, 0.7321, 0.5359, 0.8809, true, true, V::NotSignificant},
        {{{1, 2}, {2, 4}, {3, 6}}, "1.00", 2, 0, 0, 2, 0, 0, true, true, V::NotTested},  // r = 1: no test
    };
    for (const Case& k : cases) {
        const stats::ScatterStats st = stats::scatterStats(k.pairs, k.lambda);
        // The tolerance is half a unit in the fourth decimal, the precision of the expected values
        // in the table.
        EXPECT_NEAR(st.b, k.b, 5e-5);
        EXPECT_NEAR(st.a, k.a, 5e-5);
        EXPECT_NEAR(st.syx, k.syx, 5e-5);
        EXPECT_NEAR(st.b2, k.b2, 5e-5);
        EXPECT_NEAR(st.a2, k.a2, 5e-5);
        EXPECT_NEAR(st.syx2, k.syx2, 5e-5);
        EXPECT_EQ(st.syxAvailable, k.syxAvailable);
        EXPECT_EQ(st.structuralLine, k.line2);
        EXPECT_EQ(st.rVerdict, k.verdict);
        // Holds for each row because they all use X = 1, 2, 3; a new row with other X values would
        // need its own mean and SD.
        EXPECT_DOUBLE_EQ(st.meanX, 2);
        EXPECT_DOUBLE_EQ(st.sdX, 1);
    }
    // Sxy = 0: no structural relationship, its flag set.
    const stats::ScatterStats flat =
        stats::scatterStats(std::vector<stats::PagePair>{{1, 5}, {2, 4}, {3, 5}}, "1.00");
    // The structural slope divides by Sxy, which is 0 here, while the least squares line is merely
    // level and keeps its Syx.
    EXPECT_FALSE(flat.structuralLine);
    EXPECT_FALSE(flat.flags.lsUnavailable);
    EXPECT_TRUE(flat.flags.demingUnavailable);
    // Two pairs: lines without Syx, both flags; a refused set has no lines.
    const stats::ScatterStats two = stats::scatterStats(std::vector<stats::PagePair>{{1, 2}, {2, 3}}, "1.00");
    // With n = 2 the divisor n - 2 is 0, so Syx cannot be formed although the line exists. The
    // unavailable flags therefore speak of Syx, and a set flag does not mean that the line is
    // missing.
    EXPECT_TRUE(two.lsLine);
    EXPECT_EQ(two.rVerdict, V::NotTested);
    EXPECT_TRUE(two.flags.lsUnavailable && two.flags.demingUnavailable);
    // All X are equal, so Sxx = 0 and no slope exists. The verdict differs from that of two pairs:
    // NotSignificant here, NotTested there.
    const stats::ScatterStats refused =
        stats::scatterStats(std::vector<stats::PagePair>{{1, 2}, {1, 3}, {1, 4}}, "1.00");
    EXPECT_FALSE(refused.lsLine || refused.structuralLine);
    EXPECT_EQ(refused.rVerdict, V::NotSignificant);
    EXPECT_TRUE(refused.flags.lsUnavailable && refused.flags.demingUnavailable);
}

TEST(ScatterStats, RowsByLinesOption)
{
    stats::ScatterStats st;
    st.n = 120, st.r = 0.98761;
    std::string rLabel = "(p<0.001)";
    st.lsLine = true, st.a = 1.2, st.b = 0.95;
    st.syxAvailable = true, st.syx = 3.14159;
    st.structuralLine = true, st.a2 = -0.5, st.b2 = -1.02;
    st.syx2Available = false;
    // Captures st and rLabel by reference, so later changes to them show in the next call. The row
    // number is put before each text, which makes the comparison cover placement as well as
    // wording.
    auto texts = [&](int option) {
        std::vector<std::string> t;
        for (const auto& r : present::plot::scatterStatsRows(st, rLabel, option))
            t.push_back(std::to_string(r.row) + ":" + r.text);
        return t;
    };
    // Values are rounded to four decimals, 3.14159 to 3.1416, and the slope carries its sign even
    // when positive, which is why no operator stands between the two terms.
    EXPECT_EQ(texts(1), (std::vector<std::string>{"0:n ＝ 120", "1:r ＝ 0.9876 (p<0.001)", "2:y ＝ 1.2000 +0.9500 x",
                                                  "3:Syx ＝ 3.1416"}));
    EXPECT_EQ(texts(2),
              (std::vector<std::string>{"0:n ＝ 120", "1:r ＝ 0.9876 (p<0.001)", "2:y'＝ -0.5000 -1.0200 x'",
                                        "3:Syx'＝ "}));  // no Syx': its caption alone
    // An option outside the known ones falls back to the rows of option 3, both lines.
    EXPECT_EQ(texts(7), texts(3));
    rLabel.clear();
    st.structuralLine = false;
    // An empty label still leaves the space after r's value, and a missing structural line keeps
    // its row with the caption alone, so the rows below do not move up.
    EXPECT_EQ(texts(3)[1], "1:r ＝ 0.9876 ");
    EXPECT_EQ(texts(3)[3], "3:y'＝ ");
}

TEST(ScatterLines, EndsMovedToTheEdges)
{
    // The box is 260 by 260 for a range of 100, so one unit of either axis is 2.6 wide.
    const present::plot::ScatterScale sc{0, 100, 0, 100, 4};
    const present::plot::PlotBox box{400, 155, 660, 415};
    struct Case {
        double a, b;
        std::optional<std::pair<QPointF, QPointF>> want;
    };
    // Offsets are floored. For 12 + 1.2x the left end is floor(31.2) = 31 above 415, y 384; the
    // line reaches 100 at x = 73.33, offset 190.67, so it ends at 590 on the top edge. 93 - 1.5x
    // reaches 0 at x = 62, offset 161.2, and ends at 561 on the bottom edge.
    const Case cases[] = {
        {12, 1.2, std::pair{QPointF(400, 384), QPointF(590, 155)}},
        {93, -1.5, std::pair{QPointF(400, 174), QPointF(561, 415)}},
        {120, 1, std::nullopt},  // above the box
        {-5, 0, std::nullopt},   // level, below
        {50, 0, std::pair{QPointF(400, 285), QPointF(660, 285)}},
    };
    const auto dbl = present::plot::Precision::Double;
    // Comparing the optionals checks both things at once: that a segment exists at all, and where
    // its ends are.
    for (const Case& k : cases)
        EXPECT_EQ(present::plot::fittedLineSegment(k.a, k.b, sc, box, false, dbl), k.want) << k.a;
    // Equal scale ends leave no span to divide by, so no segment is returned.
    EXPECT_FALSE(present::plot::fittedLineSegment(1, 1, {5, 5, 0, 100, 4}, box, false, dbl));
}

TEST(ScatterPage, PreviewPlotLabelsStatisticsAndLegend)
{
    // The pairs do not determine the lines tested below: a least squares fit to these four would
    // have a slope of about 0.88, not the preset's 1.2.
    Fixture f({{50, 50}, {100, 100}, {-1, 20}, {0, 0}});
    auto c = pageRecorder(Medium::Preview);
    present::pages::pageSlot(5)->draw(c, row(Medium::Preview, f.s), f.s);
    // The worked lines of the box (400,155)-(660,415), axes 0..100.
    const auto wide = lines(c, 1);
    // Looks for a width 1 line with exactly these ends in this direction; a line recorded from b
    // to a does not match.
    auto has = [&](QPointF a, QPointF b) {
        for (const auto& l : wide)
            if (l.first == a && l.second == b) return true;
        return false;
    };
    EXPECT_TRUE(has({400, 384}, {590, 155}));
    EXPECT_TRUE(has({400, 174}, {561, 415}));
    // Four axis lines, no top or right side.
    EXPECT_TRUE(has({400, 154}, {400, 415}));
    EXPECT_TRUE(has({399, 154}, {399, 415}));
    EXPECT_TRUE(has({400, 416}, {660, 416}));
    // Ticks, 4 long and 2 wide, at 65 ... 260.
    int ticks = 0;
    // Adds 1 for each line that rises from 415 to 411. Width 2 alone is not enough, since other
    // lines may share it.
    for (const auto& l : lines(c, 2)) ticks += l.first.y() == 415 && l.second.y() == 411;
    EXPECT_EQ(ticks, 4);
    // Markers: a centre on the edge is drawn, one left of the box skipped.
    std::vector<QPointF> at;
    for (const auto& e : c.of(DrawOp::Kind::FillCircle)) at.push_back(e.op.p1);
    // X = -1 gives floor(-2.6) = -3 and a centre at 397, left of the box. The corner points (100,
    // 100) and (0, 0) lie on the edges and stay.
    EXPECT_EQ(at, (std::vector<QPointF>{{530, 285}, {660, 155}, {400, 415}}));
    // X labels at 266, 331, ... 526 on y 421; Y labels x 305 from 148.
    for (const double x : {266.0, 331.0, 396.0, 461.0, 526.0}) {
        bool found = false;
        for (const auto& e : c.of(DrawOp::Kind::Text)) found = found || e.op.p1 == QPointF(x, 421);
        EXPECT_TRUE(found) << x;
    }
    EXPECT_EQ(textAt(c, "100"), QPointF(305, 148));
    // Statistics block at position 1: x 545, rows from 355 by 13.
    EXPECT_EQ(textAt(c, "n ＝ 4"), QPointF(545, 355));
    // Axis titles: X at L + W/2 - 3.5 * 6 = 509, B + 30; Y turned at
    // L - (14 * 3 + 14) - 5, T + H/2 + 3.5 * 6.
    EXPECT_EQ(textAt(c, "XTITLE"), QPointF(509, 445));
    EXPECT_EQ(textAt(c, "YTITLE"), QPointF(339, 306));
    // Legend of option 3: two samples.
    bool lsSample = false, structuralSample = false;
    for (const auto& e : c.of(DrawOp::Kind::Line)) {
        // Each sample is a sixth of the box width long, 260 / 6 = 43.33, and lies 20 above the top
        // edge. The ends are fractions, hence near() instead of equality.
        lsSample = lsSample || (near(e.op.p1, {441.27, 135}) && near(e.op.p2, {484.60, 135}));
        structuralSample = structuralSample || (near(e.op.p1, {563.33, 135}) && near(e.op.p2, {606.67, 135}) &&
                                                e.op.style == platform::PenStyle::Dotted);
    }
    EXPECT_TRUE(lsSample);
    EXPECT_TRUE(structuralSample);
    // The preview leaves the lines it drew.
    EXPECT_EQ(f.s.stats.LS_LINE_SLOPE, 1.2);
    EXPECT_EQ(f.s.stats.DEMING_LINE_INTERCEPT, 93);
}

TEST(ScatterPage, LegendCasesOfThePreview)
{
    struct Case {
        int legend, option, ellipseLegend;
        std::optional<QPointF> sampleFrom;
        std::optional<QPointF> ellipseCentre;
    };
    // A single line's sample runs from the box centre, 530, for 57.78. The ellipse's circle sits
    // 14 above it, or at y 134 when the line legend is off. Legend value 2 and option 4 suppress
    // the ellipse's entry too, though its own switch is on.
    const Case cases[] = {
        {1, 1, 1, QPointF(530, 135), QPointF(558.78, 121)},
        {1, 2, 0, QPointF(530, 135), std::nullopt},
        {0, 3, 1, std::nullopt, QPointF(565.78, 134)},
        {1, 4, 1, std::nullopt, std::nullopt},  // an option outside 1..3: no legend
        {2, 1, 1, std::nullopt, std::nullopt},
    };
    for (const Case& k : cases) {
        Fixture f({{50, 50}});
        f.s.report.PRINT_LINE_LEGEND = k.legend;
        f.s.report.SCATTER_LINES_OPTION = k.option;
        f.s.report.PRINT_ELLIPSE_LEGEND = k.ellipseLegend;
        f.s.report.PRINT_ELLIPSE = 1;
        auto c = pageRecorder(Medium::Preview);
        present::pages::pageSlot(5)->draw(c, row(Medium::Preview, f.s), f.s);
        std::optional<QPointF> from, centre;
        // The right end 587.78 on y 135 singles out the sample of a one-line legend; the two
        // samples of option 3 end at 484.60 and 606.67.
        for (const auto& e : c.of(DrawOp::Kind::Line))
            if (e.op.p1.y() == 135 && e.op.p2.y() == 135 && near(e.op.p2, {587.78, 135})) from = e.op.p1;
        // Markers are recorded as FillCircle, so a plain Circle here can only be the legend's
        // entry for the ellipse.
        for (const auto& e : c.of(DrawOp::Kind::Circle)) centre = e.op.p1;
        EXPECT_EQ(from.has_value(), k.sampleFrom.has_value()) << k.legend << "/" << k.option;
        EXPECT_EQ(centre.has_value(), k.ellipseCentre.has_value()) << k.legend << "/" << k.option;
        if (centre && k.ellipseCentre) {
            EXPECT_TRUE(near(*centre, *k.ellipseCentre));
        }
    }
}

TEST(ScatterPage, PaperRowPositions)
{
    Fixture f({{50, 50}, {100, 100}});
    f.s.report.PRINT_FILE_NAME = 1;
    // The paper draws the lines the preview left.
    f.s.stats.LS_LINE_INTERCEPT = 12, f.s.stats.LS_LINE_SLOPE = 1.2;
    f.s.stats.DEMING_LINE_INTERCEPT = 93, f.s.stats.DEMING_LINE_SLOPE = -1.5;
    auto c = pageRecorder(Medium::Paper, platform::Unit::ThousandthInch);
    present::pages::pageSlot(5)->draw(c, row(Medium::Paper, f.s), f.s);
    EXPECT_EQ(textAt(c, "FILE NAME ： SAMPLE1.CSV"), QPointF(100, 50));
    // The style is checked only when one is given, so the other calls accept any pen style.
    auto has = [&](double width, QPointF a, QPointF b, std::optional<platform::PenStyle> style = {}) {
        for (const auto& e : c.of(DrawOp::Kind::Line))
            if (e.op.width == width && e.op.p1 == a && e.op.p2 == b && (!style || e.op.style == *style)) return true;
        return false;
    };
    EXPECT_TRUE(has(20, {2300, 3499}, {2300, 7500}));
    EXPECT_TRUE(has(10, {2300, 7020}, {5233, 3500}));
    EXPECT_TRUE(has(2, {2300, 3780}, {4780, 7500}, platform::PenStyle::Dashed));
    // Grid at +1000, 2000, 3000; Y ticks from division 0.
    EXPECT_TRUE(has(0, {3300, 3500}, {3300, 7500}));
    EXPECT_TRUE(has(10, {2300, 7500}, {2360, 7500}));
    EXPECT_EQ(textAt(c, "n ＝ 2"), QPointF(4450, 6650));
    // Titles for 3-byte maxima and 6-byte titles.
    EXPECT_EQ(textAt(c, "YTITLE"), QPointF(2300 - 300 - 400, 5500 + 240));
    EXPECT_EQ(textAt(c, "XTITLE"), QPointF(4300 - 240, 7500 + 75 + 350));
    bool lsSample = false;
    // The sample is again a sixth of the box width, 4000 / 6 = 666.67, here 200 above the top
    // edge.
    for (const auto& e : c.of(DrawOp::Kind::Line))
        lsSample = lsSample || (near(e.op.p1, {2915.38, 3300}) && near(e.op.p2, {3582.05, 3300}));
    EXPECT_TRUE(lsSample);
    EXPECT_EQ(f.s.stats.LS_LINE_INTERCEPT, 12);  // paper writes no line
}

TEST(ScatterPage, ReducedPathAndDegenerateData)
{
    {
        Fixture f({{1, 1}, {2, 3}, {3, 2}, {4, 4}, {100, 0}});
        f.s.outliers.GRAPH_OUTLIERS_REMOVED = true;
        f.s.outliers.GRAPH_OUTLIER_COUNT = 2;
        // Pair numbers count from 1 and slot 0 is a filler. Pairs 5 and 4 go, which leaves (1,1),
        // (2,3) and (3,2), the first case of the statistics test: slopes 0.5 and 1, n = 3, r =
        // 0.5.
        f.s.outliers.GRAPH_OUTLIER_LIST = {0, 5, 4};
        // Set beforehand so that the check after the draw proves the page rewrote the flag; three
        // kept pairs are enough for Syx.
        f.s.stats.LS_SYX_UNAVAILABLE = true;
        korvel::testing::calcRun(f.s).PEARSON_SIGNIF_SHORT = "(p<0.001)";
        auto c = pageRecorder(Medium::Preview);
        present::pages::pageSlot(5)->draw(c, row(Medium::Preview, f.s), f.s);
        EXPECT_FALSE(f.s.stats.LS_SYX_UNAVAILABLE);
        EXPECT_FALSE(f.s.stats.DEMING_SYX_UNAVAILABLE);
        EXPECT_DOUBLE_EQ(f.s.stats.LS_LINE_SLOPE, 0.5);
        EXPECT_DOUBLE_EQ(f.s.stats.DEMING_LINE_SLOPE, 1);
        EXPECT_TRUE(textAt(c, "n ＝ 3"));
        // r's label from the kept pairs' test, not the stored one.
        EXPECT_TRUE(textAt(c, "r ＝ 0.5000 (N.S.)"));
    }
    {
        // Every pair shown: r and its label as the calculation stored them.
        Fixture f({{1, 1}, {2, 3}, {3, 2}, {4, 4}, {100, 0}});
        // The five pairs themselves correlate negatively because of (100, 0), so 0.5000 with this
        // label can only come from the stored results.
        korvel::testing::calcRun(f.s).PEARSON_SIGNIF_SHORT = "(p<0.001)";
        auto c = pageRecorder(Medium::Paper, platform::Unit::ThousandthInch);
        present::pages::pageSlot(5)->draw(c, row(Medium::Paper, f.s), f.s);
        EXPECT_TRUE(textAt(c, "r ＝ 0.5000 (p<0.001)"));
    }
    // scaleX holds the two ends of the axis in slots 1 and 3, which is why {0, 5, 0, 5} has no
    // span.
    struct Case {
        const char* what;
        std::vector<std::array<double, 2>> pairs;
        std::array<double, 4> scaleX;
        const char* xMaxText;
        int divisions;
    };
    // In the huge row the square of 1e300 exceeds the range of double and becomes infinite, so
    // sums and coordinates must survive values that are not finite.
    const Case cases[] = {
        {"no pairs", {}, {0, 0, 25, 100}, "100", 4},
        {"equal scale ends", {{1, 2}, {2, 3}}, {0, 5, 0, 5}, "100", 4},
        {"equal axis texts", {{1, 2}, {2, 3}, {3, 1}}, {0, 0, 25, 100}, "0", 4},
        {"no divisions", {{1, 2}, {2, 3}}, {0, 0, 25, 100}, "100", 0},
        {"one pair", {{1, 2}}, {0, 0, 25, 100}, "100", 4},
        {"huge", {{1e300, -1e300}, {3, 3}, {5, 1}}, {0, 0, 25, 100}, "100", 4},
    };
    for (const Case& k : cases) {
        for (const Medium m : {Medium::Preview, Medium::Paper}) {
            // Runs each case through both sources of the statistics: the stored results, and the
            // fit recomputed when outliers are removed.
            for (const bool removed : {false, true}) {
                Fixture f(k.pairs);
                f.s.mainGraph.SCALE_X = k.scaleX;
                f.s.mainGraph.X_MAX_TEXT = k.xMaxText;
                f.s.mainGraph.AXIS_DIVISIONS = k.divisions;
                f.s.outliers.GRAPH_OUTLIERS_REMOVED = removed;
                f.s.report.PRINT_ELLIPSE = 1;
                f.s.report.PRINT_ELLIPSE_LEGEND = 1;
                auto c = pageRecorder(m, platform::Unit::ThousandthInch);
                EXPECT_NO_THROW(present::pages::pageSlot(5)->draw(c, row(m, f.s), f.s)) << k.what;
            }
        }
    }
}

TEST(ScatterPage, PaperDiamondIsOneFilledShape)
{
    Fixture f({{50, 50}, {100, 100}});
    f.s.report.POINT_MARKER = 3;
    f.s.report.PRINT_LINE_LEGEND = 2;  // no legend samples among the lines
    auto c = pageRecorder(Medium::Paper, platform::Unit::ThousandthInch);
    present::pages::pageSlot(5)->draw(c, row(Medium::Paper, f.s), f.s);
    const auto shapes = c.of(DrawOp::Kind::FillPolygon);
    // One polygon for each pair, including the one centred on the box corner. The assertion stops
    // the test before shapes[0] is read from an empty list.
    ASSERT_EQ(shapes.size(), 2u);
    // The centre is (2300 + 50 * 40, 7500 - 50 * 40) = (4300, 5500). The points reach 35 to the
    // left, up and down but 34 to the right, and run left, top, right, bottom.
    EXPECT_EQ(shapes[0].op.points, (std::vector<QPointF>{{4265, 5500}, {4300, 5465}, {4334, 5500}, {4300, 5535}}));
    EXPECT_EQ(shapes[0].op.fill.index(), platform::pal::Black);
}

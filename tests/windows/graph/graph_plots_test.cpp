// The graph window's plots on a recording canvas: frames, grids and ticks at
// whole-pixel offsets, points and their outlier colours, the ellipse legend,
// titles and tick labels.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "core/numeric/cp932.h"
#include "platform/canvas.h"
#include "present/plot/graph_plots.h"
#include "present/plot/scatter_plot.h"
#include "support/app_fixture.h"

namespace {

using platform::RecordingCanvas;
using Kind = platform::DrawOp::Kind;

// Opaque ARGB values, alpha FF, because the recorded colours are compared as whole 32-bit numbers;
// an expected colour written without its alpha would not match.
constexpr QRgb kBlack = 0xFF000000, kGray = 0xFF808080, kSilver = 0xFFC0C0C0, kRed = 0xFFFF0000, kTeal = 0xFF008080,
               kBeige = 0xFFECE9D8, kGreen = 0xFF008000;

// GoogleTest builds a new fixture object for each test, so the harness is constructed before SetUp
// runs and destroyed when that test ends.
class GraphPlots : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    void SetUp() override { korvel::testing::app(); }
};

// Keeps the recorded order, which the tests rely on when they index the result to check what is
// drawn before what. The canvas state stored with each entry is dropped here; a test that needs it
// reads `c.of(k)` directly.
std::vector<platform::DrawOp> ops(const RecordingCanvas &c, Kind k)
{
    std::vector<platform::DrawOp> out;
    for (const auto &e : c.of(k)) out.push_back(e.op);
    return out;
}

using Step = present::plot::scatter::Step;

// The graph window's scatter with only the given parts drawn.
void drawWindowScatter(platform::Canvas &c, present::plot::scatter::Input in,
                       std::vector<present::plot::scatter::StepAt> steps, int plotColour = 3)
{
    // Starts from the graph window's own row and replaces its steps alone, so position and size
    // stay those of the real window. `in` is a copy, which lets a caller change its input and draw
    // it again.
    present::plot::scatter::PlotRow row = present::plot::scatter::graphWindowRow();
    row.steps = std::move(steps);
    in.background = present::plot::plotBackground(2);
    // Plain marker first, flagged marker second; the outlier colours checked below depend on this
    // order.
    in.markers = {present::plot::plotMarker(plotColour, false), present::plot::plotMarker(plotColour, true)};
    present::plot::scatter::draw(c, present::plot::scatter::build(in, row));
}

// Kept apart from the content because tests count operations by kind. The grid is made of Point
// operations and so is the start of the ellipse, so drawing both would mix their counts.
const std::vector<present::plot::scatter::StepAt> kFrameSteps{Step::Background, Step::Axes};
// Clip has to come before the shapes it limits and FullView after them; without the last step the
// viewport would stay set on the canvas.
const std::vector<present::plot::scatter::StepAt> kContentSteps{Step::Clip,       Step::Ellipse, Step::LeastSquares,
                                                                Step::Structural, Step::Points,  Step::FullView};

// The same range and the same number of divisions on both axes, with no pairs, lines or ellipse.
// The frame is 400 pixels each way, so with 0 to 100 one unit is 4 pixels.
present::plot::scatter::Input scaleOnly(double min, double max, int n)
{
    present::plot::scatter::Input in;
    in.scale = {min, max, min, max, n};
    return in;
}

// Columns of the dotted grid (points on the first dot row) and rows (points
// on the first dot column), as offsets from the left and bottom edges.
std::pair<std::vector<double>, std::vector<double>> dotGrid(const RecordingCanvas &c)
{
    // Sets remove repeated positions and sort them, so the result compares directly with an
    // ascending list. The probes at 71 and 591 lie one pixel inside the top edge 70 and the left
    // edge 590; rows are measured upwards from the bottom edge 470.
    std::set<double> xs, ys;
    for (const auto &op : ops(c, Kind::Point)) {
        if (op.p1.y() == 71) xs.insert(op.p1.x() - 590);
        if (op.p1.x() == 591) ys.insert(470 - op.p1.y());
    }
    return {{xs.begin(), xs.end()}, {ys.begin(), ys.end()}};
}

TEST_F(GraphPlots, ScatterGridAtFlooredOffsets)
{
    struct Case {
        double max;
        int n;
        std::vector<double> offsets;
    };
    // Offsets are 400 * k / n rounded down: with 6 divisions 66.67 gives 66 and 266.67 gives 266,
    // where rounding to nearest would give 67 and 267. The 13.2 case guards a position that is
    // exactly 300 but falls just short of it in binary arithmetic.
    const Case cases[] = {
        {100, 4, {100, 200, 300}},
        {60, 6, {66, 133, 200, 266, 333}},
        {13.2, 4, {100, 200, 300}},  // 299 in plain double arithmetic
    };
    for (const Case &k : cases) {
        RecordingCanvas c;
        drawWindowScatter(c, scaleOnly(0, k.max, k.n), kFrameSteps);
        const auto [xs, ys] = dotGrid(c);
        EXPECT_EQ(xs, k.offsets) << k.max;
        EXPECT_EQ(ys, k.offsets) << k.max;
        // 133 dots a line, a 4-pixel tick per inner division on each axis.
        EXPECT_EQ(ops(c, Kind::Point).size(), size_t(133 * 2 * (k.n - 1)));
        // Ticks are recognised by colour and by their 4 pixels inward from the left or bottom
        // edge, so other lines of the frame are not counted. Four divisions have three inner
        // positions, which makes 6 ticks and 798 dots.
        int ticks = 0;
        for (const auto &op : ops(c, Kind::Line))
            if (op.outlineRgb == kBlack &&
                ((op.p1.x() == 590 && op.p2.x() == 594) || (op.p1.y() == 470 && op.p2.y() == 466)))
                ++ticks;
        EXPECT_EQ(ticks, 2 * (k.n - 1));
    }
    // Background fill, silver rings with white right and bottom edges, frame.
    RecordingCanvas c;
    drawWindowScatter(c, scaleOnly(0, 100, 4), kFrameSteps);
    const auto fills = ops(c, Kind::FillBox);
    ASSERT_EQ(fills.size(), 1u);
    // The fill reaches two pixels beyond the frame on each side, 590 - 2 and 990 + 2, which leaves
    // room for the rings around it.
    EXPECT_EQ(fills[0].p1, QPointF(588, 68));
    EXPECT_EQ(fills[0].p2, QPointF(992, 472));
    EXPECT_EQ(fills[0].fillRgb, 0xFFEBEBEBu);
    const auto boxes = ops(c, Kind::Box);
    ASSERT_EQ(boxes.size(), 3u);
    EXPECT_EQ(boxes[0].outlineRgb, kSilver);
    EXPECT_EQ(boxes[2].p1, QPointF(590, 70));
    EXPECT_EQ(boxes[2].outlineRgb, kBlack);
}

TEST_F(GraphPlots, MarkersAndOutlierColours)
{
    // In pixels x is 590 + 4 * value and y is 470 - 4 * value, so {25, 75} lands on (690, 170).
    // The fourth pair is dropped, so discs[3] belongs to the fifth pair; {100, 100}, exactly on
    // the corner, still counts.
    const std::vector<present::plot::DataPair> pairs{{50, 50}, {0, 0}, {100, 100}, {500, 500}, {25, 75}};
    const std::vector<char> flagged{0, 1, 0, 1, 1};
    struct Case {
        int choice;
        QRgb normalFill, flaggedOutline;
        double radius;
    };
    // Choices 1 and 2 differ only in the normal fill. Choice 3 has smaller discs and a red outline
    // on flagged ones, and 7, outside the three, is expected to draw the same as 3.
    const Case cases[] = {
        {1, kGray, kBlack, 3}, {2, 0xFFFFFFFF, kBlack, 3}, {3, kBlack, kRed, 2}, {7, kBlack, kRed, 2}};
    for (const Case &k : cases) {
        RecordingCanvas c;
        present::plot::scatter::Input in = scaleOnly(0, 100, 4);
        in.pairs = pairs;
        in.flagged = flagged;
        drawWindowScatter(c, in, kContentSteps, k.choice);
        const auto discs = ops(c, Kind::FillCircle);
        // The pair far outside the scale leaves no disc.
        ASSERT_EQ(discs.size(), 4u);
        EXPECT_EQ(discs[0].p1, QPointF(790, 270));
        EXPECT_EQ(discs[0].fillRgb, k.normalFill);
        EXPECT_EQ(discs[0].outlineRgb, kBlack);
        EXPECT_EQ(discs[0].radius, k.radius);
        EXPECT_EQ(discs[1].p1, QPointF(590, 470));
        EXPECT_EQ(discs[1].fillRgb, kRed);
        EXPECT_EQ(discs[1].outlineRgb, k.flaggedOutline);
        EXPECT_EQ(discs[3].p1, QPointF(690, 170));
        EXPECT_EQ(discs[3].fillRgb, kRed);
        // Clip set before the points and taken off after them.
        ASSERT_TRUE(c.of(Kind::FillCircle)[0].state.viewport.has_value());
        EXPECT_FALSE(c.state().viewport.has_value());
    }
}

TEST_F(GraphPlots, ScatterLinesAndEllipse)
{
    RecordingCanvas c;
    present::plot::scatter::Input in = scaleOnly(0, 100, 4);
    // Intercept, slope, available. At x = 0 the line is at 10, pixel 470 - 40 = 430; at x = 100 it
    // is at 60, pixel 470 - 240 = 230. These are the ends expected of lines[2].
    in.leastSquares = {10, 0.5, true};
    in.structural = {0, 2, true};
    // The first point is recorded as a Point and the next two as lines, so with the two regression
    // lines four Line operations are expected, the ellipse's first.
    in.ellipse = {{50, 60}, {40, 50}, {30, 40}};
    in.ellipseXMin = 0;
    // With 200 as the maximum, x = 50 falls at 590 + 100 = 690; the drawn scale would put it at
    // 790. The different range proves which of the two scales is used.
    in.ellipseXMax = 200;  // the texts' scale, not the drawn one
    in.ellipseYMin = 0;
    in.ellipseYMax = 100;
    drawWindowScatter(c, in, kContentSteps);
    const auto points = ops(c, Kind::Point);
    ASSERT_EQ(points.size(), 1u);
    EXPECT_EQ(points[0].p1, QPointF(690, 230));
    EXPECT_EQ(points[0].outlineRgb, kTeal);
    const auto lines = ops(c, Kind::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0].p2, QPointF(670, 270));  // from the previous point, unrounded
    EXPECT_EQ(lines[2].outlineRgb, kGray);
    EXPECT_EQ(lines[2].p1, QPointF(590, 430));
    EXPECT_EQ(lines[2].p2, QPointF(990, 230));
    EXPECT_EQ(lines[3].outlineRgb, kGreen);
    EXPECT_EQ(lines[3].style, platform::PenStyle::Dotted);

    // No structural line: only the least-squares line.
    RecordingCanvas d;
    // The least-squares line stays available, so the single line left must be the gray one.
    in.ellipse.clear();
    in.structural.available = false;
    drawWindowScatter(d, in, kContentSteps);
    ASSERT_EQ(ops(d, Kind::Line).size(), 1u);
    EXPECT_EQ(ops(d, Kind::Line)[0].outlineRgb, kGray);
}

TEST_F(GraphPlots, EllipseLegendOrItsEraseBox)
{
    RecordingCanvas on;
    present::plot::drawEllipseLegend(on, present::plot::kGraphScatter, true);
    const auto circles = ops(on, Kind::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].p1, QPointF(560, 680));
    EXPECT_EQ(circles[0].radius, 30);
    EXPECT_NEAR(circles[0].aspect, 0.20588231, 1e-9);
    EXPECT_EQ(circles[0].outlineRgb, kTeal);
    const auto texts = ops(on, Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    // The same text is placed twice, first one pixel right and down, then the gray one over it; in
    // the other order the shadow would cover the text.
    EXPECT_EQ(texts[0].p1, QPointF(601, 676));
    EXPECT_EQ(texts[1].p1, QPointF(600, 675));
    EXPECT_EQ(texts[1].text, QStringLiteral("ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円"));
    EXPECT_EQ(texts[1].outlineRgb, kGray);

    RecordingCanvas off;
    present::plot::drawEllipseLegend(off, present::plot::kGraphScatter, false);
    // With the legend off, one filled box is the whole output. It spans the circle's width, 530 to
    // 590, and the start of the text at 600, so a legend drawn earlier does not stay visible.
    ASSERT_EQ(off.entries().size(), 1u);
    EXPECT_EQ(off.entries()[0].op.kind, Kind::FillBox);
    EXPECT_EQ(off.entries()[0].op.p1, QPointF(525, 672));
    EXPECT_EQ(off.entries()[0].op.p2, QPointF(713, 688));
    EXPECT_EQ(off.entries()[0].op.fillRgb, kBeige);
}

TEST_F(GraphPlots, AxisTitlesWithPrefixesAndByteCut)
{
    // 35 full-width characters: 70 bytes, cut to 62 at a character boundary.
    std::string longTitle;
    // Each character takes two bytes in CP932 but three in UTF-8, so the limit must be counted in
    // CP932 for these numbers to hold.
    for (int i = 0; i < 35; ++i) longTitle += "測";
    RecordingCanvas c;
    present::plot::drawScatterTitles(c, present::plot::kGraphScatter, "  　Glucose　 ", longTitle, false);
    const auto turned = ops(c, Kind::TurnedText);
    ASSERT_EQ(turned.size(), 1u);
    // Half-width and full-width spaces are both trimmed from the ends of the title before the
    // prefix is added.
    EXPECT_EQ(turned[0].text, QStringLiteral("X : Glucose"));
    EXPECT_EQ(turned[0].p1, QPointF(994, 469));
    const auto level = ops(c, Kind::Text);
    ASSERT_EQ(level.size(), 1u);
    EXPECT_EQ(level[0].p1, QPointF(591, 55));
    // The four prefix bytes come on top of the 62 of the title, which here are 31 whole
    // characters.
    EXPECT_EQ(cp932::byteLength(level[0].text.toStdString()), 4 + 62);
    // Erase boxes first, in the face colour.
    const auto fills = ops(c, Kind::FillBox);
    ASSERT_EQ(fills.size(), 2u);
    EXPECT_EQ(fills[0].fillRgb, kBeige);

    // A 61-byte cut point inside a character leaves the character out.
    RecordingCanvas d;
    // The leading single byte shifts the boundaries: 1 + 30 * 2 = 61, and a further character
    // would end at 63. The last argument switches the prefixes to X1 and X2, and an empty title
    // still prints its prefix.
    present::plot::drawScatterTitles(d, present::plot::kGraphScatter, "a" + longTitle, "", true);
    EXPECT_EQ(cp932::byteLength(ops(d, Kind::TurnedText)[0].text.toStdString()), 4 + 61);
    EXPECT_TRUE(ops(d, Kind::TurnedText)[0].text.startsWith(QStringLiteral("X1: a")));
    EXPECT_EQ(ops(d, Kind::Text)[0].text, QStringLiteral("X2: "));
}

TEST_F(GraphPlots, TickLabelAnchors)
{
    std::vector<QString> xs, ys;
    // Eleven texts, enough for the largest accepted count of 10 divisions; smaller counts use the
    // first n + 1.
    for (int k = 0; k <= 10; ++k) {
        xs.push_back(QStringLiteral("x%1").arg(k));
        ys.push_back(QStringLiteral("y%1").arg(k));
    }
    {
        // Scatter, 4 divisions, 2 decimals.
        RecordingCanvas c;
        present::plot::drawScatterLabels(c, present::plot::kGraphScatter, 4, xs, ys, 2);
        const auto turned = ops(c, Kind::TurnedText);
        ASSERT_EQ(turned.size(), 5u);
        // Labels are anchored 5 pixels before their grid position: 590 - 5 across and 470 - 5 up
        // the side, in steps of 400 / 4 = 100.
        for (int k = 0; k <= 4; ++k) EXPECT_EQ(turned[size_t(k)].p1, QPointF(585 + 100 * k, 540));
        const auto level = ops(c, Kind::Text);
        ASSERT_EQ(level.size(), 5u);
        EXPECT_EQ(level[4].text, QStringLiteral("y4"));  // the maximum on top
        EXPECT_EQ(level[4].p1, QPointF(508, 65));
        EXPECT_EQ(level[0].p1, QPointF(508, 465));
        EXPECT_EQ(level[0].font.face, QStringLiteral("ＭＳ ゴシック"));
    }
    {
        // Scatter, 7 divisions: fractional positions passed on unrounded.
        RecordingCanvas c;
        present::plot::drawScatterLabels(c, present::plot::kGraphScatter, 7, xs, ys, 0);
        const auto turned = ops(c, Kind::TurnedText);
        ASSERT_EQ(turned.size(), 8u);
        // 585 + 400 / 7 = 642.143 and 465 - 400 / 7 = 407.857. The grid rounds such offsets down,
        // the labels do not. With no decimals the X row sits at 523 instead of the 540 of two
        // decimals.
        EXPECT_NEAR(turned[1].p1.x(), 642.143, 1e-3);
        EXPECT_EQ(turned[1].p1.y(), 523);
        EXPECT_NEAR(ops(c, Kind::Text)[1].p1.y(), 407.857, 1e-3);
    }
    {
        // Outside 4..10 nothing at all.
        RecordingCanvas c;
        // The counts just outside each end of the range, one per function. Eleven divisions would
        // also need a twelfth text, which `xs` does not have.
        present::plot::drawScatterLabels(c, present::plot::kGraphScatter, 3, xs, ys, 0);
        present::plot::drawXLabels(c, present::plot::kGraphResidual.box, present::plot::kGraphResidual.labels, 11, xs,
                                   0);
        EXPECT_TRUE(c.entries().empty());
    }
    {
        // Residual X labels: 3 decimals drop them to y = 706.
        RecordingCanvas c;
        present::plot::drawXLabels(c, present::plot::kGraphResidual.box, present::plot::kGraphResidual.labels, 10, xs,
                                   3);
        const auto turned = ops(c, Kind::TurnedText);
        ASSERT_EQ(turned.size(), 11u);
        // Labels 1 and 10 are nine steps apart, (415 - 127) / 9 = 32 pixels each.
        EXPECT_EQ(turned[1].p1, QPointF(127, 706));
        EXPECT_EQ(turned[10].p1, QPointF(415, 706));
    }
}

TEST_F(GraphPlots, SymmetricYLabelRowsAndTexts)
{
    struct Case {
        int d;
        std::vector<double> ys;
        std::vector<std::string> values;  // top to bottom, trimmed
    };
    // The rows always span 150 to 290. With d = 8 there are 17 texts but only every second is
    // printed, giving 9 rows 17.5 apart and values 1.00 apart from an interval of 0.5; d = 10
    // prints 11 of 21, 14 apart.
    const Case cases[] = {
        {4,
         {150, 167.5, 185, 202.5, 220, 237.5, 255, 272.5, 290},
         {"2.00", "1.50", "1.00", "0.50", "0.00", "-0.50", "-1.00", "-1.50", "-2.00"}},
        {8,
         {150, 167.5, 185, 202.5, 220, 237.5, 255, 272.5, 290},
         {"4.00", "3.00", "2.00", "1.00", "0.00", "-1.00", "-2.00", "-3.00", "-4.00"}},
        {10,
         {150, 164, 178, 192, 206, 220, 234, 248, 262, 276, 290},
         {"5.00", "4.00", "3.00", "2.00", "1.00", "0.00", "-1.00", "-2.00", "-3.00", "-4.00", "-5.00"}},
    };
    for (const Case &k : cases) {
        RecordingCanvas c;
        const auto texts = present::plot::symmetricYTexts(0.5, k.d, 2);
        ASSERT_EQ(texts.size(), size_t(2 * k.d + 1));
        present::plot::drawSymmetricYLabels(c, present::plot::kGraphDifference, k.d, texts);
        auto level = ops(c, Kind::Text);
        // Labels are drawn from the bottom up, while the table is written from the top down.
        std::reverse(level.begin(), level.end());
        ASSERT_EQ(level.size(), k.ys.size()) << k.d;
        for (size_t j = 0; j < level.size(); ++j) {
            EXPECT_NEAR(level[j].p1.y(), k.ys[j], 1e-9) << k.d;
            EXPECT_EQ(level[j].p1.x(), 18);
            EXPECT_EQ(level[j].text.trimmed().toStdString(), k.values[j]) << k.d;
            // Each text is padded on the left to 13 characters; the shared left anchor of 18 lines
            // up the decimals only while this width is kept.
            EXPECT_EQ(level[j].text.size(), 13);
        }
    }
    // The zero label is the constant 0, the ones below it negatives of the
    // ones above; a d without a mask gives empty texts and prints nothing.
    const auto t = present::plot::symmetricYTexts(0.1, 4, 1);
    // Index d is the zero label and lower indexes are the negative side, so t[3] is one interval
    // below zero.
    EXPECT_EQ(t[4], QStringLiteral("          0.0"));
    EXPECT_EQ(t[3], QStringLiteral("         -0.1"));
    RecordingCanvas c;
    // Two separate refusals on one canvas: an accepted d = 4 with five decimals, then d = 5 with
    // an accepted two decimals. Neither may print a text.
    present::plot::drawSymmetricYLabels(c, present::plot::kGraphDifference, 4,
                                        present::plot::symmetricYTexts(0.5, 4, 5));
    present::plot::drawSymmetricYLabels(c, present::plot::kGraphDifference, 5,
                                        present::plot::symmetricYTexts(0.5, 5, 2));
    EXPECT_TRUE(ops(c, Kind::Text).empty());
}

TEST_F(GraphPlots, FigureTexts)
{
    EXPECT_EQ(present::plot::figureText(0.6667), "0.6667");
    EXPECT_EQ(present::plot::figureText(2), "2");
    EXPECT_EQ(present::plot::figureText(0.025), "0.025");
    EXPECT_EQ(present::plot::figureText(0), "0");
    // S, V and sigma at the decimals that show two digits: all of them written.
    EXPECT_EQ(present::plot::figureText(stats::ShownFigure{0.00006, 6}), "0.000060");
    EXPECT_EQ(present::plot::figureText(stats::ShownFigure{0.0000012, 7}), "0.0000012");
    EXPECT_EQ(present::plot::figureText(stats::ShownFigure{0.0001, 5}), "0.00010");
    // At four decimals trailing zeros are dropped, 0.0250 becoming 0.025, whereas the figures
    // above with more than four keep them.
    EXPECT_EQ(present::plot::figureText(stats::ShownFigure{0.025, 4}), "0.025");
    EXPECT_EQ(present::plot::figureText(stats::ShownFigure{1, 4}), "1");

    RecordingCanvas c;
    present::plot::drawPrecisionFigures(c, present::plot::kGraphDifference,
                                        {{0.6667, 4}, {1, 4}, {0.3333, 4}, {0.5774, 4}});
    const auto texts = ops(c, Kind::Text);
    ASSERT_EQ(texts.size(), 6u);
    // The first text shows the second figure passed, 1, and texts[4] shows the fourth, 0.5774; the
    // list order is therefore not the drawing order. The "^" is a text of its own, recorded last.
    EXPECT_EQ(texts[0].text, QStringLiteral("群内平方和(Ｓ )     ： 1"));
    EXPECT_EQ(texts[1].p1, QPointF(134, 90));
    EXPECT_EQ(texts[1].font.size, 10);
    EXPECT_EQ(texts[4].text, QStringLiteral("標準偏差(精密度:σ) ： 0.5774"));
    EXPECT_EQ(texts[4].outlineRgb, 0xFF0000FFu);
    EXPECT_EQ(texts[5].text, QStringLiteral("^"));
    EXPECT_EQ(texts[5].font.size, 22);
}

// M as the precision figures are shown: a mean below the fourth decimal
// with the digits that show it, not 0.
TEST_F(GraphPlots, MeanAbsoluteDifferenceLine)
{
    const struct {
        stats::ShownFigure m;
        const char* shown;
    } cases[] = {{{0.6667, 4}, "0.6667"}, {{2, 4}, "2"}, {{0.00004, 6}, "0.000040"}, {{0, 4}, "0"}};
    // A fresh canvas per case, so the count of one text also shows that label and value are drawn
    // as a single string.
    for (const auto& k : cases) {
        RecordingCanvas c;
        present::plot::drawMeanAbsDiffLine(c, present::plot::kGraphDifference, k.m);
        const auto texts = ops(c, Kind::Text);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(texts[0].text, QStringLiteral("差の絶対値の平均値  ： ") + QString::fromUtf8(k.shown));
        EXPECT_EQ(texts[0].p1, QPointF(44, 70));
    }
}

}  // namespace

// The symmetric plot (difference and residual plots) built and drawn on a
// recording canvas: ticks and grid lines at whole-unit offsets by each
// placement rule, the points kept by each rule, the order and pens of the
// steps, and the titles of the members.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "gui_app.h"
#include "platform/canvas.h"
#include "present/plot/symmetric_plot.h"
#include "support/platform_harness.h"

namespace {

using platform::RecordingCanvas;
using Kind = platform::DrawOp::Kind;
namespace sym = present::plot::symmetric;
using sym::Step;

constexpr QRgb kSilver = 0xFFC0C0C0, kRed = 0xFFFF0000;

class SymmetricPlot : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    void SetUp() override { guiApp(); }
};

void drawSteps(platform::Canvas &c, const sym::Input &in, const sym::PlotRow &row, std::vector<sym::StepAt> steps)
{
    sym::draw(c, sym::build(in, row), steps);
}

// Heights of the silver grid lines and of the black Y ticks.
std::pair<std::vector<double>, std::vector<double>> yMarks(const RecordingCanvas &c)
{
    std::vector<double> grid, ticks;
    for (const auto &e : c.of(Kind::Line)) (e.op.outlineRgb == kSilver ? grid : ticks).push_back(e.op.p1.y());
    return {grid, ticks};
}

TEST_F(SymmetricPlot, XTicksAtFlooredOffsets)
{
    sym::Input in;
    in.scale = {.xMin = 0, .xMax = 13.2, .xDivisions = 4};
    RecordingCanvas c;
    drawSteps(c, in, sym::graphWindowRow(sym::Member::Difference), {Step::XTicks});
    const auto lines = c.of(Kind::Line);
    ASSERT_EQ(lines.size(), 6u);
    const double xs[] = {180, 260, 340};  // 13.2 / 4 * k floors to 79 in double
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(lines[size_t(2 * i)].op.p1, QPointF(xs[i], 295));
        EXPECT_EQ(lines[size_t(2 * i)].op.p2, QPointF(xs[i], 292));
        EXPECT_EQ(lines[size_t(2 * i + 1)].op.p1, QPointF(xs[i], 223));
        EXPECT_EQ(lines[size_t(2 * i + 1)].op.p2, QPointF(xs[i], 227));
    }
    // An empty range places nothing.
    in.scale.xMin = in.scale.xMax = 5;
    RecordingCanvas e;
    drawSteps(e, in, sym::graphWindowRow(sym::Member::Difference), {Step::XTicks});
    EXPECT_TRUE(e.entries().empty());
}

TEST_F(SymmetricPlot, YMarksFloorBelowZero)
{
    struct Case {
        const sym::PlotRow *row;
        double interval, limit;
        int d;
        std::vector<double> grid, ticks;
    };
    const Case cases[] = {
        {&sym::graphWindowRow(sym::Member::Difference),
         0.5,
         2,
         4,
         {208, 190, 173, 243, 260, 278},
         {208, 190, 173, 243, 260, 278}},
        {&sym::graphWindowRow(sym::Member::Difference),
         0.5,
         3,
         6,
         {202, 179, 249, 272},
         {214, 202, 190, 179, 167, 237, 249, 260, 272, 284}},
        {&sym::graphWindowRow(sym::Member::Difference),
         0.5,
         4,
         8,
         {208, 190, 173, 243, 260, 278},
         {217, 208, 199, 190, 182, 173, 164, 234, 243, 252, 260, 269, 278, 287}},
        {&sym::graphWindowRow(sym::Member::Residual),
         0.73,
         2.92,
         4,
         {543, 525, 508, 578, 595, 613},
         {543, 525, 508, 578, 595, 613}},
    };
    for (const Case &k : cases) {
        sym::Input in;
        in.scale = {.interval = k.interval, .limit = k.limit, .yDivisions = k.d};
        RecordingCanvas c;
        drawSteps(c, in, *k.row, {Step::YMarks});
        const auto [grid, ticks] = yMarks(c);
        EXPECT_EQ(grid, k.grid) << "D" << k.d;
        EXPECT_EQ(ticks, k.ticks) << "D" << k.d;
    }
}

// The same marks and points by each placement rule, where the rules part:
// a limit of 0 or of infinity, and the levels measured from the bottom.
TEST_F(SymmetricPlot, PlacementRules)
{
    auto row = [](sym::Placement p, bool onLine) {
        sym::PlotRow r = sym::graphWindowRow(sym::Member::Difference);  // box 100,155 - 420,295: zero at 225, half 70
        r.placement = p;
        r.zeroLimitOnLine = onLine;
        r.grid = false;
        r.pointRule = sym::PointRule::All;
        return r;
    };
    const double inf = std::numeric_limits<double>::infinity();
    struct Case {
        const char *name;
        sym::PlotRow row;
        double limit;
        std::vector<double> ticks;   // Y ticks from the top level down
        std::vector<double> points;  // y of 0.5 and -0.5
    };
    const Case cases[] = {
        {"window, limit 0", row(sym::Placement::Floored, false), 0, {}, {}},
        {"page, limit 0", row(sym::Placement::Floored, true), 0, {225, 225, 225, 225, 225, 225}, {225, 225}},
        {"ratio, limit 0", row(sym::Placement::Ratio, false), 0, {225, 225, 225, 225, 225, 225}, {225, 225}},
        {"floored, limit 2", row(sym::Placement::Floored, false), 2, {208, 190, 173, 243, 260, 278}, {208, 243}},
        {"ratio, limit 2", row(sym::Placement::Ratio, false), 2, {208, 190, 173, 243, 260, 278}, {208, 243}},
        {"floored, infinite limit", row(sym::Placement::Floored, false), inf, {}, {}},
        {"ratio, infinite limit", row(sym::Placement::Ratio, false), inf, {225, 225, 225, 225, 225, 225}, {225, 225}},
        // bottom - (floor((v + 2) / 4 * 140) + 1): upward from the lowest level
        {"from the bottom, limit 2",
         row(sym::Placement::FromBottom, false),
         2,
         {277, 259, 242, 207, 189, 172},
         {207, 242}},
    };
    const std::vector<double> x{50, 50}, y{0.5, -0.5};
    for (const Case &k : cases) {
        SCOPED_TRACE(k.name);
        sym::PlotRow r = k.row;
        if (r.placement == sym::Placement::FromBottom) r.order = sym::MarkOrder::Upward;
        sym::Input in;
        in.x = x;
        in.y = y;
        in.scale = {.xMin = 0, .xMax = 100, .interval = 0.5, .limit = k.limit, .yDivisions = 4};
        const sym::Model m = sym::build(in, r);
        std::vector<double> ticks, points;
        for (const sym::PenRun &run : m.yMarks)
            for (const sym::Segment &s : run.lines) ticks.push_back(s.from.y());
        for (const QPointF &p : m.points) points.push_back(p.y());
        EXPECT_EQ(ticks, k.ticks);
        EXPECT_EQ(points, k.points);
    }
}

// Which placed points are kept: those whose marker reaches the inside of the
// frame (the clip cuts the rest), those whose centre lies in the box, or all.
TEST_F(SymmetricPlot, PointsKeptByRule)
{
    // y 9 is far above the limit; 1.02 lies one unit above the frame, 1.1
    // six units above it.
    const std::vector<double> x{0, 50, 100, 50, 50, 50}, y{0, 0.5, -0.25, 9, 1.02, 1.1};
    const std::vector<char> flagged{0, 1};
    sym::Input in;
    in.x = x;
    in.y = y;
    in.scale = {.xMin = 0, .xMax = 100, .limit = 1};
    in.flagged = flagged;
    in.markers = {present::plot::plotMarker(3, false), present::plot::plotMarker(3, true)};
    struct Case {
        sym::PointRule rule;
        std::vector<QPointF> at;
    };
    const Case cases[] = {
        {sym::PointRule::Touching, {{100, 225}, {260, 190}, {420, 243}, {260, 154}}},
        {sym::PointRule::CentreInBox, {{100, 225}, {260, 190}, {420, 243}}},
        {sym::PointRule::All, {{100, 225}, {260, 190}, {420, 243}, {260, -405}, {260, 154}, {260, 148}}},
    };
    for (const Case &k : cases) {
        sym::PlotRow row = sym::graphWindowRow(sym::Member::Difference);
        row.pointRule = k.rule;
        const sym::Model m = sym::build(in, row);
        EXPECT_EQ(m.points, k.at) << int(k.rule);
    }
    // Drawn in data order, the flagged pair in red; -17.5 floors to -18.
    RecordingCanvas c;
    drawSteps(c, in, sym::graphWindowRow(sym::Member::Difference), {Step::Points});
    const auto discs = c.of(Kind::FillCircle);
    ASSERT_EQ(discs.size(), 4u);
    EXPECT_EQ(discs[1].op.p1, QPointF(260, 190));
    EXPECT_EQ(discs[1].op.outlineRgb, kRed);
    EXPECT_NE(discs[0].op.outlineRgb, kRed);
}

// The steps in the row's order, each in its pen; the marks put back the pen
// they found.
TEST_F(SymmetricPlot, StepsInOrderWithTheirPens)
{
    sym::PlotRow row = sym::graphWindowRow(sym::Member::Difference);
    row.steps = {{Step::Zero, 1}, {Step::Frame, 2}, Step::XTicks, Step::YMarks,
                 {Step::Pen, 0},  Step::Clip,       Step::Points, Step::FullView};
    row.tickPen = 3;
    row.gridPen = 0.5;
    row.gridStyle = platform::PenStyle::Dotted;
    const std::vector<double> x{50}, y{0};
    sym::Input in;
    in.x = x;
    in.y = y;
    in.scale = {0, 100, 2, 1, 4, 4};
    in.markers = {present::plot::plotMarker(3, false), present::plot::plotMarker(3, true)};
    RecordingCanvas c;
    sym::draw(c, sym::build(in, row));
    std::vector<std::pair<Kind, double>> got;
    for (const auto &e : c.entries()) got.emplace_back(e.op.kind, e.state.drawWidth);
    std::vector<std::pair<Kind, double>> want{
        {Kind::Line, 1},  // zero line
        {Kind::Box, 2},   // frame
        {Kind::Line, 3},
        {Kind::Line, 3},  // X tick at the middle: bottom, across zero
    };
    for (int side = 0; side < 2; ++side) {  // above, then below: three grid lines, then three ticks
        want.insert(want.end(), 3, {Kind::Line, 0.5});
        want.insert(want.end(), 3, {Kind::Line, 3});
    }
    want.push_back({Kind::FillCircle, 0});
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(got[i].first, want[i].first) << i;
        EXPECT_EQ(got[i].second, want[i].second) << i;
    }
    const auto lines = c.of(Kind::Line);
    EXPECT_EQ(lines[4].op.style, platform::PenStyle::Dotted);
    EXPECT_EQ(lines[0].op.p1, QPointF(100, 225));
    EXPECT_EQ(lines[0].op.p2, QPointF(420, 225));
    EXPECT_EQ(c.state().drawWidth, 0);
    EXPECT_FALSE(c.state().viewport.has_value());
}

TEST_F(SymmetricPlot, MemberTitles)
{
    const present::plot::SymmetricTexts &t = present::plot::kGraphDifference.texts;
    struct Case {
        sym::Member member;
        bool duplicates;
        QString axisTitle;
        QPointF axisAt;
        QString title;
        double sizeLeft;  // the difference title puts the text size back
    };
    const Case cases[] = {
        {sym::Member::Difference,
         true,
         QStringLiteral("差(Ｘ1-Ｘ2)"),
         {3, 265},
         QStringLiteral("差(Ｘ1－Ｘ2)のプロット図"),
         14},
        {sym::Member::Difference,
         false,
         QStringLiteral("差(Ｘ－Ｙ)"),
         {3, 260},
         QStringLiteral("差(Ｘ－Ｙ)のプロット図"),
         14},
        {sym::Member::Residual,
         false,
         QStringLiteral("残差(標準化残差)"),
         {3, 260},
         QStringLiteral("直線回帰式の残差プロット図"),
         16},
    };
    for (const Case &k : cases) {
        RecordingCanvas c;
        sym::drawTitles(c, t, k.member, k.duplicates);
        const auto turned = c.of(Kind::TurnedText);
        const auto texts = c.of(Kind::Text);
        ASSERT_EQ(turned.size(), 1u);
        ASSERT_EQ(texts.size(), 1u);
        EXPECT_EQ(turned[0].op.text, k.axisTitle);
        EXPECT_EQ(turned[0].op.p1, k.axisAt);
        EXPECT_EQ(texts[0].op.text, k.title);
        EXPECT_EQ(texts[0].op.p1, QPointF(20, 50));
        EXPECT_EQ(texts[0].op.font.size, 16);
        EXPECT_EQ(c.state().font.size, k.sizeLeft);
    }
}

}  // namespace

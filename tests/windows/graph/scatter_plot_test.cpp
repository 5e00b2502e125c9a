// The scatter plot as a placed model: the rows' placement rules for points
// and lines, the parts a row leaves out, and the drawing of the steps in the
// row's order.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/canvas.h"
#include "present/plot/scatter_plot.h"
#include "support/app_fixture.h"

namespace {

using present::plot::scatter::Input;
using present::plot::scatter::LineRule;
using present::plot::scatter::PlotRow;
using present::plot::scatter::PointRule;
using present::plot::scatter::Step;
using Kind = platform::DrawOp::Kind;

class ScatterPlot : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    void SetUp() override { korvel::testing::app(); }
};

PlotRow row(PointRule points, LineRule lines, std::vector<present::plot::scatter::StepAt> steps)
{
    PlotRow r;
    r.box = {100, 100, 200, 200};
    r.pointRule = points;
    r.lineRule = lines;
    r.steps = std::move(steps);
    return r;
}

Input unitScale()
{
    Input in;
    in.scale = {0, 10, 0, 10, 5};
    in.markers = {present::plot::windowMarker(3), present::plot::asOutlier(present::plot::windowMarker(3))};
    return in;
}

TEST_F(ScatterPlot, PointRulesPlaceAndKeep)
{
    // {0,0} on the corner, {10,10} on the far corner, {10.25,5} just beyond
    // the right edge (its marker still reaches in), {13,5} well beyond, and
    // a pair that cannot be placed.
    const std::vector<present::plot::DataPair> pairs{
        {0, 0}, {10, 10}, {10.25, 5}, {13, 5}, {std::numeric_limits<double>::infinity(), 5}};
    const std::vector<char> flagged{0, 1, 0, 0, 1};
    struct Case {
        PointRule rule;
        std::vector<QPointF> at;
        std::vector<std::uint8_t> styleOf;
    };
    const Case cases[] = {
        {PointRule::Floored, {{100, 200}, {200, 100}, {202, 150}}, {0, 1, 0}},
        {PointRule::FlooredInBox, {{100, 200}, {200, 100}}, {0, 1}},
    };
    for (const Case& k : cases) {
        Input in = unitScale();
        in.pairs = pairs;
        in.flagged = flagged;
        const auto m = present::plot::scatter::build(in, row(k.rule, LineRule::ScaleEnds, {Step::Points}));
        EXPECT_EQ(m.points, k.at) << int(k.rule);
        EXPECT_EQ(m.styleOf, k.styleOf) << int(k.rule);
    }
    // One unit in from the floored offset, every pair kept for the clip to cut.
    Input in = unitScale();
    const std::vector<present::plot::DataPair> two{{0, 0}, {5, 5}};
    in.pairs = two;
    const auto m =
        present::plot::scatter::build(in, row(PointRule::OffsetPlusOne, LineRule::Crossings, {Step::Points}));
    EXPECT_EQ(m.points, (std::vector<QPointF>{{101, 199}, {151, 149}}));
}

TEST_F(ScatterPlot, LineRulesAndLinesLeftOut)
{
    struct Case {
        LineRule rule;
        double a, b;
        std::optional<std::pair<QPointF, QPointF>> ends;
    };
    const Case cases[] = {
        // y = x from corner to corner.
        {LineRule::ScaleEnds, 0, 1, std::pair{QPointF(100, 200), QPointF(200, 100)}},
        {LineRule::PlacedCrossings, 0, 1, std::pair{QPointF(100, 200), QPointF(200, 100)}},
        // So steep that no canvas holds its points at the scale's ends, it
        // still crosses the box at x = 5: drawn between the edges it runs past.
        {LineRule::ScaleEnds, -5e10, 1e10, std::pair{QPointF(150, 200), QPointF(150, 100)}},
        {LineRule::ScaleEnds, 5e10, -1e10, std::pair{QPointF(149, 100), QPointF(150, 200)}},
        // y = 20 + x misses the box.
        {LineRule::Crossings, 20, 1, std::nullopt},
        {LineRule::PlacedCrossings, 20, 1, std::nullopt},
        {LineRule::EdgeMoved, 20, 1, std::nullopt},
    };
    for (const Case& k : cases) {
        Input in = unitScale();
        in.leastSquares = {k.a, k.b, true};
        const auto m = present::plot::scatter::build(in, row(PointRule::Floored, k.rule, {Step::LeastSquares}));
        ASSERT_EQ(m.leastSquares.has_value(), k.ends.has_value()) << int(k.rule);
        if (k.ends) {
            EXPECT_EQ(m.leastSquares->from, k.ends->first) << int(k.rule);
            EXPECT_EQ(m.leastSquares->to, k.ends->second) << int(k.rule);
        }
    }
    // A line that is not shown sets no pen either: the canvas keeps its width.
    Input in = unitScale();
    in.structural = {0, 1, false};
    PlotRow r = row(PointRule::Floored, LineRule::ScaleEnds, {Step::Structural});
    r.structural.width = 7;
    platform::RecordingCanvas c;
    c.setDrawWidth(3);
    present::plot::scatter::draw(c, present::plot::scatter::build(in, r));
    EXPECT_TRUE(c.entries().empty());
    EXPECT_EQ(c.state().drawWidth, 3);
}

TEST_F(ScatterPlot, StepsDrawInTheRowsOrder)
{
    Input in = unitScale();
    in.leastSquares = {0, 1, true};
    const std::vector<present::plot::DataPair> pairs{{5, 5}};
    in.pairs = pairs;
    PlotRow r = row(PointRule::Floored, LineRule::ScaleEnds,
                    {Step::Frame, Step::Clip, Step::Points, Step::LeastSquares, Step::FullView, Step::Frame});
    r.frameWidth = 4;
    platform::RecordingCanvas c;
    present::plot::scatter::draw(c, present::plot::scatter::build(in, r));
    std::vector<Kind> kinds;
    for (const auto& e : c.entries()) kinds.push_back(e.op.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Box, Kind::FillCircle, Kind::Line, Kind::Box}));
    EXPECT_EQ(c.entries().front().state.drawWidth, 4);
    EXPECT_TRUE(c.entries()[1].state.viewport.has_value());
    EXPECT_FALSE(c.entries().back().state.viewport.has_value());
}

TEST_F(ScatterPlot, GridWithItsTicksDivisionByDivision)
{
    // The evaluation window's grid: each division's dots, then its tick,
    // one unit beyond the floored offset; rows first.
    Input in = unitScale();
    in.scale.divisions = 2;
    PlotRow r = present::plot::scatter::evaluationWindowRow();
    r.box = {100, 100, 200, 200};
    r.steps = {Step::Axes};
    platform::RecordingCanvas c;
    present::plot::scatter::draw(c, present::plot::scatter::build(in, r));
    const auto lines = c.of(Kind::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].op.p1, QPointF(100, 149));  // the row's tick at 200 - (50 + 1)
    EXPECT_EQ(lines[1].op.p1, QPointF(151, 200));  // the column's tick at 100 + 50 + 1
    const auto& all = c.entries();
    // 33 dots of the row, its tick, 33 dots of the column, its tick.
    ASSERT_EQ(all.size(), 68u);
    EXPECT_EQ(all[33].op.kind, Kind::Line);
    EXPECT_EQ(all[67].op.kind, Kind::Line);
}

}  // namespace

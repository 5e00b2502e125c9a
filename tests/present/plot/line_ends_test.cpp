// A report scatter plot's fitted line cut to its box by moving one end along
// the line onto the edge it leaves.
#include <gtest/gtest.h>

#include "present/plot/line_clip.h"

namespace {

struct Case {
    const char* what;
    double a, b;
    bool inclusive;
    std::optional<std::array<double, 4>> ends;  // x1, y1, x2, y2
};

std::optional<std::array<double, 4>> ends(double a, double b, bool inclusive, const present::plot::PlotBox& box)
{
    const present::plot::ScatterScale scale{0, 100, 0, 100, 4};
    const auto seg = present::plot::fittedLineSegment(a, b, scale, box, inclusive);
    if (!seg) return std::nullopt;
    return std::array<double, 4>{seg->first.x(), seg->first.y(), seg->second.x(), seg->second.y()};
}

}  // namespace

TEST(FittedLineSegment, EndsMoveOntoTheEdgeTheyLeave)
{
    const present::plot::PlotBox preview{290, 270, 450, 420};  // 160 x 150
    const std::vector<Case> cases = {
        {"inside", 0, 1, false, std::array<double, 4>{290, 420, 450, 270}},
        {"shallow", 20, 0.5, false, std::array<double, 4>{290, 390, 450, 315}},
        {"both ends moved", -20, 2, false, std::array<double, 4>{306, 420, 386, 270}},
        {"above the box", 150, 1, false, std::nullopt},
        {"falling", 120, -2, false, std::array<double, 4>{306, 270, 386, 420}},
        {"flat above", 150, 0, false, std::nullopt},
        {"flat inside", 50, 0, false, std::array<double, 4>{290, 345, 450, 345}},
        // A flat line on the top edge keeps its X on the inclusive rule.
        {"flat on the top, inclusive", 100, 0, true, std::array<double, 4>{290, 270, 450, 270}},
        {"flat on the top, strict", 100, 0, false, std::array<double, 4>{290, 270, 450, 270}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_EQ(ends(k.a, k.b, k.inclusive, preview), k.ends);
    }
    // Paper's 240 x 240 box.
    EXPECT_EQ(ends(-20, 2, false, {290, 340, 530, 580}), (std::array<double, 4>{314, 580, 434, 340}));
    // A scale without span draws nothing.
    EXPECT_FALSE(present::plot::fittedLineSegment(0, 1, {5, 5, 0, 100, 4}, preview));
}

// A line entering or leaving within one unit of a corner, on either rule, box
// and precision of the floors (the pages of the accuracy report, of the main
// report and of the graph window): drawn, both ends on the frame; a line
// passing outside a corner: none.
TEST(FittedLineSegment, ALineNearACornerEndsOnTheFrame)
{
    struct Near {
        const char* what;
        double a, b;
        bool drawn;
    };
    // Scale 0..100 both ways; one unit is 0.42 to 0.67.
    const Near cases[] = {
        {"rising, just above the bottom-left corner", 0.2, 0.5, true},
        {"rising, steep, just above the bottom-left corner", 0.1, 1.0, true},
        {"rising, just below the top-right corner", 49.8, 0.5, true},
        {"falling, shallow, just above the bottom-right corner", 25.1, -0.25, true},
        {"falling, just below the top-left corner", 99.8, -0.5, true},
        {"rising, above the top-left corner", 100.2, 0.5, false},
        {"rising, below the bottom-right corner", -50.2, 0.5, false},
        {"falling, below the bottom-left corner", -0.2, -0.5, false},
        {"falling, above the top-right corner", 150.2, -0.5, false},
    };
    const present::plot::ScatterScale scale{0, 100, 0, 100, 4};
    const present::plot::PlotBox boxes[] = {{290, 270, 450, 420}, {290, 340, 530, 580}};
    for (const Near& k : cases)
        for (const present::plot::PlotBox& box : boxes)
            for (bool inclusive : {false, true})
                for (present::plot::Precision precision :
                     {present::plot::Precision::Extended, present::plot::Precision::Double}) {
                    SCOPED_TRACE(std::string(k.what) + (inclusive ? ", inclusive" : ", strict") +
                                 (box.right == 450 ? ", preview" : ", paper") +
                                 (precision == present::plot::Precision::Double ? ", double" : ""));
                    const auto seg = present::plot::fittedLineSegment(k.a, k.b, scale, box, inclusive, precision);
                    ASSERT_EQ(seg.has_value(), k.drawn);
                    if (!seg) continue;
                    for (const QPointF& p : {seg->first, seg->second}) {
                        EXPECT_TRUE(p.x() >= box.left && p.x() <= box.right && p.y() >= box.top &&
                                    p.y() <= box.bottom)
                            << p.x() << "," << p.y();
                        EXPECT_TRUE(p.x() == box.left || p.x() == box.right || p.y() == box.top ||
                                    p.y() == box.bottom)
                            << p.x() << "," << p.y();
                    }
                }
}

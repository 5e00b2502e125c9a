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

// The plot box of a page by shape, medium, orientation and scale, and what a
// page gets for stored options outside the four known pairs.
#include <gtest/gtest.h>

#include "present/pages/plot_box.h"

using present::pages::Medium;
using present::pages::OddOptions;
using present::pages::PlotShape;

namespace {

struct Box {
    double l, t, r, b;
};

void expectBox(const present::plot::PlotBox& got, Box want)
{
    EXPECT_EQ(got.left, want.l);
    EXPECT_EQ(got.top, want.t);
    EXPECT_EQ(got.right, want.r);
    EXPECT_EQ(got.bottom, want.b);
}

}  // namespace

TEST(PlotBox, KnownOptionsTakeTheirRowOddOptionsFollowThePageRule)
{
    const QRectF portraitSheet(QPointF(270, 25), QPointF(750, 600));
    const QRectF landscapeSheet(QPointF(90, 45), QPointF(905, 580));
    struct Case {
        PlotShape shape;
        Medium medium;
        int orientation, scale;
        OddOptions odd;
        QRectF sheet;
        Box want;
    };
    const Case cases[] = {
        // The four known pairs, first and last of each shape and medium.
        {PlotShape::Symmetric, Medium::Preview, 1, 1, OddOptions::FromSheet, portraitSheet, {400, 195, 690, 355}},
        {PlotShape::Symmetric, Medium::Preview, 2, 2, OddOptions::FromSheet, landscapeSheet, {410, 215, 600, 325}},
        {PlotShape::Symmetric, Medium::Paper, 2, 1, OddOptions::FirstRow, {}, {380, 230, 840, 530}},
        {PlotShape::Square, Medium::Preview, 1, 2, OddOptions::FirstRow, {}, {450, 185, 620, 355}},
        {PlotShape::Square, Medium::Paper, 2, 2, OddOptions::FromSheet, {}, {4700, 2500, 7100, 4900}},
        // Odd options on a preview hung from the sheet shown, by shape.
        {PlotShape::Symmetric, Medium::Preview, 0, 1, OddOptions::FromSheet, landscapeSheet, {220, 215, 510, 375}},
        {PlotShape::Symmetric, Medium::Preview, 1, 3, OddOptions::FromSheet, portraitSheet, {400, 195, 690, 355}},
        {PlotShape::Square, Medium::Preview, 3, 1, OddOptions::FromSheet, landscapeSheet, {220, 175, 480, 435}},
        // ... or the first row: always on paper, and where the page says so.
        {PlotShape::Symmetric, Medium::Paper, 0, 2, OddOptions::FromSheet, {}, {230, 360, 690, 660}},
        {PlotShape::Square, Medium::Paper, 2, 0, OddOptions::FromSheet, {}, {2300, 3500, 6300, 7500}},
        {PlotShape::Square, Medium::Preview, 2, 5, OddOptions::FirstRow, landscapeSheet, {400, 155, 660, 415}},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(testing::Message() << int(k.shape) << " " << int(k.medium) << " " << k.orientation << " "
                                        << k.scale << " " << int(k.odd));
        const present::pages::PlotBoxKey key{k.shape, k.medium, k.orientation, k.scale, k.odd, k.sheet};
        expectBox(present::pages::plotBox(key), k.want);
        const QRectF r = present::pages::plotRect(key);
        EXPECT_EQ(r.left(), k.want.l);
        EXPECT_EQ(r.bottom(), k.want.b);
    }
}

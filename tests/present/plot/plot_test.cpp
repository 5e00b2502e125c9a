/*
 * Runs the drawing functions for axes, tick labels, markers and bevels and compares the primitives
 * they issue with coordinates worked out by hand. Tests with a RecordingCanvas draw, then filter
 * the record by kind or walk it whole; because they index into it, the order of primitives is
 * checked along with position and colour. One test paints into a QImage instead and reads pixels
 * back, so that overdrawing and clipping show. The monitor tests share one 150-pixel box, in which
 * a division is 150 / n pixels wide.
 */
#include <gtest/gtest.h>

#include <map>

#include "gui_app.h"
#include "platform/canvas.h"
#include "present/plot/axes.h"
#include "present/plot/bevel.h"
#include "present/plot/markers.h"
#include "support/platform_harness.h"

using platform::Colour;
using platform::DrawOp;
using platform::PenStyle;
using platform::RecordingCanvas;
using platform::SurfaceCanvas;
using platform::Unit;

using namespace platform;
using K = DrawOp::Kind;

namespace {

// GoogleTest builds a new fixture for each test, so no harness carries over to the next one. As a
// member, the harness exists before SetUp() calls guiApp().
class PlotTest : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    void SetUp() override { guiApp(); }
};

// The small monitor plot of the main window: a 150-pixel box, dotted grid
// every third pixel, 4-pixel tick marks at the labelled divisions.
present::plot::AxesStyle monitorAxes(int n, int every)
{
    present::plot::AxesStyle s;
    s.left = 820;
    s.top = 500;
    s.right = 970;
    s.bottom = 650;
    // Both axes get the same count, so 8 divisions lie 18.75 pixels apart and 6 lie 25 apart;
    // positions may be fractional.
    s.xDivisions = s.yDivisions = n;
    s.grid = present::plot::GridKind::Dots;
    s.gridColour = Colour::entry(pal::Gray);
    s.ticks = true;
    // Offsets inward from the box edge with both ends painted: 0 to 3 covers four pixels, for
    // example y 650 up to 647.
    s.tickFrom = 0;
    s.tickTo = 3;
    s.tickEveryX = s.tickEveryY = every;
    return s;
}

}  // namespace

TEST_F(PlotTest, MonitorFrameGridAndTicks)
{
    RecordingCanvas c;
    // Colour and style are set to values the axes must not pick up: the frame and ticks below
    // still come out black, and both settings must be unchanged at the end.
    c.setForeColour(Colour::rgb(236, 233, 216));
    c.setDrawStyle(PenStyle::Dotted);
    present::plot::drawAxes(c, monitorAxes(8, 2));

    const auto boxes = c.of(K::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].op.p1, QPointF(820, 500));
    EXPECT_EQ(boxes[0].op.p2, QPointF(970, 650));
    EXPECT_EQ(boxes[0].op.outlineRgb, qRgb(0, 0, 0));

    // Seven inner grid lines per axis, 50 gray points each (x 821, 824 ... 968).
    const auto points = c.of(K::Point);
    // The size is asserted before points[49] is read. Each grid line has 50 points because 821 + 3
    // * 49 = 968 is the last one inside the box.
    ASSERT_EQ(points.size(), 2u * 7 * 50);
    std::map<double, int> rows;
    for (const auto &p : points) {
        EXPECT_EQ(p.op.outlineRgb, qRgb(128, 128, 128));
        // Keeps only the points of the horizontal rows. Column points fall out by their x: most
        // columns are at fractional positions, and the whole one, 895, is 74 past 821, which is
        // not a multiple of 3.
        if (p.op.p1.y() != 500 && p.op.p1.x() >= 821 && p.op.p1.x() <= 969 && std::fmod(p.op.p1.x() - 821, 3) == 0)
            ++rows[p.op.p1.y()];
    }
    // 518.75 is the top inner row (500 + 18.75) and 575 the middle one.
    EXPECT_EQ(rows[518.75], 50);
    EXPECT_EQ(rows[575], 50);
    EXPECT_EQ(points.front().op.p1, QPointF(821, 631.25));  // lowest row first, from the left
    EXPECT_EQ(points[49].op.p1, QPointF(968, 631.25));

    // Ticks only at the labelled divisions 2, 4, 6; solid black whatever
    // the state's pen style.
    const auto lines = c.of(K::Line);
    ASSERT_EQ(lines.size(), 6u);
    // X ticks come first, left to right and pointing up, then Y ticks from the bottom upward and
    // pointing right. Division 2 of 8 is at 820 + 150 * 2 / 8 = 857.5, or 650 - 37.5 = 612.5 on
    // the Y axis.
    const QPointF expected[6][2] = {
        {{857.5, 650}, {857.5, 647}}, {{895, 650}, {895, 647}}, {{932.5, 650}, {932.5, 647}},
        {{820, 612.5}, {823, 612.5}}, {{820, 575}, {823, 575}}, {{820, 537.5}, {823, 537.5}},
    };
    for (size_t i = 0; i < 6; ++i) {
        EXPECT_EQ(lines[i].op.p1, expected[i][0]) << i;
        EXPECT_EQ(lines[i].op.p2, expected[i][1]) << i;
        EXPECT_EQ(lines[i].op.style, PenStyle::Solid);
        EXPECT_EQ(lines[i].op.outlineRgb, qRgb(0, 0, 0));
    }
    // The state is left as it was.
    EXPECT_EQ(c.state().drawStyle, PenStyle::Dotted);
    EXPECT_TRUE(c.state().foreColour == Colour::rgb(236, 233, 216));
}

TEST_F(PlotTest, GridLinesInAPenStyle)
{
    RecordingCanvas c({2100, 2970}, Unit::TenthMm);
    present::plot::AxesStyle s;
    s.left = 400;
    s.top = 1000;
    s.right = 1600;
    s.bottom = 2000;
    // Unequal counts tell the axes apart: columns are 1200 / 4 = 300 units apart, rows 1000 / 5 =
    // 200.
    s.xDivisions = 4;
    s.yDivisions = 5;
    s.drawFrame = false;
    s.grid = present::plot::GridKind::Line;
    s.gridColour = Colour::entry(pal::Silver);
    s.gridStyle = PenStyle::Dotted;
    present::plot::drawAxes(c, s);
    const auto lines = c.of(K::Line);
    // Only inner divisions get a line, so 5 divisions give 4 rows and 4 divisions give 3 columns.
    // The first column is therefore at index 4.
    ASSERT_EQ(lines.size(), 4u + 3u);
    EXPECT_EQ(lines[0].op.p1, QPointF(400, 1800));  // rows first, from the bottom
    EXPECT_EQ(lines[0].op.p2, QPointF(1600, 1800));
    EXPECT_EQ(lines[4].op.p1, QPointF(700, 1000));
    EXPECT_EQ(lines[4].op.p2, QPointF(700, 2000));
    for (const auto &l : lines) {
        EXPECT_EQ(l.op.style, PenStyle::Dotted);
        EXPECT_EQ(l.op.outlineRgb, qRgb(192, 192, 192));
    }
    EXPECT_TRUE(c.of(K::Box).empty());
}

TEST_F(PlotTest, MonitorTickLabelsRowsAndEnds)
{
    struct Case {
        int n, every;
        std::vector<int> rowsY;
    };
    // Expected heights start from 650 + 3 = 653, with the row offset added: 653, 663 and, with
    // three rows, 674.
    const Case cases[] = {
        {4, 1, {653, 663, 653, 663, 653}},
        {10, 2, {653, 663, 674, 653, 663, 674}},
        {9, 3, {653, 663, 653, 663}},
    };
    for (const Case &cs : cases) {
        RecordingCanvas c;
        const present::plot::AxesStyle s = monitorAxes(cs.n, cs.every);
        present::plot::TickLabelStyle x;
        x.every = cs.every;
        x.dx = -44;
        x.dy = 3;
        // Labels stand at 0, every, 2 * every and so on up to n. With n = 10 and every = 2 that
        // makes 6, one more than two rows are used for, so a third offset is added.
        const int printed = cs.n / cs.every + 1;
        x.rowOffsets = printed <= 5 ? std::vector<double>{0, 10} : std::vector<double>{0, 10, 21};
        std::vector<QString> texts;
        // One text per division, including those not printed: the list is indexed by division, not
        // by printed label.
        for (int k = 0; k <= cs.n; ++k) texts.push_back(QString("%1      ").arg(k));
        present::plot::drawTickLabels(c, s, present::plot::Axis::X, x, texts);

        const auto t = c.of(K::Text);
        ASSERT_EQ(t.size(), cs.rowsY.size()) << cs.n;
        for (size_t j = 0; j < t.size(); ++j) {
            const int k = int(j) * cs.every;
            EXPECT_DOUBLE_EQ(t[j].op.p1.x(), 776 + 150.0 * k / cs.n) << cs.n << " " << j;
            // The rows cycle by printed label, not by division: for n = 10, every = 2, division 6
            // is the fourth label and returns to 653.
            EXPECT_DOUBLE_EQ(t[j].op.p1.y(), cs.rowsY[j]) << cs.n << " " << j;
            EXPECT_EQ(t[j].op.text, texts[size_t(k)]);  // blanks kept
            EXPECT_EQ(t[j].op.font.face, QStringLiteral("ＭＳ ゴシック"));
            EXPECT_EQ(t[j].op.font.size, 12);
        }
        EXPECT_DOUBLE_EQ(t.back().op.p1.x(), 926);
    }

    // Y labels: the maximum at the top edge, the minimum 9 above the bottom,
    // the others 5 above their division; all at x = 740.
    RecordingCanvas c;
    const present::plot::AxesStyle s = monitorAxes(6, 1);
    present::plot::TickLabelStyle y;
    y.dx = -80;
    y.dy = -5;
    // The end labels use these offsets in place of dx and dy: the first lands at 650 - 9 = 641 and
    // the last at 500. Division 1 keeps dy, giving 650 - 25 - 5 = 620.
    y.firstOffset = QPointF(-80, -9);
    y.lastOffset = QPointF(-80, 0);
    present::plot::drawTickLabels(c, s, present::plot::Axis::Y, y, {"min", "t1", "t2", "t3", "t4", "t5", "max"});
    const auto t = c.of(K::Text);
    ASSERT_EQ(t.size(), 7u);
    EXPECT_EQ(t[0].op.p1, QPointF(740, 641));
    EXPECT_EQ(t[1].op.p1, QPointF(740, 620));
    EXPECT_EQ(t[5].op.p1, QPointF(740, 520));
    EXPECT_EQ(t[6].op.p1, QPointF(740, 500));
}

TEST_F(PlotTest, LabelAlignmentLevelAndTurned)
{
    RecordingCanvas c;
    present::plot::AxesStyle s;
    s.left = 100;
    s.top = 100;
    s.right = 420;
    s.bottom = 300;
    s.xDivisions = 4;
    s.yDivisions = 2;

    present::plot::TickLabelStyle right;
    right.hAlign = present::plot::HAlign::Right;
    right.vAlign = present::plot::VAlign::Middle;
    right.dx = -4;
    present::plot::drawTickLabels(c, s, present::plot::Axis::Y, right, {"0", "", "10.5"});  // empty: skipped
    auto t = c.of(K::Text);
    ASSERT_EQ(t.size(), 2u);
    // Right alignment moves the start left by the text width after dx is applied; "10.5" below
    // moves by 4 * 6 = 24.
    EXPECT_DOUBLE_EQ(t[0].op.p1.x(), 100 - 4 - 6);  // one 6-pixel cell
    EXPECT_DOUBLE_EQ(t[0].op.p1.y(), 300 - 6);      // half of a 12-pixel cell
    EXPECT_DOUBLE_EQ(t[1].op.p1.x(), 100 - 4 - 24);
    EXPECT_DOUBLE_EQ(t[1].op.p1.y(), 100 - 6);

    // Turned X labels at their anchors (the window rule: x - 5, y below the box),
    // and right-aligned ones ending at the anchor.
    c.clearRecord();
    present::plot::TickLabelStyle turned;
    turned.turned = true;
    turned.dx = -5;
    turned.dy = 53;
    present::plot::drawTickLabels(c, s, present::plot::Axis::X, turned, {"a", "b", "c", "d", "e"});
    turned.hAlign = present::plot::HAlign::Right;
    // One text for five divisions labels the first division only, which brings the total to six.
    present::plot::drawTickLabels(c, s, present::plot::Axis::X, turned, {"abcd"});
    t = c.of(K::TurnedText);
    ASSERT_EQ(t.size(), 6u);
    EXPECT_EQ(t[0].op.p1, QPointF(95, 353));
    EXPECT_EQ(t[4].op.p1, QPointF(415, 353));
    // The turned text reads upward, so ending at the anchor means starting lower by its length, 4
    // * 6 = 24.
    EXPECT_EQ(t[5].op.p1, QPointF(95, 353 + 24));
    EXPECT_EQ(t[0].op.quarterTurns, 1);
}

TEST_F(PlotTest, MarkerShapes)
{
    RecordingCanvas c;
    // A width other than the diamond's stroke width of 1, so that the later check can tell whether
    // it was restored.
    c.setDrawWidth(0);

    present::plot::drawMarker(c, 50, 60, present::plot::windowMarker(2));
    auto circles = c.of(K::FillCircle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_EQ(circles[0].op.radius, 3);
    EXPECT_EQ(circles[0].op.outlineRgb, qRgb(0, 0, 0));
    EXPECT_EQ(circles[0].op.fillRgb, qRgb(255, 255, 255));
    EXPECT_EQ(present::plot::windowMarker(1).fill, Colour::entry(pal::Gray));
    EXPECT_EQ(present::plot::windowMarker(7).size, 2);  // any other choice: black, radius 2
    EXPECT_EQ(present::plot::windowMarker(7).fill, Colour::entry(pal::Black));

    c.clearRecord();
    present::plot::drawMarker(c, 50, 60, present::plot::reportMarker(2, false));
    auto boxes = c.of(K::FillBox);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].op.p1, QPointF(48, 58));
    EXPECT_EQ(boxes[0].op.p2, QPointF(52, 62));

    // Preview diamond: seven horizontal strokes 1, 3, 5, 7, 5, 3, 1 wide.
    c.clearRecord();
    present::plot::drawMarker(c, 50, 60, present::plot::asOutlier(present::plot::reportMarker(3, false)));
    auto lines = c.of(K::Line);
    ASSERT_EQ(lines.size(), 7u);
    // Differences between end points, one less than the pixels covered: 0 is a single pixel. The
    // half width is 3 - |i - 3|, widest at y = 60.
    const int widths[] = {0, 2, 4, 6, 4, 2, 0};
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(lines[size_t(i)].op.p1.y(), 57 + i);
        EXPECT_EQ(lines[size_t(i)].op.p2.x() - lines[size_t(i)].op.p1.x(), widths[i]);
        EXPECT_EQ(lines[size_t(i)].op.outlineRgb, qRgb(255, 0, 0));
        EXPECT_EQ(lines[size_t(i)].op.width, 1);
    }
    EXPECT_EQ(c.state().drawWidth, 0);  // width put back

    // Paper diamond: one filled shape of the hatching's corners, the right
    // corner one unit short.
    c.clearRecord();
    present::plot::drawMarker(c, 1000, 2000, present::plot::reportMarker(3, true));
    EXPECT_TRUE(c.of(K::Line).empty());
    const auto shapes = c.of(K::FillPolygon);
    ASSERT_EQ(shapes.size(), 1u);
    EXPECT_EQ(shapes[0].op.points, (std::vector<QPointF>{{965, 2000}, {1000, 1965}, {1034, 2000}, {1000, 2035}}));
    EXPECT_EQ(shapes[0].op.fill, Colour::entry(pal::Black));

    // 1/100-inch paper diamond: a point at the left corner, vertical strokes,
    // and a short stroke back from the right corner to x + 2.4.
    c.clearRecord();
    present::plot::drawMarker(c, 100, 200,
                              present::plot::reportMarker(3, present::plot::PAPER_HUNDREDTHS_MARKER_SIZES));
    lines = c.of(K::Line);
    ASSERT_EQ(lines.size(), 7u);
    EXPECT_EQ(lines[0].op.p1, QPointF(97, 200));
    EXPECT_EQ(lines[0].op.p2, QPointF(97, 200));
    // The fourth of seven strokes is the centre column, reaching 3 units up and down.
    EXPECT_EQ(lines[3].op.p1, QPointF(100, 197));
    EXPECT_EQ(lines[3].op.p2, QPointF(100, 203));
    EXPECT_EQ(lines[6].op.p1, QPointF(103, 200));
    // The comparison is exact, so the expected value must be the float 2.4f widened to double; a
    // plain 2.4 is a different number.
    EXPECT_EQ(lines[6].op.p2.x(), 100 + double(2.4f));

    c.clearRecord();
    // Choice 5 has no marker, and nothing at all is recorded.
    present::plot::drawMarker(c, 1, 1, present::plot::reportMarker(5, false));
    EXPECT_TRUE(c.entries().empty());
    const present::plot::MarkerStyle open = present::plot::asOutlier(present::plot::reportMarker(4, true));
    EXPECT_EQ(open.size, 30);
    EXPECT_EQ(open.fill, Colour::entry(pal::Red));  // a red disc, not a ring
}

TEST_F(PlotTest, MarkersOnASurfaceStayInsideTheClip)
{
    QImage img(200, 200, QImage::Format_RGB32);
    img.fill(Qt::white);
    SurfaceCanvas c(img);
    present::plot::AxesStyle s = monitorAxes(6, 1);
    s.left = 20;
    s.top = 20;
    s.right = 170;
    s.bottom = 170;
    present::plot::drawAxes(c, s);
    // The clip lies one pixel inside the frame, so a marker centred on the frame cannot paint over
    // it. The three centres are on the corner, well inside, and off the image.
    c.clipTo(21, 21, 169, 169);
    for (QPointF p : {QPointF(20, 170), QPointF(100, 100), QPointF(300, 300)})
        present::plot::drawMarker(c, p.x(), p.y(), present::plot::windowMarker(1));
    c.fullView();
    c.flush();
    // The OR sets the alpha byte, so only the colour is compared. The centre shows the gray fill,
    // and 3 pixels to the right is the black outline.
    EXPECT_EQ(img.pixel(100, 100) | 0xFF000000u, qRgb(128, 128, 128));
    EXPECT_EQ(img.pixel(103, 100) | 0xFF000000u, qRgb(0, 0, 0));
    EXPECT_EQ(img.pixel(19, 171) | 0xFF000000u, qRgb(255, 255, 255));  // outside part cut
    EXPECT_EQ(img.pixel(20, 170) | 0xFF000000u, qRgb(0, 0, 0));        // frame corner
    EXPECT_EQ(img.pixel(45, 168) | 0xFF000000u, qRgb(0, 0, 0));        // tick at the bottom
    // The tick covers y 170 to 167, so 166 is just past its end; the column's dots near it are at
    // 165 and 168.
    EXPECT_EQ(img.pixel(45, 166) | 0xFF000000u, qRgb(255, 255, 255));
    // Black here shows that ticks are painted after the grid, since 21 is also the first dot's
    // position.
    EXPECT_EQ(img.pixel(21, 45) | 0xFF000000u, qRgb(0, 0, 0));        // tick over the first dot
    EXPECT_EQ(img.pixel(24, 45) | 0xFF000000u, qRgb(128, 128, 128));  // grid dot
    EXPECT_EQ(img.pixel(25, 45) | 0xFF000000u, qRgb(255, 255, 255));
}

TEST_F(PlotTest, BevelsDrawInTheirOrder)
{
    RecordingCanvas c;
    // The monitor frame: two silver rings, white right and bottom edges.
    present::plot::bevelRings(c, 820, 500, 970, 650, 2);
    // A row of the expected record; text entries leave b empty, as it is not compared for them.
    struct Shape {
        K kind;
        QPointF a, b;
        QRgb rgb;
    };
    const QRgb silver = qRgb(192, 192, 192), white = qRgb(255, 255, 255), gray = qRgb(128, 128, 128);
    const QRgb beige = qRgb(236, 233, 216);
    // The list grows across all the calls below and the record is not cleared between them. Rings
    // run from the outermost inward, and the white edges must follow the silver boxes they partly
    // cover.
    std::vector<Shape> want = {
        {K::Box, {818, 498}, {972, 652}, silver}, {K::Box, {819, 499}, {971, 651}, silver},
        {K::Line, {972, 498}, {972, 652}, white}, {K::Line, {818, 652}, {972, 652}, white},
        {K::Line, {971, 499}, {971, 651}, white}, {K::Line, {819, 651}, {971, 651}, white},
    };
    // A sunken panel, then an etched caption in it.
    present::plot::sunkenPanel(c, 300, 41, 580, 61, Colour::fromRgb(beige));
    want.push_back({K::FillBox, {300, 41}, {580, 61}, beige});
    want.push_back({K::Box, {300, 41}, {580, 61}, gray});
    want.push_back({K::Line, {580, 41}, {580, 61}, white});
    want.push_back({K::Line, {300, 61}, {580, 61}, white});
    present::plot::etchedLine(c, 320, 116, 960, 116);
    // The white copy, one pixel lower, goes first so that the gray line stays on top; etched text
    // does the same with a shift of (1, 1).
    want.push_back({K::Line, {320, 117}, {960, 117}, white});
    want.push_back({K::Line, {320, 116}, {960, 116}, gray});
    c.setFont(QStringLiteral("ＭＳ 明朝"), 16, false, true);
    present::plot::etchedText(c, 374, 43, QStringLiteral("*** indicator ***"), Colour::fromRgb(gray));
    want.push_back({K::Text, {375, 44}, {}, white});
    want.push_back({K::Text, {374, 43}, {}, gray});

    const auto &e = c.entries();
    ASSERT_EQ(e.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        EXPECT_EQ(e[i].op.kind, want[i].kind) << i;
        EXPECT_EQ(e[i].op.p1, want[i].a) << i;
        if (want[i].kind != K::Text) {
            EXPECT_EQ(e[i].op.p2, want[i].b) << i;
        }
        EXPECT_EQ(e[i].op.outlineRgb, want[i].rgb) << i;
    }
    // Index 6 is the panel's filled box, right after the six ring entries.
    EXPECT_EQ(e[6].op.fillRgb, beige);
    EXPECT_TRUE(e.back().op.font.italic);
    // Unlike the pen settings around drawAxes, the text colour is not put back: it stays at the
    // last one used.
    EXPECT_TRUE(c.state().textColour == Colour::fromRgb(gray));
}

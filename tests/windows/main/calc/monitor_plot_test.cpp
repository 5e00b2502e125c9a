// The monitor plot drawn on a recording canvas: frame, grid, ticks, clip,
// lines, markers, titles and tick labels, and degenerate input.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "platform/canvas.h"
#include "present/plot/monitor_plot.h"
#include "support/app_fixture.h"

namespace {

using platform::DrawOp;
using platform::RecordingCanvas;
using Kind = platform::DrawOp::Kind;

// Draws the monitor plot onto recording canvases and checks what was recorded: the kind of each
// operation, its points and colours, and the canvas state kept with it. The tests of the filled
// plot start from input(n), change a few fields and call drawMonitorPlot, then filter the entries
// by kind or look a text up with textEntry. Expected positions rest on a plot box from (820, 500)
// to (970, 650), so a value v of the 0 to 100 range lies at x = 820 + 1.5 v and y = 650 - 1.5 v.
// Colour tells lines of the same kind apart: white for frame edges, black for ticks, gray for the
// least-squares line and green for the structural one. Each drawing gets a canvas of its own,
// since counts would otherwise add up.
constexpr QRgb kGray = 0xFF808080, kBlack = 0xFF000000, kWhite = 0xFFFFFFFF, kSilver = 0xFFC0C0C0,
               kGreen = 0xFF008000;

std::string pad(int before, const std::string& s, int after)
{
    return std::string(size_t(before), ' ') + s + std::string(size_t(after), ' ');
}

// Texts named by division so a label shows where it came from: "x0" is the
// minimum, "x3" tick text 3, "xM" the maximum.
present::plot::MonitorInput input(int n)
{
    present::plot::MonitorInput in;
    // A range of 100 over 150 pixels makes one unit 1.5 pixels: the value pair (50, 50) lands at
    // (895, 575), the middle of the box.
    in.xMin = 0;
    in.xMax = 100;
    in.yMin = 0;
    in.yMax = 100;
    in.divisions = n;
    // All ten tick texts are filled whatever n is, so a drawing that picks a wrong division shows
    // a wrong name instead of a blank.
    for (int k = 0; k <= 9; ++k) {
        in.xTicks[size_t(k)] = "x" + std::to_string(k);
        in.yTicks[size_t(k)] = "y" + std::to_string(k);
    }
    in.xMaxText = "xM";
    in.yMaxText = "yM";
    in.xTitle = "Method A";
    in.yTitle = "Method B";
    return in;
}

// Finds the first entry with exactly this text, upright or turned, because the X title is drawn
// turned. A null result means the text was not drawn, which some tests expect; the others check
// for it or rely on the text being there. The pointer is used only while the canvas lives.
const RecordingCanvas::Entry* textEntry(const RecordingCanvas& c, const QString& t)
{
    for (const auto& e : c.entries())
        if ((e.op.kind == Kind::Text || e.op.kind == Kind::TurnedText) && e.op.text == t) return &e;
    return nullptr;
}

class MonitorPlotTest : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    // Fonts need the application, so it has to exist before a test draws text.
    void SetUp() override { korvel::testing::app(); }
};

TEST_F(MonitorPlotTest, FrameIsASunkenDoubleBorderAroundTheBlackBox)
{
    RecordingCanvas c;
    present::plot::drawMonitorFrame(c, 6, 1, 0);
    auto boxes = c.of(Kind::Box);
    // Stops the test here if boxes are missing, since the lines below index the first three.
    ASSERT_GE(boxes.size(), 3u);
    // The boxes are compared in drawing order, from the outside in: two pixels outside the plot
    // box (820 - 2 = 818, 970 + 2 = 972), then one pixel outside, then the black box itself.
    EXPECT_EQ(boxes[0].op.p1, QPointF(818, 498));
    EXPECT_EQ(boxes[0].op.p2, QPointF(972, 652));
    EXPECT_EQ(boxes[0].op.outlineRgb, kSilver);
    EXPECT_EQ(boxes[1].op.p1, QPointF(819, 499));
    EXPECT_EQ(boxes[1].op.outlineRgb, kSilver);
    EXPECT_EQ(boxes[2].op.p1, QPointF(820, 500));
    EXPECT_EQ(boxes[2].op.p2, QPointF(970, 650));
    EXPECT_EQ(boxes[2].op.outlineRgb, kBlack);
    // The four white edges come before the black box.
    std::set<std::array<double, 4>> white;
    // The set makes the order of the edges irrelevant, but not their direction: an edge drawn from
    // its other end would not match. The four expected edges are the right and bottom sides of the
    // two silver boxes.
    for (const auto& e : c.of(Kind::Line))
        if (e.op.outlineRgb == kWhite) white.insert({e.op.p1.x(), e.op.p1.y(), e.op.p2.x(), e.op.p2.y()});
    EXPECT_EQ(white.size(), 4u);
    EXPECT_TRUE(white.count({972, 498, 972, 652}));
    EXPECT_TRUE(white.count({818, 652, 972, 652}));
    EXPECT_TRUE(white.count({971, 499, 971, 651}));
    EXPECT_TRUE(white.count({819, 651, 971, 651}));
}

TEST_F(MonitorPlotTest, GridDotsAtEveryDivisionTicksOnlyAtLabelledOnes)
{
    // N = 8: seven grid lines each way, ticks at divisions 2, 4, 6 only.
    RecordingCanvas c;
    present::plot::drawMonitorPlot(c, input(8));
    std::map<double, int> rows, cols;
    for (const auto& e : c.of(Kind::Point)) {
        EXPECT_EQ(e.op.outlineRgb, kGray);
        const double x = e.op.p1.x(), y = e.op.p1.y();
        // Dots stand 3 pixels apart from 821, so the 148 pixels up to 969 hold 49 steps and 50
        // dots, the last at 968. The test on the remainder also keeps the vertical lines out of
        // the rows: the one at x = 895 is 74 past 821, no multiple of 3.
        if (std::fmod(x - 821, 3) == 0 && x >= 821 && x <= 969) rows[y]++;
        if (std::fmod(y - 501, 3) == 0 && y >= 501 && y <= 649) cols[x]++;
    }
    for (int k = 1; k < 8; ++k) {
        // The exact lookup by a double works because eighths of 150 have exact binary values (k =
        // 1 gives 518.75). A line that was not drawn reads as 0 dots.
        EXPECT_EQ(rows[500 + 150.0 * k / 8], 50) << k;
        EXPECT_EQ(cols[820 + 150.0 * k / 8], 50) << k;
    }
    std::vector<QPointF> xTicks, yTicks;
    for (const auto& e : c.of(Kind::Line)) {
        if (e.op.outlineRgb != kBlack) continue;
        // A tick starts on the border and runs 3 pixels into the box, up from the bottom edge or
        // right from the left edge.
        if (e.op.p1.y() == 650 && e.op.p2.y() == 647) xTicks.push_back(e.op.p1);
        if (e.op.p1.x() == 820 && e.op.p2.x() == 823) yTicks.push_back(e.op.p1);
    }
    // Counted in the vectors, because the sets below would hide a tick drawn twice.
    ASSERT_EQ(xTicks.size(), 3u);
    ASSERT_EQ(yTicks.size(), 3u);
    std::set<double> tx, ty;
    for (auto p : xTicks) tx.insert(p.x());
    for (auto p : yTicks) ty.insert(p.y());
    // Division 2 of 8 lies at 820 + 150 * 2 / 8 = 857.5, and each further labelled one 37.5 pixels
    // on.
    EXPECT_EQ(tx, (std::set<double>{857.5, 895, 932.5}));
    EXPECT_EQ(ty, (std::set<double>{537.5, 575, 612.5}));
}

TEST_F(MonitorPlotTest, LinesAndMarkersAreDrawnInsideTheClipAndTheClipIsTakenOffAfter)
{
    auto in = input(5);
    // The first number is the value at X = 0 and the second the slope, so the line ends at 10 +
    // 0.5 * 100 = 60.
    in.leastSquares = {10, 0.5};  // 10 .. 60
    in.structural = {-20, 2};     // -20 .. 180: cut by the clip
    // The last pair would lie at (1570, -100), far outside the box.
    std::vector<std::array<double, 2>> pairs{{50, 50}, {0, 0}, {100, 30}, {500, 500}};
    in.pairs = pairs;
    in.plotColour = 2;
    RecordingCanvas c;
    present::plot::drawMonitorPlot(c, in);

    std::vector<RecordingCanvas::Entry> lines;
    for (const auto& e : c.of(Kind::Line))
        if (e.op.outlineRgb == kGray || e.op.outlineRgb == kGreen) lines.push_back(e);
    // Exactly two, as the grid is recorded as points and not as gray lines.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].op.outlineRgb, kGray);
    EXPECT_EQ(lines[0].op.style, platform::PenStyle::Solid);
    EXPECT_EQ(lines[0].op.p1, QPointF(820, 650 - 15));
    EXPECT_EQ(lines[0].op.p2, QPointF(970, 650 - 90));
    EXPECT_EQ(lines[1].op.outlineRgb, kGreen);
    EXPECT_EQ(lines[1].op.style, platform::PenStyle::Dotted);
    // The recorded ends are not cut: -20 lies 30 pixels below the box and 180 lies 270 above its
    // bottom edge. The viewport in the entry's state does the cutting.
    EXPECT_EQ(lines[1].op.p1, QPointF(820, 650 + 30));
    EXPECT_EQ(lines[1].op.p2, QPointF(970, 650 - 270));

    auto discs = c.of(Kind::FillCircle);
    ASSERT_EQ(discs.size(), 3u);  // the pair far outside leaves no trace
    EXPECT_EQ(discs[0].op.p1, QPointF(895, 575));
    EXPECT_EQ(discs[1].op.p1, QPointF(820, 650));
    EXPECT_EQ(discs[2].op.p1, QPointF(970, 605));
    for (const auto& d : discs) {
        EXPECT_EQ(d.op.radius, 3);
        EXPECT_EQ(d.op.outlineRgb, kBlack);
        EXPECT_EQ(d.op.fillRgb, kWhite);
    }
    // Clip (821,501)-(969,649) while lines and markers are drawn, none after.
    for (const auto& e : lines) {
        ASSERT_TRUE(e.state.viewport.has_value());
        // The clip lies one pixel inside the black box, which keeps the border clear of lines and
        // markers. Normalizing makes the comparison independent of which corners the viewport was
        // set from.
        EXPECT_EQ(e.state.viewport->normalized(), QRectF(QPointF(821, 501), QPointF(969, 649)));
    }
    for (const auto& d : discs) EXPECT_TRUE(d.state.viewport.has_value());
    EXPECT_FALSE(c.state().viewport.has_value());
    // With five divisions this label stands at y = 674, below the clip, and would be lost if the
    // clip were still on.
    EXPECT_FALSE(textEntry(c, "xM")->state.viewport.has_value());

    // A structural line without a value is left out; the other line stays.
    in.structural.available = false;
    RecordingCanvas without;
    const present::plot::MonitorResult r = present::plot::drawMonitorPlot(without, in);
    int gray = 0, green = 0;
    for (const auto& e : without.of(Kind::Line)) {
        gray += e.op.outlineRgb == kGray && e.op.style == platform::PenStyle::Solid && e.state.viewport.has_value();
        green += e.op.outlineRgb == kGreen;
    }
    EXPECT_EQ(gray, 1);
    EXPECT_EQ(green, 0);
    // Neither the line without a value nor the pair at (500, 500) counts as skipped; that count is
    // for values that cannot become pixels.
    EXPECT_EQ(r.skipped, 0);
}

TEST_F(MonitorPlotTest, MarkerStylesByPlotColour)
{
    struct Case {
        int colour;
        double radius;
        QRgb fill;
    };
    // Colours 1 and 2 have markers of their own; 0 and 7 get the same small black one as 3.
    for (const Case& k :
         {Case{1, 3, kGray}, Case{2, 3, kWhite}, Case{3, 2, kBlack}, Case{0, 2, kBlack}, Case{7, 2, kBlack}}) {
        auto in = input(5);
        std::vector<std::array<double, 2>> pairs{{50, 50}};
        in.pairs = pairs;
        in.plotColour = k.colour;
        RecordingCanvas c;
        present::plot::drawMonitorPlot(c, in);
        auto discs = c.of(Kind::FillCircle);
        ASSERT_EQ(discs.size(), 1u) << k.colour;
        EXPECT_EQ(discs[0].op.radius, k.radius) << k.colour;
        EXPECT_EQ(discs[0].op.fillRgb, k.fill) << k.colour;
        EXPECT_EQ(discs[0].op.outlineRgb, kBlack) << k.colour;
    }
}

TEST_F(MonitorPlotTest, TitlesAreTrimmedCutAndPlaced)
{
    auto in = input(5);
    in.xTitle = "  " + std::string(30, 'A') + "  ";
    in.yTitle = "A測定法Ｂによる測定値の長い題名";  // the cut falls inside a character
    RecordingCanvas c;
    present::plot::drawMonitorPlot(c, in);
    // The blanks go before the cut: 26 letters of the 30 remain, with none of the 26 places spent
    // on the leading blanks.
    const auto* x = textEntry(c, QString::fromStdString("X : " + std::string(26, 'A')));
    ASSERT_NE(x, nullptr);
    EXPECT_EQ(x->op.kind, Kind::TurnedText);
    EXPECT_EQ(x->op.quarterTurns, 1);
    EXPECT_EQ(x->op.p1, QPointF(974, 649));
    // Counting one place for A and two for each full-width character, the kept text takes 1 + 12 *
    // 2 = 25 of the 26 places. The next character would need places 26 and 27, so it is dropped
    // whole.
    const auto* y = textEntry(c, QStringLiteral("Y : A測定法Ｂによる測定値の長"));
    ASSERT_NE(y, nullptr);
    EXPECT_EQ(y->op.p1, QPointF(821, 486));
    EXPECT_EQ(y->state.font.face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_EQ(y->state.font.size, 10);
    EXPECT_EQ(y->op.outlineRgb, kBlack);

    in.xTitle = "";
    RecordingCanvas e;
    present::plot::drawMonitorPlot(e, in);
    // An empty title still draws its prefix.
    EXPECT_NE(textEntry(e, "X : "), nullptr);
}

TEST_F(MonitorPlotTest, TickLabelsFollowTheTablesOfEachDivisionCount)
{
    struct Case {
        int n;
        std::vector<std::string> xTexts;  // left to right
        // Neighbouring labels take different rows in each case, so wide texts side by side do not
        // run into each other.
        std::vector<int> xRows;           // offsets below 650
        std::vector<std::string> yTexts;  // top to bottom, between max and min
    };
    const std::vector<Case> cases = {
        {4, {"x0", "x1", "x2", "x3", "xM"}, {3, 13, 3, 13, 3}, {"y3", "y2", "y1"}},
        {5, {"x0", "x1", "x2", "x3", "x4", "xM"}, {3, 13, 24, 3, 13, 24}, {"y4", "y3", "y2", "y1"}},
        {6, {"x0", "x1", "x2", "x3", "x4", "x5", "xM"}, {3, 13, 24, 3, 13, 24, 3}, {"y5", "y4", "y3", "y2", "y1"}},
        {7,
         {"x0", "x1", "x2", "x3", "x4", "x5", "x6", "xM"},
         {3, 13, 24, 3, 13, 24, 3, 13},
         {"y6", "y5", "y4", "y3", "y2", "y1"}},
        {8, {"x0", "x2", "x4", "x6", "xM"}, {3, 13, 3, 13, 3}, {"y6", "y4", "y2"}},
        {9, {"x0", "x3", "x6", "xM"}, {3, 13, 3, 13}, {"y6", "y3"}},
        {10, {"x0", "x2", "x4", "x6", "x8", "xM"}, {3, 13, 24, 3, 13, 24}, {"y8", "y6", "y4", "y2"}},
    };
    for (const Case& k : cases) {
        RecordingCanvas c;
        present::plot::drawMonitorPlot(c, input(k.n));
        // The step comes from the code under test, but the texts listed above pin it: for n = 8 a
        // step other than 2 would not give x0, x2, x4, x6, xM.
        const int s = present::plot::monitorLabelStep(k.n);
        std::vector<std::string> xs, ys;
        for (const auto& e : c.of(Kind::Text)) {
            const std::string t = e.op.text.toStdString();
            // The lower-case letter marks a tick label; the Y title, also upright text, starts
            // with a capital Y and is not counted.
            if (t[0] == 'x') xs.push_back(t);
            if (t[0] == 'y') ys.push_back(t);
        }
        // Every X label at its division, 44 left of it, on its row.
        ASSERT_EQ(xs.size(), k.xTexts.size()) << k.n;
        for (size_t j = 0; j < k.xTexts.size(); ++j) {
            const auto* e = textEntry(c, QString::fromStdString(k.xTexts[j]));
            ASSERT_NE(e, nullptr) << k.n << " " << k.xTexts[j];
            const int div = int(j) * s;
            // For n = 8 and j = 1 the division is 2 and the label starts at 776 + 37.5 = 813.5.
            EXPECT_DOUBLE_EQ(e->op.p1.x(), 776 + 150.0 * div / k.n) << k.n << " " << j;
            EXPECT_EQ(e->op.p1.y(), 650 + k.xRows[j]) << k.n << " " << j;
            EXPECT_EQ(e->state.font.size, 12);
            EXPECT_EQ(e->state.font.face, QStringLiteral("ＭＳ ゴシック"));
        }
        // Y: maximum on the top edge, minimum at 641, ticks 5 above their lines.
        ASSERT_EQ(ys.size(), k.yTexts.size() + 2) << k.n;
        EXPECT_EQ(textEntry(c, "yM")->op.p1, QPointF(740, 500));
        EXPECT_EQ(textEntry(c, "y0")->op.p1, QPointF(740, 641));
        for (size_t j = 0; j < k.yTexts.size(); ++j) {
            const auto* e = textEntry(c, QString::fromStdString(k.yTexts[j]));
            ASSERT_NE(e, nullptr) << k.n << " " << k.yTexts[j];
            // The Y texts run downwards, so the distance is counted from the top: for n = 9, y6 is
            // 3 divisions down, its line at 550 and its text at 545.
            const int fromTop = int(j + 1) * s;
            EXPECT_DOUBLE_EQ(e->op.p1.x(), 740);
            EXPECT_DOUBLE_EQ(e->op.p1.y(), 495 + 150.0 * fromTop / k.n) << k.n << " " << j;
        }
    }
}

TEST_F(MonitorPlotTest, DegenerateInputDrawsTheFrameAndNeverFails)
{
    // No divisions and an empty range (a stored choice of no entry).
    auto in = input(0);
    in.xMax = in.xMin;
    in.yMax = in.yMin;
    std::vector<std::array<double, 2>> pairs{{0, 0}};
    in.pairs = pairs;
    RecordingCanvas c;
    present::plot::MonitorResult r = present::plot::drawMonitorPlot(c, in);
    // An empty range gives the pair no position, yet it is not reported as skipped.
    EXPECT_EQ(r.skipped, 0);
    EXPECT_TRUE(c.of(Kind::Point).empty());
    EXPECT_TRUE(c.of(Kind::FillCircle).empty());
    EXPECT_EQ(c.of(Kind::Box).size(), 3u);
    EXPECT_EQ(textEntry(c, "x0"), nullptr);

    // Divisions outside 4..10: grid lines still, no ticks, no labels.
    RecordingCanvas d;
    present::plot::drawMonitorPlot(d, input(3));
    // Three divisions have two inner lines each way, with 50 dots on each.
    EXPECT_EQ(d.of(Kind::Point).size(), 2u * 2u * 50u);
    EXPECT_EQ(textEntry(d, "x0"), nullptr);
    // The black border is recorded as a box, so a black line could only be a tick.
    for (const auto& e : d.of(Kind::Line)) EXPECT_NE(e.op.outlineRgb, kBlack);

    // Values that cannot become pixels are skipped, the rest still drawn.
    auto big = input(5);
    std::vector<std::array<double, 2>> far{{1e300, 1}, {50, 50}};
    big.pairs = far;
    big.leastSquares = {0, 1e305};
    RecordingCanvas e;
    r = present::plot::drawMonitorPlot(e, big);
    // One is the pair at 1e300, as the single remaining disc shows; the other is the line with the
    // slope of 1e305.
    EXPECT_EQ(r.skipped, 2);
    EXPECT_EQ(e.of(Kind::FillCircle).size(), 1u);
}

TEST_F(MonitorPlotTest, SteepLineFarOutsideIsBroughtToTheBox)
{
    auto in = input(5);
    // At X = 0 the line would lie 1.5e7 pixels below the box and at X = 100 about 1.35e8 above its
    // bottom edge, crossing the box close to X = 10.
    in.leastSquares = {-1e7, 1e6};  // ends millions of pixels away
    RecordingCanvas c;
    present::plot::drawMonitorPlot(c, in);
    std::vector<RecordingCanvas::Entry> gray;
    for (const auto& e : c.of(Kind::Line))
        if (e.op.outlineRgb == kGray) gray.push_back(e);
    // The line must still be drawn, not skipped as a value that cannot become a pixel is.
    ASSERT_EQ(gray.size(), 1u);
    for (QPointF p : {gray[0].op.p1, gray[0].op.p2}) {
        // One pixel beyond the box on each side is allowed, which still lies outside the clip.
        EXPECT_GE(p.x(), 819);
        EXPECT_LE(p.x(), 971);
        EXPECT_GE(p.y(), 499);
        EXPECT_LE(p.y(), 651);
    }
}

TEST_F(MonitorPlotTest, ProgressStagesComeInDrawingOrder)
{
    auto in = input(6);
    std::vector<present::plot::MonitorStage> seen;
    in.progress = [&](present::plot::MonitorStage s) { seen.push_back(s); };
    // The area takes in the Y labels from x = 740, the Y title at y = 486 and the lowest row of X
    // labels at y = 674.
    in.clearArea = present::plot::Rect{730, 482, 1005, 686};
    RecordingCanvas c;
    present::plot::drawMonitorPlot(c, in);
    using S = present::plot::MonitorStage;
    // The whole sequence is compared, so a stage reported twice, left out or out of turn fails.
    // Clearing has to come before the frame, or the fill would paint over it.
    EXPECT_EQ(seen, (std::vector<S>{S::Begin, S::Cleared, S::Framed, S::GridRows, S::Ticks, S::Clipped, S::FullView,
                                    S::Titles, S::XLabels, S::YLabels}));
    auto fills = c.of(Kind::FillBox);
    ASSERT_FALSE(fills.empty());
    EXPECT_EQ(fills[0].op.p1, QPointF(730, 482));
    EXPECT_EQ(fills[0].op.p2, QPointF(1005, 686));
    EXPECT_EQ(fills[0].op.fillRgb, 0xFFECE9D8);
}

TEST_F(MonitorPlotTest, EmptyMonitorHasSixDivisionsTicksInsideAndTheWatermark)
{
    RecordingCanvas c;
    present::plot::drawEmptyMonitor(c);
    // Six divisions have five inner lines each way, 25 pixels apart, with 50 dots on each.
    EXPECT_EQ(c.of(Kind::Point).size(), 2u * 5u * 50u);
    std::set<double> ys, xs;
    for (const auto& e : c.of(Kind::Line)) {
        if (e.op.outlineRgb != kBlack) continue;
        // These ticks start one pixel inside the border, at 821 and 649, unlike those of a plot
        // with data, which start on it.
        if (e.op.p1.x() == 821 && e.op.p2.x() == 823) ys.insert(e.op.p1.y());
        if (e.op.p1.y() == 649 && e.op.p2.y() == 647) xs.insert(e.op.p1.x());
    }
    EXPECT_EQ(ys, (std::set<double>{525, 550, 575, 600, 625}));
    EXPECT_EQ(xs, (std::set<double>{845, 870, 895, 920, 945}));
    const auto texts = c.of(Kind::Text);
    // Only the watermark is written, with no titles or labels. Its white copy comes first, one
    // pixel right and below, so that the silver text drawn after it lies on top.
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].op.p1, QPointF(834, 556));
    EXPECT_EQ(texts[0].op.outlineRgb, kWhite);
    EXPECT_EQ(texts[1].op.p1, QPointF(833, 555));
    EXPECT_EQ(texts[1].op.outlineRgb, kSilver);
    EXPECT_EQ(texts[1].op.text, QStringLiteral("MONITOR"));
    EXPECT_TRUE(texts[1].state.font.bold && texts[1].state.font.italic);
    EXPECT_EQ(texts[1].state.font.size, 32);
    (void)pad;
}

}  // namespace

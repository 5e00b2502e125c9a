#include <gtest/gtest.h>

#include <QFile>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

#include <functional>
#include <vector>

#include "platform/canvas.h"
#include "platform/fonts.h"
#include "platform/pdfpage.h"
#include "platform/surface_changes.h"
#include "gui_app.h"
#include "support/look.h"
#include "support/platform_harness.h"

using platform::CanvasError;
using platform::Colour;
using platform::DrawOp;
using platform::FillStyle;
using platform::FontUnit;
using platform::PageCanvas;
using platform::PageOrientation;
using platform::PenStyle;
using platform::RecordingCanvas;
using platform::SurfaceCanvas;
using platform::Unit;
using platform::defaultPaletteRgb;
using platform::installFaceSubstitutions;
using platform::mapFace;
using platform::penStyleFromNumber;
using platform::programFont;
using platform::textColourRgb;
using platform::writePdf;

using namespace platform;
using K = DrawOp::Kind;

namespace {

class CanvasTest : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    void SetUp() override { guiApp(); }
};

const QRgb kBeige = qRgb(236, 233, 216);

QImage beigeSurface(int w = 200, int h = 120)
{
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(kBeige);
    return img;
}

QRgb px(const QImage &img, int x, int y) { return img.pixel(x, y) | 0xFF000000u; }

// Bounding box of pixels that differ from `bg`.
QRect inkBounds(const QImage &img, QRgb bg)
{
    QRect r;
    for (int y = 0; y < img.height(); ++y)
        for (int x = 0; x < img.width(); ++x)
            if (px(img, x, y) != bg) r |= QRect(x, y, 1, 1);
    return r;
}

}  // namespace

// ------------------------------------------------------------- colours

TEST_F(CanvasTest, PaletteAndTextColourTables)
{
    struct Row {
        int n;
        QRgb drawing;
    };
    const Row rows[] = {
        {0, qRgb(0, 0, 0)},      {1, qRgb(128, 128, 128)}, {2, qRgb(0, 0, 128)},      {3, qRgb(0, 0, 255)},
        {4, qRgb(128, 0, 0)},    {5, qRgb(255, 0, 0)},     {6, qRgb(128, 0, 128)},    {7, qRgb(255, 0, 255)},
        {8, qRgb(0, 128, 0)},    {9, qRgb(0, 255, 0)},     {10, qRgb(0, 128, 128)},   {11, qRgb(0, 255, 255)},
        {12, qRgb(128, 128, 0)}, {13, qRgb(255, 255, 0)},  {14, qRgb(192, 192, 192)}, {15, qRgb(255, 255, 255)}};
    for (const Row &r : rows) EXPECT_EQ(defaultPaletteRgb(r.n), r.drawing) << r.n;

    // Bright: black blue red fuchsia lime aqua yellow white;
    // normal: gray navy maroon purple green teal olive silver.
    const int bright[] = {0, 3, 5, 7, 9, 11, 13, 15};
    const int normal[] = {1, 2, 4, 6, 8, 10, 12, 14};
    for (int n = 0; n < 8; ++n) {
        EXPECT_EQ(textColourRgb(n, true), defaultPaletteRgb(bright[n])) << n;
        EXPECT_EQ(textColourRgb(n, false), defaultPaletteRgb(normal[n])) << n;
    }

    EXPECT_THROW(Colour::entry(16), CanvasError);
    EXPECT_THROW(Colour::entry(-1), CanvasError);
    EXPECT_THROW(textColourRgb(8, true), CanvasError);
    EXPECT_THROW(penStyleFromNumber(5), CanvasError);
    EXPECT_EQ(penStyleFromNumber(2), PenStyle::Dotted);
}

// ------------------------------------------------------------ recorder

TEST_F(CanvasTest, RecorderKeepsStateAndResolvesPaletteAtDrawTime)
{
    RecordingCanvas c;
    c.setForeColour(Colour::rgb(10, 20, 30));
    c.setFillColour(Colour::entry(pal::White));
    c.setDrawWidth(2);
    c.setDrawStyle(PenStyle::Dotted);

    // A box naming no colours takes the fore colour outside and the fill colour inside.
    c.fillBox(1, 2, 30, 40);
    // The progress panel trick: entry 15 redefined for one fill, then back.
    c.setPaletteEntry(pal::White, kBeige);
    c.fillBox(583, 41, 851, 61, Colour::entry(pal::Gray), Colour::entry(pal::White));
    c.resetPalette();
    c.line(0, 0, 5, 5);
    c.lineTo(9, 1, Colour::entry(pal::Green), PenStyle::Solid);

    const auto &e = c.entries();
    ASSERT_EQ(e.size(), 4u);
    EXPECT_EQ(e[0].op.kind, K::FillBox);
    EXPECT_EQ(e[0].op.outlineRgb, qRgb(10, 20, 30));
    EXPECT_EQ(e[0].op.fillRgb, qRgb(255, 255, 255));
    EXPECT_EQ(e[0].op.width, 2);
    EXPECT_EQ(e[1].op.fillRgb, kBeige);
    EXPECT_TRUE(e[1].op.fill == Colour::entry(pal::White));
    EXPECT_EQ(e[2].op.style, PenStyle::Dotted);  // the state's style
    EXPECT_EQ(e[2].state.palette[15], qRgb(255, 255, 255));
    EXPECT_EQ(e[3].op.p1, QPointF(5, 5));  // continued from the last point
    EXPECT_EQ(e[3].op.p2, QPointF(9, 1));
    EXPECT_EQ(e[3].op.style, PenStyle::Solid);
    EXPECT_EQ(e[3].op.outlineRgb, defaultPaletteRgb(pal::Green));
    EXPECT_EQ(c.currentX(), 9);
    EXPECT_EQ(c.currentY(), 1);
}

TEST_F(CanvasTest, RecorderTextFlowAndTurnedTextFont)
{
    RecordingCanvas c;
    c.setFont(QStringLiteral("ＭＳ ゴシック"), 12, true, false);
    c.setTextColour(2, true);
    c.text(100, 50, QStringLiteral("AB"));
    // Half-width characters of a 12-pixel fixed-pitch face are 6 pixels wide.
    EXPECT_DOUBLE_EQ(c.currentX(), 112);
    EXPECT_DOUBLE_EQ(c.currentY(), 50);
    c.print(QStringLiteral("計"), true);  // follows "AB", then a line break
    EXPECT_DOUBLE_EQ(c.currentX(), 0);
    EXPECT_NEAR(c.currentY(), 50 + c.textHeight(), 1e-9);
    EXPECT_DOUBLE_EQ(c.textHeight(), 12);  // one cell is the character height

    c.turnedText(974, 649, QStringLiteral("X : title"), Colour::entry(pal::Black));

    const auto texts = c.of(K::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].op.p1, QPointF(100, 50));
    EXPECT_EQ(texts[1].op.p1, QPointF(112, 50));
    EXPECT_EQ(texts[0].op.outlineRgb, qRgb(255, 0, 0));
    EXPECT_EQ(texts[0].op.font.face, QStringLiteral("ＭＳ ゴシック"));
    EXPECT_TRUE(texts[0].op.font.bold);

    // On a window, turned text is Mincho at the current height, normal weight.
    const auto turned = c.of(K::TurnedText);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].op.font.face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(turned[0].op.font.size, 12);
    EXPECT_FALSE(turned[0].op.font.bold);
    EXPECT_EQ(turned[0].op.quarterTurns, 1);
    EXPECT_EQ(c.texts(), (std::vector<QString>{"AB", "計", "X : title"}));

    // Pages keep the face that is set.
    RecordingCanvas page({2100, 2970}, Unit::TenthMm);
    page.setFont(QStringLiteral("ＭＳ ゴシック"), 10);
    page.turnedText(0, 0, QStringLiteral("x"));
    EXPECT_EQ(page.of(K::TurnedText)[0].op.font.face, QStringLiteral("ＭＳ ゴシック"));
    // 10 points in 0.1 mm: a cell 35.3 high, a half-width character half as wide.
    EXPECT_NEAR(page.textHeight(), 35.28, 0.01);
    EXPECT_NEAR(page.textWidth(QStringLiteral("12")), 35.28, 0.01);
}

TEST_F(CanvasTest, ViewAndClipAreRecordedAndReset)
{
    RecordingCanvas c;
    c.clipTo(821, 501, 969, 649);
    c.pset(820, 650, Colour::entry(pal::Black));
    c.fullView();
    c.pset(1, 1);
    const auto &e = c.entries();
    ASSERT_EQ(e.size(), 2u);
    ASSERT_TRUE(e[0].state.viewport.has_value());
    EXPECT_EQ(*e[0].state.viewport, QRectF(QPointF(821, 501), QPointF(969, 649)));
    EXPECT_EQ(*e[0].state.world, *e[0].state.viewport);
    EXPECT_FALSE(e[1].state.viewport.has_value());
    EXPECT_THROW(c.fillCircle(0, 0, -1), CanvasError);
    EXPECT_THROW(c.setDrawWidth(-1), CanvasError);
}

// ------------------------------------------------------ window surface

TEST_F(CanvasTest, SurfaceLinesBoxesAndPointsHitTheirPixels)
{
    QImage img = beigeSurface();
    {
        SurfaceCanvas c(img);
        // A line includes both end points.
        c.line(10, 10, 20, 10, Colour::entry(pal::Black));
        // A zero-length line is one dot.
        c.line(5, 30, 5, 30, Colour::entry(pal::Red));
        // Box outline through both corners, inside untouched.
        c.box(30, 10, 40, 20, Colour::entry(pal::Gray));
        // Filled box with its own outline and fill covers both corners.
        c.fillBox(50, 10, 60, 20, Colour::entry(pal::Black), Colour::entry(pal::White));
        c.pset(70, 70, Colour::rgb(1, 2, 3));
        // In a wider pen a dot is as wide as the pen.
        c.setDrawWidth(5);
        c.line(100, 60, 100, 60, Colour::entry(pal::Black));
        c.setDrawWidth(1);
        c.clearArea(80, 80, 82, 82, Colour::entry(pal::Blue));
    }
    EXPECT_EQ(px(img, 10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 20, 10), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 21, 10), kBeige);
    EXPECT_EQ(px(img, 9, 10), kBeige);
    EXPECT_EQ(px(img, 15, 11), kBeige);

    EXPECT_EQ(px(img, 5, 30), qRgb(255, 0, 0));
    EXPECT_EQ(px(img, 6, 30), kBeige);

    for (QPoint p : {QPoint(30, 10), QPoint(40, 10), QPoint(30, 20), QPoint(40, 20), QPoint(35, 20)})
        EXPECT_EQ(px(img, p.x(), p.y()), qRgb(128, 128, 128)) << p.x() << "," << p.y();
    EXPECT_EQ(px(img, 35, 15), kBeige);
    EXPECT_EQ(px(img, 41, 15), kBeige);
    EXPECT_EQ(px(img, 35, 21), kBeige);

    EXPECT_EQ(px(img, 50, 10), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 60, 20), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 55, 15), qRgb(255, 255, 255));
    EXPECT_EQ(px(img, 61, 15), kBeige);

    EXPECT_EQ(px(img, 70, 70), qRgb(1, 2, 3));
    EXPECT_EQ(inkBounds(img.copy(65, 65, 10, 10), kBeige), QRect(5, 5, 1, 1));

    const QRect dot = inkBounds(img.copy(90, 50, 20, 20), kBeige);
    EXPECT_GE(dot.width(), 4);
    EXPECT_LE(dot.width(), 6);
    EXPECT_TRUE(dot.contains(10, 10));

    EXPECT_EQ(px(img, 80, 80), qRgb(0, 0, 255));
    EXPECT_EQ(px(img, 82, 82), qRgb(0, 0, 255));
    EXPECT_EQ(px(img, 83, 82), kBeige);
}

TEST_F(CanvasTest, SurfaceClipKeepsCoordinatesAndCutsAtTheEdges)
{
    QImage img = beigeSurface();
    SurfaceCanvas c(img);
    c.box(20, 20, 60, 60, Colour::entry(pal::Black));
    c.clipTo(21, 21, 59, 59);
    // A line across the whole surface: only its inside part lands.
    c.line(0, 40, 199, 40, Colour::entry(pal::Gray));
    // A marker centred on the frame corner shows only its inner quarter.
    c.fillCircle(20, 20, 3, Colour::entry(pal::Black), Colour::entry(pal::Black));
    c.fullView();
    c.pset(0, 0, Colour::entry(pal::Red));
    c.flush();

    EXPECT_EQ(px(img, 20, 40), qRgb(0, 0, 0));  // frame untouched
    EXPECT_EQ(px(img, 60, 40), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 21, 40), qRgb(128, 128, 128));
    EXPECT_EQ(px(img, 59, 40), qRgb(128, 128, 128));
    EXPECT_EQ(px(img, 61, 40), kBeige);
    EXPECT_EQ(px(img, 19, 40), kBeige);
    EXPECT_EQ(px(img, 19, 19), kBeige);  // outside part of the marker
    EXPECT_EQ(px(img, 20, 19), kBeige);
    EXPECT_EQ(px(img, 22, 22), qRgb(0, 0, 0));  // inside part
    EXPECT_EQ(px(img, 0, 0), qRgb(255, 0, 0));  // full view again
}

TEST_F(CanvasTest, SurfaceCirclesAndDottedLines)
{
    QImage img = beigeSurface();
    {
        SurfaceCanvas c(img);
        c.fillCircle(50, 50, 3, Colour::entry(pal::Black), Colour::entry(pal::White));
        c.line(10, 100, 70, 100, Colour::entry(pal::Green), PenStyle::Dotted);
        c.setFillStyle(FillStyle::Transparent);
        c.circle(150, 50, 10, Colour::entry(pal::Blue));
    }
    EXPECT_EQ(px(img, 50, 50), qRgb(255, 255, 255));  // fill
    EXPECT_EQ(px(img, 53, 50), qRgb(0, 0, 0));        // outline on the radius
    EXPECT_EQ(px(img, 47, 50), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 50, 47), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 55, 50), kBeige);
    EXPECT_EQ(inkBounds(img.copy(40, 40, 21, 21), kBeige), QRect(7, 7, 7, 7));

    EXPECT_EQ(px(img, 150, 50), kBeige);  // open circle
    EXPECT_EQ(px(img, 160, 50), qRgb(0, 0, 255));

    int on = 0, off = 0;
    for (int x = 10; x <= 70; ++x) (px(img, x, 100) == qRgb(0, 128, 0) ? on : off)++;
    EXPECT_GT(on, 10);
    EXPECT_GT(off, 10);  // gaps: dotted, not solid
}

TEST_F(CanvasTest, SurfaceTextIsTransparentAtItsTopLeft)
{
    QImage img = beigeSurface(300, 120);
    SurfaceCanvas c(img);
    c.setFont(QStringLiteral("ＭＳ 明朝"), 16);
    c.setTextColour(Colour::rgb(0, 0, 0));
    const QString s = QStringLiteral("計算 ABC");
    c.text(20, 30, s);
    c.flush();
    const double w = c.textWidth(s);
    EXPECT_DOUBLE_EQ(w, 16 * 2 + 8 * 4);  // two full-width, four half-width cells

    const QRect ink = inkBounds(img, kBeige);
    ASSERT_FALSE(ink.isEmpty());
    EXPECT_GE(ink.left(), 20);
    EXPECT_GE(ink.top(), 30);
    EXPECT_LE(ink.right(), 20 + int(w));
    EXPECT_LE(ink.bottom(), 30 + 16);
    EXPECT_GT(ink.width(), int(w) / 2);
    // Transparent: the cell background between the glyphs stays beige.
    EXPECT_EQ(px(img, 20 + 32 + 4, 30 + 8), kBeige);  // the blank cell
}

TEST_F(CanvasTest, SurfaceTurnedTextRisesFromItsAnchor)
{
    QImage img = beigeSurface(200, 200);
    SurfaceCanvas c(img);
    c.setFont(QStringLiteral("ＭＳ ゴシック"), 12);
    const QString s = QStringLiteral("12345.6");
    c.turnedText(100, 150, s, Colour::entry(pal::Black));
    c.flush();
    const QRect ink = inkBounds(img, kBeige);
    ASSERT_FALSE(ink.isEmpty());
    // Characters to the right of x, running upward from y.
    EXPECT_GE(ink.left(), 100);
    EXPECT_LE(ink.right(), 100 + 12);
    EXPECT_LE(ink.bottom(), 150);
    EXPECT_GE(ink.top(), 150 - int(c.textWidth(s)) - 1);
    EXPECT_GT(ink.height(), ink.width() * 2);
}

TEST_F(CanvasTest, SurfaceHoldKeepsOnePainterAndFlushesAtTheEnd)
{
    QImage img = beigeSurface();
    SurfaceCanvas c(img);
    {
        SurfaceCanvas::Hold hold(c);
        for (int i = 0; i < 50; ++i) c.pset(i, 5, Colour::entry(pal::Black));
    }
    EXPECT_EQ(px(img, 0, 5), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 49, 5), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 50, 5), kBeige);
}

// The window is shown only the places the canvas says it drew on (and the
// whole surface after any other write): whatever the canvas draws, wherever
// its pixels fall, the next take shows the surface as it is.
TEST_F(CanvasTest, EverySurfaceWriteIsShownAtTheNextTake)
{
    const Colour red = Colour::rgb(200, 0, 0);
    const std::vector<QPointF> corners{{30, 200}, {90, 150}, {140, 260}};
    const std::vector<QPointF> discs{{250, 40}, {262, 47}, {399, 299}};
    QImage kept;
    struct Case {
        const char* what;
        std::function<void(SurfaceCanvas &, QImage &)> draw;
    };
    const Case cases[] = {
        {"a thick line",
         [&](SurfaceCanvas &c, QImage &) {
             c.setDrawWidth(7);
             c.line(10, 10, 200, 40, red);
             c.setDrawWidth(1);
         }},
        {"a dotted line", [&](SurfaceCanvas &c, QImage &) { c.line(5, 290, 390, 280, red, PenStyle::Dotted); }},
        {"a filled box", [&](SurfaceCanvas &c, QImage &) { c.fillBox(20, 60, 80, 90, red, red); }},
        {"a wide flat ellipse",
         [&](SurfaceCanvas &c, QImage &) {
             c.setDrawWidth(4);
             c.circle(200, 150, 60, red, 0.3);
             c.setDrawWidth(1);
         }},
        {"a polygon", [&](SurfaceCanvas &c, QImage &) { c.fillPolygon(corners, red, red); }},
        {"a point at the corner", [&](SurfaceCanvas &c, QImage &) { c.pset(399, 0, red); }},
        {"large bold italic text",
         [&](SurfaceCanvas &c, QImage &) {
             c.setFont(QStringLiteral("ＭＳ 明朝"), 38, true, true);
             c.setTextColour(red);
             c.text(300, 250, QStringLiteral("KORVELfj"));
         }},
        {"text partly outside",
         [&](SurfaceCanvas &c, QImage &) {
             c.setFont(QStringLiteral("ＭＳ ゴシック"), 16);
             c.text(-8, -6, QStringLiteral("Wg計算"));
         }},
        {"turned and magnified text",
         [&](SurfaceCanvas &c, QImage &) {
             c.setFont(QStringLiteral("ＭＳ 明朝"), 14);
             c.turnedText(330, 200, QStringLiteral("Y : 平均"), red, 1);
             c.turnedText(100, 100, QStringLiteral("turned"), red, 3, 2, 2);
         }},
        {"text under a clip",
         [&](SurfaceCanvas &c, QImage &) {
             c.clipTo(150, 100, 190, 130);
             c.setFont(QStringLiteral("ＭＳ 明朝"), 22);
             c.text(140, 95, QStringLiteral("clipped text"));
             c.fullView();
         }},
        {"a run of discs", [&](SurfaceCanvas &c, QImage &) { c.fillCircles(discs, 3, red, red); }},
        {"a run of points", [&](SurfaceCanvas &c, QImage &) { c.psets(discs, red); }},
        {"a pixel set beside the canvas, then a line",
         [&](SurfaceCanvas &c, QImage &img) {
             img.setPixel(1, 1, 0xff00ff00);
             c.line(300, 10, 320, 10, red);
         }},
        {"sixty boxes down and across",
         [&](SurfaceCanvas &c, QImage &) {
             for (int i = 0; i < 60; ++i) c.fillBox(6 * i, 5 * i, 6 * i + 2, 5 * i + 1, red, red);
         }},
        // The first write after the surface was shared makes it a copy.
        {"a box on a surface shared with a kept copy",
         [&](SurfaceCanvas &c, QImage &img) {
             kept = img;
             c.fillBox(60, 200, 70, 210, red, red);
         }},
        {"discs on a surface shared with a kept copy",
         [&](SurfaceCanvas &c, QImage &img) {
             kept = img;
             c.fillCircles(discs, 2, red, red);
         }},
        {"a pixel set on a surface shared with a kept copy, then a line",
         [&](SurfaceCanvas &c, QImage &img) {
             kept = img;
             img.setPixel(2, 2, 0xff00ff00);
             c.line(300, 20, 320, 20, red);
         }},
    };
    QImage surface = beigeSurface(400, 300);
    platform::ShownSurface shown;
    shown.takeChanges(surface);
    SurfaceCanvas c(surface);
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        k.draw(c, surface);
        c.flush();
        shown.takeChanges(surface);
        EXPECT_TRUE(shown.image() == surface);
    }

    SCOPED_TRACE("a painter held across takes");
    {
        SurfaceCanvas::Hold hold(c);
        c.line(0, 150, 399, 150, red);
        shown.takeChanges(surface);
        EXPECT_TRUE(shown.image() == surface);
        c.fillBox(350, 5, 360, 15, red, red);
        shown.takeChanges(surface);
        EXPECT_TRUE(shown.image() == surface);
        c.fillBox(5, 200, 15, 215, red, red);
    }
    shown.takeChanges(surface);
    EXPECT_TRUE(shown.image() == surface);
}

// --------------------------------------------------------------- pages

TEST_F(CanvasTest, PageInTenthMillimetresPrintsTextToPdf)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("page.pdf");
    QRectF area;
    double lineHeight = 0, width = 0, afterLine = 0;
    const bool ok = writePdf(path, PageOrientation::Portrait, Unit::TenthMm, [&](PageCanvas &c) {
        area = c.area();
        c.setFont(QStringLiteral("ＭＳ 明朝"), 12);
        c.setTextColour(Colour::rgb(0, 0, 0));
        c.moveTo(0, 0);
        c.print(QStringLiteral("     計算結果 page: 1 "), true);
        afterLine = c.currentY();
        lineHeight = c.textHeight();
        width = c.textWidth(QStringLiteral("A"));
        c.setDrawWidth(2);
        c.box(100, 100, 2000, 2800);
        c.setDrawWidth(0);
        c.line(100, 200, 2000, 200, Colour::entry(pal::Gray), PenStyle::Dotted);
        c.turnedText(50, 1500, QStringLiteral("差(Ｙ－Ｘ)"));
    });
    ASSERT_TRUE(ok);
    // A4 portrait: 210 x 297 mm.
    EXPECT_NEAR(area.width(), 2100, 2);
    EXPECT_NEAR(area.height(), 2970, 2);
    // 12 points = 4.23 mm; a half-width cell is half of it.
    EXPECT_NEAR(lineHeight, 42.33, 0.01);
    EXPECT_NEAR(afterLine, lineHeight, 1e-9);
    EXPECT_NEAR(width, 21.2, 1);

    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray bytes = f.readAll();
    EXPECT_TRUE(bytes.startsWith("%PDF"));
    EXPECT_GT(bytes.size(), 2000);
    EXPECT_TRUE(bytes.contains("/FontFile") || bytes.contains("/Font"));
}

TEST_F(CanvasTest, PageUnitsScaleAndLandscape)
{
    QTemporaryDir dir;
    struct Row {
        Unit unit;
        PageOrientation o;
        double w, h;
    };
    const Row rows[] = {
        {Unit::HundredthInch, PageOrientation::Portrait, 826.8, 1169.3},
        {Unit::ThousandthInch, PageOrientation::Landscape, 11692.9, 8267.7},
        {Unit::TenthMm, PageOrientation::Landscape, 2970, 2100},
    };
    int i = 0;
    for (const Row &r : rows) {
        QSizeF got;
        int pages = 0;
        ASSERT_TRUE(writePdf(dir.filePath(QString("p%1.pdf").arg(i++)), r.o, r.unit, [&](PageCanvas &c) {
            got = c.area().size();
            c.text(10, 10, QStringLiteral("1"));
            ++pages;
            if (c.newPage()) ++pages;
            c.text(10, 10, QStringLiteral("2"));
        }));
        EXPECT_NEAR(got.width(), r.w, r.w * 0.002);
        EXPECT_NEAR(got.height(), r.h, r.h * 0.002);
        EXPECT_EQ(pages, 2);
    }
    EXPECT_FALSE(writePdf(QStringLiteral("/nonexistent-dir/x.pdf"), PageOrientation::Portrait, Unit::TenthMm,
                          [](PageCanvas &) {}));
}

// --------------------------------------------------------------- fonts

TEST_F(CanvasTest, ProgramFacesMapToIpaFaces)
{
    struct Row {
        const char *face;
        const char *installed;
    };
    const Row rows[] = {
        {"ＭＳ 明朝", "IPAMincho"},    {"ＭＳ ゴシック", "IPAGothic"}, {"ＭＳ Ｐゴシック", "IPAPGothic"},
        {"ＭＳ Ｐ明朝", "IPAPMincho"}, {"MS Mincho", "IPAMincho"},     {"MS Gothic", "IPAGothic"},
        {"MS ゴシック", "IPAGothic"},  {"ＭＳ　明朝", "IPAMincho"},
    };
    for (const Row &r : rows) {
        const QString face = QString::fromUtf8(r.face);
        EXPECT_EQ(mapFace(face), QString::fromLatin1(r.installed)) << r.face;
        const QFont f = programFont(face, 14, FontUnit::Pixels);
        EXPECT_EQ(QFontInfo(f).family(), QString::fromLatin1(r.installed)) << r.face;
        EXPECT_EQ(f.pixelSize(), 14);
    }
    EXPECT_EQ(mapFace(QStringLiteral(" Arial ")), QStringLiteral("Arial"));

    // Fonts made elsewhere by the program's face names (forms, controls).
    installFaceSubstitutions();
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("ＭＳ 明朝"))).family(), QStringLiteral("IPAMincho"));
    EXPECT_EQ(QFontInfo(QFont(QStringLiteral("MS PGothic"))).family(), QStringLiteral("IPAPGothic"));

    const QFont pts = programFont(QStringLiteral("ＭＳ 明朝"), 10.5, FontUnit::Points, true, true);
    EXPECT_DOUBLE_EQ(pts.pointSizeF(), 10.5);
    EXPECT_TRUE(pts.bold());
    EXPECT_TRUE(pts.italic());

    // Fixed pitch: a full-width character is exactly two half-width columns.
    for (const char *face : {"ＭＳ 明朝", "ＭＳ ゴシック"}) {
        const QFontMetricsF fm(programFont(QString::fromUtf8(face), 12, FontUnit::Pixels));
        EXPECT_DOUBLE_EQ(fm.horizontalAdvance(QStringLiteral("A")), 6) << face;
        EXPECT_DOUBLE_EQ(fm.horizontalAdvance(QStringLiteral("計")), 12) << face;
        EXPECT_DOUBLE_EQ(fm.horizontalAdvance(QStringLiteral("ｶ")), 6) << face;
    }
}

TEST_F(CanvasTest, SurfaceLogicalWindowMapsOntoTheViewport)
{
    QImage img = beigeSurface();
    SurfaceCanvas c(img);
    // Logical 0..100 onto pixels 10..60: half scale, drawing cut at the viewport.
    c.setView(0, 0, 100, 100, 10, 10, 60, 60);
    c.pset(50, 50, Colour::entry(pal::Red));
    c.line(0, 100, 300, 100, Colour::entry(pal::Black));  // runs out of the viewport
    c.fullView();
    c.flush();
    EXPECT_EQ(px(img, 35, 35), qRgb(255, 0, 0));
    EXPECT_EQ(px(img, 10, 60), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 60, 60), qRgb(0, 0, 0));
    EXPECT_EQ(px(img, 61, 60), kBeige);
    EXPECT_EQ(inkBounds(img, kBeige), QRect(QPoint(10, 35), QPoint(60, 60)));
}

namespace {

TEST_F(CanvasTest, RunOfDiscsIsOneRecordAndTheSamePixels)
{
    const std::vector<QPointF> centres{{10, 10}, {14, 11}, {30, 20}};
    RecordingCanvas r;
    r.fillCircles(centres, 3, Colour::entry(pal::Black), Colour::entry(pal::Red));
    ASSERT_EQ(r.entries().size(), 1u);
    const auto discs = r.of(DrawOp::Kind::FillCircle);
    ASSERT_EQ(discs.size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(discs[i].op.p1, centres[i]);
        EXPECT_EQ(discs[i].op.radius, 3);
        EXPECT_EQ(discs[i].op.fillRgb, 0xFFFF0000u);
        EXPECT_TRUE(discs[i].op.centres.empty());
    }
    EXPECT_EQ(r.state().current, QPointF(30, 20));
    EXPECT_THROW(r.fillCircles(centres, -1), platform::CanvasError);

    // On a surface the run paints what the discs one by one paint.
    QImage one = beigeSurface(), run = beigeSurface();
    {
        SurfaceCanvas c(one);
        for (const QPointF &p : centres)
            c.fillCircle(p.x(), p.y(), 3, Colour::entry(pal::Black), Colour::entry(pal::Red));
    }
    {
        SurfaceCanvas c(run);
        c.fillCircles(centres, 3, Colour::entry(pal::Black), Colour::entry(pal::Red));
    }
    EXPECT_EQ(one, run);
}

// A run of points records and paints what pset at each does, whatever the
// pen, the clip or the logical window.
TEST_F(CanvasTest, RunOfPointsIsThePointsOneByOne)
{
    std::vector<QPointF> at;
    for (int i = 0; i < 60; ++i) at.emplace_back(3 + 7 * i % 190, 2.5 + 3.4 * i);
    at.emplace_back(-1, 5);   // beside the canvas
    at.emplace_back(50, 50);  // twice
    at.emplace_back(50, 50);
    struct Case {
        const char *what;
        std::function<void(platform::Canvas &)> set;
    };
    const Case cases[] = {
        {"thinnest pen", [](platform::Canvas &c) { c.setDrawWidth(0); }},
        {"one-pixel pen, clipped", [](platform::Canvas &c) { c.clipTo(20, 30, 150, 170); }},
        {"wide pen", [](platform::Canvas &c) { c.setDrawWidth(3); }},
        {"logical window", [](platform::Canvas &c) { c.setView(0, 0, 100, 100, 10, 10, 190, 190); }},
        {"palette entry redefined", [](platform::Canvas &c) { c.setPaletteEntry(pal::Gray, 0xFF102030); }},
    };
    for (const Case &k : cases) {
        SCOPED_TRACE(k.what);
        RecordingCanvas one, run;
        k.set(one);
        k.set(run);
        for (const QPointF &p : at) one.pset(p.x(), p.y(), Colour::entry(pal::Gray));
        run.psets(at, Colour::entry(pal::Gray));
        ASSERT_EQ(one.entries().size(), run.entries().size());
        for (size_t i = 0; i < one.entries().size(); ++i) {
            EXPECT_EQ(one.entries()[i].op.p1, run.entries()[i].op.p1) << i;
            EXPECT_EQ(one.entries()[i].op.outlineRgb, run.entries()[i].op.outlineRgb) << i;
            EXPECT_EQ(one.entries()[i].op.width, run.entries()[i].op.width) << i;
            EXPECT_TRUE(platform::sameState(one.entries()[i].state, run.entries()[i].state)) << i;
        }
        EXPECT_TRUE(platform::sameState(one.state(), run.state()));

        QImage a = beigeSurface(200, 200), b = beigeSurface(200, 200);
        {
            SurfaceCanvas c(a);
            k.set(c);
            for (const QPointF &p : at) c.pset(p.x(), p.y(), Colour::entry(pal::Gray));
        }
        {
            SurfaceCanvas c(b);
            SurfaceCanvas::Hold hold(c);
            k.set(c);
            c.psets(at, Colour::entry(pal::Gray));
        }
        EXPECT_TRUE(a == b);
    }
}

}  // namespace

namespace {

// "mm" as drawn in `img` (level, dark on white) reads as two m's: in no row
// does the ink run on across more than one letter's cell of `cell` pixels,
// and, when `stemsApart`, below the arches a row crosses six stems with
// light pixels between them.
void expectTwoLetters(const QImage &img, int cell, bool stemsApart)
{
    const QRect ink = inkBounds(img, qRgb(255, 255, 255));
    ASSERT_FALSE(ink.isEmpty());
    for (int y = ink.top(); y <= ink.bottom(); ++y) {
        int run = 0, longest = 0;
        for (int x = ink.left(); x <= ink.right(); ++x) {
            run = qGray(img.pixel(x, y)) < 64 ? run + 1 : 0;
            longest = std::max(longest, run);
        }
        EXPECT_LT(longest, cell) << "row " << y - ink.top();
    }
    if (!stemsApart) return;
    // Between the arches and the serifs at the feet: a stem is a pixel
    // darker than mid grey, and the next one starts only after a pixel
    // clearly lighter (a grey bar has none).
    int stems = 0;
    const int from = ink.top() + ink.height() / 2, to = ink.bottom() - std::max(1, ink.height() / 4);
    for (int y = from; y <= to; ++y) {
        int crossed = 0;
        bool inStem = false;
        for (int x = ink.left(); x <= ink.right(); ++x) {
            const int g = qGray(img.pixel(x, y));
            if (g < 128 && !inStem) ++crossed;
            if (g < 128) inStem = true;
            else if (g >= 160) inStem = false;
        }
        stems = std::max(stems, crossed);
    }
    EXPECT_EQ(stems, 6) << "rows " << from - ink.top() << " to " << to - ink.top() << " of " << ink.height();
}

}  // namespace

// Every face, size and weight the windows draw text in keeps its letters
// apart and its stems apart. In no row of "mm" does the ink run on across
// more than one letter's cell, and below the arches a row crosses each m's
// three stems with light pixels between them. The faces have no bold of
// their own; grown by the font engine inside unchanged cells, bold glyphs
// meet at their serifs and the two m's read as one block. Drawn in grey at
// the small sizes, the stems fall between pixels: at 12 pixels the six stems
// of "mm" in their two cells of 6 pixels are one grey bar.
TEST_F(CanvasTest, SurfaceTextKeepsItsLettersApartAtEveryWeight)
{
    struct Row {
        const char *face;
        int size;
        bool bold, italic;
        bool stemsApart = true;
    };
    // The sizes and weights the windows draw (bold: the progress heading, the
    // copy's title, "File", "MONITOR" and the logo).
    const Row rows[] = {
        {"ＭＳ 明朝", 12, false, false},        {"ＭＳ 明朝", 14, false, false},
        {"ＭＳ 明朝", 16, false, false},        {"ＭＳ 明朝", 18, false, false},
        {"ＭＳ 明朝", 20, false, false},        {"ＭＳ ゴシック", 12, false, false},
        {"ＭＳ ゴシック", 14, false, false},    {"ＭＳ ゴシック", 16, false, false},
        {"ＭＳ ゴシック", 18, false, false},    {"ＭＳ Ｐゴシック", 12, false, false},
        {"ＭＳ 明朝", 16, false, true},         {"ＭＳ 明朝", 16, true, false, false},
        {"ＭＳ 明朝", 16, true, true, false},   {"ＭＳ 明朝", 18, true, false},
        {"ＭＳ 明朝", 20, true, true},          {"ＭＳ 明朝", 22, true, false},
        {"ＭＳ 明朝", 22, true, true},          {"ＭＳ 明朝", 32, true, true},
        {"ＭＳ 明朝", 38, true, true},
    };
    for (const Row &r : rows) {
        const std::string name = std::string(r.face) + " " + std::to_string(r.size) + (r.bold ? " bold" : "") +
                                 (r.italic ? " italic" : "");
        SCOPED_TRACE(name);
        QImage img(200, 80, QImage::Format_RGB32);
        img.fill(Qt::white);
        SurfaceCanvas c(img);
        c.setFont(QString::fromUtf8(r.face), r.size, r.bold, r.italic);
        c.setTextColour(Colour::rgb(0, 0, 0));
        c.text(10, 10, QStringLiteral("mm"));
        c.flush();
        korvel::testing::keepForLooking(img.copy(0, 0, 80, 60).scaled(480, 360),
                                        QString::fromStdString("letters_apart_" + name + ".png"));
        expectTwoLetters(img, int(c.textWidth(QStringLiteral("m"))), r.stemsApart);
    }
}

// Turned text reads as its letters as level text does: the turned axis
// titles of the graph window (12 pixels), the evaluation window (12) and
// the monitor plot (10), and the window's other sizes. A window draws
// turned text in the mincho face, whatever face is set; in grey, its stems
// fell between the pixels and "(mmol/L)" showed its two m's as one block.
// Turned back, the drawing holds the letters apart. At 10 pixels a
// half-width cell is 5 pixels, too narrow for three stems and a gap beside
// them: there the letters keep to their cells only.
TEST_F(CanvasTest, TurnedSurfaceTextKeepsItsLettersApart)
{
    for (const char *face : {"ＭＳ ゴシック", "ＭＳ 明朝"})
        for (const int size : {10, 12, 14, 16}) {
            const std::string name = std::string(face) + " " + std::to_string(size) + " turned";
            SCOPED_TRACE(name);
            QImage img(80, 200, QImage::Format_RGB32);
            img.fill(Qt::white);
            SurfaceCanvas c(img);
            c.setFont(QString::fromUtf8(face), size);
            c.setTextColour(Colour::rgb(0, 0, 0));
            c.turnedText(20, 150, QStringLiteral("mm"), Colour::rgb(0, 0, 0));
            c.flush();
            // Read as it is drawn: the text runs upward, its feet to the right.
            const QImage level = img.transformed(QTransform().rotate(90));
            korvel::testing::keepForLooking(level.copy(inkBounds(level, qRgb(255, 255, 255)).adjusted(-4, -4, 4, 4))
                                                .scaled(240, 120),
                                            QString::fromStdString("letters_apart_" + name + ".png"));
            expectTwoLetters(level, int(c.textWidth(QStringLiteral("m"))), size > 10);
        }
}


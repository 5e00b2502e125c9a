// Markers set down as stamps must leave a window surface exactly as drawing
// each marker would: every shape and pen, overlapping shapes, points on one
// pixel, between pixels, across the clip and past the surface's edges.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdint>
#include <optional>
#include <random>
#include <vector>

#include "gui_app.h"
#include "image_difference.h"
#include "platform/canvas.h"
#include "present/plot/markers.h"

using platform::CanvasError;
using platform::DrawOp;
using platform::PenStyle;
using platform::RecordingCanvas;
using platform::SurfaceCanvas;

using namespace platform;

namespace {

struct Batch {
    present::plot::MarkerStyle style;
    std::vector<QPointF> at;
};

struct Scene {
    const char *name;
    QImage::Format format = QImage::Format_RGB32;
    double drawWidth = 1;
    PenStyle drawStyle = PenStyle::Solid;
    std::optional<QRectF> clip;  // corners
    std::vector<Batch> batches;
};

// Points crowded into a small box, so that markers overlap and many share a
// pixel; some between pixels (halves round up), some outside the surface.
std::vector<QPointF> crowd(unsigned seed, int n, QRectF box)
{
    std::mt19937 gen(seed);
    std::uniform_int_distribution<int> x(int(box.left()), int(box.right()));
    std::uniform_int_distribution<int> y(int(box.top()), int(box.bottom()));
    const double fractions[] = {0, 0, 0, 0.5, 0.49, -0.5, 0.51, 0.25};
    std::vector<QPointF> at;
    for (int i = 0; i < n; ++i) at.emplace_back(x(gen) + fractions[i % 8], y(gen) + fractions[(i / 8) % 8]);
    at.emplace_back(-3000, 20);
    at.emplace_back(20, 1e7);
    at.push_back(at[3]);  // the same point again, last
    return at;
}

// Each batch drawn marker by marker, and through the stamp, on the same
// patterned background (so transparent parts of a stamp would show).
void drawBoth(const Scene &s, QImage &plain, QImage &stamped)
{
    for (QImage *img : {&plain, &stamped}) {
        *img = QImage(90, 70, s.format);
        for (int y = 0; y < img->height(); ++y)
            for (int x = 0; x < img->width(); ++x)
                img->setPixel(x, y, (x + y) % 5 == 0 ? qRgb(0, 128, 128) : qRgb(255, 255, 255));
    }
    for (int pass = 0; pass < 2; ++pass) {
        SurfaceCanvas c(pass == 0 ? plain : stamped);
        c.setDrawWidth(s.drawWidth);
        c.setDrawStyle(s.drawStyle);
        if (s.clip) c.clipTo(s.clip->left(), s.clip->top(), s.clip->right(), s.clip->bottom());
        ASSERT_TRUE(c.stampsPixels());
        for (const Batch &b : s.batches) {
            if (pass == 0)
                for (QPointF p : b.at) present::plot::drawMarker(c, p.x(), p.y(), b.style);
            else present::plot::drawMarkers(c, b.at, b.style);
        }
        c.flush();
    }
}

TEST(MarkerStamps, SurfaceMatchesMarkerByMarkerDrawing)
{
    guiApp();
    const QRectF box(-4, -4, 98, 78);  // a little past every edge
    const present::plot::MarkerStyle gray = present::plot::windowMarker(1), white = present::plot::windowMarker(2),
                                     black = present::plot::windowMarker(3);
    const present::plot::MarkerStyle square = present::plot::reportMarker(2, false),
                                     diamond = present::plot::reportMarker(3, false);
    const present::plot::MarkerStyle open = present::plot::reportMarker(4, false),
                                     red = present::plot::asOutlier(present::plot::reportMarker(1, false));
    present::plot::MarkerStyle wideDiamond = diamond;
    wideDiamond.strokeWidth = 3;

    const std::vector<Scene> scenes = {
        {"window markers",
         QImage::Format_RGB32,
         1,
         PenStyle::Solid,
         std::nullopt,
         {{gray, crowd(1, 400, box)}, {white, crowd(2, 300, box)}, {black, crowd(3, 300, box)}}},
        {"shapes over one another, clipped",
         QImage::Format_RGB32,
         1,
         PenStyle::Solid,
         QRectF(10, 8, 70, 55),
         {{square, crowd(4, 200, box)},
          {diamond, crowd(5, 200, box)},
          {open, crowd(6, 200, box)},
          {red, crowd(7, 100, box)},
          {square, crowd(8, 100, box)}}},
        {"clip past the surface",
         QImage::Format_ARGB32_Premultiplied,
         1,
         PenStyle::Solid,
         QRectF(-20, 30, 200, 200),
         {{gray, crowd(9, 300, box)}, {square, crowd(10, 100, box)}}},
        {"thinnest pen",
         QImage::Format_RGB32,
         0,
         PenStyle::Solid,
         QRectF(5, 5, 60, 40),
         {{white, crowd(11, 200, box)}, {square, crowd(12, 200, box)}}},
        {"wide pens, dashed lines",
         QImage::Format_RGB32,
         3,
         PenStyle::Dashed,
         QRectF(12, 3, 84, 64),
         {{open, crowd(13, 150, box)}, {square, crowd(14, 150, box)}, {wideDiamond, crowd(15, 150, box)}}},
        {"points in one corner only, some repeated",
         QImage::Format_RGB32,
         1,
         PenStyle::Solid,
         std::nullopt,
         {{square, crowd(18, 150, QRectF(55, 40, 12, 9))},
          {gray, crowd(19, 150, QRectF(60, 44, 4, 3))},
          {open, crowd(20, 80, QRectF(86, 66, 8, 8))}}},
        {"a surface of another format",
         QImage::Format_RGB16,
         1,
         PenStyle::Solid,
         QRectF(10, 10, 60, 60),
         {{gray, crowd(16, 200, box)}, {diamond, crowd(17, 100, box)}}},
    };
    for (const Scene &s : scenes) {
        QImage plain, stamped;
        drawBoth(s, plain, stamped);
        EXPECT_TRUE(plain == stamped) << s.name << ": differs " << firstDifference(plain, stamped);
    }
}

TEST(MarkerStamps, MixedStylesKeepTheOrderOfTheData)
{
    guiApp();
    // Pairs drawn in data order, each in its own style: an outlier between
    // two ordinary markers on one pixel must stay under the later one.
    const present::plot::MarkerStyle styles[] = {
        present::plot::windowMarker(1), present::plot::asOutlier(present::plot::windowMarker(1)),
        present::plot::reportMarker(3, false), present::plot::reportMarker(5, false)};
    std::vector<QPointF> at = crowd(21, 600, QRectF(-4, -4, 98, 78));
    at.insert(at.begin() + 10, {at[5], at[5], at[5]});
    std::vector<std::uint8_t> styleOf;
    std::mt19937 gen(3);
    for (size_t i = 0; i < at.size(); ++i) styleOf.push_back(std::uint8_t(gen() % 4));
    styleOf[10] = 0;
    styleOf[11] = 1;
    styleOf[12] = 0;

    QImage plain(90, 70, QImage::Format_RGB32), stamped;
    plain.fill(Qt::white);
    stamped = plain.copy();
    for (QImage *img : {&plain, &stamped}) {
        SurfaceCanvas c(*img);
        c.clipTo(6, 4, 80, 60);
        if (img == &plain)
            for (size_t i = 0; i < at.size(); ++i)
                present::plot::drawMarker(c, at[i].x(), at[i].y(), styles[styleOf[i]]);
        else present::plot::drawMarkers(c, at, styles, styleOf);
        c.flush();
    }
    EXPECT_TRUE(plain == stamped) << "differs " << firstDifference(plain, stamped);
}

TEST(MarkerStamps, OtherCanvasesDrawEveryMarkerInSight)
{
    guiApp();
    const std::vector<QPointF> at = {{10, 10}, {10, 10}, {20, 30}};

    // A recording keeps every marker in sight as a shape; a repeat on one
    // place covers the one before, which is left out.
    RecordingCanvas rec;
    present::plot::drawMarkers(rec, at, present::plot::reportMarker(2, false));
    EXPECT_EQ(rec.of(DrawOp::Kind::FillBox).size(), 2u);
    EXPECT_EQ(rec.state().current, QPointF(22, 32));

    // A surface whose logical window scales draws shapes too, as before.
    QImage a(80, 80, QImage::Format_RGB32), b;
    a.fill(Qt::white);
    b = a.copy();
    for (QImage *img : {&a, &b}) {
        SurfaceCanvas c(*img);
        c.setView(0, 0, 40, 40, 0, 0, 79, 79);
        EXPECT_FALSE(c.stampsPixels());
        EXPECT_THROW(c.stamp(QImage(3, 3, QImage::Format_ARGB32), QPoint(1, 1), at), CanvasError);
        if (img == &a)
            for (QPointF p : at) present::plot::drawMarker(c, p.x(), p.y(), present::plot::windowMarker(1));
        else present::plot::drawMarkers(c, at, present::plot::windowMarker(1));
    }
    EXPECT_TRUE(a == b);
}

TEST(MarkerStamps, StampKeepsOnlyOpaquePixelsAndRefusesBlends)
{
    guiApp();
    QImage surface(6, 6, QImage::Format_RGB32);
    surface.fill(Qt::white);
    SurfaceCanvas c(surface);
    QImage picture(3, 1, QImage::Format_ARGB32);
    picture.setPixel(0, 0, qRgba(255, 0, 0, 255));
    picture.setPixel(1, 0, qRgba(0, 0, 0, 0));
    picture.setPixel(2, 0, qRgba(0, 0, 255, 255));
    const std::vector<QPointF> at = {{1, 2}, {4, 4}};
    c.stamp(picture, QPoint(1, 0), at);
    EXPECT_EQ(surface.pixel(0, 2), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(1, 2), qRgb(255, 255, 255));  // transparent: left as it was
    EXPECT_EQ(surface.pixel(2, 2), qRgb(0, 0, 255));
    EXPECT_EQ(surface.pixel(3, 4), qRgb(255, 0, 0));
    EXPECT_EQ(surface.pixel(5, 4), qRgb(0, 0, 255));

    picture.setPixel(1, 0, qRgba(0, 0, 0, 128));
    EXPECT_THROW(c.stamp(picture, QPoint(1, 0), at), CanvasError);
}

}  // namespace

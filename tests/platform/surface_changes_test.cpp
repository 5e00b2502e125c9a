#include "platform/surface_changes.h"

#include <gtest/gtest.h>

#include <QPainter>

#include <functional>
#include <vector>

namespace {

QImage blank(QSize s = {64, 48})
{
    QImage img(s, QImage::Format_RGB32);
    img.fill(QColor(236, 233, 216));
    return img;
}

struct Case {
    const char* what;
    std::function<void(QImage&)> draw;
    std::vector<QRect> bands;  // the region expected, band by band
};

}  // namespace

TEST(SurfaceChanges, RepaintsTheChangedBandsOnlyAndThenShowsTheSurface)
{
    const Case cases[] = {
        {"nothing drawn", [](QImage&) {}, {}},
        {"one pixel", [](QImage& s) { s.setPixel(5, 7, 0xff0000); }, {{5, 7, 1, 1}}},
        {"the right edge", [](QImage& s) { s.setPixel(63, 47, 0x00ff00); }, {{63, 47, 1, 1}}},
        {"a pixel drawn over with its own colour", [](QImage& s) { s.setPixel(3, 3, s.pixel(3, 3)); }, {}},
        {"rows a few apart make one band",
         [](QImage& s) {
             s.setPixel(10, 2, 0xff);
             s.setPixel(40, 9, 0xff);
         },
         {{10, 2, 31, 8}}},
        {"rows far apart make two bands",
         [](QImage& s) {
             s.setPixel(10, 2, 0xff);
             s.setPixel(40, 30, 0xff);
         },
         {{10, 2, 1, 1}, {40, 30, 1, 1}}},
        {"two pixels far apart on one row",
         [](QImage& s) {
             s.setPixel(17, 4, 0xff);
             s.setPixel(50, 4, 0xff);
         },
         {{17, 4, 34, 1}}},
        {"a filled box", [](QImage& s) { s.fill(0); }, {{0, 0, 64, 48}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage surface = blank();
        QImage shown;
        EXPECT_EQ(platform::takeSurfaceChanges(surface, shown), QRegion(surface.rect()));  // nothing shown yet
        c.draw(surface);
        QRegion expected;
        for (const QRect& b : c.bands) expected += b;
        EXPECT_EQ(platform::takeSurfaceChanges(surface, shown), expected);
        EXPECT_EQ(shown, surface);
        EXPECT_TRUE(platform::takeSurfaceChanges(surface, shown).isEmpty());
    }
}

TEST(SurfaceChanges, ASurfaceOfAnotherSizeIsShownWhole)
{
    QImage shown;
    platform::takeSurfaceChanges(blank(), shown);
    const QImage bigger = blank({80, 48});
    EXPECT_EQ(platform::takeSurfaceChanges(bigger, shown), QRegion(0, 0, 80, 48));
    EXPECT_EQ(shown, bigger);
    EXPECT_TRUE(platform::takeSurfaceChanges(QImage(), shown).isEmpty());
    EXPECT_TRUE(shown.isNull());
}

// A surface is compared again only when something can have written to it:
// whatever writes it, its next changes are shown, and a surface left alone
// shows none without a compare. A painter kept open across a take is the
// one writer that changes nothing the surface tells of itself.
TEST(SurfaceChanges, EveryWayOfWritingIsShownAtTheNextTake)
{
    const Case cases[] = {
        {"a pixel", [](QImage& s) { s.setPixel(5, 7, 0xff0000); }, {{5, 7, 1, 1}}},
        {"through the bits", [](QImage& s) { reinterpret_cast<QRgb*>(s.scanLine(9))[3] = 0xff00ff00; },
         {{3, 9, 1, 1}}},
        {"a painter",
         [](QImage& s) {
             QPainter p(&s);
             p.fillRect(QRect(2, 3, 4, 5), Qt::black);
         },
         {{2, 3, 4, 5}}},
        {"another image in its place",
         [](QImage& s) {
             QImage other = s.copy();
             other.setPixel(0, 0, 0);
             s = other;
         },
         {{0, 0, 1, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        QImage surface = blank();
        platform::ShownSurface shown;
        EXPECT_EQ(shown.takeChanges(surface), QRegion(surface.rect()));
        EXPECT_TRUE(shown.takeChanges(surface).isEmpty());
        c.draw(surface);
        QRegion expected;
        for (const QRect& b : c.bands) expected += b;
        EXPECT_EQ(shown.takeChanges(surface), expected);
        EXPECT_EQ(shown.image(), surface);
        EXPECT_TRUE(shown.takeChanges(surface).isEmpty());
    }

    SCOPED_TRACE("a painter open across the takes");
    QImage surface = blank();
    platform::ShownSurface shown;
    shown.takeChanges(surface);
    {
        QPainter p(&surface);
        p.fillRect(QRect(1, 1, 2, 2), Qt::black);
        EXPECT_EQ(shown.takeChanges(surface), QRegion(1, 1, 2, 2));
        p.fillRect(QRect(20, 30, 1, 1), Qt::black);
    }
    EXPECT_EQ(shown.takeChanges(surface), QRegion(20, 30, 1, 1));
    EXPECT_EQ(shown.image(), surface);
}

// What stands over the surface (a window's controls) is repainted for the
// surface only where a pixel under it changed: a band of changes that merely
// spans it leaves it out, a change under it keeps it, whichever way the
// surface was written.
TEST(SurfaceChanges, WhatStandsOverUnchangedPixelsIsLeftOut)
{
    const QRect control(20, 10, 12, 8);
    const std::vector<QRect> over{control, QRect(50, 30, 10, 10)};
    struct Over {
        const char* what;
        std::function<void(QImage&)> draw;
        bool keptInRegion;
    };
    const Over cases[] = {
        {"changes on each side of it", [](QImage& s) {
             s.setPixel(5, 12, 0xff);
             s.setPixel(40, 14, 0xff);
         }, false},
        {"a change under it", [](QImage& s) {
             s.setPixel(5, 12, 0xff);
             s.setPixel(31, 17, 0xff);
         }, true},
        {"a painter filling a box across it", [](QImage& s) {
             QPainter p(&s);
             p.fillRect(QRect(0, 11, 64, 2), Qt::black);
         }, true},
    };
    for (const Over& c : cases) {
        SCOPED_TRACE(c.what);
        QImage surface = blank();
        platform::ShownSurface shown;
        EXPECT_EQ(shown.takeChanges(surface, over), QRegion(surface.rect()));  // nothing shown yet
        c.draw(surface);
        const QRegion changed = shown.takeChanges(surface, over);
        EXPECT_EQ(changed.intersects(control), c.keptInRegion);
        EXPECT_FALSE(changed.intersects(over[1]));
        EXPECT_EQ(shown.image(), surface);
    }
}

// Pages 1 and 6 as a user sees them: the preview drawn on a window surface
// (written out as a picture when KORVEL_LOOK_DIR names a folder) and checked
// pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>

#include "present/pages/page_slots.h"
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/report_pages.h"
#include "core/records/session.h"
#include "support/app_fixture.h"
#include "support/session_builder.h"

namespace {

using korvel::testing::presets::twoHundredDuplicates;

QRgb pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

QImage preview(int page, records::Session& s)
{
    QImage img(1018, 740, QImage::Format_RGB32);
    img.fill(Qt::gray);
    {
        platform::SurfaceCanvas c(img);
        c.keepFaceForTurnedText(true);
        const present::pages::PageDevice row =
            present::pages::pageDevice(page, present::pages::Medium::Preview, s.report);
        if (page == 1) present::pages::pageSlot(1)->draw(c, row, s);
        else present::pages::pageSlot(6)->draw(c, row, s);
        c.flush();
    }
    if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty())
        img.save(out + "/page" + QByteArray::number(page) + ".png");
    return img;
}

// The centre of pair 50 (X 30, Y 38) in a difference box of 0..100 and +-limit.
QPoint outlierCentre(double left, double top, double bottom, double width, double limit)
{
    const double mean = (30.0 + 38.0) / 2, diff = -8;
    const double z = top + (bottom - top) / 2;
    return {int(left + std::floor(mean / 100 * width)), int(z - std::floor(diff / limit * (bottom - top) / 2))};
}

}  // namespace

TEST(GraphPagesLook, PageOnePreviewPixels)
{
    korvel::testing::app();
    QTemporaryDir dir;
    records::Session s = twoHundredDuplicates(dir.path().toStdString());
    const QImage img = preview(1, s);
    EXPECT_EQ(pixel(img, 300, 580), 0xFFFFFFu);  // paper inside the sheet
    EXPECT_EQ(pixel(img, 752, 400), 0x000000u);  // the shadow
    const QPoint o = outlierCentre(360, 160, 250, 170, 10);
    EXPECT_EQ(pixel(img, o.x(), o.y()), 0xFF0000u);  // the outlier, red
    // The verdict in blue: some pixel of its line.
    bool blue = false;
    for (int x = 560; x < 740 && !blue; ++x)
        for (int y = 240; y < 252 && !blue; ++y)
            blue = qBlue(pixel(img, x, y)) > 160 && qRed(pixel(img, x, y)) < 96 && qGreen(pixel(img, x, y)) < 96;
    EXPECT_TRUE(blue);
    // The ellipse, teal, inside the scatter box.
    bool teal = false;
    for (int x = 361; x < 530 && !teal; ++x)
        for (int y = 266; y < 435 && !teal; ++y) teal = pixel(img, x, y) == 0x008080u;
    EXPECT_TRUE(teal);
}

TEST(GraphPagesLook, PageSixPreviewPixels)
{
    korvel::testing::app();
    QTemporaryDir dir;
    records::Session s = twoHundredDuplicates(dir.path().toStdString());
    const QImage img = preview(6, s);
    EXPECT_EQ(pixel(img, 300, 580), 0xFFFFFFu);
    EXPECT_EQ(pixel(img, 540, 220), 0x000000u);  // on the zero line
    const QPoint o = outlierCentre(460, 185, 255, 160, 10);
    EXPECT_EQ(pixel(img, o.x(), o.y()), 0xFF0000u);
    bool teal = false;
    for (int x = 461; x < 620 && !teal; ++x)
        for (int y = 271; y < 420 && !teal; ++y) teal = pixel(img, x, y) == 0x008080u;
    EXPECT_TRUE(teal);
}

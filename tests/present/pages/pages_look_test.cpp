// Pages 2 to 5 as a user sees them: the preview drawn on a window surface
// and the printed page sent to a PDF.
#include <gtest/gtest.h>

#include <QFile>
#include <QColor>
#include <QImage>

#include <cmath>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_job.h"
#include "present/pages/report_pages.h"
#include "core/records/session.h"
#include "support/app_fixture.h"
#include "support/look.h"
#include "support/session_builder.h"

namespace {

using korvel::testing::presets::methodComparison;
using korvel::testing::presets::precisionDuplicates;

// Masks off the top byte, because QImage::pixel returns opaque alpha there: red arrives as
// 0xFFFF0000 and is compared as 0xFF0000.
QRgb pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(DifferencePagesLook, PreviewPixels)
{
    // Comes first because Qt can paint text on an image only while an application object exists.
    korvel::testing::app();
    QTemporaryDir dir;
    records::Session s = precisionDuplicates();
    s.app.CURRENT_FOLDER = dir.path().toStdString();
    QImage img(1018, 740, QImage::Format_RGB32);
    // A new QImage has undefined contents. Gray also differs from every colour tested below, so a
    // pixel the page left alone cannot pass for a drawn one.
    img.fill(Qt::gray);
    {
        platform::SurfaceCanvas c(img);
        present::pages::pageSlot(2)->draw(c, present::pages::pageDevice(2, present::pages::Medium::Preview, s.report),
                                          s);
        // Done inside the block, so the canvas is finished and gone before the image is saved or
        // read.
        c.flush();
    }
    // Saved ahead of the checks, so the picture is there to look at when one fails. An unset
    // variable reads as empty and skips the save.
    if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty()) img.save(out + "/page2.png");
    EXPECT_EQ(pixel(img, 700, 580), 0xFFFFFFu);  // inside the sheet, away from the drawing
    // The outlier: pair 13, mean 53, difference -6, red at its centre.
    const int x = 400 + int(std::floor(53.0 / 100 * 290));
    // 290 pixels stand for means 0 to 100 and 80 for a difference of 8. 153.7 floors to 153, so x
    // is 553; the difference of -6 lies 60 below the zero line at 412, so y is 472.
    const int y = 412 - int(std::floor(-6.0 / 8 * 80));
    EXPECT_EQ(pixel(img, x, y), 0xFF0000u);
    // A grid line one division above the zero line: silver dots.
    int silver = 0;
    // Row 372 is 40 above the zero line, a difference of 4. A dotted line has gaps, so the silver
    // pixels are counted instead of testing one place.
    for (int px = 420; px < 680; ++px) silver += pixel(img, px, 372) == 0xC0C0C0u;
    EXPECT_GT(silver, 20);
    // The verdict in blue.
    int blue = 0;
    for (int py = 251; py < 266; ++py)
        for (int px = 320; px < 560; ++px) {
            // Glyph edges may be blended with the background, so a range of blues is accepted
            // instead of one exact value.
            const QColor k(pixel(img, px, py));
            blue += k.blue() > 200 && k.red() < 100 && k.green() < 100;
        }
    EXPECT_GT(blue, 20);
}

TEST(DifferencePagesLook, ScatterAndResidualPreviews)
{
    korvel::testing::app();
    QTemporaryDir dir;
    for (const int page : {4, 5}) {
        // A new session for each page, because draw gets it to write to and page 4 must not
        // influence page 5.
        records::Session s = methodComparison();
        s.app.CURRENT_FOLDER = dir.path().toStdString();
        QImage img(1018, 740, QImage::Format_RGB32);
        img.fill(Qt::gray);
        {
            platform::SurfaceCanvas c(img);
            const auto row = present::pages::pageDevice(page, present::pages::Medium::Preview, s.report);
            page == 4 ? present::pages::pageSlot(4)->draw(c, row, s) : present::pages::pageSlot(5)->draw(c, row, s);
            c.flush();
        }
        if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty())
            img.save(out + QByteArray("/page") + QByteArray::number(page) + ".png");
        EXPECT_EQ(pixel(img, 700, 580), 0xFFFFFFu);
        if (page == 5) {
            // The Y axis is two black columns; the ellipse is teal somewhere.
            EXPECT_EQ(pixel(img, 400, 300), 0u);
            EXPECT_EQ(pixel(img, 399, 300), 0u);
            // Counts exact matches in a 250 by 250 area that starts at x 405, right of the axis
            // columns 399 and 400.
            int teal = 0;
            for (int y = 160; y < 410; ++y)
                for (int x = 405; x < 655; ++x) teal += pixel(img, x, y) == 0x008080u;
            EXPECT_GT(teal, 50);
        } else {
            int silver = 0;
            for (int x = 420; x < 680; ++x) silver += pixel(img, x, 235) == 0xC0C0C0u;
            EXPECT_GT(silver, 20);
        }
    }
}

TEST(DifferencePagesLook, PrintedToPdf)
{
    korvel::testing::app();
    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
    for (const int page : {2, 3, 4, 5}) {
        for (const int orientation : {1, 2}) {
            // Page 2 is printed in orientation 1 alone, so the loops make seven files.
            if (page == 2 && orientation == 2) continue;
            records::Session s = page <= 3 ? precisionDuplicates() : methodComparison();
            s.app.CURRENT_FOLDER = dir.path().toStdString();
            // Must be set before pageDevice below, which takes the device row from these report
            // options.
            s.report.ORIENTATION = orientation;
            const QString pdf = dir.filePath(QStringLiteral("page%1_%2.pdf").arg(page).arg(orientation));
            harness.printToPdf(pdf.toStdString());
            const present::pages::PageDevice row =
                present::pages::pageDevice(page, present::pages::Medium::Paper, s.report);
            EXPECT_TRUE(present::pages::runPrintJob(
                nullptr, present::pages::paperSetup(row),
                [&](platform::Canvas& c) { present::pages::pageSlot(page)->draw(c, row, s); }));
            // The checks below read this file. A failure here ends the whole test, so later pages
            // are not printed either.
            ASSERT_TRUE(QFile::exists(pdf));
            korvel::testing::keepFileForLooking(pdf, QStringLiteral("page%1_%2.pdf").arg(page).arg(orientation));
            const QString text = korvel::testing::pdfText(pdf, {QStringLiteral("-layout")});
            EXPECT_TRUE(text.contains(QStringLiteral("SAMPLE1.CSV"))) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("100.0"))) << page;
            if (page == 5) {
                EXPECT_TRUE(text.contains(QStringLiteral("n ＝ 30")));
                EXPECT_TRUE(text.contains(QStringLiteral("直線回帰式")));
            }
            if (page == 2) {
                EXPECT_TRUE(text.contains(QStringLiteral("精密さの評価")));
                EXPECT_TRUE(text.contains(QStringLiteral("試料数")));
                EXPECT_TRUE(text.contains(QStringLiteral("Sample No. :")));
                EXPECT_TRUE(text.contains(QStringLiteral("精密さは信頼できます")));
            }
        }
    }
}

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
#include "report/page_device.h"
#include "report/page_slots.h"
#include "report/print_job.h"
#include "report/report_pages.h"
#include "state/session.h"
#include "support/app_fixture.h"
#include "support/look.h"

namespace {

// Duplicate measurements with two outliers, grid on, marker 4.
korvel::Session precisionData()
{
    korvel::Session s;
    s.data.DATA_NAME = "SAMPLE1";
    s.data.DECIMAL_PLACES = 1;
    // Index 0 is a filler in all three tables. Pairs count from 1, which is why scatterData below
    // loops from 1 to 30 and can address pair 20 directly.
    s.data.PAIR_TABLE.assign(1, {0, 0});
    s.data.X_TEXT.assign(1, "");
    s.data.Y_TEXT.assign(1, "");
    for (int i = 0; i < 30; ++i) {
        const double x = 20 + 2.5 * i, y = x + (i % 3 - 1) * 0.4;
        // Only i == 12, stored as pair 13, leaves the narrow band of 0.4 either side: X 50 against
        // Y 56.
        s.data.PAIR_TABLE.push_back({x, i == 12 ? x + 6 : y});
        s.data.X_TEXT.push_back(std::to_string(x));
        s.data.Y_TEXT.push_back(std::to_string(y));
    }
    s.data.PAIR_COUNT = 30;
    korvel::ReportOptions& o = s.report;
    o.POINT_MARKER = 4;
    o.PRINT_GRID = 1;
    o.MARK_OUTLIERS = 1;
    o.PRINT_FILE_NAME = 1;
    o.ORIENTATION = 1;
    o.PAGE_SCALE = 1;
    o.PRINT_DIFF_X_MIN = " 0.0";
    o.PRINT_DIFF_X_MAX = " 100.0";
    o.PRINT_DIFF_X_DIVISIONS = "5";
    o.PRINT_DIFF_Y_DIVISIONS = "4";
    // Together with the four divisions this spans 8 units on each side of zero, the scale behind
    // the outlier position in PreviewPixels.
    o.PRINT_DIFF_Y_STEP = "2.0";
    o.PRINT_PRECISION_LIMIT = "9.9";
    s.graphWindow.PRECISION_MODE = 1;
    return s;
}

// A comparison of two methods on 0..100, one pair far off the line.
korvel::Session scatterData()
{
    // Starts from the precision data and keeps its X values, file name, marker, grid and
    // PRECISION_MODE. A change to precisionData therefore also reaches pages 4 and 5.
    korvel::Session s = precisionData();
    for (int i = 1; i <= 30; ++i) s.data.PAIR_TABLE[std::size_t(i)][1] = 3 + 0.95 * s.data.PAIR_TABLE[std::size_t(i)][0] + (i % 4 - 1.5);
    // Pair 20 has X 67.5, where the line gives about 67.1, so a Y of 20 lies some 47 units below
    // it. This must follow the loop, which would otherwise overwrite it.
    s.data.PAIR_TABLE[20][1] = 20;
    korvel::MainGraphSettings& g = s.mainGraph;
    g.AXIS_DIVISIONS = 5;
    g.SCALE_X = {0, 0, 20, 100};
    g.SCALE_Y = {0, 0, 20, 100};
    g.X_MIN_TEXT = g.Y_MIN_TEXT = "0.0";
    g.X_MAX_TEXT = g.Y_MAX_TEXT = "100.0";
    // Writes 20.0, 40.0, 60.0 and 80.0 into places 1 to 4, which must already exist in both tick
    // lists. The two ends of each axis have their own texts, set just above.
    for (int k = 1; k < 5; ++k) g.X_TICK_TEXT[std::size_t(k)] = g.Y_TICK_TEXT[std::size_t(k)] = std::to_string(20 * k) + ".0";
    g.X_AXIS_TITLE = "REFERENCE";
    g.Y_AXIS_TITLE = "NEW METHOD";
    korvel::StatResults& r = s.stats;
    // The statistics are fixed by hand and not computed from the pairs. Anyone who changes the
    // pairs has to adjust these values to match.
    r.PEARSON_R = 0.998;
    r.PEARSON_SIGNIF_SHORT = "(p<0.001)";
    r.LS_INTERCEPT = 3, r.LS_SLOPE = 0.95, r.LS_SYX = 1.2;
    r.DEMING_INTERCEPT = 2.5, r.DEMING_SLOPE = 0.96, r.DEMING_SYX = 1.1;
    r.LS_LINE_INTERCEPT = 3, r.LS_LINE_SLOPE = 0.95, r.RESIDUAL_SD = 1.2;
    s.graphWindow.RESID_X_MIN = 0;
    s.graphWindow.RESID_X_MAX = 100;
    korvel::ReportOptions& o = s.report;
    o.PRINT_ELLIPSE = 1;
    o.PRINT_ELLIPSE_LEGEND = 1;
    o.PRINT_LINE_LEGEND = 1;
    o.SCATTER_LINES_OPTION = 3;
    o.STATS_POSITION = 1;
    o.PRINT_RESID_Y_DIVISIONS = "4";
    o.PRINT_RESID_Y_STEP = "1.0";
    return s;
}

// Drops the alpha byte, so that black compares equal to plain 0 and the other colours to six hex
// digits.
QRgb pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(DifferencePagesLook, PreviewPixels)
{
    korvel::testing::app();
    QTemporaryDir dir;
    korvel::Session s = precisionData();
    s.app.CURRENT_FOLDER = dir.path().toStdString();
    QImage img(1018, 740, QImage::Format_RGB32);
    img.fill(Qt::gray);
    {
        // The canvas lives only in this block, so the painting is finished before the image is
        // saved and probed.
        plat::SurfaceCanvas c(img);
        report::drawPage2(c, report::pageDevice(2, report::Medium::Preview, s.report), s);
        c.flush();
    }
    if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty()) img.save(out + "/page2.png");
    // The image began gray, so white here proves that the sheet itself was painted.
    EXPECT_EQ(pixel(img, 700, 580), 0xFFFFFFu);  // inside the sheet, away from the drawing
    // The outlier: pair 13, mean 53, difference -6, red at its centre.
    const int x = 400 + int(std::floor(53.0 / 100 * 290));
    // Mean 53 on 0..100 across 290 pixels gives column 553. Difference -6 on a half height of 80
    // pixels for 8 units gives row 472, below the zero line at 412.
    const int y = 412 - int(std::floor(-6.0 / 8 * 80));
    EXPECT_EQ(pixel(img, x, y), 0xFF0000u);
    // A grid line one division above the zero line: silver dots.
    int silver = 0;
    // Counts matches along the row and does not test one fixed pixel, because the dots leave gaps.
    for (int px = 420; px < 680; ++px) silver += pixel(img, px, 372) == 0xC0C0C0u;
    EXPECT_GT(silver, 20);
    // The verdict in blue.
    int blue = 0;
    for (int py = 251; py < 266; ++py)
        for (int px = 320; px < 560; ++px) {
            const QColor k(pixel(img, px, py));
            // Accepts strong blue with little red and green, so glyph edges that are partly
            // blended still count.
            blue += k.blue() > 200 && k.red() < 100 && k.green() < 100;
        }
    EXPECT_GT(blue, 20);
}

TEST(DifferencePagesLook, ScatterAndResidualPreviews)
{
    korvel::testing::app();
    QTemporaryDir dir;
    for (const int page : {4, 5}) {
        korvel::Session s = scatterData();
        s.app.CURRENT_FOLDER = dir.path().toStdString();
        QImage img(1018, 740, QImage::Format_RGB32);
        img.fill(Qt::gray);
        {
            plat::SurfaceCanvas c(img);
            const auto row = report::pageDevice(page, report::Medium::Preview, s.report);
            // Page 4 is the residual plot and page 5 the scatter plot; the checks below branch on
            // the same number.
            page == 4 ? report::drawResidualPage(c, row, s) : report::drawScatterPage(c, row, s);
            c.flush();
        }
        if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty())
            img.save(out + QByteArray("/page") + QByteArray::number(page) + ".png");
        EXPECT_EQ(pixel(img, 700, 580), 0xFFFFFFu);
        if (page == 5) {
            // The Y axis is two black columns; the ellipse is teal somewhere.
            EXPECT_EQ(pixel(img, 400, 300), 0u);
            // Testing both columns fixes the line's width as well as its place: a line one pixel
            // wide would leave one of them unpainted.
            EXPECT_EQ(pixel(img, 399, 300), 0u);
            int teal = 0;
            // Searches a square of 250 by 250 pixels that starts a few columns right of the axis.
            // A total is enough, as the exact course of the curve is not what this test fixes.
            for (int y = 160; y < 410; ++y)
                for (int x = 405; x < 655; ++x) teal += pixel(img, x, y) == 0x008080u;
            EXPECT_GT(teal, 50);
        } else {
            int silver = 0;
            // The grid line on page 4 is dotted too, so 20 hits out of 260 columns are asked for,
            // not an unbroken run.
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
            // Seven printings remain: page 2 once, and pages 3, 4 and 5 in both orientations.
            if (page == 2 && orientation == 2) continue;
            // Pages 2 and 3 get the duplicate measurements, pages 4 and 5 the method comparison
            // with its line and statistics. The session is rebuilt each time, so no printing sees
            // changes from the one before.
            korvel::Session s = page <= 3 ? precisionData() : scatterData();
            s.app.CURRENT_FOLDER = dir.path().toStdString();
            s.report.ORIENTATION = orientation;
            // Page and orientation are both part of the name, so every printing has its own file
            // and the existence check cannot be met by an earlier one.
            const QString pdf = dir.filePath(QStringLiteral("page%1_%2.pdf").arg(page).arg(orientation));
            harness.printToPdf(pdf.toStdString());
            const report::PageDevice row = report::pageDevice(page, report::Medium::Paper, s.report);
            EXPECT_TRUE(report::runPrintJob(nullptr, report::paperSetup(row), [&](plat::Canvas& c) {
                // Goes through the slot table and not a routine by name, so this also checks that
                // pages 2 to 5 are registered there. The result is used without a null check: a
                // page added to the loop needs a slot with a routine.
                report::pageSlot(page)->draw(c, row, s);
            }));
            ASSERT_TRUE(QFile::exists(pdf));
            korvel::testing::keepFileForLooking(pdf, QStringLiteral("page%1_%2.pdf").arg(page).arg(orientation));
            const QString text = korvel::testing::pdfText(pdf, {QStringLiteral("-layout")});
            EXPECT_TRUE(text.contains(QStringLiteral("SAMPLE1.CSV"))) << page;
            // The axis maximum, which both data sets give as 100.0.
            EXPECT_TRUE(text.contains(QStringLiteral("100.0"))) << page;
            if (page == 5) {
                // The equals sign is the full-width character, so an ASCII one would not match.
                // The count is PAIR_COUNT, without the filler row.
                EXPECT_TRUE(text.contains(QStringLiteral("n ＝ 30")));
                EXPECT_TRUE(text.contains(QStringLiteral("直線回帰式")));
            }
            if (page == 2) {
                // These are the Japanese words for the precision evaluation, the number of samples
                // and, last, the verdict that the precision is reliable.
                EXPECT_TRUE(text.contains(QStringLiteral("精密さの評価")));
                EXPECT_TRUE(text.contains(QStringLiteral("試料数")));
                EXPECT_TRUE(text.contains(QStringLiteral("Sample No. :")));
                EXPECT_TRUE(text.contains(QStringLiteral("精密さは信頼できます")));
            }
        }
    }
}

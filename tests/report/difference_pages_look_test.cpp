// Pages 2 and 3 as a user sees them: the preview drawn on a window surface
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
#include "report/print_job.h"
#include "report/report_pages.h"
#include "state/session.h"
#include "support/app_fixture.h"

namespace {

// Duplicate measurements with two outliers, grid on, marker 4.
korvel::Session precisionData()
{
    // Row 0 of the three tables is a filler, so pair n sits at index n and PAIR_COUNT leaves the
    // filler out: the tables hold 31 rows for 30 pairs.
    korvel::Session s;
    s.data.DATA_NAME = "SAMPLE1";
    s.data.DECIMAL_PLACES = 1;
    s.data.PAIR_TABLE.assign(1, {0, 0});
    s.data.X_TEXT.assign(1, "");
    s.data.Y_TEXT.assign(1, "");
    for (int i = 0; i < 30; ++i) {
        // X runs from 20 to 92.5 in steps of 2.5. Y differs from it by -0.4, 0 or +0.4 in turn, so
        // the ordinary differences stay small.
        const double x = 20 + 2.5 * i, y = x + (i % 3 - 1) * 0.4;
        // i == 12 lands in row 13 with X 50 and Y 56, which gives mean 53 and difference -6. The
        // pixel test below works out its red point from these numbers, so change both together.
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
    // Four divisions of 2.0 make the half height of the difference box 8, the divisor the pixel
    // test uses for its Y position.
    o.PRINT_DIFF_Y_DIVISIONS = "4";
    o.PRINT_DIFF_Y_STEP = "2.0";
    o.PRINT_PRECISION_LIMIT = "9.9";
    s.graphWindow.PRECISION_MODE = 1;
    return s;
}

// QImage::pixel sets the alpha byte to 0xFF. Masking it off lets the tests compare with plain
// 0xRRGGBB values.
QRgb pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

}  // namespace

TEST(DifferencePagesLook, PreviewPixels)
{
    korvel::testing::app();
    QTemporaryDir dir;
    korvel::Session s = precisionData();
    s.app.CURRENT_FOLDER = dir.path().toStdString();
    QImage img(1018, 740, QImage::Format_RGB32);
    // The gray ground matters for the checks: a white pixel found later must have been painted by
    // the page and is not left over from the start.
    img.fill(Qt::gray);
    {
        // The inner block ends the canvas before the picture is saved or read, so no drawing is
        // still open on img.
        plat::SurfaceCanvas c(img);
        report::drawPage2(c, report::pageDevice(2, report::Medium::Preview, s.report), s);
        c.flush();
    }
    // The picture is written only when the variable names a folder. The result of save is ignored,
    // so a folder that cannot be written does not fail the test.
    if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty()) img.save(out + "/page2.png");
    EXPECT_EQ(pixel(img, 700, 580), 0xFFFFFFu);  // inside the sheet, away from the drawing
    // The outlier: pair 13, mean 53, difference -6, red at its centre.
    const int x = 400 + int(std::floor(53.0 / 100 * 290));
    // With these numbers the centre is x = 400 + floor(153.7) = 553 and y = 412 + 60 = 472. The
    // negative difference puts the point below the zero line at row 412. floor rounds towards
    // minus infinity where a bare int cast would cut towards zero, which matters for negative
    // values that are not whole.
    const int y = 412 - int(std::floor(-6.0 / 8 * 80));
    EXPECT_EQ(pixel(img, x, y), 0xFF0000u);
    // A grid line one division above the zero line: silver dots.
    int silver = 0;
    // Each match adds one. The line is dotted, so more than 20 hits among the 260 columns are
    // enough and no single column has to be silver.
    for (int px = 420; px < 680; ++px) silver += pixel(img, px, 372) == 0xC0C0C0u;
    EXPECT_GT(silver, 20);
    // The verdict in blue.
    int blue = 0;
    for (int py = 251; py < 266; ++py)
        for (int px = 320; px < 560; ++px) {
            const QColor k(pixel(img, px, py));
            // Limits on each channel, not one exact colour, also accept text pixels blended with
            // the paper. White and gray fail on their red part.
            blue += k.blue() > 200 && k.red() < 100 && k.green() < 100;
        }
    EXPECT_GT(blue, 20);
}

TEST(DifferencePagesLook, PrintedToPdf)
{
    korvel::testing::app();
    plat::dialogScript().start();
    QTemporaryDir dir;
    const QString tool = QStandardPaths::findExecutable(QStringLiteral("pdftotext"));
    for (const int page : {2, 3}) {
        for (const int orientation : {1, 2}) {
            // Leaves three printings: page 2 in orientation 1, and page 3 in both.
            if (page == 2 && orientation == 2) continue;
            // A new session for each printing, so nothing a page routine changes in it reaches the
            // next one.
            korvel::Session s = precisionData();
            s.app.CURRENT_FOLDER = dir.path().toStdString();
            s.report.ORIENTATION = orientation;
            const QString pdf = dir.filePath(QStringLiteral("page%1_%2.pdf").arg(page).arg(orientation));
            plat::PrinterJob::setPdfOverride(pdf.toStdString());
            // The same row sets up the printer and places the drawing, which keeps paper and
            // coordinates in step.
            const report::PageDevice row = report::pageDevice(page, report::Medium::Paper, s.report);
            EXPECT_TRUE(report::runPrintJob(nullptr, report::paperSetup(row), [&](plat::Canvas& c) {
                page == 2 ? report::drawPage2(c, row, s) : report::drawPage3(c, row, s);
            }));
            ASSERT_TRUE(QFile::exists(pdf));
            // QFile::copy does not replace an existing file, so a copy from an earlier run stays
            // until it is removed.
            if (const QByteArray out = qgetenv("KORVEL_LOOK_DIR"); !out.isEmpty())
                QFile::copy(pdf, QString::fromUtf8(out) + QStringLiteral("/page%1_%2.pdf").arg(page).arg(orientation));
            // Without pdftotext the job and its file are still checked, and only the text checks
            // are left out.
            if (tool.isEmpty()) continue;
            QProcess p;
            // The last argument sends the text to standard output, where it is read once the
            // process has ended.
            p.start(tool, {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
            ASSERT_TRUE(p.waitForFinished(10000));
            const QString text = QString::fromUtf8(p.readAllStandardOutput());
            // The session holds only SAMPLE1; the ending is added on the way to the page.
            EXPECT_TRUE(text.contains(QStringLiteral("SAMPLE1.CSV"))) << page;
            EXPECT_TRUE(text.contains(QStringLiteral("100.0"))) << page;
            if (page == 2) {
                EXPECT_TRUE(text.contains(QStringLiteral("精密さの評価")));
                EXPECT_TRUE(text.contains(QStringLiteral("試料数")));
                EXPECT_TRUE(text.contains(QStringLiteral("Sample No. :")));
                EXPECT_TRUE(text.contains(QStringLiteral("精密さは信頼できます")));
            }
        }
    }
    plat::PrinterJob::setPdfOverride({});
    plat::dialogScript().stop();
}

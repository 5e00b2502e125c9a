// Pages 1 and 6 as a user sees them: the preview drawn on a window surface
// (written out as a picture when KORVEL_LOOK_DIR names a folder) and checked
// pixel by pixel.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include <cmath>

#include "platform/canvas.h"
#include "report/page_device.h"
#include "report/report_pages.h"
#include "state/session.h"
#include "support/app_fixture.h"

namespace {

// 200 pairs of duplicate measurements on 0..100 with one outlier (pair 50),
// precision mode, outliers marked, ellipse, equation and grid on.
korvel::Session twoHundredPairs(const std::string& folder)
{
    korvel::Session s;
    s.app.CURRENT_FOLDER = folder;
    s.data.DATA_NAME = "SAMPLE1";
    s.data.DECIMAL_PLACES = 1;
    for (int i = 1; i <= 200; ++i) {
        const double x = 10 + 0.4 * i;
        const double y = i == 50 ? x + 8 : x + 0.3 * std::sin(i);
        s.data.PAIR_TABLE.push_back({x, y});
        s.data.X_TEXT.push_back(std::to_string(x));
        s.data.Y_TEXT.push_back(std::to_string(y));
    }
    s.data.PAIR_COUNT = 200;
    korvel::MainGraphSettings& g = s.mainGraph;
    g.SCALE_X = g.SCALE_Y = {0, 0, 25, 100};
    g.AXIS_DIVISIONS = 4;
    g.X_MIN_TEXT = g.Y_MIN_TEXT = "0.0";
    g.X_MAX_TEXT = g.Y_MAX_TEXT = "100.0";
    g.X_TICK_TEXT = g.Y_TICK_TEXT = {"", "25.0", "50.0", "75.0", "100.0"};
    g.X_AXIS_TITLE = "METHOD X";
    g.Y_AXIS_TITLE = "METHOD Y";
    korvel::ReportOptions& o = s.report;
    o.POINT_MARKER = 1;
    o.PRINT_GRID = o.MARK_OUTLIERS = o.PRINT_FILE_NAME = o.PRINT_EQUATION = 1;
    o.PRINT_ELLIPSE = o.PRINT_ELLIPSE_LEGEND = o.PRINT_LINE_LEGEND = 1;
    o.ORIENTATION = o.PAGE_SCALE = 1;
    o.PRINT_DIFF_X_MIN = "0.0";
    o.PRINT_DIFF_X_MAX = "100.0";
    o.PRINT_DIFF_X_DIVISIONS = "4";
    o.PRINT_DIFF_Y_DIVISIONS = "4";
    o.PRINT_DIFF_Y_STEP = "2.5";
    o.PRINT_RESID_Y_DIVISIONS = "4";
    o.PRINT_RESID_Y_STEP = "1";
    o.PRINT_PRECISION_LIMIT = "9.9";
    s.graphWindow.PRECISION_MODE = 1;
    s.graphWindow.RESID_X_MIN = 0;
    s.graphWindow.RESID_X_MAX = 100;
    korvel::StatResults& r = s.stats;
    r.MEAN_X = r.MEAN_Y = 50;
    r.PEARSON_R = 0.99;
    r.LS_SLOPE = r.DEMING_SLOPE = 1;
    r.LS_SYX = r.DEMING_SYX = 0.6;
    r.LAMBDA_TEXT = "1.00";
    return s;
}

QRgb pixel(const QImage& img, int x, int y) { return img.pixel(x, y) & 0xFFFFFF; }

QImage preview(int page, korvel::Session& s)
{
    QImage img(1018, 740, QImage::Format_RGB32);
    img.fill(Qt::gray);
    {
        plat::SurfaceCanvas c(img);
        c.keepFaceForTurnedText(true);
        const report::PageDevice row = report::pageDevice(page, report::Medium::Preview, s.report);
        if (page == 1)
            report::drawPage1(c, row, s);
        else
            report::drawPage6(c, row, s);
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
    korvel::Session s = twoHundredPairs(dir.path().toStdString());
    const QImage img = preview(1, s);
    EXPECT_EQ(pixel(img, 300, 580), 0xFFFFFFu);      // paper inside the sheet
    EXPECT_EQ(pixel(img, 752, 400), 0x000000u);      // the shadow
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
        for (int y = 266; y < 435 && !teal; ++y)
            teal = pixel(img, x, y) == 0x008080u;
    EXPECT_TRUE(teal);
}

TEST(GraphPagesLook, PageSixPreviewPixels)
{
    korvel::testing::app();
    QTemporaryDir dir;
    korvel::Session s = twoHundredPairs(dir.path().toStdString());
    const QImage img = preview(6, s);
    EXPECT_EQ(pixel(img, 300, 580), 0xFFFFFFu);
    EXPECT_EQ(pixel(img, 540, 220), 0x000000u);  // on the zero line
    const QPoint o = outlierCentre(460, 185, 255, 160, 10);
    EXPECT_EQ(pixel(img, o.x(), o.y()), 0xFF0000u);
    bool teal = false;
    for (int x = 461; x < 620 && !teal; ++x)
        for (int y = 271; y < 420 && !teal; ++y)
            teal = pixel(img, x, y) == 0x008080u;
    EXPECT_TRUE(teal);
}

// Pages 2 to 5 through the dispatch: drawn on the preview window and
// printed, with what each leaves in the shared records.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "core/files/side_files.h"
#include "windows/help/stub_window.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "windows/preview/page_dispatch.h"
#include "support/app_fixture.h"
#include "support/session_builder.h"

namespace {

// Runs pages 2 to 5 through previewPage and printPage with a visible stub window standing in as
// FORM12 in the session. The tests judge a draw by the pixels on that window's surface and by the
// values it leaves in the session's report, graphWindow, outliers and stats records. SetUp
// registers the window in the session before a page is drawn, while the fixture keeps ownership of
// it. Printing goes to PDF files in the temporary folder, or is cancelled through a scripted
// dialog answer.
bool topMost(const platform::FormWindow& w) { return bool(w.windowFlags() & Qt::WindowStaysOnTopHint); }

class PagesWindow : public ::testing::Test {
protected:
    void SetUp() override
    {
        korvel::testing::app();
        ASSERT_TRUE(dir.isValid());
        s = korvel::testing::presets::pagesWindow(dir.filePath("SAMPLE1").toStdString());
        window = korvel::testing::stubWindow("FORM12", "BUTTON54", QRect(10, 10, 20, 20));
        window->setClientSize(QSize(1018, 740));
        window->show();
        window->setTopMost(true);
        s.windows.FORM12_OBJECT = window.get();
    }
    int silverPixels() const
    {
        // The mask drops the alpha byte, and the comparison adds 0 or 1 per pixel. The whole
        // surface is scanned, so a count means something only against another draw of the same
        // page.
        int n = 0;
        const QImage& img = window->surface();
        for (int y = 0; y < img.height(); ++y)
            for (int x = 0; x < img.width(); ++x) n += (img.pixel(x, y) & 0xFFFFFF) == 0xC0C0C0u;
        return n;
    }

    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
    records::Session s;
    std::unique_ptr<platform::FormWindow> window;
};

}  // namespace

TEST_F(PagesWindow, PreviewsLeaveTheirSharedRecords)
{
    windows::preview::previewPage(s, 2);
    EXPECT_EQ(s.report.PAGE_FRAME_LEFT, 270);
    EXPECT_EQ(s.report.PAGE_FRAME_BOTTOM, 600);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 1);  // pair 7
    EXPECT_DOUBLE_EQ(s.graphWindow.DIFF_Y_MAX_GUIDE, 9);
    EXPECT_DOUBLE_EQ(s.graphWindow.DIFF_X_MAX_GUIDE, 119.75);  // mean of pair 12, 2 decimals
    EXPECT_TRUE(platform::dialogScript().shown.empty());

    // Orientation 2 moves the left edge of the sheet from 270 to 90.
    s.report.ORIENTATION = 2;
    windows::preview::previewPage(s, 3);
    EXPECT_EQ(s.report.PAGE_FRAME_LEFT, 90);
    windows::preview::previewPage(s, 5);
    EXPECT_DOUBLE_EQ(s.stats.LS_LINE_SLOPE, s.calc.LS_SLOPE);  // the drawn line
}

TEST_F(PagesWindow, GridOptionAndTitleOnly)
{
    for (const int page : {2, 3, 4}) {
        s.report.PRINT_GRID = 1;
        windows::preview::previewPage(s, page);
        const int withGrid = silverPixels();
        // With PRINT_GRID the one input changed, the difference between the two draws is the grid.
        // The second draw has to cover the first, or its lines would still be counted.
        s.report.PRINT_GRID = 0;
        windows::preview::previewPage(s, page);
        EXPECT_GT(withGrid, silverPixels() + 100) << page;  // the rings of the area stay
    }
    s.report.TITLE_ONLY = 1;
    // Marker values: a title-only draw of pages 3 and 4 must leave the 5, the 3 and the
    // one-element list as they are.
    s.graphWindow.DIFF_X_MAX_GUIDE = 5;
    s.outliers.GRAPH_OUTLIERS_FOUND = 3;
    s.stats.PAIR_DIFF.assign(1, 0);
    windows::preview::previewPage(s, 3);
    windows::preview::previewPage(s, 4);
    EXPECT_EQ(s.graphWindow.DIFF_X_MAX_GUIDE, 5);
    EXPECT_EQ(s.outliers.GRAPH_OUTLIERS_FOUND, 3);
    EXPECT_EQ(s.stats.PAIR_DIFF.size(), 1u);
}

TEST_F(PagesWindow, PrintedOrCancelled)
{
    files::SettingsFields first{}, second{};
    first[files::VscField::MAIN_DIVISIONS] = "5";
    second[files::VscField::MAIN_DIVISIONS] = "8";
    ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), first).ok);
    for (const int page : {2, 3, 4, 5}) {
        SCOPED_TRACE(page);
        // A PDF name per page, p2.pdf to p5.pdf, so a file from an earlier pass cannot satisfy the
        // check.
        const QString pdf = dir.filePath(QStringLiteral("p%1.pdf").arg(page));
        harness.printToPdf(pdf.toStdString());
        windows::preview::printPage(s, page);
        EXPECT_TRUE(QFile::exists(pdf));
        EXPECT_TRUE(window->windowEnabled());
        EXPECT_TRUE(topMost(*window));
        EXPECT_EQ(s.settings.MAIN_DIVISIONS, "5");
    }
    // Cancel: nothing printed, no shared record touched.
    harness.printToPdf({});
    for (const int page : {2, 3, 4, 5}) {
        harness.restartDialogs();
        platform::dialogScript().answers.push_back(platform::Answer::Cancel);
        const records::StatResults before = s.stats;
        const records::GraphWindowSettings guides = s.graphWindow;
        // The settings file still holds "5", so the "x" survives only if the cancelled print does
        // not load it.
        s.settings.MAIN_DIVISIONS = "x";
        windows::preview::printPage(s, page);
        EXPECT_EQ(s.settings.MAIN_DIVISIONS, "x");
        EXPECT_EQ(s.stats.PAIR_DIFF, before.PAIR_DIFF);
        EXPECT_EQ(s.graphWindow.DIFF_X_MAX_GUIDE, guides.DIFF_X_MAX_GUIDE);
        EXPECT_TRUE(window->windowEnabled());
        EXPECT_TRUE(topMost(*window));
    }
}

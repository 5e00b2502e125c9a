// The roads of a report page: its redraw on the open preview, its printing
// through the one print job (pages 1-6) or its print module (pages 7-11),
// and the records the modules receive.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <stdexcept>

#include "windows/help/stub_window.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "windows/preview/page_dispatch.h"
#include "present/pages/print_params.h"
#include "support/app_fixture.h"
#include "support/record_writer.h"

using present::pages::Medium;

namespace {

// Reads the window flag itself, so the tests see what the preview really has while a page prints
// and afterwards.
bool topMost(const platform::FormWindow& w) { return bool(w.windowFlags() & Qt::WindowStaysOnTopHint); }

class Dispatch : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Qt needs its application object before a widget is created, and preview() creates one.
        korvel::testing::app();
        ASSERT_TRUE(dir.isValid());
        // Printing goes to this PDF unless a test says otherwise, so no printer box appears; an
        // empty path brings the box back.
        harness.printToPdf(dir.filePath("page.pdf").toStdString());
    }
    // A stand-in preview window in the registry slot of `form`.
    platform::FormWindow& preview(const char* form)
    {
        // The fixture owns the window and the session gets a plain pointer to it. Any form other
        // than FORM12 lands in the FORM14 slot, and the slot not filled here is left as it was.
        window = korvel::testing::stubWindow(form, "BUTTON54", QRect(10, 10, 20, 20));
        window->setClientSize(QSize(1018, 740));
        window->show();
        // Set on top from the start, so that a test can see printing take this away and give it
        // back.
        window->setTopMost(true);
        (std::string(form) == "FORM12" ? s.windows.FORM12_OBJECT : s.windows.FORM14_OBJECT) = window.get();
        return *window;
    }
    const std::vector<platform::ShownBox>& boxes() const { return platform::dialogScript().shown; }

    korvel::testing::PlatformHarness harness;
    QTemporaryDir dir;
    records::Session s;
    std::unique_ptr<platform::FormWindow> window;
};

}  // namespace

TEST_F(Dispatch, APreviewDrawsItsPageOnlyOnTheWindowThatShowsIt)
{
    preview("FORM12");
    s.report.ORIENTATION = 2;
    // Declared before the routines that write to it by reference, so it is destroyed after them.
    std::vector<present::pages::PageDevice> rows;
    present::pages::ScopedPageRoutine p3(
        3, [&](platform::Canvas&, const present::pages::PageDevice& r, records::Session&) { rows.push_back(r); });
    // Page 9 gets a recording routine as well; if it were drawn without its window, a second row
    // would show it.
    present::pages::ScopedPageRoutine p9(
        9, [&](platform::Canvas&, const present::pages::PageDevice& r, records::Session&) { rows.push_back(r); });
    windows::preview::previewPage(s, 3);
    windows::preview::previewPage(s, 9);  // a page of the other window
    windows::preview::previewPage(s, 0);  // no page at all
    windows::preview::previewPage(s, 12);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].page, 3);
    EXPECT_EQ(rows[0].medium, Medium::Preview);
    // The rectangle is given by two corners, which makes it 815 wide and 535 high.
    EXPECT_EQ(rows[0].sheet, QRectF(QPointF(90, 45), QPointF(905, 580)));
    // The three calls that draw nothing are silent: a page without its window or a number outside
    // the pages brings no box.
    EXPECT_TRUE(boxes().empty());
}

TEST_F(Dispatch, AnErrorInAPageIsReportedOnceAndEndsNothing)
{
    platform::FormWindow& w = preview("FORM12");
    present::pages::ScopedPageRoutine bad(
        1, [](platform::Canvas& c, const present::pages::PageDevice&, records::Session&) {
            // The line is drawn before the throw, so the page fails when part of it is already
            // there.
            c.line(0, 0, 50, 50);
            throw std::overflow_error("overflow");
        });
    windows::preview::previewPage(s, 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "不正なデータ");
    EXPECT_TRUE(w.isVisible());

    // Starts the record of boxes afresh, so the count of one below belongs to the printing alone.
    harness.restartDialogs();
    windows::preview::printPage(s, 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].title, "不正なデータ");
    // The page had begun, yet no partly drawn PDF may be left behind.
    EXPECT_FALSE(QFile::exists(dir.filePath("page.pdf")));
    // Printing disables the window and takes it off the top; both must be undone when the routine
    // throws, or the user would be left with a preview that takes no input.
    EXPECT_TRUE(w.windowEnabled());
    EXPECT_TRUE(topMost(w));
}

TEST_F(Dispatch, PrintingAPageRunsItsPaperRowWithThePreviewSetAside)
{
    platform::FormWindow& w = preview("FORM12");
    s.report.ORIENTATION = 2;
    s.report.PAGE_NO = 4;
    int calls = 0;
    present::pages::ScopedPageRoutine page(
        4, [&](platform::Canvas& c, const present::pages::PageDevice& r, records::Session&) {
            ++calls;
            // These checks sit inside the routine because the window is set aside only while the
            // page prints. The count of calls afterwards proves that they ran.
            EXPECT_EQ(r.medium, Medium::Paper);
            EXPECT_EQ(r.unit, platform::Unit::HundredthInch);
            EXPECT_EQ(r.orientation, 2);
            EXPECT_FALSE(w.windowEnabled());
            EXPECT_FALSE(topMost(w));
            c.line(100, 100, 200, 200);
        });
    windows::preview::printPage(s, 4);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(w.windowEnabled());
    EXPECT_TRUE(topMost(w));
    EXPECT_EQ(s.report.PAGE_NO, 4);
    EXPECT_TRUE(QFile::exists(dir.filePath("page.pdf")));

    // Cancelled: the page is not drawn, nothing is said, the window is back.
    harness.printToPdf({});
    harness.restartDialogs();
    // The one answer goes to the printer box, the first box to appear now that there is no PDF
    // target.
    platform::dialogScript().answers.push_back(platform::Answer::Cancel);
    windows::preview::printPage(s, 4);
    // Still 1 from the first printing: the cancelled one did not reach the routine.
    EXPECT_EQ(calls, 1);
    ASSERT_EQ(boxes().size(), 1u);
    EXPECT_EQ(boxes()[0].kind, "printer");
    EXPECT_TRUE(w.windowEnabled());
    EXPECT_TRUE(topMost(w));
}

namespace {

// A session with N pairs, C outliers and R replicates.
void fill(records::Session& s, int n, int c, int r)
{
    // The tables count from 1, so they get one element more than their count and element 0 stays
    // unused.
    s.data.PAIR_COUNT = n;
    s.data.PAIR_TABLE.assign(std::size_t(n) + 1, {0, 0});
    s.data.X_TEXT.assign(std::size_t(n) + 1, "");
    s.data.Y_TEXT.assign(std::size_t(n) + 1, "");
    for (int i = 1; i <= n; ++i) {
        // Y is X plus a half, in the number and in the text alike: pair 3 is 3 and 3.5, with the
        // texts "3" and "3.5".
        s.data.PAIR_TABLE[std::size_t(i)] = {double(i), double(i) + 0.5};
        s.data.X_TEXT[std::size_t(i)] = std::to_string(i);
        s.data.Y_TEXT[std::size_t(i)] = std::to_string(i) + ".5";
    }
    s.outliers.EVAL_OUTLIER_COUNT = c;
    s.outliers.EVAL_OUTLIER_LIST.assign(std::size_t(c) + 1, 0);
    // Multiples of 3 can be told from the index and from the zeros that fill up a record. They
    // need not be numbers of existing pairs: three outliers give 3, 6 and 9 even when there are 8
    // pairs.
    for (int i = 1; i <= c; ++i) s.outliers.EVAL_OUTLIER_LIST[std::size_t(i)] = i * 3;
    records::BootResults& boot = korvel::testing::bootRun(s);
    boot.REPLICATIONS = r;
    boot.BOOT_SLOPES.assign(std::size_t(r) + 1, 0);
    boot.BOOT_INTERCEPTS.assign(std::size_t(r) + 1, 0);
    for (int i = 1; i <= r; ++i) {
        // Every replicate has its own values, so a shifted copy would show: replicate 20 has the
        // slope 1.02 and the intercept -0.2.
        boot.BOOT_SLOPES[std::size_t(i)] = 1 + i / 1000.0;
        boot.BOOT_INTERCEPTS[std::size_t(i)] = -i / 100.0;
    }
}

}  // namespace

TEST_F(Dispatch, EachAccuracyPagePrintsThroughItsOwnModuleWithTheSessionUntouched)
{
    platform::FormWindow& w = preview("FORM14");
    fill(s, 8, 3, 20);
    s.evalWindow.ACCURACY_SWITCH = true;
    // The leading blanks have to reach the module as they are.
    s.report.PRINT_DIFF_X_MIN = "  1.0";
    present::pages::ScopedPrintModules modules;
    // Indexed by the page number itself, so page 11 needs twelve elements.
    std::array<int, 12> calls{};
    // Runs inside each module, while the preview is set aside, and checks that the module is given
    // that preview as its owner.
    auto check = [&](int page, QWidget* owner) {
        ++calls[std::size_t(page)];
        EXPECT_EQ(owner, &w);
        EXPECT_FALSE(w.windowEnabled());
        EXPECT_FALSE(topMost(w));
    };
    // Keeps the records of pages 7 and 8, which share one type, for the comparison at the end.
    std::vector<present::pages::AccuracyPageParams> accuracy;
    auto& m = present::pages::printModules();
    m.SEIKAKU_KANKEI = [&](const present::pages::AccuracyPageParams& p, QWidget* o) {
        check(7, o);
        accuracy.push_back(p);
    };
    m.SEIKAKU_KAIKI = [&](const present::pages::AccuracyPageParams& p, QWidget* o) {
        check(8, o);
        accuracy.push_back(p);
    };
    m.SANO_PLOT = [&](const present::pages::DiffPageParams& p, QWidget* o) {
        check(9, o);
        // Comparing addresses and not texts shows that the module gets the session's own field; an
        // equal copy would fail here.
        EXPECT_EQ(&p.DATA_NAME, &s.data.DATA_NAME);  // passed itself
        EXPECT_EQ(p.PRINT_DIFF_X_MIN, "  1.0");
    };
    m.ZANSA_PLOT = [&](const present::pages::ResidPageParams& p, QWidget* o) {
        check(10, o);
        EXPECT_EQ(&p.SCALE_X, &s.mainGraph.SCALE_X);
    };
    m.SANPUZU = [&](const present::pages::ScatterPageParams& p, QWidget* o) {
        check(11, o);
        // 20 replicates give the bound 20 + 5 = 25, and element 0 makes it 26 elements.
        EXPECT_EQ(p.BOOT_SLOPES.size(), 26u);  // bound 25
        EXPECT_EQ(p.X_TEXT[8], "8");
    };

    // Copies the parts of the session that are compared after printing. It has to be taken before
    // the loop, which changes the page number.
    const records::Session before = [&] {
        records::Session copy;
        copy.data = s.data;
        copy.report = s.report;
        copy.outliers = s.outliers;
        korvel::testing::bootRun(copy) = s.boot;
        copy.evalWindow = s.evalWindow;
        return copy;
    }();
    for (int page = 7; page <= 11; ++page) {
        s.report.PAGE_NO = page;
        windows::preview::printPage(s, page);
    }
    for (int page = 7; page <= 11; ++page) EXPECT_EQ(calls[std::size_t(page)], 1) << page;
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(w.windowEnabled());
    EXPECT_TRUE(topMost(w));
    EXPECT_EQ(s.report.PAGE_NO, 11);
    // The loop itself set the page number, so it is put back first; otherwise the comparison of
    // the whole report below would fail for a change that printing did not make.
    s.report.PAGE_NO = before.report.PAGE_NO;
    EXPECT_EQ(s.evalWindow.ACCURACY_SWITCH, before.evalWindow.ACCURACY_SWITCH);
    EXPECT_EQ(s.outliers.EVAL_OUTLIER_LIST, before.outliers.EVAL_OUTLIER_LIST);
    EXPECT_EQ(s.boot.BOOT_SLOPES, before.boot.BOOT_SLOPES);
    EXPECT_EQ(s.data.X_TEXT, before.data.X_TEXT);
    EXPECT_TRUE(s.report == before.report);

    // Pages 7 and 8 receive the same values.
    ASSERT_EQ(accuracy.size(), 2u);
    EXPECT_EQ(accuracy[0].X_TEXT, accuracy[1].X_TEXT);
    EXPECT_EQ(accuracy[0].EVAL_OUTLIER_LIST, accuracy[1].EVAL_OUTLIER_LIST);
    EXPECT_EQ(accuracy[0].BOOT_INTERCEPTS, accuracy[1].BOOT_INTERCEPTS);
    EXPECT_EQ(accuracy[0].ACCURACY_SWITCH, accuracy[1].ACCURACY_SWITCH);
    EXPECT_EQ(accuracy[0].PRINT_DIFF_X_MIN, accuracy[1].PRINT_DIFF_X_MIN);
}

TEST(PrintRecords, ArraysTakeTheirBoundsFromThePairsAndTheReplicates)
{
    struct Case {
        int n, c, r;
    };
    // The cases cover a usual set, no outliers or replicates, a long list of outliers, and an
    // empty session, whose arrays still have six elements.
    for (const Case k : {Case{8, 3, 20}, Case{8, 0, 0}, Case{8000, 6000, 3}, Case{0, 0, 0}}) {
        SCOPED_TRACE(k.n);
        records::Session s;
        fill(s, k.n, k.c, k.r);
        const present::pages::ScatterPageParams p = present::pages::takeRecord<present::pages::ScatterPageParams>(s);
        // Bound N + 5 (element 0 unused): entries 1..min(C, N + 5), then zeros.
        ASSERT_EQ(p.EVAL_OUTLIER_LIST.size(), std::size_t(k.n) + 6);
        const int kept = std::min(k.c, k.n + 5);
        // With 8 pairs and 3 outliers the list has 14 elements: 3, 6 and 9 at 1 to 3, then zeros
        // up to 13.
        for (int i = 1; i <= k.n + 5; ++i) ASSERT_EQ(p.EVAL_OUTLIER_LIST[std::size_t(i)], i <= kept ? i * 3 : 0) << i;
        ASSERT_EQ(p.X_TEXT.size(), std::size_t(k.n) + 6);
        // The first entry past the pairs is there and empty, so reading a little beyond the last
        // pair stays within the array.
        EXPECT_EQ(p.X_TEXT[std::size_t(k.n) + 1], "");
        // Bound R + 5: entries 1..R, then zeros.
        ASSERT_EQ(p.BOOT_INTERCEPTS.size(), std::size_t(k.r) + 6);
        for (int i = 1; i <= k.r + 5; ++i)
            ASSERT_EQ(p.BOOT_INTERCEPTS[std::size_t(i)], i <= k.r ? -i / 100.0 : 0) << i;
        // The other records are compared with the scatter record checked above, so what holds for
        // its list holds for theirs.
        EXPECT_EQ(present::pages::takeRecord<present::pages::DiffPageParams>(s).EVAL_OUTLIER_LIST,
                  p.EVAL_OUTLIER_LIST);
        EXPECT_EQ(present::pages::takeRecord<present::pages::ResidPageParams>(s).EVAL_OUTLIER_LIST,
                  p.EVAL_OUTLIER_LIST);
        EXPECT_EQ(present::pages::takeRecord<present::pages::AccuracyPageParams>(s).BOOT_INTERCEPTS,
                  p.BOOT_INTERCEPTS);
    }
}

TEST(PrintRecords, ACountBeyondTheListReadsNothingPastIt)
{
    records::Session s;
    fill(s, 10, 4, 2);
    // The count claims five entries more than the list has; those must come out as zeros and not
    // as reads past its end.
    s.outliers.EVAL_OUTLIER_COUNT = 9;             // the list holds 4
    korvel::testing::bootRun(s).REPLICATIONS = 7;  // the replicates hold 2
    const present::pages::AccuracyPageParams p = present::pages::takeRecord<present::pages::AccuracyPageParams>(s);
    // The fourth outlier is 4 * 3 = 12, the last real entry.
    EXPECT_EQ(p.EVAL_OUTLIER_LIST[4], 12);
    EXPECT_EQ(p.EVAL_OUTLIER_LIST[5], 0);
    // The size follows the claimed count and not the list: 7 + 5 + 1 = 13. Entries 1 and 2 are
    // real and the rest are zeros.
    ASSERT_EQ(p.BOOT_SLOPES.size(), 13u);
    EXPECT_EQ(p.BOOT_SLOPES[3], 0);
}

TEST(PrintRecords, LimitTextsOfTheScatterPage)
{
    struct Case {
        double v;
        const char* text;
    };
    // The texts are filled with blanks on the left to 11 characters and always carry a sign, so
    // zero is written +0.000. The longest case, +123456.789, fills the width with no blank.
    for (const Case k : {Case{0.95, "     +0.950"}, Case{1.05, "     +1.050"}, Case{-12.3456, "    -12.346"},
                         Case{123456.789, "+123456.789"}, Case{0, "     +0.000"}})
        EXPECT_EQ(present::pages::limitTexts(k.v, 1e6)[0], k.text) << k.v;

    records::Session s;
    records::BootResults& boot = korvel::testing::bootRun(s);
    boot.SLOPE_LOWER = 0.95;
    boot.SLOPE_UPPER = 1.05;
    boot.INTERCEPT_LOWER = -12.3456;
    boot.INTERCEPT_UPPER = 0;
    const present::pages::ScatterPageParams p = present::pages::takeRecord<present::pages::ScatterPageParams>(s);
    EXPECT_EQ(p.SLOPE_LOWER_TEXT, "     +0.950");
    EXPECT_EQ(p.SLOPE_UPPER_TEXT, "     +1.050");
    EXPECT_EQ(p.INTERCEPT_LOWER_TEXT, "    -12.346");
    EXPECT_EQ(p.INTERCEPT_UPPER_TEXT, "     +0.000");

    // Ends that three decimals would write alike take the decimals that
    // write them apart.
    boot.INTERCEPT_LOWER = 0.00073;
    // Both limits would read +0.001 with three decimals; four give +0.0007 and +0.0012. The five
    // leading blanks stay, so these texts are one character longer than the usual 11.
    boot.INTERCEPT_UPPER = 0.00122;
    const auto apart = present::pages::takeRecord<present::pages::ScatterPageParams>(s);
    EXPECT_EQ(apart.INTERCEPT_LOWER_TEXT, "     +0.0007");
    EXPECT_EQ(apart.INTERCEPT_UPPER_TEXT, "     +0.0012");
}

// The shared fields a module only reads are bound to the Session's own; every
// other member is a copy taken at the click that later changes do not reach,
// and the records of the five modules agree on every value they share.
TEST(PrintRecords, SharedFieldsAreBoundAndCopiesAreTakenAtTheClick)
{
    records::Session s;
    fill(s, 6, 2, 4);
    s.data.DATA_NAME = "A.CSV";
    s.data.DATA_BASE_PATH = "DATA_F\\A";
    s.report.PRINT_RESID_X_MIN = "-3";
    s.report.ORIENTATION = 2;
    s.mainGraph.X_AXIS_TITLE = "X";
    s.stats.LAMBDA_TEXT = "2.50";
    // All four records are taken before any field changes, so each difference found below comes
    // from binding or copying and not from the moment of taking.
    const auto acc = present::pages::takeRecord<present::pages::AccuracyPageParams>(s);
    const auto diff = present::pages::takeRecord<present::pages::DiffPageParams>(s);
    const auto resid = present::pages::takeRecord<present::pages::ResidPageParams>(s);
    const auto scat = present::pages::takeRecord<present::pages::ScatterPageParams>(s);

    // Equal addresses prove the binding, which equal values could not.
    EXPECT_EQ(&acc.PAIRS, &s.data.PAIR_TABLE);
    EXPECT_EQ(&acc.SCALE_Y, &s.mainGraph.SCALE_Y);
    EXPECT_EQ(&diff.DATA_BASE_PATH, &s.data.DATA_BASE_PATH);
    EXPECT_EQ(&resid.AXIS_DIVISIONS, &s.mainGraph.AXIS_DIVISIONS);
    EXPECT_EQ(&scat.CURRENT_FOLDER, &s.app.CURRENT_FOLDER);

    // Every field changed from here on was set before the records were taken, so an old value
    // marks a copy and a new one a bound field.
    s.data.DATA_NAME = "B.CSV";
    s.report.PRINT_RESID_X_MIN = "9";
    s.report.ORIENTATION = 1;
    s.mainGraph.X_AXIS_TITLE = "changed";
    s.stats.LAMBDA_TEXT = "1.00";
    s.data.X_TEXT[1] = "changed";
    EXPECT_EQ(acc.DATA_NAME, "A.CSV");   // a copy on pages 7 and 8
    // The same field is handled in two ways: the accuracy record keeps "A.CSV", while the
    // difference record follows the session to "B.CSV".
    EXPECT_EQ(diff.DATA_NAME, "B.CSV");  // the field itself on pages 9-11
    EXPECT_EQ(acc.PRINT_RESID_X_MIN, "-3");
    EXPECT_EQ(resid.PRINT_RESID_X_MIN, "-3");
    EXPECT_EQ(diff.ORIENTATION, 2);
    EXPECT_EQ(scat.ORIENTATION, 2);
    EXPECT_EQ(scat.X_TITLE, "X");
    EXPECT_EQ(acc.LAMBDA_TEXT, "2.50");
    EXPECT_EQ(resid.LAMBDA_TEXT, "2.50");
    EXPECT_EQ(scat.LAMBDA_TEXT, "2.50");
    // The text arrays are copies as well: entry 1 keeps the "1" from fill() though the session now
    // says "changed".
    EXPECT_EQ(acc.X_TEXT[1], "1");
    EXPECT_EQ(scat.X_TEXT[1], "1");
}

// The test harness itself: every seam at its known value inside, and exactly
// what was there before once it is gone. An outer harness stands for "what
// was there": it sets values no harness would choose.
#include "platform/canvas.h"
#include "platform/canvas_stand_in.h"
#include "support/platform_harness.h"
#include "support/shown_boxes.h"
#include "support/wait.h"
#include "test_form.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <limits>

using korvel::testing::PlatformHarness;

namespace {

// Where a print job would go, read back without printing.
std::string printerTarget()
{
    // The target is settled by choose(), so it is read only after that succeeds. Where no PDF is
    // set, choose() asks through the scripted printer box, so a call can add an entry to
    // dialogScript().shown. A refusal gives "cancelled", which equals no path the tests expect.
    platform::PrinterJob job;
    if (!job.choose(platform::Orientation::Portrait, "HARNESS")) return "cancelled";
    const std::string path = job.pdfPath();
    job.abort();
    return path;
}

// Measured with QElapsedTimer, not platform::now(), because a harness holds that clock at a fixed
// moment and the difference would be zero.
qint64 msOfPause(int ms)
{
    QElapsedTimer t;
    t.start();
    platform::pause(ms);
    return t.elapsed();
}

}  // namespace

// Outer values are set first, the inner harness covers them for one block, and the checks after
// the block read the outer values again. Each inner value differs from its outer one, so a seam
// left unrestored shows up.
TEST(PlatformHarness, SetsKnownValuesAndPutsBackWhatItFound)
{
    testApp();
    PlatformHarness outer;
    QTemporaryDir dir;
    const std::string outerPdf = dir.filePath("outer.pdf").toStdString();
    const QDateTime outerNow(QDate(2001, 2, 3), QTime(4, 5, 6));
    platform::RecordingCanvas calc, accuracy;
    outer.setScreenSize(QSize(640, 480));
    outer.setPauseScale(0.5);
    outer.setClock(outerNow);
    outer.cancelWhen([] { return true; });
    outer.printToPdf(outerPdf);
    outer.assumePrinter(false);
    platform::PrinterJob::setPdfFolder("/outer/pdf");
    outer.setSystemFolder("/outer/sys");
    outer.setRuntimeLibraryFiles({"outer.so"});
    outer.setProgramFolders("/outer", "/outer86");
    outer.drawOn(platform::CanvasStandIn::CalcTables, &calc);
    outer.drawOn(platform::CanvasStandIn::AccuracyWindows, &accuracy);
    platform::setClipboardText("outer");
    platform::dialogScript().answers = {platform::Answer::No, platform::Answer::Cancel};
    // Takes No from the queue, leaving one box recorded and Cancel still waiting. That half-used
    // script is what must come back.
    ASSERT_EQ(platform::msgBox(nullptr, "outer box", "OUTER", platform::Buttons::YesNo), platform::Answer::No);

    {
        PlatformHarness inner;
        // The known values.
        EXPECT_EQ(platform::screenSize(), PlatformHarness::kScreenSize);
        // Skipped: kept, it would block far beyond the bound.
        korvel::testing::returnsWithinBound("a pause of the longest length",
                                            [] { platform::pause(std::numeric_limits<int>::max()); });
        EXPECT_EQ(platform::now(), PlatformHarness::testNow());
        EXPECT_FALSE(platform::pumpForCancel());
        EXPECT_NE(platform::systemFolder(), "/outer/sys");
        for (platform::CanvasStandIn d : platform::kCanvasStandIns) EXPECT_EQ(platform::canvasStandIn(d), nullptr);
        EXPECT_FALSE(platform::clipboardHasText());
        EXPECT_TRUE(platform::dialogScript().active);
        // Both emptiness checks come before printerTarget(), which records a box of its own.
        EXPECT_TRUE(platform::dialogScript().shown.empty());
        EXPECT_TRUE(platform::dialogScript().answers.empty());
        EXPECT_NE(printerTarget(), outerPdf);
        // Reads the box that the printerTarget() call just above brought up, so the two lines must
        // stay in this order.
        EXPECT_EQ(korvel::testing::lastShownBox().kind, "printer") << "no PDF set: the scripted printer box";
        EXPECT_EQ(platform::PrinterJob::pdfFolder(), "");
        inner.assumePrinter(false);
        // Set on PrinterJob itself, not through the harness, yet it too must give way to
        // "/outer/pdf" when inner ends.
        platform::PrinterJob::setPdfFolder("/inner/pdf");
        // The host's own until asked.
        EXPECT_EQ(platform::runtimeLibraryFiles(), std::vector<std::string>{"outer.so"});
        EXPECT_EQ(platform::programFolder(), "/outer");

        // A test asks for other values; they last as long as the harness.
        platform::RecordingCanvas mine;
        inner.setScreenSize(QSize(320, 200));
        inner.setClock(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        inner.cancelWhen([] { return false; });
        inner.setRuntimeLibraryFiles({"inner.so"});
        inner.setProgramFolders("/inner", "");
        inner.drawOn(platform::CanvasStandIn::CalcTables, &mine);
        inner.reportHandlerErrors([](platform::FormWindow*, const std::string&) {});
        platform::setClipboardText("inner");
        inner.stopDialogs();
        EXPECT_EQ(platform::screenSize(), QSize(320, 200));
        EXPECT_EQ(platform::canvasStandIn(platform::CanvasStandIn::CalcTables), &mine);
    }

    EXPECT_EQ(platform::screenSize(), QSize(640, 480));
    // At the outer scale of 0.5, 200 ms becomes about 100, and 90 leaves room for timer rounding.
    // There is no upper bound, since a busy machine may sleep longer. Inner's skipped pauses would
    // return at once and fail here.
    EXPECT_GE(msOfPause(200), 90);
    EXPECT_EQ(platform::now(), outerNow);
    // Inner's last predicate answered false, so true can only come from the outer one.
    EXPECT_TRUE(platform::pumpForCancel());
    EXPECT_EQ(platform::systemFolder(), "/outer/sys");
    EXPECT_EQ(platform::runtimeLibraryFiles(), std::vector<std::string>{"outer.so"});
    EXPECT_EQ(platform::programFolder(), "/outer");
    EXPECT_EQ(platform::programFolderX86(), "/outer86");
    EXPECT_EQ(platform::canvasStandIn(platform::CanvasStandIn::CalcTables), &calc);
    EXPECT_EQ(platform::canvasStandIn(platform::CanvasStandIn::AccuracyWindows), &accuracy);
    EXPECT_EQ(platform::clipboardText(), "outer");
    // A reference to the live script, so the later size check also sees whatever printerTarget()
    // does.
    const platform::DialogScript& script = platform::dialogScript();
    EXPECT_TRUE(script.active);
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].title, "OUTER");
    // No was used before inner began, so Cancel alone remains; the printer box shown inside took
    // nothing from this queue.
    EXPECT_EQ(script.answers, std::deque<platform::Answer>{platform::Answer::Cancel});
    EXPECT_EQ(printerTarget(), outerPdf);
    EXPECT_EQ(script.shown.size(), 1u) << "a set PDF asks nothing";
    EXPECT_EQ(platform::PrinterJob::pdfFolder(), "/outer/pdf");
    EXPECT_FALSE(platform::PrinterJob::printerAvailable());
}

// A handler error reporter a test installs never outlives its harness: the
// platform's own box reports the next error.
TEST(PlatformHarness, TheHandlerErrorReporterGoesWithIt)
{
    TestForm f;
    // The exception must not leave fire(): it ends as a call to the reporter, with the exception's
    // text as the message.
    f.w->on("BUTTON1_ON", [] { throw std::runtime_error("disk full"); });
    {
        PlatformHarness inner;
        std::string reported;
        // The lambda refers to a string local to this block, so a reporter still installed
        // afterwards would write to a dead object at the next fire().
        inner.reportHandlerErrors([&](platform::FormWindow*, const std::string& m) { reported = m; });
        f.w->fire("BUTTON1_ON");
        EXPECT_EQ(reported, "disk full");
        EXPECT_TRUE(platform::dialogScript().shown.empty());
    }
    f.w->fire("BUTTON1_ON");
    ASSERT_EQ(platform::dialogScript().shown.size(), 1u);
    // Only a part is looked for, as the platform's box may put words of its own around the
    // message.
    EXPECT_NE(platform::dialogScript().shown[0].text.find("disk full"), std::string::npos);
}

// A test that reads a box that never came fails at that read and goes on;
// the boxes that came read as they were shown.
TEST(PlatformHarness, ABoxNeverShownIsAFailureOfTheTestThatReadsIt)
{
    PlatformHarness harness;
    // EXPECT_NONFATAL_FAILURE wants exactly one failure. The read supplies it and still returns a
    // box with empty text, so the comparison inside passes and adds no second one.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(korvel::testing::lastShownBox().text, ""), "no box was shown: 0 came");
    // The index counts from 0 but the message from 1: shownBox(0) is reported as box 1.
    EXPECT_NONFATAL_FAILURE(EXPECT_EQ(korvel::testing::shownBox(0).title, ""), "box 1 was never shown: 0 came");
    ASSERT_EQ(platform::msgBox(nullptr, "first", "ONE"), platform::Answer::OK);
    EXPECT_NONFATAL_FAILURE(korvel::testing::shownBox(1), "box 2 was never shown: 1 came");
    // One box came, but of kind "message". The kind decides the match, while the count in the text
    // covers boxes of other kinds too.
    EXPECT_NONFATAL_FAILURE(korvel::testing::lastShownBox("save"), "no save was shown: 1 came");
    EXPECT_EQ(korvel::testing::shownBox(0).title, "ONE");
    EXPECT_EQ(korvel::testing::lastShownBox("message").text, "first");
}

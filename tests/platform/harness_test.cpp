// The test harness itself: every seam at its known value inside, and exactly
// what was there before once it is gone. An outer harness stands for "what
// was there": it sets values no harness would choose.
#include "platform/canvas.h"
#include "platform/canvas_stand_in.h"
#include "support/platform_harness.h"
#include "test_form.h"

#include <QElapsedTimer>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using korvel::testing::PlatformHarness;

namespace {

// Where a print job would go, read back without printing.
std::string printerTarget()
{
    plat::PrinterJob job;
    if (!job.choose(plat::Orientation::Portrait, "HARNESS")) return "cancelled";
    const std::string path = job.pdfPath();
    job.abort();
    return path;
}

qint64 msOfPause(int ms)
{
    QElapsedTimer t;
    t.start();
    plat::pause(ms);
    return t.elapsed();
}

}  // namespace

TEST(PlatformHarness, SetsKnownValuesAndPutsBackWhatItFound)
{
    testApp();
    PlatformHarness outer;
    QTemporaryDir dir;
    const std::string outerPdf = dir.filePath("outer.pdf").toStdString();
    const QDateTime outerNow(QDate(2001, 2, 3), QTime(4, 5, 6));
    plat::RecordingCanvas calc, accuracy;
    outer.setScreenSize(QSize(640, 480));
    outer.setPauseScale(0.5);
    outer.setClock(outerNow);
    outer.cancelWhen([] { return true; });
    outer.printToPdf(outerPdf);
    outer.assumePrinter(false);
    plat::PrinterJob::setPdfFolder("/outer/pdf");
    outer.setSystemFolder("/outer/sys");
    outer.setRuntimeLibraryFiles({"outer.so"});
    outer.setProgramFolders("/outer", "/outer86");
    outer.drawOn(plat::CanvasStandIn::CalcTables, &calc);
    outer.drawOn(plat::CanvasStandIn::AccuracyWindows, &accuracy);
    plat::setClipboardText("outer");
    plat::dialogScript().answers = {plat::Answer::No, plat::Answer::Cancel};
    ASSERT_EQ(plat::msgBox(nullptr, "outer box", "OUTER", plat::Buttons::YesNo), plat::Answer::No);

    {
        PlatformHarness inner;
        // The known values.
        EXPECT_EQ(plat::screenSize(), PlatformHarness::kScreenSize);
        EXPECT_LT(msOfPause(5000), 1000);
        EXPECT_EQ(plat::now(), PlatformHarness::testNow());
        EXPECT_FALSE(plat::pumpForCancel());
        EXPECT_NE(plat::systemFolder(), "/outer/sys");
        for (plat::CanvasStandIn d : plat::kCanvasStandIns) EXPECT_EQ(plat::canvasStandIn(d), nullptr);
        EXPECT_FALSE(plat::clipboardHasText());
        EXPECT_TRUE(plat::dialogScript().active);
        EXPECT_TRUE(plat::dialogScript().shown.empty());
        EXPECT_TRUE(plat::dialogScript().answers.empty());
        EXPECT_NE(printerTarget(), outerPdf);
        EXPECT_EQ(plat::dialogScript().shown.back().kind, "printer") << "no PDF set: the scripted printer box";
        EXPECT_EQ(plat::PrinterJob::pdfFolder(), "");
        inner.assumePrinter(false);
        plat::PrinterJob::setPdfFolder("/inner/pdf");
        // The host's own until asked.
        EXPECT_EQ(plat::runtimeLibraryFiles(), std::vector<std::string>{"outer.so"});
        EXPECT_EQ(plat::programFolder(), "/outer");

        // A test asks for other values; they last as long as the harness.
        plat::RecordingCanvas mine;
        inner.setScreenSize(QSize(320, 200));
        inner.setClock(QDateTime(QDate(2030, 1, 1), QTime(0, 0)));
        inner.cancelWhen([] { return false; });
        inner.setRuntimeLibraryFiles({"inner.so"});
        inner.setProgramFolders("/inner", "");
        inner.drawOn(plat::CanvasStandIn::CalcTables, &mine);
        inner.reportHandlerErrors([](plat::FormWindow*, const std::string&) {});
        plat::setClipboardText("inner");
        inner.stopDialogs();
        EXPECT_EQ(plat::screenSize(), QSize(320, 200));
        EXPECT_EQ(plat::canvasStandIn(plat::CanvasStandIn::CalcTables), &mine);
    }

    EXPECT_EQ(plat::screenSize(), QSize(640, 480));
    EXPECT_GE(msOfPause(200), 90);
    EXPECT_EQ(plat::now(), outerNow);
    EXPECT_TRUE(plat::pumpForCancel());
    EXPECT_EQ(plat::systemFolder(), "/outer/sys");
    EXPECT_EQ(plat::runtimeLibraryFiles(), std::vector<std::string>{"outer.so"});
    EXPECT_EQ(plat::programFolder(), "/outer");
    EXPECT_EQ(plat::programFolderX86(), "/outer86");
    EXPECT_EQ(plat::canvasStandIn(plat::CanvasStandIn::CalcTables), &calc);
    EXPECT_EQ(plat::canvasStandIn(plat::CanvasStandIn::AccuracyWindows), &accuracy);
    EXPECT_EQ(plat::clipboardText(), "outer");
    const plat::DialogScript& script = plat::dialogScript();
    EXPECT_TRUE(script.active);
    ASSERT_EQ(script.shown.size(), 1u);
    EXPECT_EQ(script.shown[0].title, "OUTER");
    EXPECT_EQ(script.answers, std::deque<plat::Answer>{plat::Answer::Cancel});
    EXPECT_EQ(printerTarget(), outerPdf);
    EXPECT_EQ(script.shown.size(), 1u) << "a set PDF asks nothing";
    EXPECT_EQ(plat::PrinterJob::pdfFolder(), "/outer/pdf");
    EXPECT_FALSE(plat::PrinterJob::printerAvailable());
}

// A handler error reporter a test installs never outlives its harness: the
// platform's own box reports the next error.
TEST(PlatformHarness, TheHandlerErrorReporterGoesWithIt)
{
    TestForm f;
    f.w->on("BUTTON1_ON", [] { throw std::runtime_error("disk full"); });
    {
        PlatformHarness inner;
        std::string reported;
        inner.reportHandlerErrors([&](plat::FormWindow*, const std::string& m) { reported = m; });
        f.w->fire("BUTTON1_ON");
        EXPECT_EQ(reported, "disk full");
        EXPECT_TRUE(plat::dialogScript().shown.empty());
    }
    f.w->fire("BUTTON1_ON");
    ASSERT_EQ(plat::dialogScript().shown.size(), 1u);
    EXPECT_NE(plat::dialogScript().shown[0].text.find("disk full"), std::string::npos);
}

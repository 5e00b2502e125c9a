// The hand-over through the real clipboard, under an X server of its own: a
// parent process owns the clipboard and keeps serving it while it waits for
// the clean-up program, which reads it from another process. Skipped where
// no Xvfb is installed.
#include "run_program.h"

#include "cleanup/cleanup_token.h"
#include "platform/system.h"
#include "support/platform_harness.h"

#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>

#include <gtest/gtest.h>

using namespace cleanup_test;

namespace {

// --------------------------------------------------------------- owner side
//
// Started with KORVEL_TEST_CLIPBOARD_OWNER=<text>, this test executable does
// not run the tests: it puts <text> on the clipboard, runs the clean-up
// program and waits for it as the main program does at its exit, then writes
// what the clipboard holds to KORVEL_TEST_CLIPBOARD_AFTER and ends with the
// clean-up program's exit code.

[[noreturn]] void actAsClipboardOwner(const char* text)
{
    static int argc = 1;
    static char name[] = "clipboard_owner";
    static char* argv[] = {name, nullptr};
    int rc = 99;
    {
        QApplication app(argc, argv);
        platform::setClipboardText(text);
        QCoreApplication::processEvents();
        rc = platform::runProgramAndWait(kProgram);
        // Let a selection-clear from the other process arrive.
        QElapsedTimer t;
        t.start();
        while (t.elapsed() < 300) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (const char* after = std::getenv("KORVEL_TEST_CLIPBOARD_AFTER"))
            writeFile(after, QGuiApplication::clipboard()->text().toStdString());
    }
    std::fflush(nullptr);
    _exit(rc);
}

const bool ownerRole = [] {
    if (const char* text = std::getenv("KORVEL_TEST_CLIPBOARD_OWNER")) actAsClipboardOwner(text);
    return false;
}();

// --------------------------------------------------------------- test side

class RealClipboard : public ::testing::Test {
protected:
    korvel::testing::PlatformHarness harness;
    static std::unique_ptr<XServer> server;
    static void SetUpTestSuite() { server = std::make_unique<XServer>(); }
    static void TearDownTestSuite() { server.reset(); }

    ScratchFolder scratch;
    fs::path work = scratch / "work";
    fs::path hooks = scratch / "hooks";

    void SetUp() override
    {
        if (findInPath("Xvfb").empty()) GTEST_SKIP() << "no Xvfb installed";
        ASSERT_FALSE(server->display().empty()) << "Xvfb did not start";
        fs::create_directories(work);
        fs::create_directories(hooks);
    }

    struct Outcome {
        int code = -1;
        std::string clipboardAfter;
        std::string boxes;
    };

    Outcome handOver(const std::string& clipboard)
    {
        const pid_t pid = spawn("/proc/self/exe", {}, work.string(),
                                {{"QT_QPA_PLATFORM", "xcb"},
                                 {"DISPLAY", server->display()},
                                 {"WAYLAND_DISPLAY", std::nullopt},
                                 {"HOME", scratch.path.string()},
                                 {"KORVEL_TEST_CLIPBOARD_FILE", std::nullopt},
                                 {"KORVEL_TEST_CLIPBOARD_OWNER", clipboard},
                                 {"KORVEL_TEST_CLIPBOARD_AFTER", (hooks / "after").string()},
                                 {"KORVEL_DIALOG_SCRIPT", "ok"},
                                 {"KORVEL_DIALOG_LOG", (hooks / "boxes").string()}});
        Outcome o;
        o.code = waitFor(pid, korvel::testing::kLastResortMs);
        o.clipboardAfter = readFile(hooks / "after");
        o.boxes = readFile(hooks / "boxes");
        return o;
    }
};
std::unique_ptr<XServer> RealClipboard::server;

TEST_F(RealClipboard, TokenFromTheWaitingMainProgramStartsTheDeletion)
{
    writeFile(work / "a.VSC", "x");
    writeFile(work / "DELETE_1", "\"a.VSC\"\r\n");

    const Outcome o = handOver(std::string(CLEANUP_TOKEN));

    EXPECT_EQ(o.code, 0);
    EXPECT_FALSE(fs::exists(work / "a.VSC"));
    EXPECT_FALSE(fs::exists(work / "DELETE_1"));
    EXPECT_EQ(o.boxes, "");
    EXPECT_EQ(o.clipboardAfter, std::string(CLEANUP_TOKEN));
}

TEST_F(RealClipboard, RefusalEmptiesTheClipboardOfAnotherProgram)
{
    writeFile(work / "a.VSC", "x");
    writeFile(work / "DELETE_1", "\"a.VSC\"\r\n");

    const Outcome o = handOver("copied by the user");

    EXPECT_EQ(o.code, 0);
    EXPECT_TRUE(fs::exists(work / "a.VSC"));
    EXPECT_TRUE(fs::exists(work / "DELETE_1"));
    EXPECT_EQ(o.boxes, "SORRY !\tこのプログラムは、単独では実行できません。       \tOK\tInformation\n");
    EXPECT_EQ(o.clipboardAfter, "");
}

}  // namespace

#pragma once
// Which window a point shows and which window a click reaches are the X
// server's to say. A test program runs such cases again in a process of its
// own under an Xvfb of its own, with no window manager: no one there keeps a
// window above another. Elsewhere those cases skip.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <string>

#include "cleanup/run_program.h"
#include "support/wait.h"

namespace korvel::testing::onx {

inline constexpr const char* kUnderX = "KORVEL_TEST_ON_X";

// True in the process that runs under the test's own X server.
inline bool underX() { return !qEnvironmentVariableIsEmpty(kUnderX); }

// Runs this program's cases matching `filter` under an X server of their own;
// they pass or fail this case.
inline void runUnderX(const std::string& filter)
{
    if (cleanup_test::findInPath("Xvfb").empty()) GTEST_SKIP() << "no Xvfb installed";
    cleanup_test::XServer server("1280x1024x24");
    ASSERT_FALSE(server.display().empty()) << "Xvfb did not start";
    // Under the sanitizers, what the X libraries keep until the process ends
    // is no finding of ours: the same windows are checked for leaks offscreen.
    const std::string asan = qEnvironmentVariable("ASAN_OPTIONS").toStdString();
    const pid_t pid = cleanup_test::spawn("/proc/self/exe", {"--gtest_filter=" + filter}, {},
                                          {{"QT_QPA_PLATFORM", "xcb"},
                                           {"DISPLAY", server.display()},
                                           {"WAYLAND_DISPLAY", std::nullopt},
                                           {"ASAN_OPTIONS", asan + (asan.empty() ? "" : ":") + "detect_leaks=0"},
                                           {kUnderX, "1"}});
    // Each case's waits have their own last resort; this one only ends a run
    // that hangs.
    EXPECT_EQ(cleanup_test::waitFor(pid, 10 * kLastResortMs), 0) << "see the cases " << filter << " above";
}

// Lets the X server and the program catch up until `done` holds.
using korvel::testing::waitUntil;

inline bool exposed(QWidget* x) { return x && x->windowHandle() && x->windowHandle()->isExposed(); }

// The program's window that the X server shows at `p` on the screen.
inline QWindow* shownAt(QPoint p) { return QGuiApplication::topLevelAt(p); }

// A click at `target` (on the screen) received by `under`; nothing else
// comes after it.
inline void clickAt(QWindow* under, QPoint target)
{
    ASSERT_NE(under, nullptr);
    const QPointF at = under->mapFromGlobal(QPointF(target));
    QMouseEvent press(QEvent::MouseButtonPress, at, at, QPointF(target), Qt::LeftButton, Qt::LeftButton,
                      Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, at, QPointF(target), Qt::LeftButton, Qt::NoButton,
                        Qt::NoModifier);
    QCoreApplication::sendEvent(under, &press);
    QCoreApplication::sendEvent(under, &release);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

}  // namespace korvel::testing::onx

#include "platform/long_work.h"

#include "platform/form_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QKeyEvent>
#include <QWindow>
#include <QWidget>

#include <algorithm>
#include <ctime>
#include <utility>

namespace platform {

namespace {

class Holder : public QObject {
public:
    int depth = 0;
    bool zDown = false;
    bool zLatch = false;

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            if (allowedForModal(o)) return false;
            auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Z && !k->isAutoRepeat()) {
                zDown = e->type() == QEvent::KeyPress;
                if (zDown) zLatch = true;
            }
            return true;
        }
        case QEvent::Close:
            // The close box waits too; closing from code goes through.
            if (e->spontaneous() && !allowedForModal(o)) {
                e->ignore();
                return true;
            }
            return false;
        default: return isUserInputEvent(e) && !allowedForModal(o);
        }
    }

    // A message box shown in the middle of a long command must still answer.
    static bool allowedForModal(QObject* o)
    {
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal) return false;
        auto* w = qobject_cast<QWidget*>(o);
        if (!w) {
            // Events for QWindow objects: the window of the modal widget.
            return modal->windowHandle() && o == static_cast<QObject*>(modal->windowHandle());
        }
        return w->window() == modal;
    }
};

Holder& holder()
{
    static Holder* h = new Holder;  // lives as long as the application
    return *h;
}

std::function<bool()> g_cancel;

// Milliseconds of a monotonic clock. Long loops ask on every pass, tens of
// thousands of times a second, so the cheap clock of the last tick (a few
// milliseconds fine) serves where the system offers one.
long long loopMilliseconds()
{
#ifdef CLOCK_MONOTONIC_COARSE
    timespec t{};
    if (::clock_gettime(CLOCK_MONOTONIC_COARSE, &t) == 0)
        return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
#endif
    static QElapsedTimer clock;
    if (!clock.isValid()) clock.start();
    return clock.elapsed();
}

// When events were last let through, and how often a call looks at the
// clock. Long loops ask on every pass, up to millions of times a second: a
// call that comes before the clock has moved since the last look leaves the
// next few calls to run without one; a call after the clock moved looks at
// every call again, so a loop of slow passes still lets events through on
// time, and one that turns slow is late by a few passes at most.
struct Cadence {
    bool passed = false;
    long long lastPass = 0;  // events let through, or every window flushed
    long long lastEvents = 0;  // events let through
    long long lastLook = 0;
    unsigned stride = 1;
    unsigned untilLook = 1;
};

constexpr unsigned kMostCallsBetweenLooks = 16;
// Events are let through a few dozen times a second: often enough for the
// Z key and the progress display, rarely enough not to slow the loop. The
// interval runs from the end of the last pass, so that a slow repaint still
// leaves the loop its time.
constexpr long long kPassIntervalMs = 15;
// A flush puts the next pass off, but a loop that flushes more often than
// the interval (pauses shortened to nothing) still lets the Z key through.
constexpr long long kLongestWithoutEventsMs = 4 * kPassIntervalMs;

Cadence& cadence()
{
    static Cadence c;
    return c;
}

bool timeForAPass()
{
    Cadence& c = cadence();
    if (--c.untilLook != 0) return false;
    const long long now = loopMilliseconds();
    c.stride = now == c.lastLook ? std::min(2 * c.stride, kMostCallsBetweenLooks) : 1;
    c.lastLook = now;
    c.untilLook = c.stride;
    return !c.passed || now - c.lastPass >= kPassIntervalMs || now - c.lastEvents >= kLongestWithoutEventsMs;
}

void hold()
{
    Holder& h = holder();
    if (h.depth++ == 0) {
        h.zDown = false;
        h.zLatch = false;
        // A new command looks at the clock from its first call.
        cadence().stride = cadence().untilLook = 1;
        if (qApp) qApp->installEventFilter(&h);
    }
}

void release()
{
    Holder& h = holder();
    if (--h.depth == 0 && qApp) qApp->removeEventFilter(&h);
}

}  // namespace

LongWork::LongWork()
{
    hold();
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

LongWork::~LongWork()
{
    QApplication::restoreOverrideCursor();
    release();
}

InputHold::InputHold() { hold(); }
InputHold::~InputHold() { release(); }

bool isUserInputEvent(const QEvent* e)
{
    switch (e->type()) {
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::ContextMenu:
    case QEvent::InputMethod:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::NonClientAreaMouseButtonPress:
    case QEvent::NonClientAreaMouseButtonDblClick: return true;
    default: return false;
    }
}

bool inputHeldBack() { return holder().depth > 0; }

bool zPressed()
{
    Holder& h = holder();
    const bool r = h.zDown || h.zLatch;
    h.zLatch = false;
    return r;
}

namespace {

void letEventsThrough(const std::function<void()>* beforeEvents)
{
    if (beforeEvents && *beforeEvents) (*beforeEvents)();
    for (FormWindow* w : FormWindow::allWindows()) w->markDirty();
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    Cadence& c = cadence();
    c.passed = true;
    c.lastPass = c.lastEvents = loopMilliseconds();
}

bool cancelAsked()
{
    if (g_cancel) return g_cancel();
    return zPressed();
}

}  // namespace

bool pumpForCancel()
{
    if (timeForAPass()) letEventsThrough(nullptr);
    return cancelAsked();
}

bool pumpForCancel(const std::function<void()>& beforeEvents)
{
    if (timeForAPass()) letEventsThrough(&beforeEvents);
    return cancelAsked();
}

void noteWindowsFlushed()
{
    Cadence& c = cadence();
    if (!c.passed) return;  // the first pass still lets events through at once
    c.lastPass = loopMilliseconds();
}

std::function<bool()> setCancelPredicate(std::function<bool()> fn) { return std::exchange(g_cancel, std::move(fn)); }

}  // namespace platform

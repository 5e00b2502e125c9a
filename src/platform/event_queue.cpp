/*
 * Runs posted events one at a time from a single queue shared by all forms. post appends an event
 * and drains the queue itself when no handler is running; otherwise the event waits for the drain
 * under way or for the one the outermost runHandler starts. g_running decides which, so it must be
 * set around every handler call.
 */
#include "platform/event_queue.h"

#include "platform/dialogs.h"

#include <QPointer>

#include <deque>
#include <stdexcept>

namespace platform {

namespace {

struct Pending {
    QPointer<FormWindow> form;
    Event ev;
    bool user = false;
    std::function<void(const Event&)> then;
};
bool g_running = false;
std::deque<Pending> g_queue;
std::function<void(FormWindow*, const std::string&)> g_reporter;

void report(FormWindow* w, const std::string& what)
{
    if (g_reporter) {
        g_reporter(w, what);
        return;
    }
    msgBox(w, what, "Error", Buttons::OK, Icon::Critical);
}

}  // namespace

void setHandlerErrorReporter(std::function<void(FormWindow*, const std::string&)> fn) { g_reporter = std::move(fn); }
bool handlerRunning() { return g_running; }

void dispatchQueue()
{
    g_running = true;
    while (!g_queue.empty()) {
        // Taken off before its handler runs, since the handler may post and so change the queue.
        Pending p = std::move(g_queue.front());
        g_queue.pop_front();
        // Null once the window has been destroyed while its event waited.
        if (!p.form) continue;
        // A click that waited behind a handler which disabled its window
        // finds the window as a click arriving now would.
        if (p.user && !p.form->takesInput()) continue;
        auto h = p.form->handlers_.find(p.ev.name);
        if (h == p.form->handlers_.end()) continue;
        Handler fn = h->second;  // a handler may replace itself
        try {
            if (p.form->gate_ && !p.form->gate_(p.ev)) {
                if (p.form) p.form->gateEnded(p.ev);
                continue;
            }
            // The gate may have destroyed the form even though it let the event pass.
            if (!p.form) continue;
            fn(p.ev);
            if (p.then) p.then(p.ev);
        } catch (const std::exception& ex) {
            // g_running is still set here, so events raised while the error is being reported join
            // the queue.
            report(p.form, ex.what());
        }
    }
    g_running = false;
    for (FormWindow* w : FormWindow::allWindows()) w->markDirty();
}

namespace events {

void post(FormWindow* form, Event ev, bool user, std::function<void(const Event&)> then)
{
    if (g_running) {
        // Ticks and pointer moves that are already waiting are not queued twice.
        const bool coalesce = ev.name.ends_with("_TIMER") || ev.name.ends_with("_MOUSEMOVE");
        if (coalesce) {
            for (Pending& p : g_queue)
                if (p.form == form && p.ev.name == ev.name && p.user == user) {
                    // The waiting entry keeps its place and takes the newer data: moves to x=10
                    // and then x=20 give one event with x=20.
                    p.ev = ev;
                    return;
                }
        }
        g_queue.push_back({form, std::move(ev), user, std::move(then)});
        return;
    }
    g_queue.push_back({form, std::move(ev), user, std::move(then)});
    dispatchQueue();
}

bool runHandler(FormWindow* form, const Handler& fn, Event& ev)
{
    // A nested call leaves clearing the flag and draining the queue to the outermost one.
    const bool outer = !g_running;
    g_running = true;
    bool ok = true;
    try {
        fn(ev);
    } catch (const std::exception& ex) {
        ok = false;
        report(form, ex.what());
    }
    if (outer) {
        g_running = false;
        if (!g_queue.empty()) dispatchQueue();
    }
    return ok;
}

}  // namespace events

}  // namespace platform

#pragma once
// Waiting for what a test cannot release itself: a window the X server
// exposes, a folder Qt's model reads on a thread of its own, a program
// started on its own. The outcome is the condition's: the bound only ends a
// wait that would never end, far beyond what a slow, loaded machine takes.
#include <QCoreApplication>
#include <QDeadlineTimer>

namespace korvel::testing {

inline constexpr int kLastResortMs = 60000;

// Lets events run until `done` holds; false when it never did.
template <class Done>
bool waitUntil(Done done)
{
    const QDeadlineTimer limit(kLastResortMs);
    while (!done()) {
        if (limit.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

}  // namespace korvel::testing

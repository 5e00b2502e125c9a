#pragma once
// Input as the window system delivers a user's: the events are marked as
// coming from outside the program, so Qt moves the focus on a press as it
// does for a real click (an event sent from within gives no focus).
#include <QApplication>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace korvel::testing {

// A left click at `p` (the widget's pixels); a double click when `twice`.
// The press goes where the window system sends it: to the topmost widget of
// the window at that point (a box's inner text area, say), not to `w`.
inline void userClick(QWidget* w, QPoint p, bool twice = false)
{
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, p);
    QWidget* target = top->childAt(at);
    if (!target) target = top;
    const QPointF lp(target->mapFrom(top, at)), gp(top->mapToGlobal(at));
    w = target;
    const auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
        QMouseEvent e(t, lp, gp, Qt::LeftButton, held, Qt::NoModifier);
        QSpontaneKeyEvent::setSpontaneous(&e);
        QApplication::instance()->notify(w, &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The same at the middle of the widget.
inline void userClick(QWidget* w, bool twice = false) { userClick(w, w->rect().center(), twice); }

}  // namespace korvel::testing

#pragma once
// Input as the window system delivers a user's: the events are marked as
// coming from outside the program, so Qt moves the focus on a press as it
// does for a real click (an event sent from within gives no focus).
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QtTest/qtestspontaneevent.h>

namespace korvel::testing {

// An event as the window system delivers it.
inline void deliverAsUser(QWidget* to, QEvent& e)
{
    QSpontaneKeyEvent::setSpontaneous(&e);
    QApplication::instance()->notify(to, &e);
}

// A left click at `p` (the widget's pixels), with the keys `mods` held; a
// double click when `twice`. The press goes where the window system sends
// it: to the topmost widget of the window at that point (a box's inner text
// area, say), not to `w`. A window behind another comes to the front with
// the press, once the press has given its control the focus, as it does with
// no window manager.
inline void userClick(QWidget* w, QPoint p, bool twice = false, Qt::KeyboardModifiers mods = Qt::NoModifier)
{
    QWidget* top = w->window();
    const QPoint at = w->mapTo(top, p);
    QWidget* target = top->childAt(at);
    // Only a click meant for the window itself lands on its background: one
    // meant for a control that holds no point there (not laid out yet,
    // hidden, elsewhere) would reach nothing a user could see.
    if (!target && w == top && top->rect().contains(at)) target = top;
    if (!target) {
        ADD_FAILURE() << "no control at (" << p.x() << "," << p.y() << ") of " << w->objectName().toStdString()
                      << " in " << top->objectName().toStdString() << " (" << top->width() << "x" << top->height()
                      << "): nothing clicked";
        return;
    }
    const QPointF lp(target->mapFrom(top, at)), gp(top->mapToGlobal(at));
    w = target;
    const auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
        QMouseEvent e(t, lp, gp, Qt::LeftButton, held, mods);
        deliverAsUser(w, e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    if (!top->isActiveWindow()) {
        QApplication::setActiveWindow(top);
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    if (twice) {
        send(QEvent::MouseButtonDblClick, Qt::LeftButton);
        send(QEvent::MouseButtonRelease, Qt::NoButton);
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The same at the middle of the widget.
inline void userClick(QWidget* w, bool twice = false) { userClick(w, w->rect().center(), twice); }

// A key pressed and released as the user types it, to `to` (the control
// that takes the keys).
inline void userKey(QWidget* to, int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
{
    QKeyEvent press(QEvent::KeyPress, key, mods, text), release(QEvent::KeyRelease, key, mods, text);
    deliverAsUser(to, press);
    deliverAsUser(to, release);
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The item `row` of a drop-down list picked as the user picks it: a click
// opens the list, the arrow keys move to the item, Enter chooses it. (A
// click on the item is not used: the list ignores a release that comes
// within a double-click's time of its opening.)
inline void userPick(QComboBox* combo, int row)
{
    userClick(combo);
    QAbstractItemView* view = combo->view();
    QWidget* keys = view->isVisible() ? static_cast<QWidget*>(view) : combo;
    const int from = view->isVisible() && view->currentIndex().isValid() ? view->currentIndex().row()
                                                                          : combo->currentIndex();
    for (int at = from; at != row; at += row > at ? 1 : -1) userKey(keys, row > at ? Qt::Key_Down : Qt::Key_Up);
    if (view->isVisible()) {
        // As the window system delivers a key: the shortcut override first,
        // which the open list takes Enter from.
        QKeyEvent override(QEvent::ShortcutOverride, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
        override.ignore();
        deliverAsUser(view, override);
        if (!override.isAccepted()) userKey(view, Qt::Key_Return, Qt::NoModifier, QStringLiteral("\r"));
    }
    for (int i = 0; i < 3; ++i) QApplication::processEvents();
}

// The item after the one shown picked (the one before at the last).
inline void userPickNext(QComboBox* combo)
{
    const int at = combo->currentIndex();
    userPick(combo, at + 1 < combo->count() ? at + 1 : at - 1);
}

}  // namespace korvel::testing

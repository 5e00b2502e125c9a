/*
 * Builds a window of stock Qt controls in code and drives it with key and mouse events that are
 * handed straight to the widgets. Constructing the form first makes sure the application object
 * exists, then creates the window, fills its client widget with named children and has the window
 * adopt them. Tests look a control up by its name, send it input through the static helpers, and
 * read the log to see which recorded events ran and in what order.
 */
#pragma once
// A small form built in code with the stock controls the .ui forms use,
// under the platform harness, and helpers that act as the user would (events
// sent through the application).
#include "platform/form_window.h"
#include "platform/translations.h"
#include "support/platform_harness.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListView>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

#include <memory>
#include <string>
#include <vector>

// The first call creates the application and later calls return the same object, since Qt allows
// one per process. It is never deleted, so it outlives every form.
inline QApplication& testApp()
{
    // QApplication keeps a reference to argc and uses argv for as long as it lives, so these are
    // static rather than locals.
    static int argc = 1;
    static char name[] = "test_platform";
    static char* argv[] = {name, nullptr};
    static QApplication* app = [] {
        auto* created = new QApplication(argc, argv);
        // Qt's own texts as the program starts with them.
        platform::installQtTranslations();
        return created;
    }();
    return *app;
}

struct TestForm {
    // First in, last out: the window is gone before the seams go back.
    korvel::testing::PlatformHarness harness;
    std::unique_ptr<platform::FormWindow> w;
    std::vector<std::string> log;  // names of the events handled, in order

    TestForm()
    {
        // Must come before the window is made: Qt aborts when a widget is constructed without a
        // QApplication.
        testApp();
        w = std::make_unique<platform::FormWindow>();
        QWidget* c = w->clientWidget();
        c->setObjectName("TESTFORM");
        c->setWindowTitle("TEST");
        c->resize(420, 320);
        QPalette pal = c->palette();
        pal.setColor(QPalette::Window, QColor(236, 233, 216));
        c->setPalette(pal);
        // Positions are relative to the client widget, which is the parent of each control and so
        // also deletes it.
        auto place = [](QWidget* x, const char* n, int px, int py, int wd, int ht) {
            x->setObjectName(n);
            x->setGeometry(px, py, wd, ht);
        };
        place(new QPushButton("OK", c), "BUTTON1", 10, 10, 80, 24);
        place(new QPushButton("GO", c), "BUTTON2", 100, 10, 80, 24);
        for (const char* n : {"EDIT1", "EDIT2"}) {
            auto* e = new QPlainTextEdit(c);
            e->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            e->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            // EDIT1 covers y 40 to 63 and EDIT2 y 70 to 93, so the two do not overlap.
            place(e, n, 10, std::string(n) == "EDIT1" ? 40 : 70, 120, 24);
        }
        place(new QListView(c), "LIST1", 200, 40, 200, 200);
        place(new QComboBox(c), "COMBO1", 10, 100, 120, 24);
        // Radio buttons with the same parent are exclusive by default, so checking one of these
        // unchecks the other.
        place(new QRadioButton("A", c), "RADIO1", 10, 130, 60, 20);
        place(new QRadioButton("B", c), "RADIO2", 70, 130, 60, 20);
        place(new QCheckBox("C", c), "CHECK1", 10, 160, 60, 20);
        place(new QLabel("label", c), "LABEL1", 10, 190, 80, 20);
        auto* pic = new QFrame(c);
        pic->setFrameShape(QFrame::Box);
        place(pic, "PICTURE1", 10, 220, 80, 60);
        // Comes last, once the children exist and carry their names.
        w->adoptForm();
    }

    // Logs every event of the listed names.
    void record(std::initializer_list<const char*> events)
    {
        // Each handler holds its own string copy of the name.
        for (const char* e : events) w->on(e, [this, n = std::string(e)] { log.push_back(n); });
    }

    // The key code is the upper-case character, which matches Qt's codes for letters and digits:
    // 'a' is sent as key 65 with text "a". Shift is not reported, even for capitals.
    static void type(QWidget* target, const QString& s)
    {
        for (QChar ch : s) {
            int key = ch.toUpper().unicode();
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString(ch));
            QKeyEvent rel(QEvent::KeyRelease, key, Qt::NoModifier, QString(ch));
            // sendEvent returns only after the event is handled, so events on the stack are
            // enough.
            QApplication::sendEvent(target, &press);
            QApplication::sendEvent(target, &rel);
        }
    }
    static void key(QWidget* target, int key, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QKeyEvent rel(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &rel);
    }
    static void click(QWidget* target, QPoint p = {5, 5}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        const QPointF lp(p), gp(target->mapToGlobal(p));
        QMouseEvent press(QEvent::MouseButtonPress, lp, gp, Qt::LeftButton, Qt::LeftButton, mods);
        // A release reports the buttons still held afterwards, hence NoButton here but LeftButton
        // in the press.
        QMouseEvent rel(QEvent::MouseButtonRelease, lp, gp, Qt::LeftButton, Qt::NoButton, mods);
        QApplication::sendEvent(target, &press);
        QApplication::sendEvent(target, &rel);
    }
    // Keys typed where the focus is, as a user's go.
    static void typeAtFocus(const QString& s)
    {
        // Focus is read once, so the whole string goes to one widget even if a key moves the
        // focus. With no focus widget, nothing is sent.
        if (QWidget* t = QApplication::focusWidget()) type(t, s);
    }
    static void keyAtFocus(int k, const QString& text = {}, Qt::KeyboardModifiers mods = Qt::NoModifier)
    {
        if (QWidget* t = QApplication::focusWidget()) key(t, k, text, mods);
    }
    QWidget* widget(const char* n) { return w->control(n).widget(); }
};

#pragma once
// A main window on a fresh Session in a temporary current folder, under the
// program harness (message boxes and file dialogs scripted, pauses skipped,
// the clock fixed, a clipboard of the test's own); helpers that act as the
// user would.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QDir>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTemporaryDir>

#include <memory>
#include <string>

#include "shell/main_window.h"
#include "windows/main/form/main_form.h"
#include "platform/dialogs.h"
#include "platform/translations.h"
#include "core/records/session.h"
#include "support/box_view.h"
#include "support/program_harness.h"
#include "support/user_input.h"

namespace korvel::testing {

using records::Session;
using shell::buildMainForm;
using windows::main::form::MainForm;

inline QApplication& app()
{
    static int argc = 1;
    static char name[] = "korvel_test";
    static char* argv[] = {name, nullptr};
    static QApplication* a = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        auto* created = new QApplication(argc, argv);
        // Qt's own texts as the program starts with them.
        platform::installQtTranslations();
        return created;
    }();
    return *a;
}

class AppFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        app();
        oldCwd_ = QDir::currentPath();
        ASSERT_TRUE(dir_.isValid());
        QDir::setCurrent(dir_.path());
        for (const char* f : {"DATA_F", "EXPORT_F", "SYS_F"}) QDir(dir_.path()).mkpath(f);
        s.app.CURRENT_FOLDER = dir_.path().toStdString();
    }
    void TearDown() override
    {
        w.reset();
        QDir::setCurrent(oldCwd_);
    }

    // Builds the main window; `start` raises MAINFORM_START as the program does.
    MainForm& open(bool start = true)
    {
        w = buildMainForm(s);
        if (start) w->open();
        return *w;
    }

    std::string path(const std::string& rel) const { return dir_.path().toStdString() + "/" + rel; }

    QWidget* widget(const std::string& name) { return w->control(name).widget(); }

    // The main window shown and in front, so that the focus moves as it does
    // for the user.
    void inFront()
    {
        w->show();
        w->activateWindow();
        QApplication::setActiveWindow(w.get());
        settle();
    }

    // A click on row i (from 0) of the data list, scrolled into view; a
    // double-click when `twice`.
    void clickRow(int i, bool twice = false)
    {
        w->control("LIST1").setTopRow(i);
        auto* view = static_cast<QAbstractItemView*>(widget("LIST1"));
        userClick(view->viewport(), view->visualRect(view->model()->index(i, 0)).center(), twice);
        settle();
    }

    // Types text into a control as the user would; "\n" presses Enter.
    void type(const std::string& name, const std::string& text) { type(*w, name, text); }
    // The same on a control of any window.
    void type(platform::FormWindow& window, const std::string& name, const std::string& text)
    {
        typeTo(window.control(name).widget(), text);
    }
    // The same to whatever has the focus, where a user's keys go; false
    // (nothing typed) when nothing has it.
    static bool typeAtFocus(const std::string& text)
    {
        QWidget* t = QApplication::focusWidget();
        if (!t) return false;
        typeTo(t, text);
        return true;
    }
    // The box `name` of `f` clicked, as the user gives it the focus, and
    // everything in it selected with Ctrl+A; fails the test when the click
    // did not give it the focus (then `e` is not to be used).
    static void clickAndSelectAll(platform::FormWindow& f, const std::string& name, QWidget*& e)
    {
        QApplication::setActiveWindow(&f);
        settle();
        e = f.control(name).widget();
        userClick(e, QPoint(5, 5));
        ASSERT_TRUE(e->hasFocus()) << name;
        userKey(e, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    }
    // A click into the box `name` of `f`, everything in it selected with
    // Ctrl+A and `text` typed over it (an empty text: the selection
    // deleted), left there without Enter as the user leaves a value.
    static void leaveAsUser(platform::FormWindow& f, const std::string& name, const std::string& text)
    {
        QWidget* e = nullptr;
        ASSERT_NO_FATAL_FAILURE(clickAndSelectAll(f, name, e));
        if (text.empty()) userKey(e, Qt::Key_Delete);
        else ASSERT_TRUE(typeAtFocus(text)) << name;
        settle();
        ASSERT_EQ(f.control(name).text(), text) << name;
    }
    // A click into the box `name` of `f`, everything in it selected with
    // Ctrl+A and `clipboard` pasted over it with Ctrl+V, as the user pastes
    // cells copied from a sheet; the focus stays in the box.
    static void pasteAsUser(platform::FormWindow& f, const std::string& name, const std::string& clipboard)
    {
        QWidget* e = nullptr;
        ASSERT_NO_FATAL_FAILURE(clickAndSelectAll(f, name, e));
        QGuiApplication::clipboard()->setText(QString::fromStdString(clipboard));
        userKey(e, Qt::Key_V, Qt::ControlModifier);
        settle();
        ASSERT_EQ(QApplication::focusWidget(), e) << name << ": the keys after a paste go where it went";
    }
    // A box shown by a key takes the keys after it, as it does the user's:
    // typing on past it would hand the widget keys no user could give it,
    // so a key that shows a box with keys left to type fails the test.
    static void typeTo(QWidget* t, const std::string& text) { typeKeys(t, text, false); }
    // The same for a user who answers each box a key shows (its OK pressed,
    // the focus back in `t`) and types on.
    static void typeAnswering(QWidget* t, const std::string& text) { typeKeys(t, text, true); }
    static void typeKeys(QWidget* t, const std::string& text, bool answering)
    {
        const QString keys = QString::fromStdString(text);
        for (qsizetype i = 0; i < keys.size(); ++i) {
            const QChar ch = keys[i];
            const size_t boxesBefore = platform::dialogScript().shown.size();
            int key = ch == QLatin1Char('\n') ? int(Qt::Key_Return) : int(ch.toUpper().unicode());
            QString txt = ch == '\n' ? QString("\r") : QString(ch);
            QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, txt);
            QKeyEvent rel(QEvent::KeyRelease, key, Qt::NoModifier, txt);
            QApplication::sendEvent(t, &press);
            QApplication::sendEvent(t, &rel);
            const auto& shown = platform::dialogScript().shown;
            if (!answering && shown.size() > boxesBefore && i + 1 < keys.size()) {
                ADD_FAILURE() << "the key " << QString(ch).toStdString() << " showed 「" << shown.back().text
                              << "」; the keys after it, 「" << keys.mid(i + 1).toStdString()
                              << "」, would go to that box";
                break;
            }
        }
        settle();
    }

    // A click into `box` as the user gives it, everything in it selected
    // with Ctrl+A and `text` typed over it where the focus is, then Enter;
    // false when the click gave the box no focus (nothing typed then).
    // `answering`: each box a key shows is answered and the typing goes on
    // (typeAnswering).
    static bool enterAsUser(QWidget* box, const std::string& text, bool answering = false)
    {
        userClick(box, QPoint(5, 5));
        if (!box->hasFocus()) return false;
        QKeyEvent all(QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        QApplication::sendEvent(box, &all);
        QWidget* t = QApplication::focusWidget();
        if (!t) return false;
        typeKeys(t, text + "\n", answering);
        return true;
    }
    // Each value entered into its box of `window` so: the box holds `shown`
    // and shows it whole on its one line from its first character, also once
    // the events after the Enter have run.
    struct Entered {
        const char* box;
        const char* typed;
        const char* shown;
    };
    static void expectShownWhole(platform::FormWindow& window, std::initializer_list<Entered> values)
    {
        for (const Entered& v : values) {
            SCOPED_TRACE(std::string(v.box) + " " + v.typed);
            auto* e = static_cast<QPlainTextEdit*>(window.control(v.box).widget());
            ASSERT_TRUE(enterAsUser(e, v.typed));
            EXPECT_EQ(window.control(v.box).text(), v.shown);
            EXPECT_TRUE(showsItWhole(e));
            settle();
            EXPECT_TRUE(showsItWhole(e));
        }
    }

    void click(const std::string& name, QPoint p = {5, 5}) { click(*w, name, p); }
    // The same on a control of any window.
    void click(platform::FormWindow& window, const std::string& name, QPoint p = {5, 5})
    {
        QWidget* t = window.control(name).widget();
        const QPointF lp(p), gp(t->mapToGlobal(p));
        QMouseEvent press(QEvent::MouseButtonPress, lp, gp, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QMouseEvent rel(QEvent::MouseButtonRelease, lp, gp, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(t, &press);
        QApplication::sendEvent(t, &rel);
        settle();
    }

    // Lets queued events and handlers run.
    static void settle()
    {
        for (int i = 0; i < 3; ++i) QApplication::processEvents();
    }

    // First in, last out: every window is gone before the seams go back.
    ProgramHarness harness;
    Session s;
    std::unique_ptr<MainForm> w;

private:
    QTemporaryDir dir_;
    QString oldCwd_;
};

}  // namespace korvel::testing

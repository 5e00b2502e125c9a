#include "platform/form_window.h"

#include "platform/commit.h"
#include "platform/dialogs.h"
#include "support/box_view.h"
#include "support/user_input.h"
#include "support/wait.h"
#include "test_form.h"

#include <QClipboard>
#include <QContextMenuEvent>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QCoreApplication>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollBar>
#include <QStringListModel>
#include <QPlainTextEdit>
#include <QTextCursor>
#include <QMenuBar>
#include <QThread>
#include <QWheelEvent>
#include <QWindow>

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

using platform::FormWindow;
using platform::Timer;
using platform::now;

using platform::Event;
using platform::Kind;
using korvel::testing::showsItsStart;
using korvel::testing::userClick;

TEST(FormWindow, FindsEveryControlByNameAndKind)
{
    TestForm f;
    EXPECT_EQ(f.w->formName(), "TESTFORM");
    EXPECT_EQ(f.w->windowTitle(), "TEST");
    const std::pair<const char*, Kind> expected[] = {
        {"BUTTON1", Kind::Button}, {"EDIT1", Kind::Edit},   {"LIST1", Kind::List},   {"COMBO1", Kind::Combo},
        {"RADIO1", Kind::Radio},   {"CHECK1", Kind::Check}, {"LABEL1", Kind::Label}, {"PICTURE1", Kind::Picture},
    };
    for (const auto& [name, kind] : expected) {
        SCOPED_TRACE(name);
        ASSERT_TRUE(f.w->hasControl(name));
        EXPECT_EQ(f.w->control(name).kind(), kind);
    }
    // Inner widgets of the stock controls are not controls of the form.
    EXPECT_EQ(f.w->controlNames().size(), 11u);
    EXPECT_THROW(f.w->control("EDIT99"), std::out_of_range);
}

TEST(FormWindow, SurfaceIsClientSizedFilledWithBackColourAndShown)
{
    TestForm f;
    QImage& s = f.w->surface();
    EXPECT_EQ(s.format(), QImage::Format_RGB32);
    EXPECT_EQ(s.size(), QSize(420, 320));
    EXPECT_EQ(s.pixelColor(300, 300), QColor(236, 233, 216));
    EXPECT_EQ(f.w->clientSize(), QSize(420, 320));

    f.w->show();
    s.setPixelColor(150, 300, Qt::red);
    f.w->flushSurface();
    const QImage shown = f.w->clientWidget()->grab().toImage();
    EXPECT_EQ(shown.pixelColor(150, 300), QColor(Qt::red));
    EXPECT_EQ(shown.pixelColor(151, 300), QColor(236, 233, 216));
}

// What the screen shows of the client area (the offscreen screen keeps what
// the window last handed it).
static QImage onScreen(platform::FormWindow& w)
{
    QWidget* c = w.clientWidget();
    const QPoint at = c->mapTo(&w, QPoint(0, 0));
    return QGuiApplication::primaryScreen()->grabWindow(w.winId(), at.x(), at.y(), c->width(), c->height()).toImage();
}

TEST(FormWindow, TheScreenGetsEveryChangeOfTheSurface)
{
    TestForm f;
    f.w->show();
    QCoreApplication::processEvents();
    QImage& s = f.w->surface();
    const QColor back(236, 233, 216);
    ASSERT_EQ(onScreen(*f.w).pixelColor(150, 300), back);

    // Drawn before and after markDirty, shown together at the next repaint.
    s.setPixelColor(150, 300, Qt::red);
    f.w->markDirty();
    s.setPixelColor(5, 250, Qt::blue);
    EXPECT_EQ(onScreen(*f.w).pixelColor(150, 300), back);
    QCoreApplication::processEvents();
    EXPECT_EQ(onScreen(*f.w).pixelColor(150, 300), QColor(Qt::red));
    EXPECT_EQ(onScreen(*f.w).pixelColor(5, 250), QColor(Qt::blue));

    // flushSurface shows at once, without the event loop.
    s.setPixelColor(410, 5, Qt::green);
    s.setPixelColor(150, 300, back);
    f.w->flushSurface();
    const QImage shown = onScreen(*f.w);
    EXPECT_EQ(shown.pixelColor(410, 5), QColor(Qt::green));
    EXPECT_EQ(shown.pixelColor(150, 300), back);
    EXPECT_EQ(shown.pixelColor(5, 250), QColor(Qt::blue));
}

TEST(FormWindow, EnterCommitsEditWithCrLfSeenByChangeHandler)
{
    TestForm f;
    std::vector<std::string> seen;
    std::string committed;
    f.w->on("EDIT1_CHANGE", [&] {
        const std::string t = f.w->control("EDIT1").text();
        seen.push_back(t);
        const auto at = t.find("\r\n");
        if (at == std::string::npos) return;
        committed = t.substr(0, at) + t.substr(at + 2);
        f.w->control("EDIT1").setText("");  // a program write: no new event
    });
    TestForm::type(f.widget("EDIT1"), "12.5");
    TestForm::key(f.widget("EDIT1"), Qt::Key_Return, "\r");
    ASSERT_EQ(seen.size(), 5u);
    EXPECT_EQ(seen[3], "12.5");
    EXPECT_EQ(seen[4], "12.5\r\n");
    EXPECT_EQ(committed, "12.5");
    EXPECT_EQ(f.w->control("EDIT1").text(), "");
}

TEST(FormWindow, ProgramTextKeepsCrLfAndBlanks)
{
    TestForm f;
    platform::Control& e = f.w->control("EDIT2");
    for (const std::string s : {"a\r\nb", "  No.", "値 ", "\r\n", ""}) {
        e.setText(s);
        EXPECT_EQ(e.text(), s);
    }
}

// A paste is keys: a line break it brings is no Enter. The handler sees
// it as a lone LF, which commits nothing, and a single one at the end of
// the pasted text is dropped; only the Enter key typed (Shift+Enter too)
// puts in the CR LF a box commits at, in the middle of a text as at its end.
// The same for every way of pasting: Ctrl+V, Shift+Insert, a drop and the box's
// menu. The focus stays in the box, so the user's Enter after a paste lands
// there.
TEST(FormWindow, APasteIsKeysAndOnlyTheEnterKeyTypedPutsInACrLf)
{
    TestForm f;
    f.w->show();
    QApplication::setActiveWindow(f.w.get());
    std::vector<std::string> seen;
    f.w->on("EDIT1_CHANGE", [&] { seen.push_back(f.w->control("EDIT1").text()); });
    enum class Paste { CtrlV, ShiftInsert, Menu, Drop };
    struct Case {
        const char* clipboard;
        Paste how;
        const char* pasted;      // what the handler sees after the paste
        const char* afterEnter;  // after the Enter typed at the end
    };
    const Case cases[] = {
        {"3\n4", Paste::CtrlV, "3\n4", "3\n4\r\n"},
        {"3\n", Paste::CtrlV, "3", "3\r\n"},
        {"3\r\n", Paste::ShiftInsert, "3", "3\r\n"},
        {"3\r\n4\r\n", Paste::CtrlV, "3\n4", "3\n4\r\n"},
        {"3\r4", Paste::Menu, "3\n4", "3\n4\r\n"},
        {"3\n\n", Paste::Menu, "3\n", "3\n\r\n"},
        {"12.5", Paste::CtrlV, "12.5", "12.5\r\n"},
        // A drop puts its text where it is dropped, after the text there.
        {"3\r\n4\r\n", Paste::Drop, "old3\n4", "old3\n4\r\n"},
    };
    const char* const names[] = {"Ctrl+V", "Shift+Insert", "menu", "drop"};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.clipboard) + " by " + names[int(c.how)]);
        f.w->control("EDIT1").setText("old");
        korvel::testing::userClick(f.widget("EDIT1"), QPoint(5, 5));
        ASSERT_TRUE(f.widget("EDIT1")->hasFocus());
        TestForm::keyAtFocus(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        QGuiApplication::clipboard()->setText(QString::fromUtf8(c.clipboard));
        seen.clear();
        switch (c.how) {
        case Paste::CtrlV: TestForm::keyAtFocus(Qt::Key_V, {}, Qt::ControlModifier); break;
        case Paste::ShiftInsert: TestForm::keyAtFocus(Qt::Key_Insert, {}, Qt::ShiftModifier); break;
        case Paste::Menu: {
            // The box's menu, as the menu key opens it; P is its Paste.
            QContextMenuEvent menuKey(QContextMenuEvent::Keyboard, QPoint(5, 5),
                                      f.widget("EDIT1")->mapToGlobal(QPoint(5, 5)));
            QApplication::sendEvent(f.widget("EDIT1"), &menuKey);
            QApplication::processEvents();
            QWidget* menu = QApplication::activePopupWidget();
            ASSERT_NE(menu, nullptr);
            TestForm::key(menu, Qt::Key_P, QStringLiteral("p"));
            QApplication::processEvents();
            ASSERT_EQ(QApplication::activePopupWidget(), nullptr);
            break;
        }
        case Paste::Drop: {
            // Dropped on the text, as a drag from another program ends.
            QMimeData dragged;
            dragged.setText(QString::fromUtf8(c.clipboard));
            QWidget* view = static_cast<QPlainTextEdit*>(f.widget("EDIT1"))->viewport();
            QDropEvent drop(QPointF(60, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QDragEnterEvent enter(QPoint(60, 5), Qt::CopyAction, &dragged, Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(view, &enter);
            QApplication::sendEvent(view, &drop);
            EXPECT_TRUE(drop.isAccepted());
            break;
        }
        }
        QApplication::processEvents();
        EXPECT_EQ(seen, std::vector<std::string>{c.pasted});
        EXPECT_FALSE(platform::splitCommit(f.w->control("EDIT1").text()));
        EXPECT_TRUE(f.widget("EDIT1")->hasFocus());
        TestForm::keyAtFocus(Qt::Key_Return, QStringLiteral("\r"));
        QApplication::processEvents();
        ASSERT_EQ(seen.size(), 2u);
        EXPECT_EQ(seen[1], c.afterEnter);
    }

    // An Enter typed in the middle of a text, with Shift as without, commits
    // the whole text; a program's lone LF reads back as one.
    for (const Qt::KeyboardModifiers mods :
         {Qt::KeyboardModifiers(Qt::NoModifier), Qt::KeyboardModifiers(Qt::ShiftModifier)}) {
        f.w->control("EDIT1").setText("");
        korvel::testing::userClick(f.widget("EDIT1"), QPoint(5, 5));
        TestForm::typeAtFocus("125");
        TestForm::keyAtFocus(Qt::Key_Left);
        seen.clear();
        TestForm::keyAtFocus(Qt::Key_Return, QStringLiteral("\r"), mods);
        QApplication::processEvents();
        EXPECT_EQ(seen, std::vector<std::string>{"12\r\n5"});
        EXPECT_EQ(platform::splitCommit(f.w->control("EDIT1").text()), std::optional<std::string>("125"));
    }
    f.w->control("EDIT2").setText("3\n4\r\n5");
    EXPECT_EQ(f.w->control("EDIT2").text(), "3\n4\r\n5");
}

TEST(FormWindow, FocusEventsFromCodeWaitForTheRunningHandler)
{
    TestForm f;
    f.w->show();
    f.w->activateWindow();
    QApplication::setActiveWindow(f.w.get());
    QApplication::processEvents();
    f.record({"EDIT1_SETFOCUS", "EDIT1_KILLFOCUS", "EDIT2_SETFOCUS"});
    f.w->on("BUTTON1_ON", [&] {
        f.w->control("EDIT1").setFocus();
        f.w->control("EDIT2").setFocus();
        f.log.push_back("BUTTON1 end");
    });
    f.w->fire("BUTTON1_ON");
    EXPECT_EQ((std::vector<std::string>{"BUTTON1 end", "EDIT1_SETFOCUS", "EDIT1_KILLFOCUS", "EDIT2_SETFOCUS"}),
              f.log);
    EXPECT_TRUE(f.w->control("EDIT2").hasFocus());
    f.w->takeFocus();
    EXPECT_FALSE(f.w->control("EDIT2").hasFocus());
}

TEST(FormWindow, ProgramWritesRaiseNoEvents)
{
    TestForm f;
    f.record({"EDIT1_CHANGE", "LIST1_CLICK", "COMBO1_CHANGE", "RADIO1_ON", "RADIO2_ON", "CHECK1_ON", "BUTTON1_ON"});
    f.w->control("EDIT1").setText("abc");
    f.widget("EDIT1")->setFont(QFont("IPAGothic", 20));
    f.widget("EDIT1")->setStyleSheet("color: red");
    auto& list = f.w->control("LIST1");
    list.addItem("one");
    list.addItem("two");
    list.insertItem(0, "zero");
    list.setIndex(1);
    list.setItem(1, "ONE");
    list.removeItem(2);
    list.setIndex(-1);
    auto& combo = f.w->control("COMBO1");
    combo.setItems({"1", "2", "3"});
    combo.setIndex(2);
    combo.setText("1");
    f.w->control("RADIO1").setChecked(true);
    f.w->control("RADIO2").setChecked(true);
    f.w->control("CHECK1").setChecked(true);
    EXPECT_TRUE(f.log.empty());

    EXPECT_EQ(list.count(), 2);
    EXPECT_EQ(list.item(0), "zero");
    EXPECT_EQ(list.item(1), "ONE");
    EXPECT_EQ(combo.index(), 0);
    EXPECT_FALSE(f.w->control("RADIO1").checked());  // the group is exclusive
    EXPECT_TRUE(f.w->control("RADIO2").checked());
    f.w->control("RADIO2").setChecked(false);
    EXPECT_FALSE(f.w->control("RADIO2").checked());
}

TEST(FormWindow, UserActionsRaiseTheirEvents)
{
    TestForm f;
    bool stateInHandler = false;
    f.w->on("CHECK1_ON", [&] { stateInHandler = f.w->control("CHECK1").checked(); });
    f.record({"BUTTON1_ON", "RADIO2_ON", "COMBO1_CHANGE", "LIST1_CLICK", "LIST1_DBLCLICK"});
    static_cast<QAbstractButton*>(f.widget("BUTTON1"))->click();
    static_cast<QAbstractButton*>(f.widget("RADIO2"))->click();
    static_cast<QAbstractButton*>(f.widget("CHECK1"))->click();
    EXPECT_TRUE(stateInHandler);  // already reversed when the handler runs

    auto& combo = f.w->control("COMBO1");
    combo.setItems({"1", "2"});
    emit static_cast<QComboBox*>(f.widget("COMBO1"))->activated(1);

    auto& list = f.w->control("LIST1");
    list.setItems({"a", "b", "c"});
    f.w->show();
    auto* view = static_cast<QListView*>(f.widget("LIST1"));
    const QRect r1 = view->visualRect(view->model()->index(1, 0));
    TestForm::click(view->viewport(), r1.center());
    EXPECT_EQ(list.index(), 1);
    TestForm::click(view->viewport(), r1.center());  // the same row again
    EXPECT_EQ((std::vector<std::string>{"BUTTON1_ON", "RADIO2_ON", "COMBO1_CHANGE", "LIST1_CLICK", "LIST1_CLICK"}),
              f.log);
    EXPECT_EQ(list.text(), "b");
}

TEST(FormWindow, DoubleClickOnARowIsOneClickAndOneDoubleClick)
{
    TestForm f;
    f.record({"LIST1_CLICK", "LIST1_DBLCLICK"});
    f.w->control("LIST1").setItems({"a", "b"});
    f.w->show();
    auto* view = static_cast<QListView*>(f.widget("LIST1"));
    const QPointF p = view->visualRect(view->model()->index(0, 0)).center();
    auto send = [&](QEvent::Type t, Qt::MouseButtons held) {
        QMouseEvent e(t, p, view->viewport()->mapToGlobal(p), Qt::LeftButton, held, Qt::NoModifier);
        QApplication::sendEvent(view->viewport(), &e);
    };
    send(QEvent::MouseButtonPress, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    send(QEvent::MouseButtonDblClick, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, Qt::NoButton);
    EXPECT_EQ((std::vector<std::string>{"LIST1_CLICK", "LIST1_DBLCLICK"}), f.log);
}

// Only the user's acts select a row and raise the click, and the click
// handler reads the selection the act left: the row the user went to, or none
// when the act cleared it. The focus arriving in the list selects nothing.
TEST(FormWindow, AClickHandlerReadsTheSelectionTheUserMade)
{
    using Act = std::function<void(TestForm&, QListView*)>;
    const auto rowAt = [](QListView* v, int row) { return v->visualRect(v->model()->index(row, 0)).center(); };
    // Tab from the box before the list, as the keyboard moves the focus.
    const auto tabIn = [](TestForm& f, QListView* v) {
        f.widget("EDIT2")->setFocus(Qt::OtherFocusReason);
        TestForm::key(f.widget("EDIT2"), Qt::Key_Tab);
        ASSERT_TRUE(v->hasFocus());
    };
    struct Case {
        const char* name;
        int before;  // selected before, -1 none
        Act act;
        std::vector<int> seen;  // the selection each click event found
        int after;
    };
    const Case cases[] = {
        {"row 2 after row 5", 5, [&](TestForm&, QListView* v) { TestForm::click(v->viewport(), rowAt(v, 2)); }, {2}, 2},
        {"no row selected before", -1, [&](TestForm&, QListView* v) { TestForm::click(v->viewport(), rowAt(v, 3)); },
         {3}, 3},
        {"the same row again", 4, [&](TestForm&, QListView* v) { TestForm::click(v->viewport(), rowAt(v, 4)); }, {4}, 4},
        {"the Down key", 1,
         [](TestForm&, QListView* v) {
             v->setFocus();
             TestForm::key(v, Qt::Key_Down);
         },
         {2}, 2},
        {"Tab into the list", -1, tabIn, {}, -1},
        // Rows as the data list shows them, each beginning with a blank:
        // Space selects the row that has the focus, not the next row that
        // begins with the blank typed.
        {"Space after Tab", -1,
         [&](TestForm& f, QListView* v) {
             // The focus row stays where it was while the list scrolls away.
             v->selectionModel()->setCurrentIndex(v->model()->index(0, 0), QItemSelectionModel::NoUpdate);
             v->scrollToBottom();
             tabIn(f, v);
             ASSERT_FALSE(v->viewport()->rect().contains(v->visualRect(v->model()->index(0, 0))));
             TestForm::key(v, Qt::Key_Space, " ");
             // The row selected comes into view.
             EXPECT_TRUE(v->viewport()->rect().contains(v->visualRect(v->model()->index(0, 0))));
         },
         {0}, 0},
        {"Space, then Ctrl+Space", -1,
         [&](TestForm& f, QListView* v) {
             tabIn(f, v);
             TestForm::key(v, Qt::Key_Space, " ");
             TestForm::key(v, Qt::Key_Space, " ", Qt::ControlModifier);
         },
         {0, -1}, -1},
        {"Space on the selected row", 3,
         [&](TestForm&, QListView* v) {
             v->setFocus();
             TestForm::key(v, Qt::Key_Space, " ");
             TestForm::key(v, Qt::Key_Space, " ");
         },
         {}, 3},
        {"a letter key", -1,
         [&](TestForm& f, QListView* v) {
             tabIn(f, v);
             TestForm::key(v, Qt::Key_C, "c");
         },
         {}, -1},
        {"a press on the scroll bar's down arrow", -1,
         [](TestForm& f, QListView* v) {
             QScrollBar* bar = v->verticalScrollBar();
             ASSERT_TRUE(bar->isVisible());
             // The list kept the focus of a window behind another; the press
             // brings the window to the front, then the bar takes it.
             v->setFocus(Qt::MouseFocusReason);
             QApplication::setActiveWindow(nullptr);
             QApplication::setActiveWindow(f.w.get());
             TestForm::click(bar, QPoint(bar->width() / 2, bar->height() - 4));
             ASSERT_GT(bar->value(), 0);
         },
         {}, -1},
        {"the window coming back to the front", -1,
         [](TestForm&, QListView* v) {
             QFocusEvent in(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
             QApplication::sendEvent(v, &in);
         },
         {}, -1},
        {"a press below the last row", 1,
         [&](TestForm&, QListView* v) { TestForm::click(v->viewport(), QPoint(20, v->viewport()->height() - 3)); }, {-1},
         -1},
        {"a Ctrl+press on the selected row", 1,
         [&](TestForm&, QListView* v) { TestForm::click(v->viewport(), rowAt(v, 1), Qt::ControlModifier); }, {-1}, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm f;
        auto& list = f.w->control("LIST1");
        std::vector<int> seen;
        f.w->on("LIST1_CLICK", [&] { seen.push_back(list.index()); });
        // Enough rows to scroll, except where a press falls below the last;
        // rows begin with a letter (a0, b1, ...) where a key could search
        // for it, and with a blank, as the data list's do, where Space is
        // pressed.
        const bool below = std::string_view(c.name) == "a press below the last row";
        const bool blankLed = std::string_view(c.name).find("Space") != std::string_view::npos;
        std::vector<std::string> rows;
        for (int i = 0; i < (below ? 5 : 40); ++i)
            rows.push_back(blankLed ? "    " + std::to_string(i + 1) + " | " + std::to_string(i * 10)
                                    : std::string(1, char('a' + i % 26)) + std::to_string(i));
        list.setItems(rows);
        f.w->show();
        f.w->activateWindow();
        QApplication::setActiveWindow(f.w.get());
        auto* view = static_cast<QListView*>(f.widget("LIST1"));
        list.setIndex(c.before);
        list.setTopRow(0);
        c.act(f, view);
        EXPECT_EQ(seen, c.seen);
        EXPECT_EQ(list.index(), c.after);
    }
}

TEST(FormWindow, HandlersNeverNest)
{
    TestForm f;
    f.w->on("BUTTON1_ON", [&] {
        f.log.push_back("BUTTON1 begin");
        static_cast<QAbstractButton*>(f.widget("BUTTON2"))->click();
        f.w->fire("EDIT1_SETFOCUS");
        f.log.push_back("BUTTON1 end");
    });
    f.record({"BUTTON2_ON", "EDIT1_SETFOCUS"});
    f.w->fire("BUTTON1_ON");
    EXPECT_EQ((std::vector<std::string>{"BUTTON1 begin", "BUTTON1 end", "BUTTON2_ON", "EDIT1_SETFOCUS"}), f.log);
    EXPECT_FALSE(platform::handlerRunning());
}

TEST(FormWindow, FocusComingBackWithTheWindowIsNoFocusEvent)
{
    TestForm f;
    f.record({"EDIT1_SETFOCUS", "EDIT1_KILLFOCUS"});
    const std::pair<Qt::FocusReason, bool> cases[] = {
        {Qt::ActiveWindowFocusReason, false}, {Qt::PopupFocusReason, false}, {Qt::MouseFocusReason, true},
        {Qt::TabFocusReason, true},           {Qt::OtherFocusReason, true},
    };
    for (const auto& [why, raised] : cases) {
        f.log.clear();
        QFocusEvent in(QEvent::FocusIn, why), out(QEvent::FocusOut, why);
        QApplication::sendEvent(f.widget("EDIT1"), &in);
        QApplication::sendEvent(f.widget("EDIT1"), &out);
        EXPECT_EQ(f.log.size(), raised ? 2u : 0u) << why;
    }
}

// The focus a control takes while its window is behind another is a move,
// raised once: the user's move (a click into a window not yet in front
// again) at once, a move a handler made behind a box with the window's
// return unless the handler raised it itself. The control that had the focus
// getting it back is none.
TEST(FormWindow, AFocusTakenWhileTheWindowWasBehindArrivesWithTheWindow)
{
    struct Case {
        const char* name;
        const char* behind;      // the control given the focus while behind, or none
        bool programTellsIt;     // the program raises its focus event itself meanwhile
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"the control that had it", nullptr, false, {}},
        {"another control", "EDIT2", false, {"EDIT2_SETFOCUS"}},
        {"another control, already told", "EDIT2", true, {"EDIT2_SETFOCUS"}},
        {"the list", "LIST1", false, {"LIST1_SETFOCUS"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm f;
        f.w->show();
        f.w->activateWindow();
        QApplication::setActiveWindow(f.w.get());
        f.widget("EDIT1")->setFocus(Qt::MouseFocusReason);
        ASSERT_TRUE(f.widget("EDIT1")->hasFocus());
        f.record({"EDIT1_SETFOCUS", "EDIT2_SETFOCUS", "LIST1_SETFOCUS"});
        QApplication::setActiveWindow(nullptr);
        if (c.behind && c.programTellsIt) {
            // A handler moves the focus and raises its event itself.
            f.w->on("BUTTON2_ON", [&] {
                f.widget(c.behind)->setFocus(Qt::MouseFocusReason);
                f.w->fire(std::string(c.behind) + "_SETFOCUS");
            });
            f.w->fire("BUTTON2_ON");
            QApplication::processEvents();
        } else if (c.behind) {
            f.widget(c.behind)->setFocus(Qt::MouseFocusReason);
        }
        QApplication::setActiveWindow(f.w.get());
        QApplication::processEvents();
        EXPECT_TRUE(f.widget(c.behind ? c.behind : "EDIT1")->hasFocus());
        EXPECT_EQ(f.log, c.raised);
        // Behind and back again with no move: nothing more.
        f.log.clear();
        QApplication::setActiveWindow(nullptr);
        QApplication::setActiveWindow(f.w.get());
        QApplication::processEvents();
        EXPECT_TRUE(f.log.empty());
    }
}

// A window shown without coming to the front (no window manager activates
// it): a click straight into one of its boxes gives that box the focus, a
// move raised once, and the window coming to the front raises nothing more.
// With no click the window gives its first control the focus itself: no move.
TEST(FormWindow, AClickIntoAWindowNotYetInFrontArrivesWithTheWindow)
{
    struct Case {
        const char* name;
        const char* clicked;
        std::vector<std::string> raised;
    };
    const Case cases[] = {
        {"a click into a box", "EDIT2", {"EDIT2_SETFOCUS"}},
        {"a click into the list", "LIST1", {"LIST1_SETFOCUS"}},
        {"no click", nullptr, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm f;
        QApplication::setActiveWindow(nullptr);
        // Offscreen, the window comes to the front only once the events
        // after its showing are handled.
        f.w->show();
        ASSERT_FALSE(f.w->isActiveWindow());
        // The box EDIT1 is the first control that takes the focus: the one
        // the window gives it to itself.
        for (const char* b : {"BUTTON1", "BUTTON2"}) f.widget(b)->setFocusPolicy(Qt::NoFocus);
        f.record({"EDIT1_SETFOCUS", "EDIT2_SETFOCUS", "LIST1_SETFOCUS"});
        // The focus a press gives (a press sent to a widget gives none).
        if (c.clicked) f.widget(c.clicked)->setFocus(Qt::MouseFocusReason);
        QApplication::setActiveWindow(f.w.get());
        QApplication::processEvents();
        EXPECT_TRUE(f.widget(c.clicked ? c.clicked : "EDIT1")->hasFocus());
        EXPECT_EQ(f.log, c.raised);
    }
}

TEST(FormWindow, OpeningAWindowRunsItsStartAtOnce)
{
    TestForm opener, sub;
    opener.w->on("BUTTON1_ON", [&] {
        opener.log.push_back("BUTTON1 begin");
        sub.w->open();
        opener.log.push_back("BUTTON1 end");
    });
    sub.w->on("TESTFORM_START", [&] {
        opener.log.push_back(std::string("START visible=") + (sub.w->isVisible() ? "1" : "0"));
        sub.w->fire("BUTTON2_ON");  // still waits for the running handler
    });
    sub.w->on("BUTTON2_ON", [&] { opener.log.push_back("BUTTON2_ON"); });
    opener.w->fire("BUTTON1_ON");
    EXPECT_EQ((std::vector<std::string>{"BUTTON1 begin", "START visible=0", "BUTTON1 end", "BUTTON2_ON"}),
              opener.log);
    EXPECT_TRUE(sub.w->isVisible());
}

TEST(FormWindow, ErrorEndsOnlyTheHandler)
{
    TestForm f;
    std::string reported;
    f.harness.reportHandlerErrors([&](platform::FormWindow*, const std::string& m) { reported = m; });
    f.w->on("BUTTON1_ON", [&] {
        f.w->fire("BUTTON2_ON");
        throw std::runtime_error("disk full");
    });
    f.record({"BUTTON2_ON"});
    f.w->fire("BUTTON1_ON");
    EXPECT_EQ(reported, "disk full");
    EXPECT_EQ(f.log, std::vector<std::string>{"BUTTON2_ON"});
}

TEST(FormWindow, MouseOnTheWindowGivesClientCoordinates)
{
    TestForm f;
    std::vector<std::string> got;
    for (const char* n : {"TESTFORM_MOUSEDOWN", "TESTFORM_CLICK", "TESTFORM_MOUSEMOVE"})
        f.w->on(n, [&](Event& e) { got.push_back(e.name + " " + std::to_string(e.x) + "," + std::to_string(e.y)); });
    f.w->show();
    TestForm::click(f.w->clientWidget(), {300, 290});
    TestForm::click(f.widget("LABEL1"));  // a label's click is not the window's
    QMouseEvent move(QEvent::MouseMove, QPointF(12, 34), QPointF(12, 34), Qt::NoButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(f.w->clientWidget(), &move);
    EXPECT_EQ((std::vector<std::string>{"TESTFORM_MOUSEDOWN 300,290", "TESTFORM_CLICK 300,290",
                                        "TESTFORM_MOUSEMOVE 12,34"}),
              got);
}

// Switching the close box or keeping the window on top leaves a shown
// window as it is: the same native window, still in front, the focus where it
// was, and no focus event raised. A new native window would not be in front,
// and without a window manager nothing would bring it back.
TEST(FormWindow, AFlagSwitchedKeepsTheShownWindowInFront)
{
    struct Case {
        const char* name;
        std::function<void(platform::FormWindow&, bool)> set;
        Qt::WindowType flag;
    };
    const Case cases[] = {
        {"top-most", [](platform::FormWindow& w, bool on) { w.setTopMost(on); }, Qt::WindowStaysOnTopHint},
        {"close box", [](platform::FormWindow& w, bool on) { w.setCloseBoxEnabled(on); }, Qt::WindowCloseButtonHint},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TestForm f;
        f.w->show();
        QApplication::setActiveWindow(f.w.get());
        f.widget("EDIT1")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const WId native = f.w->winId();
        f.record({"EDIT1_SETFOCUS", "EDIT1_KILLFOCUS", "BUTTON1_SETFOCUS"});
        for (const bool on : {true, false, true}) {
            c.set(*f.w, on);
            QApplication::processEvents();
            EXPECT_EQ(bool(f.w->windowFlags() & c.flag), on);
            EXPECT_EQ(f.w->winId(), native);
            EXPECT_TRUE(f.w->isVisible());
            EXPECT_TRUE(f.w->isActiveWindow());
            EXPECT_TRUE(f.widget("EDIT1")->hasFocus());
        }
        EXPECT_TRUE(f.log.empty());
    }
}

TEST(FormWindow, QueryCloseCanRefuseAndUnloadSkipsIt)
{
    TestForm f;
    bool refuse = true;
    int asked = 0;
    f.w->on("TESTFORM_QUERYCLOSE", [&](Event& e) {
        ++asked;
        e.cancel = refuse;
    });
    f.w->show();
    EXPECT_FALSE(f.w->close());
    EXPECT_TRUE(f.w->isVisible());
    f.w->setCloseBoxEnabled(false);
    EXPECT_FALSE(f.w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(f.w->isVisible());
    EXPECT_FALSE(f.w->close());  // every route asks the handler
    EXPECT_EQ(asked, 2);
    f.w->unload();
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(asked, 2);
    f.w->setCloseBoxEnabled(true);
    EXPECT_TRUE(f.w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(f.w->isVisible());  // switching the box shows no hidden window

    f.w->show();
    refuse = false;
    EXPECT_TRUE(f.w->close());
    EXPECT_EQ(asked, 3);

    // A handler closing its own window is an unload, not a request.
    f.w->show();
    f.w->on("BUTTON1_ON", [&] { f.w->close(); });
    f.w->fire("BUTTON1_ON");
    EXPECT_FALSE(f.w->isVisible());
    EXPECT_EQ(asked, 3);
}

// A window left only by its own buttons offers no box on its frame, whether
// it was told so before it was first shown or while shown (then keeping its
// native window, its activation and its focus); minimised all the same, it
// comes back, where another window stays minimised.
TEST(FormWindow, AWindowLeftOnlyByItsOwnButtonsOffersNoBoxAndComesBackWhenMinimised)
{
    constexpr Qt::WindowFlags kBoxes = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    for (const bool whileShown : {false, true}) {
        SCOPED_TRACE(whileShown ? "told while shown" : "told before it was shown");
        TestForm f;
        if (!whileShown) f.w->leaveOnlyByOwnButtons();
        f.w->show();
        QApplication::setActiveWindow(f.w.get());
        f.widget("EDIT1")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const WId native = f.w->winId();
        if (whileShown) f.w->leaveOnlyByOwnButtons();
        QApplication::processEvents();
        EXPECT_TRUE(f.w->leftOnlyByOwnButtons());
        EXPECT_FALSE(f.w->closeBoxEnabled());
        EXPECT_EQ(f.w->windowFlags() & kBoxes, Qt::WindowFlags());
        EXPECT_EQ(f.w->windowHandle()->flags() & kBoxes, Qt::WindowFlags());
        EXPECT_TRUE(f.w->windowFlags() & Qt::WindowTitleHint);
        // The layer switched afterwards takes no box back.
        f.w->setTopMost(true);
        f.w->setTopMost(false);
        EXPECT_EQ(f.w->windowFlags() & kBoxes, Qt::WindowFlags());
        EXPECT_EQ(f.w->winId(), native);
        EXPECT_TRUE(f.w->isActiveWindow());
        EXPECT_TRUE(f.widget("EDIT1")->hasFocus());

        f.w->showMinimized();
        EXPECT_TRUE(korvel::testing::waitUntil([&] { return !f.w->isMinimized(); }));
        EXPECT_TRUE(f.w->isVisible());
    }
    TestForm other;
    other.w->show();
    other.w->showMinimized();
    for (int i = 0; i < 5; ++i) QApplication::processEvents();
    EXPECT_TRUE(other.w->isMinimized());
    EXPECT_NE(other.w->windowFlags() & kBoxes, Qt::WindowFlags());
}

// Each frame asks for its own boxes and never for a maximise box, whatever
// flags the window had; a window the user must answer comes back when a
// window manager minimises it all the same, a window beside the others
// stays minimised.
TEST(FormWindow, EachFrameAsksForItsOwnBoxesAndOnlyAWindowToAnswerComesBack)
{
    using Boxes = platform::FormWindow::FrameBoxes;
    constexpr Qt::WindowFlags kBoxes = Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;
    struct Case {
        const char* name;
        Boxes boxes;
        Qt::WindowFlags asked;
        bool comesBack;
    };
    const Case cases[] = {
        {"minimise and close", Boxes::MinimiseAndClose,
         Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint, false},
        {"close only", Boxes::CloseOnly, Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint, true},
    };
    for (const Case& c : cases)
        for (const bool whileShown : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (whileShown ? ", told while shown" : ", told before it was shown"));
            TestForm f;
            if (!whileShown) f.w->setFrameBoxes(c.boxes);
            f.w->show();
            QApplication::processEvents();
            if (whileShown) f.w->setFrameBoxes(c.boxes);
            EXPECT_EQ(f.w->windowFlags() & kBoxes, c.asked);
            EXPECT_EQ(f.w->windowHandle()->flags() & kBoxes, c.asked);
            EXPECT_EQ(f.w->keptInSight(), c.comesBack);
            EXPECT_FALSE(f.w->leftOnlyByOwnButtons());
            // The close box switched off and on again takes no other box.
            f.w->setCloseBoxEnabled(false);
            EXPECT_EQ(f.w->windowFlags() & kBoxes, c.asked & ~Qt::WindowCloseButtonHint);
            f.w->setCloseBoxEnabled(true);
            EXPECT_EQ(f.w->windowFlags() & kBoxes, c.asked);

            f.w->showMinimized();
            if (c.comesBack) {
                EXPECT_TRUE(korvel::testing::waitUntil([&] { return !f.w->isMinimized(); }));
            } else {
                for (int i = 0; i < 5; ++i) QApplication::processEvents();
                EXPECT_TRUE(f.w->isMinimized());
            }
            EXPECT_TRUE(f.w->isVisible());
        }
}

// A list draws its rows as a list of the stock settings draws them, in each
// face and size the forms give lists, a selected row included: what makes
// the rows quicker to draw changes no pixel of them.
TEST(FormWindow, ListRowsAreDrawnAsTheStockListDrawsThem)
{
    TestForm f;
    f.w->show();
    auto& list = f.w->control("LIST1");
    auto* stock = new QListView(f.w->clientWidget());
    stock->setGeometry(0, 40, 200, 200);
    stock->setUniformItemSizes(true);
    stock->setTextElideMode(Qt::ElideNone);
    stock->show();
    const std::vector<std::string> rows = {
        "     1 | 12.5       | -0        ", "    22 | 1234567890 | 1e-3      ", " 40000 | あいう     | ｱｲｳ       ",
        "     4 | １２３ＡＢ | 0.000     ", "本プログラムで扱える範囲を超えたデータがあります。(N)",
        "  「測定値」ー、。・（注）ﾃｽﾄ -- ~~ <<>>",  "相関が良くない場合(ｒ＜0.975)（濃度範囲が狭い場合）",
    };
    list.setItems(rows);
    QStringList texts;
    for (const std::string& r : rows) texts << QString::fromStdString(r);
    auto* model = new QStringListModel(texts, stock);
    stock->setModel(model);
    for (const auto& [face, px] : std::vector<std::pair<std::string, int>>{
             {"ＭＳ ゴシック", 16}, {"ＭＳ ゴシック", 10}, {"ＭＳ 明朝", 18}, {"ＭＳ Ｐゴシック", 14}}) {
        list.setFont(face, px);
        stock->setStyleSheet(f.widget("LIST1")->styleSheet());
        // The quicker way is still the one taken once the face is set.
        ASSERT_TRUE(f.widget("LIST1")->font().styleStrategy() & QFont::PreferNoShaping);
        for (const int selected : {-1, 2}) {
            list.setIndex(selected);
            stock->setCurrentIndex(selected < 0 ? QModelIndex() : model->index(selected));
            if (selected < 0) stock->selectionModel()->clear();
            QApplication::processEvents();
            EXPECT_TRUE(f.widget("LIST1")->grab().toImage() == stock->grab().toImage()) << face << " " << px;
        }
    }
}

// How fast it fills is bench_list_rows's to say.
TEST(FormWindow, ListTakes40000Rows)
{
    TestForm f;
    f.w->show();
    auto& list = f.w->control("LIST1");
    for (int i = 1; i <= 40000; ++i) list.addItem(std::to_string(i) + "  12.5  13.0");
    QApplication::processEvents();
    EXPECT_EQ(list.count(), 40000);
    EXPECT_EQ(list.item(39999), "40000  12.5  13.0");

    list.setTopRow(20000);
    QApplication::processEvents();
    EXPECT_EQ(list.topRow(), 20000);
    list.setIndex(39999);
    EXPECT_EQ(list.index(), 39999);
    list.clearSelection();
    EXPECT_EQ(list.index(), -1);

    std::vector<std::string> rows(40000, "x");
    list.setItems(rows);
    QApplication::processEvents();
    EXPECT_EQ(list.count(), 40000);
}

TEST(FormWindow, SelectionFromCodeKeepsTextAndRaisesNothing)
{
    TestForm f;
    f.record({"EDIT1_CHANGE"});
    auto& e = f.w->control("EDIT1");
    e.setText("12.5");
    e.selectAll();
    EXPECT_EQ(e.selectedText(), "12.5");
    e.clearSelection();
    EXPECT_EQ(e.selectedText(), "");
    EXPECT_EQ(e.text(), "12.5");
    EXPECT_TRUE(f.log.empty());
}

// A paste over a selection that leaves the text as it was raises no change,
// but where it puts in a character the files cannot hold, which only its
// handler can judge; a key typed over it does, the text being the user's.
// The program writing such a text, or restyling the box, raises nothing.
TEST(FormWindow, AnEditThatLeavesTheTextAsItWasIsAChangeOnlyForAKeyTypedOverItOrACharacterTheFilesCannotHold)
{
    TestForm f;
    f.w->show();
    auto& box = f.w->control("EDIT1");
    std::vector<std::string> putIn;
    f.w->on("EDIT1_CHANGE", [&] { putIn.push_back(box.textPutIn()); });
    struct Case {
        const char* text;
        bool pasted;
        bool changes;
    };
    const Case cases[] = {
        // A key typed over the same character selected is the user's edit.
        {"5", false, true},
        {"12.5", true, false},
        {"é", false, true},
        {"é", true, true},
        {"Naé", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.text) + (c.pasted ? " pasted" : " typed"));
        putIn.clear();
        box.setText(c.text);
        box.setText(c.text);
        f.widget("EDIT1")->setStyleSheet("font-size: 20px;");
        f.widget("EDIT1")->setStyleSheet({});
        EXPECT_TRUE(putIn.empty());

        korvel::testing::userClick(f.widget("EDIT1"), QPoint(5, 5));
        ASSERT_TRUE(f.widget("EDIT1")->hasFocus());
        TestForm::keyAtFocus(Qt::Key_A, QStringLiteral("\x01"), Qt::ControlModifier);
        if (c.pasted) {
            QGuiApplication::clipboard()->setText(QString::fromUtf8(c.text));
            TestForm::keyAtFocus(Qt::Key_V, {}, Qt::ControlModifier);
        } else {
            TestForm::typeAtFocus(QString::fromUtf8(c.text));
        }
        EXPECT_EQ(box.text(), c.text);
        EXPECT_EQ(putIn, c.changes ? std::vector<std::string>{c.text} : std::vector<std::string>{});
    }
}

// A text the program sets shows from its start, wherever the box was
// scrolled: the caret typed to the end of a long text, or the line an Enter
// opened, whose commit replaces the text inside the change handler. The
// caret put after the text for the keys to come (should a command fail)
// moves no view.
TEST(FormWindow, ATextSetShowsFromItsStart)
{
    TestForm f;
    f.w->show();
    auto* e = static_cast<QPlainTextEdit*>(f.widget("EDIT1"));
    const auto startInView = [e] {
        const QRect first = e->cursorRect(QTextCursor(e->document()));
        return e->viewport()->rect().contains(first.center()) && e->verticalScrollBar()->value() == 0;
    };
    const std::string longText = "Creatinine enzymatic method, mg/dL, serum";
    auto& box = f.w->control("EDIT1");
    std::string committed;  // what Enter puts back, as the program's commit does
    f.w->on("EDIT1_CHANGE", [&] {
        const std::string t = box.text();
        if (t.find("\r\n") == std::string::npos) return;
        box.setText(committed);
    });
    f.widget("EDIT1")->setFocus();
    for (const std::string& t : {longText, std::string("7")}) {
        SCOPED_TRACE(t);
        committed = t;
        box.setText("");
        TestForm::type(f.widget("EDIT1"), QString::fromStdString(longText));
        ASSERT_FALSE(startInView());
        box.setText(t);
        EXPECT_TRUE(startInView());
        box.caretToEnd();
        EXPECT_EQ(box.caret(), t.size());
        EXPECT_TRUE(startInView());

        box.setText("");
        TestForm::type(f.widget("EDIT1"), QString::fromStdString(longText));
        TestForm::key(f.widget("EDIT1"), Qt::Key_Return, "\r");
        EXPECT_EQ(box.text(), t);
        QApplication::processEvents();
        EXPECT_TRUE(startInView());
    }
}

// The program setting the text a box already holds leaves the box as setting
// any text does: the caret before it, nothing selected, nothing to undo,
// shown from its start, whatever the user or the program did to it since.
TEST(FormWindow, TheSameTextSetAgainLeavesTheBoxAsAnyTextSet)
{
    TestForm f;
    f.w->show();
    f.widget("EDIT1")->setFocus();
    auto* e = static_cast<QPlainTextEdit*>(f.widget("EDIT1"));
    auto& box = f.w->control("EDIT1");
    const std::string longText = "Creatinine enzymatic method, mg/dL, serum";
    struct Case {
        const char* what;
        std::function<void()> act;
    };
    const Case cases[] = {
        {"nothing", [] {}},
        {"the caret put at the end", [&] { box.caretToEnd(); }},
        {"all selected", [&] { box.selectAll(); }},
        {"a key typed and taken back", [&] {
             TestForm::type(f.widget("EDIT1"), "8");
             TestForm::key(f.widget("EDIT1"), Qt::Key_Backspace);
         }},
        {"scrolled by the keys", [&] { TestForm::key(f.widget("EDIT1"), Qt::Key_End); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        box.setText(longText);
        c.act();
        ASSERT_EQ(box.text(), longText);
        box.setText(longText);
        EXPECT_EQ(box.text(), longText);
        EXPECT_EQ(box.caret(), 0u);
        EXPECT_EQ(box.selectedText(), "");
        EXPECT_FALSE(e->document()->isUndoAvailable());
        EXPECT_EQ(e->horizontalScrollBar()->value(), e->horizontalScrollBar()->minimum());
        EXPECT_EQ(e->verticalScrollBar()->value(), 0);
    }
}

// A one-line box shows its text from its start once the user is done with
// it: after Enter, whose commit the change handler makes while the editor is
// still handling the key, and after a click on another box. The text stays
// on the box's one line however long it is.
TEST(FormWindow, AOneLineBoxShowsItsTextFromItsStartAfterEnterAndAfterAClickElsewhere)
{
    TestForm f;
    f.w->show();
    QApplication::setActiveWindow(f.w.get());
    auto* e = static_cast<QPlainTextEdit*>(f.widget("EDIT1"));
    auto& box = f.w->control("EDIT1");
    // As the program's boxes commit: the value back without the line break,
    // the caret after it for the keys to come.
    f.w->on("EDIT1_CHANGE", [&] {
        if (const auto t = platform::splitCommit(box.text())) {
            box.setText(*t);
            box.caretToEnd();
        }
    });
    const std::string longText = "Creatinine enzymatic method, mg/dL, serum";
    for (const std::string& t : {longText, std::string("12345.6789"), std::string("7")}) {
        SCOPED_TRACE(t);
        userClick(f.widget("EDIT1"));
        ASSERT_TRUE(e->hasFocus());
        TestForm::keyAtFocus(Qt::Key_A, "\x01", Qt::ControlModifier);
        TestForm::typeAtFocus(QString::fromStdString(t));
        TestForm::keyAtFocus(Qt::Key_Return, "\r");
        EXPECT_EQ(box.text(), t);
        EXPECT_EQ(e->document()->lineCount(), 1);
        EXPECT_TRUE(showsItsStart(e));
        QApplication::processEvents();
        EXPECT_TRUE(showsItsStart(e));

        // Typed, no Enter: the view follows the caret, then the click on the
        // other box brings the start back.
        TestForm::typeAtFocus(QString::fromStdString(longText));
        ASSERT_FALSE(showsItsStart(e));
        userClick(f.widget("EDIT2"));
        EXPECT_TRUE(f.widget("EDIT2")->hasFocus());
        EXPECT_TRUE(showsItsStart(e));
        EXPECT_EQ(e->document()->lineCount(), 1);
        // And the keys that come next follow the caret again.
        userClick(f.widget("EDIT1"));
        TestForm::keyAtFocus(Qt::Key_End);
        EXPECT_GT(e->horizontalScrollBar()->value(), 0);
        EXPECT_EQ(e->horizontalScrollBar()->value(), e->horizontalScrollBar()->maximum());
        box.setText("");
    }
}

// A box whose Enter moves the focus on (its change handler commits the value,
// puts it back as typed or rewritten, and gives another control the focus)
// shows no
// caret once the focus has gone: it looks as it does after any other move of
// the focus away from it.
TEST(FormWindow, ABoxLeftInsideItsOwnKeyShowsNoCaret)
{
    struct Case {
        const char* name;
        bool rewrite;  // the value goes back rewritten, not as typed
        const char* next;
    };
    for (const Case& c : {Case{"rewritten, next box", true, "EDIT2"}, Case{"as typed, next box", false, "EDIT2"},
                          Case{"rewritten, a button", true, "BUTTON1"}}) {
        SCOPED_TRACE(c.name);
        TestForm f;
        f.w->show();
        QApplication::setActiveWindow(f.w.get());
        auto& box = f.w->control("EDIT1");
        f.w->on("EDIT1_CHANGE", [&] {
            const auto t = platform::splitCommit(box.text());
            if (!t) return;
            box.setText(c.rewrite ? *t + ".0" : *t);
            f.w->control(c.next).setFocus();
        });
        userClick(f.widget("EDIT1"));
        ASSERT_TRUE(f.widget("EDIT1")->hasFocus());
        TestForm::typeAtFocus("-14");
        TestForm::keyAtFocus(Qt::Key_Return, "\r");
        ASSERT_TRUE(f.widget(c.next)->hasFocus());
        ASSERT_FALSE(f.widget("EDIT1")->hasFocus());
        const QImage left = f.widget("EDIT1")->grab().toImage();

        // The same box after a plain round of the focus through it.
        userClick(f.widget("EDIT1"));
        userClick(f.widget(c.next));
        ASSERT_FALSE(f.widget("EDIT1")->hasFocus());
        EXPECT_TRUE(left == f.widget("EDIT1")->grab().toImage());
    }
}

// A click gives a box the focus wherever in the box it lands: on its text,
// below the text line, on its frame; also after the box was scrolled (a long
// text or a line break typed and deleted, the wheel turned over it), whose
// view still stands on its line. The keys typed next go into the box.
TEST(FormWindow, AClickAnywhereInABoxGivesItTheFocus)
{
    TestForm f;
    f.w->show();
    QApplication::setActiveWindow(f.w.get());
    f.record({"TESTFORM_MOUSEDOWN", "EDIT1_SETFOCUS"});
    QWidget* edit = f.widget("EDIT1");
    auto* e = static_cast<QPlainTextEdit*>(edit);
    auto& box = f.w->control("EDIT1");
    // A line a little taller than the box's inside, as in the program's
    // boxes: the editor would let such a line scroll out at the top.
    edit->setStyleSheet(QStringLiteral("font-size: 21px;"));
    const auto typedAndDeleted = [&](const QString& before, const QString& after) {
        userClick(edit);
        TestForm::typeAtFocus(before);
        if (!after.isEmpty()) {
            TestForm::keyAtFocus(Qt::Key_Return, "\r");
            TestForm::typeAtFocus(after);
            ASSERT_EQ(e->document()->lineCount(), 2);
            ASSERT_EQ(e->verticalScrollBar()->value(), 1);  // the line the caret is on
        }
        TestForm::keyAtFocus(Qt::Key_A, "\x01", Qt::ControlModifier);
        TestForm::keyAtFocus(Qt::Key_Delete);
    };
    const std::pair<const char*, std::function<void()>> before[] = {
        {"nothing", [] {}},
        {"a long text typed and deleted",
         [&] { typedAndDeleted(QStringLiteral("12345678901234567890123456789"), {}); }},
        {"a line break typed and deleted", [&] { typedAndDeleted(QStringLiteral("1"), QStringLiteral("2")); }},
        {"the wheel turned",
         [&] {
             box.setText("12.5");
             const QPointF at(edit->mapTo(f.w.get(), QPoint(20, 8))), gp(edit->mapToGlobal(QPoint(20, 8)));
             QWheelEvent wheel(at, gp, QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                               false);
             QApplication::sendEvent(f.w->windowHandle(), &wheel);
             QApplication::processEvents();
             box.setText("");
         }},
    };
    const QPoint points[] = {{20, edit->height() / 2}, {20, edit->height() - 3}, {0, 0}, {edit->width() - 1, 5}};
    for (const QPoint p : points) {
        for (const auto& [what, act] : before) {
            SCOPED_TRACE(std::to_string(p.x()) + "," + std::to_string(p.y()) + ", before: " + what);
            box.setText("");
            act();
            ASSERT_EQ(box.text(), "");
            EXPECT_TRUE(showsItsStart(e));
            userClick(f.widget("EDIT2"));
            ASSERT_TRUE(f.widget("EDIT2")->hasFocus());
            f.log.clear();
            userClick(edit, p);
            EXPECT_TRUE(edit->hasFocus());
            EXPECT_EQ(f.log, std::vector<std::string>{"EDIT1_SETFOCUS"});
            TestForm::typeAtFocus(QStringLiteral("338"));
            EXPECT_EQ(box.text(), "338");
            EXPECT_TRUE(showsItsStart(e));
        }
    }
    // A click on the window beside the boxes is still the window's.
    f.log.clear();
    userClick(f.w->clientWidget(), {300, 300});
    EXPECT_EQ(f.log, std::vector<std::string>{"TESTFORM_MOUSEDOWN"});
    EXPECT_FALSE(edit->hasFocus());
}

TEST(FormWindow, DisplayOnlyBoxRefusesFocus)
{
    TestForm f;
    auto& e = f.w->control("EDIT2");
    e.setText("7");
    e.setDisplayOnly(true);
    EXPECT_EQ(f.widget("EDIT2")->focusPolicy(), Qt::NoFocus);
    TestForm::type(f.widget("EDIT2"), "9");
    EXPECT_EQ(e.text(), "7");
}

TEST(FormWindow, MenuCommandRaisesItsOnEvent)
{
    TestForm f;
    f.w->addMenuCommand("MODORU", "　戻る　");
    f.record({"MODORU_ON"});
    ASSERT_NE(f.w->menuBar(), nullptr);
    ASSERT_EQ(f.w->menuBar()->actions().size(), 1);
    EXPECT_EQ(f.w->menuBar()->actions()[0]->text(), "　戻る　");
    f.w->menuBar()->actions()[0]->trigger();
    EXPECT_EQ(f.log, std::vector<std::string>{"MODORU_ON"});
    EXPECT_EQ(f.w->clientSize(), QSize(420, 320));  // the bar sits above the client area
}

TEST(Timer, StartingARunningTimerDoesNotRestartIt)
{
    TestForm f;
    int ticks = 0;
    f.w->on("TIMER1_TIMER", [&] {
        ++ticks;
        f.w->timer("TIMER1").setEnabled(false);
    });
    auto& t = f.w->timer("TIMER1");
    t.setInterval(300);
    t.setEnabled(true);
    QThread::msleep(400);  // blocking, past the interval: the tick is due
    t.setEnabled(true);
    // The due tick comes in the next passes of events; a restart would hold
    // it back a whole interval.
    for (int pass = 0; pass < 10 && ticks == 0; ++pass) QCoreApplication::processEvents();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(t.enabled());
}

TEST(FormWindow, DisabledWindowTakesNoInputButItsOwnedWindowDoes)
{
    TestForm owner, sub;
    sub.w->setParent(owner.w.get(), Qt::Window);
    owner.record({"BUTTON1_ON", "TESTFORM_CLICK", "EDIT1_CHANGE"});
    sub.record({"BUTTON1_ON"});
    owner.w->show();
    sub.w->show();
    owner.w->setWindowEnabled(false);
    EXPECT_FALSE(owner.w->windowEnabled());
    EXPECT_TRUE(owner.widget("BUTTON1")->isEnabled());  // not greyed
    EXPECT_TRUE(sub.w->isEnabled());
    TestForm::click(owner.widget("BUTTON1"));
    TestForm::click(owner.w->clientWidget(), {300, 300});
    TestForm::type(owner.widget("EDIT1"), "1");
    EXPECT_TRUE(owner.log.empty());
    EXPECT_EQ(owner.w->control("EDIT1").text(), "");
    TestForm::click(sub.widget("BUTTON1"));
    EXPECT_EQ(sub.log, std::vector<std::string>{"BUTTON1_ON"});

    owner.w->setWindowEnabled(true);
    TestForm::click(owner.widget("BUTTON1"));
    EXPECT_EQ(owner.log, std::vector<std::string>{"BUTTON1_ON"});
    sub.w->setParent(nullptr);
}

// A handler name the form cannot raise is refused where it is written, so a
// misspelt name is no silent dead button; a known event without a handler
// stays silent.
TEST(FormWindow, UnknownEventNamesAreRefused)
{
    TestForm f;
    f.w->addMenuCommand("PRINT", "Print");
    for (const char* known : {"BUTTON1_ON", "EDIT1_CHANGE", "EDIT1_SETFOCUS", "EDIT1_KILLFOCUS", "LIST1_CLICK",
                              "LIST1_DBLCLICK", "TESTFORM_START", "TESTFORM_QUERYCLOSE", "TESTFORM_MOUSEMOVE",
                              "TESTFORM_RESIZE", "TIMER7_TIMER", "PRINT_ON"})
        EXPECT_NO_THROW(f.w->on(known, [] {})) << known;
    const char* unknown[] = {
        "BUTTON9_ON",      // no such control
        "BUTON1_ON",       // misspelt control
        "BUTTON1_CHNAGE",  // misspelt event
        "BUTTON1_START",   // a form event on a control
        "TESTFORM_ON",     // a control event on the form
        "FORM2_START",     // another form's event
        "BUTTON1",         // no event at all
        "PRINTER_ON",      // no such menu command
    };
    // Checked builds (the suite's unoptimised build, the sanitizer build) stop
    // at the name; an optimised build drops it with a warning and goes on.
#ifndef NDEBUG
    for (const char* name : unknown) {
        EXPECT_THROW(f.w->on(name, [] {}), std::logic_error) << name;
        EXPECT_FALSE(f.w->hasHandler(name)) << name;
        EXPECT_THROW(f.w->fire(name), std::logic_error) << name;
    }
#else
    static std::vector<std::string> warnings;
    warnings.clear();
    const QtMessageHandler previous =
        qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& m) {
            if (type == QtWarningMsg) warnings.push_back(m.toStdString());
        });
    for (const char* name : unknown) {
        bool ran = false;
        EXPECT_NO_THROW(f.w->on(name, [&ran] { ran = true; })) << name;
        EXPECT_FALSE(f.w->hasHandler(name)) << name;
        EXPECT_NO_THROW(f.w->fire(name)) << name;
        QCoreApplication::processEvents();
        EXPECT_FALSE(ran) << name;
    }
    qInstallMessageHandler(previous);
    ASSERT_EQ(warnings.size(), 2 * std::size(unknown));
    EXPECT_EQ(warnings.front(), "on: TESTFORM has no event BUTTON9_ON");
    EXPECT_EQ(warnings.back(), "fire: TESTFORM has no event PRINTER_ON");
#endif
    EXPECT_NO_THROW(f.w->fire("BUTTON2_ON"));  // known, no handler: nothing happens
}

// Whatever changes a list's rows gives it a revision no state of any list
// had before; reading the rows changes nothing.
TEST(FormWindow, EveryChangeOfAListsRowsIsANewRevision)
{
    TestForm f, g;
    auto& list = f.w->control("LIST1");
    auto& other = g.w->control("LIST1");
    std::vector<std::uint64_t> seen{list.revision()};
    const std::function<void()> changes[] = {
        [&] {
            list.setItems({"a", "b", "c"});
        },
        [&] {
            list.setItems({"a", "b", "c"});
        },  // the same rows again
        [&] { list.addItem("d"); },
        [&] { list.insertItem(0, "z"); },
        [&] { list.setItem(1, "A"); },
        [&] { list.removeItem(0); },
        [&] {
            other.setItems({"a", "b", "c"});
        },
        [&] { list.clear(); },
    };
    for (const auto& change : changes) {
        change();
        const std::uint64_t now = (&change == &changes[6]) ? other.revision() : list.revision();
        EXPECT_EQ(std::count(seen.begin(), seen.end(), now), 0);
        seen.push_back(now);
    }
    list.setItems({"x", "y"});
    const std::uint64_t r = list.revision();
    EXPECT_EQ(list.items(), (std::vector<std::string>{"x", "y"}));
    list.setIndex(1);
    list.setTopRow(1);
    EXPECT_EQ(list.revision(), r);
    EXPECT_EQ(f.w->control("COMBO1").revision(), 0u);
    EXPECT_TRUE(f.w->control("COMBO1").items().empty());
}

// A refill of as many rows changes the rows where they stand instead of
// laying the list out again; the user sees what a list filled afresh shows:
// the rows, the place it was scrolled to, no row selected or current, and the
// row the focus makes current when it comes back. A stock list, reset by
// each fill, is the reference, after a click on a row and after none.
TEST(FormWindow, ARefillOfAsManyRowsShowsWhatAFreshFillShows)
{
    TestForm f;
    f.w->show();
    auto& list = f.w->control("LIST1");
    auto* ours = static_cast<QListView*>(f.widget("LIST1"));
    QListView stock(f.w->clientWidget());
    stock.setGeometry(ours->geometry().translated(-200, 0));
    stock.setUniformItemSizes(true);
    stock.setTextElideMode(Qt::ElideNone);
    stock.setSelectionMode(QAbstractItemView::SingleSelection);
    stock.setStyleSheet(ours->styleSheet());
    stock.setFont(ours->font());
    QStringListModel model;
    stock.setModel(&model);
    stock.show();
    stock.raise();

    const auto rows = [](int changedRow, const char* with) {
        std::vector<std::string> r;
        for (int i = 1; i <= 300; ++i) r.push_back("row " + std::to_string(1000 + i) + "  12.5  13.0");
        if (changedRow >= 0) r[static_cast<size_t>(changedRow)] = with;
        return r;
    };
    const auto fillStock = [&](const std::vector<std::string>& r) {
        QStringList l;
        for (const std::string& s : r) l << QString::fromStdString(s);
        model.setStringList(l);  // a reset
    };
    const auto sameToTheUser = [&](const char* when) {
        SCOPED_TRACE(when);
        QApplication::processEvents();
        EXPECT_EQ(ours->verticalScrollBar()->value(), stock.verticalScrollBar()->value());
        EXPECT_EQ(ours->horizontalScrollBar()->maximum(), stock.horizontalScrollBar()->maximum());
        EXPECT_EQ(ours->currentIndex().row(), stock.currentIndex().row());
        EXPECT_EQ(list.index(), stock.selectionModel()->selectedRows().isEmpty()
                                    ? -1
                                    : stock.selectionModel()->selectedRows().first().row());
        EXPECT_TRUE(ours->grab().toImage() == stock.grab().toImage());
    };
    struct Case {
        int top;
        int clicked;  // the row clicked before the refill, or none
        int changedRow;
        const char* with;
        bool byWriter;
        bool inParts = false;  // the writer's rows in parts on threads of their own, the last part first
    };
    const Case cases[] = {
        {0, -1, -1, "", false},
        {150, 152, -1, "", true},
        {150, 151, 151, "a wider row than any row before it", false},
        {290, 295, 10, "x", true},
        {40, 41, 299, "the last row, wider than the others", true},
        {40, 41, 299, "r", false},
        {150, 152, 10, "a row near the start, wider than any", true, true},
        {40, 41, 299, "the last row, wider, in parts", true, true},
        {290, 295, 298, "y", true, true},
    };
    const platform::RowParts threeThreads = [](std::size_t n,
                                                const std::function<void(std::size_t, std::size_t)>& body) {
        const std::size_t cuts[] = {0, n / 7, n / 2, n};
        std::vector<std::thread> parts;
        for (int k = 2; k >= 0; --k) parts.emplace_back(body, cuts[k], cuts[k + 1]);
        for (std::thread& t : parts) t.join();
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.top);
        SCOPED_TRACE(c.changedRow);
        list.setItems(rows(-1, ""));
        fillStock(rows(-1, ""));
        for (QListView* v : {ours, &stock}) {
            v->scrollTo(v->model()->index(c.top, 0), QAbstractItemView::PositionAtTop);
            if (c.clicked >= 0) {
                QApplication::processEvents();
                userClick(v->viewport(), v->visualRect(v->model()->index(c.clicked, 0)).center());
            }
        }
        // Each click took the focus to its list: neither keeps it.
        ours->clearFocus();
        stock.clearFocus();
        sameToTheUser("before");
        const std::vector<std::string> now = rows(c.changedRow, c.with);
        const std::uint64_t before = list.revision();
        if (c.byWriter)
            list.setItems(
                now.size(), [&](std::size_t i, std::string& row) { row += now[i]; },
                c.inParts ? threeThreads : platform::RowParts{});
        else list.setItems(now);
        fillStock(now);
        EXPECT_EQ(list.items(), now);
        EXPECT_NE(list.revision(), before);
        sameToTheUser("refilled");
        // The focus coming to each by Tab.
        QApplication::setActiveWindow(ours->window());
        for (QListView* v : {ours, &stock}) {
            v->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        ours->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        EXPECT_EQ(ours->currentIndex().row(), stock.currentIndex().row());
        ours->clearFocus();
        stock.clearFocus();
    }
}

// Rows written in place are the list's rows whatever it held before: fewer,
// more, longer; the selection goes as with any refill, and a writer that
// fails leaves an empty list rather than half of one.
TEST(FormWindow, RowsWrittenInPlaceReplaceWhatTheListHeld)
{
    TestForm f;
    auto& list = f.w->control("LIST1");
    list.setItems({"a long first row", "b", "c"});
    list.setIndex(2);
    const std::uint64_t before = list.revision();
    const auto fill = [&](std::vector<std::string> want) {
        list.setItems(want.size(), [&](std::size_t i, std::string& row) { row += want[i]; });
        EXPECT_EQ(list.items(), want);
    };
    fill({"x", "yy"});
    EXPECT_EQ(list.index(), -1);
    EXPECT_NE(list.revision(), before);
    fill({"1", "2", "3", "4"});
    fill({});
    list.setItems({"kept?"});
    EXPECT_THROW(list.setItems(3,
                               [](std::size_t i, std::string& row) {
                                   if (i == 1) throw std::runtime_error("no room");
                                   row = "r";
                               }),
                 std::runtime_error);
    EXPECT_EQ(list.count(), 0);
    f.w->control("COMBO1").setItems(2, [](std::size_t, std::string& row) { row = "never"; });
    EXPECT_EQ(f.w->control("COMBO1").count(), 0);
}

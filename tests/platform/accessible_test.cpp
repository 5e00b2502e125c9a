// The controls as assistive technology reaches them through their accessible
// interfaces, and the one rule for a window that takes no input: whatever way
// an action comes in, no handler of the window runs.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QCoreApplication>

#include "platform/busy_pointer.h"
#include "platform/long_work.h"
#include "test_form.h"

namespace {

using Action = QAccessibleActionInterface;

QAccessibleInterface* acc(TestForm& f, const char* name)
{
    return QAccessible::queryAccessibleInterface(f.widget(name));
}
QStringList actions(TestForm& f, const char* name) { return acc(f, name)->actionInterface()->actionNames(); }
void act(TestForm& f, const char* name, const QString& action) { acc(f, name)->actionInterface()->doAction(action); }
void settle()
{
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// Every control the form has, with the events its user actions raise.
const char* const kRecorded[] = {"BUTTON1_ON",   "BUTTON2_ON",    "RADIO1_ON",   "RADIO2_ON",     "CHECK1_ON",
                                 "EDIT1_CHANGE", "COMBO1_CHANGE", "LIST1_CLICK", "LIST1_DBLCLICK"};

void recordAll(TestForm& f)
{
    for (const char* e : kRecorded) f.w->on(e, [&f, n = std::string(e)] { f.log.push_back(n); });
}

void fill(TestForm& f)
{
    f.w->control("LIST1").setItems({"row 1", "row 2", "row 3"});
    f.w->control("COMBO1").setItems({"a", "b", "c"});
    f.w->control("COMBO1").setIndex(0);
}

TEST(Accessible, ControlsShowTheirRoleCaptionAndText)
{
    TestForm f;
    fill(f);
    f.w->show();
    f.w->control("EDIT1").setText("12.5");
    struct Row {
        const char* name;
        QAccessible::Role role;
        QString caption;
    } rows[] = {
        {"BUTTON1", QAccessible::PushButton, "OK"}, {"RADIO1", QAccessible::RadioButton, "A"},
        {"CHECK1", QAccessible::CheckBox, "C"},     {"LABEL1", QAccessible::StaticText, "label"},
        {"EDIT1", QAccessible::EditableText, ""},   {"LIST1", QAccessible::List, ""},
        {"COMBO1", QAccessible::ComboBox, ""},      {"PICTURE1", QAccessible::Graphic, ""},
    };
    for (const Row& r : rows) {
        QAccessibleInterface* i = acc(f, r.name);
        ASSERT_NE(i, nullptr) << r.name;
        EXPECT_EQ(i->role(), r.role) << r.name;
        EXPECT_EQ(i->text(QAccessible::Name), r.caption) << r.name;
        EXPECT_FALSE(i->state().disabled) << r.name;
    }
    QAccessibleTextInterface* t = acc(f, "EDIT1")->textInterface();
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->text(0, t->characterCount()), "12.5");
    EXPECT_EQ(acc(f, "EDIT1")->text(QAccessible::Value), "12.5");
    EXPECT_EQ(acc(f, "COMBO1")->text(QAccessible::Value), "a");
    QAccessibleInterface* list = acc(f, "LIST1");
    ASSERT_EQ(list->childCount(), 3);
    EXPECT_EQ(list->child(1)->text(QAccessible::Name), "row 2");
    EXPECT_EQ(list->child(1)->role(), QAccessible::ListItem);
    EXPECT_EQ(list->indexOfChild(list->child(2)), 2);
    EXPECT_EQ(list->child(1)->parent(), list);
    f.w->control("CHECK1").setChecked(true);
    EXPECT_TRUE(acc(f, "CHECK1")->state().checked);
    EXPECT_TRUE(acc(f, "CHECK1")->state().checkable);
}

// Each action does what a click or a key does, once, after the call returns.
TEST(Accessible, ActionsRaiseTheEventsOfAClickOrAKey)
{
    TestForm f;
    fill(f);
    recordAll(f);
    f.w->show();

    EXPECT_TRUE(actions(f, "BUTTON1").contains(Action::pressAction()));
    act(f, "BUTTON1", Action::pressAction());
    EXPECT_TRUE(f.log.empty());  // not inside the call
    settle();
    EXPECT_EQ(f.log, std::vector<std::string>{"BUTTON1_ON"});

    // The box changes and its event comes once, by either action.
    f.log.clear();
    act(f, "CHECK1", Action::toggleAction());
    settle();
    EXPECT_TRUE(f.w->control("CHECK1").checked());
    act(f, "CHECK1", Action::pressAction());
    settle();
    EXPECT_FALSE(f.w->control("CHECK1").checked());
    act(f, "RADIO2", Action::toggleAction());
    settle();
    EXPECT_TRUE(f.w->control("RADIO2").checked());
    EXPECT_EQ(f.log, (std::vector<std::string>{"CHECK1_ON", "CHECK1_ON", "RADIO2_ON"}));
    // What the program sets raises nothing, and the bus sees it.
    f.log.clear();
    f.w->control("RADIO1").setChecked(true);
    f.w->control("CHECK1").setChecked(true);
    settle();
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(acc(f, "RADIO1")->state().checked);
    EXPECT_FALSE(acc(f, "RADIO2")->state().checked);

    // Text written through the bus is typed text.
    f.log.clear();
    QAccessibleEditableTextInterface* e = acc(f, "EDIT1")->editableTextInterface();
    ASSERT_NE(e, nullptr);
    e->insertText(0, "7\n");
    EXPECT_EQ(f.w->control("EDIT1").text(), "7\r\n");
    settle();
    EXPECT_EQ(f.log, std::vector<std::string>{"EDIT1_CHANGE"});
    f.w->control("EDIT2").setDisplayOnly(true);
    acc(f, "EDIT2")->editableTextInterface()->insertText(0, "1");
    EXPECT_EQ(f.w->control("EDIT2").text(), "");

    // A row is chosen as a click chooses it; the choice of a closed drop-down
    // moves as the arrow keys move it.
    f.log.clear();
    QAccessibleInterface* row = acc(f, "LIST1")->child(2);
    row->actionInterface()->doAction(Action::pressAction());
    settle();
    EXPECT_EQ(f.w->control("LIST1").index(), 2);
    row->actionInterface()->doAction(QStringLiteral("Activate"));
    settle();
    act(f, "COMBO1", Action::increaseAction());
    settle();
    EXPECT_EQ(f.w->control("COMBO1").index(), 1);
    act(f, "COMBO1", Action::decreaseAction());
    act(f, "COMBO1", Action::decreaseAction());
    settle();
    EXPECT_EQ(f.w->control("COMBO1").index(), 0);
    EXPECT_EQ(f.log, (std::vector<std::string>{"LIST1_CLICK", "LIST1_CLICK", "LIST1_DBLCLICK", "COMBO1_CHANGE",
                                               "COMBO1_CHANGE"}));
    // A disabled control offers nothing, nor one out of sight.
    f.w->control("BUTTON2").setEnabled(false);
    EXPECT_TRUE(actions(f, "BUTTON2").isEmpty());
    EXPECT_TRUE(acc(f, "BUTTON2")->state().disabled);
    f.w->hide();
    EXPECT_TRUE(actions(f, "BUTTON1").isEmpty());
    act(f, "BUTTON1", Action::pressAction());
    settle();
    ASSERT_FALSE(f.log.empty());
    EXPECT_EQ(f.log.back(), "COMBO1_CHANGE");
}

// Disabled, busy, held back by a long command, or under a modal box: the
// controls say so, offer no action, and nothing reaches a handler, neither
// from the bus nor from clicks posted or queued meanwhile. Events the program
// raises itself still run.
TEST(Accessible, AWindowThatTakesNoInputRunsNoHandler)
{
    struct Way {
        const char* what;
        std::function<std::function<void()>(TestForm&)> hold;  // returns the release
    } ways[] = {
        {"disabled",
         [](TestForm& f) {
             f.w->setWindowEnabled(false);
             return std::function<void()>([&f] { f.w->setWindowEnabled(true); });
         }},
        {"busy",
         [](TestForm& f) {
             auto busy = std::make_shared<platform::BusyPointer>(*f.w);
             return std::function<void()>([busy] { busy->release(); });
         }},
        {"long command",
         [](TestForm&) {
             auto work = std::make_shared<std::optional<platform::LongWork>>(std::in_place);
             return std::function<void()>([work] { work->reset(); });
         }},
    };
    for (const Way& way : ways) {
        TestForm f;
        fill(f);
        recordAll(f);
        f.w->show();
        const std::function<void()> release = way.hold(f);
        EXPECT_FALSE(f.w->takesInput()) << way.what;
        for (const char* n : {"BUTTON1", "RADIO2", "CHECK1", "EDIT1", "LIST1", "COMBO1", "LABEL1"}) {
            EXPECT_TRUE(acc(f, n)->state().disabled) << way.what << " " << n;
            EXPECT_TRUE(actions(f, n).isEmpty()) << way.what << " " << n;
            for (const QString& a : {Action::pressAction(), Action::toggleAction(), Action::increaseAction(),
                                     Action::showMenuAction(), Action::setFocusAction()})
                act(f, n, a);
        }
        acc(f, "LIST1")->child(1)->actionInterface()->doAction(Action::pressAction());
        acc(f, "EDIT1")->editableTextInterface()->insertText(0, "5");
        for (const char* n : {"BUTTON1", "RADIO2", "CHECK1"}) {
            QWidget* b = f.widget(n);
            QMetaObject::invokeMethod(static_cast<QAbstractButton*>(b), &QAbstractButton::click,
                                      Qt::QueuedConnection);
            const QPointF at(3, 3);
            QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonPress, at, b->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
            QCoreApplication::postEvent(b, new QMouseEvent(QEvent::MouseButtonRelease, at, b->mapToGlobal(at),
                                                           Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        }
        settle();
        EXPECT_TRUE(f.log.empty()) << way.what << ": " << ::testing::PrintToString(f.log);
        // The boxes, the text, the row and the choice are as they were.
        EXPECT_FALSE(f.w->control("CHECK1").checked()) << way.what;
        EXPECT_FALSE(f.w->control("RADIO2").checked()) << way.what;
        EXPECT_EQ(f.w->control("EDIT1").text(), "") << way.what;
        EXPECT_EQ(f.w->control("LIST1").index(), -1) << way.what;
        EXPECT_EQ(f.w->control("COMBO1").index(), 0) << way.what;
        // The program's own events go on.
        f.w->fire("BUTTON2_ON");
        EXPECT_EQ(f.log, std::vector<std::string>{"BUTTON2_ON"}) << way.what;

        release();
        EXPECT_TRUE(f.w->takesInput()) << way.what;
        f.log.clear();
        act(f, "BUTTON1", Action::pressAction());
        settle();
        EXPECT_EQ(f.log, std::vector<std::string>{"BUTTON1_ON"}) << way.what;
    }
}

// A click that waits behind a running handler finds the window as that
// handler leaves it.
TEST(Accessible, AClickWaitingBehindAHandlerThatDisablesTheWindowIsDropped)
{
    TestForm f;
    f.record({"BUTTON2_ON", "EDIT1_SETFOCUS"});
    f.w->on("BUTTON1_ON", [&] {
        static_cast<QAbstractButton*>(f.widget("BUTTON2"))->click();  // queued behind this handler
        f.w->fire("EDIT1_SETFOCUS");                                  // the program's own
        f.w->setWindowEnabled(false);
    });
    f.w->fire("BUTTON1_ON");
    EXPECT_EQ(f.log, std::vector<std::string>{"EDIT1_SETFOCUS"});
}

TEST(Accessible, AModalBoxHoldsBackTheWindowsBehindIt)
{
    TestForm f;
    recordAll(f);
    f.w->show();
    QWidget box;
    box.setWindowModality(Qt::ApplicationModal);
    box.show();
    EXPECT_FALSE(f.w->takesInput());
    act(f, "BUTTON1", Action::pressAction());
    settle();
    box.hide();
    settle();
    EXPECT_TRUE(f.log.empty());
    EXPECT_TRUE(f.w->takesInput());
}

}  // namespace

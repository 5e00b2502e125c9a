// Every window as a screen-reader or switch user meets it: each control is
// reached through its accessible interface alone. An enabled button has a
// press action that runs its handler; a check box or radio button toggled
// through the bus changes and raises its event once, and once only, while
// what the program sets raises none; a text box shows its text; what is
// disabled says so and offers nothing.
#include <QScreen>

#include "access_fixture.h"

namespace korvel::testing {

using records::WindowRegistry;
namespace {

using Action = QAccessibleActionInterface;

// Declared ahead because Reach holds a function taking the fixture by reference, while the fixture
// itself takes Reach as its parameter type.
class EveryControl;

// One test case: the expected form name, which also becomes the case's name in the test output,
// and the function that brings the window up.
struct Reach {
    const char* form;
    // A plain function pointer, so a lambda in the table can capture nothing. Whatever it needs
    // comes from the fixture passed in when the test body runs.
    platform::FormWindow& (*open)(EveryControl&);
};

// The openers are public because the lambdas of kWindows call them from outside the class.
class EveryControl : public AccessFixture, public ::testing::WithParamInterface<Reach> {
public:
    // Turns a registry member into this test's own slot. The table is built without a session, so
    // it can name the member but not the slot.
    QPointer<platform::FormWindow>& slot(QPointer<platform::FormWindow> WindowRegistry::*which)
    {
        return s.windows.*which;
    }
    platform::FormWindow& main() { return *w; }
    platform::FormWindow& graph() { return openGraph(); }
    platform::FormWindow& preview()
    {
        raiseOn(openGraph(), "BUTTON19_ON");
        return window(s.windows.FORM12_OBJECT, "FORM12");
    }
    // Goes through the graph window and its preview, so FORM2 and FORM12 are already open when
    // FORM13 comes up.
    platform::FormWindow& titles()
    {
        raiseOn(preview(), "BUTTON60_ON");
        return window(s.windows.FORM13_OBJECT, "FORM13");
    }
    platform::FormWindow& evaluation() { return openEvaluation(); }
    platform::FormWindow& evalPreview()
    {
        raiseOn(evaluation(), "BUTTON22_ON");
        return window(s.windows.FORM14_OBJECT, "FORM14");
    }
    // The slot comes in by reference and is usually still null at the call. It is read only after
    // the handler has run, and window() throws with the button's name if it is still empty.
    platform::FormWindow& accuracy(const char* button, QPointer<platform::FormWindow>& slot)
    {
        platform::FormWindow& f = evaluation();
        f.control(button).setEnabled(true);
        // Set after evaluation(), which scripts an answer list of its own and would overwrite this
        // one.
        platform::dialogScript().answers = {platform::Answer::Yes};
        raiseOn(f, std::string(button) + "_ON");
        return window(slot, button);
    }
    platform::FormWindow& fromMain(const char* button, QPointer<platform::FormWindow>& slot)
    {
        raiseOn(*w, std::string(button) + "_ON");
        return window(slot, button);
    }
};

const Reach kWindows[] = {
    {"MAINFORM", [](EveryControl& t) -> platform::FormWindow& { return t.main(); }},
    {"FORM2", [](EveryControl& t) -> platform::FormWindow& { return t.graph(); }},
    {"FORM12", [](EveryControl& t) -> platform::FormWindow& { return t.preview(); }},
    {"FORM13", [](EveryControl& t) -> platform::FormWindow& { return t.titles(); }},
    {"FORM3", [](EveryControl& t) -> platform::FormWindow& { return t.evaluation(); }},
    {"FORM14", [](EveryControl& t) -> platform::FormWindow& { return t.evalPreview(); }},
    {"FORM7",
     [](EveryControl& t) -> platform::FormWindow& {
         return t.accuracy("BUTTON72", t.slot(&WindowRegistry::FORM7_OBJECT));
     }},
    {"FORM8",
     [](EveryControl& t) -> platform::FormWindow& {
         return t.accuracy("BUTTON36", t.slot(&WindowRegistry::FORM8_OBJECT));
     }},
    {"FORM6",
     [](EveryControl& t) -> platform::FormWindow& {
         return t.fromMain("BUTTON31", t.slot(&WindowRegistry::FORM6_OBJECT));
     }},
    {"FORM9",
     [](EveryControl& t) -> platform::FormWindow& {
         return t.fromMain("BUTTON16", t.slot(&WindowRegistry::FORM9_OBJECT));
     }},
};

// "\r\n" as the text interface shows a line break.
QString shown(const std::string& programText) { return QString::fromStdString(programText).replace("\r\n", "\n"); }

// Works in two passes: the first swaps the handlers for counters, the second operates the controls
// and compares each one's accessible interface with the program's view of it.
TEST_P(EveryControl, IsOperableThroughTheAccessibilityBus)
{
    platform::FormWindow& f = GetParam().open(*this);
    ASSERT_EQ(f.formName(), GetParam().form);
    // A window that takes no input reports its controls as disabled, which would upset the
    // comparison with enabled() below.
    ASSERT_TRUE(f.takesInput());
    std::map<std::string, int> ran;
    for (const std::string& name : f.controlNames()) {
        const platform::Kind k = f.control(name).kind();
        // The counter replaces the real handler, so a press opens or closes nothing and the loop
        // can go on to the next control of the same window.
        if (k == platform::Kind::Button || k == platform::Kind::Check || k == platform::Kind::Radio)
            f.on(name + "_ON", [&ran, name] { ++ran[name]; });
    }

    int buttons = 0, boxes = 0;
    for (const std::string& name : f.controlNames()) {
        platform::Control& c = f.control(name);
        QAccessibleInterface* i = accessible(f, name);
        ASSERT_NE(i, nullptr) << name;
        ASSERT_TRUE(i->isValid()) << name;
        // A hidden control needs a valid interface and nothing more.
        if (!c.visible()) continue;
        EXPECT_EQ(i->state().disabled, !c.enabled()) << name;
        const QStringList actions = actionsOf(f, name);
        if (!c.enabled()) {
            EXPECT_TRUE(actions.isEmpty()) << name;
            continue;
        }
        switch (c.kind()) {
        case platform::Kind::Button:
            ++buttons;
            // The ampersand that marks a shortcut key in a caption is not part of the accessible
            // name: "&Print" is expected as "Print".
            EXPECT_EQ(i->text(QAccessible::Name), QString::fromStdString(c.text()).remove('&')) << name;
            ASSERT_TRUE(actions.contains(Action::pressAction())) << name;
            doAction(f, name, Action::pressAction());
            settle();
            EXPECT_EQ(ran[name], 1) << name;
            break;
        case platform::Kind::Check:
        case platform::Kind::Radio: {
            ++boxes;
            const bool before = c.checked();
            ASSERT_TRUE(actions.contains(Action::toggleAction())) << name;
            doAction(f, name, Action::toggleAction());
            settle();
            EXPECT_EQ(ran[name], 1) << name;
            // A check box flips, so one that was ticked must end unticked. A radio ends on
            // whatever it was before, and its event is expected even if it was on already.
            EXPECT_EQ(c.checked(), c.kind() == platform::Kind::Radio ? true : !before) << name;
            EXPECT_EQ(i->state().checked, c.checked()) << name;
            // Puts the old state back from the program's side; the count must stay at 1 from the
            // toggle above.
            c.setChecked(before);
            settle();
            EXPECT_EQ(ran[name], 1) << name << ": the program's own change raised the event";
            break;
        }
        case platform::Kind::Edit: {
            QAccessibleTextInterface* t = i->textInterface();
            ASSERT_NE(t, nullptr) << name;
            EXPECT_EQ(t->text(0, t->characterCount()), shown(c.text())) << name;
            EXPECT_EQ(i->text(QAccessible::Value), shown(c.text())) << name;
            break;
        }
        case platform::Kind::Label:
            EXPECT_EQ(i->text(QAccessible::Name), QString::fromStdString(c.text()).remove('&')) << name;
            break;
        case platform::Kind::List:
            // Fatal on a mismatch, because the loop below dereferences the child of every row.
            ASSERT_EQ(i->childCount(), c.count()) << name;
            for (int row = 0; row < c.count(); ++row)
                EXPECT_EQ(i->child(row)->text(QAccessible::Name), QString::fromStdString(c.item(row))) << name;
            break;
        case platform::Kind::Combo:
            EXPECT_EQ(i->text(QAccessible::Value), QString::fromStdString(c.text())) << name;
            break;
        case platform::Kind::Picture: break;
        }
    }
    RecordProperty("buttons", buttons);
    RecordProperty("boxes", boxes);
}

// Without a window manager a window without a place of its own would open at
// the desktop's corner; the preview opens over the main window that owns it
// and the title window over the preview whose page it edits.
TEST_F(AccessFixture, PreviewAndTitleWindowsOpenCentredOnTheirOwners)
{
    // Moved off the desktop's corner, so that a window opened at the corner is not mistaken for a
    // centred one.
    w->move(120, 80);
    w->show();
    raiseOn(openGraph(), "BUTTON19_ON");
    platform::FormWindow& preview = window(s.windows.FORM12_OBJECT, "FORM12");
    raiseOn(preview, "BUTTON60_ON");
    platform::FormWindow& title = window(s.windows.FORM13_OBJECT, "FORM13");
    // The preview is measured against the main window, although the graph window's button opens
    // it.
    for (auto [owned, owner] : {std::pair<platform::FormWindow*, QWidget*>{&preview, w.get()}, {&title, &preview}}) {
        // Centred on the owner (frames aside), as far as the screen leaves room.
        const QRect room = owner->screen()->availableGeometry();
        QRect want(QPoint(), owned->frameGeometry().size());
        want.moveCenter(owner->frameGeometry().center());
        // QRect::right() is left + width - 1, hence the + 1. In a room from 0 to 1279, a window
        // 400 wide may start at 880 at most. One 1400 wide would give -120, and the max lifts that
        // to 0, since std::clamp needs an upper bound no lower than its lower one.
        want.moveLeft(std::clamp(want.left(), room.left(), std::max(room.left(), room.right() + 1 - want.width())));
        want.moveTop(std::clamp(want.top(), room.top(), std::max(room.top(), room.bottom() + 1 - want.height())));
        const QPoint off = owned->frameGeometry().topLeft() - want.topLeft();
        // The horizontal and vertical offsets are added: 3 and 5 pass, 5 and 5 do not.
        EXPECT_LE(off.manhattanLength(), 8) << owned->formName() << " at " << owned->x() << "," << owned->y();
        EXPECT_TRUE(room.contains(owned->frameGeometry().topLeft())) << owned->formName();
    }
}

// The form name serves as the case's suffix, so it must be unique in the table and hold only
// characters that GoogleTest allows in a name.
INSTANTIATE_TEST_SUITE_P(Windows, EveryControl, ::testing::ValuesIn(kWindows),
                         [](const ::testing::TestParamInfo<Reach>& p) { return std::string(p.param.form); });

}  // namespace
}  // namespace korvel::testing

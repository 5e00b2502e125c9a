/*
 * Exercises the form helpers on windows: FOC resets entry boxes and the list selection, focus
 * redirects add _SETFOCUS handlers, and SETID switches the close box. The first two tests run on
 * the window the fixture opens. The last two build a bare FormWindow, whose client widget gets its
 * form name before adoptForm and the helper run.
 */
#include <QPlainTextEdit>

#include "windows/main/form/window_helpers.h"
#include "shell/shell_fixture.h"

using present::SETID;
using present::installFocusRedirects;
using windows::main::form::FOC;
using korvel::testing::ShellFixture;

class HelpersTest : public ShellFixture {};

TEST_F(HelpersTest, FocTidiesTheEntryBoxesAndTheList)
{
    auto& m = open();
    m.setText("EDIT1", "12.");
    m.setText("EDIT2", "3");
    m.setText("EDIT3", "   4");
    m.control("LIST1").setItems({"  1", "  2"});
    // Selects the second row, so the -1 checked after FOC shows a selection dropped.
    m.control("LIST1").setIndex(1);
    m.control("EDIT34").setEnabled(true);
    m.control("EDIT34").selectAll();
    FOC(m);
    EXPECT_EQ(m.text("EDIT1"), "");
    EXPECT_EQ(m.text("EDIT2"), "");
    EXPECT_EQ(m.text("EDIT3"), "  No.");
    EXPECT_EQ(m.control("LIST1").index(), -1);
    EXPECT_EQ(m.control("EDIT34").selectedText(), "");
    EXPECT_FALSE(widget("EDIT1")->testAttribute(Qt::WA_InputMethodEnabled));

    // An empty list is left alone.
    m.control("LIST1").clear();
    FOC(m);
    EXPECT_EQ(m.control("LIST1").count(), 0);
}

TEST_F(HelpersTest, DisplayOnlyBoxesHandTheFocusBack)
{
    auto& m = open();
    for (const char* n : {"EDIT3", "EDIT4", "EDIT5", "EDIT9", "EDIT14", "EDIT10", "EDIT15"})
        EXPECT_TRUE(m.hasHandler(std::string(n) + "_SETFOCUS")) << n;

    m.show();
    // Qt gives keyboard focus only within the active window, so activation has to settle before
    // setFocus.
    m.activateWindow();
    QApplication::setActiveWindow(&m);
    settle();
    m.control("EDIT1").setFocus();
    settle();
    ASSERT_TRUE(m.control("EDIT1").hasFocus());
    // A disabled widget refuses focus, which would let the last check pass without any redirect.
    m.control("EDIT3").setEnabled(true);
    m.control("EDIT3").setFocus();
    settle();
    EXPECT_FALSE(m.control("EDIT3").hasFocus());
}

TEST_F(HelpersTest, RedirectsOfOtherWindowsByTheirFormName)
{
    open();
    platform::FormWindow f;
    f.clientWidget()->setObjectName("FORM6");
    // EDIT1 is the counterexample: on FORM6 it must get no handler.
    for (const char* n : {"EDIT41", "EDIT42", "EDIT1"}) (new QPlainTextEdit(f.clientWidget()))->setObjectName(n);
    f.adoptForm();
    installFocusRedirects(f);
    EXPECT_TRUE(f.hasHandler("EDIT41_SETFOCUS"));
    EXPECT_TRUE(f.hasHandler("EDIT42_SETFOCUS"));
    EXPECT_FALSE(f.hasHandler("EDIT1_SETFOCUS"));
}

TEST_F(HelpersTest, SetidSwitchesTheCloseBox)
{
    platform::FormWindow f;
    f.clientWidget()->setObjectName("FORM2");
    f.adoptForm();
    SETID(f, false);
    EXPECT_FALSE(f.closeBoxEnabled());
    SETID(f, true);
    EXPECT_TRUE(f.closeBoxEnabled());
}

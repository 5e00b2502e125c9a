// The entry boxes take the focus from every click into them, whatever was
// typed there before: the user's clicks and keys, as the window system hands
// them in.
#include <QPlainTextEdit>

#include "support/app_fixture.h"
#include "support/box_view.h"
#include "support/user_input.h"

using korvel::testing::AppFixture;

namespace {

class EntryBoxFocus : public AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        w->show();
        QApplication::setActiveWindow(w.get());
        settle();
    }
    QPlainTextEdit* box(const char* name) { return static_cast<QPlainTextEdit*>(widget(name)); }
    void clickInto(const char* name) { korvel::testing::userClick(widget(name), QPoint(20, 12)); }
    static void keyAtFocus(int key, Qt::KeyboardModifiers mods = Qt::NoModifier, const QString& text = {})
    {
        QKeyEvent press(QEvent::KeyPress, key, mods, text);
        QKeyEvent release(QEvent::KeyRelease, key, mods, text);
        QApplication::sendEvent(QApplication::focusWidget(), &press);
        QApplication::sendEvent(QApplication::focusWidget(), &release);
        settle();
    }
};

// A value too long for the box typed without Enter, selected and deleted:
// the next click into the box still gives it the focus, and so does every
// later one, with the other box used in between.
TEST_F(EntryBoxFocus, AClickAfterALongTextWasDeletedGivesTheBoxTheFocus)
{
    for (const auto& [name, other] : {std::pair{"EDIT2", "EDIT1"}, std::pair{"EDIT1", "EDIT2"}}) {
        SCOPED_TRACE(name);
        clickInto(name);
        ASSERT_TRUE(box(name)->hasFocus());
        ASSERT_TRUE(typeAtFocus("12345678901"));
        keyAtFocus(Qt::Key_A, Qt::ControlModifier, "\x01");
        keyAtFocus(Qt::Key_Delete);
        ASSERT_EQ(w->text(name), "");
        EXPECT_TRUE(korvel::testing::showsItsStart(box(name)));

        clickInto(name);
        EXPECT_TRUE(box(name)->hasFocus());
        ASSERT_TRUE(typeAtFocus("338"));
        EXPECT_EQ(w->text(name), "338");

        for (int i = 0; i < 2; ++i) {
            clickInto(other);
            EXPECT_TRUE(box(other)->hasFocus());
            keyAtFocus(Qt::Key_A, Qt::ControlModifier, "\x01");
            keyAtFocus(Qt::Key_Delete);
            clickInto(name);
            EXPECT_TRUE(box(name)->hasFocus());
            keyAtFocus(Qt::Key_A, Qt::ControlModifier, "\x01");
            ASSERT_TRUE(typeAtFocus("339"));
            EXPECT_EQ(w->text(name), "339");
        }
        keyAtFocus(Qt::Key_A, Qt::ControlModifier, "\x01");
        keyAtFocus(Qt::Key_Delete);
    }
}

}  // namespace

// Where a window opens: centred on the window that owns it, unless the
// program placed it; kept where it stands when it is shown again.
#include <gtest/gtest.h>

#include <QScreen>
#include <QWindow>

#include <string>

#include "test_form.h"

namespace {

TEST(Placement, AnOwnedWindowOpensCentredOnItsOwner)
{
    TestForm owner, sub, placed;
    owner.w->move(100, 50);
    owner.w->show();
    sub.w->setParent(owner.w.get(), Qt::Window);
    sub.w->setClientSize({200, 100});
    sub.w->show();
    const QPoint off = sub.w->geometry().center() - owner.w->frameGeometry().center();
    EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();

    // Moved by the user (or the program) and shown again: it stays.
    sub.w->hide();
    sub.w->move(10, 20);
    sub.w->show();
    EXPECT_EQ(sub.w->pos(), QPoint(10, 20));

    // A window the program places keeps its place.
    placed.w->setParent(owner.w.get(), Qt::Window);
    placed.w->move(300, 40);
    placed.w->show();
    EXPECT_EQ(placed.w->pos(), QPoint(300, 40));

    // Near the screen's edge the window stays on the screen.
    TestForm edge;
    owner.w->move(-350, -300);
    edge.w->setParent(owner.w.get(), Qt::Window);
    edge.w->show();
    EXPECT_GE(edge.w->x(), owner.w->screen()->availableGeometry().left());
    EXPECT_GE(edge.w->y(), owner.w->screen()->availableGeometry().top());

    for (TestForm* f : {&sub, &placed, &edge}) f->w->setParent(nullptr);
}

// The size of the widget's native window when it is made, and the window's
// size when it is shown.
struct Sizes : QObject {
    QSize made, shown;
    bool eventFilter(QObject* o, QEvent* e) override
    {
        auto* w = static_cast<QWidget*>(o);
        if (e->type() == QEvent::WinIdChange && w->windowHandle() && made.isEmpty())
            made = w->windowHandle()->geometry().size();
        if (e->type() == QEvent::Show) shown = w->size();
        return false;
    }
};

// Every window is made at its own size, owned or not, with a menu bar or
// without: a window system, a window manager and a user never see it at the
// size Qt gives a widget before its layout has sized it.
TEST(Placement, AWindowIsMadeAtItsOwnSize)
{
    struct Row {
        const char* name;
        bool owned, menu;
    };
    for (const Row& r : {Row{"owned", true, false}, Row{"owned, a menu bar", true, true}, Row{"its own", false, false},
                         Row{"its own, a menu bar", false, true}}) {
        SCOPED_TRACE(r.name);
        TestForm owner, f;
        owner.w->show();
        if (r.owned) f.w->setParent(owner.w.get(), Qt::Window);
        f.w->setClientSize({1016, 745});
        if (r.menu) f.w->addMenuCommand("MENU1", "File");
        Sizes sizes;
        f.w->installEventFilter(&sizes);
        f.w->show();
        f.w->removeEventFilter(&sizes);
        const auto text = [](QSize z) { return std::to_string(z.width()) + "x" + std::to_string(z.height()); };
        EXPECT_EQ(text(sizes.made), text(f.w->size()));
        EXPECT_EQ(text(sizes.shown), text(f.w->size()));
        EXPECT_EQ(f.w->clientSize(), QSize(1016, 745));
        EXPECT_GE(f.w->height(), 745);
        f.w->setParent(nullptr);
    }
}

}  // namespace

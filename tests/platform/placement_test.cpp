// Where a window opens: centred on the window that owns it, unless the
// program placed it; kept where it stands when it is shown again.
#include <gtest/gtest.h>

#include <QScreen>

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

}  // namespace

// What the program waits for is in front: its boxes and dialogs above every
// window of the program, on a real X server with a window manager and
// without one.
#include "file_fixture.h"
#include "support/on_x.h"
#include "windows/graph/graph_window.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>

using korvel::testing::FileFixture;
namespace onx = korvel::testing::onx;
using onx::BoxesAnswered;
using onx::exposed;
using onx::waitUntil;

namespace {

class GraphAtOpenOnX : public FileFixture {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under GraphAtOpenUnderX's X servers";
        FileFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // A data file of 50 pairs under a heading, with a second line the
    // program leaves out.
    std::string leftOutFile()
    {
        std::string text = "ALT,ALT\r\nU/L,U/L\r\n";
        for (int i = 0; i < 50; ++i)
            text += std::to_string(10 + 3 * i) + "," + std::to_string(11 + 3 * i + (i % 5) - 2) + ".5\r\n";
        const std::string csv = path("DATA_F/ALT.CSV");
        writeFile(csv, text);
        return csv;
    }
};

TEST(GraphAtOpenUnderX, WithAWindowManager)
{
    onx::runUnderX("GraphAtOpenOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(GraphAtOpenUnderX, WithoutAWindowManager) { onx::runUnderX("GraphAtOpenOnX.*", onx::Manager::None, {"xdotool"}); }

// A data set last used with the graph window open comes back with it at
// OPEN, the main window hidden; the box telling the line left out, the main
// window's own, is above the graph window, stays there when the user clicks
// the graph window, and is answered by a click.
TEST_F(GraphAtOpenOnX, TheLeftOutBoxOfAnOpenThatBringsUpTheGraphWindowIsAnsweredByAClick)
{
    auto& m = open();
    m.show();
    ASSERT_TRUE(waitUntil([&] { return exposed(&m); }));
    const std::string csv = leftOutFile();
    // The data set used once with the graph window: its side file says so.
    openFile(csv);
    click("BUTTON4");
    auto* g = windows::graph::graphForm(m);
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(g->isVisible());
    click(*g, "BUTTON7");
    ASSERT_TRUE(m.isVisible());
    ASSERT_TRUE(waitUntil([&] { return exposed(&m); }));

    // OPEN again, every box and dialog real.
    harness.stopDialogs();
    BoxesAnswered boxes(
        [](QDialog& d) -> QAbstractButton* {
            if (auto* box = qobject_cast<QMessageBox*>(&d)) return box->button(QMessageBox::Ok);
            auto* buttons = d.findChild<QDialogButtonBox*>();
            return buttons ? buttons->button(QDialogButtonBox::Open) : nullptr;
        },
        [&](QDialog& d) {
            // The file's name in the dialog's box as a choice in its list
            // puts it (typed, it would bring up the completion list, which
            // the click would close first).
            if (auto* name = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
                name->setText(QString::fromStdString(csv));
            // The user clicks the graph window beside the box: a window
            // manager raises the window clicked, and the box stays above it
            // only when it is that window's own.
            if (auto* graph = windows::graph::graphForm(m);
                graph && graph->isVisible() && qobject_cast<QMessageBox*>(&d)) {
                EXPECT_TRUE(onx::clickBeside(*graph, d)) << "nothing of the graph window shows beside the box";
            }
        });
    QWidget* openButton = widget("BUTTON2");
    onx::realClick(openButton->mapToGlobal(openButton->rect().center()));
    ASSERT_TRUE(waitUntil([&] { return boxes.seen().size() == 2 && !QApplication::activeModalWidget(); }));

    ASSERT_EQ(boxes.seen()[0].title, "ファイルのオープン");
    ASSERT_EQ(boxes.seen()[1].title, "LEFT OUT");
    for (const auto& b : boxes.seen()) {
        SCOPED_TRACE(b.title);
        EXPECT_TRUE(b.inFront) << "the X server shows " << b.frontMost << " on top";
        EXPECT_TRUE(b.answered);
    }
    g = windows::graph::graphForm(m);
    ASSERT_NE(g, nullptr);
    EXPECT_TRUE(g->isVisible());
    EXPECT_FALSE(m.isVisible());
    EXPECT_EQ(s.data.DATA_FILE_PATH, csv);
}

// The graph window left by RETURN or by a close request answered はい (its
// own box, above it) gives back the main window on the native window it had,
// kept in front: the pointer crossing the main window kept it so before
// GRAPH took it out of the top-most layer.
TEST_F(GraphAtOpenOnX, TheMainWindowComesBackOnItsOwnNativeWindowAfterTheGraphWindow)
{
    auto& m = open();
    m.show();
    ASSERT_TRUE(waitUntil([&] { return exposed(&m); }));
    openFile(leftOutFile());
    harness.stopDialogs();
    BoxesAnswered boxes([](QDialog& d) -> QAbstractButton* {
        auto* box = qobject_cast<QMessageBox*>(&d);
        if (!box) return nullptr;
        return box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
    });
    auto centre = [](QWidget* x) { return x->mapToGlobal(x->rect().center()); };
    for (const bool returnButton : {true, false}) {
        SCOPED_TRACE(returnButton ? "RETURN" : "close request");
        // The pointer over a bare part of the main window.
        QWidget* client = m.clientWidget();
        QPoint bare;
        for (int y = 5; y < client->height() && bare.isNull(); y += 10)
            for (int x = 5; x < client->width() && bare.isNull(); x += 10)
                if (!client->childAt(x, y)) bare = client->mapToGlobal(QPoint(x, y));
        ASSERT_FALSE(bare.isNull());
        onx::realInput({"mousemove", std::to_string(bare.x()), std::to_string(bare.y())});
        ASSERT_TRUE(waitUntil([&] { return bool(m.windowFlags() & Qt::WindowStaysOnTopHint); }));
        const WId native = m.windowHandle()->winId();
        onx::realClick(centre(widget("BUTTON4")));
        ASSERT_TRUE(waitUntil([&] {
            auto* g = windows::graph::graphForm(m);
            return g && exposed(g) && !m.isVisible();
        }));
        auto* g = windows::graph::graphForm(m);
        const std::size_t boxesBefore = boxes.seen().size();
        if (returnButton) {
            QWidget* back = g->control("BUTTON7").widget();
            ASSERT_TRUE(waitUntil([&] { return onx::shownAt(centre(back)) == g->windowHandle(); }));
            onx::realClick(centre(back));
        } else {
            onx::askToClose(g->windowHandle());
        }
        ASSERT_TRUE(waitUntil([&] { return m.isVisible() && exposed(&m); }));
        EXPECT_EQ(m.windowHandle()->winId(), native);
        EXPECT_TRUE(m.windowFlags() & Qt::WindowStaysOnTopHint);
        if (onx::underWindowManager()) {
            EXPECT_TRUE(waitUntil([&] { return onx::keptAbove(m.windowHandle()); }));
        }
        if (!returnButton) {
            ASSERT_EQ(boxes.seen().size(), boxesBefore + 1);
            EXPECT_TRUE(boxes.seen().back().inFront) << "the X server shows " << boxes.seen().back().frontMost;
            EXPECT_TRUE(boxes.seen().back().answered);
        }
    }
}

}  // namespace

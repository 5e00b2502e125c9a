// What the program waits for is in front: its boxes and dialogs above every
// window of the program, on a real X server with a window manager and
// without one.
#include "file_fixture.h"
#include "support/on_x.h"
#include "windows/graph/graph_window.h"

#include <QDialogButtonBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include <functional>

using korvel::testing::FileFixture;
namespace onx = korvel::testing::onx;
using onx::exposed;
using onx::waitUntil;

namespace {

// Each box or dialog the program shows from its start on, as the X server
// showed it, answered by a click where the server shows its button.
class BoxesAnswered {
public:
    struct Seen {
        std::string title;
        bool inFront = false;   // above every other window of the program
        std::string frontMost;  // what the X server stacked on top
        bool answered = false;  // by the click
    };
    // `button` names the button of each box that the user clicks; `before`
    // acts on a dialog first (types a file name, say).
    using Button = std::function<QAbstractButton*(QDialog&)>;
    explicit BoxesAnswered(Button button, std::function<void(QDialog&)> before = {})
        : button_(std::move(button)), before_(std::move(before))
    {
        QObject::connect(&look_, &QTimer::timeout, [this] { answer(); });
        look_.start(20);
    }
    const std::vector<Seen>& seen() const { return seen_; }

private:
    void answer()
    {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        if (!box || box == handled_ || !exposed(box)) return;
        handled_ = box;
        Seen s;
        s.title = box->windowTitle().toStdString();
        // Exposed: the window manager has stacked the box before it mapped it.
        QWindow* front = onx::frontMost();
        s.inFront = front == box->windowHandle();
        s.frontMost = onx::nameOf(front);
        if (before_) before_(*box);
        QAbstractButton* b = button_(*box);
        if (s.inFront && b) {
            const QPoint at = b->mapToGlobal(b->rect().center());
            // Where the server shows the button, once the manager has placed the box.
            if (waitUntil([&] { return onx::shownAt(at) == box->windowHandle(); })) {
                onx::realClick(at);
                s.answered = waitUntil([&] { return !box->isVisible(); });
            }
        }
        // A box out of sight is answered all the same, or the command would
        // wait for ever.
        if (box->isVisible()) box->reject();
        seen_.push_back(s);
    }

    Button button_;
    std::function<void(QDialog&)> before_;
    QTimer look_;
    QPointer<QDialog> handled_;
    std::vector<Seen> seen_;
};

class InFrontOnX : public FileFixture {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under InFrontUnderX's X servers";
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

TEST(InFrontUnderX, WithAWindowManager)
{
    onx::runUnderX("InFrontOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(InFrontUnderX, WithoutAWindowManager) { onx::runUnderX("InFrontOnX.*", onx::Manager::None, {"xdotool"}); }

// A data set last used with the graph window open comes back with it at
// OPEN, the main window hidden; the box telling the line left out, the main
// window's own, is above the graph window and answered by a click.
TEST_F(InFrontOnX, TheLeftOutBoxOfAnOpenThatBringsUpTheGraphWindowIsAnsweredByAClick)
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

}  // namespace

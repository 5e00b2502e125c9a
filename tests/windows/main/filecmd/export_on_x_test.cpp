// The desktop's late word on an exported file, while another window of the
// program is up, on a real X server with no window manager.
#include "file_fixture.h"
#include "support/on_x.h"
#include "windows/help/help_window.h"

#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

using korvel::testing::FileFixture;
namespace onx = korvel::testing::onx;
using onx::clickAt;
using onx::exposed;
using onx::shownAt;
using onx::waitUntil;

namespace {

using Desktop = korvel::testing::ProgramHarness::Desktop;

// Each case runs with an opener that fails, and with one whose program takes
// the file at the same moment: once the case lets it go.
class ExportOnX : public FileFixture, public ::testing::WithParamInterface<Desktop> {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under ExportUnderX's X server";
        FileFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }

    // A data set opened and calculated in the main window, shown at the
    // screen's corner; then EXPORT TO EXCEL → はい, the desktop doing `what`.
    platform::FormWindow& exportWith(Desktop what)
    {
        auto& m = open();
        m.move(0, 0);
        m.show();
        EXPECT_TRUE(waitUntil([&] { return exposed(&m); }));
        const std::string csv = path("DATA_F/abc.CSV");
        writeFile(csv, "10,10.2\r\n12,11.9\r\n10,13\r\n9.5,9.5\r\n11,11.3\r\n");
        openFile(csv);
        harness.restartDialogs();
        harness.desktopOpens(what);
        platform::dialogScript().answers = {platform::Answer::Yes};
        click("BUTTON28");
        return m;
    }

    // Lets the desktop's word come, now that the other window is up, with
    // the program's own box, answered OK by a click where the X server shows
    // its button; the box's owner, null when no box came.
    QWidget* boxAnsweredOk()
    {
        harness.stopDialogs();
        QWidget* owner = nullptr;
        QTimer answer;
        QObject::connect(&answer, &QTimer::timeout, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !exposed(box)) return;
            answer.stop();
            owner = box->parentWidget();
            EXPECT_EQ(box->text().left(14), QStringLiteral("ファイルを開けませんでした。"));
            QWidget* ok = box->button(QMessageBox::Ok);
            const QPoint at = ok->mapToGlobal(ok->rect().center());
            EXPECT_EQ(shownAt(at), box->windowHandle());
            clickAt(shownAt(at), at);
        });
        answer.start(20);
        harness.releaseDesktop();
        harness.waitForDesktop();
        return owner;
    }

    static bool fails() { return GetParam() == Desktop::FailsLate; }
};

TEST(ExportUnderX, TheCasesOnARealXServerPass) { onx::runUnderX("*/ExportOnX.*"); }

// The main window, hidden while the graph window is up, stays hidden: the
// graph window stays in front and takes the click on RETURN.
TEST_P(ExportOnX, ALateWordLeavesTheGraphWindowInFront)
{
    auto& m = exportWith(GetParam());
    click("BUTTON4");  // GRAPH, straight away
    auto* g = s.windows.FORM2_OBJECT.data();
    ASSERT_NE(g, nullptr);
    ASSERT_TRUE(waitUntil([&] { return exposed(g); }));
    ASSERT_FALSE(m.isVisible());
    QWidget* back = g->control("BUTTON7").widget();  // RETURN
    const QPoint onReturn = back->mapToGlobal(back->rect().center());
    ASSERT_TRUE(m.frameGeometry().contains(onReturn));

    QWidget* owner = boxAnsweredOk();
    EXPECT_EQ(owner, fails() ? g : nullptr);
    EXPECT_EQ(shownAt(onReturn), g->windowHandle())
        << "the X server shows " << (shownAt(onReturn) ? shownAt(onReturn)->objectName().toStdString() : "nothing");
    EXPECT_FALSE(m.isVisible());

    clickAt(shownAt(onReturn), onReturn);
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(m.isVisible());
    EXPECT_TRUE(waitUntil([&] { return shownAt(onReturn) == m.windowHandle(); }));
}

// The help opened over the main window stays above it.
TEST_P(ExportOnX, ALateWordLeavesTheHelpAboveTheMainWindow)
{
    auto& m = exportWith(GetParam());
    click("BUTTON16");  // the lower ？, straight away
    auto* help = dynamic_cast<windows::help::HelpWindow*>(s.windows.FORM9_OBJECT.data());
    ASSERT_NE(help, nullptr);
    const QPoint middle = help->frameGeometry().center();
    ASSERT_TRUE(m.frameGeometry().contains(middle));
    ASSERT_TRUE(waitUntil([&] { return exposed(help) && shownAt(middle) == help->windowHandle(); }));

    QWidget* owner = boxAnsweredOk();
    EXPECT_EQ(owner, fails() ? help : nullptr);
    EXPECT_EQ(shownAt(middle), help->windowHandle())
        << "the X server shows " << (shownAt(middle) ? shownAt(middle)->objectName().toStdString() : "nothing");

    // Back to the main window, as the help's menu gives it.
    for (QAction* a : help->menuBar()->actions())
        if (a->objectName() == QLatin1String("MODORU")) a->trigger();
    EXPECT_TRUE(waitUntil([&] { return shownAt(middle) == m.windowHandle(); }));
    EXPECT_TRUE(m.windowEnabled());
}

INSTANTIATE_TEST_SUITE_P(Desktop, ExportOnX, ::testing::Values(Desktop::FailsLate, Desktop::OpensLate),
                         [](const ::testing::TestParamInfo<Desktop>& i) {
                             return i.param == Desktop::FailsLate ? "OpenerFails" : "ProgramTakesTheFile";
                         });

}  // namespace

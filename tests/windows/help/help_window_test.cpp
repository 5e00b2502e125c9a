#include <QElapsedTimer>
#include <QFile>
#include <QListView>
#include <QMenuBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QWindow>

#include <memory>

#include "windows/help/help_print.h"
#include "present/help_topics.h"
#include "windows/help/help_window.h"
#include "shell/startup.h"
#include "present/hover.h"
#include "platform/canvas.h"
#include "platform/printer.h"
#include "windows/help/stub_window.h"
#include "support/app_fixture.h"
#include "support/on_x.h"

using windows::help::HelpWindow;
using korvel::testing::AppFixture;
using korvel::testing::stubWindow;
using korvel::testing::onx::clickAt;
using korvel::testing::onx::exposed;
using korvel::testing::onx::shownAt;
using korvel::testing::onx::waitUntil;
namespace onx = korvel::testing::onx;

namespace {

int pdfPageCount(const QString& path)
{
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return -1;
    const QByteArray pdf = f.readAll();
    static const QRegularExpression page(QStringLiteral("/Type\\s*/Page(?![s\\w])"));
    return static_cast<int>(QString::fromLatin1(pdf).count(page));
}

}  // namespace

class HelpWindowTest : public AppFixture {
protected:
    HelpWindow* help() { return dynamic_cast<HelpWindow*>(w->s.windows.FORM9_OBJECT.data()); }
    bool topMost(QWidget* x) { return bool(x->windowFlags() & Qt::WindowStaysOnTopHint); }
    void choose(const char* command)
    {
        for (QAction* a : help()->menuBar()->actions())
            if (a->objectName() == QLatin1String(command)) a->trigger();
        settle();
    }
    // The main window shown at the screen's corner, and the pointer come onto
    // the margin of the lower help button: the point (on the screen) where the
    // user's click lands, inside the pop-up of that button. The pop-up of the
    // lower button stands over the button's upper part when the window has no
    // frame above its client (as offscreen, or on a screen without a window
    // manager).
    QPoint arriveOnTheLowerButton()
    {
        platform::FormWindow& m = *w;
        m.move(0, 0);
        m.show();
        settle();
        harness.setPauseScale(1);  // the hover's own pauses, as the user meets them
        QWidget* button = m.control("BUTTON45").widget();
        const QPoint target = button->mapToGlobal(QPoint(button->width() / 2, 10));
        present::MAINFORM_MOUSEMOVE(*w, 741, 713);  // the pointer arrives on the button's margin
        EXPECT_TRUE(w->s.windows.FORM11_OBJECT);
        if (w->s.windows.FORM11_OBJECT) {
            EXPECT_TRUE(w->s.windows.FORM11_OBJECT->geometry().contains(target));
        }
        return target;
    }
};

TEST_F(HelpWindowTest, MainButtonsOpenTheirTopicAndBackGivesTheMainWindowBack)
{
    auto& m = open();
    struct Case {
        const char* button;
        int topic;
        int lines;
    };
    for (const Case& c : {Case{"BUTTON16", 1, 31}, Case{"BUTTON45", 2, 203}}) {
        SCOPED_TRACE(c.button);
        m.setTopMost(true);
        click(c.button);
        ASSERT_NE(help(), nullptr);
        EXPECT_EQ(m.s.app.HELP_TOPIC, c.topic);
        EXPECT_EQ(help()->windowTitle().toStdString(), helpTopicCaption(c.topic));
        EXPECT_EQ(help()->control("LIST4").count(), c.lines);
        EXPECT_EQ(help()->control("LIST4").item(1), helpTopicLines(c.topic)[1]);
        EXPECT_TRUE(help()->isVisible());
        EXPECT_TRUE(topMost(help()));
        EXPECT_FALSE(m.windowEnabled());
        EXPECT_FALSE(topMost(&m));

        choose("MODORU");
        EXPECT_EQ(help(), nullptr);
        EXPECT_TRUE(m.windowEnabled());
        EXPECT_TRUE(topMost(&m));
    }
}

TEST_F(HelpWindowTest, FormHasItsMenuAboveTheClientAndTheNoteBelowTheList)
{
    auto& m = open();
    click("BUTTON16");
    HelpWindow* h = help();
    ASSERT_NE(h, nullptr);
    QStringList captions;
    for (QAction* a : h->menuBar()->actions()) captions << a->text();
    EXPECT_EQ(captions, QStringList({QStringLiteral("　戻　る　"), QStringLiteral("　印　刷　")}));
    // No menu bar left inside the client area, which keeps the form's size.
    EXPECT_TRUE(h->clientWidget()->findChildren<QMenuBar*>().isEmpty());
    EXPECT_EQ(h->clientSize(), QSize(822, 690));
    EXPECT_EQ(h->control("LIST4").widget()->geometry(), QRect(6, 12, 810, 636));
    EXPECT_EQ(h->pos(), QPoint(152, 19));

    platform::RecordingCanvas rec;
    windows::help::drawHelpNote(rec);
    auto texts = rec.of(platform::DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 2u);
    EXPECT_EQ(texts[0].op.p1, QPointF(11, 661));
    EXPECT_EQ(texts[0].op.outlineRgb, qRgb(255, 255, 255));
    EXPECT_EQ(texts[1].op.p1, QPointF(10, 660));
    EXPECT_EQ(texts[1].op.outlineRgb, qRgb(128, 128, 128));
    EXPECT_EQ(texts[1].op.font.size, 18);
    // The note is on the window's surface: gray pixels under the list's bottom.
    const QImage& surf = h->surface();
    bool gray = false;
    for (int x = 10; x < 400 && !gray; ++x)
        for (int y = 660; y < 680 && !gray; ++y) gray = surf.pixel(x, y) == qRgb(128, 128, 128);
    EXPECT_TRUE(gray);
    (void)m;
}

TEST_F(HelpWindowTest, OtherWindowsTopicsReturnToTheirOwnWindow)
{
    auto& m = open();
    auto graph = stubWindow("FORM2", "BUTTON39", {640, 704, 32, 26});
    auto eval = stubWindow("FORM3", "BUTTON44", {744, 704, 32, 26});
    m.s.windows.FORM2_OBJECT = graph.get();
    m.s.windows.FORM3_OBJECT = eval.get();
    struct Case {
        platform::FormWindow* owner;
        int topic;
        int lines;
    };
    for (const Case& c : {Case{graph.get(), 3, 57}, Case{eval.get(), 4, 98}}) {
        SCOPED_TRACE(c.topic);
        windows::help::openHelp(m, *c.owner, c.topic);
        ASSERT_NE(help(), nullptr);
        EXPECT_EQ(help()->windowTitle().toStdString(), helpTopicCaption(c.topic));
        EXPECT_EQ(help()->control("LIST4").count(), c.lines);
        EXPECT_FALSE(c.owner->windowEnabled());
        EXPECT_TRUE(m.windowEnabled());

        // The close box goes the same way as the back command.
        help()->close();
        settle();
        EXPECT_EQ(help(), nullptr);
        EXPECT_TRUE(c.owner->windowEnabled());
        EXPECT_TRUE(topMost(c.owner));
    }
}

TEST_F(HelpWindowTest, CloseBoxAndReopeningShowTheTextOnce)
{
    auto& m = open();
    click("BUTTON45");
    ASSERT_NE(help(), nullptr);
    QPointer<HelpWindow> first = help();
    first->close();
    settle();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());  // destroyed, not only hidden
    EXPECT_TRUE(m.windowEnabled());

    click("BUTTON45");
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(help()->control("LIST4").count(), 203);
}

TEST_F(HelpWindowTest, HelpButtonRemovesTheHoverPopupFirst)
{
    auto& m = open();
    m.show();
    present::MAINFORM_MOUSEMOVE(m, 880, 20);  // on the margin of BUTTON16
    ASSERT_TRUE(m.s.windows.FORM11_OBJECT);
    click("BUTTON16");
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(help()->control("LIST4").count(), 31);
}

// The click at the moment the pointer arrives, as a window system hands it
// out. Here it is simulated: the offscreen platform does not say which window
// a point shows, so the click goes to the newest shown window there that
// takes input. The X server's own choice is held by the case of the same
// name under HelpWindowOnX below.
TEST_F(HelpWindowTest, AClickTheMomentThePointerArrivesOpensTheHelpAtOnce)
{
    auto& m = open();
    const QPoint target = arriveOnTheLowerButton();
    ASSERT_TRUE(m.s.windows.FORM11_OBJECT);
    QWindow* under = nullptr;
    for (QWindow* x : QGuiApplication::topLevelWindows())
        if (x->isVisible() && !(x->flags() & Qt::WindowTransparentForInput) && x->geometry().contains(target))
            under = x;
    clickAt(under, target);

    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(m.s.app.HELP_TOPIC, 2);
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);
}

TEST_F(HelpWindowTest, TheTextNeverKeepsTheFocusOrASelection)
{
    open();
    click("BUTTON16");
    HelpWindow* h = help();
    ASSERT_NE(h, nullptr);
    h->show();
    h->activateWindow();
    settle();
    ASSERT_EQ(QApplication::activeWindow(), h);
    auto* list = static_cast<QListView*>(h->control("LIST4").widget());
    EXPECT_FALSE(list->hasFocus());
    list->setFocus(Qt::TabFocusReason);
    settle();
    EXPECT_FALSE(list->hasFocus());

    // A click on a line selects nothing.
    const QRect r = list->visualRect(list->model()->index(3, 0));
    QMouseEvent press(QEvent::MouseButtonPress, r.center(), list->viewport()->mapToGlobal(r.center()), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QMouseEvent rel(QEvent::MouseButtonRelease, r.center(), list->viewport()->mapToGlobal(r.center()), Qt::LeftButton,
                    Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(list->viewport(), &press);
    QApplication::sendEvent(list->viewport(), &rel);
    settle();
    EXPECT_EQ(h->control("LIST4").index(), -1);
    EXPECT_TRUE(list->selectionModel()->selectedIndexes().isEmpty());
    EXPECT_FALSE(list->hasFocus());
}

// ---------------------------------------------------------------- printing

TEST_F(HelpWindowTest, PrintingEachTopicGivesThePagesOfItsLayout)
{
    auto& m = open();
    auto graph = stubWindow("FORM2", "BUTTON39", {640, 704, 32, 26});
    auto eval = stubWindow("FORM3", "BUTTON44", {744, 704, 32, 26});
    m.s.windows.FORM2_OBJECT = graph.get();
    m.s.windows.FORM3_OBJECT = eval.get();
    QTemporaryDir out;
    platform::FormWindow* owners[] = {&m, &m, graph.get(), eval.get()};
    const int pages[] = {1, 4, 1, 2};
    for (int topic = 1; topic <= 4; ++topic) {
        SCOPED_TRACE(topic);
        const QString pdf = out.filePath(QStringLiteral("topic%1.pdf").arg(topic));
        harness.printToPdf(pdf.toStdString());
        windows::help::openHelp(m, *owners[topic - 1], topic);
        ASSERT_NE(help(), nullptr);
        choose("INSATU_1");
        EXPECT_EQ(pdfPageCount(pdf), pages[topic - 1]);
        EXPECT_TRUE(help()->windowEnabled());
        EXPECT_TRUE(topMost(help()));
        choose("MODORU");
    }
}

TEST_F(HelpWindowTest, CancelledPrintDialogPrintsNothingAndRestoresTheWindow)
{
    open();
    click("BUTTON45");
    ASSERT_NE(help(), nullptr);
    platform::dialogScript().answers.push_back(platform::Answer::Cancel);
    const size_t before = platform::dialogScript().shown.size();
    choose("INSATU_1");
    ASSERT_EQ(platform::dialogScript().shown.size(), before + 1);
    EXPECT_EQ(platform::dialogScript().shown.back().kind, "printer");
    EXPECT_EQ(platform::dialogScript().shown.back().title, "PRINTER");
    EXPECT_TRUE(help()->windowEnabled());
    EXPECT_TRUE(topMost(help()));
}

// A PDF that cannot be created is told with its name and the reason, and the
// help window takes input again.
TEST_F(HelpWindowTest, APdfThatCannotBeCreatedIsToldWithItsName)
{
    auto& m = open();
    shell::installGlobalErrorHandler(m);
    QTemporaryDir out;
    const std::string target = out.filePath(QStringLiteral("missing/folder/help.pdf")).toStdString();
    harness.printToPdf(target);
    click("BUTTON45");
    ASSERT_NE(help(), nullptr);
    const size_t before = platform::dialogScript().shown.size();
    choose("INSATU_1");
    ASSERT_EQ(platform::dialogScript().shown.size(), before + 1);
    const auto& box = platform::dialogScript().shown.back();
    EXPECT_EQ(box.title, "FILE ERROR");
    EXPECT_NE(box.text.find(target), std::string::npos) << box.text;
    EXPECT_FALSE(shell::programEnded());
    EXPECT_TRUE(help()->windowEnabled());
}

TEST(HelpPrintDrawing, LabelsAndLinesLandWhereThePageRulesPutThem)
{
    korvel::testing::app();
    std::vector<std::string> items;
    for (int i = 1; i <= 65; ++i) items.push_back("line " + std::to_string(i));
    platform::RecordingCanvas rec({2100, 2970}, platform::Unit::TenthMm);
    int pageBreaks = 0;
    std::vector<size_t> breakAt;
    windows::help::drawHelpPrint(rec, items, [&] {
        ++pageBreaks;
        breakAt.push_back(rec.of(platform::DrawOp::Kind::Text).size());
        rec.moveTo(0, 0);
    });
    ASSERT_EQ(pageBreaks, 1);
    const auto texts = rec.of(platform::DrawOp::Kind::Text);
    ASSERT_EQ(texts.size(), 65u + 2u);  // the lines and two labels
    const double h = rec.textHeight();
    EXPECT_EQ(texts[0].op.text, QStringLiteral("     line 1"));
    EXPECT_EQ(texts[0].op.p1, QPointF(0, 0));
    EXPECT_EQ(texts[0].op.font.face, QStringLiteral("ＭＳ 明朝"));
    EXPECT_EQ(texts[0].op.font.size, 12);
    EXPECT_EQ(texts[1].op.text, QStringLiteral("page: 1 "));
    EXPECT_EQ(texts[1].op.p1, QPointF(1750, 5));
    EXPECT_EQ(texts[2].op.text, QStringLiteral("     line 2"));
    EXPECT_DOUBLE_EQ(texts[2].op.p1.y(), 5 + h);
    // Page 1 ends with line 63; page 2 opens with its label line.
    ASSERT_EQ(breakAt[0], 64u);
    EXPECT_EQ(texts[63].op.text, QStringLiteral("     line 63"));
    EXPECT_EQ(texts[64].op.text, QString(84, ' ') + QStringLiteral("page: 2  "));
    EXPECT_EQ(texts[64].op.p1, QPointF(0, 0));
    EXPECT_EQ(texts[65].op.text, QStringLiteral("     line 64"));
    EXPECT_DOUBLE_EQ(texts[65].op.p1.y(), h);
    EXPECT_EQ(texts[66].op.text, QStringLiteral("     line 65"));
}

// Look at it: the window as the user sees it, for a reviewer's eye.
TEST_F(HelpWindowTest, RendersToAnImage)
{
    open();
    click("BUTTON45");
    ASSERT_NE(help(), nullptr);
    help()->show();
    settle();
    const QImage img = help()->grab().toImage();
    EXPECT_EQ(img.width(), 822);
    const QString dir = qEnvironmentVariable("KORVEL_SHOT_DIR");
    if (!dir.isEmpty()) img.save(dir + QStringLiteral("/FORM9.png"));
}

namespace {
int g_tidied = 0;
bool g_refuse = false;
platform::FormWindow* g_owner = nullptr;
}  // namespace

// The opener family is one routine over its rows: a refusing check ends the
// opener before the tidy-up (as the graph window's does), otherwise the help
// opens on the row's topic and its window is disabled.
TEST_F(HelpWindowTest, AnOpenerRowStopsOnARefusalOrOpensItsTopic)
{
    auto& m = open();
    auto graph = stubWindow("FORM2", "BUTTON39", {640, 704, 32, 26});
    m.s.windows.FORM2_OBJECT = graph.get();
    g_owner = graph.get();
    const windows::help::HelpOpener row{"BUTTON39", 3, [](present::MainWindow&) { return g_owner; },
                                        [](present::MainWindow&) { return !g_refuse; },
                                        [](present::MainWindow&) { ++g_tidied; }};

    g_refuse = true;
    windows::help::HELP_BUTTON_ON(m, row);
    EXPECT_EQ(help(), nullptr);
    EXPECT_EQ(g_tidied, 0);
    EXPECT_TRUE(graph->windowEnabled());

    g_refuse = false;
    windows::help::HELP_BUTTON_ON(m, row);
    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(g_tidied, 1);
    EXPECT_EQ(m.s.app.HELP_TOPIC, 3);
    EXPECT_EQ(help()->control("LIST4").count(), 57);
    EXPECT_FALSE(graph->windowEnabled());
    EXPECT_TRUE(m.windowEnabled());

    // The rows of the buttons of the later windows are there already.
    ASSERT_NE(windows::help::findHelpOpener("BUTTON44"), nullptr);
    EXPECT_EQ(windows::help::findHelpOpener("BUTTON44")->topic, 4);
    EXPECT_EQ(&windows::help::helpOpenerOfTopic(0), windows::help::findHelpOpener("BUTTON16"));
}

// ---------------------------------------------------------------- on a real X server

class HelpWindowOnX : public HelpWindowTest {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under HelpWindowUnderX's X server";
        HelpWindowTest::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
};

TEST(HelpWindowUnderX, TheCasesOnARealXServerPass) { onx::runUnderX("HelpWindowOnX.*"); }

// Each opening shows the help above the disabled window it belongs to, the
// second and third as the first.
TEST_F(HelpWindowOnX, TheHelpIsAboveItsOwnerAtEveryOpening)
{
    auto& m = open();
    m.move(0, 0);
    m.show();
    ASSERT_TRUE(waitUntil([&] { return exposed(&m); }));
    for (int opening = 1; opening <= 3; ++opening) {
        SCOPED_TRACE(opening);
        click("BUTTON45");
        ASSERT_NE(help(), nullptr);
        HelpWindow* h = help();
        const QPoint middle = h->frameGeometry().center();
        ASSERT_TRUE(m.frameGeometry().contains(middle));
        EXPECT_TRUE(waitUntil([&] { return exposed(h) && shownAt(middle) == h->windowHandle(); }))
            << "the X server shows " << (shownAt(middle) ? shownAt(middle)->objectName().toStdString() : "nothing");
        choose("MODORU");
        ASSERT_TRUE(waitUntil([&] { return shownAt(middle) == m.windowHandle(); }));
    }
}

// The click at the moment the pointer arrives goes to the window the X
// server finds at that point.
TEST_F(HelpWindowOnX, AClickTheMomentThePointerArrivesOpensTheHelpAtOnce)
{
    auto& m = open();
    const QPoint target = arriveOnTheLowerButton();
    ASSERT_TRUE(m.s.windows.FORM11_OBJECT);
    ASSERT_TRUE(waitUntil([&] { return exposed(m.s.windows.FORM11_OBJECT.data()) && exposed(&m); }));
    clickAt(shownAt(target), target);

    ASSERT_NE(help(), nullptr);
    EXPECT_EQ(m.s.app.HELP_TOPIC, 2);
    EXPECT_FALSE(m.s.windows.FORM11_OBJECT);
}

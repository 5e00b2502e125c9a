// The accuracy windows in front of the evaluation window, their boxes and
// the evaluation window's in front of both, on a real X server with a window
// manager and without one.
#include <gtest/gtest.h>

#include <QMessageBox>

#include "eval_fixture.h"
#include "support/on_x.h"
#include "support/record_writer.h"

using korvel::testing::EvalFixture;
namespace onx = korvel::testing::onx;
using onx::BoxesAnswered;
using onx::exposed;
using onx::waitUntil;

namespace {

class AccuracyInFrontOnX : public EvalFixture {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under AccuracyInFrontUnderX's X servers";
        EvalFixture::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    void TearDown() override
    {
        if (onx::underX()) EvalFixture::TearDown();
    }

    // Six pairs, r significant, close to 1 or not (below 0.975).
    void pairs(bool close)
    {
        s.data.PAIR_COUNT = 6;
        const std::vector<std::pair<double, double>> tight{{10, 10.5}, {20, 20.1}, {30, 31.2},
                                                           {40, 39.5}, {50, 50.9}, {60, 60.2}};
        const std::vector<std::pair<double, double>> loose{{10, 14}, {20, 15}, {30, 35},
                                                           {40, 33}, {50, 58}, {60, 52}};
        for (auto [x, y] : close ? tight : loose) s.data.PAIR_TABLE.push_back({x, y});
        korvel::testing::calcRun(s).PEARSON_SIGNIF = close ? "( p<0.001 )" : "( p<0.01 )";
        korvel::testing::calcRun(s).PEARSON_R = close ? 0.9995 : 0.9295;
    }

    // The evaluation window with both openers and scales the check accepts,
    // shown; every box real from here on.
    windows::evaluation::EvalForm& evaluationWindow()
    {
        windows::evaluation::EvalForm& f = openEval();
        readyTheOpeners(f);
        EXPECT_TRUE(waitUntil([&] { return exposed(&f); }));
        harness.stopDialogs();
        return f;
    }
    // The button a user answers a box with: Yes to a question, else OK.
    static QAbstractButton* yesOrOk(QDialog& d)
    {
        auto* box = qobject_cast<QMessageBox*>(&d);
        if (!box) return nullptr;
        return box->button(QMessageBox::Yes) ? box->button(QMessageBox::Yes) : box->button(QMessageBox::Ok);
    }

    static QPoint centre(QWidget* x) { return x->mapToGlobal(x->rect().center()); }
    static void clickWhereShown(platform::FormWindow& w, const char* button)
    {
        const QPoint at = centre(w.control(button).widget());
        ASSERT_TRUE(waitUntil([&] { return onx::shownAt(at) == w.windowHandle(); }))
            << "the X server shows " << onx::nameOf(onx::shownAt(at));
        onx::realClick(at);
    }
    // A point of `under`'s client area that `over` leaves free.
    static QPoint beside(QWidget& under, QWidget& over)
    {
        const QRect free = under.geometry();
        const QRect covered = over.frameGeometry().adjusted(-10, -10, 10, 10);
        for (int y = free.top() + 20; y < free.bottom(); y += 20)
            for (int x = free.right() - 20; x > free.left(); x -= 20)
                if (!covered.contains(x, y)) return {x, y};
        return {};
    }
};

TEST(AccuracyInFrontUnderX, WithAWindowManager)
{
    onx::runUnderX("AccuracyInFrontOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(AccuracyInFrontUnderX, WithoutAWindowManager)
{
    onx::runUnderX("AccuracyInFrontOnX.*", onx::Manager::None, {"xdotool"});
}

// Opened again and again, each accuracy window is above the evaluation
// window, and a click on the evaluation window beside it, which the window
// manager sees first, leaves it there. The regression window's question,
// the evaluation window's box, is above both and answered by a click.
TEST_F(AccuracyInFrontOnX, EachOpeningStaysInFrontOfTheEvaluationWindow)
{
    pairs(true);
    windows::evaluation::EvalForm& f = evaluationWindow();
    BoxesAnswered boxes(yesOrOk);

    constexpr int kOpenings = 12;
    for (int opening = 1; opening <= kOpenings; ++opening) {
        const bool regression = opening % 3 == 0;
        SCOPED_TRACE(std::string(regression ? "直線回帰式" : "医学的意思決定濃度") + " opening " +
                     std::to_string(opening));
        QPointer<platform::FormWindow>& slot = regression ? s.windows.FORM7_OBJECT : s.windows.FORM8_OBJECT;
        clickWhereShown(f, regression ? "BUTTON72" : "BUTTON36");
        ASSERT_TRUE(waitUntil([&] { return slot && exposed(slot) && !QApplication::activeModalWidget(); }));
        platform::FormWindow& a = *slot;

        if (onx::underWindowManager()) {
            EXPECT_TRUE(waitUntil([&] { return onx::keptAbove(a.windowHandle()); }));
        }
        EXPECT_EQ(onx::frontMost(), a.windowHandle()) << "the X server shows " << onx::nameOf(onx::frontMost());

        const QPoint click = beside(f, a);
        ASSERT_FALSE(click.isNull());
        ASSERT_EQ(onx::shownAt(click), f.windowHandle());
        onx::PressesSeen presses(f.windowHandle());
        onx::realClick(click);
        // The press reaches the program once the window manager has done
        // with it.
        ASSERT_TRUE(waitUntil([&] { return presses.count() > 0; }));
        EXPECT_EQ(onx::frontMost(), a.windowHandle()) << "the X server shows " << onx::nameOf(onx::frontMost());
        EXPECT_GT(onx::stackPlace(a.windowHandle()), onx::stackPlace(f.windowHandle()));

        clickWhereShown(a, regression ? "BUTTON34" : "BUTTON37");
        ASSERT_TRUE(waitUntil([&] { return !slot && f.windowEnabled(); }));
    }
    std::vector<std::string> titles;
    for (const auto& b : boxes.seen()) {
        SCOPED_TRACE(b.title);
        titles.push_back(b.title);
        EXPECT_TRUE(b.inFront) << "the X server shows " << b.frontMost;
        EXPECT_TRUE(b.answered);
    }
    EXPECT_EQ(titles, std::vector<std::string>(kOpenings / 3, "直線回帰式による正確さの評価"));
}

// The regression window's own caution at its start, just after the window
// came up, is above it; so is the question before it, and the window is in
// front of the evaluation window once the caution is answered.
TEST_F(AccuracyInFrontOnX, TheCautionOfTheRegressionWindowAtItsStartIsInFront)
{
    pairs(false);
    windows::evaluation::EvalForm& f = evaluationWindow();
    BoxesAnswered boxes(yesOrOk);
    clickWhereShown(f, "BUTTON72");
    ASSERT_TRUE(waitUntil([&] { return boxes.seen().size() == 2 && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(boxes.seen()[0].title, "直線回帰式による正確さの評価");
    EXPECT_EQ(boxes.seen()[1].title, "caution !");
    for (const auto& b : boxes.seen()) {
        SCOPED_TRACE(b.title);
        EXPECT_TRUE(b.inFront) << "the X server shows " << b.frontMost;
        EXPECT_TRUE(b.answered);
    }
    ASSERT_TRUE(s.windows.FORM7_OBJECT);
    QWindow* a = s.windows.FORM7_OBJECT->windowHandle();
    EXPECT_EQ(onx::frontMost(), a) << "the X server shows " << onx::nameOf(onx::frontMost());
    EXPECT_GT(onx::stackPlace(a), onx::stackPlace(f.windowHandle()));
}

}  // namespace

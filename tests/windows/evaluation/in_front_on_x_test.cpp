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

    // Six pairs, r significant; `r` as the calculation found it.
    void pairs(double r)
    {
        s.data.PAIR_COUNT = 6;
        for (auto [x, y] :
             {std::pair{10.0, 10.5}, {20.0, 20.1}, {30.0, 31.2}, {40.0, 39.5}, {50.0, 50.9}, {60.0, 60.2}})
            s.data.PAIR_TABLE.push_back({x, y});
        korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
        korvel::testing::calcRun(s).PEARSON_R = r;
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
    pairs(0.9995);
    windows::evaluation::EvalForm& f = openEval();
    for (const char* b : {"BUTTON36", "BUTTON72"}) f.control(b).setEnabled(true);
    for (auto [box, t] : {std::pair{"EDIT28", "10"},
                          {"EDIT29", "5"},
                          {"EDIT30", "2"},
                          {"EDIT31", "10"},
                          {"EDIT32", "5"},
                          {"EDIT33", "2"}})
        f.setText(box, t);
    ASSERT_TRUE(waitUntil([&] { return exposed(&f); }));
    harness.stopDialogs();
    BoxesAnswered boxes([](QDialog& d) -> QAbstractButton* {
        auto* box = qobject_cast<QMessageBox*>(&d);
        return box ? box->button(QMessageBox::Yes) : nullptr;
    });

    constexpr int kOpenings = 12;
    for (int opening = 1; opening <= kOpenings; ++opening) {
        const bool regression = opening % 3 == 0;
        SCOPED_TRACE(std::string(regression ? "直線回帰式" : "医学的意思決定濃度") + " opening " +
                     std::to_string(opening));
        QPointer<platform::FormWindow>& slot = regression ? s.windows.FORM7_OBJECT : s.windows.FORM8_OBJECT;
        clickWhereShown(f, regression ? "BUTTON72" : "BUTTON36");
        ASSERT_TRUE(waitUntil([&] { return slot && exposed(slot) && !QApplication::activeModalWidget(); }));
        platform::FormWindow& a = *slot;

        if (onx::underWindowManager()) EXPECT_TRUE(waitUntil([&] { return onx::keptAbove(a.windowHandle()); }));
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

}  // namespace

// A title the user set stays in force on every path: λ's Enter and its
// run stopped with the Z key, EXPORT TO EXCEL, 計算 stopped with the Z key,
// a paste, and the graph window's chart title at its close box. A text the
// files cannot hold, told once at the gate, stays in its box to be mended,
// and the title in force (the one the keys before its character stored, or
// the one last Entered) stays on every heading, plot, file and window. A
// paste's data set names its axes over the list at once. Every act goes in
// as a user's does.
#include <QApplication>
#include <QMessageBox>

#include <fstream>
#include <functional>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "core/numeric/text.h"
#include "present/chart_title.h"
#include "present/file_text.h"
#include "present/file_texts.h"
#include "platform/long_work.h"
#include "present/plot/graph_plots.h"
#include "support/keys_on_x.h"
#include "support/on_x.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"
#include "windows/graph/replaced_interval_fixture.h"
#include "windows/main/params/hb_titles.h"

namespace {

using platform::Answer;
using F = files::VscField;

// The path a title takes after it was typed.
enum class Path {
    LambdaEnter,       // a click into 誤差分散比 λ, 1.5 and Enter
    LambdaStopped,     // the same, its run stopped with the Z key
    Export,            // EXPORT TO EXCEL, はい
    Paste,             // a paste of four pairs, いいえ to the offer to save, はい
    PasteStopped,      // the same, stopped with the Z key
    CalcStopped,       // 計算, はい, the Z key at once; 計算 again, はい
    CalcStoppedLater,  // the Z key once the run has painted the window anew
    ChartTitleClose,   // GRAPH, the chart title typed, the close box, はい; GRAPH again
    // GRAPH, 3 left in the difference plot's 目盛間隔 (X), a click into the
    // chart title, End and the keys typed at once
    ChartTitleEnter,
};

struct PathCase {
    const char* name;
    Path path;
    // Typed over the Y title (or, on the chart title's path, the chart
    // title) in turn, each after a click and Ctrl+A; a line's end is Enter.
    std::vector<const char*> typed;
    const char* box;      // that box at the end
    const char* inForce;  // the title in force there at the end
    int told;             // boxes told of é (or ü), one at most
};
void PrintTo(const PathCase& c, std::ostream* o) { *o << c.name; }

const PathCase kPaths[] = {
    {"LambdaEnter", Path::LambdaEnter, {"Glycémie (mmol/L)"}, "Glycémie (mmol/L)", "Glyc", 1},
    {"LambdaStopped", Path::LambdaStopped, {"Glycémie (mmol/L)"}, "Glycémie (mmol/L)", "Glyc", 1},
    {"Export", Path::Export, {"Cholestérol total"}, "Cholestérol total", "Cholest", 1},
    {"Paste", Path::Paste, {"Method B\n"}, "Y-axis", "Y-axis", 0},
    {"PasteStopped", Path::PasteStopped, {"Method B\n"}, "Y-axis", "Y-axis", 0},
    {"CalcStopped", Path::CalcStopped, {"Na\n"}, "Na", "Na", 0},
    {"CalcStoppedARefusedTitle", Path::CalcStopped, {"Na ü\n"}, "Na ü", "Na", 1},
    {"CalcStoppedLater", Path::CalcStoppedLater, {"Na\n"}, "Na", "Na", 0},
    {"CalcStoppedLaterATitleLeft", Path::CalcStoppedLater, {"Na ü"}, "Na ü", "Na", 1},
    {"ChartTitleClose",
     Path::ChartTitleClose,
     {"Glycemie (mmol/L)\n", "ALAT réactif Müller"},
     "ALAT réactif Müller",
     "Glycemie (mmol/L)",
     1},
    {"ChartTitleCloseAStorableTitle",
     Path::ChartTitleClose,
     {"Glycemie (mmol/L)\n", "ALAT reactif Muller"},
     "ALAT reactif Muller",
     "ALAT reactif Muller",
     0},
    // The title as the window starts with it, with a 1 after it.
    {"ChartTitleEnter", Path::ChartTitleEnter, {"1\n"}, "1", "1", 0},
};

// The boxes a path brings, each answered by its title as the user answers
// it; the rest are OK boxes.
const std::vector<std::pair<std::string, Answer>> kAnswers = {
    {"計算", Answer::Yes},
    {present::filetext::EXPORT_TITLE, Answer::Yes},
    {"保存", Answer::No},
    {"貼り付け(PASTE)：DATA OF TWO DIMENSION ( 二元配列データ )", Answer::Yes},
    {present::filetext::CAN_NOT_END, Answer::Yes},
};

constexpr const char* kFourPairs = "101,99\r\n120,123\r\n152,149\r\n180,184\r\n";

class TitlePaths : public korvel::testing::HbTitles {
protected:
    // The user's hands, offscreen: a click, Ctrl+A and the keys typed where
    // the focus is.
    virtual void typeOver(platform::FormWindow& f, const char* box, const std::string& text)
    {
        QApplication::setActiveWindow(&f);
        settle();
        QWidget* e = f.control(box).widget();
        korvel::testing::userClick(e, QPoint(5, 5));
        ASSERT_TRUE(e->hasFocus()) << box;
        korvel::testing::userKey(e, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        ASSERT_TRUE(typeAtFocus(text));
    }
    // A click into the box, End, and the keys.
    virtual void typeAtEnd(platform::FormWindow& f, const char* box, const std::string& text)
    {
        QApplication::setActiveWindow(&f);
        settle();
        QWidget* e = f.control(box).widget();
        korvel::testing::userClick(e, QPoint(5, 5));
        ASSERT_TRUE(e->hasFocus()) << box;
        korvel::testing::userKey(e, Qt::Key_End);
        ASSERT_TRUE(typeAtFocus(text));
    }
    virtual void click(platform::FormWindow& f, const char* button)
    {
        QApplication::setActiveWindow(&f);
        settle();
        korvel::testing::userClick(f.control(button).widget());
        settle();
    }
    virtual void closeBox(platform::FormWindow& f)
    {
        f.close();
        settle();
    }
    // The Z key from the `poll`-th look of the long command on, while `act`
    // runs: the test's own outside event, never the clock's.
    virtual void withZ(int poll, const std::function<void()>& act)
    {
        int polls = 0;
        harness.cancelWhen([&] { return ++polls >= poll; });
        act();
        harness.cancelWhen({});
    }
    // The texts of the boxes told since the path began.
    virtual std::vector<std::string> told() const
    {
        std::vector<std::string> t;
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            if (b.kind == "message") t.push_back(b.text);
        return t;
    }
    virtual void beginPath()
    {
        harness.restartDialogs();
        answerByTitle(kAnswers);
    }

    static bool toldOf(const std::vector<std::string>& boxes, const std::string& what)
    {
        for (const std::string& b : boxes)
            if (b.find(what) != std::string::npos) return true;
        return false;
    }
    int unheldTold(const std::vector<std::string>& boxes) const
    {
        int n = 0;
        for (const char* ch : {"é", "ü"})
            for (const std::string& b : boxes) n += b == present::unheldCharacterText(ch);
        return n;
    }

    static std::string readBytes(const std::string& file)
    {
        std::ifstream in(file, std::ios::binary);
        std::stringstream ss;
        ss << in.rdbuf();
        return ss.str();
    }

    // The case's path, from the titles committed on: what the user types,
    // clicks and answers, then what every reader shows.
    void walk(const PathCase& c)
    {
        openCommitted();
        beginPath();
        windows::graph::GraphForm* chart = nullptr;
        if (c.path == Path::ChartTitleClose || c.path == Path::ChartTitleEnter) chart = &graphWindow();
        std::string startedWith;
        if (c.path == Path::ChartTitleEnter) {
            startedWith = chart->text("EDIT17");
            ASSERT_NO_FATAL_FAILURE(typeOver(*chart, "EDIT18", "3"));
            harness.drawOn(platform::CanvasStandIn::GraphPasses, &passes_);
            for (const char* t : c.typed) ASSERT_NO_FATAL_FAILURE(typeAtEnd(*chart, "EDIT17", t));
            harness.drawOn(platform::CanvasStandIn::GraphPasses, nullptr);
            EXPECT_EQ(unheldTold(told()), 0);
            return expectChartTitleEntered(*chart, startedWith + c.inForce);
        }
        platform::FormWindow& typedIn = chart ? static_cast<platform::FormWindow&>(*chart) : *w;
        for (const char* t : c.typed) ASSERT_NO_FATAL_FAILURE(typeOver(typedIn, chart ? "EDIT17" : "EDIT11", t));
        switch (c.path) {
        case Path::LambdaEnter: typeOver(*w, "EDIT34", "1.5\n"); break;
        case Path::LambdaStopped: withZ(1, [&] { typeOver(*w, "EDIT34", "1.5\n"); }); break;
        case Path::Export:
            harness.desktopOpens(korvel::testing::ProgramHarness::Desktop::Opens);
            click(*w, "BUTTON28");
            harness.waitForDesktop();
            break;
        case Path::Paste:
        case Path::PasteStopped:
            platform::setClipboardText(kFourPairs);
            if (c.path == Path::Paste) click(*w, "BUTTON12");
            else withZ(1, [&] { click(*w, "BUTTON12"); });
            break;
        case Path::CalcStopped:
        case Path::CalcStoppedLater: withZ(c.path == Path::CalcStopped ? 1 : 2, [&] { click(*w, "BUTTON1"); }); break;
        case Path::ChartTitleClose: closeBox(*chart); break;
        case Path::ChartTitleEnter: break;
        }
        const std::vector<std::string> boxes = told();
        EXPECT_EQ(unheldTold(boxes), c.told);
        if (c.path == Path::ChartTitleClose) return expectChartTitle(c, boxes);
        EXPECT_EQ(w->text("EDIT11"), c.box);
        expectAfter(c, boxes);
    }

    // What the main window's readers show after the path.
    void expectAfter(const PathCase& c, const std::vector<std::string>& boxes)
    {
        switch (c.path) {
        case Path::LambdaEnter:
        case Path::LambdaStopped:
            EXPECT_EQ(s.stats.LAMBDA_TEXT, c.path == Path::LambdaEnter ? "1.5" : "1.00");
            EXPECT_EQ(toldOf(boxes, "計算がキャンセルされました。"), c.path == Path::LambdaStopped);
            return expectMainShows("Hb ref A", c.inForce);
        case Path::Export: {
            // The question comes after the one word, and the file holds the
            // titles in force under its heading.
            EXPECT_TRUE(toldOf(boxes, present::filetext::EXPORT_Q1));
            const std::string bytes = readBytes(harness.desktopGot());
            EXPECT_NE(bytes.find("     , No. ,Hb ref A," + std::string(c.inForce) + ", \r\n"), std::string::npos)
                << bytes;
            EXPECT_EQ(w->text("EDIT11"), c.box);
            return expectMainShows("Hb ref A", c.inForce);
        }
        case Path::Paste:
        case Path::PasteStopped:
            // The pasted set (or the empty one a stop leaves) names its axes,
            // over the list too.
            EXPECT_EQ(w->control("LIST1").count(), c.path == Path::Paste ? 4 : 0);
            for (const char* box : {"EDIT6", "EDIT9"}) EXPECT_EQ(w->text(box), "X-axis") << box;
            EXPECT_EQ(w->text("EDIT14"), "Y-axis");
            if (c.path == Path::PasteStopped) return;
            // ... and its first calculation stores and draws them.
            beginPath();
            click(*w, "BUTTON1");
            return expectMainShows("X-axis", "Y-axis");
        case Path::CalcStopped:
        case Path::CalcStoppedLater:
            EXPECT_TRUE(toldOf(boxes, "計算がキャンセルされました。"));
            EXPECT_EQ(w->text("EDIT14"), c.inForce);
            EXPECT_EQ(field(F::AXIS_Y_TITLE), c.inForce);
            // 計算 again: the box, the headings, the plot and the side file
            // as the user left them.
            beginPath();
            click(*w, "BUTTON1");
            EXPECT_EQ(w->text("EDIT11"), c.box);
            return expectMainShows("Hb ref A", c.inForce);
        case Path::ChartTitleClose:
        case Path::ChartTitleEnter: return;
        }
    }

    // The chart title after the close box: the main window back, the side
    // file keeping the title in force, and the graph window opened again
    // showing it.
    void expectChartTitle(const PathCase& c, const std::vector<std::string>& boxes)
    {
        EXPECT_TRUE(toldOf(boxes, present::filetext::CLOSE_1));
        ASSERT_EQ(windows::graph::graphForm(*w), nullptr) << "the graph window stayed";
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(field(F::GRAPH_TITLE), c.inForce);
        windows::graph::GraphForm& g = graphWindow();
        EXPECT_EQ(g.control("EDIT17").text(), c.inForce);
        EXPECT_EQ(present::chartTitleInForce(g, s), c.inForce);
    }

    // The chart title's Enter after 3 left in 目盛間隔 (X): the 3 taken (the
    // pairs are whole numbers), stored and drawn there and then (the
    // difference plot's X axis by 3), and the title Entered in force.
    void expectChartTitleEntered(windows::graph::GraphForm& g, const std::string& title)
    {
        EXPECT_EQ(numeric::trim(g.text("EDIT18")), "3");
        EXPECT_EQ(numeric::trim(field(F::GRAPH_DIFF_X_INTERVAL)), "3");
        const korvel::testing::interval::DrawnAxes axes =
            korvel::testing::interval::drawnAxes(passes_, present::plot::kGraphDifference.box, 0);
        const double divisions = numeric::readValue(g.text("COMBO2"), numeric::Overflow::Zero);
        EXPECT_NEAR(axes.xHigh - axes.xLow, 3.0 * divisions, 1e-9) << "the plot is not drawn by 3 at the Enter";
        EXPECT_EQ(g.text("EDIT17"), title);
        EXPECT_EQ(present::chartTitleInForce(g, s), title);
    }

    platform::RecordingCanvas passes_;
};

class TitleOnEveryPath : public TitlePaths, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TitleOnEveryPath, StaysInForceAndATextBeingMendedStaysInItsBox) { walk(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Paths, TitleOnEveryPath, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

namespace onx = korvel::testing::onx;

// The same paths under a real X server, with a window manager and without
// one: the clicks and the keys are the user's hands, xdotool's, the keys at
// 30 ms after each click; every box the X server shows is answered by a
// click on its button; the Z key is a real key, pressed while the run
// looks for it.
class TitleOnEveryPathOnX : public TitleOnEveryPath {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under TitleOnEveryPathUnderX's X servers";
        TitleOnEveryPath::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        for (const unsigned key : {korvel::testing::kEacute, kUdiaeresis}) ASSERT_TRUE(onx::keyboardHas(key));
    }
    void TearDown() override
    {
        answered_.reset();
        shown_.reset();
        TitleOnEveryPath::TearDown();
    }

    static constexpr unsigned kUdiaeresis = 0x00FC;

    // Where the X server shows it, the window in front.
    static void inSight(platform::FormWindow& f, QWidget* target)
    {
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(onx::waitUntil([&] { return onx::exposed(&f); }));
        ASSERT_TRUE(onx::waitUntil(
            [&] { return onx::shownAt(target->mapToGlobal(target->rect().center())) == f.windowHandle(); }))
            << "the X server shows " << onx::nameOf(onx::shownAt(target->mapToGlobal(target->rect().center())));
    }
    // xdotool's input, then the boxes it brought answered.
    static void give(const std::vector<std::string>& keys)
    {
        ASSERT_TRUE(onx::typedWhileRunning(keys));
        ASSERT_TRUE(onx::waitUntil([] { return !QApplication::activeModalWidget(); }));
        settle();
    }
    static std::vector<std::string> keysAfter(std::vector<std::string> click, std::vector<std::string> first,
                                              const std::string& text)
    {
        click.insert(click.end(), {"key", "--delay", "30"});
        click.insert(click.end(), first.begin(), first.end());
        for (const std::string& k : korvel::testing::keysOf(text)) click.push_back(k);
        return click;
    }
    void typeOver(platform::FormWindow& f, const char* box, const std::string& text) override
    {
        QWidget* e = f.control(box).widget();
        ASSERT_NO_FATAL_FAILURE(inSight(f, e));
        give(keysAfter(onx::clickOn(*e), {"ctrl+a"}, text));
    }
    void typeAtEnd(platform::FormWindow& f, const char* box, const std::string& text) override
    {
        QWidget* e = f.control(box).widget();
        ASSERT_NO_FATAL_FAILURE(inSight(f, e));
        give(keysAfter(onx::clickOn(*e), {"End"}, text));
    }
    void click(platform::FormWindow& f, const char* button) override
    {
        QWidget* b = f.control(button).widget();
        ASSERT_NO_FATAL_FAILURE(inSight(f, b));
        give(onx::clickOn(*b));
    }
    void closeBox(platform::FormWindow& f) override
    {
        onx::askToClose(f.windowHandle());
        ASSERT_TRUE(onx::waitUntil([&] { return !windows::graph::graphForm(*w); }))
            << "the graph window stayed";
        ASSERT_TRUE(onx::waitUntil([] { return !QApplication::activeModalWidget(); }));
        settle();
    }
    // The Z key pressed for real at that look of the run, and seen there as
    // the program sees it; no look before it sees one.
    void withZ(int poll, const std::function<void()>& act) override
    {
        int polls = 0;
        harness.cancelWhen([&] {
            if (++polls != poll) return false;
            onx::realInput({"key", "z"});
            return onx::waitUntil([] {
                QCoreApplication::processEvents();
                return platform::zPressed();
            });
        });
        act();
        harness.cancelWhen({});
    }
    std::vector<std::string> told() const override { return shown_ ? shown_->texts() : std::vector<std::string>{}; }
    // Real boxes from here on, each answered by a click where the X server
    // shows the button the user picks: はい or いいえ by its title, else OK.
    void beginPath() override
    {
        harness.stopDialogs();
        shown_ = std::make_unique<onx::BoxesShown>();
        answered_ = std::make_unique<onx::BoxesAnswered>([](QDialog& d) -> QAbstractButton* {
            auto& box = static_cast<QMessageBox&>(d);
            for (const auto& [title, answer] : kAnswers)
                if (box.windowTitle().toStdString() == title)
                    return box.button(answer == Answer::Yes ? QMessageBox::Yes : QMessageBox::No);
            return box.button(QMessageBox::Ok);
        });
    }

    std::unique_ptr<onx::BoxesShown> shown_;
    std::unique_ptr<onx::BoxesAnswered> answered_;
};

TEST(TitleOnEveryPathUnderX, WithAWindowManager)
{
    onx::runUnderX("*/TitleOnEveryPathOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(TitleOnEveryPathUnderX, WithoutAWindowManager)
{
    onx::runUnderX("*/TitleOnEveryPathOnX.*", onx::Manager::None, {"xdotool"});
}

TEST_P(TitleOnEveryPathOnX, StaysInForceAndATextBeingMendedStaysInItsBox)
{
    walk(GetParam());
    if (answered_)
        for (const onx::BoxesAnswered::Seen& seen : answered_->seen()) {
            EXPECT_TRUE(seen.inFront) << seen.title << ": the X server shows " << seen.frontMost;
            EXPECT_TRUE(seen.answered) << seen.title;
        }
}

INSTANTIATE_TEST_SUITE_P(Paths, TitleOnEveryPathOnX, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

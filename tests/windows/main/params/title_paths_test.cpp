// A title the user set stays in force on every path: λ's Enter and its
// run stopped with the Z key, EXPORT TO EXCEL, 計算 stopped with the Z key,
// a paste, and the graph window's chart title at its close box. A text the
// files cannot hold, told once at the gate, stays in its box to be mended,
// and the title in force (the one the keys before its character stored, or
// the one last Entered) stays on every heading, plot, file and window. A
// paste's data set names its axes over the list at once. Every act goes in
// as a user's does.
#include <QApplication>

#include <fstream>
#include <functional>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/text.h"
#include "present/chart_title.h"
#include "present/file_text.h"
#include "present/file_texts.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"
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
    // The boxes told since the path began.
    virtual std::vector<std::string> told() const
    {
        std::vector<std::string> t;
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            if (b.kind == "message") t.push_back(b.title + ": " + b.text);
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
            for (const std::string& b : boxes) n += b == std::string("BAD DATA: ") + present::unheldCharacterText(ch);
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
        platform::FormWindow* chart = nullptr;
        if (c.path == Path::ChartTitleClose) chart = &graphWindow();
        for (const char* t : c.typed) {
            ASSERT_NO_FATAL_FAILURE(typeOver(chart ? *chart : *w, chart ? "EDIT17" : "EDIT11", t));
        }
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
        case Path::ChartTitleClose: return;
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
};

class TitleOnEveryPath : public TitlePaths, public ::testing::WithParamInterface<PathCase> {};

TEST_P(TitleOnEveryPath, StaysInForceAndATextBeingMendedStaysInItsBox) { walk(GetParam()); }

INSTANTIATE_TEST_SUITE_P(Paths, TitleOnEveryPath, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

// A title refused for a character the files cannot hold leaves one title in
// force: the one the keys before that character stored. The headings over
// the list, the monitor plot, the results sheet, the graph window (its chart
// title and its scatter plot), page 1 and the side file all show it, also
// when the user types on in the same box and its Enter refuses it. No key
// tells it, so every key lands in the box it was typed into; the Enter, or
// the next command or Enter of another box, tells it once. Every act goes
// in as a user's does; under a real X server (with a window manager and
// without one) xdotool's keys come at a fast typist's pace.
#include <QApplication>
#include <QImage>
#include <QKeyEvent>

#include <array>
#include <ostream>
#include <string>

#include "core/files/side_files.h"
#include "present/chart_title.h"
#include "present/file_text.h"
#include "present/plot/monitor_plot.h"
#include "support/keys_on_x.h"
#include "support/look.h"
#include "support/on_x.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/main_path_fixture.h"
#include "windows/main/calc/monitor.h"

namespace {

using platform::Answer;
using F = files::VscField;

// 50 haemoglobin pairs in g/L, X 92 … 191.
std::string hbPairs()
{
    std::string text;
    for (int i = 0; i < 50; ++i) {
        const int x = 92 + 2 * i + i % 3 * 3 / 2;
        const int y = x + i % 5 - 2 + (i % 7 == 3 ? 4 : 0);
        text += std::to_string(x) + "," + std::to_string(y) + "\r\n";
    }
    return text;
}

// What the user does once é is typed in the X title.
enum class After {
    // More keys in the same box, then its Enter.
    TypedOnThenItsEnter,
    // The Y title clicked and typed with Enter.
    TheOtherTitlesEnter,
};

// HB opened and calculated, the titles 「Hb ref A」 and 「Hb new A」 committed
// with Enter; what every reader of the titles shows.
class HbTitles : public korvel::testing::MainPathFixture {
protected:
    void openCommitted()
    {
        openWithEvaluationsOff();
        openFile("HB.CSV", hbPairs());
        press(*w, "BUTTON1", {Answer::Yes});
        ASSERT_EQ(s.data.PAIR_COUNT, 50);
        harness.restartDialogs();
        ASSERT_TRUE(enterAsUser(widget("EDIT6"), "Hb ref A"));
        ASSERT_TRUE(enterAsUser(widget("EDIT11"), "Hb new A"));
        expectMainShows("Hb ref A", "Hb new A");
    }

    static int refusals()
    {
        int n = 0;
        for (const auto& b : platform::dialogScript().shown)
            n += b.title == "BAD DATA" && b.text == present::unheldCharacterText("é");
        return n;
    }
    std::string field(F::Id f) const { return files::readSettingsFile(s.vscPath()).fields[f]; }

    // The monitor plot as it stands in the main window, where it names its
    // axes, against the plot a redraw draws with these titles.
    bool monitorTitled(const std::string& x, const std::string& y)
    {
        present::plot::MonitorInput in =
            windows::main::calc::monitorInput(*w, windows::main::calc::MonitorSource::Redraw);
        in.xTitle = x;
        in.yTitle = y;
        QImage drawn = w->surface().copy();
        {
            platform::SurfaceCanvas c(drawn);
            present::plot::drawMonitorPlot(c, in);
            c.flush();
        }
        // The box, its border and both titles: all the redraw clears there.
        const QRect monitor(QPoint(818, 482), QPoint(1004, 652));
        return w->surface().copy(monitor) == drawn.copy(monitor);
    }

    // Every reader of the main window's titles shows `x` and `y`.
    void expectMainShows(const std::string& x, const std::string& y)
    {
        EXPECT_EQ(w->text("EDIT9"), x);
        EXPECT_EQ(w->text("EDIT14"), y);
        EXPECT_TRUE(monitorTitled(x, y)) << "the monitor plot does not name its axes " << x << " / " << y;
        EXPECT_EQ(field(F::AXIS_X_TITLE), x);
        EXPECT_EQ(field(F::AXIS_Y_TITLE), y);
    }

    // 計算結果の印刷 to PDF: its line of the titles.
    QString printedSheet()
    {
        const std::string pdf = path("sheet.pdf");
        harness.printToPdf(pdf);
        press(*w, "BUTTON52", {Answer::No});
        harness.printToPdf({});
        for (const QString& line : korvel::testing::pdfText(QString::fromStdString(pdf)).split(QLatin1Char('\n')))
            if (line.contains(QStringLiteral(" vs "))) return line;
        return QStringLiteral("<no titles printed>");
    }

    // 計算結果の印刷, GRAPH, 印刷 of page 1 and RETURN, while the X title box
    // holds `xBox`: each shows `x` and `y`, and so does the main window
    // after them.
    void expectEveryReaderShows(const std::string& x, const std::string& y, const std::string& xBox)
    {
        expectMainShows(x, y);
        EXPECT_EQ(printedSheet(), QString::fromStdString("相 関 性 ： " + x + " vs " + y));

        // GRAPH: the chart title and the scatter plot's axis titles.
        platform::RecordingCanvas passes;
        harness.drawOn(platform::CanvasStandIn::GraphPasses, &passes);
        windows::graph::GraphForm& g = graphWindow();
        harness.drawOn(platform::CanvasStandIn::GraphPasses, nullptr);
        const std::string chart = "相関性：" + x + "(X) vs " + y + "(Y)";
        EXPECT_EQ(g.control("EDIT17").text(), chart);
        EXPECT_EQ(present::chartTitleInForce(g, s), chart);
        EXPECT_NE(korvel::testing::textAt(passes, QString::fromStdString("X : " + x)), std::nullopt);
        EXPECT_NE(korvel::testing::textAt(passes, QString::fromStdString("Y : " + y)), std::nullopt);

        // 印刷, page 1 printed: its scatter plot names the axes on lines of
        // their own.
        press(g, "BUTTON19");
        platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
        ASSERT_NE(preview, nullptr);
        press(*preview, "BUTTON55");
        const std::string pdf = path("page1.pdf");
        harness.printToPdf(pdf);
        press(*preview, "BUTTON54");
        harness.printToPdf({});
        const QString page1 = korvel::testing::pdfText(QString::fromStdString(pdf));
        const QStringList lines = page1.split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QString::fromStdString(x))) << page1.toStdString();
        EXPECT_TRUE(lines.contains(QString::fromStdString(y))) << page1.toStdString();
        EXPECT_FALSE(page1.contains(QStringLiteral("Hb ref A"))) << page1.toStdString();
        press(*preview, "BUTTON53");
        ASSERT_TRUE(g.isVisible());

        // RETURN: the main window and the side file as before.
        press(g, "BUTTON7");
        ASSERT_TRUE(w->isVisible());
        EXPECT_EQ(w->text("EDIT6"), xBox);
        expectMainShows(x, y);
        EXPECT_FALSE(monitorTitled("Hb ref A", y)) << "the plot is told from one naming X by the title before";
    }
};

struct Case {
    const char* name;
    After after;
    const char* xBox;                    // the X title box at the end
    std::array<const char*, 2> inForce;  // the titles every reader shows
};
void PrintTo(const Case& c, std::ostream* o) { *o << c.name; }

const Case kCases[] = {
    {"TypedOnThenItsEnter", After::TypedOnThenItsEnter, "Hb ref énew B", {"Hb ref", "Hb new A"}},
    {"TheOtherTitlesEnter", After::TheOtherTitlesEnter, "Hb ref é", {"Hb ref", "Hb new B"}},
};

class OneTitle : public HbTitles, public ::testing::WithParamInterface<Case> {};

TEST_P(OneTitle, EveryReaderShowsTheTitleTheKeysStored)
{
    const Case& c = GetParam();
    openCommitted();

    // A click into the X title, Ctrl+A, and the keys: nothing is told at
    // the é (a box between two keys fails the typing).
    korvel::testing::userClick(widget("EDIT6"), QPoint(5, 5));
    ASSERT_TRUE(widget("EDIT6")->hasFocus());
    korvel::testing::userKey(widget("EDIT6"), Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    ASSERT_TRUE(typeAtFocus("Hb ref é"));
    ASSERT_EQ(refusals(), 0);
    if (c.after == After::TypedOnThenItsEnter) {
        // The Enter refuses it, told once, and the focus stays.
        ASSERT_TRUE(typeAtFocus("new B\n"));
        EXPECT_EQ(QApplication::focusWidget(), widget("EDIT6"));
    } else {
        ASSERT_TRUE(enterAsUser(widget("EDIT11"), "Hb new B"));
    }
    EXPECT_EQ(refusals(), 1);
    EXPECT_EQ(w->text("EDIT6"), c.xBox);
    expectEveryReaderShows(c.inForce[0], c.inForce[1], c.xBox);
}

INSTANTIATE_TEST_SUITE_P(After, OneTitle, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

namespace onx = korvel::testing::onx;

class OneTitleOnX : public HbTitles {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under OneTitleUnderX's X servers";
        HbTitles::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    }
    std::vector<std::string> clickOn(const char* box) { return onx::clickOn(*widget(box)); }
};

TEST(OneTitleUnderX, WithAWindowManager) { onx::runUnderX("OneTitleOnX.*", onx::Manager::Openbox, {"xdotool"}); }
TEST(OneTitleUnderX, WithoutAWindowManager) { onx::runUnderX("OneTitleOnX.*", onx::Manager::None, {"xdotool"}); }

// The X title typed over key by key at 30 ms a key, and at once a click on
// the Y title, Ctrl+A, 「Hb new B」 and Enter, by a user who goes on while
// the box naming é is up: whichever keys the box takes, and wherever the
// rest land, the keys before the é stored the X title, and every reader
// shows one title for each axis, the one the side file keeps.
TEST_F(OneTitleOnX, KeysTypedOnWhileTheBoxIsUpLeaveOneTitle)
{
    openCommitted();
    ASSERT_TRUE(onx::waitUntil([&] { return onx::exposed(w.get()); }));
    ASSERT_TRUE(onx::waitUntil([&] {
        const QWidget* x = widget("EDIT6");
        return onx::shownAt(x->mapToGlobal(x->rect().center())) == w->windowHandle();
    }));

    // From here every box is real, and only the user's keys or clicks answer it.
    harness.stopDialogs();
    onx::BoxesShown boxes;
    std::vector<std::string> keys = clickOn("EDIT6");
    keys.insert(keys.end(), {"key", "--delay", "30", "ctrl+a", "H", "b", "space", "r", "e", "f", "space", "eacute"});
    const std::vector<std::string> y = clickOn("EDIT11");
    keys.insert(keys.end(), y.begin(), y.end());
    keys.insert(keys.end(),
                {"key", "--delay", "30", "ctrl+a", "H", "b", "space", "n", "e", "w", "space", "B", "Return"});
    ASSERT_TRUE(onx::typedWhileRunning(keys));
    ASSERT_FALSE(boxes.texts().empty()) << "no box at the é";
    for (const std::string& text : boxes.texts()) EXPECT_EQ(text, present::unheldCharacterText("é"));
    harness.restartDialogs();
    QApplication::setActiveWindow(w.get());
    settle();

    const std::string x = field(F::AXIS_X_TITLE);
    EXPECT_EQ(x, "Hb ref");
    EXPECT_EQ(w->text("EDIT6").rfind("Hb ref é", 0), 0u) << w->text("EDIT6");
    expectEveryReaderShows(x, field(F::AXIS_Y_TITLE), w->text("EDIT6"));
}

}  // namespace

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
#include <QMessageBox>
#include <QKeyEvent>

#include <array>
#include <functional>
#include <ostream>
#include <stdexcept>
#include <string>

#include "core/files/side_files.h"
#include "present/chart_title.h"
#include "present/file_text.h"
#include "present/pages/title_block.h"
#include "present/plot/monitor_plot.h"
#include "support/keys_on_x.h"
#include "support/look.h"
#include "support/on_x.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/main_path_fixture.h"
#include "windows/main/calc/monitor.h"
#include "windows/main/params/hb_titles.h"

namespace {

using platform::Answer;
using F = files::VscField;

// What the user does once é is typed in the X title.
enum class After {
    // More keys in the same box, then its Enter.
    TypedOnThenItsEnter,
    // The Y title clicked and typed with Enter.
    TheOtherTitlesEnter,
};

// What the readers of the titles beyond the main window show: the results
// sheet, the graph window, page 1.
class HbTitles : public korvel::testing::HbTitles {
protected:
    // A click on `button` of a window a window manager may just have shown
    // (or shown again over another that went): under a real X server it
    // goes through the server, as a user's does, where the server shows the
    // button.
    void pressShown(platform::FormWindow& window, const char* button)
    {
        if (!korvel::testing::onx::underX()) return press(window, button);
        EXPECT_TRUE(korvel::testing::onx::realClickOn(*window.control(button).widget()))
            << button << " of " << window.formName() << " is not where the X server shows it";
        settle();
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
        pressShown(g, "BUTTON19");
        platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
        ASSERT_NE(preview, nullptr);
        pressShown(*preview, "BUTTON55");
        const std::string pdf = path("page1.pdf");
        harness.printToPdf(pdf);
        pressShown(*preview, "BUTTON54");
        harness.printToPdf({});
        const QString page1 = korvel::testing::pdfText(QString::fromStdString(pdf));
        const QStringList lines = page1.split(QLatin1Char('\n'));
        EXPECT_TRUE(lines.contains(QString::fromStdString(x))) << page1.toStdString();
        EXPECT_TRUE(lines.contains(QString::fromStdString(y))) << page1.toStdString();
        EXPECT_FALSE(page1.contains(QStringLiteral("Hb ref A"))) << page1.toStdString();
        pressShown(*preview, "BUTTON53");
        ASSERT_TRUE(g.isVisible());

        // RETURN: the main window and the side file as before.
        pressShown(g, "BUTTON7");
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

using korvel::testing::kEacute;

class OneTitleOnX : public HbTitles {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under OneTitleUnderX's X servers";
        HbTitles::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(onx::keyboardHas(kEacute));
    }
    std::vector<std::string> clickOn(const char* box) { return onx::clickOn(*widget(box)); }
};

TEST(OneTitleUnderX, WithAWindowManager) { onx::runUnderX("OneTitleOnX.*", onx::Manager::Openbox, {"xdotool"}); }
TEST(OneTitleUnderX, WithoutAWindowManager) { onx::runUnderX("OneTitleOnX.*", onx::Manager::None, {"xdotool"}); }

// The X title typed over key by key at 30 ms a key, and at once a click on
// the Y title, Ctrl+A, 「Hb new B」 and Enter: every key lands where it was
// typed, nothing is said before the Y title's Enter, whose gate tells the é
// once; the keys before the é stored the X title, and every reader shows
// one title for each axis, the one the side file keeps.
TEST_F(OneTitleOnX, KeysTypedAtOnceLandWhereTypedAndTheNextEnterTellsTheCharacterOnce)
{
    openCommitted();
    ASSERT_TRUE(onx::waitUntil([&] { return onx::exposed(w.get()); }));
    ASSERT_TRUE(onx::waitUntil([&] {
        const QWidget* x = widget("EDIT6");
        return onx::shownAt(x->mapToGlobal(x->rect().center())) == w->windowHandle();
    }));

    // From here every box is real, and the user clicks its OK.
    harness.stopDialogs();
    onx::BoxesShown boxes;
    onx::BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* { return static_cast<QMessageBox&>(d).button(QMessageBox::Ok); });
    std::vector<std::string> keys = clickOn("EDIT6");
    keys.insert(keys.end(), {"key", "--delay", "30", "ctrl+a", "H", "b", "space", "r", "e", "f", "space", "eacute"});
    const std::vector<std::string> y = clickOn("EDIT11");
    keys.insert(keys.end(), y.begin(), y.end());
    keys.insert(keys.end(),
                {"key", "--delay", "30", "ctrl+a", "H", "b", "space", "n", "e", "w", "space", "B", "Return"});
    ASSERT_TRUE(onx::typedWhileRunning(keys));
    ASSERT_TRUE(onx::waitUntil([&] { return !boxes.texts().empty() && !QApplication::activeModalWidget(); }))
        << boxes.texts().size() << " boxes; the titles read 「" << w->text("EDIT6") << "」 and 「"
        << w->text("EDIT11") << "」";
    harness.restartDialogs();
    QApplication::setActiveWindow(w.get());
    settle();
    EXPECT_EQ(boxes.texts(), std::vector<std::string>{present::unheldCharacterText("é")});
    EXPECT_EQ(w->text("EDIT6"), "Hb ref é");
    EXPECT_EQ(w->text("EDIT11"), "Hb new B");
    expectEveryReaderShows("Hb ref", "Hb new B", "Hb ref é");
}

// ---- every title box of the three windows, its gate under a real X server

// The box typed into: the main window's two titles, the graph window's chart
// title, the first line of page 1's title window.
enum class Place { XTitle, YTitle, ChartTitle, PageTitle };
// What judges the text left there: its Enter; a click into a scale box of
// the window, its value typed at once and its Enter; a command (更新, or the
// title window's size button); the title window's close box.
enum class Gate { Enter, ScaleBoxEnter, Command, Close };

struct GateCase {
    const char* name;
    Place place;
    Gate gate;
    // The box answered by the test's dialog script, the keys typed with
    // time for it; else real boxes, the keys at 30 ms a key.
    bool careful = false;
};
void PrintTo(const GateCase& c, std::ostream* o) { *o << c.name; }

const GateCase kGateCases[] = {
    // clang-format off
    {"XTitleEnter",           Place::XTitle,     Gate::Enter},
    {"XTitleScaleBoxEnter",   Place::XTitle,     Gate::ScaleBoxEnter},
    {"XTitleUpdate",          Place::XTitle,     Gate::Command},
    {"XTitleUpdateCarefully", Place::XTitle,     Gate::Command, true},
    {"YTitleEnter",           Place::YTitle,     Gate::Enter},
    {"YTitleScaleBoxEnter",   Place::YTitle,     Gate::ScaleBoxEnter},
    {"YTitleUpdate",          Place::YTitle,     Gate::Command},
    {"ChartTitleEnter",       Place::ChartTitle, Gate::Enter},
    {"ChartTitleScaleBoxEnter", Place::ChartTitle, Gate::ScaleBoxEnter},
    {"ChartTitleUpdate",      Place::ChartTitle, Gate::Command},
    {"PageTitleEnter",        Place::PageTitle,  Gate::Enter},
    {"PageTitleSizeButton",   Place::PageTitle,  Gate::Command},
    {"PageTitleClose",        Place::PageTitle,  Gate::Close},
    // clang-format on
};

// The text typed, é in its middle, the keys before it, and the text mended.
constexpr const char* kTyped = "Cholest\u00E9rol total";
constexpr const char* kBeforeE = "Cholest";
constexpr const char* kMended = "Cholesterol total";

using korvel::testing::keysOf;

class TitleAtTheGateOnX : public HbTitles, public ::testing::WithParamInterface<GateCase> {
protected:
    void SetUp() override
    {
        if (!onx::underX()) GTEST_SKIP() << "runs only under TitleAtTheGateUnderX's X servers";
        HbTitles::SetUp();
        ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
        ASSERT_TRUE(onx::keyboardHas(kEacute));
    }

    // The window the case types in, reached as a user reaches it.
    platform::FormWindow& reach(Place p)
    {
        if (p == Place::XTitle || p == Place::YTitle) return *w;
        windows::graph::GraphForm& g = graphWindow();
        if (p == Place::ChartTitle) return g;
        pressShown(g, "BUTTON19");
        platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
        if (!preview) throw std::runtime_error("no preview");
        pressShown(*preview, "BUTTON60");
        platform::FormWindow* title = s.windows.FORM13_OBJECT.data();
        if (!title) throw std::runtime_error("no title window");
        return *title;
    }
    static const char* boxOf(Place p)
    {
        switch (p) {
        case Place::XTitle: return "EDIT6";
        case Place::YTitle: return "EDIT11";
        case Place::ChartTitle: return "EDIT17";
        case Place::PageTitle: return "EDIT57";
        }
        return "";
    }
    // The scale box of the window clicked into: 目盛間隔 (Y), or the
    // difference plot's 目盛間隔 (X).
    static const char* scaleBoxOf(Place p) { return p == Place::ChartTitle ? "EDIT18" : "EDIT12"; }

    // The title in force, as each place's readers take it.
    std::string inForce(platform::FormWindow& f, Place p)
    {
        switch (p) {
        case Place::XTitle: return field(F::AXIS_X_TITLE);
        case Place::YTitle: return field(F::AXIS_Y_TITLE);
        case Place::ChartTitle: return present::chartTitleInForce(f, s);
        case Place::PageTitle: return present::pages::readTitleTriple(&s.store, s.hdiPath(), 1).line1;
        }
        return {};
    }

    // Every reader of the place shows `title`; the main window's other
    // title stays 「Hb new A」 or 「Hb ref A」.
    void expectInForce(platform::FormWindow& f, Place p, const std::string& title)
    {
        if (p == Place::XTitle) return expectMainShows(title, "Hb new A");
        if (p == Place::YTitle) return expectMainShows("Hb ref A", title);
        EXPECT_EQ(inForce(f, p), title);
    }

    // Clicks and keys: real ones at 30 ms a key, or, carefully, the same
    // through the program's own events with time between them. Real ones
    // that bring a box wait for it and its answer.
    void give(const std::vector<std::string>& xdotool, QWidget* clicked, const std::string& typed, bool careful,
              const std::function<bool()>& boxCame = {})
    {
        if (!careful) {
            ASSERT_TRUE(onx::typedWhileRunning(xdotool));
            if (boxCame) {
                ASSERT_TRUE(onx::waitUntil([&] { return boxCame() && !QApplication::activeModalWidget(); }));
            }
            settle();
            return;
        }
        if (clicked) {
            korvel::testing::userClick(clicked, QPoint(5, 5));
            ASSERT_TRUE(clicked->hasFocus());
            korvel::testing::userKey(clicked, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
        }
        if (!typed.empty()) {
            ASSERT_TRUE(typeAtFocus(typed));
        }
        settle();
    }
    std::vector<std::string> clickTyping(const char* box, const std::string& text, bool enter) const
    {
        std::vector<std::string> keys = onx::clickOn(*widgetOf(box));
        keys.insert(keys.end(), {"key", "--delay", "30", "ctrl+a"});
        for (const std::string& k : keysOf(text)) keys.push_back(k);
        if (enter) keys.push_back("Return");
        return keys;
    }
    QWidget* widgetOf(const char* box) const { return window_->control(box).widget(); }

    platform::FormWindow* window_ = nullptr;
};

TEST(TitleAtTheGateUnderX, WithAWindowManager)
{
    onx::runUnderX("*/TitleAtTheGateOnX.*", onx::Manager::Openbox, {"xdotool"});
}
TEST(TitleAtTheGateUnderX, WithoutAWindowManager)
{
    onx::runUnderX("*/TitleAtTheGateOnX.*", onx::Manager::None, {"xdotool"});
}

// A title box of any window clicked, Ctrl+A and 「Cholestérol total」 typed at
// once: every key lands in the box and nothing is said; the title in force is
// the one the keys before the é stored (the one stored before, where keys
// store nothing). The gate tells it once, naming é: the title's Enter (the
// focus stays in the box), a click into a scale box with its value typed and
// Entered at once (the value lands there), a command or the close box (the
// title window stays); the title in force stays. Mended, the keys put the
// title as typed in force.
TEST_P(TitleAtTheGateOnX, EveryKeyStaysInTheBoxAndTheGateTellsTheCharacterOnce)
{
    const GateCase& c = GetParam();
    openCommitted();
    platform::FormWindow& f = reach(c.place);
    window_ = &f;
    const char* box = boxOf(c.place);
    QWidget* title = widgetOf(box);
    ASSERT_TRUE(onx::waitUntil([&] { return onx::exposed(&f); }));
    ASSERT_TRUE(
        onx::waitUntil([&] { return onx::shownAt(title->mapToGlobal(title->rect().center())) == f.windowHandle(); }));
    const std::string before = c.place == Place::XTitle || c.place == Place::YTitle ? kBeforeE : inForce(f, c.place);

    // From here, but for the careful user's, every box is real, and the
    // user clicks its OK.
    if (c.careful) harness.restartDialogs();
    else harness.stopDialogs();
    onx::BoxesShown boxes;
    onx::BoxesAnswered answered(
        [](QDialog& d) -> QAbstractButton* { return static_cast<QMessageBox&>(d).button(QMessageBox::Ok); });
    std::size_t from = 0;
    const auto told = [&] {
        std::vector<std::string> t(boxes.texts().begin() + std::ptrdiff_t(from), boxes.texts().end());
        for (const platform::ShownBox& b : platform::dialogScript().shown)
            if (b.kind == "message") t.push_back(b.text);
        return t;
    };
    const auto oneCame = [&] { return !told().empty(); };
    give(clickTyping(box, kTyped, false), title, kTyped, c.careful);
    EXPECT_TRUE(told().empty()) << "「" << told().front() << "」 came at a key";
    EXPECT_EQ(f.control(box).text(), kTyped);
    expectInForce(f, c.place, before);

    // The gate.
    std::string scaleValue;
    switch (c.gate) {
    case Gate::Enter:
        give({"key", "Return"}, nullptr, "\n", c.careful, oneCame);
        // The window's focus stays in the box; the window manager makes the
        // window active again after the box (without one, nobody need).
        EXPECT_EQ(f.focusWidget(), title) << "the focus left the refused title";
        if (onx::underWindowManager()) {
            EXPECT_TRUE(onx::waitUntil([&] { return QApplication::focusWidget() == title; }));
        }
        break;
    case Gate::ScaleBoxEnter: {
        const char* scale = scaleBoxOf(c.place);
        scaleValue = f.control(scale).text();
        give(clickTyping(scale, scaleValue, true), widgetOf(scale), scaleValue + "\n", c.careful, oneCame);
        break;
    }
    case Gate::Command: {
        const char* button = c.place == Place::ChartTitle  ? "BUTTON9"
                             : c.place == Place::PageTitle ? "RADIO23"
                                                           : "BUTTON6";
        if (c.careful) {
            korvel::testing::userClick(widgetOf(button));
            settle();
        } else {
            give(onx::clickOn(*widgetOf(button)), nullptr, {}, false, oneCame);
        }
        break;
    }
    case Gate::Close:
        onx::askToClose(f.windowHandle());
        ASSERT_TRUE(onx::waitUntil([&] { return oneCame() && !QApplication::activeModalWidget(); }));
        settle();
        ASSERT_TRUE(s.windows.FORM13_OBJECT) << "the title window closed over a line it cannot store";
        break;
    }
    EXPECT_EQ(told(), std::vector<std::string>{present::unheldCharacterText("\u00E9")});
    for (const onx::BoxesAnswered::Seen& seen : answered.seen()) {
        EXPECT_TRUE(seen.inFront) << seen.title << ": the X server shows " << seen.frontMost;
        EXPECT_TRUE(seen.answered) << seen.title;
    }
    EXPECT_EQ(f.control(box).text(), kTyped);
    if (c.gate == Gate::ScaleBoxEnter) {
        EXPECT_EQ(f.control(scaleBoxOf(c.place)).text(), scaleValue);
    }
    expectInForce(f, c.place, before);

    // Mended: no word, and the keys (for a page's line, the close, which
    // stores it) put the title typed in force.
    from = boxes.texts().size();
    if (c.careful) harness.restartDialogs();
    give(clickTyping(box, kMended, false), title, kMended, c.careful);
    EXPECT_TRUE(told().empty()) << "「" << told().front() << "」 came";
    if (c.place != Place::PageTitle) return expectInForce(f, c.place, kMended);
    onx::askToClose(f.windowHandle());
    ASSERT_TRUE(onx::waitUntil([&] { return !s.windows.FORM13_OBJECT; }));
    EXPECT_TRUE(told().empty()) << "「" << told().front() << "」 came";
    EXPECT_EQ(present::pages::readTitleTriple(&s.store, s.hdiPath(), 1).line1, kMended);
}

INSTANTIATE_TEST_SUITE_P(Gates, TitleAtTheGateOnX, ::testing::ValuesIn(kGateCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

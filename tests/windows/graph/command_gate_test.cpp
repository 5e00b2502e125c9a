// What the graph and evaluation windows' commands do with the texts the user
// left in their boxes, and whose value each box then holds: an interval the
// program put in place of one too small stays its own, so a later division
// pick raises it (told) where one the user typed stays, the number in force
// entered as it stands among them; a command the judgement ends leaves its
// own check box or option button as it was; the
// close box judges as RETURN does before the windows go; an Enter takes the
// texts left elsewhere first, and keeps what passed though its own value is
// refused; a refusal puts back its own box only, the texts beside it in
// force and drawn, whatever the command; the precision limit left there is
// taken by the next command as its Enter takes it; one act tells
// 「設定した値が小さすぎます。」 once, with every box showing the new scale.
// Every act goes in as a user's does, from OPEN on.
#include <QApplication>
#include <QComboBox>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "present/chart_title.h"
#include "present/file_texts.h"
#include "present/plot/graph_plots.h"
#include "replaced_interval_fixture.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;
using namespace korvel::testing::interval;
using F = files::VscField;

namespace {

// An axis of the graph or evaluation window's difference plot.
struct Axis {
    const char* name;
    bool eval;
    const char* interval;
    const char* minimum;  // none: a symmetric axis from 0
    const char* list;
    const char* update;
    F::Id field;
};
const Axis kAxes[] = {
    {"GraphY", false, "EDIT19", nullptr, "COMBO3", "BUTTON9", F::GRAPH_DIFF_Y_INTERVAL},
    {"GraphX", false, "EDIT18", "EDIT20", "COMBO2", "BUTTON9", F::GRAPH_DIFF_X_INTERVAL},
    {"EvalY", true, "EDIT30", nullptr, "COMBO6", "BUTTON23", F::EVAL_DIFF_Y_INTERVAL},
    {"EvalX", true, "EDIT29", "EDIT28", "COMBO5", "BUTTON23", F::EVAL_DIFF_X_INTERVAL},
};

class CommandGate : public ReplacedInterval {
public:
    const Pairs& pairs() const { return dataSets()[1].pairs; }  // whole numbers, 12 to 897
    void openData(const std::string& name) { openFile(name + ".CSV", fileBytes(dataSets()[1])); }

    std::string stored(F::Id field) const
    {
        return numeric::trim(files::readSettingsFile(s.vscPath()).fields[field]);
    }
    void enterIn(platform::FormWindow& f, const char* box, const std::string& text)
    {
        QApplication::setActiveWindow(&f);
        settle();
        ASSERT_TRUE(enterAsUser(f.control(box).widget(), text));
    }
    static void pick(platform::FormWindow& f, const char* list, int item)
    {
        korvel::testing::userPick(static_cast<QComboBox*>(f.control(list).widget()), item);
        settle();
    }
    static int lastItem(platform::FormWindow& f, const char* list)
    {
        return static_cast<QComboBox*>(f.control(list).widget())->count() - 1;
    }
    static double number(platform::FormWindow& f, const char* box) { return valueOf(f.control(box).text()); }
    static int divisions(platform::FormWindow& f, const char* list) { return int(valueOf(f.control(list).text())); }
    // The question of the close box answered はい whenever it comes.
    static void closeAnsweredYes() { answerByTitle({{present::filetext::CAN_NOT_END, Answer::Yes}}); }
    std::vector<std::string> titles() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title);
        return t;
    }
    // The fewest divisions picked on the axis `a` of `f`, whose interval
    // leaves the pairs short with them: the user's interval (`users`, the
    // value `kept`) is left as it is, without a word; the program's is told
    // and raised to reach `top` from `from`. The side file keeps what the box
    // shows; the graph window's RETURN ends the round.
    void pickFewest(GraphForm& g, platform::FormWindow& f, const Axis& a, bool users, double kept, double from,
                    double top)
    {
        harness.restartDialogs();
        pick(f, a.list, 0);
        ASSERT_EQ(divisions(f, a.list), 4);
        if (users) {
            EXPECT_EQ(texts(), std::vector<std::string>{});
            EXPECT_EQ(number(f, a.interval), kept);
        } else {
            EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
            EXPECT_GE(from + number(f, a.interval) * 4, top - 1e-9);
        }
        if (a.eval) press(f, "BUTTON21");  // RETURN: the graph window stores nothing of the evaluation's
        EXPECT_EQ(stored(a.field), numeric::trim(f.control(a.interval).text()));
        press(g, "BUTTON7");
    }
    // A close request from the window manager.
    void requestClose(platform::FormWindow& f)
    {
        f.close();
        settle();
    }
};


// 0.5 in whole numbers, by Enter or left for the update button: told, and
// the least interval that holds the pairs with the most divisions put in
// place. The fewest divisions picked then leave it short: told again and
// raised, so that every pair stays on the plot. An interval the user typed
// after it with Enter is his: the pick leaves it.
TEST_F(CommandGate, AnIntervalPutInPlaceIsTheProgramsAndAPickRaisesIt)
{
    for (const Axis& a : kAxes)
        for (const bool byEnter : {true, false})
            for (const bool thenTyped : {false, true}) {
                SCOPED_TRACE(std::string(a.name) + (byEnter ? " Enter" : " update") + (thenTyped ? " typed" : ""));
                openData(std::string("W") + a.name + (byEnter ? "E" : "U") + (thenTyped ? "T" : ""));
                GraphForm& g = graphWindow();
                platform::FormWindow& f = a.eval ? evaluation(g) : g;
                pick(f, a.list, lastItem(f, a.list));
                harness.restartDialogs();
                if (byEnter) {
                    enterIn(f, a.interval, "0.5");
                } else {
                    typeOver(f, a.interval, "0.5");
                    press(f, a.update);
                }
                EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
                const double from = a.minimum ? number(f, a.minimum) : 0;
                const double top = a.minimum ? largestMean(pairs()) : largestDifference(pairs());
                const double replaced = number(f, a.interval);
                EXPECT_GE(from + replaced * divisions(f, a.list), top - 1e-9);
                ASSERT_LT(from + replaced * 4, top) << "the fewest divisions do not reach with it";
                const double typed = replaced + 1;
                if (thenTyped) enterIn(f, a.interval, std::to_string(int(typed)));
                pickFewest(g, f, a, thenTyped, typed, from, top);
            }
}

// The automatic interval, short of the pairs with the fewest divisions: the
// pick of them raises it, told. Entered as it stands first (the number
// typed over itself, Enter), or typed again and left for the pick to take,
// it is the user's: the pick says nothing and leaves it, his zoom, in
// the box and the side file.
TEST_F(CommandGate, TheAutomaticIntervalEnteredAsItStandsIsTheUsersAndAPickLeavesIt)
{
    enum class Typed { Not, Entered, Left };
    for (const Axis& a : kAxes)
        for (const Typed typed : {Typed::Not, Typed::Entered, Typed::Left}) {
            const bool entered = typed != Typed::Not;
            const char* way = typed == Typed::Entered ? "E" : typed == Typed::Left ? "L" : "";
            SCOPED_TRACE(std::string(a.name) + way);
            openData(std::string("A") + a.name + way);
            GraphForm& g = graphWindow();
            platform::FormWindow& f = a.eval ? evaluation(g) : g;
            const std::string automatic = numeric::trim(f.control(a.interval).text());
            const double from = a.minimum ? number(f, a.minimum) : 0;
            const double top = a.minimum ? largestMean(pairs()) : largestDifference(pairs());
            ASSERT_LT(from + valueOf(automatic) * 4, top) << "the fewest divisions do not reach with it";
            harness.restartDialogs();
            if (typed == Typed::Entered) enterIn(f, a.interval, automatic);
            if (typed == Typed::Left) {
                // A key too many taken back: the box reads the number in force.
                typeOver(f, a.interval, automatic + "0");
                korvel::testing::userKey(f.control(a.interval).widget(), Qt::Key_Backspace);
                settle();
            }
            EXPECT_EQ(texts(), std::vector<std::string>{});
            EXPECT_EQ(numeric::trim(f.control(a.interval).text()), automatic);
            pickFewest(g, f, a, entered, valueOf(automatic), from, top);
        }
}

// A refused text left in a scale box ends the command of a check box or an
// option button: the control shows what the window is doing, and the next
// click is the same choice again.
TEST_F(CommandGate, ACommandTheJudgementEndsLeavesItsControlAsItWas)
{
    openData("CHECKED");
    GraphForm& g = graphWindow();
    ASSERT_FALSE(g.control("CHECK1").checked());
    for (const char* left : {"0", "2z"}) {
        SCOPED_TRACE(left);
        typeOver(g, "EDIT18", left);
        harness.restartDialogs();
        tick(g, "CHECK1");
        EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
        EXPECT_FALSE(g.control("CHECK1").checked());
        EXPECT_FALSE(g.control("EDIT56").widget()->isVisible());
        EXPECT_EQ(s.graphWindow.PRECISION_MODE, 0);
    }
    std::map<std::string, bool> radios;
    for (int k = 6; k <= 11; ++k)
        radios["RADIO" + std::to_string(k)] = g.control("RADIO" + std::to_string(k)).checked();
    const int background = s.graphWindow.BACKGROUND_CHOICE;
    for (const char* radio : {"RADIO7", "RADIO8", "RADIO10"}) {
        SCOPED_TRACE(radio);
        typeOver(g, "EDIT19", "2,5");
        harness.restartDialogs();
        tick(g, radio);
        EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
        for (const auto& [name, on] : radios) EXPECT_EQ(g.control(name).checked(), on) << name;
        EXPECT_EQ(s.graphWindow.BACKGROUND_CHOICE, background);
    }
    harness.restartDialogs();
    tick(g, "CHECK1");
    EXPECT_EQ(texts(), std::vector<std::string>{});
    EXPECT_TRUE(g.control("CHECK1").checked());
    EXPECT_TRUE(g.control("EDIT56").widget()->isVisible());
    EXPECT_EQ(s.graphWindow.PRECISION_MODE, 1);
}

// The close box judges what the user left as RETURN does: a refusal is told
// and keeps the window with the value in force back; an interval too small
// is told and its replacement stored; a passing text is stored. In the
// evaluation window a refusal never ends the command: told, then the
// question, and the value in force stored.
TEST_F(CommandGate, TheCloseBoxJudgesATextLeftBeforeTheWindowsClose)
{
    struct Row {
        const char* left;
        bool eval;
        bool closes;
        const char* told;  // none: the question only
    };
    const Row rows[] = {{"0", false, false, kOutOfRange}, {"0.5", false, true, kTooSmall},
                        {"100", false, true, nullptr},    {"0", true, true, kOutOfRange},
                        {"0.5", true, true, kTooSmall},   {"100", true, true, nullptr}};
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string(r.left) + (r.eval ? " evaluation" : " graph"));
        openData("CLOSE" + std::to_string(n++));
        GraphForm& g = graphWindow();
        platform::FormWindow& f = r.eval ? evaluation(g) : g;
        const char* box = r.eval ? "EDIT29" : "EDIT18";
        const F::Id field = r.eval ? F::EVAL_DIFF_X_INTERVAL : F::GRAPH_DIFF_X_INTERVAL;
        const std::string inForce = numeric::trim(f.control(box).text());
        typeOver(f, box, r.left);
        harness.restartDialogs();
        closeAnsweredYes();
        requestClose(f);
        platform::dialogScript().whileShown = nullptr;
        std::vector<std::string> expected;
        if (r.told) expected.push_back("BAD DATA");
        if (r.closes) expected.push_back(present::filetext::CAN_NOT_END);
        EXPECT_EQ(titles(), expected);
        if (r.told) {
            EXPECT_EQ(texts().front(), r.told);
        }
        if (!r.closes) {
            ASSERT_EQ(windows::graph::graphForm(*w), &g);
            EXPECT_EQ(numeric::trim(g.text(box)), inForce);
            press(g, "BUTTON7");
            continue;
        }
        EXPECT_EQ(windows::graph::graphForm(*w), nullptr);
        EXPECT_EQ(s.windows.FORM3_OBJECT.data(), nullptr);
        const std::string kept = stored(field);
        if (std::string(r.left) == "100") {
            EXPECT_EQ(valueOf(kept), 100);
        } else if (std::string(r.left) == "0") {
            EXPECT_EQ(kept, inForce);
        } else {
            const int divisions =
                4 + int(valueOf(stored(r.eval ? F::EVAL_DIFF_X_DIVISIONS : F::GRAPH_DIFF_X_DIVISIONS)));
            EXPECT_GE(valueOf(stored(r.eval ? F::EVAL_DIFF_X_MIN : F::GRAPH_DIFF_X_MIN)) + valueOf(kept) * divisions,
                      largestMean(pairs()) - 1e-9);
        }
    }
}

// An Enter is a command: it first takes the text the user left in another
// box, which is in force, stored and drawn though the Enter's own value is
// refused and its box comes back.
TEST_F(CommandGate, ARefusedEnterKeepsTheTextItsGateTookElsewhere)
{
    openData("WAITING");
    GraphForm& g = graphWindow();
    const double minimum = number(g, "EDIT20");
    const std::string yInterval = numeric::trim(g.text("EDIT19"));
    ASSERT_NE(minimum, 50);
    typeOver(g, "EDIT20", "50");
    harness.restartDialogs();
    const size_t from = drawn.entries().size();
    enterIn(g, "EDIT19", "0");
    EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
    EXPECT_EQ(numeric::trim(g.text("EDIT19")), yInterval);
    EXPECT_EQ(valueOf(g.text("EDIT20")), 50);
    EXPECT_TRUE(s.graphWindow.scales.shown.box("EDIT20")->typed);
    ASSERT_GT(drawn.entries().size(), from) << "the refusal draws the window again";
    EXPECT_EQ(drawnAxes(drawn, present::plot::kGraphDifference.box, korvel::testing::lastWindowClear(drawn)).xLow,
              50);
    EXPECT_EQ(valueOf(stored(F::GRAPH_DIFF_X_MIN)), 50);
    harness.restartDialogs();
    press(g, "BUTTON9");
    EXPECT_EQ(texts(), std::vector<std::string>{});
    EXPECT_EQ(valueOf(g.text("EDIT20")), 50);
}

// The precision limit left in its box without Enter is judged by the next
// command or Enter as its own Enter would judge it: an emptied box is no limit, on the
// screen, in the side file and on the paper alike; a text that is not one
// number is told, and the limit in force stays everywhere.
TEST_F(CommandGate, ThePrecisionLimitLeftIsTakenByTheNextCommand)
{
    ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    struct Row {
        const char* left;
        const char* command;
        const char* inForce;
        bool told;
    };
    const Row rows[] = {{"", "BUTTON9", "", false},       {"", "BUTTON19", "", false},
                        {"3", "BUTTON19", "3", false},    {"2z", "BUTTON9", "2.5", true},
                        {"0,2", "BUTTON19", "2.5", true}, {"", "EDIT18", "", false},
                        {"2z", "EDIT18", "2.5", true},    {"1e400", "BUTTON19", "2.5", true},
                        {"-0", "BUTTON9", "2.5", true}};
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("「") + r.left + "」 " + r.command);
        openData("LIMIT" + std::to_string(n++));
        GraphForm& g = graphWindow();
        ASSERT_TRUE(g.control("EDIT56").widget()->isVisible());
        enterIn(g, "EDIT56", "2.5");
        ASSERT_TRUE(windows::graph::precisionLegendOf(s).hasVerdict);
        press(g, "BUTTON9");  // stores it
        leaveAsUser(g, "EDIT56", r.left);
        EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "2.5");
        harness.restartDialogs();
        // An Enter in a scale box is a command too.
        if (std::string(r.command) == "EDIT18") enterIn(g, "EDIT18", numeric::trim(g.text("EDIT18")));
        else press(g, r.command);
        const std::vector<std::string> told = texts();
        EXPECT_EQ(told, r.told ? std::vector<std::string>{kOutOfRange} : std::vector<std::string>{});
        EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, r.inForce);
        EXPECT_EQ(numeric::trim(g.text("EDIT56")), r.inForce);
        EXPECT_EQ(windows::graph::precisionLegendOf(s).hasVerdict, *r.inForce != '\0');
        EXPECT_EQ(stored(F::PRECISION_LIMIT), r.inForce);
        if (std::string(r.command) == "BUTTON19") {
            EXPECT_EQ(s.report.PRINT_PRECISION_LIMIT, r.inForce);
            platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
            ASSERT_TRUE(preview);
            press(*preview, "BUTTON53");  // RETURN
        }
        QApplication::setActiveWindow(&g);
        settle();
        press(g, "BUTTON7");
    }
}

// The precision limit is one number the verdict judges as written: an
// exponent, a based number, a limit of 0 (for which the pages print no
// verdict), a number beyond a double and more digits than a double gives
// back are told at its Enter, and the limit in force stays on the screen,
// in the side file and on the paper; blanks of both widths around a number
// are no part of it.
TEST_F(CommandGate, ThePrecisionLimitIsOneNumberTheVerdictJudgesAsWritten)
{
    ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    openData("LIMITS");
    GraphForm& g = graphWindow();
    ASSERT_TRUE(g.control("EDIT56").widget()->isVisible());
    enterIn(g, "EDIT56", "2.5");
    struct Row {
        const char* typed;
        const char* inForce;
    };
    const Row rows[] = {
        {"1e2", "2.5"},
        {"&H10", "2.5"},
        {"1e400", "2.5"},
        {"-0", "2.5"},
        {"0", "2.5"},
        {"0.000", "2.5"},
        {"7x", "2.5"},
        {"1234567890123456789012345678901234567890", "2.5"},
        {"0.12345678901234", "2.5"},  // 16 characters
        {"0.1234567890123", "0.1234567890123"},
        {" 0.5 ", "0.5"},
        {"\xE3\x80\x80" "0.25", "0.25"},
        {"3.", "3."},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(std::string("「") + r.typed + "」");
        const std::string before = s.graphWindow.PRECISION_LIMIT;
        harness.restartDialogs();
        enterIn(g, "EDIT56", r.typed);
        const bool refused = before == r.inForce;
        EXPECT_EQ(texts(), refused ? std::vector<std::string>{kOutOfRange} : std::vector<std::string>{});
        EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, r.inForce);
        EXPECT_EQ(numeric::trim(g.text("EDIT56")), r.inForce);
        EXPECT_TRUE(windows::graph::precisionLegendOf(s).hasVerdict);
        press(g, "BUTTON9");  // stores it
        EXPECT_EQ(stored(F::PRECISION_LIMIT), r.inForce);
    }
    press(g, "BUTTON19");
    EXPECT_EQ(s.report.PRINT_PRECISION_LIMIT, "3.");
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview);
    press(*preview, "BUTTON53");  // RETURN
}

// Two intervals too small left in the boxes, then one command: told once,
// and by then both boxes show the intervals put in place.
TEST_F(CommandGate, OneActTellsATooSmallIntervalOnceWithEveryBoxShown)
{
    struct Row {
        const char* name;
        bool eval;
        std::vector<const char*> boxes;
        const char* command;
    };
    const Row rows[] = {{"GraphUpdate", false, {"EDIT18", "EDIT19"}, "BUTTON9"},
                        {"EvalPick", true, {"EDIT29", "EDIT30"}, "COMBO6"},
                        {"EvalUpdate", true, {"EDIT29", "EDIT30", "EDIT33"}, "BUTTON23"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        openData(std::string("ONCE") + r.name);
        GraphForm& g = graphWindow();
        platform::FormWindow& f = r.eval ? evaluation(g) : g;
        for (const char* box : r.boxes) typeOver(f, box, "0.5");
        harness.restartDialogs();
        std::vector<std::vector<std::string>> shownThen;
        platform::dialogScript().whileShown = [&](const platform::ShownBox&) {
            std::vector<std::string> t;
            for (const char* box : r.boxes) t.push_back(numeric::trim(f.control(box).text()));
            shownThen.push_back(t);
        };
        if (std::string(r.command).starts_with("COMBO")) pick(f, r.command, lastItem(f, r.command));
        else press(f, r.command);
        platform::dialogScript().whileShown = nullptr;
        EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
        ASSERT_EQ(shownThen.size(), 1u);
        for (size_t k = 0; k < r.boxes.size(); ++k) {
            EXPECT_NE(shownThen[0][k], "0.5") << r.boxes[k];
            EXPECT_EQ(shownThen[0][k], numeric::trim(f.control(r.boxes[k]).text())) << r.boxes[k];
        }
        if (r.eval) press(f, "BUTTON21");
        press(g, "BUTTON7");
    }
}

}  // namespace

namespace {

// Each command of the graph window after 0 left in the difference plot's
// 目盛間隔 (X) and a passing minimum left in its 最小値 (X): the 0 is told once
// and only its box comes back; the minimum is the user's, in force, stored
// and drawn, whether the refusal ends the command or the command goes on.
TEST_F(CommandGate, ARefusalPutsBackItsOwnBoxWhateverTheGraphWindowsCommand)
{
    enum class Then { Stays, Preview, Goes };
    struct Row {
        const char* name;
        const char* command;
        Then then;
    };
    const Row rows[] = {
        {"Update", "BUTTON9", Then::Stays},   {"Print", "BUTTON19", Then::Preview},
        {"Precision", "CHECK1", Then::Stays}, {"Return", "BUTTON7", Then::Stays},
        {"Copy", "BUTTON46", Then::Stays},    {"Evaluation", "BUTTON20", Then::Stays},
        {"Pick", "COMBO2", Then::Stays},      {"EnterElsewhere", "EDIT19", Then::Stays},
        {"CloseBox", "close", Then::Stays},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        openData(std::string("PUTBACK") + r.name);
        GraphForm& g = graphWindow();
        const std::string interval = numeric::trim(g.text("EDIT18"));
        const std::string yInterval = numeric::trim(g.text("EDIT19"));
        ASSERT_NE(number(g, "EDIT20"), 100);
        typeOver(g, "EDIT18", "0");
        typeOver(g, "EDIT20", "100");
        harness.restartDialogs();
        const std::string command = r.command;
        if (command == "CHECK1") tick(g, r.command);
        else if (command == "COMBO2") pick(g, r.command, lastItem(g, r.command));
        else if (command == "EDIT19") enterIn(g, r.command, yInterval);
        else if (command == "close") requestClose(g);
        else press(g, r.command);
        EXPECT_EQ(texts(), std::vector<std::string>{kOutOfRange});
        ASSERT_EQ(windows::graph::graphForm(*w), &g) << "the refusal keeps the window";
        EXPECT_FALSE(g.control("CHECK1").checked());
        EXPECT_EQ(numeric::trim(g.text("EDIT18")), interval);
        EXPECT_EQ(numeric::trim(g.text("EDIT20")), "100");
        const records::PlotScale::Box& minimum = *s.graphWindow.scales.shown.box("EDIT20");
        EXPECT_EQ(minimum.text, "100");
        EXPECT_TRUE(minimum.typed);
        EXPECT_FALSE(minimum.pending);
        EXPECT_EQ(stored(F::GRAPH_DIFF_X_MIN), "100");
        EXPECT_EQ(stored(F::GRAPH_DIFF_X_INTERVAL), interval);
        EXPECT_EQ(drawnAxes(drawn, present::plot::kGraphDifference.box, korvel::testing::lastWindowClear(drawn)).xLow,
                  100);
        if (r.then == Then::Preview) {
            platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
            ASSERT_TRUE(preview);
            press(*preview, "BUTTON53");  // RETURN
            QApplication::setActiveWindow(&g);
            settle();
        }
        press(g, "BUTTON7");
    }
}

// Fifty INR-like pairs in hundredths, X 0.90 … 6.50: the difference plot's
// automatic 目盛間隔 (X) is 2.00.
std::string inrLikePairs()
{
    std::string file;
    for (int i = 0; i < 50; ++i) {
        const double x = 0.9 + 5.6 * i / 49.0;
        char line[48];
        std::snprintf(line, sizeof line, "%.2f,%.2f\r\n", x, x * 1.03 + 0.01 * (i % 3));
        file += line;
    }
    return file;
}

// INR-like pairs: 3 left in the difference plot's 目盛間隔 (X), then a
// command that draws nothing of its own: the plot on screen (from which
// COPY takes its picture) is drawn by the 3 before the command's question
// comes or its preview opens, and the command goes on (いいえ keeps the
// window).
TEST_F(CommandGate, WhatTheGateTakesIsDrawnBeforeTheCommandGoesOn)
{
    const std::string file = inrLikePairs();
    struct Row {
        const char* name;
        const char* command;  // "close": the close box
        bool asks;
    };
    const Row rows[] = {{"Copy", "BUTTON46", true},
                        {"Print", "BUTTON19", false},
                        {"Evaluation", "BUTTON20", true},
                        {"CloseBox", "close", true}};
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        openFile("INR" + std::to_string(n++) + ".CSV", file);
        GraphForm& g = graphWindow();
        ASSERT_EQ(numeric::trim(g.text("EDIT18")), "2.00");
        typeOver(g, "EDIT18", "3");
        harness.restartDialogs();
        const size_t from = drawn.entries().size();
        const auto drawnByThree = [&] {
            const size_t cleared = korvel::testing::lastWindowClear(drawn);
            const DrawnAxes axes = drawnAxes(drawn, present::plot::kGraphDifference.box, cleared);
            return cleared >= from && std::fabs(axes.xHigh - axes.xLow - 3.0 * divisions(g, "COMBO2")) < 1e-9;
        };
        bool drawnThen = false;
        platform::dialogScript().whileShown = [&](const platform::ShownBox&) {
            drawnThen = drawnByThree();
            platform::dialogScript().answers.push_front(Answer::No);
        };
        if (std::string(r.command) == "close") requestClose(g);
        else press(g, r.command);
        platform::dialogScript().whileShown = nullptr;
        EXPECT_EQ(titles().size(), r.asks ? 1u : 0u);
        if (r.asks) {
            EXPECT_TRUE(drawnThen) << "drawn by the interval in force before the question";
        } else {
            EXPECT_TRUE(drawnByThree());
        }
        ASSERT_EQ(windows::graph::graphForm(*w), &g);
        EXPECT_EQ(numeric::trim(g.text("EDIT18")), "3.00");
        EXPECT_EQ(stored(F::GRAPH_DIFF_X_INTERVAL), "3.00");
        if (platform::FormWindow* preview = s.windows.FORM12_OBJECT.data(); preview && preview->isVisible()) {
            press(*preview, "BUTTON53");  // RETURN
            QApplication::setActiveWindow(&g);
            settle();
        }
        press(g, "BUTTON7");
    }
}

// The chart title's Enter is a command like every Enter of the window. INR-
// like pairs: a text left in the difference plot's 目盛間隔 (X), then a click
// into the chart title, End, 1 and Enter at once. A 3 left is taken, in
// force and drawn there and then (the plot by 3.00, the side file); a 0 is
// told once and its box comes back, the plot drawn by the 2.00 in force.
// Either way the title's Enter puts its own title in force.
TEST_F(CommandGate, TheChartTitlesEnterTakesTheTextsLeftAndDrawsWhatPasses)
{
    const std::string file = inrLikePairs();
    struct Row {
        const char* left;
        const char* inForce;
        bool refused;
    };
    const Row rows[] = {{"3", "3.00", false}, {"0", "2.00", true}};
    int n = 0;
    for (const Row& r : rows) {
        SCOPED_TRACE(r.left);
        openFile("INR" + std::to_string(n++) + ".CSV", file);
        GraphForm& g = graphWindow();
        ASSERT_EQ(numeric::trim(g.text("EDIT18")), "2.00");
        typeOver(g, "EDIT18", r.left);
        const std::string title = g.text("EDIT17") + "1";
        harness.restartDialogs();
        const size_t from = drawn.entries().size();
        korvel::testing::userClick(g.control("EDIT17").widget(), QPoint(5, 5));
        ASSERT_TRUE(g.control("EDIT17").widget()->hasFocus());
        korvel::testing::userKey(g.control("EDIT17").widget(), Qt::Key_End);
        ASSERT_TRUE(typeAtFocus("1\n"));
        EXPECT_EQ(texts(), r.refused ? std::vector<std::string>{kOutOfRangeRefusal} : std::vector<std::string>{});
        EXPECT_EQ(numeric::trim(g.text("EDIT18")), r.inForce);
        // What passed is stored before the Enter goes on.
        if (!r.refused) {
            EXPECT_EQ(stored(F::GRAPH_DIFF_X_INTERVAL), r.inForce);
        }
        const size_t cleared = korvel::testing::lastWindowClear(drawn);
        ASSERT_GE(cleared, from) << "nothing drawn at the Enter";
        const DrawnAxes axes = drawnAxes(drawn, present::plot::kGraphDifference.box, cleared);
        EXPECT_NEAR(axes.xHigh - axes.xLow, valueOf(r.inForce) * divisions(g, "COMBO2"), 1e-9);
        EXPECT_EQ(g.text("EDIT17"), title);
        EXPECT_EQ(present::chartTitleInForce(g, s), title);
        press(g, "BUTTON7");
        EXPECT_EQ(stored(F::GRAPH_DIFF_X_INTERVAL), r.inForce);
        EXPECT_EQ(stored(F::GRAPH_TITLE), title);
    }
}

// The number in force Entered in the graph or evaluation window is the
// user's zoom; the window opened again (by GRAPH, or by
// 測定法の比較実験評価) reads it back from what its RETURN stored, still his:
// a pick of the fewest divisions leaves it, without a word. One the program
// chose there is raised by the same pick, told. The window's close box,
// はい, is a way out as RETURN is: both windows go, and GRAPH (and
// 測定法の比較実験評価) reads back what it stored, each interval whose it was.
TEST_F(CommandGate, AnIntervalEnteredStaysTheUsersWhenItsWindowOpensAgain)
{
    for (const Axis& a : kAxes)
        for (const bool entered : {false, true})
            for (const bool closeBox : {false, true}) {
                SCOPED_TRACE(std::string(a.name) + (entered ? " entered" : "") +
                             (closeBox ? ", the close box" : ", RETURN"));
                openData(std::string("AGAIN") + a.name + (entered ? "E" : "") + (closeBox ? "C" : ""));
                GraphForm& first = graphWindow();
                platform::FormWindow& f1 = a.eval ? evaluation(first) : first;
                const std::string automatic = numeric::trim(f1.control(a.interval).text());
                const double from = a.minimum ? number(f1, a.minimum) : 0;
                const double top = a.minimum ? largestMean(pairs()) : largestDifference(pairs());
                ASSERT_LT(from + valueOf(automatic) * 4, top) << "the fewest divisions do not reach with it";
                if (entered) enterIn(f1, a.interval, automatic);
                if (closeBox) {
                    harness.restartDialogs();
                    closeAnsweredYes();
                    requestClose(f1);
                    platform::dialogScript().whileShown = nullptr;
                    ASSERT_EQ(titles(), std::vector<std::string>{present::filetext::CAN_NOT_END});
                    ASSERT_EQ(windows::graph::graphForm(*w), nullptr) << "the close box left the graph window";
                } else if (a.eval) {
                    press(f1, "BUTTON21");
                } else {
                    press(first, "BUTTON7");
                }
                GraphForm& g = a.eval && !closeBox ? first : graphWindow();
                platform::FormWindow& f = a.eval ? evaluation(g) : g;
                ASSERT_EQ(numeric::trim(f.control(a.interval).text()), automatic);
                pickFewest(g, f, a, entered, valueOf(automatic), from, top);
            }
}

// The evaluation window opened again after the graph window's RETURN and
// GRAPH keeps whose each interval it reads back is, its residual plot's X
// interval too: Entered as it stands, both windows left by their RETURN and
// opened again by GRAPH and 測定法の比較実験評価, it is still his, and the
// fewest divisions leave it without a word; the program's is raised by the
// same pick, told.
TEST_F(CommandGate, AnIntervalEnteredStaysTheUsersWhenTheEvaluationWindowOpensAgainFromGraph)
{
    struct Row {
        const char* name;
        const char* interval;
        const char* list;
        F::Id field;
    };
    const Row rows[] = {{"ResidualX", "EDIT32", "COMBO7", F::EVAL_RESID_X_INTERVAL},
                        {"DifferenceX", "EDIT29", "COMBO5", F::EVAL_DIFF_X_INTERVAL}};
    for (const Row& r : rows)
        for (const bool entered : {false, true}) {
            SCOPED_TRACE(std::string(r.name) + (entered ? " entered" : ""));
            openData(std::string("EAGAIN") + r.name + (entered ? "E" : ""));
            GraphForm& first = graphWindow();
            platform::FormWindow& e1 = evaluation(first);
            const std::string automatic = numeric::trim(e1.control(r.interval).text());
            if (entered) enterIn(e1, r.interval, automatic);
            press(e1, "BUTTON21");
            press(first, "BUTTON7");
            GraphForm& g = graphWindow();
            platform::FormWindow& e = evaluation(g);
            ASSERT_EQ(numeric::trim(e.control(r.interval).text()), automatic);
            harness.restartDialogs();
            pick(e, r.list, 0);
            ASSERT_EQ(divisions(e, r.list), 4);
            if (entered) {
                EXPECT_EQ(texts(), std::vector<std::string>{});
                EXPECT_EQ(numeric::trim(e.control(r.interval).text()), automatic);
            } else {
                EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall}) << "the fewest divisions reach with it";
                EXPECT_GT(number(e, r.interval), valueOf(automatic));
            }
            press(e, "BUTTON21");
            EXPECT_EQ(stored(r.field), numeric::trim(e.control(r.interval).text()));
            press(g, "BUTTON7");
        }
}

// One act, one 「設定した値が小さすぎます。」, told once every box shows the new
// scale, whether the gate's replacement or the act's own raise comes first:
// 0.5 left in one interval, then a pick of the fewest divisions that raises
// the automatic interval of the other axis; 0.5 left in 目盛間隔 (X), then a
// minimum's Enter that moves the axis.
TEST_F(CommandGate, OneActTellsOnceAfterTheGatesReplacementAndItsOwnRaise)
{
    struct Row {
        const char* name;
        bool eval;
        const char* left;    // 0.5 left here
        const char* raised;  // raised by the act
        const char* list;    // picked to its first item; none: the minimum's Enter
        const char* minimum;
    };
    const Row rows[] = {{"GraphPick", false, "EDIT18", "EDIT19", "COMBO3", nullptr},
                        {"EvalPick", true, "EDIT29", "EDIT30", "COMBO6", nullptr},
                        {"GraphMinimum", false, "EDIT18", "EDIT18", nullptr, "EDIT20"},
                        {"EvalMinimum", true, "EDIT29", "EDIT29", nullptr, "EDIT28"}};
    for (const Row& r : rows) {
        SCOPED_TRACE(r.name);
        openData(std::string("ONEBOX") + r.name);
        GraphForm& g = graphWindow();
        platform::FormWindow& f = r.eval ? evaluation(g) : g;
        typeOver(f, r.left, "0.5");
        harness.restartDialogs();
        std::vector<std::string> shownThen;
        platform::dialogScript().whileShown = [&](const platform::ShownBox&) {
            shownThen = {numeric::trim(f.control(r.left).text()), numeric::trim(f.control(r.raised).text())};
        };
        const std::string raisedBefore = numeric::trim(f.control(r.raised).text());
        if (r.list) {
            pick(f, r.list, 0);
        } else {
            // The minimum moved up by a third of the pairs' reach.
            enterIn(f, r.minimum, std::to_string(int(largestMean(pairs()) / 3)));
        }
        platform::dialogScript().whileShown = nullptr;
        EXPECT_EQ(texts(), std::vector<std::string>{kTooSmall});
        ASSERT_EQ(shownThen.size(), 2u);
        EXPECT_EQ(shownThen[0], numeric::trim(f.control(r.left).text()));
        EXPECT_EQ(shownThen[1], numeric::trim(f.control(r.raised).text()));
        if (r.list) {
            EXPECT_NE(shownThen[1], raisedBefore) << "the pick raised it";
        }
        const double from = r.minimum ? number(f, r.minimum) : 0;
        const double top = r.minimum ? largestMean(pairs()) : largestDifference(pairs());
        const char* axisList = r.list ? r.list : (r.eval ? "COMBO5" : "COMBO2");
        EXPECT_GE(from + number(f, r.raised) * divisions(f, axisList), top - 1e-9);
        if (r.eval) press(f, "BUTTON21");
        press(g, "BUTTON7");
    }
}

}  // namespace

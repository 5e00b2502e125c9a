// The evaluation window as the user drives it, with its run scripted.
#include "eval_fixture.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "windows/main/form/main_form.h"
#include "core/files/fixed_record_file.h"
#include "support/look.h"
#include "support/shown_boxes.h"

using korvel::testing::EvalFixture;

namespace korvel {

using records::ReportOptions;
using windows::evaluation::EvalBox;
using windows::evaluation::EvalClosing;
using windows::evaluation::EvalForm;
using windows::evaluation::FOC_3;
using windows::evaluation::FORM3_SCALE_CHECK;
using windows::evaluation::kEvalBoxes;
using windows::evaluation::openEvaluationWindow;
namespace {

namespace fs = std::filesystem;
using F = files::VscField;
using E = files::VscEntry;

// A side file whose fallbacks give every box and list a start.
const std::vector<std::pair<F::Id, std::string>> kSide = {{F::MAIN_X_MIN, "10"},
                                                          {F::MAIN_X_INTERVAL, "1.5"},
                                                          {F::MAIN_DIVISIONS, "2"},
                                                          {F::GRAPH_DIFF_X_MIN, "10"},
                                                          {F::GRAPH_DIFF_X_INTERVAL, "5"},
                                                          {F::GRAPH_DIFF_X_DIVISIONS, "3"},
                                                          {F::GRAPH_DIFF_Y_INTERVAL, "2.5"},
                                                          {F::GRAPH_DIFF_Y_DIVISIONS, "1"},
                                                          {F::GRAPH_RESID_Y_INTERVAL, "1"},
                                                          {F::GRAPH_RESID_Y_DIVISIONS, "2"},
                                                          {F::PRECISION_LIMIT, " 0.2 "}};

// Most tests here open the window through start(), then act on it as the user would and read four
// things: the box texts, the messages shown, the scripted runs recorded in `runs`, and the side
// file. Guides set before start() are in force at the opening; guides set after it change the
// bounds while the boxes keep the texts they opened with.
class EvalWindow : public EvalFixture {
protected:
    // Opens the window on kSide and forgets what the opening did. The opening makes a run of its
    // own, so without the two clear() calls a test expecting one run would find two. Tests about
    // the opening itself call openEval() or openEvaluationWindow() directly.
    EvalForm& start()
    {
        writeSide(kSide);
        EvalForm& f = openEval();
        platform::dialogScript().shown.clear();
        runs.clear();
        return f;
    }
    // The raw bytes of the option file, padding included, so that a test can check the record's
    // layout as well as its value.
    std::string seika() { return readFile(path("SYS_F/SEIKA")); }
};

// ---------------------------------------------------------------- start

TEST_F(EvalWindow, StartFillsBoxesAndListsFromTheSideFileThenRunsOnNewSamples)
{
    auto side = kSide;
    // Each added field tries one fallback. 12.345 is the window's own value and wins over
    // MAIN_X_MIN; "-1" and "9" name no entry of their lists, so the graph window's 3 and 1 are
    // used; the blank interval takes the place of the "1" in kSide and leaves EDIT33 with 0.50.
    side.insert(side.end(), {{F::EVAL_RESID_X_MIN, "12.345"},
                             {F::EVAL_DIFF_X_DIVISIONS, "-1"},
                             {F::EVAL_DIFF_Y_DIVISIONS, "9"},
                             {F::GRAPH_RESID_Y_INTERVAL, ""}});
    writeSide(side);
    EXPECT_TRUE(files::OptionFile::write(path("SYS_F/SEIKA"), "1"));
    s.data.DATA_FILE_PATH = path("DATA_F/abc.csv");
    // Differs on purpose from the "2" in the side file: finding "2" after the opening shows that
    // the file's field replaced the value in memory.
    s.settings.MAIN_DIVISIONS = "5";

    EvalForm& f = openEval();

    // The graph window's texts come through as they are stored (10, not 10.00), while the window's
    // own 12.345 is shown at the two decimals in use, as 12.35.
    const std::pair<const char*, const char*> boxes[] = {{"EDIT28", "10"},    {"EDIT29", "5"},   {"EDIT30", "2.5"},
                                                         {"EDIT31", "12.35"}, {"EDIT32", "1.5"}, {"EDIT33", "0.50"}};
    for (size_t i = 0; i < std::size(boxes); ++i) {
        SCOPED_TRACE(boxes[i].first);
        EXPECT_EQ(f.text(boxes[i].first), boxes[i].second);
        // The session keeps a text for each box beside the one in the control, and after the
        // opening the two must agree.
        EXPECT_EQ(s.evalWindow.scales.shown.box(boxes[i].first)->text, boxes[i].second);
    }
    EXPECT_EQ(f.control("COMBO5").index(), 3);  // stored "-1", no choice: the graph window's
    EXPECT_EQ(f.control("COMBO6").index(), 1);  // stored "9" is passed over
    EXPECT_EQ(f.control("COMBO7").index(), 2);  // MAIN_DIVISIONS from its field
    // The list shows a label, not its index: the stored "2" selects the third entry, whose text is
    // " 8" with a leading blank.
    EXPECT_EQ(f.control("COMBO8").text(), " 8");
    // Four entries make 0 to 3 the valid indexes here, which is why the stored "9" is no choice;
    // the seven entries of COMBO7 allow 0 to 6.
    EXPECT_EQ(f.control("COMBO6").count(), 4);
    EXPECT_EQ(f.control("COMBO7").count(), 7);
    EXPECT_EQ(s.settings.MAIN_DIVISIONS, "2");
    EXPECT_EQ(s.graphWindow.PRECISION_LIMIT, "0.2");
    EXPECT_EQ(f.text("EDIT35"), "500");
    EXPECT_EQ(f.text("EDIT45"), path("DATA_F/abc.csv"));
    EXPECT_EQ(f.text("BUTTON21"), "RETURN");
    EXPECT_EQ(f.text("BUTTON36"), "医学的意思決定濃度による評価");
    EXPECT_EQ(f.text("CHECK3"), " 正確さを評価する");
    EXPECT_TRUE(f.control("BUTTON44").widget()->font().bold());
    EXPECT_EQ(f.control("BUTTON44").widget()->font().pixelSize(), 16);
    EXPECT_EQ(f.control("EDIT28").widget()->font().pixelSize(), 16);

    EXPECT_TRUE(f.control("CHECK3").checked());
    for (const char* b : {"BUTTON27", "BUTTON36", "BUTTON72"}) EXPECT_TRUE(f.control(b).enabled()) << b;
    EXPECT_FALSE(f.closeBoxEnabled());
    ASSERT_EQ(runs.size(), 1u);
    // Mode 0 is the run on new samples, made at the opening and by 再計算. Enter in a scale box, a
    // list choice, an update button and the accuracy switch run with mode 1.
    EXPECT_EQ(runs[0].mode, 0);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.windowFlags() & Qt::WindowStaysOnTopHint);
    // The graph window is hidden but stays enabled, so showing it again is enough if the first run
    // closes this window.
    EXPECT_FALSE(form2->isVisible());
    EXPECT_TRUE(form2->windowEnabled());
    EXPECT_TRUE(messageTitles().empty());
    EXPECT_EQ(f.surface().pixel(2, 700), qRgb(236, 233, 216));
}

TEST_F(EvalWindow, StartWithoutStemOrOptionFile)
{
    // With no base path the side file's name is its extension alone. The path has to be emptied
    // before s.vscPath() is called, or the fields would be written under another name than the one
    // the opening reads.
    s.data.DATA_BASE_PATH = "";
    files::SettingsFields fields{};
    fields[F::GRAPH_DIFF_X_MIN] = "3";
    ASSERT_TRUE(files::writeSettingsFile(s.vscPath(), fields));
    ASSERT_EQ(fs::path(s.vscPath()).filename(), ".VSC");

    EvalForm& f = openEval();

    EXPECT_EQ(f.text("EDIT28"), "3");
    EXPECT_EQ(f.text("EDIT45"), "");
    EXPECT_TRUE(fs::exists(path("SYS_F/SEIKA")));
    // The opening creates the absent option file with no bytes in it, and an empty file reads as
    // the switch being off. The check box and its three buttons follow from that.
    EXPECT_EQ(fs::file_size(path("SYS_F/SEIKA")), 0u);
    EXPECT_FALSE(s.evalWindow.ACCURACY_SWITCH);
    EXPECT_FALSE(f.control("CHECK3").checked());
    for (const char* b : {"BUTTON27", "BUTTON36", "BUTTON72"}) EXPECT_FALSE(f.control(b).enabled()) << b;
}

TEST_F(EvalWindow, AFirstRunThatClosesTheWindowLeavesTheGraphWindowShown)
{
    writeSide(kSide);
    // The scripted run closes the window while the opening is still under way.
    // openEvaluationWindow() is called directly because openEval() returns a reference to the
    // window, and here none is left to refer to.
    closeOnRun = true;
    openEvaluationWindow(*w, *form2);
    settle();
    EXPECT_EQ(runs.size(), 1u);
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    EXPECT_TRUE(form2->isVisible());
    EXPECT_TRUE(messageTitles().empty());
}

// ---------------------------------------------------------------- the check

// Texts left in two boxes wait through a click on the window; the next
// command tells each refusal and puts each box back.
TEST_F(EvalWindow, EachRefusedBoxHasItsMessageAndGetsItsLastAcceptedTextBack)
{
    EvalForm& f = start();
    enter(f, "EDIT28", "3");
    // This Enter makes 3.00 the text in force, which lets the end of the test tell "last accepted"
    // from "start text" (10).
    ASSERT_EQ(f.text("EDIT28"), "3.00");
    // The bound itself is out of range: 5 × 100 = 500, and 500 is refused.
    leaveTyped(f, "EDIT28", "500");   // bound 5 × 100
    leaveTyped(f, "EDIT32", "-600");  // made positive, then refused
    korvel::testing::userClick(f.clientWidget(), QPoint(1000, 740));
    EXPECT_TRUE(messageTitles().empty());
    EXPECT_EQ(f.text("EDIT28"), "500");
    EXPECT_EQ(f.text("EDIT32"), "-600");
    platform::dialogScript().shown.clear();

    // One button judges the texts left in both plots' boxes, so a single click brings two
    // messages.
    click(f, "BUTTON23");

    ASSERT_EQ(messageTitles(), (std::vector<std::string>{"BAD DATA", "BAD DATA"}));
    EXPECT_EQ(platform::dialogScript().shown[0].text, "値が許される範囲を超えています。   ");
    EXPECT_EQ(f.text("EDIT28"), "3.00") << "the last accepted text, not the start text 10";
    EXPECT_EQ(f.text("EDIT32"), "1.50");
}

// A refused value puts its box back to the last text the window took for
// it, entered by the user or stored by an update, not to the text the
// window started with; the other boxes keep theirs.
TEST_F(EvalWindow, ARefusedValueGoesBackToTheLastAcceptedTextOfItsBox)
{
    EvalForm& f = start();
    // Keyboard focus needs a visible, active window; the keys typed below go to the box that has
    // the focus.
    f.show();
    QApplication::setActiveWindow(&f);
    settle();
    ASSERT_TRUE(enterAsUser(f.control("EDIT28").widget(), "3"));
    ASSERT_TRUE(enterAsUser(f.control("EDIT32").widget(), "4"));
    ASSERT_EQ(f.text("EDIT28"), "3.00");
    ASSERT_EQ(f.text("EDIT32"), "4.00");
    ASSERT_TRUE(messageTitles().empty());

    // Enter on a value far beyond the bounds (5 × 100).
    ASSERT_TRUE(enterAsUser(f.control("EDIT28").widget(), "500"));
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(f.text("EDIT28"), "3.00");
    EXPECT_EQ(f.text("EDIT32"), "4.00");
    // The refused 500 never reaches the side file: what is stored is the text put back.
    EXPECT_EQ(side()[F::EVAL_DIFF_X_MIN], "3.00");

    // A value typed without Enter waits through the next click, and the
    // command after it refuses it.
    leaveTyped(f, "EDIT32", "-600");
    korvel::testing::userClick(f.clientWidget(), QPoint(1000, 740));
    settle();
    // The messages are not cleared between steps, so the count is a running total: still 1 after
    // the click on the window, 2 after the command.
    EXPECT_EQ(messageTitles().size(), 1u);
    EXPECT_EQ(f.text("EDIT32"), "-600");
    click(f, "BUTTON24");
    EXPECT_EQ(messageTitles().size(), 2u);
    EXPECT_EQ(f.text("EDIT32"), "4.00");
    EXPECT_EQ(f.text("EDIT28"), "3.00");
    EXPECT_EQ(side()[F::EVAL_RESID_X_INTERVAL], "4.00");
}

// Means and attributed X values that end at 0 (base excess): the X boxes
// take their bounds from the smallest, and a slip far outside is refused.
TEST_F(EvalWindow, XGuidesOfZeroTakeTheirBoundsFromTheSmallestValue)
{
    // With a largest value of 0, five times the largest would leave no range at all. The size of
    // the smallest is used instead: 5 × 8.25 = 41.25 for the difference plot and 5 × 6 = 30 for
    // the residual plot.
    diffScale().xHigh = 0;
    diffScale().xLow = -8.25;  // bounds +/- 41.25
    residScale().xHigh = 0;
    residScale().xLow = -6;  // bounds +/- 30
    EvalForm& f = start();
    f.show();
    QApplication::setActiveWindow(&f);
    settle();
    struct Case {
        const char* box;
        const char* typed;
        bool refused;
    };
    // The values sit on both sides of the bounds. -41 passes and -41.25 does not, since the bound
    // itself is refused. An interval loses its sign first, so -30 in EDIT32 is judged as 30 and
    // meets its bound exactly.
    const Case cases[] = {
        {"EDIT28", "-41", false}, {"EDIT28", "3042", true}, {"EDIT28", "-41.25", true}, {"EDIT29", "41.25", true},
        {"EDIT31", "-29", false}, {"EDIT31", "89.5", true}, {"EDIT32", "-30", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " " + c.typed);
        // Messages add up over the cases, so each case is measured against the number shown before
        // it.
        const size_t before = messageTitles().size();
        QApplication::setActiveWindow(&f);
        settle();
        ASSERT_TRUE(enterAsUser(f.control(c.box).widget(), c.typed));
        EXPECT_EQ(messageTitles().size(), before + (c.refused ? 1 : 0));
        if (c.refused) {
            EXPECT_EQ(korvel::testing::lastShownBox().text, "値が許される範囲を超えています。   ");
        }
    }
    // The refused entries that followed left the accepted minimums in place: EDIT28 still holds
    // the -41 and EDIT31 the -29 of the earlier cases.
    EXPECT_EQ(f.text("EDIT28"), "-41.00");
    EXPECT_EQ(f.text("EDIT31"), "-29.00");
}

// A largest residual below zero (-2.345) bounds the residual Y interval by
// its size, +/- 11.725.
TEST_F(EvalWindow, ResidualYIsBoundByTheSizeOfTheLargestResidual)
{
    EvalForm& f = start();
    // 5 × 2.345 = 11.725 lies between the two values typed below. 11.73 is refused, 11.72 is
    // taken, and the message count staying at 1 is what shows the second was accepted.
    residScale().yLargest = -2.345;
    leaveTyped(f, "EDIT33", "11.73");
    click(f, "BUTTON24");
    EXPECT_EQ(messageTitles().size(), 1u);
    leaveTyped(f, "EDIT33", "11.72");
    click(f, "BUTTON24");
    EXPECT_EQ(messageTitles().size(), 1u);
    EXPECT_EQ(f.text("EDIT33"), "11.72");
}

// Intervals rewrites the interval boxes at the decimals in use and leaves the two minimums, EDIT28
// and EDIT31, as they stand; AllSix rewrites the minimums too. An empty minimum is a valid 0 and
// becomes 0.00 with no message.
TEST_F(EvalWindow, ClosingRewritesAllSixOrOnlyTheIntervals)
{
    EvalForm& f = start();
    showInForce(f, "EDIT28", "12");
    showInForce(f, "EDIT31", "");
    showInForce(f, "EDIT29", "12");
    FORM3_SCALE_CHECK(f, EvalClosing::Intervals);
    EXPECT_EQ(f.text("EDIT28"), "12");
    EXPECT_EQ(f.text("EDIT31"), "");
    EXPECT_EQ(f.text("EDIT29"), "12.00");
    FORM3_SCALE_CHECK(f, EvalClosing::AllSix);
    EXPECT_EQ(f.text("EDIT28"), "12.00");
    EXPECT_EQ(f.text("EDIT31"), "0.00");
    EXPECT_TRUE(messageTitles().empty());
    EXPECT_TRUE(runs.empty()) << "the check never runs the evaluation";
}

// A start text the bounds would refuse (nobody typed it) is the value in
// force: no click into its box nor any command judges it.
TEST_F(EvalWindow, AStartTextOutOfRangeIsJudgedNeitherByTheFocusNorByACommand)
{
    EvalForm& f = start();
    // Changed after the opening, so that the 10 already in the box falls outside the new range of
    // 5 × 1.5 = 7.5 with nobody having typed it.
    diffScale().xHigh = 1.5;  // the start text 10 is beyond 7.5 now
    f.show();
    f.activateWindow();
    QApplication::setActiveWindow(&f);
    settle();
    f.control("EDIT28").setFocus();
    // Several rounds of settling give a judgement put off by the focus change time to show its
    // message before the messages are read.
    for (int i = 0; i < 5; ++i) settle();

    EXPECT_TRUE(messageTitles().empty());
    EXPECT_EQ(f.text("EDIT28"), "10.00");
    // The box shows its value at two decimals, selected whole, so the user's next key would
    // replace it.
    EXPECT_EQ(f.control("EDIT28").selectedText(), "10.00");

    click(f, "BUTTON23");
    EXPECT_TRUE(messageTitles().empty());
    EXPECT_EQ(f.text("EDIT28"), "10.00");
    // Compared as a number, because the point is that the out-of-range 10 is stored and not how
    // its text is written.
    EXPECT_EQ(numeric::readValue(side()[F::EVAL_DIFF_X_MIN], numeric::Overflow::Zero), 10);
}

// ---------------------------------------------------------------- Enter

TEST_F(EvalWindow, TypingWithoutEnterChangesNothing)
{
    EvalForm& f = start();
    typeKeys(f, "EDIT28", "12");
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    // kSide holds no value for this field, so a blank here means the typing stored nothing.
    EXPECT_EQ(side()[F::EVAL_DIFF_X_MIN], "");
}

TEST_F(EvalWindow, EnterRoundsStoresAndRedrawsTheBox)
{
    struct Case {
        const char* box;
        int d;
        const char* typed;
        const char* shown;
        std::vector<std::string> messages;
    };
    // The rows share one window and run in order. An empty minimum counts as 0, an empty interval
    // is refused. A half rounds upward: at one decimal 1.25 gives 1.3 and -1.25 gives -1.2. 0.0004
    // rounds to 0.000 at three decimals, and what replaces it is not the 0.003 accepted before it
    // but 10 / 6 = 1.667. 1E39 is too large a number and brings the start value back.
    const Case cases[] = {
        {"EDIT28", 2, "10", "10.00", {}},  // unchanged value: stored, redrawn and counted all the same
        {"EDIT28", 2, "", "0.00", {}},
        {"EDIT29", 2, "", "5.00", {"BAD DATA"}},  // zero: the start text back
        {"EDIT29", 2, "-2", "2.00", {}},
        {"EDIT30", 3, "0.0034", "0.003", {}},
        // Too small: the least whose divisions (six) reach the largest difference, 10.
        {"EDIT30", 3, "0.0004", "1.667", {"BAD DATA"}},
        {"EDIT31", 1, "1.25", "1.3", {}},
        {"EDIT31", 1, "-1.25", "-1.2", {}},
        {"EDIT32", 2, "1E39", "1.50", {"BAD DATA"}},
    };
    EvalForm& f = start();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.box) + " [" + c.typed + "]");
        // Set anew for each row, since the decimals decide both the rounding and the text that is
        // stored.
        s.data.DECIMAL_PLACES = c.d;
        const int count = s.app.CHANGE_COUNT;
        runs.clear();
        platform::dialogScript().shown.clear();

        enter(f, c.box, c.typed);

        EXPECT_EQ(f.text(c.box), c.shown);
        EXPECT_EQ(messageTitles(), c.messages);
        // The table row gives the two places a box is kept: its entry in the settings in memory
        // and its field in the side file.
        const EvalBox& b = *std::find_if(kEvalBoxes.begin(), kEvalBoxes.end(),
                                         [&](const EvalBox& x) { return x.name == std::string(c.box); });
        EXPECT_EQ(s.settings.SETTINGS[b.entry], c.shown);
        // A refused value still leads to one store, one run and one count, all with the text put
        // back in the box.
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].mode, 1);
        EXPECT_EQ(runs[0].storedFields[b.storedField], c.shown) << "the run reads the new value from the side file";
        EXPECT_EQ(s.app.CHANGE_COUNT, count + 1);
    }
}

TEST_F(EvalWindow, EnterInsideTheTextJoinsItsHalvesAndRewritesTheOtherIntervals)
{
    // Raises the bound to 5 × 1000 = 5000; at the usual 100 the bound would be 500 and the 1234
    // below would be refused.
    diffScale().xHigh = 1000;
    EvalForm& f = start();
    showInForce(f, "EDIT30", "2.4");
    showInForce(f, "EDIT31", "12.3456");
    showInForce(f, "EDIT29", "1234");
    auto* edit = static_cast<QPlainTextEdit*>(f.control("EDIT29").widget());
    QTextCursor cur = edit->textCursor();
    // Enter between the 2 and the 3 splits the text into two lines, "12" and "34". The handler has
    // to join them again before it reads the value; taking the first line alone would give 12.00.
    cur.setPosition(2);
    edit->setTextCursor(cur);

    typeKeys(f, "EDIT29", "\n");

    EXPECT_EQ(f.text("EDIT29"), "1234.00");
    EXPECT_EQ(f.text("EDIT30"), "2.40");
    // A minimum that was not entered keeps its text, unlike the interval in EDIT30, which goes
    // from 2.4 to 2.40.
    EXPECT_EQ(f.text("EDIT31"), "12.3456");
    EXPECT_EQ(runs.size(), 1u);
}

// A value committed by Enter shows from its first digit, whole: the box
// rounds and rewrites it inside its change handler, while the editor is
// still handling the key that would scroll it to the caret after it.
TEST_F(EvalWindow, AScaleBoxShowsTheValueEnterCommittedFromItsFirstDigit)
{
    s.data.DECIMAL_PLACES = 4;
    // Wide guides put the bounds at 5 × 60000 = 300000, so the long values below are all accepted
    // and the test is about how they are shown.
    diffScale().xHigh = 60000;
    diffScale().yLargest = 60000;
    residScale().xHigh = 60000;
    residScale().yLargest = 60000;
    EvalForm& f = start();
    f.show();
    QApplication::setActiveWindow(&f);
    settle();
    expectShownWhole(f, {
                            {"EDIT28", "12345.678912", "12345.6789"},
                            {"EDIT31", "34567.891234", "34567.8912"},
                            {"EDIT29", "4567.891234", "4567.8912"},
                            {"EDIT33", "123.45", "123.4500"},
                            {"EDIT32", "12345.678912", "12345.6789"},
                            {"EDIT30", "5000.5", "5000.5000"},
                        });
}

// ---------------------------------------------------------------- lists and updates

TEST_F(EvalWindow, ListChoiceIsStoredAsItsIndexAndSelectedOnTheNextOpening)
{
    EvalForm& f = start();
    const std::tuple<const char*, int, E::Id, F::Id, const char*> picks[] = {
        {"COMBO5", 6, E::EVAL_DIFF_X_DIVISIONS, F::EVAL_DIFF_X_DIVISIONS, "6"},
        {"COMBO6", 3, E::EVAL_DIFF_Y_DIVISIONS, F::EVAL_DIFF_Y_DIVISIONS, "3"},
        {"COMBO8", 2, E::EVAL_RESID_Y_DIVISIONS, F::EVAL_RESID_Y_DIVISIONS, "2"}};
    for (const auto& [list, index, entry, field, text] : picks) {
        SCOPED_TRACE(list);
        f.control(list).setIndex(index);
        // The event is raised by hand after the index is set. Three choices give a change count of
        // 3 at the end, so setting the index does not count as a change by itself.
        raise(f, std::string(list) + "_CHANGE");
        EXPECT_EQ(s.settings.SETTINGS[entry], text);
        EXPECT_EQ(side()[field], text);
        ASSERT_FALSE(runs.empty());
        EXPECT_EQ(runs.back().mode, 1);
    }
    EXPECT_EQ(s.app.CHANGE_COUNT, 3);

    // RETURN closes the window, so `f` must not be used from here on; the check below reads the
    // new window.
    raise(f, "BUTTON21_ON");
    EvalForm& again = openEval();
    EXPECT_EQ(again.control("COMBO8").text(), " 8");
}

TEST_F(EvalWindow, OnlyTheResidualYListClosesTheHoverPopup)
{
    EvalForm& f = start();
    for (const auto& [list, closes] : {std::pair{"COMBO5", false}, std::pair{"COMBO8", true}}) {
        SCOPED_TRACE(list);
        // A plain window is enough to take the popup's place, since the test looks at nothing but
        // whether the pointer to it becomes null.
        auto* popup = new platform::FormWindow(w.get());
        w->s.windows.FORM11_OBJECT = popup;
        raise(f, std::string(list) + "_CHANGE");
        EXPECT_EQ(w->s.windows.FORM11_OBJECT.isNull(), closes);
        if (!closes) {
            // COMBO5 leaves the popup open, so the test removes it itself and clears the pointer
            // before the next round sets a new one.
            w->s.windows.FORM11_OBJECT = nullptr;
            delete popup;
        }
    }
}

// A list choice closes with the intervals alone, so 12.3456 stays as it is; the update button
// closes with all six boxes and both shows and stores 12.35.
TEST_F(EvalWindow, ListChangeKeepsTheMinimumAsTypedTheUpdateButtonRewritesIt)
{
    EvalForm& f = start();
    showInForce(f, "EDIT31", "12.3456");
    f.control("COMBO7").setIndex(0);
    raise(f, "COMBO7_CHANGE");
    EXPECT_EQ(f.text("EDIT31"), "12.3456");
    raise(f, "BUTTON24_ON");
    EXPECT_EQ(f.text("EDIT31"), "12.35");
    EXPECT_EQ(side()[F::EVAL_RESID_X_MIN], "12.35");
}

TEST_F(EvalWindow, UpdateButtonsStoreTheRestoredTextAndCountEachPress)
{
    EvalForm& f = start();
    // 50 is the bound itself, 5 × 10, and so is refused. The update goes on with the 2.50 put
    // back: it is stored, the run is made and the press is counted.
    leaveTyped(f, "EDIT30", "50");  // bound 5 × 10
    click(f, "BUTTON23");
    EXPECT_EQ(messageTitles().size(), 1u);
    EXPECT_EQ(f.text("EDIT30"), "2.50");
    const files::SettingsFields first = side();
    EXPECT_EQ(first[F::EVAL_DIFF_Y_INTERVAL], "2.50");
    click(f, "BUTTON24");
    EXPECT_EQ(side(), first) << "both buttons store the same record";

    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].mode, 1);
    EXPECT_EQ(runs[1].mode, 1);
    // The two buttons differ here: the run of BUTTON23 is made in the busy state, that of BUTTON24
    // is not.
    EXPECT_TRUE(runs[0].busy);
    EXPECT_FALSE(runs[1].busy);
    EXPECT_FALSE(f.cursor().shape() == Qt::WaitCursor) << "the arrow is back";
    EXPECT_EQ(s.app.CHANGE_COUNT, 2);
}

// ---------------------------------------------------------------- run controls

TEST_F(EvalWindow, RecalculationAsksWithTheCountAndRunsOnNewSamples)
{
    EvalForm& f = start();
    f.setText("EDIT35", "250");
    platform::dialogScript().answers = {platform::Answer::No};
    raise(f, "BUTTON25_ON");
    ASSERT_EQ(messageTitles(), std::vector<std::string>{"再計算"});
    const platform::ShownBox& q = platform::dialogScript().shown[0];
    EXPECT_EQ(
        q.text,
        "新しい初期値(シード)による一様乱数によって、再度ブートストラップ・サンプルを抽出します。        \r\n\r\n"
        "ブートストラップ・サンプル抽出回数：  250 回\r\n\r\nよろしいですか？      \r\n");
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.icon, platform::Icon::Question);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);

    // 19 is one below the least count allowed. The refusal does not end the command: the question
    // follows with the last count taken, 250.
    f.setText("EDIT35", "19");
    platform::dialogScript().shown.clear();
    // The answers are used in the order the boxes appear: OK for the refusal, then No for the
    // question.
    platform::dialogScript().answers = {platform::Answer::OK, platform::Answer::No};
    raise(f, "BUTTON25_ON");
    ASSERT_EQ(messageTitles(), (std::vector<std::string>{"BAD DATA", "再計算"}));
    EXPECT_EQ(platform::dialogScript().shown[0].text, "指定した値が不適正な値です(20≦抽出回数≦3000)。      ");
    EXPECT_EQ(f.text("EDIT35"), "250") << "the count last taken";

    for (bool byEnter : {false, true}) {
        SCOPED_TRACE(byEnter ? "Enter" : "button");
        runs.clear();
        // The selection is a marker: whether it is still there during the run tells if the tidying
        // came before or after it.
        f.control("EDIT28").selectAll();
        platform::dialogScript().answers = {platform::Answer::Yes};
        if (byEnter) enter(f, "EDIT35", " 1200 ");
        else raise(f, "BUTTON25_ON");
        ASSERT_EQ(runs.size(), 1u);
        EXPECT_EQ(runs[0].mode, 0);
        EXPECT_EQ(runs[0].edit28Selected, byEnter) << "the button tidies before the run, Enter after it";
        EXPECT_TRUE(f.control("EDIT28").selectedText().empty());
    }
    // `runs` is cleared at each round and Enter comes second, so this is the run Enter made; the
    // blanks typed around 1200 are gone by then.
    EXPECT_EQ(runs[0].edit35, "1200");
    EXPECT_EQ(s.app.CHANGE_COUNT, 2);
}

// The count is one whole number from 20 to 3000, blanks of both widths
// around it aside: any other text, by its Enter or left to 再計算, is told
// with the box's own word, nothing of it taken at the number it starts
// with, and the run is asked for with the count in force back in the box.
TEST_F(EvalWindow, ACountIsOneWholeNumberOrIsRefusedWithItsWord)
{
    EvalForm& f = start();
    struct Row {
        const char* typed;
        const char* asked;  // the count in the box and the question after it
    };
    // The rows depend on their order, because a refused text gives way to the count last taken:
    // "6e2" comes back as 500 before " 600 " is accepted and as 600 after it. "0600" is a whole
    // number and stays as typed. The full-width blank is a separate literal because the digits of
    // 700 would otherwise be read as part of its last hex escape.
    const Row rows[] = {
        {"600x", "500"},  {"600 7", "500"}, {"6e2", "500"},   {"7x", "500"},   {"1,000", "500"},
        {"1e400", "500"}, {"&H100", "500"}, {"600.", "500"},  {"19", "500"},   {"3001", "500"},
        {" 600 ", "600"}, {"6e2", "600"},   {"0600", "0600"}, {"\xE3\x80\x80" "700", "700"}, {"abc", "700"},
    };
    for (const Row& r : rows)
        for (bool byEnter : {true, false}) {
            SCOPED_TRACE(std::string("「") + r.typed + "」 by " + (byEnter ? "Enter" : "再計算"));
            // The expected outcome comes from the window's own parser, while the `asked` column
            // states separately which count must be in the box afterwards.
            const bool refused = !windows::evaluation::replicationCount(r.typed);
            platform::dialogScript().shown.clear();
            platform::dialogScript().answers = {platform::Answer::No};
            // The refusal shows a box of its own first, so an OK has to stand before the No meant
            // for the question.
            if (refused) platform::dialogScript().answers = {platform::Answer::OK, platform::Answer::No};
            leaveTyped(f, "EDIT35", r.typed);
            if (byEnter) typeTo(f.control("EDIT35").widget(), "\n");
            else korvel::testing::userClick(f.control("BUTTON25").widget());
            settle();
            std::vector<std::string> told{"再計算"};
            if (refused) told.insert(told.begin(), "BAD DATA");
            ASSERT_EQ(messageTitles(), told);
            if (refused) {
                EXPECT_EQ(platform::dialogScript().shown[0].text, "指定した値が不適正な値です(20≦抽出回数≦3000)。      ");
            }
            // The question is the last box shown, with or without a refusal before it, and it must
            // name the same count the box now holds.
            EXPECT_NE(platform::dialogScript().shown.back().text.find(std::string("抽出回数：  ") + r.asked + " 回\r\n"),
                      std::string::npos)
                << platform::dialogScript().shown.back().text;
            EXPECT_EQ(f.text("EDIT35"), r.asked);
            // Each question is answered No, so an accepted count makes no run either.
            EXPECT_TRUE(runs.empty());
        }
}

// A keystroke in the count is no command: a text the check refuses, left
// in a scale box, waits through every key, and the count's Enter judges it
// once before its question.
TEST_F(EvalWindow, EveryKeystrokeInTheCountJudgesNothingItsEnterJudgesTheTextLeftOnce)
{
    EvalForm& f = start();
    leaveTyped(f, "EDIT28", "500");  // beyond 5 × 100
    leaveTyped(f, "EDIT35", "1200");
    EXPECT_TRUE(messageTitles().empty());
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(f.text("EDIT35"), "1200");
    EXPECT_EQ(f.text("EDIT28"), "500");

    platform::dialogScript().answers = {platform::Answer::OK, platform::Answer::No};
    typeTo(f.control("EDIT35").widget(), "\n");
    // 1200 is within range, so the one BAD DATA belongs to the 500 left in EDIT28. It is told
    // before the question is asked.
    EXPECT_EQ(messageTitles(), (std::vector<std::string>{"BAD DATA", "再計算"}));
    EXPECT_EQ(f.text("EDIT28"), "10.00");
    EXPECT_TRUE(runs.empty());
}

TEST_F(EvalWindow, ARunThatClosesTheWindowIsStillCounted)
{
    EvalForm& f = start();
    // Set after start(), because the opening makes a run too and would close the window at once.
    closeOnRun = true;
    platform::dialogScript().answers = {platform::Answer::Yes};
    enter(f, "EDIT35", "300");
    // The run destroyed the window, so `f` is no longer valid and the checks go through the main
    // window and the session.
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_TRUE(form2->isVisible());
}

// ---------------------------------------------------------------- accuracy switch

TEST_F(EvalWindow, AccuracySwitchWritesItsOptionFileThenRedraws)
{
    EvalForm& f = start();
    for (bool on : {true, false}) {
        SCOPED_TRACE(on ? "on" : "off");
        f.control("CHECK3").setChecked(on);
        raise(f, "CHECK3_ON");
        const std::string bytes = seika();
        // The option file is one record of 256 bytes. The value fills its first 20, padded with
        // blanks: "1" and 19 blanks for on, "0" and 19 blanks for off.
        ASSERT_EQ(bytes.size(), 256u);
        EXPECT_EQ(bytes.substr(0, 20), std::string(on ? "1" : "0") + std::string(19, ' '));
        ASSERT_FALSE(runs.empty());
        // The scripted run keeps the file's bytes as it finds them, which proves the order: a run
        // made before the write would have seen the old value.
        EXPECT_EQ(runs.back().seika, bytes) << "written before the run";
        EXPECT_EQ(runs.back().mode, 1);
        EXPECT_TRUE(runs.back().busy);
        for (const char* b : {"BUTTON27", "BUTTON36", "BUTTON72"}) EXPECT_EQ(f.control(b).enabled(), on) << b;
        EXPECT_EQ(s.evalWindow.ACCURACY_SWITCH, on);
        EXPECT_FALSE(f.cursor().shape() == Qt::WaitCursor);
    }
    EXPECT_EQ(s.app.CHANGE_COUNT, 2);
}

TEST_F(EvalWindow, AccuracySwitchThatCannotBeStoredGoesBack)
{
    EvalForm& f = start();
    fs::remove(path("SYS_F/SEIKA"));
    // A directory under the file's name makes the write fail. The file the opening left has to be
    // removed first, as a directory cannot be created over it.
    fs::create_directory(path("SYS_F/SEIKA"));
    f.control("CHECK3").setChecked(true);
    raise(f, "CHECK3_ON");
    EXPECT_EQ(messageTitles().size(), 1u);
    // The check box goes back so that it agrees with what is stored, and its buttons stay off with
    // it. The failed switch makes no run and is not counted.
    EXPECT_FALSE(f.control("CHECK3").checked());
    EXPECT_FALSE(f.control("BUTTON36").enabled());
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_FALSE(f.cursor().shape() == Qt::WaitCursor);
}

// ---------------------------------------------------------------- RETURN

TEST_F(EvalWindow, ReturnStoresTheWindowAndGivesTheGraphWindowBack)
{
    EvalForm& f = start();
    fs::remove(path("SYS_F/SEIKA"));
    s.outliers.EVAL_OUTLIERS_REMOVED = true;
    // RETURN stores a minimum with its blanks cut but without adding decimals, giving "5"; the
    // interval in EDIT29 is rewritten and stored as "5.00".
    showInForce(f, "EDIT28", " 5 ");
    showInForce(f, "EDIT29", "5");
    // A list with nothing selected is stored as "-1", which the next opening treats as no choice
    // and replaces with the graph window's.
    f.control("COMBO6").setIndex(-1);

    raise(f, "BUTTON21_ON");

    const files::SettingsRead read = files::readSettingsFile(path("DATA_F/abc.VSC"));
    EXPECT_EQ(read.records, 1);
    EXPECT_EQ(read.fields[F::EVAL_DIFF_X_MIN], "5");
    EXPECT_EQ(read.fields[F::EVAL_DIFF_X_INTERVAL], "5.00");
    EXPECT_EQ(read.fields[F::EVAL_DIFF_Y_DIVISIONS], "-1");
    // The option file removed above is there again after RETURN, and as no value was left in it
    // the switch reads as off.
    EXPECT_TRUE(fs::exists(path("SYS_F/SEIKA")));
    EXPECT_FALSE(s.evalWindow.ACCURACY_SWITCH);
    EXPECT_FALSE(s.outliers.EVAL_OUTLIERS_REMOVED);
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    EXPECT_TRUE(form2->isVisible());
    EXPECT_TRUE(form2->windowEnabled());
    // The graph window takes over the place on top that this window held while it was open.
    EXPECT_TRUE(form2->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(runs.empty());
}

// A failed store is told once but does not keep the user in the window. The value stays in the
// settings in memory, which are filled even though the file could not be written.
TEST_F(EvalWindow, ReturnGoesBackEvenWhenTheSideFileCannotBeWritten)
{
    EvalForm& f = start();
    fs::remove(path("DATA_F/abc.VSC"));
    fs::create_directory(path("DATA_F/abc.VSC"));
    showInForce(f, "EDIT28", "7");
    raise(f, "BUTTON21_ON");
    EXPECT_EQ(messageTitles().size(), 1u);
    EXPECT_EQ(s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN], "7");
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    EXPECT_TRUE(form2->isVisible());
}

// Unlike RETURN, an update stops when its store fails: the run takes its scales from the side file
// and would draw with old values. Nothing is counted, and the wait cursor is taken back on this
// way out too.
TEST_F(EvalWindow, AFailedStoreEndsAnUpdateBeforeTheRun)
{
    EvalForm& f = start();
    fs::remove(path("DATA_F/abc.VSC"));
    fs::create_directory(path("DATA_F/abc.VSC"));
    raise(f, "BUTTON23_ON");
    EXPECT_EQ(messageTitles().size(), 1u);
    EXPECT_TRUE(runs.empty());
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
    EXPECT_FALSE(f.cursor().shape() == Qt::WaitCursor);
}

// ---------------------------------------------------------------- help, print, tidy

TEST_F(EvalWindow, HelpChecksTheIntervalsThenOpensItsTopic)
{
    EvalForm& f = start();
    s.data.DECIMAL_PLACES = 1;
    // An interval of 0 is refused and replaced by the start value, shown as 5.0 at one decimal.
    // Help still opens after the message.
    leaveTyped(f, "EDIT29", "0");
    showInForce(f, "EDIT28", "1.24");
    showInForce(f, "EDIT30", "2");
    click(f, "BUTTON44");
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(f.text("EDIT29"), "5.0");
    // Help closes with the intervals alone: the minimum keeps its two decimals while EDIT30 goes
    // from 2 to 2.0.
    EXPECT_EQ(f.text("EDIT28"), "1.24");
    EXPECT_EQ(f.text("EDIT30"), "2.0");
    ASSERT_TRUE(w->s.windows.FORM9_OBJECT);
    EXPECT_EQ(s.app.HELP_TOPIC, 4);
    // The window stays disabled while help is open, so the test unloads the help window itself
    // before it ends.
    EXPECT_FALSE(f.windowEnabled());
    windows::main::filecmd::unloadWindow(w->s.windows.FORM9_OBJECT);
}

TEST_F(EvalWindow, PrintTakesTheTenCopiesAndOpensThePreview)
{
    EvalForm& f = start();
    showInForce(f, "EDIT28", "1.5");
    showInForce(f, "EDIT29", "1.25");
    f.control("COMBO5").setIndex(0);
    showInForce(f, "EDIT31", "10");
    showInForce(f, "EDIT32", "5");
    f.control("COMBO7").setIndex(2);
    raise(f, "BUTTON22_ON");
    const ReportOptions& r = s.report;
    // The copies are texts set to the right in 11 places. An axis end is minimum + interval ×
    // divisions, with the divisions taken from the list's label and not its index: 1.5 + 1.25 × 4
    // = 6.5 for the differences and 10 + 5 × 6 = 40 for the residuals.
    EXPECT_EQ(r.PRINT_DIFF_X_MIN, "       1.50");
    EXPECT_EQ(r.PRINT_DIFF_X_MAX, "       6.50");
    EXPECT_EQ(r.PRINT_DIFF_X_DIVISIONS, "4");
    EXPECT_EQ(r.PRINT_DIFF_Y_DIVISIONS, "6");
    EXPECT_EQ(r.PRINT_DIFF_Y_STEP, "       2.50");
    EXPECT_EQ(r.PRINT_RESID_X_MIN, "      10.00");
    EXPECT_EQ(r.PRINT_RESID_X_MAX, "      40.00");
    EXPECT_EQ(r.PRINT_RESID_X_DIVISIONS, "6");
    EXPECT_EQ(r.PRINT_RESID_Y_DIVISIONS, "8");
    EXPECT_EQ(r.PRINT_RESID_Y_STEP, "       1.00");
    // The rounding is done in the copies: the boxes keep 1.5 and 1.25 as they were.
    EXPECT_EQ(f.text("EDIT28"), "1.5");
    EXPECT_EQ(f.text("EDIT29"), "1.25");
    EXPECT_TRUE(w->s.windows.FORM3_OBJECT);
    EXPECT_TRUE(runs.empty());
    // The preview of the evaluation pages takes over; the window steps aside.
    ASSERT_TRUE(w->s.windows.FORM14_OBJECT);
    platform::FormWindow& preview = *w->s.windows.FORM14_OBJECT;
    EXPECT_TRUE(preview.isVisible());
    EXPECT_FALSE(f.isVisible());
    EXPECT_FALSE(f.windowEnabled());
    // This closes the preview, after which the `preview` reference must not be used; the pointer
    // is asked instead.
    preview.fire("BUTTON63_ON");
    settle();
    EXPECT_FALSE(w->s.windows.FORM14_OBJECT);
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(f.windowEnabled());
}

TEST_F(EvalWindow, TidyClearsSelectionsAndIsHarmlessTwiceOrWithoutTheWindow)
{
    EvalForm& f = start();
    f.control("LIST3").setItems({"a", "b"});
    f.control("LIST3").setIndex(1);
    f.control("EDIT35").selectAll();
    // The tidying takes the main window and finds the evaluation window through it, which is why
    // it can also be called once that window is gone, as at the end of this test. It clears
    // selections but leaves the count's text alone.
    FOC_3(*w);
    FOC_3(*w);
    EXPECT_EQ(f.control("LIST3").index(), -1);
    EXPECT_TRUE(f.control("EDIT35").selectedText().empty());
    EXPECT_EQ(f.text("EDIT35"), "500");
    windows::main::filecmd::unloadWindow(w->s.windows.FORM3_OBJECT);
    FOC_3(*w);
}

}  // namespace
}  // namespace korvel

namespace korvel {
namespace {

// Keeps a picture of the opened window for a person to look at, and checks two pixels of the
// drawing surface so that the test can also fail by itself.
TEST_F(EvalWindow, StartedWindowRendersForALook)
{
    s.mainGraph.X_AXIS_TITLE = "従来法 (mg/dL)";
    s.mainGraph.Y_AXIS_TITLE = "新法 (mg/dL)";
    s.data.DATA_FILE_PATH = path("DATA_F/abc.CSV");
    EvalForm& f = start();
    settle();
    const QImage shot = f.grab().toImage();
    korvel::testing::keepForLooking(shot, QStringLiteral("evaluation_window.png"));
    // What a person looks at comes from the recorded start: the surface is
    // the window colour where nothing is drawn, and the result panel's edge is gray.
    EXPECT_EQ(f.surface().pixel(300, 500), qRgb(236, 233, 216));
    // A point on the left edge of the result panel; moving the panel means moving this point with
    // it.
    EXPECT_EQ(f.surface().pixel(519, 600), qRgb(128, 128, 128));
}

}  // namespace
}  // namespace korvel

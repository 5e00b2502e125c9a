// The graph window's evaluation button.
#include "eval_fixture.h"

#include <cmath>
#include <limits>

#include "windows/main/form/main_form.h"
#include "windows/graph/graph_window.h"
#include "support/record_writer.h"

using korvel::testing::EvalFixture;

namespace korvel {

using windows::evaluation::EvalForm;
using windows::evaluation::openEvalForm;
using windows::graph::GraphForm;
namespace {

namespace fs = std::filesystem;
using F = files::VscField;

// Compared with the box's text as a whole, so the trailing spaces and each \r\n count: a change of
// layout alone fails NoAtTheQuestionWritesNothing.
const char* const kQuestion =
    "1. 測定法における「従来法」と「新法」の比較の相対評価        \r\n"
    "2. 測定試料を用いた定量検査の「正確さ」の評価( 但し、相関係数\r\n"
    "    r < 0.975 )\r\n"
    "\r\n"
    "上記の評価を行う場合、ブートストラップ( Bootstrap )法によって、\r\n"
    "｢直線関係式｣ の誤差( 傾きｂ' とy-切片ａ' の標準誤差及び95%信頼\r\n"
    "区間 ) の推定を行います。   \r\n"
    "( 但し、データは外れ値棄却前のデータを使用します。)\r\n"
    "\r\n"
    "ブートストラップ法を実施しますか？ ";

// Puts a shown graph window in front of each test, its scales already in force and its statistics
// good enough to pass the opener's checks, so that a test changes only the one thing it is about.
class EvalOpener : public EvalFixture {
protected:
    void SetUp() override
    {
        EvalFixture::SetUp();
        // form2 owns the window; FORM2_OBJECT and g only point to it. The cast below holds because
        // the object made here is a GraphForm.
        form2 = std::make_unique<GraphForm>(*w);
        w->s.windows.FORM2_OBJECT = form2.get();
        g = static_cast<GraphForm*>(form2.get());
        g->show();
        g->setText("EDIT17", " Chart ");
        g->setText("EDIT20", "10");
        g->setText("EDIT18", "5");
        g->setText("EDIT19", "0");
        g->setText("EDIT22", "1");
        // What the window opens on is in force.
        windows::graph::takeShownScales(*g);
        s.graphWindow.scales.shown.difference.yLargest = 0;  // no bound: EDIT19 passes as 0
        // Significant and with r strictly between -1 and 1: neither refusal of the sample applies,
        // and a Yes leads on to the evaluation window.
        korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
        korvel::testing::calcRun(s).PEARSON_R = 0.9;
    }

    // The click runs through the message boxes before it returns, so a test must script its
    // answers first.
    void press() { click(*g, "BUTTON20"); }
    void raise(platform::FormWindow& f, const std::string& event)
    {
        f.fire(event);
        settle();
    }
    // Spelled out, not taken from s.vscPath(), so that the checks also pin the folder and the name
    // the side file gets.
    std::string vsc() const { return path("DATA_F/abc.VSC"); }

    GraphForm* g = nullptr;
};

TEST_F(EvalOpener, NoAtTheQuestionWritesNothing)
{
    platform::dialogScript().answers = {platform::Answer::No};
    press();
    ASSERT_EQ(messageTitles(), std::vector<std::string>{"測定法の比較実験評価( Bootstrap )"});
    const platform::ShownBox& q = platform::dialogScript().shown[0];
    EXPECT_EQ(q.text, kQuestion);
    EXPECT_EQ(q.buttons, platform::Buttons::YesNo);
    EXPECT_EQ(q.icon, platform::Icon::Question);
    EXPECT_FALSE(fs::exists(vsc()));
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    EXPECT_TRUE(g->isVisible());
    // Typed as " Chart " in SetUp: the record holds the title trimmed, even though No leaves no
    // side file.
    EXPECT_EQ(s.graphWindow.GRAPH_TITLE_TEXT, "Chart");
}

TEST_F(EvalOpener, SamplesTheBootstrapCannotJudgeAreRefusedAfterTheQuestion)
{
    const char* const notSignificant =
        "この標本は、ブートストラップ法による評価に不適切な標本です。\r\n標本の見直しを行って下さい。      ";
    const char* const onOneLine = "この標本では、ブートストラップ法は実施できません。         ";
    struct Case {
        const char* signif;
        double r;
        const char* text;
    };
    // The first row fails on significance though its r would do. The others are significant but
    // have r at 1, at -1, one representable step above 1, or not a number. NaN compares false with
    // everything, so a plain r >= 1 would let it through.
    const Case cases[] = {
        {" ( N.S. ) ", 0.5, notSignificant},
        {"( p<0.001 )", 1, onOneLine},
        {"( p<0.001 )", -1, onOneLine},
        {"( p<0.001 )", std::nextafter(1.0, 2.0), onOneLine},
        {"( p<0.001 )", std::numeric_limits<double>::quiet_NaN(), onOneLine},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.signif) + " r=" + std::to_string(c.r));
        korvel::testing::calcRun(s).PEARSON_SIGNIF = c.signif;
        korvel::testing::calcRun(s).PEARSON_R = c.r;
        // Emptied in each round, so that index 0 is this round's question and index 1 its caution.
        // Only the question has a scripted answer.
        platform::dialogScript().shown.clear();
        platform::dialogScript().answers = {platform::Answer::Yes};
        press();
        ASSERT_EQ(messageTitles(), (std::vector<std::string>{"測定法の比較実験評価( Bootstrap )", "caution"}));
        EXPECT_EQ(platform::dialogScript().shown[1].text, c.text);
        EXPECT_FALSE(fs::exists(vsc()));
        EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    }
    // Still 0 after all the refusals, whereas a refused graph scale counts as a change.
    EXPECT_EQ(s.app.CHANGE_COUNT, 0);
}

// The evaluation window must open on the graph window's minimum, 10, not on the 99 left from
// before, while the residual minimum 3 is kept and shown as 3.00.
TEST_F(EvalOpener, OpeningStoresTheGraphWindowAndStartsFromItsScales)
{
    s.settings.SETTINGS[files::VscEntry::EVAL_DIFF_X_MIN] = "99";  // a difference-plot setting of an earlier opening
    s.settings.SETTINGS[files::VscEntry::EVAL_RESID_X_MIN] = "3";  // residual-plot settings carry over
    platform::dialogScript().answers = {platform::Answer::Yes};
    press();

    const files::SettingsRead read = files::readSettingsFile(vsc());
    ASSERT_EQ(read.records, 1);
    // The 0 that SetUp put into EDIT19 does not outlast the opening: the file and, further down,
    // the box itself both hold 0.50.
    EXPECT_EQ(read.fields[F::GRAPH_DIFF_Y_INTERVAL], "0.50");
    EXPECT_EQ(read.fields[F::GRAPH_TITLE], "Chart");
    for (F::Id k : F::range(F::EVAL_DIFF_X_MIN, F::EVAL_DIFF_Y_DIVISIONS))
        EXPECT_EQ(read.fields[k], "") << "field " << F::number(k);
    EXPECT_EQ(read.fields[F::EVAL_RESID_X_MIN], "3");
    EXPECT_EQ(g->text("EDIT19"), "0.50");

    EvalForm* f = openEvalForm(*w);
    ASSERT_TRUE(f);
    EXPECT_EQ(f->text("EDIT28"), "10.00");
    EXPECT_EQ(f->text("EDIT31"), "3.00");
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->windowFlags() & Qt::WindowStaysOnTopHint);
    // The graph window is hidden but stays enabled.
    EXPECT_FALSE(g->isVisible());
    EXPECT_TRUE(g->windowEnabled());
    ASSERT_EQ(runs.size(), 1u);
    EXPECT_EQ(runs[0].mode, 0);

    // 20 typed, RETURN, then open again: the difference-plot settings start
    // afresh.
    leaveTyped(*f, "EDIT28", "20");
    click(*f, "BUTTON21");
    EXPECT_EQ(files::readSettingsFile(vsc()).fields[F::EVAL_DIFF_X_MIN], "20.00");
    platform::dialogScript().answers = {platform::Answer::Yes};
    // Counted after RETURN, so the one run added below belongs to the second opening.
    const size_t runsBefore = runs.size();
    press();
    ASSERT_EQ(runs.size(), runsBefore + 1);
    // The file held 20.00 just before this press, yet the run already sees the field blank: the
    // difference-plot settings are cleared before the run, not after it.
    EXPECT_EQ(runs.back().storedFields[F::EVAL_DIFF_X_MIN], "");
    ASSERT_TRUE(openEvalForm(*w));
    EXPECT_EQ(openEvalForm(*w)->text("EDIT28"), "10.00");
}

TEST_F(EvalOpener, WithoutAStemTheSideFileIsTheCurrentFoldersDotVsc)
{
    s.data.DATA_BASE_PATH = "";
    platform::dialogScript().answers = {platform::Answer::Yes};
    press();
    EXPECT_TRUE(fs::exists(s.vscPath()));
    EXPECT_EQ(fs::path(s.vscPath()).filename(), ".VSC");
    EXPECT_TRUE(w->s.windows.FORM3_OBJECT);
}

TEST_F(EvalOpener, RefusedGraphScaleEndsBeforeTheQuestion)
{
    // Typed into the graph window's minimum and left there.
    QApplication::setActiveWindow(g);
    // The box can hold the keyboard focus only in the active window, so the activation has to take
    // effect before the click.
    settle();
    QWidget* box = g->control("EDIT20").widget();
    korvel::testing::userClick(box, QPoint(5, 5));
    ASSERT_TRUE(box->hasFocus());
    // Selects the old text, so that 1000 replaces it and is not added to it.
    korvel::testing::userKey(box, Qt::Key_A, Qt::ControlModifier, QStringLiteral("\x01"));
    typeTo(box, "1000");  // beyond 5 × 100
    // Typing alone judges nothing; the refusal below comes from the button.
    ASSERT_TRUE(messageTitles().empty());
    press();
    // The only box shown: the question was never reached, and so no answer is scripted.
    EXPECT_EQ(messageTitles(), std::vector<std::string>{"BAD DATA"});
    EXPECT_EQ(s.app.CHANGE_COUNT, 1);
    EXPECT_FALSE(w->s.windows.FORM3_OBJECT);
    EXPECT_FALSE(fs::exists(vsc()));
    EXPECT_EQ(g->text("EDIT20"), "10.00") << "the value in force back, redrawn";
}

}  // namespace
}  // namespace korvel

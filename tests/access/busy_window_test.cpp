// While a long command runs, its windows take no command from any way in:
// the accessibility bus, clicks posted or queued meanwhile, the mouse. Each
// command is caught in its middle (a pass of its loop, or a box it waits
// on), every way in is tried on every window that is held, and afterwards no
// handler has run.
#include <fstream>
#include <set>

#include "access_fixture.h"
#include "windows/evaluation/eval_handlers.h"
#include "platform/system.h"

namespace korvel::testing {

using windows::evaluation::BUTTON25_ON;
using windows::evaluation::EvalForm;
using windows::graph::GraphForm;
using windows::main::calc::BUTTON1_ON;
using windows::main::filecmd::BUTTON2_ON;
namespace {

using Action = QAccessibleActionInterface;

class BusyWindows : public AccessFixture {
protected:
    // What the test does in the middle of the command: `held` must be among
    // the windows that take no input then.
    void meanwhile(std::set<std::string> held)
    {
        if (tried) return;
        tried = true;
        for (platform::FormWindow* f : platform::FormWindow::allWindows()) {
            if (f->takesInput()) {
                EXPECT_EQ(held.count(f->formName()), 0u) << f->formName() << " takes input";
                continue;
            }
            held.erase(f->formName());
            counts.count(*f);
            for (const std::string& n : f->controlNames()) {
                QAccessibleInterface* i = accessible(*f, n);
                EXPECT_TRUE(i->state().disabled) << f->formName() << " " << n;
                EXPECT_TRUE(actionsOf(*f, n).isEmpty()) << f->formName() << " " << n;
            }
            tryEveryWayIn(*f);
        }
        EXPECT_TRUE(held.empty()) << ::testing::PrintToString(held);
        QCoreApplication::processEvents();  // as the command's own loop lets events through
    }
    void whileLooping(std::set<std::string> held)
    {
        harness.cancelWhen([this, held] {
            meanwhile(held);
            return false;
        });
    }
    void whileBox(const std::string& title, std::set<std::string> held)
    {
        harness.whileBoxShown([this, title, held](const platform::ShownBox& b) {
            if (b.title == title) meanwhile(held);
        });
    }
    void expectNothingRan()
    {
        settle();
        EXPECT_TRUE(tried) << "the command was not caught in its middle";
        EXPECT_TRUE(counts.all().empty()) << ::testing::PrintToString(counts.all());
        harness.cancelWhen({});
        harness.whileBoxShown({});
        tried = false;
    }
    // The same way in works once the command is over: the handlers counted
    // are reached again.
    void expectPressRuns(platform::FormWindow& f, const std::string& button)
    {
        ASSERT_TRUE(f.takesInput()) << f.formName();
        doAction(f, button, Action::pressAction());
        settle();
        EXPECT_EQ(counts.of(f.formName() + ":" + button + "_ON"), 1) << f.formName() << " " << button;
    }

    std::vector<std::string> titlesShown() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title);
        return t;
    }

    static std::string manyPairs(int n, const char* between)
    {
        std::string t;
        for (int i = 1; i <= n; ++i)
            t += std::to_string(10 + i % 90) + "." + std::to_string(i % 10) + between + std::to_string(11 + i % 88) +
                 ".5\r\n";
        return t;
    }

    HandlerCounts counts;
    bool tried = false;
};

// The first run, started by the graph window, and a second one asked for on
// the finished evaluation window through the bus: neither print, the
// question of a new run, the redraw nor anything of another window starts.
TEST_F(BusyWindows, TheBootstrapRun)
{
    whileLooping({"FORM3", "MAINFORM"});
    platform::FormWindow& f = openEvaluation();
    expectNothingRan();
    EXPECT_EQ(s.windows.FORM14_OBJECT, nullptr);
    EXPECT_EQ(s.boot.REPLICATIONS, 30);
    EXPECT_EQ(titlesShown().size(), 1u) << ::testing::PrintToString(titlesShown());  // the opening question

    // 再計算 through the bus: Yes, and the second run is caught too.
    platform::dialogScript().answers = {platform::Answer::Yes};
    f.on("BUTTON25_ON", [&f] { BUTTON25_ON(static_cast<EvalForm&>(f)); });
    whileLooping({"FORM3", "MAINFORM"});
    doAction(f, "BUTTON25", Action::pressAction());
    expectNothingRan();
    EXPECT_EQ(s.windows.FORM14_OBJECT, nullptr);
    expectPressRuns(f, "BUTTON22");
}

TEST_F(BusyWindows, PasteCalculationAndOpen)
{
    platform::FormWindow& m = *w;
    platform::setClipboardText(manyPairs(3000, "\t"));
    platform::dialogScript().answers = {platform::Answer::Yes};
    whileLooping({"MAINFORM"});
    click("BUTTON12");
    expectNothingRan();
    ASSERT_EQ(m.control("LIST1").count(), 3000);

    platform::dialogScript().answers = {platform::Answer::Yes};
    m.on("BUTTON1_ON", [this] { BUTTON1_ON(*w); });
    whileLooping({"MAINFORM"});
    doAction(m, "BUTTON1", Action::pressAction());
    expectNothingRan();
    EXPECT_EQ(s.data.PAIR_COUNT, 3000);

    {
        std::ofstream out(path("DATA_F/many.CSV"), std::ios::binary);
        out << manyPairs(3000, ",");
    }
    platform::dialogScript().files = {path("DATA_F/many.CSV")};
    platform::dialogScript().answers = {platform::Answer::No,
                                        platform::Answer::No};  // keep nothing of the pasted set
    m.on("BUTTON2_ON", [this] { BUTTON2_ON(*w); });
    whileLooping({"MAINFORM"});
    doAction(m, "BUTTON2", Action::pressAction());
    expectNothingRan();
    EXPECT_EQ(s.data.DATA_FILE_PATH, path("DATA_F/many.CSV"));
    expectPressRuns(m, "BUTTON3");
}

// The rejection waits on its save question with the graph window busy.
TEST_F(BusyWindows, TheOutlierRejection)
{
    GraphForm& g = openGraph();
    harness.restartDialogs();
    platform::dialogScript().answers = {platform::Answer::Yes, platform::Answer::No};
    whileBox("外れ値棄却データファイルの保存", {"FORM2"});
    doAction(g, "BUTTON26", Action::pressAction());
    expectNothingRan();
    EXPECT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    expectPressRuns(g, "BUTTON43");
}

// Printing a page waits on the printer dialog with the preview set aside.
TEST_F(BusyWindows, Printing)
{
    GraphForm& g = openGraph();
    raiseOn(g, "BUTTON19_ON");
    platform::FormWindow& preview = window(s.windows.FORM12_OBJECT, "preview");
    harness.restartDialogs();
    platform::dialogScript().answers = {platform::Answer::Cancel};
    whileBox("PRINTER", {"FORM12"});
    doAction(preview, "BUTTON54", Action::pressAction());
    expectNothingRan();
    EXPECT_EQ(s.windows.FORM13_OBJECT, nullptr);
    expectPressRuns(preview, "BUTTON58");
}

}  // namespace
}  // namespace korvel::testing

// After any change of the list and no 計算, the graph and evaluation windows
// show in their scale boxes the scales their plots are drawn with, whatever
// the side file may store for data that are no longer listed: the
// evaluation window starts from the graph window's scales as it does for
// calculated data, no box refuses a value nobody typed, an update with
// nothing typed draws what was drawn, RETURN changes nothing, and a value
// typed there is drawn. Every act goes in as a user's does.
#include <QAbstractItemView>
#include <QImage>

#include <fstream>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "support/app_fixture.h"
#include "support/user_input.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/graph_window.h"

using korvel::testing::AppFixture;
using platform::Answer;

namespace {

class AfterAListChange : public AppFixture {
public:
    using AppFixture::w;

    void SetUp() override
    {
        AppFixture::SetUp();
        open();
        inFront();
    }

    std::string file(const std::string& name) { return path("DATA_F/" + name); }

    void press(platform::FormWindow& window, const char* button, std::initializer_list<Answer> answers = {})
    {
        platform::dialogScript().answers = answers;
        korvel::testing::userClick(window.control(button).widget());
        settle();
        platform::dialogScript().answers.clear();
    }
    void press(const char* button, std::initializer_list<Answer> answers = {}) { press(*w, button, answers); }

    void openFile(const std::string& name, const std::string& bytes, std::initializer_list<Answer> answers = {})
    {
        std::ofstream(file(name), std::ios::binary) << bytes;
        platform::dialogScript().files = {file(name)};
        press("BUTTON2", answers);
        ASSERT_EQ(s.data.DATA_FILE_PATH, file(name));
    }

    void saveAs(const std::string& name)
    {
        platform::dialogScript().files = {file(name)};
        press("BUTTON3");
        ASSERT_EQ(s.data.DATA_FILE_PATH, file(name));
    }

    void rowClick(int i, bool twice = false)
    {
        w->control("LIST1").setTopRow(i);
        auto* view = static_cast<QAbstractItemView*>(widget("LIST1"));
        korvel::testing::userClick(view->viewport(), view->visualRect(view->model()->index(i, 0)).center(), twice);
        settle();
    }

    void enterInto(platform::FormWindow& window, const char* box, const std::string& value)
    {
        ASSERT_TRUE(enterAsUser(window.control(box).widget(), value)) << box;
    }

    std::vector<std::string> texts(platform::FormWindow& window, std::initializer_list<const char*> boxes)
    {
        std::vector<std::string> t;
        for (const char* b : boxes) t.push_back(window.control(b).text());
        return t;
    }

    std::vector<std::string> shown() const
    {
        std::vector<std::string> t;
        for (const auto& b : platform::dialogScript().shown) t.push_back(b.title + ": " + b.text);
        return t;
    }
    // Nothing shown since the last look.
    void expectNoBox(const std::string& after)
    {
        EXPECT_TRUE(platform::dialogScript().shown.empty()) << after << ": " << ::testing::PrintToString(shown());
        harness.restartDialogs();
    }
};

// Six pairs across zero.
constexpr const char* kSixPairs = "-9.5,-8.7\r\n-4.2,-3.9\r\n0,0.4\r\n3.3,2.8\r\n7.9,8.6\r\n12.4,11.7\r\n";

constexpr const char* kGraphBoxes[] = {"EDIT20", "EDIT18", "EDIT19", "EDIT22"};
constexpr const char* kEvalBoxes[] = {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"};

// The evaluation window's plots with their tick labels.
const QRect kEvalPlots[] = {QRect(18, 65, 408, 268), QRect(18, 415, 408, 228)};

struct ListChange {
    const char* name;
    std::function<void(AfterAListChange&)> act;
    // What the user sets in the graph window before the evaluation window.
    std::function<void(AfterAListChange&, platform::FormWindow&)> inGraph = {};
};

void typedPair(AfterAListChange& t)
{
    t.enterInto(*t.w, "EDIT1", "5.1");
    t.enterInto(*t.w, "EDIT2", "5.3");
    ASSERT_EQ(t.w->control("LIST1").count(), 7);
}

// The difference plot's X axis set apart from the scatter diagram's, which
// the residual plot keeps.
void graphXAxis(AfterAListChange& t, platform::FormWindow& g)
{
    t.enterInto(g, "EDIT20", "-8");
    t.enterInto(g, "EDIT18", "4");
}

void PrintTo(const ListChange& c, std::ostream* os) { *os << c.name; }

const ListChange kChanges[] = {
    {"NoChange", [](AfterAListChange&) {}},
    {"ATypedPair", typedPair},
    {"ACorrection",
     [](AfterAListChange& t) {
         t.rowClick(0);
         t.enterInto(*t.w, "EDIT1", "-10.4");
     }},
    {"ADeletion",
     [](AfterAListChange& t) {
         platform::dialogScript().answers = {Answer::Yes};
         t.rowClick(5, true);
         platform::dialogScript().answers.clear();
         ASSERT_EQ(t.w->control("LIST1").count(), 5);
     }},
    {"NoChangeAndTheGraphWindowsXAxis", [](AfterAListChange&) {}, graphXAxis},
    {"ATypedPairAndTheGraphWindowsXAxis", typedPair, graphXAxis},
};

class EveryWayIn : public AfterAListChange, public ::testing::WithParamInterface<ListChange> {};

TEST_P(EveryWayIn, TheBoxesShowTheScalesDrawnAndRefuseNothingNobodyTyped)
{
    openFile("SIX.CSV", kSixPairs);
    GetParam().act(*this);
    harness.restartDialogs();

    // GRAPH, and again after both RETURNs.
    std::vector<std::string> graphBoxes;
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        press("BUTTON4");
        windows::graph::GraphForm* g = windows::graph::graphForm(*w);
        ASSERT_TRUE(g && g->isVisible()) << ::testing::PrintToString(shown());
        QApplication::setActiveWindow(g);
        settle();
        expectNoBox("GRAPH");
        if (GetParam().inGraph && round == 1) {
            GetParam().inGraph(*this, *g);
            expectNoBox("typing into the graph window");
        }
        // The graph window comes back as the user left it.
        if (round == 1) graphBoxes = texts(*g, {"EDIT20", "EDIT18", "EDIT19", "EDIT22"});
        EXPECT_EQ(texts(*g, {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}), graphBoxes);
        for (const char* b : kGraphBoxes) {
            korvel::testing::userClick(g->control(b).widget(), QPoint(5, 5));
            expectNoBox(std::string("a click into ") + b);
        }
        EXPECT_EQ(texts(*g, {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}), graphBoxes);

        // 測定法の比較実験評価, はい.
        press(*g, "BUTTON20", {Answer::Yes});
        windows::evaluation::EvalForm* e = windows::evaluation::openEvalForm(*w);
        ASSERT_TRUE(e && e->isVisible()) << ::testing::PrintToString(shown());
        QApplication::setActiveWindow(e);
        settle();
        ASSERT_EQ(platform::dialogScript().shown.size(), 1u) << ::testing::PrintToString(shown());
        harness.restartDialogs();

        // The difference plot on the graph window's scales, the residual plot's
        // X axis on the main window's: as the window starts for calculated data.
        EXPECT_EQ(texts(*e, {"EDIT28", "EDIT29", "EDIT30", "EDIT33"}), graphBoxes);
        EXPECT_EQ(e->text("EDIT31"), w->text("EDIT8"));
        EXPECT_EQ(e->text("EDIT32"), w->text("EDIT7"));
        const std::vector<std::string> evalBoxes =
            texts(*e, {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"});

        // Nothing typed: the boxes refuse nothing, and an update draws what was
        // drawn.
        std::vector<QImage> plots;
        for (const QRect& r : kEvalPlots) plots.push_back(e->surface().copy(r));
        for (const char* b : kEvalBoxes) {
            korvel::testing::userClick(e->control(b).widget(), QPoint(5, 5));
            expectNoBox(std::string("a click into ") + b);
        }
        for (const char* update : {"BUTTON23", "BUTTON24"}) {
            press(*e, update);
            expectNoBox(update);
            EXPECT_EQ(texts(*e, {"EDIT28", "EDIT29", "EDIT30", "EDIT31", "EDIT32", "EDIT33"}), evalBoxes) << update;
            for (size_t i = 0; i < plots.size(); ++i)
                EXPECT_TRUE(e->surface().copy(kEvalPlots[i]) == plots[i]) << update << ": plot " << i;
        }

        // A value typed there is drawn, though it is not stored for data that
        // are no longer listed.
        enterInto(*e, "EDIT29", "3");
        expectNoBox("EDIT29 3 Enter");
        EXPECT_EQ(e->text("EDIT29"), "3.0");
        EXPECT_FALSE(e->surface().copy(kEvalPlots[0]) == plots[0]);
        e->setText("EDIT29", evalBoxes[1]);
        enterInto(*e, "EDIT29", evalBoxes[1]);
        expectNoBox("EDIT29 back");
        EXPECT_TRUE(e->surface().copy(kEvalPlots[0]) == plots[0]);

        // RETURN changes nothing and refuses nothing.
        press(*e, "BUTTON21");
        expectNoBox("RETURN");
        ASSERT_FALSE(windows::evaluation::openEvalForm(*w));
        ASSERT_TRUE(g->isVisible());
        EXPECT_EQ(texts(*g, {"EDIT20", "EDIT18", "EDIT19", "EDIT22"}), graphBoxes);

        // RETURN to the main window, and the same way in again.
        press(*g, "BUTTON7");
        expectNoBox("the graph window's RETURN");
        ASSERT_TRUE(w->isVisible());
    }
}

INSTANTIATE_TEST_SUITE_P(Acts, EveryWayIn, ::testing::ValuesIn(kChanges),
                         [](const auto& i) { return std::string(i.param.name); });

// A paste turns GRAPH off: no way into the two windows leads past pasted
// data that were never calculated.
TEST_F(AfterAListChange, APasteLeavesNoWayIntoTheGraphWindow)
{
    const std::pair<const char*, const char*> pastes[] = {
        {"BUTTON12", "-19.1\t-18.2\r\n-8.3\t-8.9\r\n1.5\t1.1\r\n6.6\t7.4\r\n15.2\t14.1\r\n"},
        {"BUTTON13", "-9.0\r\n-4.6\r\n0.9\r\n3.0\r\n8.1\r\n12.9\r\n"},
        {"BUTTON14", "-9.0\r\n-4.6\r\n0.9\r\n3.0\r\n8.1\r\n12.9\r\n"},
    };
    for (const auto& [button, clip] : pastes) {
        SCOPED_TRACE(button);
        openFile("SIX.CSV", kSixPairs, {Answer::No});
        ASSERT_TRUE(w->control("BUTTON4").enabled());
        platform::setClipboardText(clip);
        press(button, {Answer::Yes});
        ASSERT_EQ(w->control("LIST1").count(), button == std::string("BUTTON12") ? 5 : 6);
        ASSERT_NE(w->control("LIST1").item(0).find(button == std::string("BUTTON12") ? "-19.1" : "-9.0"),
                  std::string::npos);
        EXPECT_FALSE(w->control("BUTTON4").enabled());
    }
}

}  // namespace

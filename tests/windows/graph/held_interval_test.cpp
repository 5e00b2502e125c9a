// An interval nobody typed that a division choice or a minimum accepted
// leaves standing holds the pairs plotted: where its axis no longer reaches
// the largest value, it is told and raised to the least interval that
// reaches it, and the box, the drawing, the side file and page 1 hold it. An
// interval the user typed stays, and so does one whose axis still reaches.
// After a rejection whose kept differences are all 0, a value beyond the
// bound of all pairs is refused with its message. Every act goes in as a
// user's does, from OPEN on.
#include <QApplication>
#include <QComboBox>

#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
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

// The data of the table: whole numbers and hundredths from the fixture's
// sets, and forty pairs in hundredths from -35.50 to 62.00.
const std::vector<DataSet>& heldSets()
{
    static const std::vector<DataSet> sets = [] {
        std::vector<DataSet> v = dataSets();
        DataSet across{"AcrossZero", {}, 2};
        for (int i = 0; i < 40; ++i) {
            const double x = std::round((-35.5 + 97.5 * i / 39.0) * 100) / 100;
            across.pairs.push_back({x, std::round((x * 0.98 + 0.3 * (i % 3)) * 100) / 100});
        }
        v.push_back(across);
        return v;
    }();
    return sets;
}

double largestX(const Pairs& p)
{
    double m = -1e300;
    for (const auto& [x, y] : p) m = std::max(m, x);
    return m;
}
double smallestX(const Pairs& p)
{
    double m = 1e300;
    for (const auto& [x, y] : p) m = std::min({m, x, (x + y) / 2});
    return m;
}

class HeldInterval : public ReplacedInterval {
public:
    std::string stored(F::Id field) const
    {
        return numeric::trim(files::readSettingsFile(s.vscPath()).fields[field]);
    }
    static int divisions(platform::FormWindow& f, const char* list) { return int(valueOf(f.control(list).text())); }
    void enterIn(platform::FormWindow& f, const char* box, const std::string& text)
    {
        QApplication::setActiveWindow(&f);
        settle();
        ASSERT_TRUE(enterAsUser(f.control(box).widget(), text));
    }
    // Whether page 1 labels an axis end with `text` (the scatter diagram's
    // X maximum as the main window's box shows it).
    bool onPage1(const std::string& text)
    {
        platform::RecordingCanvas page = korvel::testing::pageRecorder(present::pages::Medium::Paper);
        present::pages::pageSlot(1)->draw(page, present::pages::pageDevice(1, present::pages::Medium::Paper, s.report),
                                          s);
        for (const auto& e : page.entries())
            if ((e.op.kind == platform::DrawOp::Kind::Text || e.op.kind == platform::DrawOp::Kind::TurnedText) &&
                numeric::trim(e.op.text.toStdString()) == text)
                return true;
        return false;
    }
    static void pick(platform::FormWindow& f, const char* list, int item)
    {
        korvel::testing::userPick(static_cast<QComboBox*>(f.control(list).widget()), item);
    }
    // A minimum below every value the window's bounds take: 0.6 of the way
    // down to their edge below the smallest value its axis holds.
    static std::string lowMinimum(const DataSet& d)
    {
        const double low = std::min(0.0, smallestX(d.pairs)) - 0.6 * largestX(d.pairs);
        char t[32];
        std::snprintf(t, sizeof t, "%.*f", d.decimals, low);
        return t;
    }
};

// Where an axis is, and what the act does to it.
struct Row {
    const char* name;
    enum Window { Main, Graph, Eval } window;
    const char* interval;
    const char* minimum;  // the box the axis is drawn from; none: a symmetric axis from 0
    const char* list;     // the list its divisions come from
    F::Id field;          // where the interval is stored
    enum Act { Fewest, Most, LowMinimumEnter, LowMinimumLeftThenGraph, TypedThenFewest } act;
};

const Row kRows[] = {
    {"MainDivisions", Row::Main, "EDIT7", "EDIT8", "COMBO1", F::MAIN_X_INTERVAL, Row::Fewest},
    {"MainMostDivisions", Row::Main, "EDIT7", "EDIT8", "COMBO1", F::MAIN_X_INTERVAL, Row::Most},
    {"MainTypedThenDivisions", Row::Main, "EDIT7", "EDIT8", "COMBO1", F::MAIN_X_INTERVAL, Row::TypedThenFewest},
    {"MainMinimumEnter", Row::Main, "EDIT7", "EDIT8", "COMBO1", F::MAIN_X_INTERVAL, Row::LowMinimumEnter},
    {"MainMinimumLeftThenGraph", Row::Main, "EDIT7", "EDIT8", "COMBO1", F::MAIN_X_INTERVAL,
     Row::LowMinimumLeftThenGraph},
    {"GraphXDivisions", Row::Graph, "EDIT18", "EDIT20", "COMBO2", F::GRAPH_DIFF_X_INTERVAL, Row::Fewest},
    {"GraphXTypedThenDivisions", Row::Graph, "EDIT18", "EDIT20", "COMBO2", F::GRAPH_DIFF_X_INTERVAL,
     Row::TypedThenFewest},
    {"GraphYDivisions", Row::Graph, "EDIT19", nullptr, "COMBO3", F::GRAPH_DIFF_Y_INTERVAL, Row::Fewest},
    {"GraphResidualDivisions", Row::Graph, "EDIT22", nullptr, "COMBO4", F::GRAPH_RESID_Y_INTERVAL, Row::Fewest},
    {"GraphMinimumEnter", Row::Graph, "EDIT18", "EDIT20", "COMBO2", F::GRAPH_DIFF_X_INTERVAL, Row::LowMinimumEnter},
    {"EvalXDivisions", Row::Eval, "EDIT29", "EDIT28", "COMBO5", F::EVAL_DIFF_X_INTERVAL, Row::Fewest},
    {"EvalYDivisions", Row::Eval, "EDIT30", nullptr, "COMBO6", F::EVAL_DIFF_Y_INTERVAL, Row::Fewest},
    {"EvalResidualXDivisions", Row::Eval, "EDIT32", "EDIT31", "COMBO7", F::EVAL_RESID_X_INTERVAL, Row::Fewest},
    {"EvalResidualYDivisions", Row::Eval, "EDIT33", nullptr, "COMBO8", F::EVAL_RESID_Y_INTERVAL, Row::Fewest},
    {"EvalMinimumEnter", Row::Eval, "EDIT29", "EDIT28", "COMBO5", F::EVAL_DIFF_X_INTERVAL, Row::LowMinimumEnter},
};

}  // namespace

// The largest value each axis plots is read from the window as the user
// sees it: the data's largest X (main window), the largest pair mean or
// difference (graph window's difference plot), the largest residual its box
// shows; the evaluation window's axes are judged by the plot it draws next.
TEST_F(HeldInterval, AnIntervalNobodyTypedStillReachesTheLargestValuePlotted)
{
    for (const DataSet& data : heldSets()) {
        for (const Row& row : kRows) {
            SCOPED_TRACE(std::string(data.name) + " " + row.name);
            // A file of its own: no side file of another row.
            openFile(std::string(data.name) + row.name + ".CSV", fileBytes(data));
            const double unit = std::pow(10.0, -data.decimals);
            platform::FormWindow* f = w.get();
            GraphForm* g = nullptr;
            if (row.window != Row::Main) f = g = &graphWindow();
            if (row.window == Row::Eval) f = &evaluation(*g);
            QApplication::setActiveWindow(f);
            settle();
            const double before = valueOf(f->control(row.interval).text());
            bool typed = false;
            if (row.act == Row::TypedThenFewest) {
                // A zoom: half the interval shown, typed by the user.
                char t[32];
                std::snprintf(t, sizeof t, "%.*f", data.decimals, std::round(before / 2 / unit) * unit);
                enterIn(*f, row.interval, t);
                typed = true;
            }
            const double interval0 = valueOf(f->control(row.interval).text());
            harness.restartDialogs();
            switch (row.act) {
            case Row::Fewest:
            case Row::TypedThenFewest: pick(*f, row.list, 0); break;
            case Row::Most: pick(*f, row.list, static_cast<QComboBox*>(f->control(row.list).widget())->count() - 1); break;
            case Row::LowMinimumEnter: enterIn(*f, row.minimum, lowMinimum(data)); break;
            case Row::LowMinimumLeftThenGraph:
                typeOver(*f, row.minimum, lowMinimum(data));
                g = &graphWindow();
                break;
            }
            const int n = divisions(*f, row.list);
            const double from = row.minimum ? valueOf(f->control(row.minimum).text()) : 0;
            // The largest value the axis plots.
            double top = 0;
            if (row.window == Row::Main) top = largestX(data.pairs);
            else if (row.window == Row::Graph && row.minimum) top = largestMean(data.pairs);
            else if (row.window == Row::Graph && std::string(row.list) == "COMBO3") top = largestDifference(data.pairs);
            else if (row.window == Row::Graph) top = std::fabs(valueOf(g->text("EDIT21")));
            else {
                const records::WindowScales& next = s.evalWindow.scales.drawnNext();
                const records::PlotScale& plot = std::string(row.list) == "COMBO7" || std::string(row.list) == "COMBO8"
                                                     ? next.residual
                                                     : next.difference;
                top = row.minimum ? plot.xHigh : plot.yLargest;
            }
            const double interval = valueOf(f->control(row.interval).text());
            const bool reachedAsItWas = from + interval0 * n >= top - 1e-9;
            // The main window's divisions are both axes': its Y interval is
            // held to the largest Y alike.
            size_t raisedY = 0;
            if (row.window == Row::Main && row.act != Row::LowMinimumEnter && row.act != Row::LowMinimumLeftThenGraph) {
                double topY = -1e300;
                for (const auto& [x, y] : data.pairs) topY = std::max(topY, y);
                const double fromY = valueOf(w->text("EDIT13")), stepY = valueOf(w->text("EDIT12"));
                EXPECT_GE(fromY + stepY * n, topY - 1e-9) << w->text("EDIT12");
                raisedY = fromY + (stepY - unit) * n < topY ? 1 : 0;
            }
            // One pick that raises both intervals tells it once.
            std::vector<std::string> told = texts();
            if (raisedY && (typed || reachedAsItWas)) told.pop_back();
            if (typed || reachedAsItWas) {
                EXPECT_EQ(told, std::vector<std::string>{});
                EXPECT_DOUBLE_EQ(interval, interval0);
            } else {
                EXPECT_EQ(told, std::vector<std::string>{kTooSmall});
                EXPECT_GE(from + interval * n, top - 1e-9) << f->control(row.interval).text();
                EXPECT_LT(from + (interval - unit) * n, top) << f->control(row.interval).text();
            }
            // The box is what the side file holds.
            if (row.window != Row::Eval) EXPECT_DOUBLE_EQ(valueOf(stored(row.field)), interval);
            else EXPECT_DOUBLE_EQ(valueOf(s.settings.SETTINGS[files::settingsEntryOf(row.field)]), interval);

            // The drawing: the graph window's difference and residual plots,
            // and for the main window's scale its scatter diagram's X axis
            // as the graph window's residual plot draws it, and page 1.
            if (row.window != Row::Eval && !typed) {
                if (!g) g = &graphWindow();
                harness.restartDialogs();
                if (row.window == Row::Graph) press(*g, std::string(row.list) == "COMBO4" ? "BUTTON10" : "BUTTON9");
                EXPECT_EQ(texts(), std::vector<std::string>{});
                const bool residual = std::string(row.list) == "COMBO4" || row.window == Row::Main;
                const auto& plot = residual ? present::plot::kGraphResidual : present::plot::kGraphDifference;
                const DrawnAxes axes = drawnAxes(drawn, plot.box, korvel::testing::lastWindowClear(drawn));
                if (row.minimum) EXPECT_GE(axes.xHigh, top - 1e-9);
                else EXPECT_GE(axes.yHigh, top - 1e-9);
                if (row.window == Row::Main) {
                    press(*g, "BUTTON19");  // 印 刷
                    EXPECT_TRUE(onPage1(w->text("EDIT10"))) << "page 1's X axis does not end at " << w->text("EDIT10");
                    if (platform::FormWindow* preview = s.windows.FORM12_OBJECT.data()) press(*preview, "BUTTON53");
                }
            }
            // Back to the main window for the next row.
            if (row.window == Row::Eval) press(*f, "BUTTON21");
            if (GraphForm* open = windows::graph::graphForm(*w); open && open->isVisible()) press(*open, "BUTTON7");
            QApplication::setActiveWindow(w.get());
            settle();
        }
    }
}

// Eight pairs in three decimals, two of which the rejection takes out: every
// kept difference is 0, so the view's own Y guide bounds nothing. A value
// beyond all pairs' bound (5 x 0.010) typed into 目盛間隔 (Y), by Enter or
// left for a pick in its division list, is refused with its message and the
// value in force comes back; one inside is taken. Four decimals alike.
TEST_F(HeldInterval, AfterARejectionLeavingNoDifferenceAValueBeyondAllPairsBoundIsRefused)
{
    struct Case {
        const char* typed;
        bool byEnter;
        int decimals;
        bool refused;
    };
    const Case cases[] = {{"0.06", true, 3, true},   {"0.4", true, 3, true},  {"0.06", false, 3, true},
                          {"0.049", true, 3, false}, {"0.5", false, 4, true}, {"0.5", true, 4, true}};
    ASSERT_TRUE(files::OptionFile::write(s.sysFile("SEIMI"), "1"));
    for (const Case& c : cases) {
        // What the window tells before the rejection, and after it.
        std::vector<std::string> told[2];
        for (const bool kept : {false, true}) {
            SCOPED_TRACE(std::string(c.typed) + (c.byEnter ? " Enter" : " then a pick") + " d=" +
                         std::to_string(c.decimals) + (kept ? " kept view" : " all pairs"));
            const char* bytes = c.decimals == 3
                                    ? "0.142,0.132\r\n0.133,0.123\r\n0.100,0.100\r\n0.110,0.110\r\n"
                                      "0.120,0.120\r\n0.130,0.130\r\n0.140,0.140\r\n0.150,0.150\r\n"
                                    : "0.1420,0.1320\r\n0.1330,0.1230\r\n0.1000,0.1000\r\n0.1100,0.1100\r\n"
                                      "0.1200,0.1200\r\n0.1300,0.1300\r\n0.1400,0.1400\r\n0.1500,0.1500\r\n";
            openFile(std::string(kept ? "KEPT" : "ALL") + std::to_string(c.decimals) + ".CSV", bytes);
            GraphForm& g = graphWindow();
            if (!g.control("CHECK1").checked()) {
                korvel::testing::userClick(g.control("CHECK1").widget(), QPoint(8, 8));
                settle();
            }
            ASSERT_TRUE(g.control("BUTTON26").enabled());
            if (kept) {
                platform::dialogScript().files.push_back(path("DATA_F/TRACE_JK.CSV"));
                press(g, "BUTTON26", {Answer::Yes, Answer::Yes});
                ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
            }
            const std::string inForce = g.text("EDIT19");
            harness.restartDialogs();
            if (c.byEnter) {
                enterIn(g, "EDIT19", c.typed);
            } else {
                typeOver(g, "EDIT19", c.typed);
                pick(g, "COMBO3", 0);
            }
            told[kept] = texts();
            if (c.refused) {
                // (A pick of fewer divisions then holds the interval in
                // force, which nobody typed, to the differences.)
                ASSERT_FALSE(told[kept].empty());
                EXPECT_EQ(told[kept][0], kOutOfRange);
                for (size_t i = 1; i < told[kept].size(); ++i) EXPECT_EQ(told[kept][i], kTooSmall);
                // Back to the value in force, drawn with the divisions the
                // pick leaves: all pairs' automatic interval for them.
                if (c.byEnter) {
                    EXPECT_EQ(g.text("EDIT19"), inForce);
                }
                EXPECT_LT(valueOf(g.text("EDIT19")) * divisions(g, "COMBO3"), 0.05);
                EXPECT_GE(valueOf(g.text("EDIT19")) * divisions(g, "COMBO3"), 0.01);
            } else {
                EXPECT_EQ(told[kept], std::vector<std::string>{});
                EXPECT_EQ(g.text("EDIT19"), c.typed);
                EXPECT_EQ(stored(F::GRAPH_DIFF_Y_INTERVAL), c.typed);
            }
            press(g, "BUTTON7");
        }
        EXPECT_EQ(told[1], told[0]) << c.typed;
    }
}

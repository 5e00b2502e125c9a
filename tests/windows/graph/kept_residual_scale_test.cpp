// The residual plot of the pairs kept after the graph window's rejection of
// outliers holds every one of them: 残差の最大値(Y) is their own largest
// standardized residual from their own line, the interval of all pairs
// stays while it holds them and gives way to the automatic interval of the
// pairs kept where it does not, and every kept pair lies inside the axis the
// tick labels show. 棄却前, and RETURN then GRAPH, give back the scale of all
// pairs. An interval the user typed stays his in that view too, one entered
// as the program showed it as well: his zoom, whatever pairs it leaves off.
#include <QApplication>
#include <QComboBox>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/files/side_files.h"
#include "core/numeric/numeric.h"
#include "main_path_fixture.h"
#include "platform/canvas.h"
#include "platform/canvas_stand_in.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;
using Kind = platform::DrawOp::Kind;

namespace {

using Texts = std::vector<std::pair<std::string, std::string>>;
using Pairs = std::vector<std::array<double, 2>>;

// Ten-thousandths on a line but for small steps, 1.7596 | 1.6593 the pair
// farthest below it once nothing far away outweighs it.
const Texts kEdge{{"0.8000", "0.7787"}, {"0.8768", "0.8966"}, {"0.9536", "0.9305"}, {"1.0207", "1.0414"},
                  {"1.0975", "1.0789"}, {"1.1743", "1.1985"}, {"1.2414", "1.2195"}, {"1.3182", "1.3387"},
                  {"1.3853", "1.3625"}, {"1.4621", "1.4812"}, {"1.5389", "1.5149"}, {"1.6060", "1.6274"},
                  {"1.6828", "1.6629"}, {"1.7596", "1.6593"}, {"1.8267", "1.8493"}, {"1.9035", "1.8827"},
                  {"1.9706", "1.9939"}, {"2.0474", "2.0257"}, {"2.1242", "2.1430"}, {"2.1913", "2.1684"},
                  {"2.2681", "2.2870"}};

// Eight pairs on a line; 60,75 (a difference of 15) the one outlier.
const Texts kEight{{"10", "10.2"}, {"20", "19.9"}, {"30", "30.3"}, {"40", "39.8"},
                   {"50", "50.1"}, {"60", "75"},   {"70", "70.2"}, {"80", "79.9"}};

// The residual plot's frame on the graph window, its zero line halfway down.
constexpr double kLeft = 100, kTop = 490, kRight = 420, kBottom = 630, kZero = 560;

Pairs numbers(const Texts& t)
{
    Pairs p;
    for (const auto& [x, y] : t) p.push_back({std::stod(x), std::stod(y)});
    return p;
}

// The standardized residuals of the pairs from their own least-squares line
// over its Syx.
std::vector<double> standardized(const Pairs& pairs)
{
    const double n = double(pairs.size());
    double mx = 0, my = 0;
    for (const auto& [x, y] : pairs) mx += x, my += y;
    mx /= n, my /= n;
    double sxx = 0, sxy = 0;
    for (const auto& [x, y] : pairs) sxx += (x - mx) * (x - mx), sxy += (x - mx) * (y - my);
    const double b = sxy / sxx, a = my - b * mx;
    double ss = 0;
    for (const auto& [x, y] : pairs) ss += (y - a - b * x) * (y - a - b * x);
    const double syx = std::sqrt(ss / (n - 2));
    std::vector<double> r;
    for (const auto& [x, y] : pairs) r.push_back((y - a - b * x) / syx);
    return r;
}

// The scale the residual plot is drawn with, as its boxes show it.
struct Scale {
    const char* largest;   // 残差の最大値(Y)
    const char* interval;  // 目盛間隔(Y)
    int divisions;         // 分割数(Y)
    int beyond = 0;        // pairs the user's zoom leaves off the plot
};

class KeptResidualScale : public korvel::testing::RecordedGraphFixture {
public:

    // `text` typed over a box's text, then Enter.
    static void enter(platform::FormWindow& f, const char* box, const std::string& text)
    {
        ASSERT_TRUE(enterAsUser(f.control(box).widget(), text));
    }

    // The data set as the user makes it: the file opened, and a pair typed
    // into the entry boxes and calculated when there is one.
    void makeData(const Texts& file, const std::pair<std::string, std::string>* typed)
    {
        std::string bytes;
        for (const auto& [x, y] : file) bytes += x + "," + y + "\r\n";
        openFile("data.CSV", bytes);
        if (!typed) return;
        ASSERT_TRUE(enterAsUser(widget("EDIT1"), typed->first));
        ASSERT_TRUE(typeAtFocus(typed->second + "\n"));
        ASSERT_EQ(w->control("LIST1").count(), int(file.size()) + 1);
        press(*w, "BUTTON1", {Answer::Yes});  // 計算
        ASSERT_EQ(s.data.PAIR_COUNT, int(file.size()) + 1);
    }

    // 外れ値の棄却, はい, and いいえ to saving the pairs kept.
    void reject(GraphForm& g)
    {
        ASSERT_TRUE(g.control("BUTTON26").enabled());
        press(g, "BUTTON26", {Answer::Yes, Answer::No});
        ASSERT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    }

    // The last pass drew the residual plot of `pairs` on `scale`: the boxes
    // show it, the tick labels reach its interval times its divisions, and
    // every pair stands inside, where its residual from its own line puts it,
    // but the `beyond` ones a zoom leaves off, which are not drawn.
    void expectDrawn(GraphForm& g, const Pairs& pairs, const Scale& scale, const std::string& when)
    {
        SCOPED_TRACE(when);
        EXPECT_EQ(numeric::trim(g.text("EDIT21")), scale.largest);
        EXPECT_EQ(numeric::trim(g.text("EDIT22")), scale.interval);
        EXPECT_EQ(int(numeric::val(numeric::trim(g.control("COMBO4").text()))), scale.divisions);

        const std::vector<platform::RecordingCanvas::Entry>& e = drawn.entries();
        const size_t from = korvel::testing::lastWindowClear(drawn);
        ASSERT_LT(from, e.size()) << "no pass drawn";
        double limit = 0;
        std::vector<QPointF> markers;
        for (size_t i = from; i < e.size(); ++i) {
            const platform::DrawOp& op = e[i].op;
            const QPointF p = op.p1;
            if (op.kind == Kind::Text && p.x() < kLeft && p.y() >= kTop - 10 && p.y() <= kBottom) {
                const std::string t = numeric::trim(op.text.toStdString());
                if (!t.empty()) limit = std::max(limit, numeric::val(t));
            } else if (op.kind == Kind::FillCircle) {
                for (const QPointF& c : op.centres.empty() ? std::vector<QPointF>{p} : op.centres)
                    if (c.y() > kTop - 10 && c.x() >= kLeft - 5 && c.x() <= kRight + 5) markers.push_back(c);
            }
        }
        EXPECT_NEAR(limit, numeric::val(scale.interval) * scale.divisions, 1e-9) << "the top tick label";
        const double xMin = s.mainGraph.SCALE_X[1], xMax = s.mainGraph.SCALE_X[3];
        const std::vector<double> r = standardized(pairs);
        std::vector<QPointF> at;
        for (size_t i = 0; i < pairs.size(); ++i)
            at.emplace_back(kLeft + (pairs[i][0] - xMin) / (xMax - xMin) * (kRight - kLeft),
                            kZero - r[i] / limit * (kBottom - kTop) / 2);
        const auto near = [](QPointF a, QPointF b) {
            return std::fabs(a.x() - b.x()) <= 2.5 && std::fabs(a.y() - b.y()) <= 1.5;
        };
        int beyond = 0;
        for (size_t i = 0; i < pairs.size(); ++i) {
            if (std::fabs(r[i]) > limit) {
                ++beyond;
                EXPECT_FALSE(std::any_of(markers.begin(), markers.end(), [&](QPointF m) { return near(m, at[i]); }))
                    << "the pair " << pairs[i][0] << " | " << pairs[i][1] << " drawn beyond the axis";
                continue;
            }
            EXPECT_TRUE(std::any_of(markers.begin(), markers.end(), [&](QPointF m) { return near(m, at[i]); }))
                << "the pair " << pairs[i][0] << " | " << pairs[i][1] << " not drawn at " << at[i].x() << ","
                << at[i].y();
        }
        EXPECT_EQ(beyond, scale.beyond) << "pairs beyond the axis";
        // Pairs drawn on one pixel are one marker; none stands where no pair does.
        for (const QPointF& m : markers)
            EXPECT_TRUE(std::any_of(at.begin(), at.end(), [&](QPointF p) { return near(m, p); }))
                << "a marker at " << m.x() << "," << m.y();
    }
};

// A data set, what the user does in the graph window before the rejection,
// and the residual plot's scale of all pairs and of the pairs kept.
struct Case {
    const char* name;
    const Texts* file;
    std::pair<std::string, std::string> typed;  // a pair typed after OPEN ("": none)
    int outlier;                                // its row among all pairs
    std::function<void(KeptResidualScale&, GraphForm&)> set;
    Scale all, kept;
};
void PrintTo(const Case& c, std::ostream* os) { *os << c.name; }

const Case kCases[] = {
    // The far pair weighs on the Syx of all pairs: their scale (±2.4192)
    // is narrower than the pairs kept need for 1.7596 | 1.6593 (-3.026).
    {"AFarPairTyped", &kEdge, {"140.02", "98.7"}, 21, {}, {"1.759", "0.6048", 4}, {"-3.026", "1.0000", 4}},
    // The outlier widens the scale of all pairs (±3.2), which holds the
    // pairs kept (-1.272): it stays.
    {"AnOutlierInTheFile", &kEight, {}, 5, {}, {"2.219", "0.8", 4}, {"-1.272", "0.8", 4}},
    // Six divisions picked: they stay, and so does the interval that holds the pairs.
    {"SixDivisionsPicked",
     &kEight,
     {},
     5,
     [](KeptResidualScale&, GraphForm& g) {
         korvel::testing::userPick(static_cast<QComboBox*>(g.control("COMBO4").widget()), 1);
         KeptResidualScale::settle();
     },
     {"2.219", "0.8", 6},
     {"-1.272", "0.8", 6}},
    // Enter on the interval the program shows makes it the user's: his zoom
    // stays in the view of the pairs kept, 1.7596 | 1.6593 off it.
    {"TheIntervalShownEntered",
     &kEdge,
     {"140.02", "98.7"},
     21,
     [](KeptResidualScale&, GraphForm& g) { KeptResidualScale::enter(g, "EDIT22", "0.6048"); },
     {"1.759", "0.6048", 4},
     {"-3.026", "0.6048", 4, 1}},
    // An interval the user typed is his in the view of the pairs kept.
    {"IntervalTyped",
     &kEight,
     {},
     5,
     [](KeptResidualScale&, GraphForm& g) { KeptResidualScale::enter(g, "EDIT22", "1.2"); },
     {"2.219", "1.2", 4},
     {"-1.272", "1.2", 4}},
};

class KeptResidualScales : public KeptResidualScale, public ::testing::WithParamInterface<Case> {};

// OPEN (a pair typed and 計算), GRAPH, 精密さを評価する, the case's act, then
// 外れ値の棄却: the pairs kept on their scale; 棄却前: all pairs on theirs;
// the rejection again and RETURN, GRAPH: all pairs on theirs, which the side
// file keeps.
TEST_P(KeptResidualScales, EachViewIsDrawnOnTheScaleOfItsPairs)
{
    const Case& c = GetParam();
    makeData(*c.file, c.typed.first.empty() ? nullptr : &c.typed);
    if (HasFatalFailure()) return;
    Texts allTexts = *c.file;
    if (!c.typed.first.empty()) allTexts.push_back(c.typed);
    const Pairs all = numbers(allTexts);
    Pairs kept = all;
    kept.erase(kept.begin() + c.outlier);

    GraphForm& g = graphWindow();
    tick(g, "CHECK1");  // 精密さを評価する
    if (c.set) c.set(*this, g);
    if (HasFatalFailure()) return;
    expectDrawn(g, all, c.all, "all pairs");
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_COUNT, 1);
    ASSERT_EQ(s.outliers.GRAPH_OUTLIER_LIST[1], c.outlier + 1);

    reject(g);
    if (HasFatalFailure()) return;
    expectDrawn(g, kept, c.kept, "the pairs kept");

    press(g, "BUTTON43");  // 棄却前
    ASSERT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    expectDrawn(g, all, c.all, "棄却前");

    reject(g);
    if (HasFatalFailure()) return;
    expectDrawn(g, kept, c.kept, "the pairs kept again");
    press(g, "BUTTON7");  // RETURN
    ASSERT_TRUE(w->isVisible());
    EXPECT_EQ(numeric::trim(files::readSettingsFile(s.vscPath()).fields[files::VscField::GRAPH_RESID_Y_INTERVAL]),
              c.all.interval);
    GraphForm& again = graphWindow();
    expectDrawn(again, all, c.all, "RETURN, GRAPH");
}

// The pages of the pairs kept print their own interval; the data set keeps
// that of all pairs. With a row deleted since the calculation the window
// takes its stored scales from the settings in memory, which 印刷 wrote:
// the ellipse ticked after the preview draws all pairs on their own scale.
TEST_F(KeptResidualScale, ThePagesOfThePairsKeptLeaveTheDataSetItsInterval)
{
    const std::pair<std::string, std::string> far{"140.02", "98.7"};
    makeData(kEdge, &far);
    if (HasFatalFailure()) return;
    platform::dialogScript().answers = {Answer::Yes};
    clickRow(0, true);  // the first row deleted, はい
    platform::dialogScript().answers.clear();
    ASSERT_EQ(w->control("LIST1").count(), int(kEdge.size()));
    Texts allTexts = kEdge;
    allTexts.push_back(far);
    const Pairs all = numbers(allTexts);
    Pairs kept = all;
    kept.erase(kept.begin() + 21);

    GraphForm& g = graphWindow();
    tick(g, "CHECK1");  // 精密さを評価する
    reject(g);
    if (HasFatalFailure()) return;
    expectDrawn(g, kept, {"-3.026", "1.0000", 4}, "the pairs kept");
    press(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview && preview->isVisible());
    QApplication::setActiveWindow(preview);
    settle();
    EXPECT_EQ(numeric::trim(s.report.PRINT_RESID_Y_STEP), "1.0000");
    press(*preview, "BUTTON53");  // RETURN
    ASSERT_TRUE(g.isVisible());
    QApplication::setActiveWindow(&g);
    settle();
    tick(g, "CHECK18");  // the ellipse
    ASSERT_FALSE(s.outliers.GRAPH_OUTLIERS_REMOVED);
    expectDrawn(g, all, {"1.759", "0.6048", 4}, "the ellipse ticked");
}

INSTANTIATE_TEST_SUITE_P(Cases, KeptResidualScales, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<Case>& i) { return std::string(i.param.name); });

}  // namespace

// The evaluation window's outlier screen by the relative difference, reached
// as a user reaches it: OPEN, GRAPH, 測定法の比較実験評価, 正確さを評価する. Its
// list prints four times the mean relative difference with the decimals it
// judges at, and the pairs listed, marked red on the window and on the
// accuracy pages, and left out of the file of the pairs kept by 外れ値の棄却
// are exactly those whose relative difference reaches that printed line.
#include <algorithm>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "core/files/pair_file.h"
#include "core/numeric/text.h"
#include "main_path_fixture.h"
#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "support/recorded_canvas.h"
#include "support/user_input.h"
#include "windows/evaluation/boot_run.h"
#include "windows/evaluation/eval_form.h"
#include "windows/graph/graph_window.h"

using platform::Answer;
using windows::graph::GraphForm;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// X and Y with one decimal from tenths.
std::string tenths(long k)
{
    char t[32];
    std::snprintf(t, sizeof t, "%ld.%ld", k / 10, k % 10);
    return t;
}

// Pairs X = 1000 i (i = 1, 2, ...) whose relative differences are the given
// ten-thousandths: Y = X (1 + k / 10000).
Pairs apartBy(const std::vector<long>& k)
{
    Pairs p;
    for (size_t i = 0; i < k.size(); ++i) {
        const long x = 10000 * long(i + 1);  // in tenths
        p.emplace_back(tenths(x), tenths(x + x * k[i] / 10000));
    }
    return p;
}

// Nineteen pairs from 10000.0 in steps of 100 whose values differ by 0.1,
// above and below by turns, then 1000.0 against 1002.0: 4 x the mean
// relative difference is 0.000435.
Pairs nineteenCloseThenOne()
{
    Pairs p;
    for (long i = 0; i < 19; ++i) {
        const long x = 100000 + 1000 * i;
        p.emplace_back(tenths(x), tenths(i % 2 ? x - 1 : x + 1));
    }
    p.emplace_back("1000.0", "1002.0");
    return p;
}

struct RelativeCase {
    const char* name;
    Pairs pairs;
    const char* line;               // the list's line, after its bar
    std::vector<std::string> rows;  // the outlier rows from "sample No."
    std::vector<int> outliers;
};

void PrintTo(const RelativeCase& c, std::ostream* os) { *os << c.name; }

// The places of the red marks (a plot drawn again marks the same places).
int redMarkers(const platform::RecordingCanvas& c)
{
    std::set<std::pair<double, double>> at;
    for (const auto& e : c.of(platform::DrawOp::Kind::FillCircle))
        if (e.op.fillRgb == qRgb(255, 0, 0)) at.insert({e.op.p1.x(), e.op.p1.y()});
    return int(at.size());
}

class RelativeScreen : public korvel::testing::MainPathFixture,
                       public ::testing::WithParamInterface<RelativeCase> {
public:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        openWithEvaluationsOff();
    }
};

TEST_P(RelativeScreen, ThePairsMarkedAreThoseThatReachThePrintedLine)
{
    const RelativeCase& c = GetParam();
    std::string bytes;
    for (const auto& [x, y] : c.pairs) bytes += x + "," + y + "\r\n";
    openFile("RATIOS.CSV", bytes);
    GraphForm& g = graphWindow();
    answerByTitle({{"caution !", Answer::OK}});
    platform::FormWindow& e = evaluation(g);
    tick(e, "CHECK3");  // 正確さを評価する

    // The list: the line and the outlier rows.
    const auto listed = [&] {
        std::vector<std::string> all;
        platform::Control& list = e.control("LIST3");
        for (int i = 0; i < list.count(); ++i) all.push_back(numeric::trim(list.item(i)));
        return all;
    };
    const std::vector<std::string> rows = listed();
    std::string line = "<none>";
    std::vector<std::string> outlierRows;
    bool none = false;
    for (const std::string& r : rows) {
        if (r.starts_with("差の割合の平均値×４")) line = numeric::trim(r.substr(r.find('|') + 1));
        if (const size_t at = r.find("sample No."); at != std::string::npos) outlierRows.push_back(r.substr(at));
        none = none || r == "外れ値はありません";
    }
    EXPECT_EQ(line, c.line);
    EXPECT_EQ(outlierRows, c.rows);
    EXPECT_EQ(none, c.outliers.empty());
    std::vector<int> found(s.outliers.EVAL_OUTLIER_LIST.begin() + 1, s.outliers.EVAL_OUTLIER_LIST.end());
    found.resize(size_t(std::max(0, s.outliers.EVAL_OUTLIER_COUNT)));
    EXPECT_EQ(found, c.outliers);
    EXPECT_EQ(e.control("BUTTON27").enabled(), !c.outliers.empty());

    // The window's red marks: the outliers in its difference plot, its
    // scatter and its residual plot, and the legend's own.
    const int red = int(c.outliers.size());
    auto* f = dynamic_cast<windows::evaluation::EvalForm*>(&e);
    ASSERT_TRUE(f);
    platform::RecordingCanvas window;
    ASSERT_TRUE(windows::evaluation::evaluationRun(*f, window, windows::evaluation::RunSource::AllPairs));
    EXPECT_EQ(redMarkers(window), 3 * red + (red > 0));
    EXPECT_EQ(listed(), rows);

    // The accuracy pages mark the same pairs: the relation page in its
    // difference, residual and scatter plots, page 9 in its difference plot.
    press(e, "BUTTON22");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM14_OBJECT.data();
    ASSERT_TRUE(preview);
    for (const auto& [page, plots] : {std::pair{7, 3}, std::pair{9, 1}}) {
        SCOPED_TRACE(page);
        platform::RecordingCanvas drawn = korvel::testing::pageRecorder(present::pages::Medium::Preview);
        present::pages::pageSlot(page)->draw(
            drawn, present::pages::pageDevice(page, present::pages::Medium::Preview, s.report), s);
        EXPECT_EQ(redMarkers(drawn), plots * red);
    }
    press(*preview, "BUTTON63");  // 閉じる
    if (red == 0) return;

    // 外れ値の棄却, はい, and the pairs kept saved: every pair but the outliers.
    const std::string kept = path("DATA_F/RATIOS_JB.CSV");
    harness.restartDialogs();
    answerByTitle({{"外れ値棄却", Answer::Yes}, {"caution !", Answer::OK}, {"外れ値棄却データファイルの保存", Answer::Yes}});
    platform::dialogScript().files = {kept};
    korvel::testing::userClick(e.control("BUTTON27").widget());
    settle();
    platform::dialogScript().whileShown = nullptr;
    ASSERT_TRUE(s.outliers.EVAL_OUTLIERS_REMOVED);
    Pairs others;
    for (size_t i = 0; i < c.pairs.size(); ++i)
        if (std::find(c.outliers.begin(), c.outliers.end(), int(i + 1)) == c.outliers.end())
            others.push_back(c.pairs[i]);
    Pairs saved;
    for (const files::PairText& p : files::readPairFile(kept).pairs) saved.emplace_back(p.x, p.y);
    EXPECT_EQ(saved, others);
}

const RelativeCase RELATIVE_CASES[] = {
    // 4 x the mean = 0.10024, printed 0.100: pair 10 at 0.1002 reaches the
    // printed line, pair 9 at 0.0999 stays below it.
    {"rounded_down", apartBy({63, 63, 63, 63, 63, 63, 63, 64, 999, 1002}), "0.100",
     {"sample No. 10 ( 差の割合：0.100 )"}, {10}},
    // 4 x the mean = 0.0996, printed 0.100: pair 10 at 0.1000 equals the
    // printed line, pair 9 at 0.0998 lies below it.
    {"rounded_up", apartBy({61, 61, 61, 61, 62, 62, 62, 62, 998, 1000}), "0.100",
     {"sample No. 10 ( 差の割合：0.100 )"}, {10}},
    // 4 x the mean = 0.000435, which three decimals print as 0.
    {"below_three_decimals", nineteenCloseThenOne(), "0.0004", {"sample No. 20 ( 差の割合：0.002 )"}, {20}},
};

INSTANTIATE_TEST_SUITE_P(Sets, RelativeScreen, ::testing::ValuesIn(RELATIVE_CASES),
                         [](const ::testing::TestParamInfo<RelativeCase>& i) { return std::string(i.param.name); });

}  // namespace

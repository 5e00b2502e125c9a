// What every built print module keeps, whatever the data: it returns, shows
// no bad-data box and leaves the report options alone. Modules not built
// yet pass as they are.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include <functional>

#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "report/print_params.h"
#include "support/app_fixture.h"

namespace {

struct Fixture {
    const char* name;
    // Each entry is {x, y}, and the list may be empty.
    std::vector<std::array<double, 2>> pairs;
    // These count from 1, so 7 means pairs[6].
    std::vector<int> outliers;  // pair numbers
};

std::vector<Fixture> fixtures()
{
    std::vector<Fixture> f;
    f.push_back({"no pairs", {}, {}});
    f.push_back({"one pair", {{5, 5.5}}, {}});
    f.push_back({"three equal pairs", {{4, 4}, {4, 4}, {4, 4}}, {}});
    f.push_back({"five pairs on a line", {{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}}, {}});
    // The outliers named here must match the two rows shifted in the loop below; change both
    // together.
    Fixture many{"forty pairs with outliers", {}, {7, 23}};
    for (int i = 1; i <= 40; ++i) {
        const double x = 10 + i * 2.5;
        double y = 1.02 * x + ((i * 37) % 11 - 5) * 0.4;
        // Row 7 has x = 27.5 and y = 28.05 + 0.4 = 28.45 before the shift, 88.45 after it.
        if (i == 7) y += 60;
        if (i == 23) y -= 45;
        many.pairs.push_back({x, y});
    }
    f.push_back(many);
    return f;
}

// A session as the windows leave it for the previews: pairs, texts, the
// main scales, the print copies and the options of a window start.
void load(korvel::Session& s, const Fixture& f)
{
    const int n = int(f.pairs.size());
    s.data.PAIR_COUNT = n;
    // Slot 0 is a filler, so pair k sits at index k here and in the two text lists. The assign
    // also drops the pairs of the fixture loaded before.
    s.data.PAIR_TABLE.assign(1, {0, 0});
    s.data.X_TEXT.assign(1, "");
    s.data.Y_TEXT.assign(1, "");
    // Starting from 0 and 10 keeps the range from collapsing when there are no pairs or all are
    // equal.
    double lo = 0, hi = 10;
    for (const auto& p : f.pairs) {
        s.data.PAIR_TABLE.push_back(p);
        s.data.X_TEXT.push_back(std::to_string(p[0]));
        s.data.Y_TEXT.push_back(std::to_string(p[1]));
        lo = std::min({lo, p[0], p[1]});
        hi = std::max({hi, p[0], p[1]});
    }
    s.data.DATA_NAME = "ABC";
    // Slot 0 is again a filler, followed by minimum, step and maximum. One pair (5, 5.5) gives 0,
    // 2, 10; the forty pairs reach y = 112.6 and give a step of 22.52.
    s.mainGraph.SCALE_X = {0, lo, (hi - lo) / 5, hi};
    s.mainGraph.SCALE_Y = s.mainGraph.SCALE_X;
    s.outliers.EVAL_OUTLIER_COUNT = int(f.outliers.size());
    // This list has a filler in slot 0, while the graph's list below starts at once: outliers 7
    // and 23 become {0, 7, 23} here and {7, 23} there.
    s.outliers.EVAL_OUTLIER_LIST.assign(1, 0);
    for (int o : f.outliers) s.outliers.EVAL_OUTLIER_LIST.push_back(o);
    s.outliers.GRAPH_OUTLIER_COUNT = int(f.outliers.size());
    s.outliers.GRAPH_OUTLIER_LIST.assign(f.outliers.begin(), f.outliers.end());
    korvel::ReportOptions& o = s.report;
    o.POINT_MARKER = 1;
    o.PRINT_GRID = o.MARK_OUTLIERS = o.PRINT_FILE_NAME = o.PRINT_LINE_LEGEND = o.PRINT_EQUATION = 1;
    o.PRINT_ELLIPSE = o.PRINT_ELLIPSE_LEGEND = o.STATS_POSITION = o.SCATTER_LINES_OPTION = o.BOOT_LEGEND = 1;
    o.BOOT_LINES_OPTION = 2;
    // These ranges are fixed texts that do not follow the fixture. The last four of the forty
    // pairs, from x = 102.5 on, lie beyond the 100.00 given here.
    o.PRINT_DIFF_X_MIN = "       0.00";
    o.PRINT_DIFF_X_MAX = "     100.00";
    o.PRINT_DIFF_X_DIVISIONS = "4";
    o.PRINT_DIFF_Y_STEP = "       1.00";
    o.PRINT_DIFF_Y_DIVISIONS = "6";
    o.PRINT_RESID_Y_STEP = "       1.00";
    o.PRINT_RESID_Y_DIVISIONS = "6";
    o.PRINT_RESID_X_MIN = "       0.00";
    o.PRINT_RESID_X_MAX = "     100.00";
    o.PRINT_RESID_X_DIVISIONS = "4";
    o.PRINT_PRECISION_LIMIT = "1.0";
}

class ModuleContract : public korvel::testing::AppFixture {
protected:
    void SetUp() override
    {
        AppFixture::SetUp();
        open(false);  // the pages built above the report folder are installed with the program
        // load() leaves this path alone, so it holds for every fixture; its last part matches the
        // DATA_NAME set there.
        s.data.DATA_BASE_PATH = path("DATA_F/ABC");
    }
};

}  // namespace

TEST_F(ModuleContract, EveryBuiltPrintModuleReturnsOnEveryFixture)
{
    // Declared outside the loops because the folder is deleted with this object, and the prints
    // need it until the last one.
    QTemporaryDir dir;
    harness.printToPdf(dir.filePath("page.pdf").toStdString());
    const report::PrintModules& m = report::printModules();
    // Each entry tests its own pointer, so a module that is not built does nothing and the checks
    // after it still hold.
    const std::vector<std::pair<int, std::function<void(const korvel::Session&)>>> modules = {
        {7, [&](const korvel::Session& s) { if (m.SEIKAKU_KANKEI) m.SEIKAKU_KANKEI(report::takeAccuracyParams(s), nullptr); }},
        {8, [&](const korvel::Session& s) { if (m.SEIKAKU_KAIKI) m.SEIKAKU_KAIKI(report::takeAccuracyParams(s), nullptr); }},
        {9, [&](const korvel::Session& s) { if (m.SANO_PLOT) m.SANO_PLOT(report::takeDiffParams(s), nullptr); }},
        {10, [&](const korvel::Session& s) { if (m.ZANSA_PLOT) m.ZANSA_PLOT(report::takeResidParams(s), nullptr); }},
        {11, [&](const korvel::Session& s) { if (m.SANPUZU) m.SANPUZU(report::takeScatterParams(s), nullptr); }},
    };
    for (const auto& [page, print] : modules) {
        for (const Fixture& f : fixtures()) {
            SCOPED_TRACE(testing::Message() << "page " << page << ", " << f.name);
            load(s, f);
            // Set before the copy below is taken, since load() does not set it and a later change
            // would look like the module's doing.
            s.report.ORIENTATION = 2;
            const korvel::ReportOptions before = s.report;
            // Clears the record of boxes, so that one shown in an earlier case is not counted
            // against this one.
            harness.restartDialogs();
            EXPECT_NO_THROW(print(s));
            EXPECT_TRUE(plat::dialogScript().shown.empty());  // no bad-data box
            EXPECT_TRUE(s.report == before);
        }
    }
}

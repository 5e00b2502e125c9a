// What every print module keeps, whatever the data: it returns, shows no
// bad-data box and leaves the report options alone; and the program, once
// started, has every page's routine and every print module in its tables.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <functional>
#include <memory>

#include "core/files/side_files.h"
#include "platform/canvas.h"
#include "platform/dialogs.h"
#include "platform/printer.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_params.h"
#include "support/app_fixture.h"
#include "support/look.h"

namespace {

// Drives the report pages with small, awkward and oversized data and checks what comes out of
// them. A fixture is a set of pairs with its outlier numbers, and load spreads it over a session
// together with scales and report options. The print modules then receive records taken from that
// session and print to a PDF, while the page routines draw on a recording canvas. The text from
// either way is searched for "nan" and "inf". The session is shared within a test, so load must
// come before any change a case makes to it.
struct Fixture {
    const char* name;
    std::vector<std::array<double, 2>> pairs;
    std::vector<int> outliers;  // pair numbers
};

// The sets go from none to many: no data, a single point, no spread at all, an exact line y = 2x
// with no residuals, and a realistic cloud. The last entry must stay the forty pairs, because the
// test on NaN and Inf takes it with back().
std::vector<Fixture> fixtures()
{
    std::vector<Fixture> f;
    f.push_back({"no pairs", {}, {}});
    f.push_back({"one pair", {{5, 5.5}}, {}});
    f.push_back({"three equal pairs", {{4, 4}, {4, 4}, {4, 4}}, {}});
    f.push_back({"five pairs on a line", {{1, 2}, {2, 4}, {3, 6}, {4, 8}, {5, 10}}, {}});
    Fixture many{"forty pairs with outliers", {}, {7, 23}};
    for (int i = 1; i <= 40; ++i) {
        const double x = 10 + i * 2.5;
        // A repeatable scatter without random numbers: the remainder runs through 0 to 10, so the
        // offset lies between -2.0 and 2.0. Pair 7 has x = 27.5 and y = 28.05 + 0.4 = 28.45 before
        // its shift to 88.45; pair 23 falls from 68.45 to 23.45.
        double y = 1.02 * x + ((i * 37) % 11 - 5) * 0.4;
        if (i == 7) y += 60;
        if (i == 23) y -= 45;
        many.pairs.push_back({x, y});
    }
    f.push_back(many);
    return f;
}

// A session as the windows leave it for the previews: pairs, texts, the
// main scales, the print copies and the options of a window start.
void load(records::Session& s, const Fixture& f)
{
    const int n = int(f.pairs.size());
    s.data.PAIR_COUNT = n;
    // Slot 0 is a filler, so pair numbers start at 1 and the tables hold n + 1 entries. The two
    // text lists keep the same numbering.
    s.data.PAIR_TABLE.assign(1, {0, 0});
    s.data.X_TEXT.assign(1, "");
    s.data.Y_TEXT.assign(1, "");
    // Starting from 0 to 10 keeps the scale from collapsing when there are no pairs or all are
    // equal; the step is then (10 - 0) / 5 = 2.
    double lo = 0, hi = 10;
    for (const auto& p : f.pairs) {
        s.data.PAIR_TABLE.push_back(p);
        s.data.X_TEXT.push_back(std::to_string(p[0]));
        s.data.Y_TEXT.push_back(std::to_string(p[1]));
        lo = std::min({lo, p[0], p[1]});
        hi = std::max({hi, p[0], p[1]});
    }
    s.data.DATA_NAME = "ABC";
    // Slot 0 is unused again; the minimum, step and maximum follow in 1 to 3. Both axes get the
    // same scale, taken over the x and y values together.
    s.mainGraph.SCALE_X = {0, lo, (hi - lo) / 5, hi};
    s.mainGraph.SCALE_Y = s.mainGraph.SCALE_X;
    s.outliers.EVAL_OUTLIER_COUNT = int(f.outliers.size());
    // The two outlier lists are laid out differently: for pairs 7 and 23 this one holds 0, 7, 23,
    // while the graph list below holds 7, 23 from index 0.
    s.outliers.EVAL_OUTLIER_LIST.assign(1, 0);
    for (int o : f.outliers) s.outliers.EVAL_OUTLIER_LIST.push_back(o);
    s.outliers.GRAPH_OUTLIER_COUNT = int(f.outliers.size());
    s.outliers.GRAPH_OUTLIER_LIST.assign(f.outliers.begin(), f.outliers.end());
    records::ReportOptions& o = s.report;
    o.POINT_MARKER = 1;
    o.PRINT_GRID = o.MARK_OUTLIERS = o.PRINT_FILE_NAME = o.PRINT_LINE_LEGEND = o.PRINT_EQUATION = 1;
    o.PRINT_ELLIPSE = o.PRINT_ELLIPSE_LEGEND = o.STATS_POSITION = o.SCATTER_LINES_OPTION = o.BOOT_LEGEND = 1;
    o.BOOT_LINES_OPTION = 2;
    // These settings are texts, not numbers, and the ranges and steps are padded on the left to 11
    // characters.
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
        // The base fixture comes first, since the session, the harness and the temporary paths
        // used next belong to it.
        AppFixture::SetUp();
        open(false);  // the pages built above the report folder are installed with the program
        s.data.DATA_BASE_PATH = path("DATA_F/ABC");
    }
};

}  // namespace

TEST_F(ModuleContract, EveryPrintModuleReturnsOnEveryFixture)
{
    QTemporaryDir dir;
    harness.printToPdf(dir.filePath("page.pdf").toStdString());
    const present::pages::PrintModules& m = present::pages::printModules();
    // Each entry pairs a page number with a call that takes the module's own record from the
    // session. Pages 7 and 8 use the same kind of record.
    const std::vector<std::pair<int, std::function<void(const records::Session&)>>> modules = {
        {7,
         [&](const records::Session& s) {
             m.SEIKAKU_KANKEI(present::pages::takeRecord<present::pages::AccuracyPageParams>(s), nullptr);
         }},
        {8,
         [&](const records::Session& s) {
             m.SEIKAKU_KAIKI(present::pages::takeRecord<present::pages::AccuracyPageParams>(s), nullptr);
         }},
        {9,
         [&](const records::Session& s) {
             m.SANO_PLOT(present::pages::takeRecord<present::pages::DiffPageParams>(s), nullptr);
         }},
        {10,
         [&](const records::Session& s) {
             m.ZANSA_PLOT(present::pages::takeRecord<present::pages::ResidPageParams>(s), nullptr);
         }},
        {11,
         [&](const records::Session& s) {
             m.SANPUZU(present::pages::takeRecord<present::pages::ScatterPageParams>(s), nullptr);
         }},
    };
    for (const auto& [page, print] : modules) {
        for (const Fixture& f : fixtures()) {
            SCOPED_TRACE(testing::Message() << "page " << page << ", " << f.name);
            load(s, f);
            // load does not set the orientation, so it is set after it and before the snapshot;
            // otherwise the comparison at the end would see a change made by the test.
            s.report.ORIENTATION = 2;
            const records::ReportOptions before = s.report;
            harness.restartDialogs();
            // The target is the same for all runs, so an old PDF would hide a module that printed
            // nothing.
            QFile::remove(dir.filePath("page.pdf"));
            // A missing module cannot be called.
            EXPECT_NO_THROW(print(s));
            EXPECT_TRUE(platform::dialogScript().shown.empty());  // no bad-data box
            EXPECT_TRUE(QFile::exists(dir.filePath("page.pdf")));
            EXPECT_TRUE(s.report == before);
        }
    }
}

namespace {

// The words a page shows, from a recording.
QString shownText(const platform::RecordingCanvas& c)
{
    QString all;
    // Turned text counts as well, such as a label running along an axis. The line end after each
    // text keeps two neighbours from joining into a false "inf".
    for (const auto& e : c.entries())
        if (e.op.kind == platform::DrawOp::Kind::Text || e.op.kind == platform::DrawOp::Kind::TurnedText)
            all += e.op.text + QLatin1Char('\n');
    return all;
}

// True when neither word occurs. The search ignores case and word limits, so a page text with
// these letters inside a longer word would fail too.
bool showsNoNumber(const QString& text)
{
    return !text.contains(QStringLiteral("nan"), Qt::CaseInsensitive) &&
           !text.contains(QStringLiteral("inf"), Qt::CaseInsensitive);
}

}  // namespace

// Figures beyond the single range, decision levels no single holds, a step
// too large: every page is drawn and printed, and no page, preview or paper,
// shows "NaN" or "Inf".
TEST_F(ModuleContract, NoPageShowsNaNOrInfWhateverItsFigures)
{
    QTemporaryDir dir;
    const QString pdf = dir.filePath("page.pdf");
    harness.printToPdf(pdf.toStdString());
    const auto scaled = [](double k) {
        Fixture f{"", {}, {}};
        // The pairs lie near a line with a small scatter: with k = 1E30 the first is x = 1.1E30
        // and y = 1.16E30. A single reaches about 3.4E38, so these values fit but their squares do
        // not, while with k = 1E39 the values themselves are too large.
        for (int i = 1; i <= 12; ++i) f.pairs.push_back({k * (1 + 0.1 * i), k * (1.05 + 0.1 * i + 0.01 * (i % 3))});
        return f;
    };
    struct Case {
        const char* name;
        Fixture data;
        std::function<void(records::Session&)> set;
    };
    const auto none = [](records::Session&) {};
    const std::vector<Case> cases = {
        {"values near 1E30", scaled(1e30), none},
        {"values beyond single", scaled(1e39), none},
        {"decision levels 1E39 and 1E-45", fixtures().back(),
         [](records::Session& s) {
             files::TitleFields t{};
             // The field constants count from 1 and the array from 0, hence the - 1. The smallest
             // single above zero is about 1.4E-45, so the second level lies below it and the first
             // above the largest.
             t[files::REGRESSION_LEVEL1 - 1] = t[files::RELATION_LEVEL1 - 1] = "1E39";
             t[files::REGRESSION_LEVEL2 - 1] = t[files::RELATION_LEVEL2 - 1] = "1E-45";
             ASSERT_TRUE(files::writeTitleFile(s.hdiPath(), t).ok);
         }},
        {"steps beyond single", fixtures().back(),
         [](records::Session& s) { s.report.PRINT_DIFF_Y_STEP = s.report.PRINT_RESID_Y_STEP = "1E39"; }},
    };
    const present::pages::PrintModules& m = present::pages::printModules();
    // The order is fixed by the page numbers: the call is found as page - 7, so page 9 is entry 2.
    const std::function<void(const records::Session&)> modules[5] = {
        [&](const records::Session& s) {
            m.SEIKAKU_KANKEI(present::pages::takeRecord<present::pages::AccuracyPageParams>(s), nullptr);
        },
        [&](const records::Session& s) {
            m.SEIKAKU_KAIKI(present::pages::takeRecord<present::pages::AccuracyPageParams>(s), nullptr);
        },
        [&](const records::Session& s) {
            m.SANO_PLOT(present::pages::takeRecord<present::pages::DiffPageParams>(s), nullptr);
        },
        [&](const records::Session& s) {
            m.ZANSA_PLOT(present::pages::takeRecord<present::pages::ResidPageParams>(s), nullptr);
        },
        [&](const records::Session& s) {
            m.SANPUZU(present::pages::takeRecord<present::pages::ScatterPageParams>(s), nullptr);
        },
    };
    for (const Case& k : cases) {
        load(s, k.data);
        // The change follows load because load would overwrite the step texts with its own values.
        k.set(s);
        for (const present::pages::PageSpec& slot : present::pages::pageSlots()) {
            ASSERT_TRUE(slot.draw) << "page " << slot.page;
            for (present::pages::Medium medium : {present::pages::Medium::Preview, present::pages::Medium::Paper}) {
                SCOPED_TRACE(testing::Message() << k.name << ", page " << slot.page << ", "
                                                << (medium == present::pages::Medium::Paper ? "paper" : "preview"));
                // Each page and medium works on its own copy, so the page number set here does not
                // reach the next pass.
                records::Session copy = s;
                copy.report.PAGE_NO = slot.page;
                harness.restartDialogs();
                QString text;
                // Only pages from 7 on have a print module, and only for paper. Previews and the
                // paper form of the lower pages are drawn on the recording canvas.
                if (medium == present::pages::Medium::Paper && slot.page >= 7) {
                    QFile::remove(pdf);
                    ASSERT_NO_THROW(modules[slot.page - 7](copy));
                    EXPECT_TRUE(QFile::exists(pdf));  // a page is printed
                    EXPECT_TRUE(platform::dialogScript().shown.empty());
                    // The words are read back from the finished PDF, so this checks what was
                    // printed rather than what the module was asked to draw.
                    text = korvel::testing::pdfText(pdf);
                } else {
                    const present::pages::PageDevice row = present::pages::pageDevice(slot.page, medium, copy.report);
                    platform::RecordingCanvas c(
                        medium == present::pages::Medium::Preview ? QSizeF(1018, 740) : QSizeF(8267, 11692),
                        row.unit);
                    ASSERT_NO_THROW(slot.draw(c, row, copy));
                    text = shownText(c);
                }
                EXPECT_TRUE(showsNoNumber(text)) << text.toStdString();
            }
        }
    }
}

// Every page has its routine and its module before any window is built.
TEST(ProgramTables, EveryPageAndEveryModuleIsThereFromTheStart)
{
    // A plain TEST without the application fixture, so nothing has been opened when the tables are
    // read. The count is asserted first because a loop over an empty table would pass without
    // checking anything.
    ASSERT_EQ(present::pages::pageSlots().size(), 11u);
    for (const present::pages::PageSpec& slot : present::pages::pageSlots())
        EXPECT_TRUE(slot.draw) << "page " << slot.page;
    const present::pages::PrintModules& m = present::pages::printModules();
    EXPECT_TRUE(m.SEIKAKU_KANKEI) << "page 7";
    EXPECT_TRUE(m.SEIKAKU_KAIKI) << "page 8";
    EXPECT_TRUE(m.SANO_PLOT) << "page 9";
    EXPECT_TRUE(m.ZANSA_PLOT) << "page 10";
    EXPECT_TRUE(m.SANPUZU) << "page 11";
}

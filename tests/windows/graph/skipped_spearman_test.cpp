// With 「spearman順位相関係数を計算しない」 ticked, no text, panel, sheet or
// page prints a figure for rs: each leaves it after its caption, as the
// main window's results do, where a 0 would tell a reader that the ranks
// do not correlate. Unticked, each prints the rs calculated. The graph
// window's view of the pairs kept without their outliers, its panel and its
// pages, go with or without rs as the calculation did, and so does the
// sheet after a click on the box whose recalculation was refused. Every act
// goes in as a user's does, from OPEN to the printed pages.
#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>

#include "main_path_fixture.h"
#include "platform/dialogs.h"
#include "present/pages/page_device.h"
#include "present/pages/page_slots.h"
#include "support/look.h"
#include "support/recorded_canvas.h"

using platform::Answer;

namespace {

// 45 pairs whose Y rises with X at every step (rs is exactly 1) around a
// line of slope 1.02 (r below 1).
std::string risingPairs()
{
    std::string bytes;
    for (int i = 1; i <= 45; ++i) {
        const double x = 5.0 + 1.1 * i, y = 1.02 * x + (i % 2 ? 0.3 : -0.3);
        char line[40];
        std::snprintf(line, sizeof line, "%.2f,%.2f\r\n", x, y);
        bytes += line;
    }
    return bytes;
}

// The rising pairs and a 46th, (30.00, 45.00), whose difference the
// precision screen rejects: its Y ranks among the highest, so rs of all 46
// is below 1, and of the 45 kept exactly 1.
std::string risingPairsAndAnOutlier() { return risingPairs() + "30.00,45.00\r\n"; }

// What follows `caption` on the last line (of texts drawn, or of a PDF's
// text) that holds it, trimmed; "<none>" when no line holds it.
std::string after(const QStringList& lines, const QString& caption)
{
    for (qsizetype i = lines.size(); i-- > 0;) {
        const qsizetype at = lines[i].indexOf(caption);
        if (at >= 0) return lines[i].mid(at + caption.size()).trimmed().toStdString();
    }
    return "<none>";
}

// The figure after a caption: the sheet's caption runs on to its colon.
std::string figureIn(const std::string& text)
{
    std::string figure = text.starts_with("：") ? text.substr(std::string("：").size()) : text;
    figure.erase(0, figure.find_first_not_of(' '));
    return figure;
}

QStringList textsOf(const platform::RecordingCanvas& c)
{
    QStringList out;
    for (const QString& t : c.texts()) out << t;
    return out;
}

class SkippedSpearman : public korvel::testing::MainPathFixture, public ::testing::WithParamInterface<bool> {
protected:
    void SetUp() override
    {
        MainPathFixture::SetUp();
        openWithEvaluationsOff();
        harness.drawOn(platform::CanvasStandIn::CalcTables, &mainTexts);
        harness.drawOn(platform::CanvasStandIn::GraphPasses, &graphTexts);
    }
    void TearDown() override
    {
        harness.drawOn(platform::CanvasStandIn::CalcTables, nullptr);
        harness.drawOn(platform::CanvasStandIn::GraphPasses, nullptr);
        MainPathFixture::TearDown();
    }
    void activate(platform::FormWindow& f)
    {
        QApplication::setActiveWindow(&f);
        settle();
    }
    // A printing button clicked with the printer writing `name`; the PDF's text.
    QStringList printed(platform::FormWindow& f, const char* button, const std::string& name,
                        std::initializer_list<Answer> answers = {})
    {
        const std::string pdf = path(name);
        harness.printToPdf(pdf);
        press(f, button, answers);
        harness.printToPdf({});
        return korvel::testing::pdfText(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\n'));
    }

    // 精密さを評価する, 外れ値の棄却 はい (いいえ to saving the pairs kept),
    // 印 刷 and the page printed: what the reduced view's panel, its page 1
    // on the preview (as the preview opens on it) and on paper print after
    // rs's caption.
    std::map<std::string, std::string> keptViewRs(windows::graph::GraphForm& g, int kept)
    {
        std::map<std::string, std::string> rs;
        tick(g, "CHECK1");
        EXPECT_TRUE(g.control("BUTTON26").enabled());
        graphTexts.clearRecord();
        press(g, "BUTTON26", {Answer::Yes, Answer::No});
        EXPECT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
        EXPECT_EQ(s.outliers.REDUCED_COUNT, kept);
        rs["panel"] = after(textsOf(graphTexts), QStringLiteral("Spearman順位相関係数 rs  = "));
        platform::RecordingCanvas page1 = korvel::testing::pageRecorder(present::pages::Medium::Preview);
        {
            const present::pages::PageRoutine own = present::pages::pageSlot(1)->draw;
            present::pages::ScopedPageRoutine onRecorder(
                1, [&page1, own](platform::Canvas&, const present::pages::PageDevice& row, records::Session& session) {
                    return own(page1, row, session);
                });
            press(g, "BUTTON19");
        }
        platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
        if (!preview || !preview->isVisible()) {
            ADD_FAILURE() << "no preview";
            return rs;
        }
        activate(*preview);
        rs["page 1, preview"] = after(textsOf(page1), QStringLiteral("rs ＝"));
        rs["page 1, paper"] = after(printed(*preview, "BUTTON54", "kept1.pdf"), QStringLiteral("rs ＝"));
        EXPECT_TRUE(s.outliers.GRAPH_OUTLIERS_REMOVED);
        return rs;
    }

    // The last pair of the list deleted, leaving no spread, then a click on
    // the Spearman box: its recalculation refused, the results stay.
    void refusedClick()
    {
        const int rows = w->control("LIST1").count();
        const bool skipBefore = s.app.SKIP_SPEARMAN > 0;
        platform::dialogScript().answers = {Answer::Yes};
        clickRow(rows - 1, true);
        ASSERT_EQ(w->control("LIST1").count(), rows - 1);
        activate(*w);
        platform::dialogScript().shown.clear();
        tick(*w, "CHECK2");
        ASSERT_EQ(s.app.SKIP_SPEARMAN > 0, !skipBefore);
        ASSERT_FALSE(platform::dialogScript().shown.empty());
        ASSERT_EQ(platform::dialogScript().shown.back().title, "BAD DATA");
        ASSERT_TRUE(s.calc.complete);
        ASSERT_EQ(s.calc.spearmanCalculated, !skipBefore);
        activate(*w);
    }

    platform::RecordingCanvas mainTexts, graphTexts;
};

TEST_P(SkippedSpearman, EveryPrinterOfRsLeavesItEmptyWhereItWasNotCalculated)
{
    const bool skipped = GetParam();
    ASSERT_NO_FATAL_FAILURE(openFile("VANCO.CSV", risingPairs()));
    if (skipped) tick(*w, "CHECK2");
    ASSERT_EQ(w->control("CHECK2").checked(), skipped);
    mainTexts.clearRecord();
    press(*w, "BUTTON1", {Answer::Yes});  // 計算
    ASSERT_TRUE(s.calc.complete);

    std::map<std::string, std::string> rs;  // what each printer prints after rs's caption
    rs["main window"] = after(textsOf(mainTexts), QStringLiteral("rs  = "));
    activate(*w);
    rs["計算結果の印刷"] =
        after(printed(*w, "BUTTON52", "sheet.pdf", {Answer::No}), QStringLiteral("Spearman順位相関係数(rs)"));
    activate(*w);
    windows::graph::GraphForm& g = graphWindow();
    rs["graph window"] = after(textsOf(graphTexts), QStringLiteral("Spearman順位相関係数 rs  = "));
    press(g, "BUTTON19");  // 印 刷
    platform::FormWindow* preview = s.windows.FORM12_OBJECT.data();
    ASSERT_TRUE(preview);
    platform::RecordingCanvas page1 = korvel::testing::pageRecorder(present::pages::Medium::Preview);
    present::pages::pageSlot(1)->draw(page1, present::pages::pageDevice(1, present::pages::Medium::Preview, s.report),
                                      s);
    rs["page 1, preview"] = after(textsOf(page1), QStringLiteral("rs ＝"));
    activate(*preview);
    press(*preview, "BUTTON55");  // page 1
    rs["page 1, paper"] = after(printed(*preview, "BUTTON54", "page1.pdf"), QStringLiteral("rs ＝"));

    for (const auto& [printer, text] : rs) {
        SCOPED_TRACE(printer);
        const std::string figure = figureIn(text);
        if (skipped) {
            EXPECT_EQ(figure, "") << "「" << text << "」";
        } else {
            EXPECT_TRUE(figure.starts_with("1.0000")) << "「" << text << "」";
        }
    }
}

// The reduced view's panel, page 1 on the preview and page 1 on paper.
// Calculated, each prints the rs of the 45 kept, 1.0000, never that of all
// 46; not calculated, none prints a figure, though the kept pairs are
// fitted again.
TEST_P(SkippedSpearman, TheViewOfThePairsKeptPrintsRsOnlyWhereItWasCalculated)
{
    const bool skipped = GetParam();
    ASSERT_NO_FATAL_FAILURE(openFile("FERRITIN.CSV", risingPairsAndAnOutlier()));
    if (skipped) tick(*w, "CHECK2");
    press(*w, "BUTTON1", {Answer::Yes});  // 計算
    ASSERT_TRUE(s.calc.complete);
    ASSERT_EQ(s.calc.spearmanCalculated, !skipped);
    if (!skipped) {
        ASSERT_LT(s.calc.SPEARMAN_RS, 0.9999);
    }

    for (const auto& [printer, text] : keptViewRs(graphWindow(), 45)) {
        SCOPED_TRACE(printer);
        if (skipped) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_TRUE(text.starts_with("1.0000")) << "「" << text << "」";
        }
    }
}

// Five pairs, the fourth the outlier, the last the one X of 20: deleted from
// the list, it leaves no spread, so a click on the box then is refused and
// the results stay those calculated. GRAPH draws them, and the view of the
// four kept goes with rs as the calculation did, not as the box says now:
// without rs, nothing after its caption; with it, the kept pairs' 0.8500
// (all five: 0.7750).
TEST_P(SkippedSpearman, AfterARefusedClickTheViewOfThePairsKeptFollowsTheCalculation)
{
    const bool skipped = GetParam();
    ASSERT_NO_FATAL_FAILURE(
        openFile("EDGE.CSV", "10.0,10.0\r\n10.0,10.1\r\n10.0,10.0\r\n10.0,13.0\r\n20.0,20.1\r\n"));
    if (skipped) tick(*w, "CHECK2");
    press(*w, "BUTTON1", {Answer::Yes});  // 計算
    ASSERT_NO_FATAL_FAILURE(refusedClick());
    ASSERT_EQ(w->control("CHECK2").checked(), !skipped);

    for (const auto& [printer, text] : keptViewRs(graphWindow(), 4)) {
        SCOPED_TRACE(printer);
        if (skipped) {
            EXPECT_EQ(text, "");
        } else {
            EXPECT_TRUE(text.starts_with("0.8500")) << "「" << text << "」";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spearman, SkippedSpearman, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
    return std::string(i.param ? "NotCalculated" : "Calculated");
});

// Calculated without rs, then a pair deleted so that the X values left are
// all alike, and the box unticked: its recalculation is refused for want of
// spread, and the results stay those calculated, without rs. The sheet
// prints them as they are, its rs caption with no figure, not the 0 that
// stands for the rs nobody calculated.
TEST_F(SkippedSpearman, TheSheetAfterARefusedRecalculationPrintsNoRsThatWasNotCalculated)
{
    ASSERT_NO_FATAL_FAILURE(openFile("INR.CSV", "1.0,1.2\r\n1.0,1.4\r\n2.0,2.5\r\n"));
    tick(*w, "CHECK2");
    press(*w, "BUTTON1", {Answer::Yes});  // 計算
    ASSERT_TRUE(s.calc.complete);
    ASSERT_FALSE(s.calc.spearmanCalculated);

    ASSERT_NO_FATAL_FAILURE(refusedClick());
    ASSERT_EQ(s.app.SKIP_SPEARMAN, 0);
    const QStringList sheet = printed(*w, "BUTTON52", "sheet.pdf", {Answer::No});
    const std::string r = figureIn(after(sheet, QStringLiteral("(r:pearson correlation coefficient)")));
    EXPECT_TRUE(r.starts_with("0.9")) << "「" << r << "」";
    EXPECT_EQ(figureIn(after(sheet, QStringLiteral("Spearman順位相関係数(rs)"))), "");
}

}  // namespace


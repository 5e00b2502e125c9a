// With 「spearman順位相関係数を計算しない」 ticked, no text, panel, sheet or
// page prints a figure for rs: each leaves it after its caption, as the
// main window's results do, where a 0 would tell a reader that the ranks
// do not correlate. Unticked, each prints the rs calculated. Every act goes
// in as a user's does, from OPEN to the printed pages.
#include <QApplication>
#include <QStringList>

#include <cstdio>
#include <map>
#include <string>

#include "main_path_fixture.h"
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

// What follows `caption` on the first line (of texts drawn, or of a PDF's
// text) that holds it, trimmed; "<none>" when no line holds it.
std::string after(const QStringList& lines, const QString& caption)
{
    for (const QString& line : lines) {
        const qsizetype at = line.indexOf(caption);
        if (at >= 0) return line.mid(at + caption.size()).trimmed().toStdString();
    }
    return "<none>";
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
        // The sheet's caption runs on to its colon.
        std::string figure = text.starts_with("：") ? text.substr(std::string("：").size()) : text;
        figure.erase(0, figure.find_first_not_of(' '));
        if (skipped) {
            EXPECT_EQ(figure, "") << "「" << text << "」";
        } else {
            EXPECT_TRUE(figure.starts_with("1.0000")) << "「" << text << "」";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Spearman, SkippedSpearman, ::testing::Bool(), [](const ::testing::TestParamInfo<bool>& i) {
    return std::string(i.param ? "NotCalculated" : "Calculated");
});

}  // namespace

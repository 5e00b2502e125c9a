// The printed accuracy pages against the windows: every figure pages 7 and 8
// print is the figure the accuracy windows, the predicted-values window and
// the preview show, rounded to the digits the paper gives it.
#include <gtest/gtest.h>

#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <cstdint>

#include "accuracy_fixture.h"
#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "present/pages/accuracy/accuracy_page.h"
#include "present/pages/page_device.h"
#include "present/pages/print_params.h"
#include "support/look.h"
#include "support/record_writer.h"

using korvel::testing::AccuracyFixture;
using korvel::testing::LevelWindow;
using present::plot::AccuracyForm;
using present::pages::Medium;
using present::pages::accuracy::AccuracyLine;

namespace {

// 120 pairs over two decades (10 to 1000), one decimal, Y about 2.2 + 0.985 X
// with a spread that grows with X; the last Y is set so that the mean of Y
// ends in 5 at its third decimal. Drawn from a fixed linear congruential
// sequence, so the set is the same on every machine. Its figures lie close
// enough to a rounding edge that single precision moves the intercepts, the
// tests, the predicted values and the mean of Y in their last printed digit.
std::vector<std::pair<double, double>> twoDecades()
{
    std::uint32_t state = 18;
    const auto uniform = [&state] {
        state = state * 1103515245u + 12345u;
        return double((state >> 8) & 0xffffff) / 16777216.0;
    };
    const auto tenth = [](double v) { return std::round(v * 10) / 10; };
    const int n = 120;
    std::vector<std::pair<double, double>> pairs;
    long long tenthsOfY = 0;
    for (int i = 0; i < n; ++i) {
        const double x = tenth(10 * std::pow(100.0, (i + uniform()) / n));
        const double spread = (uniform() - 0.5) * 0.08 * x;
        const double y = std::max(0.1, tenth(2.2 + 0.985 * x + spread + (uniform() - 0.5) * 4));
        pairs.emplace_back(x, y);
        tenthsOfY += std::llround(y * 10);
    }
    // A sum of tenths of 12k + 6 over 120 pairs: a mean of m.mm5.
    pairs.back().second = tenth(pairs.back().second + double((6 - tenthsOfY % 12 + 12) % 12) / 10);
    return pairs;
}

// A figure of the screen rounded to the four decimals the paper shows.
std::string toFour(const std::string& shown)
{
    return numeric::trim(numeric::formatPicture(std::stod(numeric::trim(shown)), "########.####"));
}

// The numbers of a text, in order, their plus signs dropped.
std::vector<std::string> numbersOf(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("-?[0-9]+\\.[0-9]+"));
    std::vector<std::string> out;
    for (auto it = number.globalMatch(text); it.hasNext();) out.push_back(it.next().captured().toStdString());
    return out;
}
std::vector<std::string> numbersOf(const std::string& text) { return numbersOf(QString::fromStdString(text)); }

// The numbers after `label` on the printed line that holds it, the first
// such line or the one after `skip` others.
std::vector<std::string> printedAfter(const QStringList& lines, const std::string& label, int skip = 0)
{
    const QString l = QString::fromStdString(label);
    for (const QString& line : lines) {
        const int at = line.indexOf(l);
        if (at >= 0 && skip-- == 0) return numbersOf(line.mid(at + int(l.size())));
    }
    return {"(no " + label + " printed)"};
}

class PrintedFiguresTest : public AccuracyFixture {
protected:
    void SetUp() override
    {
        AccuracyFixture::SetUp();
        korvel::testing::calcRun(s).PEARSON_SIGNIF = "( p<0.001 )";
        korvel::testing::calcRun(s).PEARSON_R = 0.99;
    }

    // The session as the evaluation leaves it: λ 2.00, one decimal, the
    // print copies of the plots, a bootstrap, level 30 on both windows.
    void evaluated()
    {
        putPairs(twoDecades());
        s.stats.LAMBDA_TEXT = "2.00";
        s.data.DECIMAL_PLACES = s.data.DECIMAL_PLACES_SETTING = 1;
        s.evalWindow.ACCURACY_SWITCH = true;
        records::ReportOptions& o = s.report;
        o.PRINT_DIFF_X_MIN = o.PRINT_RESID_X_MIN = "0";
        o.PRINT_DIFF_X_MAX = o.PRINT_RESID_X_MAX = "1000";
        o.PRINT_DIFF_X_DIVISIONS = o.PRINT_RESID_X_DIVISIONS = "5";
        o.PRINT_DIFF_Y_DIVISIONS = o.PRINT_RESID_Y_DIVISIONS = "4";
        o.PRINT_DIFF_Y_STEP = "10", o.PRINT_RESID_Y_STEP = "1";
        s.mainGraph.SCALE_X = s.mainGraph.SCALE_Y = {0, 0, 200, 1000};
        s.mainGraph.AXIS_DIVISIONS = 5;
        records::BootResults& boot = korvel::testing::bootRun(s);
        boot.REPLICATIONS = 500;
        boot.SLOPE_LOWER = 0.97654, boot.SLOPE_UPPER = 0.99876, boot.SLOPE_SE = 0.00567;
        // A limit at an exact half of its third decimal: the double lies below it.
        boot.INTERCEPT_LOWER = 1.2345, boot.INTERCEPT_UPPER = 3.45678, boot.INTERCEPT_SE = 0.56789;
        storeTitles({{34, "30"}, {37, "30"}});
    }

    // The accuracy window of `form` opened from the evaluation window.
    LevelWindow& openLevels(AccuracyForm form)
    {
        if (form == AccuracyForm::Regression) platform::dialogScript().answers.push_back(platform::Answer::Yes);
        drawn.clearRecord();
        press(*form3, form == AccuracyForm::Regression ? "BUTTON72" : "BUTTON36");
        LevelWindow* w = form == AccuracyForm::Regression ? form7() : form8();
        if (!w) throw std::runtime_error("no accuracy window");
        return *w;
    }

    // What the predicted-values window shows for X = 30 in `input`'s row.
    std::string predictedAt30(const char* input, const char* output)
    {
        click("BUTTON31");
        if (!form6()) throw std::runtime_error("no predicted-values window");
        type(*form6(), input, "30\n");
        const std::string shown = text(*form6(), output);
        press(*form6(), "BUTTON32");
        return shown;
    }

    // The lines of the page as its print module prints it.
    QStringList printedPage(AccuracyLine line)
    {
        const std::string pdf =
            dir.filePath(line == AccuracyLine::Structural ? "page7.pdf" : "page8.pdf").toStdString();
        harness.printToPdf(pdf);
        const auto record = present::pages::takeRecord<present::pages::AccuracyPageParams>(s);
        const auto& modules = present::pages::printModules();
        (line == AccuracyLine::Structural ? modules.SEIKAKU_KANKEI : modules.SEIKAKU_KAIKI)(record, nullptr);
        korvel::testing::keepFileForLooking(QString::fromStdString(pdf),
                                            line == AccuracyLine::Structural ? QStringLiteral("page7_figures.pdf")
                                                                             : QStringLiteral("page8_figures.pdf"));
        return korvel::testing::pdfText(pdf, {QStringLiteral("-layout")}).split(QLatin1Char('\n'));
    }

    // The numbers of row `row` of the preview's panel, left to right.
    std::vector<std::string> previewRow(AccuracyLine line, int row)
    {
        const auto md = present::pages::accuracy::accuracyPageModel(
            present::pages::accuracy::accuracyInput(s, line),
            present::pages::pageDevice(line == AccuracyLine::Structural ? 7 : 8, Medium::Preview, 2, 1));
        std::vector<std::pair<double, std::string>> at;
        for (const auto& t : md.panel.rows)
            if (std::fabs(t.y - (md.panel.top + 3 + 14 * row)) < 0.01 && t.x > md.panel.left + 80)
                at.emplace_back(t.x, t.text);
        std::sort(at.begin(), at.end());
        std::string joined;
        for (const auto& [x, t] : at) joined += t + " ";
        return numbersOf(joined);
    }

    QTemporaryDir dir;
};

using Numbers = std::vector<std::string>;

TEST_F(PrintedFiguresTest, PagesSevenAndEightPrintTheFiguresTheWindowsShow)
{
    openWithEvaluation();
    evaluated();

    // The regression window: r, y = a + b x, tb and ta against t, the bias at 30.
    LevelWindow& regression = openLevels(AccuracyForm::Regression);
    const Numbers lsR = numbersOf(textAtStr(20, 41)), lsLine = numbersOf(textAtStr(20, 89));
    const Numbers tb = numbersOf(textAtStr(30, 185)), ta = numbersOf(textAtStr(30, 259));
    const Numbers lsBias = numbersOf(text(regression, "EDIT44"));
    press(regression, "BUTTON34");
    // The structural relationship window: r, y' = a' + b' x', the bootstrap
    // intervals, the bias at 30.
    LevelWindow& relation = openLevels(AccuracyForm::Relation);
    const Numbers srR = numbersOf(textAtStr(20, 41)), srLine = numbersOf(textAtStr(20, 89));
    const Numbers slopeLimits = numbersOf(textAtStr(35, 199)), interceptLimits = numbersOf(textAtStr(35, 262));
    const Numbers srBias = numbersOf(text(relation, "EDIT53"));
    press(relation, "BUTTON37");
    ASSERT_EQ(lsLine.size(), 2u);
    ASSERT_EQ(srLine.size(), 2u);
    // "ｔb = 0.1413 ≦ t0.05(n-2) = 2.7708": the statistic, 0.05, t.
    ASSERT_EQ(tb.size(), 3u);
    ASSERT_EQ(ta.size(), 3u);
    // The predicted values at 30 on both lines.
    const std::string y0 = toFour(predictedAt30("EDIT39", "EDIT41"));
    const std::string y0Structural = toFour(predictedAt30("EDIT40", "EDIT42"));

    const QStringList page8 = printedPage(AccuracyLine::Regression);
    const QStringList page7 = printedPage(AccuracyLine::Structural);
    struct Figure {
        const char* what;
        Numbers printed, shown;
    };
    const Figure figures[] = {
        {"page 8: means", printedAfter(page8, "平均値"), previewRow(AccuracyLine::Regression, 1)},
        {"page 8: r", printedAfter(page8, "相関係数"), {lsR.at(0)}},
        {"page 8: b", printedAfter(page8, "係数 ｂ"), {lsLine[1]}},
        {"page 8: a", printedAfter(page8, "係数 ａ"), {lsLine[0]}},
        {"page 8: t", printedAfter(page8, "t0.05(n-2)"), {tb[2]}},
        {"page 8: tb", printedAfter(page8, "tb"), {tb[0]}},
        {"page 8: ta", printedAfter(page8, "ta"), {ta[0]}},
        {"page 8: Y0 at 30", printedAfter(page8, "Ｙ0"), {y0}},
        {"page 8: B at 30", printedAfter(page8, "Ｂ%"), lsBias},
        {"page 7: means", printedAfter(page7, "平均値"), previewRow(AccuracyLine::Structural, 1)},
        {"page 7: r", printedAfter(page7, "相関係数"), {srR.at(0)}},
        {"page 7: b'", printedAfter(page7, "係数 ｂ'"), {srLine[1]}},
        {"page 7: limits of b'", printedAfter(page7, "信頼区間"), slopeLimits},
        {"page 7: a'", printedAfter(page7, "係数 ａ'"), {srLine[0]}},
        {"page 7: limits of a'", printedAfter(page7, "信頼区間", 1), interceptLimits},
        {"page 7: Y0 at 30", printedAfter(page7, "Ｙ0"), {y0Structural}},
        {"page 7: B at 30", printedAfter(page7, "Ｂ%"), srBias},
    };
    for (const Figure& f : figures) EXPECT_EQ(f.printed, f.shown) << f.what;
}

}  // namespace

#include "plot/calc_text.h"

#include "numeric/number_format.h"
#include "plot/bevel.h"

namespace plot {
namespace {

constexpr std::string_view kValue = "#######.####";
constexpr std::string_view kSigned = "+#######.####";
constexpr std::string_view kCount = "#######";

const plat::Colour kBlack = plat::Colour::rgb(0, 0, 0);
const plat::Colour kBlue = plat::Colour::rgb(0, 0, 255);

QString q(const std::string& s) { return QString::fromStdString(s); }

std::string value(double v) { return num::formatPicture(v, kValue); }

// Captions of the results text; each puts its "=" in column 53 (a full-width
// character is two columns), the equation titles fill 46 columns.
const std::string kCaptionN = "標本数　　　" + std::string(37, ' ') + "N  = ";
const std::string kCaptionMeanX = "平均値(X-axis)" + std::string(30, ' ') + "MEAN_X  = ";
const std::string kCaptionMeanY = "平均値(Y-axis)" + std::string(30, ' ') + "MEAN_Y  = ";
const std::string kCaptionR = "相関係数(pearson correlation coefficient)" + std::string(8, ' ') + "r  = ";
const std::string kCaptionRs = "Spearman順位相関係数　　　　　　" + std::string(16, ' ') + "rs  = ";
const std::string kCaptionLs = "直線回帰式(linear regression)   　　" + std::string(10, ' ');
const std::string kCaptionSyx = "直線回帰式の残差標準偏差" + std::string(23, ' ') + "Syx  = ";
const std::string kCaptionSr = "直線関係式(linear structural relationship)    ";
const std::string kCaptionSyx2 = "直線関係式の残差標準偏差" + std::string(23, ' ') + "Syx' = ";

std::string equation(std::string_view head, double intercept, double slope, std::string_view tail)
{
    return std::string(head) + value(intercept) + num::formatPicture(slope, kSigned) + std::string(tail);
}

}  // namespace

std::string sampleRowText(std::string_view label, const stats::Descriptive& d)
{
    std::string row(label);
    if (d.n == 0) return row;
    row += num::formatPicture(static_cast<double>(d.n), kCount);
    for (double v : {d.max, d.min, d.mean, d.sd}) row += "   " + value(v);
    return row;
}

void drawSampleHeading(plat::Canvas& c)
{
    c.setFont(QStringLiteral("ＭＳ 明朝"), 16);
    etchedText(c, 320, 72, QStringLiteral("各標本の統計値："), kBlack);
    c.setTextColour(kBlack);
    c.text(323, 97,
           QStringLiteral("   ITEM       N          MAX            MIN            MEAN           S  D  "));
}

void drawLambdaCaption(plat::Canvas& c)
{
    c.setFont(QStringLiteral("ＭＳ 明朝"), 16);
    c.setTextColour(kBlack);
    c.text(765, 172, QStringLiteral("誤差分散比 λ："));
}

void drawSampleRows(plat::Canvas& c, const stats::Descriptive& x, const stats::Descriptive& y)
{
    c.setFont(QStringLiteral("ＭＳ 明朝"), 16);
    c.setTextColour(kBlack);
    c.text(320, 120, q(sampleRowText("  X-axis   ", x)));
    c.text(320, 139, q(sampleRowText("  Y-axis   ", y)));
}

std::vector<ResultsLine> resultsLines(const stats::ResultsText& t)
{
    std::vector<ResultsLine> lines;
    lines.push_back({210, kCaptionN + num::formatPicture(static_cast<double>(t.n), kCount)});
    lines.push_back({240, kCaptionMeanX + value(t.meanX)});
    lines.push_back({270, kCaptionMeanY + value(t.meanY)});
    lines.push_back({300, kCaptionR + value(t.r) + " " + t.pearsonLabel, true});
    lines.push_back({330, t.showRs ? kCaptionRs + value(t.rs) + " " + t.spearmanLabel : kCaptionRs});
    lines.push_back({360, equation(kCaptionLs + "   y  = ", t.lsIntercept, t.lsSlope, " x ")});
    if (t.showSyx) lines.push_back({390, kCaptionSyx + value(t.syx)});
    if (t.showStructuralLine)
        lines.push_back({420, equation(kCaptionSr + "   y' = ", t.structuralIntercept, t.structuralSlope, " x'")});
    if (t.showStructuralSyx)
        lines.push_back({450, kCaptionSyx2 + value(t.structuralSyx) + " (λ= " + t.lambdaText + " )"});
    return lines;
}

void drawResultsText(plat::Canvas& c, const stats::ResultsText& t)
{
    c.setFont(QStringLiteral("ＭＳ 明朝"), 14);
    for (const ResultsLine& line : resultsLines(t)) {
        c.setTextColour(line.blue ? kBlue : kBlack);
        c.text(330, line.y, q(line.text));
    }
    c.setTextColour(kBlack);
}

}  // namespace plot

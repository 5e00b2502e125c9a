/*
 * Composes captioned result lines from statistics and draws some of them on a canvas. resultsLines
 * turns a layout into rows, composeResults fills each row with its figure or drops it, and
 * drawResultsText prints what is left; sheetResultsRows supplies a ready set of rows in the form
 * composeResults takes. The scatter and report functions at the end build their own lines and
 * return them without drawing. They trim each figure and blank one that is not finite, while the
 * earlier composers do neither.
 */
#include "present/plot/calc_text.h"

#include <cmath>

#include "core/numeric/number_format.h"
#include "core/numeric/text.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace present::plot {
namespace {

constexpr std::string_view kValue = "#######.####";
constexpr std::string_view kSigned = "+#######.####";
constexpr std::string_view kCount = "#######";

using present::plot::q;

std::string value(double v) { return numeric::formatPicture(v, kValue); }

// Captions of the results text; each puts its "=" in column 53 (a full-width
// character is two columns), the equation titles fill 46 columns.
const std::string kCaptionN = "標本数　　　" + std::string(37, ' ') + "N  = ";
// The name takes 14 columns and the padding 30, then MEAN_X and two blanks end at column 52, which
// leaves 53 for the sign. A changed caption needs its padding changed to match.
const std::string kCaptionMeanX = "平均値(X-axis)" + std::string(30, ' ') + "MEAN_X  = ";
const std::string kCaptionMeanY = "平均値(Y-axis)" + std::string(30, ' ') + "MEAN_Y  = ";
const std::string kCaptionR = "相関係数(pearson correlation coefficient)" + std::string(8, ' ') + "r  = ";
const std::string kCaptionRs = "Spearman順位相関係数　　　　　　" + std::string(16, ' ') + "rs  = ";
// Has no equals sign of its own: mainResultsLayout appends three blanks, y and two more blanks, so
// 46 columns become 52 and the sign again lands in 53.
const std::string kCaptionLs = "直線回帰式(linear regression)   　　" + std::string(10, ' ');
const std::string kCaptionSyx = "直線回帰式の残差標準偏差" + std::string(23, ' ') + "Syx  = ";
const std::string kCaptionSr = "直線関係式(linear structural relationship)    ";
const std::string kCaptionSyx2 = "直線関係式の残差標準偏差" + std::string(23, ' ') + "Syx' = ";

// The intercept comes before the slope, and the slope's picture carries the sign that joins the
// two terms, so nothing is put between them.
std::string equation(std::string_view head, double intercept, double slope, std::string_view tail)
{
    return std::string(head) + value(intercept) + numeric::formatPicture(slope, kSigned) + std::string(tail);
}

}  // namespace

std::string sampleRowText(std::string_view label, const stats::Descriptive& d, std::string_view separator)
{
    std::string row(label);
    if (d.n == 0) return row;
    row += numeric::formatPicture(static_cast<double>(d.n), kCount);
    for (double v : {d.max, d.min, d.mean, d.sd}) row += std::string(separator) + value(v);
    return row;
}

void drawSampleHeading(platform::Canvas& c)
{
    c.setFont(present::plot::mincho(), 16);
    etchedText(c, 320, 72, QStringLiteral("各標本の統計値："), present::plot::rgb::black());
    c.setTextColour(present::plot::rgb::black());
    c.text(323, 97, QStringLiteral("   ITEM       N          MAX            MIN            MEAN           S  D  "));
}

void drawLambdaCaption(platform::Canvas& c)
{
    c.setFont(present::plot::mincho(), 16);
    c.setTextColour(present::plot::rgb::black());
    c.text(765, 172, QStringLiteral("誤差分散比 λ："));
}

void drawSampleRows(platform::Canvas& c, const stats::Descriptive& x, const stats::Descriptive& y)
{
    c.setFont(present::plot::mincho(), 16);
    c.setTextColour(present::plot::rgb::black());
    c.text(320, 120, q(sampleRowText("  X-axis   ", x)));
    c.text(320, 139, q(sampleRowText("  Y-axis   ", y)));
}

// The captions are matched by position with the kinds array in resultsLines, so the two orders
// must change together. The static is built on the first call and the reference stays valid
// afterwards.
const ResultsLayout& mainResultsLayout()
{
    static const ResultsLayout layout{{kCaptionN, kCaptionMeanX, kCaptionMeanY, kCaptionR, kCaptionRs,
                                       kCaptionLs + "   y  = ", kCaptionSyx, kCaptionSr + "   y' = ", kCaptionSyx2},
                                      330,
                                      210,
                                      30,
                                      14,
                                      false};
    return layout;
}

// Nine rows 14 apart starting at 540 put the last one at 540 + 8 * 14 = 652, above the panel's
// bottom edge at 668. A larger step or font may need a taller panel.
const ResultsLayout& graphPanelLayout()
{
    // Every caption is 27 columns (a full-width character counts two).
    // A table laid out by hand.
    // clang-format off
    static const ResultsLayout layout{{"標本数                N  = ", "平均値(X)        MEAN_X  = ",
                                       "平均値(Y)        MEAN_Y  = ", "相関係数(pearson)     r  = ",
                                       "Spearman順位相関係数 rs  = ", "直線回帰式   　       y  = ",
                                       "残渣標準偏差        Syx  = ", "直線関係式            y' = ",
                                       "残渣標準偏差        Syx' = "},
                                      530, 540, 14, 12, true, {524, 534, 881, 668}};
    // clang-format on
    return layout;
}

// Each row ends in one of three ways: caption and figure, caption alone, or no line. The y comes
// from the row itself, so a dropped line leaves a gap and the rows under it do not move up.
std::vector<ResultsLine> composeResults(const ResultsText& t, std::span<const ResultsRow> rows)
{
    std::vector<ResultsLine> lines;
    for (const ResultsRow& row : rows) {
        // Figures without an availability flag leave this true, and so do heading rows of kind
        // None, whose caption is printed with nothing after it.
        bool available = true;
        std::string v;
        switch (row.value) {
        case ResultsValue::None: break;
        case ResultsValue::Count: v = numeric::formatPicture(static_cast<double>(t.n), kCount); break;
        case ResultsValue::MeanX: v = value(t.meanX); break;
        case ResultsValue::MeanY: v = value(t.meanY); break;
        case ResultsValue::R: v = value(t.r) + " " + t.pearsonLabel; break;
        case ResultsValue::Rs:
            available = t.showRs;
            v = value(t.rs) + " " + t.spearmanLabel;
            break;
        case ResultsValue::Equation: v = equation("", t.lsIntercept, t.lsSlope, " x "); break;
        case ResultsValue::Syx:
            available = t.showSyx;
            v = value(t.syx);
            break;
        case ResultsValue::StructuralEquation:
            available = t.showStructuralLine;
            v = equation("", t.structuralIntercept, t.structuralSlope, " x'");
            break;
        case ResultsValue::StructuralSyx:
            available = t.showStructuralSyx;
            v = value(t.structuralSyx) + " (λ= " + t.lambdaText + " )";
            break;
        }
        if (available) lines.push_back({row.y, row.caption + v, row.blue, row.size});
        else if (row.unavailable == WhenUnavailable::CaptionAlone)
            lines.push_back({row.y, row.caption, row.blue, row.size});
    }
    return lines;
}

std::vector<ResultsLine> resultsLines(const ResultsText& t, const ResultsLayout& layout)
{
    static constexpr std::array<ResultsValue, 9> kinds{
        ResultsValue::Count,        ResultsValue::MeanX,    ResultsValue::MeanY, ResultsValue::R,
        ResultsValue::Rs,           ResultsValue::Equation, ResultsValue::Syx,   ResultsValue::StructuralEquation,
        ResultsValue::StructuralSyx};
    std::vector<ResultsRow> rows;
    for (size_t k = 0; k < kinds.size(); ++k) {
        // rs always keeps its caption.
        const bool alone = layout.captionWithoutValue || kinds[k] == ResultsValue::Rs;
        // Row k sits k steps below the first, so r, at index 3, is at 540 + 3 * 14 = 582 in the
        // graph panel. The last value marks that row as the blue one.
        rows.push_back({layout.captions[k], kinds[k], layout.y + layout.step * int(k), layout.fontSize,
                        alone ? WhenUnavailable::CaptionAlone : WhenUnavailable::Omit, k == 3});
    }
    return composeResults(t, rows);
}

std::span<const ResultsRow> sheetResultsRows()
{
    using V = ResultsValue;
    using U = WhenUnavailable;
    // Each equation's title is a None row and the equation follows 50 lower as a row of its own.
    // With no structural line the title and the bare caption both stay, while the Syx' row is
    // dropped when its own flag is off.
    static const std::vector<ResultsRow> rows{
        {"* 相関分析 ( Correlation and Regression line )：", V::None, 540, 12},
        {"相関係数(r:pearson correlation coefficient)： ", V::R, 600, 11},
        {"Spearman順位相関係数(rs)　　　　　　       ： ", V::Rs, 650, 11, U::CaptionAlone},
        {"直線回帰式(linear regression)   　　       ： ", V::None, 700, 11},
        {std::string(25, ' ') + "y  = ", V::Equation, 750, 11},
        {"直線回帰式の残差標準偏差(Syx)              ： ", V::Syx, 800, 11, U::Omit},
        {"直線関係式(linear structural relationship) ： ", V::None, 850, 11},
        // No structural relationship: the equation's caption stands alone.
        {std::string(25, ' ') + "y' = ", V::StructuralEquation, 900, 11, U::CaptionAlone},
        {"直線関係式の残差標準偏差(Syx')             ： ", V::StructuralSyx, 950, 11, U::Omit},
    };
    return rows;
}

void drawResultsText(platform::Canvas& c, const ResultsText& t, const ResultsLayout& layout)
{
    c.setFont(present::plot::mincho(), layout.fontSize);
    for (const ResultsLine& line : resultsLines(t, layout)) {
        c.setTextColour(line.blue ? present::plot::rgb::blue() : present::plot::rgb::black());
        c.text(layout.x, line.y, q(line.text));
    }
    c.setTextColour(present::plot::rgb::black());
}

void drawResultsPanel(platform::Canvas& c, const ResultsText& t, const ResultsLayout& layout)
{
    const auto& [x1, y1, x2, y2] = layout.panel;
    // Equal x1 and x2 mean that the layout has no panel, and only the text is drawn.
    if (x1 != x2) {
        c.setForeColour(windowColour());
        c.setFillColour(windowColour());
        c.fillBox(x1, y1, x2, y2, windowColour(), windowColour());
        sunkenBox(c, x1, y1, x2, y2);
        // A second sunken box one unit inside doubles the edge: 524 to 881 outside, 525 to 880
        // inside for the graph panel.
        sunkenBox(c, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    }
    drawResultsText(c, t, layout);
    c.setFontFace(present::plot::gothic());
}

namespace {

// A figure that could not be computed leaves its place empty.
std::string pictured(double v, const char* picture)
{
    return std::isfinite(v) ? numeric::trim(numeric::formatPicture(v, picture)) : std::string();
}

std::string equation(bool available, double a, double b, const char* tail)
{
    // One term that is not finite blanks the whole equation, since half of it would mislead. With
    // a = 1.5, b = 2.25 and the tail " x" the result is "1.5000 +2.2500 x".
    if (!available || !std::isfinite(a) || !std::isfinite(b)) return {};
    return pictured(a, "#######.####") + " " + pictured(b, "+######.####") + tail;
}

}  // namespace

std::vector<StatsRow> scatterStatsRows(const stats::ScatterStats& st, std::string_view rLabel, int linesOption)
{
    const std::string ls = "y ＝ " + equation(st.lsLine, st.a, st.b, " x");
    const std::string structural = "y'＝ " + equation(st.structuralLine, st.a2, st.b2, " x'");
    std::vector<StatsRow> rows{
        {0, "n ＝ " + pictured(double(st.n), "########")},
        {1, "r ＝ " + pictured(st.r, "######.####") + " " + numeric::trim(rLabel)},
    };
    // Option 1 pairs the least-squares line with its Syx, option 2 the structural line with Syx',
    // and any other value shows both equations and neither deviation. All three ways fill slots 2
    // and 3, so there are four rows in each case.
    if (linesOption == 1) {
        rows.push_back({2, ls});
        rows.push_back({3, "Syx ＝ " + (st.syxAvailable ? pictured(st.syx, "#######.####") : std::string())});
    } else if (linesOption == 2) {
        rows.push_back({2, structural});
        rows.push_back({3, "Syx'＝ " + (st.syx2Available ? pictured(st.syx2, "#######.####") : std::string())});
    } else {
        rows.push_back({2, ls});
        rows.push_back({3, structural});
    }
    return rows;
}

// Gives five lines, or seven when t.equation is set. A figure that is unavailable leaves its
// caption in place, so the line count depends on that switch alone.
std::vector<std::string> reportStatisticsLines(const ReportStatistics& t, std::string_view syx2Caption)
{
    std::vector<std::string> lines{
        "n  ＝ " + pictured(double(t.n), "########"),
        "r  ＝ " + pictured(t.r, "######.####") + " " + t.rLabel,
        "rs ＝ " + (t.rsCalculated ? pictured(t.rs, "######.####") + " " + t.rsLabel : std::string()),
        "y  ＝ " + equation(t.lsLine, t.lsIntercept, t.lsSlope, " x"),
        "Syx ＝ " + (t.lsLine ? pictured(t.syx, "#######.####") : std::string()),
    };
    if (t.equation) {
        lines.push_back("y' ＝ " + equation(t.structuralLine, t.structuralIntercept, t.structuralSlope, " x'"));
        lines.push_back(std::string(syx2Caption) + (t.structuralLine ? pictured(t.structuralSyx, "#######.####") +
                                                                           " (λ=" + numeric::trim(t.lambdaText) + ")"
                                                                     : std::string()));
    }
    return lines;
}

}  // namespace present::plot

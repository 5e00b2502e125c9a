/*
 * Turns calculated statistics into text rows and paints them on a canvas. For the results text,
 * resultsLines joins nine captions to their values by index, drawResultsText paints the lines it
 * returns, and drawResultsPanel first puts a frame behind them. The per-sample table and the rows
 * of a printed scatter page are built apart from that path. Texts stay std::string until they are
 * drawn. Alignment comes from counted blanks, so a changed caption or number picture shifts the
 * columns.
 */
#include "plot/calc_text.h"

#include "numeric/number_format.h"
#include "numeric/text.h"
#include "plot/bevel.h"

namespace plot {
namespace {

constexpr std::string_view kValue = "#######.####";
constexpr std::string_view kSigned = "+#######.####";
constexpr std::string_view kCount = "#######";

const plat::Colour kBlack = plat::Colour::rgb(0, 0, 0);
const plat::Colour kBlue = plat::Colour::rgb(0, 0, 255);

// fromStdString reads UTF-8, so the Japanese literals here must reach it in that encoding.
QString q(const std::string& s) { return QString::fromStdString(s); }

std::string value(double v) { return num::formatPicture(v, kValue); }

// Captions of the results text; each puts its "=" in column 53 (a full-width
// character is two columns), the equation titles fill 46 columns.
const std::string kCaptionN = "標本数　　　" + std::string(37, ' ') + "N  = ";
// Counted out: three full-width characters and "(X-axis)" take 14 columns, the blanks bring that
// to 44, and the "=" is the ninth character after them, in column 53.
const std::string kCaptionMeanX = "平均値(X-axis)" + std::string(30, ' ') + "MEAN_X  = ";
const std::string kCaptionMeanY = "平均値(Y-axis)" + std::string(30, ' ') + "MEAN_Y  = ";
const std::string kCaptionR = "相関係数(pearson correlation coefficient)" + std::string(8, ' ') + "r  = ";
const std::string kCaptionRs = "Spearman順位相関係数　　　　　　" + std::string(16, ' ') + "rs  = ";
// 10 + 19 + 3 + 4 + 10 = 46 columns; the "   y  = " that the main layout appends then has its "="
// in column 53 too.
const std::string kCaptionLs = "直線回帰式(linear regression)   　　" + std::string(10, ' ');
const std::string kCaptionSyx = "直線回帰式の残差標準偏差" + std::string(23, ' ') + "Syx  = ";
const std::string kCaptionSr = "直線関係式(linear structural relationship)    ";
const std::string kCaptionSyx2 = "直線関係式の残差標準偏差" + std::string(23, ' ') + "Syx' = ";

std::string equation(std::string_view head, double intercept, double slope, std::string_view tail)
{
    // Nothing is put between the two numbers: the "+" in the slope's picture has to supply the
    // sign that joins them.
    return std::string(head) + value(intercept) + num::formatPicture(slope, kSigned) + std::string(tail);
}

}  // namespace

std::string sampleRowText(std::string_view label, const stats::Descriptive& d)
{
    // With every picture filled to its width, a row is 11 + 7 + 4 × (3 + 12) = 78 columns. A label
    // of another length would push its figures out from under the heading.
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

const ResultsLayout& mainResultsLayout()
{
    // Copies the caption strings on the first call, so that call must come after this file's own
    // constants have been initialised, not from another file's static initialiser.
    static const ResultsLayout layout{{kCaptionN, kCaptionMeanX, kCaptionMeanY, kCaptionR, kCaptionRs,
                                       kCaptionLs + "   y  = ", kCaptionSyx, kCaptionSr + "   y' = ", kCaptionSyx2},
                                      330, 210, 30, 14, false};
    return layout;
}

// The ninth line starts at 540 + 8 × 14 = 652, inside the panel's bottom edge at 668; a larger
// step or another line needs a taller panel.
const ResultsLayout& graphPanelLayout()
{
    // Every caption is 27 columns (a full-width character counts two).
    static const ResultsLayout layout{{"標本数                N  = ", "平均値(X)        MEAN_X  = ",
                                       "平均値(Y)        MEAN_Y  = ", "相関係数(pearson)     r  = ",
                                       "Spearman順位相関係数 rs  = ", "直線回帰式   　       y  = ",
                                       "残渣標準偏差        Syx  = ", "直線関係式            y' = ",
                                       "残渣標準偏差        Syx' = "},
                                      530, 540, 14, 12, true, {524, 534, 881, 668}};
    return layout;
}

std::vector<ResultsLine> resultsLines(const stats::ResultsText& t, const ResultsLayout& layout)
{
    const auto& cap = layout.captions;
    std::vector<ResultsLine> lines;
    // `k` is both the caption's index and the line's slot, so a line left out leaves a gap and the
    // later ones keep their places: in the main layout a missing Syx (k 6) leaves y 390 empty and
    // the structural line stays at 420. The value's text is built by the caller even when it is
    // not available, and is then dropped.
    auto add = [&](int k, bool available, const std::string& value, bool blue = false) {
        const int y = layout.y + layout.step * k;
        // The 4 below is the slot of the rs line, so it must change with the order of the
        // captions.
        if (available)
            lines.push_back({y, cap[size_t(k)] + value, blue});
        else if (layout.captionWithoutValue || k == 4)
            lines.push_back({y, cap[size_t(k)], blue});
    };
    add(0, true, num::formatPicture(static_cast<double>(t.n), kCount));
    add(1, true, value(t.meanX));
    add(2, true, value(t.meanY));
    add(3, true, value(t.r) + " " + t.pearsonLabel, true);
    add(4, t.showRs, value(t.rs) + " " + t.spearmanLabel);
    add(5, true, equation("", t.lsIntercept, t.lsSlope, " x "));
    add(6, t.showSyx, value(t.syx));
    add(7, t.showStructuralLine, equation("", t.structuralIntercept, t.structuralSlope, " x'"));
    // The lambda note is part of the value, so it disappears together with an unavailable
    // residual.
    add(8, t.showStructuralSyx, value(t.structuralSyx) + " (λ= " + t.lambdaText + " )");
    return lines;
}

void drawResultsText(plat::Canvas& c, const stats::ResultsText& t, const ResultsLayout& layout)
{
    c.setFont(QStringLiteral("ＭＳ 明朝"), layout.fontSize);
    for (const ResultsLine& line : resultsLines(t, layout)) {
        c.setTextColour(line.blue ? kBlue : kBlack);
        c.text(layout.x, line.y, q(line.text));
    }
    // Keeps the blue of the r line from reaching text drawn later, whichever line came last.
    c.setTextColour(kBlack);
}

void drawResultsPanel(plat::Canvas& c, const stats::ResultsText& t, const ResultsLayout& layout)
{
    const auto& [x1, y1, x2, y2] = layout.panel;
    // A layout that sets no panel has four zeros here, so no frame is drawn and nothing under the
    // lines is cleared. Otherwise the fill must come before the text, which it would cover.
    if (x1 != x2) {
        c.setForeColour(windowColour());
        c.setFillColour(windowColour());
        c.fillBox(x1, y1, x2, y2, windowColour(), windowColour());
        sunkenBox(c, x1, y1, x2, y2);
        sunkenBox(c, x1 + 1, y1 + 1, x2 - 1, y2 - 1);
    }
    drawResultsText(c, t, layout);
    // Has to follow drawResultsText, which sets the other face.
    c.setFontFace(QStringLiteral("ＭＳ ゴシック"));
}

std::vector<std::string> scatterPageRows(const ScatterRowFigures& f)
{
    auto pic = [](double v, std::string_view picture) { return num::trim(num::formatPicture(v, picture)); };
    std::vector<std::string> rows;
    rows.push_back("n ＝ " + pic(double(f.n), "########"));
    rows.push_back("r ＝ " + pic(f.r, "######.####") + " " + f.label);
    rows.push_back(f.lineAvailable ? "y'＝ " + pic(f.intercept, "#######.####") + " " + pic(f.slope, "+######.####") + " x'"
                                   : std::string("y'＝ "));
    // Any other `bootLines` adds nothing, which leaves three rows; 1 gives four and 2 gives five.
    if (f.bootLines == 1) {
        rows.push_back(f.syxAvailable ? "Syx'＝ " + pic(f.syx, "#######.####") : std::string("Syx'＝ "));
    } else if (f.bootLines == 2) {
        rows.push_back("傾き(b')の信頼区間＝ " + f.limits[0] + "～" + f.limits[1]);
        rows.push_back("切片(a')の信頼区間＝ " + f.limits[2] + "～" + f.limits[3]);
    }
    return rows;
}

}  // namespace plot

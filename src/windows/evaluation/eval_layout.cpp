/*
 * Paints the unchanging parts of the evaluation window at fixed pixel positions, taking repeated
 * captions and panels from small tables. The full layout calls the panel and result label
 * routines, which set up their own colours or font and so can also be called alone to redraw the
 * result area. Font, text colour and fill colour live on the canvas and carry over from one call
 * to the next, so the order of the setters matters.
 */
#include "windows/evaluation/eval_layout.h"

#include <QString>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "platform/canvas.h"
#include "present/plot/bevel.h"
#include "present/plot/graph_frame.h"
#include "present/plot/palette.h"

namespace windows::evaluation {

namespace {

using present::plot::q;

using present::plot::rgb::white;
using present::plot::rgb::black;
using present::plot::rgb::gray;
using present::plot::rgb::blue;

// Counted in CP932 bytes, not characters: 31 full-width characters fill it, or 62 half-width ones.
constexpr int kTitleBytes = 62;

// Trimming comes before the cut, so the blanks it removes use up none of the limit; the prefix is
// not counted in it either.
QString axisTitle(const char* prefix, const std::string& title)
{
    return QString::fromUtf8(prefix) + q(cp932::leftBytes(numeric::trim(title), kTitleBytes));
}

struct PanelLabel {
    double y;
    const char* text;
    bool xRow;  // X rows blue, Y rows black
};
// The scale labels beside the boxes of the difference plot; the residual
// plot's stand 376 pixels lower.
constexpr PanelLabel kPanelLabels[] = {
    {66, "最小値(X)：", true},     {114, "目盛間隔(X)：", true}, {162, "分割数(X)：", true},
    {210, "目盛間隔(Y)：", false}, {258, "分割数(Y)：", false},
};
// Example: the minimum label at 66 is repeated at 66 + 376 = 442.
constexpr double kResidualLabelShift = 376;
constexpr double kPanelLabelX = 430;

struct ResultLabel {
    double y;
    const char* text;
};
constexpr ResultLabel kResultLabels[] = {
    {565, "BOOTSTRAP Replications ： "},
    {586, "BOOTSTRAP estimates for slope (傾き：b')"},
    {602, "  95% Confidence interval : "},
    {618, "  S.E. ： "},
    {634, "BOOTSTRAP estimates for intercept (切片：ａ')"},
    {650, "  95% Confidence interval : "},
    {666, "  S.E. ： "},
};
constexpr double kResultLabelX = 535;

struct Panel {
    double x1, y1, x2, y2;
};
// The second panel holds the result labels, whose rows run from 565 to 666; keep the two tables in
// step.
constexpr Panel kPanels[] = {{23, 624, 421, 685}, {519, 555, 991, 685}};

// Verdict text and the area that blanks it, relative to the slope verdict's top.
constexpr double kVerdictX = 780;
// Equals the distance between the slope and intercept label groups (586 to 634), so each verdict
// keeps the same place within its group.
constexpr double kInterceptBelow = 48;
constexpr double kBlankX1 = 769, kBlankX2 = 979, kBlankAbove = 1, kBlankBelow = 15;

}  // namespace

// The fill wipes whatever the panel held and must come first: the inner outline lies on the edge
// of the filled area.
void drawEvalPanel(platform::Canvas& c, double x1, double y1, double x2, double y2)
{
    const platform::Colour back = present::plot::windowColour();
    c.setFillColour(back);
    c.setForeColour(back);
    c.fillBox(x1 + 1, y1 + 1, x2 - 1, y2 - 1, back, back);
    present::plot::sunkenBox(c, x1, y1, x2, y2, gray(), white());
    present::plot::sunkenBox(c, x1 + 1, y1 + 1, x2 - 1, y2 - 1, gray(), white());
}

void drawEvalResultLabels(platform::Canvas& c)
{
    c.setFont(present::plot::mincho(), 16);
    c.setTextColour(black());
    for (const ResultLabel& l : kResultLabels) c.text(kResultLabelX, l.y, QString::fromUtf8(l.text));
}

// Only the off branch blanks the areas; the on branch draws over what is there.
void drawEvalVerdicts(platform::Canvas& c, const std::string& slopeText, const std::string& interceptText, bool on,
                      double slopeY)
{
    const std::string* texts[] = {&slopeText, &interceptText};
    if (!on) {
        const platform::Colour back = present::plot::windowColour();
        c.setFillColour(back);
        c.setForeColour(back);
        for (int i = 0; i < 2; ++i) {
            // With the default top of 619 the blanked rows are 618 to 634 and 666 to 682, inside
            // the panel's bottom edge at 685.
            const double y = slopeY + i * kInterceptBelow;
            c.fillBox(kBlankX1, y - kBlankAbove, kBlankX2, y + kBlankBelow, back, back);
        }
        return;
    }
    // Only the size is set, so the typeface is the one already on the canvas; size 16 and black
    // are put back afterwards.
    c.setFontSize(14);
    for (int i = 0; i < 2; ++i) {
        const std::string& t = *texts[i];
        // The mark may stand anywhere in the text; a text without it, an empty one included,
        // counts as no error.
        const bool error = t.find("あり") != std::string::npos;
        present::plot::etchedText(c, kVerdictX, slopeY + i * kInterceptBelow, q(t), error ? blue() : gray(), white());
    }
    c.setFontSize(16);
    c.setTextColour(black());
}

void drawEvalLayout(platform::Canvas& c, const std::string& xTitle, const std::string& yTitle)
{
    present::plot::drawScatterHeading(c);

    c.setFont(present::plot::gothic(), 12);
    c.setTextColour(black());
    c.turnedText(994, 469, axisTitle("X : ", xTitle), black());
    c.text(591, 55, axisTitle("Y : ", yTitle));

    c.setFont(present::plot::mincho(), 12);
    for (double shift : {0.0, kResidualLabelShift})
        for (const PanelLabel& l : kPanelLabels) {
            c.setTextColour(l.xRow ? blue() : black());
            c.text(kPanelLabelX, l.y + shift, QString::fromUtf8(l.text));
        }

    c.setFont(present::plot::mincho(), 14);
    c.setTextColour(black());
    c.turnedText(3, 545, QStringLiteral("残差(標準化残差)"), black());

    c.setFont(present::plot::mincho(), 20, true, true);
    present::plot::etchedText(c, 645, 12, QStringLiteral("File："), gray(), present::plot::rgb::silver());
    c.setBold(false);
    c.setItalic(false);

    c.setFont(present::plot::mincho(), 16);
    present::plot::etchedText(c, 10, 5, QStringLiteral("測定法の比較実験評価(定量検査の正確さ評価)：Bootstrap法"),
                              black(), white());

    // Panels go before the labels, since their fill would erase them.
    for (const Panel& p : kPanels) drawEvalPanel(c, p.x1, p.y1, p.x2, p.y2);
    drawEvalResultLabels(c);

    c.setFont(present::plot::mincho(), 12);
    present::plot::etchedText(c, 720, 539, QStringLiteral("直線関係式"), gray(), white());
    c.line(660, 544, 710, 544, present::plot::rgb::green(), platform::PenStyle::Solid);
    present::plot::etchedText(c, 880, 539, QStringLiteral("ﾌﾞｰﾄｽﾄﾗｯﾌﾟ･ｻﾝﾌﾟﾙ"), gray(), white());
    c.line(820, 544, 870, 544, gray(), platform::PenStyle::Dotted);

    // Leaves the canvas in the font that the verdicts, which choose no typeface, can build on.
    c.setFont(present::plot::mincho(), 16);
    c.setTextColour(black());
}

}  // namespace windows::evaluation

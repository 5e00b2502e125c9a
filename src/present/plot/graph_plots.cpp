/*
 * Draws what surrounds the scatter, difference and residual plots, and turns values into the tick
 * labels and figures printed there. Positions, fonts and sizes come from a row, so one routine
 * serves different layouts. Label texts are built first, by symmetricYTexts or linearXTexts for
 * instance, and then passed with a row and a division count to a label routine, which hands them
 * to drawTickLabels. Texts are matched to divisions by index alone, so both steps must use the
 * same division count. Fonts and colours set on the canvas remain set afterwards.
 */
#include <vector>
#include <cstdint>
#include "present/plot/graph_plots.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/number_format.h"
#include "present/plot/axes.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace present::plot {

using platform::Colour;
namespace pal = platform::pal;

namespace {

using present::plot::palette::black;

using present::plot::q;

// Carries only the box geometry for placing labels. The frame is off because drawPlotFrame and
// drawFrameLine draw it; the caller still has to set the divisions of its axis.
AxesStyle boxStyle(const PlotBox &b)
{
    AxesStyle s;
    s.left = b.left;
    s.top = b.top;
    s.right = b.right;
    s.bottom = b.bottom;
    s.drawFrame = false;
    return s;
}

}  // namespace

Colour plotBackground(int choice)
{
    switch (choice) {
    case 1: return Colour::rgb(236, 233, 216);
    case 2: return Colour::rgb(235, 235, 235);
    case 3: return present::plot::rgb::white();
    default: return windowColour();
    }
}

// Starts from the unflagged marker and changes only colours, so the rest of the style stays the
// same for both kinds of pair. For a flagged pair, choice 1 turns only the fill red, choice 3 the
// outline too.
MarkerStyle plotMarker(int plotColour, bool flagged)
{
    MarkerStyle m = windowMarker(plotColour);
    if (!flagged) return m;
    m.fill = present::plot::palette::red();
    if (plotColour != 1 && plotColour != 2) m.outline = present::plot::palette::red();
    return m;
}

// The sign is tested before the cast, since a negative count would become a huge index. With the
// default row, 2 decimals give 17, while -1 and 5 give 0.
double LabelRow::dropFor(int decimals) const
{
    return decimals >= 0 && decimals < int(drop.size()) ? drop[size_t(decimals)] : 0;
}

void drawPlotFrame(platform::Canvas &c, const PlotBox &b, Colour background, int rings)
{
    // The fill comes first because it covers the whole area, rings included: for the scatter box
    // with 2 rings, (588,68) to (992,472). It would erase plot contents, so the frame has to be
    // drawn before them.
    c.fillBox(b.left - rings, b.top - rings, b.right + rings, b.bottom + rings, background, background);
    bevelRings(c, b.left, b.top, b.right, b.bottom, rings, present::plot::palette::silver(),
               present::plot::palette::white());
    drawFrameLine(c, b);
}

void drawFrameLine(platform::Canvas &c, const PlotBox &b) { c.box(b.left, b.top, b.right, b.bottom, black()); }

// The clip stays on after the call, so it must be lifted before labels or titles outside the box
// are drawn. For the scatter box it runs from (591,71) to (989,469).
void clipInside(platform::Canvas &c, const PlotBox &b)
{
    const Rect r = b.inside();
    c.clipTo(r.x1, r.y1, r.x2, r.y2);
}

// The canvas's fore and fill colours are left at the face colour, so later drawing that relies on
// them must set its own.
void clearToFace(platform::Canvas &c, const Rect &r)
{
    c.setForeColour(windowColour());
    c.setFillColour(windowColour());
    c.fillBox(r.x1, r.y1, r.x2, r.y2, windowColour(), windowColour());
}

void drawXLabels(platform::Canvas &c, const PlotBox &box, const LabelRow &row, int divisions,
                 const std::vector<QString> &texts, int decimals)
{
    if (divisions < 4 || divisions > 10) return;
    AxesStyle s = boxStyle(box);
    s.xDivisions = divisions;
    TickLabelStyle l;
    l.face = row.face;
    l.size = row.size;
    l.colour = black();
    l.dx = row.xDx;
    // A turned label reads upward from its anchor, so a longer number has to start lower to stay
    // below the box. With the default row and 2 decimals that is 53 + 17 = 70 under the bottom
    // edge.
    l.dy = row.xDy + row.dropFor(decimals);
    l.turned = true;
    drawTickLabels(c, s, Axis::X, l, texts);
}

// ------------------------------------------------------------------ scatter

const ScatterRow kGraphScatter = [] {
    ScatterRow r;
    r.box = {590, 70, 990, 470};
    r.xTitleAt = {994, 469};
    r.yTitleAt = {591, 55};
    r.xTitleErase = {994, 450, 1004, 469};
    r.yTitleErase = {591, 55, 611, 66};
    r.legendCentre = {560, 680};
    r.legendTextAt = {600, 675};
    // Starts left of the ellipse, whose edge lies at 560 - 30 = 530, and takes in the text
    // position at 600, so one fill serves mark and text.
    r.legendErase = {525, 672, 713, 688};
    return r;
}();

void drawEllipseLegend(platform::Canvas &c, const ScatterRow &row, bool shown)
{
    if (!shown) {
        clearToFace(c, row.legendErase);
        return;
    }
    // Set before the circle so that its inside is not painted over; the style stays transparent
    // afterwards.
    c.setFillStyle(platform::FillStyle::Transparent);
    c.circle(row.legendCentre.x(), row.legendCentre.y(), row.legendRadius, present::plot::palette::teal(),
             row.legendAspect);
    c.setFont(row.legendFace, row.legendSize);
    etchedText(c, row.legendTextAt.x(), row.legendTextAt.y(), QStringLiteral("ﾏﾊﾗﾉﾋﾞｽ95%信頼楕円"),
               present::plot::palette::gray(), present::plot::palette::white());
}

void drawScatterTitles(platform::Canvas &c, const ScatterRow &row, const std::string &xTitle,
                       const std::string &yTitle, bool duplicates)
{
    c.setFont(row.titleFace, row.titleSize);
    c.setTextColour(black());
    // Both strips are cleared before either title is drawn, since otherwise a new "X1: " would
    // land on an old "X : ".
    clearToFace(c, row.xTitleErase);
    clearToFace(c, row.yTitleErase);
    const std::string x = axisTitle(duplicates ? "X1: " : "X : ", xTitle, row.titleBytes);
    const std::string y = axisTitle(duplicates ? "X2: " : "Y : ", yTitle, row.titleBytes);
    c.turnedText(row.xTitleAt.x(), row.xTitleAt.y(), q(x), black());
    c.text(row.yTitleAt.x(), row.yTitleAt.y(), q(y));
}

void drawScatterLabels(platform::Canvas &c, const ScatterRow &row, int divisions, const std::vector<QString> &xTexts,
                       const std::vector<QString> &yTexts, int decimals)
{
    // Repeats the range test of drawXLabels, which would only skip the X labels and let the Y
    // labels be drawn alone. The decimals shift only the turned X labels; level text needs no such
    // drop.
    if (divisions < 4 || divisions > 10) return;
    drawXLabels(c, row.box, row.labels, divisions, xTexts, decimals);
    AxesStyle s = boxStyle(row.box);
    s.yDivisions = divisions;
    TickLabelStyle l;
    l.face = row.labels.face;
    l.size = row.labels.size;
    l.colour = black();
    l.dx = row.labels.yDx;
    l.dy = row.labels.yDy;
    drawTickLabels(c, s, Axis::Y, l, yTexts);
}

// ------------------------------------------------------ difference, residual

namespace {

// Leaves captionsAt at the origin, so this row is not one for drawResidualCaptions.
SymmetricRow differenceRow()
{
    SymmetricRow r;
    r.box = {100, 155, 420, 295};
    SymmetricTexts &t = r.texts;
    t.axisTitleAt = {3, 260};
    t.axisTitleDuplicatesAt = {3, 265};
    t.titleAt = {20, 50};
    // With the step of 17 the S, V and sigma lines fall at y 87, 104 and 121. The two "E" marks
    // sit 3 pixels lower than their lines and the hat 3 higher, so moving the figures means moving
    // the marks too.
    t.figuresAt = {44, 70};
    t.sMarkAt = {134, 90};
    t.vMarkAt = {120, 107};
    t.hatAt = {156, 118};
    t.legendMarkerAt = {30, 350};
    t.legendTextAt = {40, 345};
    return r;
}

// Leaves the figure, mark and outlier legend positions at the origin, so only the residual texts
// can be drawn from this row.
SymmetricRow residualRow()
{
    SymmetricRow r;
    r.box = {100, 490, 420, 630};
    SymmetricTexts &t = r.texts;
    t.axisTitleAt = t.axisTitleDuplicatesAt = {3, 615};
    t.titleAt = {20, 465};
    t.captionsAt = {QPointF(430, 498), QPointF(430, 546), QPointF(430, 594)};
    return r;
}

}  // namespace

// Both rows are filled while the program starts, so a static initialiser in another source file
// must not read them.
const SymmetricRow kGraphDifference = differenceRow();
const SymmetricRow kGraphResidual = residualRow();

std::vector<QString> symmetricYTexts(double interval, int divisions, int decimals)
{
    std::vector<QString> texts;
    if (divisions <= 0) return texts;
    texts.reserve(size_t(2 * divisions + 1));
    for (int k = -divisions; k <= divisions; ++k) {
        // Each level is multiplied out from zero rather than added up, so rounding errors do not
        // build up and both halves mirror each other. Interval 0.5 with 4 divisions gives 9
        // values, -2 at index 0, 0 at index 4 and 2 at index 8.
        const double v = k == 0 ? 0.0 : (k > 0 ? 0 + interval * k : 0 - interval * -k);
        const auto t = numeric::formatY(v, decimals);
        // A value that cannot be formatted still takes its place as an empty text, which keeps
        // index k + divisions pointing at level k.
        texts.push_back(t ? q(*t) : QString());
    }
    return texts;
}

std::vector<QString> linearXTexts(double min, double step, int divisions, int decimals)
{
    std::vector<QString> texts;
    // A negative count is treated as 0 and yields the minimum alone, whereas symmetricYTexts
    // returns nothing. Minimum 10, step 2.5 and 4 divisions give 10, 12.5, 15, 17.5 and 20.
    for (int k = 0; k <= std::max(0, divisions); ++k) {
        const auto t = numeric::formatX(k == 0 ? min : min + step * k, decimals);
        texts.push_back(t ? q(*t) : QString());
    }
    return texts;
}

bool levelLabelled(LevelLabels set, int divisions, int k)
{
    if (divisions != 4 && divisions != 6 && divisions != 8 && divisions != 10) return false;
    // Working on the distance from zero gives both halves the same labels. Page1 with 10 divisions
    // takes 0, 4 and 8 on either side but leaves the ends bare, as 10 % 4 is 2.
    const int a = std::abs(k);
    if (a > divisions) return false;
    switch (set) {
    case LevelLabels::ByStep: return divisions <= 6 || a % 2 == 0;
    case LevelLabels::Page1:
        if (divisions == 4) return true;
        return divisions == 10 ? a % 4 == 0 : a % 2 == 0;
    case LevelLabels::Page6Full: return divisions <= 6 ? a % 2 == 0 : a % 4 == 0;
    case LevelLabels::Page6Half: return a == 0 || a == divisions;
    case LevelLabels::Page6Other: return a == 0 || (a == divisions && divisions != 10);
    }
    return false;
}

void drawSymmetricYLabels(platform::Canvas &c, const SymmetricRow &row, int divisions,
                          const std::vector<QString> &texts, std::optional<std::array<int, 4>> every)
{
    if (divisions != 4 && divisions != 6 && divisions != 8 && divisions != 10) return;
    AxesStyle s = boxStyle(row.box);
    s.yDivisions = 2 * divisions;
    TickLabelStyle l;
    l.face = row.labels.face;
    l.size = row.labels.size;
    l.colour = black();
    // divisions / 2 - 2 maps 4, 6, 8 and 10 to indexes 0 to 3, which holds only because other
    // counts have returned above. Counting starts at the bottom level, and with a step of 2 zero
    // is still labelled because its index, divisions, is even.
    l.every = every ? (*every)[size_t(divisions / 2 - 2)] : divisions >= 8 ? 2 : 1;
    l.dx = row.labels.yDx;
    l.dy = row.labels.yDy;
    if (row.labelSet == LevelLabels::ByStep) {
        drawTickLabels(c, s, Axis::Y, l, texts);
        return;
    }
    std::vector<QString> shown(texts);
    // Index j stands for level j - divisions. Unwanted texts are blanked, not removed, because
    // removal would shift the later ones to wrong heights; the step is then 1, so `every` has no
    // effect here.
    for (std::size_t j = 0; j < shown.size(); ++j)
        if (!levelLabelled(row.labelSet, divisions, int(j) - divisions)) shown[j].clear();
    l.every = 1;
    drawTickLabels(c, s, Axis::Y, l, shown);
}

// ---------------------------------------------------------------- texts

namespace {

// Only a point in first place is matched: ".6667" becomes "0.6667", while an empty text or one
// that begins with a sign is returned unchanged.
std::string leadingZero(std::string t)
{
    if (!t.empty() && t.front() == '.') t.insert(t.begin(), '0');
    return t;
}

}  // namespace

std::string figureText(double v) { return leadingZero(numeric::numberText(v)); }

std::string figureText(const stats::ShownFigure &f)
{
    // At four decimals the number text drops trailing zeros (0.025, 1);
    // beyond them the last zero is the second digit shown.
    constexpr int kPlainPlaces = 4;
    return leadingZero(numeric::numberText(f.value, f.places > kPlainPlaces ? f.places : 0));
}

void drawMeanAbsDiffLine(platform::Canvas &c, const SymmetricRow &row, const stats::ShownFigure &meanAbsDiff)
{
    const SymmetricTexts &t = row.texts;
    c.setFont(t.face, t.textSize);
    c.setTextColour(black());
    c.text(t.figuresAt.x(), t.figuresAt.y(), t.figureCaptions[0] + q(figureText(meanAbsDiff)));
}

void drawPrecisionFigures(platform::Canvas &c, const SymmetricRow &row, const DifferenceFigures &f)
{
    const SymmetricTexts &t = row.texts;
    const double x = t.figuresAt.x(), y = t.figuresAt.y(), step = t.figureStep;
    // Puts the text size back after each mark, or the next figure line would come out in the
    // mark's size.
    auto mark = [&](QPointF at, double size, const QString &m) {
        c.setFontSize(size);
        c.text(at.x(), at.y(), m);
        c.setFontSize(t.textSize);
    };
    c.setFont(t.face, t.textSize);
    c.setTextColour(black());
    c.text(x, y + step, t.figureCaptions[1] + q(figureText(f.s)));
    mark(t.sMarkAt, t.markSize, QStringLiteral("E"));
    c.text(x, y + 2 * step, t.figureCaptions[2] + q(figureText(f.v)));
    mark(t.vMarkAt, t.markSize, QStringLiteral("E"));
    // Stays in force through the hat so that it matches its sigma; black is restored afterwards
    // for later text.
    c.setTextColour(t.sigmaColour);
    c.text(x, y + 3 * step, t.figureCaptions[3] + q(figureText(f.sigma)));
    mark(t.hatAt, t.hatSize, QStringLiteral("^"));
    c.setTextColour(black());
}

void drawOutlierLegend(platform::Canvas &c, const SymmetricRow &row)
{
    const SymmetricTexts &t = row.texts;
    c.fillCircle(t.legendMarkerAt.x(), t.legendMarkerAt.y(), t.legendRadius, t.legendOutline,
                 present::plot::palette::red());
    c.setFont(t.face, t.legendSize);
    c.setTextColour(black());
    c.text(t.legendTextAt.x(), t.legendTextAt.y(), QStringLiteral("外れ値"));
}

void drawResidualCaptions(platform::Canvas &c, const SymmetricRow &row, double sizeAfter)
{
    const SymmetricTexts &t = row.texts;
    c.setFont(t.face, t.captionSize);
    c.setTextColour(black());
    const QString captions[3] = {QStringLiteral("残差の最大値(Y)："), QStringLiteral("目盛間隔(Y)："),
                                 QStringLiteral("分割数(Y)：")};
    // Captions are matched to captionsAt by index, so the order here must follow the boxes from
    // top to bottom.
    for (size_t k = 0; k < 3; ++k) c.text(t.captionsAt[k].x(), t.captionsAt[k].y(), captions[k]);
    c.setFontSize(sizeAfter);
}

}  // namespace present::plot

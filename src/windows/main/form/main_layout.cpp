// The fixed frame of the main window, painted straight onto its surface: the
// logo, the panels, the table and result frames with their labels, the
// parameter labels, the empty monitor, the update hint and the help marks.
#include <algorithm>
#include <array>
#include <cstring>
#include <span>
#include <string>
#include <tuple>

#include "windows/main/form/main_layout.h"

#include "windows/main/form/main_form.h"
#include "present/progress_panel.h"
#include "present/plot/calc_text.h"
#include "present/plot/bevel.h"
#include "present/plot/update_hint.h"
#include "present/plot/monitor_plot.h"
#include "present/plot/palette.h"
#include "platform/surface_changes.h"

namespace windows::main::form {

using present::drawIdlePanels;

using platform::Colour;
namespace pal = platform::pal;

namespace {

using present::plot::palette::white;
using present::plot::palette::gray;
using present::plot::palette::silver;
using present::plot::palette::black;

// The large panel the tables, results, parameters and monitor lie in.
const QRect kResultPanel(QPoint(300, 65), QPoint(1007, 692));

QString blanks(int n) { return QString(n, QLatin1Char(' ')); }
QString wideBlanks(int n) { return QString(n, QChar(0x3000)); }

// The result labels: each "=" falls into the 53rd half-width cell, where the
// values painted after it line up.
struct ResultLabel {
    QString text;
    bool blue;
};

std::vector<ResultLabel> resultLabels()
{
    const QString eq = QStringLiteral("=");
    return {
        {QStringLiteral("標本数") + blanks(43) + "N" + blanks(2) + eq + blanks(1), false},
        {QStringLiteral("平均値(X-axis)") + blanks(30) + "MEAN_X" + blanks(2) + eq + wideBlanks(1), false},
        {QStringLiteral("平均値(Y-axis)") + blanks(30) + "MEAN_Y" + blanks(2) + eq + wideBlanks(1), false},
        {QStringLiteral("相関係数(pearson correlation coefficient)") + blanks(8) + "r" + blanks(2) + eq + blanks(2),
         true},
        {QStringLiteral("Spearman順位相関係数") + wideBlanks(6) + blanks(16) + "rs" + blanks(2) + eq + blanks(2),
         false},
        {QStringLiteral("直線回帰式(linear regression)") + blanks(3) + wideBlanks(2) + blanks(13) + "y" + blanks(2) +
             eq + blanks(1),
         false},
        {QStringLiteral("直線回帰式の残差標準偏差") + blanks(23) + "Syx" + blanks(2) + eq + blanks(5), false},
        {QStringLiteral("直線関係式(linear structural relationship)") + blanks(7) + "y'" + blanks(1) + eq + blanks(5),
         false},
        {QStringLiteral("直線関係式の残差標準偏差") + blanks(23) + "Syx'" + blanks(1) + eq + blanks(5), false},
    };
}

// Text drawn over itself thickens its smoothed edges; the logo and the file
// label stand outside every cleared panel, so their own place is cleared
// first and a repeated layout looks exactly like the first.
void clearBehind(platform::Canvas& c, double x, double y, const QString& text, double shadow)
{
    const double size = c.state().font.size;
    const Colour bg = present::plot::windowColour();
    c.fillBox(x, y, x + c.textWidth(text) + size / 3 + shadow, y + c.textHeight(text) + shadow, bg, bg);
}

void fileLabelAndLogo(platform::Canvas& c)
{
    c.setFont(present::plot::mincho(), 22, true, true);
    clearBehind(c, 292, 12, QStringLiteral("File"), 1);
    c.setFont(present::plot::mincho(), 22, true, false);
    clearBehind(c, 283, 14, blanks(5) + QStringLiteral("："), 1);
    c.setFont(present::plot::mincho(), 38, true, true);
    clearBehind(c, 8, 1, QStringLiteral("KORVEL"), 3);

    c.setFont(present::plot::mincho(), 22, true, true);
    present::plot::etchedText(c, 292, 12, QStringLiteral("File"), gray(), silver());
    c.setFont(present::plot::mincho(), 22, true, false);
    present::plot::etchedText(c, 283, 14, blanks(5) + QStringLiteral("："), gray(), silver());

    c.setFont(present::plot::mincho(), 38, true, true);
    const QString logo = QStringLiteral("KORVEL");
    c.setTextColour(white());
    c.text(8, 1, logo);
    c.setTextColour(silver());
    c.text(11, 4, logo);
    c.setTextColour(gray());
    c.text(10, 3, logo);
}

void statisticsTable(platform::Canvas& c)
{
    const int columns[] = {405, 475, 595, 715, 835};
    // White copies first, then the gray lines over them.
    c.box(321, 92, 961, 159, white());
    c.line(320, 117, 960, 117, white());
    for (int x : columns) c.line(x + 1, 91, x + 1, 158, white());
    c.box(320, 91, 960, 158, gray());
    c.line(320, 116, 960, 116, gray());
    for (int x : columns) c.line(x, 91, x, 158, gray());

    present::plot::drawSampleHeading(c);
    c.text(320, 120, blanks(2) + "X-axis" + blanks(3));
    c.text(320, 139, blanks(2) + "Y-axis" + blanks(3));
}

void resultsPanel(platform::Canvas& c)
{
    present::plot::sunkenBox(c, 320, 165, 720, 192);
    c.setFont(present::plot::mincho(), 16);
    present::plot::etchedText(c, 340, 172, QStringLiteral("相関分析 ( Correlation and Regression line )"), black());

    // Nine rows, the last 33 pixels high; white copies first.
    c.box(321, 201, 961, 474, white());
    c.line(631, 200, 631, 473, white());
    for (int i = 1; i <= 8; ++i) c.line(320, 30 * i + 201, 960, 30 * i + 201, white());
    c.box(320, 200, 960, 473, gray());
    for (int i = 1; i <= 8; ++i) c.line(320, 30 * i + 200, 960, 30 * i + 200, gray());
    c.line(630, 200, 630, 473, gray());

    c.setFont(present::plot::mincho(), 14);
    const auto labels = resultLabels();
    for (size_t k = 0; k < labels.size(); ++k) {
        c.setTextColour(labels[k].blue ? present::plot::rgb::blue() : black());
        c.text(330, 210 + 30 * double(k), labels[k].text);
    }
}

void parameterLabels(platform::Canvas& c)
{
    present::plot::sunkenBox(c, 320, 485, 438, 506);
    c.setFont(present::plot::mincho(), 18);
    present::plot::etchedText(c, 340, 488, QStringLiteral("Parameter"), black());
    present::plot::sunkenBox(c, 442, 485, 727, 506);
    c.setFont(present::plot::mincho(), 14);
    present::plot::etchedText(c, 448, 490, QStringLiteral("パラメータを設定後､GRAPHボタンをどうぞ。"), gray());

    struct Label {
        const char* text;
        double size, x, y;
    };
    static const Label labels[] = {
        {"X-axis ：", 16, 325, 516},  {"最 小 値：", 14, 325, 541},       {"目盛間隔：", 14, 325, 565},
        {"最 大 値：", 14, 325, 589}, {"数値軸の分割数：", 14, 325, 614}, {"目盛の少数点以下の桁数：", 14, 325, 641},
        {"Y-axis ：", 16, 540, 516},  {"最 小 値：", 14, 540, 541},       {"目盛間隔：", 14, 540, 565},
        {"最 大 値：", 14, 540, 589},
    };
    for (const Label& l : labels) {
        c.setFont(present::plot::mincho(), l.size);
        present::plot::etchedText(c, l.x, l.y, QString::fromUtf8(l.text), black());
    }
}

}  // namespace

std::vector<QString> resultLabelTexts()
{
    std::vector<QString> v;
    for (const auto& l : resultLabels()) v.push_back(l.text);
    return v;
}

void drawMainLayout(platform::Canvas& c)
{
    const Colour bg = present::plot::windowColour();
    fileLabelAndLogo(c);

    // The large panel first: it wipes every result painted inside it.
    present::plot::sunkenPanel(c, kResultPanel.left(), kResultPanel.top(), kResultPanel.right(),
                               kResultPanel.bottom(), bg);
    drawIdlePanels(c);

    statisticsTable(c);
    resultsPanel(c);
    parameterLabels(c);
    present::plot::drawEmptyMonitor(c);

    present::plot::drawUpdateHint(c);
    present::plot::drawHelpMarks(c);

    // What callers that draw afterwards find.
    c.setForeColour(bg);
    c.setFillColour(bg);
    c.setFont(present::plot::mincho(), 16);
    c.setTextColour(gray());
}

void DRAW_UPDATE_HINT(MainForm& m)
{
    present::plot::drawUpdateHint(m.canvas());
    m.markDirty();
}

void DRAW_HELP_MARKS(MainForm& m)
{
    present::plot::drawHelpMarks(m.canvas());
    m.markDirty();
}

void SAKUZU_LOGO(MainForm& m) { fileLabelAndLogo(m.canvas()); }

namespace {

// The areas the layout fills whole in one opaque colour before it draws in
// them (the progress panels and the large panel): whatever stood there,
// it leaves the same pixels in them.
std::array<QRect, 3> areasPaintedWhole()
{
    const auto panels = present::progressPanelAreas();
    return {panels[0], panels[1], kResultPanel};
}

// True when `a` and `b` hold the same pixels in `parts`, each compared row
// by row as it lies in memory.
bool alikeIn(const QImage& a, const QImage& b, std::span<const QRect> parts)
{
    if (a.isNull() || a.size() != b.size() || a.format() != b.format() || a.depth() != 32) return false;
    const auto part = [](const QImage& img, const QRect& r) {
        return QImage(img.constScanLine(r.top()) + r.left() * 4, r.width(), r.height(), img.bytesPerLine(),
                      img.format());
    };
    for (const QRect& r : parts)
        if (!platform::sameOutside(part(a, r), part(b, r), {})) return false;
    return true;
}

// The layouts kept at most: a command lays the window out from one or two
// canvas states (OPEN from what the last calculation left, its calculation
// from what OPEN left), and TIMER1's idle panels, drawn when they come due,
// leave a third.
constexpr size_t kDrawingsKept = 3;

// Writes `d.drawn` where the surface differs from it, telling the window
// where it wrote.
void putBack(QImage& surface, const KeptLayout::Drawing& d)
{
    const size_t stride = size_t(surface.bytesPerLine());
    const QRect all = surface.rect();
    uchar* bits = nullptr;
    for (const QRect& where : d.drawnWhere) {
        const QRect r = where & all;
        const size_t offset = size_t(r.left()) * 4, length = size_t(r.width()) * 4;
        int bandTop = -1;
        const auto tell = [&](int bottom) {
            if (bandTop >= 0)
                platform::writes::reach(surface.cacheKey(),
                                        QRect(r.left(), bandTop, r.width(), bottom - bandTop + 1));
            bandTop = -1;
        };
        for (int y = r.top(); y <= r.bottom(); ++y) {
            const uchar* from = d.drawn.constScanLine(y) + offset;
            if (std::memcmp(surface.constScanLine(y) + offset, from, length) == 0) {
                tell(y - 1);
                continue;
            }
            if (!bits) {
                const qint64 key = surface.cacheKey();
                bits = surface.bits();
                platform::writes::begun(key, surface.cacheKey());
            }
            std::memcpy(bits + size_t(y) * stride + offset, from, length);
            if (bandTop < 0) bandTop = y;
        }
        tell(r.bottom());
    }
}

// The layout, drawn or put back. Every pixel the layout draws depends only
// on the pixel it draws over and on the canvas state, and in the areas it
// paints whole not even on that pixel; the pixels it cannot reach it leaves
// as they are: over a surface that is the one a kept drawing was made over
// where the layout reaches outside those areas, from the same state, the
// layout gives that drawing's pixels and state, which are put back instead
// of drawn again. So a command's second layout, with only its progress shown
// in between, puts back the first, and so does the next OPEN, whatever the
// last calculation showed in the large panel.
void drawOrPutBackLayout(MainForm& m)
{
    platform::SurfaceCanvas& c = m.canvas();
    c.flush();
    QImage& surface = m.surface();
    std::vector<KeptLayout::Drawing>& kept = m.keptLayout.drawings;
    const platform::DrawState before = c.state();
    // Under a clip the areas would not be painted whole; a painter of
    // another canvas at work would paint into the copies kept.
    const bool plain = !before.world && !before.viewport && !surface.paintingActive();
    const auto whole = areasPaintedWhole();
    if (plain) {
        for (auto d = kept.begin(); d != kept.end(); ++d) {
            if (!platform::sameState(before, d->stateBefore) || !alikeIn(surface, d->drawnOver, d->drawnOutside))
                continue;
            putBack(surface, *d);
            c.restoreState(d->stateAfter);
            std::rotate(kept.begin(), d, d + 1);
            return;
        }
    }
    KeptLayout::Drawing d;
    if (plain) {
        d.drawnOver = surface;  // shared until the drawing writes
        d.stateBefore = before;
    }
    // Every pixel the layout can reach: outside the areas it paints whole
    // and those, the pixels it leaves as they are.
    QRegion reach;
    {
        struct Noting {
            platform::SurfaceCanvas& c;
            ~Noting() { c.noteReach(nullptr); }
        } noting{c};
        platform::SurfaceCanvas::Hold hold(c);
        c.noteReach(&reach);
        drawMainLayout(c);
    }
    ++m.keptLayout.drawnCount;
    if (!plain) return;
    d.drawn = surface.copy();
    d.stateAfter = c.state();
    QImage over = d.drawnOver.copy();
    QRegion where = platform::takeSurfaceChanges(d.drawn, over);
    QRegion outside = reach & surface.rect();
    for (const QRect& r : whole) {
        where += r & surface.rect();
        outside -= r;
    }
    d.drawnWhere.assign(where.begin(), where.end());
    d.drawnOutside.assign(outside.begin(), outside.end());
    if (kept.size() >= kDrawingsKept) kept.pop_back();
    kept.insert(kept.begin(), std::move(d));
}

}  // namespace

void SAKUZU(MainForm& m, LayoutTitles titles)
{
    drawOrPutBackLayout(m);
    m.monitorTitles.reset();
    m.setProperty("korvelBlocksShown", 0);
    if (titles == LayoutTitles::Default) {
        // The headings over the list show the titles in force from now on.
        for (const auto& [box, heading, title] : {std::tuple{"EDIT6", "EDIT9", "X-axis"},
                                                  std::tuple{"EDIT11", "EDIT14", "Y-axis"}}) {
            m.setText(box, title);
            m.setText(heading, title);
        }
    }
    // The empty monitor has six divisions until the next redraw takes them
    // from the division box.
    m.s.mainGraph.AXIS_DIVISIONS = 6;
}

void CLEAR_MAIN_BOXES(MainForm& m)
{
    m.setText("EDIT1", "");
    m.setText("EDIT2", "");
    m.setText("EDIT3", "  No.");
    for (const char* n : {"EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15"})
        m.setText(n, "");
    m.s.mainGraph.scale.forgetValues();
    m.setText("EDIT9", "X-axis");
    m.setText("EDIT14", "Y-axis");
    // No division count goes with blank scale boxes: until a calculation
    // scales the data, the scale check would write numbers into them.
    m.control("COMBO1").setIndex(-1);
}

void LOCK_MAIN_BOXES(MainForm& m)
{
    for (const char* n : {"EDIT34", "EDIT6", "EDIT7", "EDIT8", "EDIT10", "EDIT11", "EDIT12", "EDIT13", "EDIT15",
                          "COMBO1", "BUTTON4", "BUTTON6"})
        m.control(n).setEnabled(false);
}

}  // namespace windows::main::form

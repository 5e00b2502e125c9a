#include "present/hover.h"

#include <QPoint>

#include <algorithm>

#include "present/help_topics.h"
#include "present/main_window.h"
#include "present/plot/bevel.h"
#include "core/numeric/text.h"
#include "platform/canvas.h"
#include "platform/system.h"
#include "present/plot/palette.h"

namespace present {

namespace {

enum class HoverText { Topic, Pearson, Spearman };

// One hover area. Bounds are strict: a pointer on a bound is outside.
struct HoverArea {
    HoverWindow window;
    // The button whose current left and top the pop-up's corner is measured
    // from (null: none); with areaFollowsAnchor the area moves with it too.
    const char* anchor;
    bool areaFollowsAnchor;
    int x1, y1, x2, y2;  // client pixels, exclusive
    int width;           // outer width of the pop-up
    // The pop-up's corner: from the main window's outer corner or from the
    // window's own, plus the anchor's left and top, plus (dx, dy).
    bool cornerFromMain;
    int dx, dy;
    HoverText text;
    int topic;  // HoverText::Topic
};

// Tested in this order; the first area that holds the pointer is taken.
const HoverArea kAreas[] = {
    // "？" of topic 1: the button grown by 5 pixels (32 x 27 button)
    {HoverWindow::Main, "BUTTON16", true, -5, -5, 32 + 5, 27 + 5, 280, true, -280, 27 + 3, HoverText::Topic, 1},
    {HoverWindow::Main, "BUTTON45", false, 739, 691, 789, 735, 204, true, 0, 0, HoverText::Topic, 2},
    // the painted "?" marks of the Pearson and Spearman lines
    {HoverWindow::Main, nullptr, false, 972, 295, 992, 315, 230, true, 982 - 230, 295, HoverText::Pearson, 0},
    {HoverWindow::Main, nullptr, false, 972, 325, 992, 345, 230, true, 982 - 230, 325 + 46, HoverText::Spearman, 0},
    // the graph window's pop-up stands where the main window is
    {HoverWindow::Graph, "BUTTON39", false, 635, 699, 677, 735, 385, true, -180, -3, HoverText::Topic, 3},
    {HoverWindow::Eval, "BUTTON44", false, 739, 699, 781, 735, 253, false, -180, -3, HoverText::Topic, 4},
};

// How each window paces its pointer moves (milliseconds) and what guards it.
struct HoverRule {
    HoverWindow window;
    int startPause;    // at every event
    int deadPause;     // the window is not open
    int bootPause;     // a bootstrap runs (bootGuard only)
    int outsidePause;  // before the pop-up is removed
    int createPause;   // before a new pop-up is shown
    bool bootGuard;    // no showing or removing while a bootstrap runs
};

const HoverRule kRules[] = {
    {HoverWindow::Main, 0, 0, 0, 0, 10, false},
    {HoverWindow::Graph, 0, 20, 0, 10, 0, false},
    {HoverWindow::Eval, 50, 50, 50, 10, 0, true},
};

constexpr int kAreaPause = 10;  // each event inside an area

// A pause also repaints every window; a pause of nothing must not.
void wait(int ms)
{
    if (ms > 0) platform::pause(ms);
}

const HoverRule& ruleOf(HoverWindow w)
{
    for (const HoverRule& r : kRules)
        if (r.window == w) return r;
    return kRules[0];
}

platform::FormWindow* windowOf(MainWindow& m, HoverWindow w)
{
    switch (w) {
    case HoverWindow::Graph: return m.s.windows.FORM2_OBJECT.data();
    case HoverWindow::Eval: return m.s.windows.FORM3_OBJECT.data();
    case HoverWindow::Main: break;
    }
    return &m;
}

QPoint anchorOf(platform::FormWindow& win, const HoverArea& a)
{
    return a.anchor ? win.control(a.anchor).widget()->pos() : QPoint();
}

bool contains(const HoverArea& a, QPoint anchor, double x, double y)
{
    const QPoint off = a.areaFollowsAnchor ? anchor : QPoint();
    return off.x() + a.x1 < x && x < off.x() + a.x2 && off.y() + a.y1 < y && y < off.y() + a.y2;
}

std::string textOf(MainWindow& m, const HoverArea& a)
{
    switch (a.text) {
    case HoverText::Pearson: return markVerdict("Pearson", m.s.calc.PEARSON_R, m.s.calc.PEARSON_SIGNIF).value_or("");
    case HoverText::Spearman:
        return markVerdict("Spearman", m.s.calc.SPEARMAN_RS, m.s.calc.SPEARMAN_SIGNIF).value_or("");
    case HoverText::Topic: break;
    }
    // The caption of topic 1 ends in a blank that the pop-up leaves out.
    return "説明：" + numeric::trimRight(helpTopicCaption(a.topic));
}

void showHoverPopup(MainWindow& m, platform::FormWindow& win, const HoverArea& a, QPoint anchor,
                    const HoverRule& rule)
{
    wait(kAreaPause);
    // A shown pop-up keeps its place and text, even one made for another area.
    if (m.s.windows.FORM11_OBJECT) return;

    auto* p = new HoverPopup(m, a.width);
    m.s.windows.FORM11_OBJECT = p;
    const QWidget& base = a.cornerFromMain ? static_cast<QWidget&>(m) : static_cast<QWidget&>(win);
    QPoint corner = base.frameGeometry().topLeft() + anchor + QPoint(a.dx, a.dy);
    // A window dragged partly off the screen would put the corner outside the
    // screen's coordinates: keep the pop-up at the edge instead.
    corner.setX(std::clamp(corner.x(), 0, 32767));
    corner.setY(std::clamp(corner.y(), 0, 32767));
    p->move(corner);
    wait(rule.createPause);
    p->show();
    p->raise();

    p->blue = a.text == HoverText::Pearson;
    p->shownText = textOf(m, a);
    platform::SurfaceCanvas c(p->surface());
    drawHoverPopup(c, a.width, p->shownText, p->blue);
    c.flush();
    p->markDirty();
}

}  // namespace

HoverPopup::HoverPopup(MainWindow& m, int width) : platform::FormWindow(&m)
{
    setupForm(ui);
    // Clicks pass through to the window beneath: the pop-up can stand over
    // the button it explains (a window without a frame above its client), and
    // a click on that button must open its help at once, not be swallowed.
    setWindowFlags(Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint | Qt::WindowTransparentForInput);
    setAttribute(Qt::WA_ShowWithoutActivating);
    setClientSize(QSize(width, kHoverPopupHeight));
}

std::optional<std::string> markVerdict(const std::string& who, double coefficient, const std::string& label)
{
    if (!numeric::isBlank(label))
        return who +
               (label.find("N.S.") != std::string::npos ? "：相関があるとはいえません。" : "：相関があります。");
    if (coefficient == 0) return who + "：未計算です。";
    // A perfect correlation carries no significance label; either sign is one.
    if (coefficient == 1 || coefficient == -1) return who + "：相関があります。";
    return std::nullopt;
}

void drawHoverPopup(platform::Canvas& c, int width, const std::string& text, bool blue)
{
    const int w = width - 1, h = kHoverPopupHeight - 1;
    c.clear(present::plot::windowColour());
    // Raised double frame: light top and left, dark right and bottom.
    struct Ring {
        platform::Colour light, dark;
    };
    const Ring rings[] = {
        {platform::Colour::rgb(241, 239, 226), platform::Colour::rgb(113, 111, 100)},
        {present::plot::rgb::white(), platform::Colour::rgb(172, 168, 153)},
    };
    for (int i = 0; i < 2; ++i) {
        c.line(i, i, w - i, i, rings[i].light);
        c.line(i, i, i, h - i, rings[i].light);
        c.line(w - i, i, w - i, h - i, rings[i].dark);
        c.line(i, h - i, w - i, h - i, rings[i].dark);
    }
    if (text.empty()) return;
    c.setFont(present::plot::mincho(), 12);
    c.setTextColour(blue ? present::plot::rgb::blue() : present::plot::rgb::black());
    c.text(kHoverPopupFrame + 4, kHoverPopupFrame + 3, QString::fromStdString(text));
}

void unloadHoverPopup(MainWindow& m)
{
    if (!m.s.windows.FORM11_OBJECT) return;
    platform::FormWindow* p = m.s.windows.FORM11_OBJECT.data();
    m.s.windows.FORM11_OBJECT = nullptr;
    p->hide();
    delete p;
}

void hoverMove(MainWindow& m, HoverWindow which, double x, double y)
{
    const HoverRule& rule = ruleOf(which);
    wait(rule.startPause);
    platform::FormWindow* win = windowOf(m, which);
    if (!win) {
        wait(rule.deadPause);
        return;
    }
    if (rule.bootGuard && m.s.windows.FORM4_OBJECT) {
        wait(rule.bootPause);
        return;
    }
    for (const HoverArea& a : kAreas) {
        if (a.window != which) continue;
        const QPoint anchor = anchorOf(*win, a);
        if (contains(a, anchor, x, y)) {
            showHoverPopup(m, *win, a, anchor, rule);
            return;
        }
    }
    wait(rule.outsidePause);
    unloadHoverPopup(m);
    win->setTopMost(true);
}

void MAINFORM_MOUSEMOVE(MainWindow& m, double x, double y) { hoverMove(m, HoverWindow::Main, x, y); }
void FORM2_MOUSEMOVE(MainWindow& m, double x, double y) { hoverMove(m, HoverWindow::Graph, x, y); }
void FORM3_MOUSEMOVE(MainWindow& m, double x, double y) { hoverMove(m, HoverWindow::Eval, x, y); }

void MAINFORM_RESIZE(MainWindow& m) { unloadHoverPopup(m); }

}  // namespace present

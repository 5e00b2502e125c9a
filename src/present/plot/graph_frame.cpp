/*
 * Paints the unchanging parts of the graph window onto the canvas from small constant tables of
 * texts, pixel positions and colours. A full redraw goes through drawClearedGraphWindow, which
 * wipes the surface and then lays the frame and the scale headings on it, while the narrower
 * functions repaint single items. The canvas carries font, text colour and line width from one
 * call to the next, so a setting made once before a loop serves everything the loop draws.
 */
#include "present/plot/graph_frame.h"

#include "present/plot/bevel.h"
#include "present/plot/markers.h"
#include "present/plot/palette.h"

namespace present::plot {
namespace {

using platform::Colour;

using present::plot::rgb::white;
using present::plot::rgb::silver;
using present::plot::rgb::gray;
using present::plot::rgb::black;
using present::plot::rgb::blue;
using present::plot::rgb::red;

// Colours are kept as functions and called when the label is drawn, not when the table is built.
// The face is a reference, so the font name it is bound to must live as long as the table.
struct Label {
    const char* text;
    const QString& face;
    int size;
    bool italicBold;
    double x, y;  // the label; its light copy one pixel right and below
    Colour (*face_)();
    Colour (*light)();
};

// The guidance text must stay at index 0, because drawGuidanceLine picks it by that position. The
// last two entries name the sample lines of drawGraphFrame and start 10 pixels after their ends
// (780 and 925).
const Label kLabels[] = {
    {"* 上記のリストを参照して｢差のプロット｣のグラフの目盛りを調整して下さい", present::plot::mincho(), 13, false, 25,
     447, gray, white},
    {"File：", present::plot::mincho(), 20, true, 645, 12, gray, silver},
    {"直線回帰式", present::plot::gothic(), 12, false, 790, 675, gray, white},
    {"直線関係式", present::plot::gothic(), 12, false, 935, 675, gray, white},
};

// Held outside kLabels so that the loop in drawGraphFrame does not paint it on every fresh window.
const Label kReducedNote{"* 棄却前ボタン、または更新ボタンにより、外れ値棄却前のデータに初期化されます",
                         present::plot::mincho(),
                         12,
                         false,
                         8,
                         691,
                         gray,
                         white};

void drawLabel(platform::Canvas& c, const Label& l)
{
    c.setFont(l.face, l.size, l.italicBold, l.italicBold);
    etchedText(c, l.x, l.y, QString::fromUtf8(l.text), l.face_(), l.light());
}

// The blanked width is set by hand for each caption: a longer caption needs a larger blankRight,
// or the frame's top edge runs through its end.
struct OptionFrame {
    double x1, y1, x2, y2;  // the gray box; the white one lies one pixel right and below
    double blankRight;      // right edge of the blanked caption area
    const char* caption;
};

const OptionFrame kFrames[] = {
    {895, 532, 1000, 597, 993, "Graph backcolor"},
    {895, 607, 1000, 667, 963, "Plot color"},
};

struct Heading {
    const char* text;
    double x, y;
    Colour (*colour)();
};

// X headings in blue, Y headings in black, each 14 pixels above its box.
const Heading kHeadings[] = {
    {"最小値(X)：", 430, 82, blue},     {"目盛間隔(X)：", 430, 130, blue}, {"分割数(X)：", 430, 178, blue},
    {"目盛間隔(Y)：", 430, 226, black}, {"分割数(Y)：", 430, 274, black},
};

}  // namespace

void drawScatterHeading(platform::Canvas& c) { drawScatterHeading(c, black(), white()); }

void drawScatterHeading(platform::Canvas& c, platform::Colour face, platform::Colour light)
{
    c.setFont(present::plot::mincho(), 16);
    etchedText(c, 698, 40, QStringLiteral("*** Scatter Diagram ***"), face, light);
}

void drawGraphFrame(platform::Canvas& c)
{
    for (const Label& l : kLabels) drawLabel(c, l);
    drawScatterHeading(c);
    c.setBold(false);
    c.setItalic(false);
    c.setDrawWidth(1);
    c.line(730, 680, 780, 680, gray(), platform::PenStyle::Solid);
    c.line(875, 680, 925, 680, present::plot::rgb::green(), platform::PenStyle::Dotted);

    c.setFont(present::plot::mincho(), 12);
    for (const OptionFrame& f : kFrames) {
        // White goes first so that gray wins where the two outlines cross. The fill then cuts a
        // gap in both top edges, for the first frame x 900 to 993 and y 526 to 538, and the
        // caption goes into it at (903,526); filling later would wipe the text.
        c.box(f.x1 + 1, f.y1 + 1, f.x2 + 1, f.y2 + 1, white());
        c.box(f.x1, f.y1, f.x2, f.y2, gray());
        c.fillBox(f.x1 + 5, f.y1 - 6, f.blankRight, f.y1 + 6, windowColour(), windowColour());
        etchedText(c, f.x1 + 8, f.y1 - 6, QString::fromUtf8(f.caption), black(), white());
    }
    // The point samples beside the plot-colour buttons.
    const double sampleY[] = {623, 638, 654};
    // The samples come from windowMarker, the same source plotMarker uses, so they follow any
    // change to the points in the plots.
    for (int choice = 1; choice <= 3; ++choice) drawMarker(c, 935, sampleY[choice - 1], windowMarker(choice));
}

void drawClearedGraphWindow(platform::Canvas& c)
{
    c.clear(windowColour());
    drawGraphFrame(c);
    drawScaleHeadings(c);
}

void drawScaleHeadings(platform::Canvas& c)
{
    c.setFont(present::plot::mincho(), 12);
    for (const Heading& h : kHeadings) {
        // Plain text takes its colour from the canvas, unlike etchedText, so it is set anew for
        // each heading.
        c.setTextColour(h.colour());
        c.text(h.x, h.y, QString::fromUtf8(h.text));
    }
}

void drawPrecisionVerdict(platform::Canvas& c, bool reliable)
{
    // The two verdicts differ in text and length, so without this clearing the old one would show
    // through the new.
    c.clearArea(90, 136, 345, 150, windowColour());
    c.setFont(present::plot::gothic(), 12);
    if (reliable) etchedText(c, 100, 137, QStringLiteral(" ***  精密さは信頼できます！ ***"), blue(), white());
    else etchedText(c, 100, 137, QStringLiteral("***  精密さは信頼できません！ ***"), red(), white());
}

void drawPrecisionLegend(platform::Canvas& c, const PrecisionLegend& legend)
{
    drawPrecisionLabel(c, legend);
    drawPrecisionVerdictOf(c, legend);
}

// Tests only hasVerdict, so whoever fills the legend must keep it false while the mode is off.
// Without a verdict the strip is left as it stands, not blanked.
void drawPrecisionVerdictOf(platform::Canvas& c, const PrecisionLegend& legend)
{
    if (legend.hasVerdict) drawPrecisionVerdict(c, legend.reliable);
}

void drawGuidanceLine(platform::Canvas& c) { drawLabel(c, kLabels[0]); }

void drawReducedNote(platform::Canvas& c) { drawLabel(c, kReducedNote); }

void drawPrecisionLabel(platform::Canvas& c, const PrecisionLegend& legend)
{
    c.setDrawWidth(1);
    if (legend.modeOn) {
        sunkenBox(c, 353, 74, 422, 93, gray(), white());
        c.setFont(present::plot::gothic(), 14);
        etchedText(c, 356, 77, QStringLiteral("ＳＤw／２"), gray(), white());
    } else {
        // Covers the same rectangle as the sunken box above, so switching the mode off removes a
        // label drawn earlier.
        c.fillBox(353, 74, 422, 93, windowColour(), windowColour());
    }
}

}  // namespace present::plot

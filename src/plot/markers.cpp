#include "plot/markers.h"

#include <cmath>

namespace plot {

void drawMarker(plat::Canvas &c, double x, double y, const MarkerStyle &m)
{
    const double s = m.size;
    switch (m.kind) {
    case MarkerKind::None:
        return;
    case MarkerKind::Circle:
        c.fillCircle(x, y, s, m.outline, m.fill);
        return;
    case MarkerKind::Square:
        c.fillBox(x - s, y - s, x + s, y + s, m.outline, m.fill);
        return;
    case MarkerKind::Diamond:
    case MarkerKind::HatchedDiamond: {
        const double before = c.state().drawWidth;
        c.setDrawWidth(m.strokeWidth);
        if (m.kind == MarkerKind::Diamond) {
            // Rows from the top: 1, 3, 5, ... strokes wide; a stroke whose
            // ends meet is a single point.
            const int h = int(std::lround(s));
            for (int dy = -h; dy <= h; ++dy) {
                const double half = h - std::abs(dy);
                c.line(x - half, y + dy, x + half, y + dy, m.outline, plat::PenStyle::Solid);
            }
        } else {
            // Pairs of strokes from the left corner to the top and bottom
            // halves of the vertical axis, stepping one unit rightward.
            const int h = int(std::lround(s));
            for (int k = 0; k < 2 * h; ++k) {
                c.line(x - h + k, y, x, y - h + k, m.outline, plat::PenStyle::Solid);
                c.line(x - h + k, y, x, y + h - k, m.outline, plat::PenStyle::Solid);
            }
        }
        c.setDrawWidth(before);
        return;
    }
    }
}

void drawMarkers(plat::Canvas &c, std::span<const QPointF> centres, const MarkerStyle &m)
{
    if (m.kind == MarkerKind::Circle) {
        c.fillCircles(centres, m.size, m.outline, m.fill);
        return;
    }
    for (const QPointF &p : centres)
        drawMarker(c, p.x(), p.y(), m);
}

MarkerStyle windowMarker(int plotColour)
{
    using plat::Colour;
    namespace pal = plat::pal;
    switch (plotColour) {
    case 1: return {MarkerKind::Circle, 3, Colour::entry(pal::Black), Colour::entry(pal::Gray)};
    case 2: return {MarkerKind::Circle, 3, Colour::entry(pal::Black), Colour::entry(pal::White)};
    default: return {MarkerKind::Circle, 2, Colour::entry(pal::Black), Colour::entry(pal::Black)};
    }
}

MarkerStyle reportMarker(int choice, bool paper)
{
    using plat::Colour;
    namespace pal = plat::pal;
    const Colour black = Colour::entry(pal::Black);
    switch (choice) {
    case 1: return {MarkerKind::Circle, paper ? 25.0 : 2.0, black, black};
    case 2: return {MarkerKind::Square, paper ? 25.0 : 2.0, black, black};
    case 3:
        if (paper)
            return {MarkerKind::HatchedDiamond, 35, black, black};
        return {MarkerKind::Diamond, 3, black, black};
    case 4: return {MarkerKind::Circle, paper ? 30.0 : 3.0, black, Colour::entry(pal::White)};
    default: return {MarkerKind::None, 0, black, black};
    }
}

MarkerStyle asOutlier(MarkerStyle m)
{
    m.outline = m.fill = plat::Colour::entry(plat::pal::Red);
    return m;
}

}  // namespace plot

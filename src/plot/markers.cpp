#include "plot/markers.h"

#include <QImage>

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

namespace {

// Larger shapes are few on a page and drawn one by one.
constexpr double kLargestStamp = 40;

// Whether the canvas sets stamps down and the shape looks the same at every
// pixel it is drawn on.
bool stampable(const plat::Canvas &c, const MarkerStyle &m)
{
    if (!c.stampsPixels() || m.kind == MarkerKind::None)
        return false;
    // Square corners are centre +- size: only whole sizes keep the shape
    // the same at every pixel.
    const bool wholeSize = m.size == std::floor(m.size);
    const double width = std::max(c.state().drawWidth, m.strokeWidth);
    return wholeSize && m.size >= 0 && m.size <= kLargestStamp && width <= kLargestStamp;
}

}  // namespace

void drawMarkers(plat::Canvas &c, std::span<const QPointF> at, const MarkerStyle &m)
{
    if (at.empty() || m.kind == MarkerKind::None)
        return;
    if (!stampable(c, m)) {
        // Discs go to the canvas as one run (one record on a recorder).
        if (m.kind == MarkerKind::Circle) {
            c.fillCircles(at, m.size, m.outline, m.fill);
            return;
        }
        for (const QPointF &p : at)
            drawMarker(c, p.x(), p.y(), m);
        return;
    }
    // The shape once, on a transparent picture, in the canvas's pen and
    // palette, then set down at every point.
    const int reach = int(m.size) + int(std::ceil(std::max(c.state().drawWidth, m.strokeWidth))) + 2;
    QImage picture(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        plat::SurfaceCanvas shape(picture);
        shape.setDrawWidth(c.state().drawWidth);
        shape.setDrawStyle(c.state().drawStyle);
        for (int i = 0; i < 16; ++i)
            shape.setPaletteEntry(i, c.state().palette[size_t(i)]);
        drawMarker(shape, reach, reach, m);
    }
    c.stamp(picture, QPoint(reach, reach), at);
    // The current point where drawing the last marker leaves it.
    const QPointF p = at.back();
    const int h = int(std::lround(m.size));
    switch (m.kind) {
    case MarkerKind::Square: c.moveTo(p.x() + m.size, p.y() + m.size); break;
    case MarkerKind::Diamond: c.moveTo(p.x(), p.y() + h); break;
    case MarkerKind::HatchedDiamond:
        if (h > 0)  // no strokes, no move
            c.moveTo(p.x(), p.y() - h + 1);
        break;
    default: c.moveTo(p.x(), p.y()); break;
    }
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

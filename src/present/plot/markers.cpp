#include "present/plot/markers.h"

#include <QImage>

#include <cmath>
#include <unordered_set>
#include <vector>

#include "core/numeric/rounding.h"
#include "present/plot/palette.h"

namespace present::plot {

void drawMarker(platform::Canvas &c, double x, double y, const MarkerStyle &m)
{
    const double s = m.size;
    switch (m.kind) {
    case MarkerKind::None: return;
    case MarkerKind::Circle: c.fillCircle(x, y, s, m.outline, m.fill); return;
    case MarkerKind::Square: c.fillBox(x - s, y - s, x + s, y + s, m.outline, m.fill); return;
    case MarkerKind::StrokedDiamond: {
        const double before = c.state().drawWidth;
        c.setDrawWidth(m.strokeWidth);
        const int h = int(std::lround(s));
        c.line(x - h, y, x - h, y, m.outline, platform::PenStyle::Solid);
        for (int dx = 1 - h; dx < h; ++dx) {
            const double half = h - std::abs(dx);
            c.line(x + dx, y - half, x + dx, y + half, m.outline, platform::PenStyle::Solid);
        }
        // The right corner's stroke stops short of the corner, as printed.
        c.line(x + h, y, x + numeric::sng(h - 0.6), y, m.outline, platform::PenStyle::Solid);
        c.setDrawWidth(before);
        return;
    }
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
                c.line(x - half, y + dy, x + half, y + dy, m.outline, platform::PenStyle::Solid);
            }
        } else {
            // On paper its hatching strokes lie closer than the printer's
            // dots and print solid: one filled diamond of the same corners
            // (the right one a unit short), far lighter on a page of many.
            const int h = int(std::lround(s));
            const QPointF corners[] = {{x - h, y}, {x, y - h}, {x + h - 1, y}, {x, y + h}};
            c.fillPolygon(corners, m.outline, m.outline);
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
bool stampable(const platform::Canvas &c, const MarkerStyle &m)
{
    if (!c.stampsPixels()) return false;
    // Square corners are centre +- size: only whole sizes keep the shape
    // the same at every pixel.
    const bool wholeSize = m.size == std::floor(m.size);
    const double width = std::max(c.state().drawWidth, m.strokeWidth);
    return wholeSize && m.size >= 0 && m.size <= kLargestStamp && width <= kLargestStamp;
}

// Markers of one outline: same kind, size and stroke. At one position they
// cover the same ground, whatever their colours.
size_t outlineOf(std::span<const MarkerStyle> styles, size_t k)
{
    for (size_t j = 0; j < k; ++j) {
        const MarkerStyle &a = styles[j], &b = styles[k];
        if (a.kind == b.kind && a.size == b.size && a.strokeWidth == b.strokeWidth) return j;
    }
    return k;
}

struct Placed {
    double x, y;
    size_t outline;
    bool operator==(const Placed &) const = default;
};

struct PlacedHash {
    size_t operator()(const Placed &p) const
    {
        const size_t h = std::hash<double>()(p.x) * 1000003u ^ std::hash<double>()(p.y);
        return h * 31u + p.outline;
    }
};

// Every marker drawn later over one of the same outline at the same position
// covers it completely (all are opaque and drawn with the same pen), so the
// earlier one is left out: a page of many pairs on few positions draws each
// position once. Positions equal in logical units are equal on every device.
// Markers that draw nothing are left out too. True, with the markers kept in
// order in `keptAt` and `keptStyle`, when any is left out.
bool dropCovered(std::span<const QPointF> at, std::span<const MarkerStyle> styles,
                 std::span<const std::uint8_t> styleOf, std::vector<QPointF> &keptAt,
                 std::vector<std::uint8_t> &keptStyle)
{
    std::vector<size_t> outline(styles.size());
    for (size_t k = 0; k < styles.size(); ++k) outline[k] = outlineOf(styles, k);
    std::unordered_set<Placed, PlacedHash> later;
    later.reserve(at.size());
    std::vector<bool> keep(at.size(), false);
    size_t kept = 0;
    for (size_t i = at.size(); i-- > 0;) {
        const size_t k = styleOf.empty() ? 0 : styleOf[i];
        if (styles[k].kind == MarkerKind::None) continue;
        if (later.insert({at[i].x(), at[i].y(), outline[k]}).second) {
            keep[i] = true;
            ++kept;
        }
    }
    if (kept == at.size()) return false;
    keptAt.reserve(kept);
    keptStyle.reserve(styleOf.empty() ? 0 : kept);
    for (size_t i = 0; i < at.size(); ++i) {
        if (!keep[i]) continue;
        keptAt.push_back(at[i]);
        if (!styleOf.empty()) keptStyle.push_back(styleOf[i]);
    }
    return true;
}

}  // namespace

namespace {

// The shape once, on a transparent picture, in the canvas's pen and
// palette, with its centre.
platform::Canvas::Stamp markerStamp(const platform::Canvas &c, const MarkerStyle &m)
{
    const int reach = int(m.size) + int(std::ceil(std::max(c.state().drawWidth, m.strokeWidth))) + 2;
    QImage picture(2 * reach + 1, 2 * reach + 1, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    {
        platform::SurfaceCanvas shape(picture);
        shape.setDrawWidth(c.state().drawWidth);
        shape.setDrawStyle(c.state().drawStyle);
        for (int i = 0; i < 16; ++i) shape.setPaletteEntry(i, c.state().palette[size_t(i)]);
        drawMarker(shape, reach, reach, m);
    }
    return {picture, QPoint(reach, reach)};
}

}  // namespace

void drawMarkers(platform::Canvas &c, std::span<const QPointF> at, std::span<const MarkerStyle> styles,
                 std::span<const std::uint8_t> styleOf)
{
    if (at.empty() || styles.empty()) return;
    auto styleAt = [&](size_t i) -> const MarkerStyle & { return styles[styleOf.empty() ? 0 : styleOf[i]]; };
    bool stamps = styleOf.empty() || styleOf.size() == at.size();
    for (const MarkerStyle &m : styles) stamps = stamps && (m.kind == MarkerKind::None || stampable(c, m));
    for (const std::uint8_t k : styleOf) stamps = stamps && k < styles.size();
    if (!stamps) {
        if (!styleOf.empty() && styleOf.size() != at.size())
            throw platform::CanvasError("markers: one style number per point");
        for (const std::uint8_t k : styleOf)
            if (k >= styles.size()) throw platform::CanvasError("markers: a point names no style");
        // Only the markers that stay in sight.
        std::vector<QPointF> seenAt;
        std::vector<std::uint8_t> seenStyle;
        if (dropCovered(at, styles, styleOf, seenAt, seenStyle)) {
            at = seenAt;
            styleOf = seenStyle;
        }
        // Consecutive discs of one style go to the canvas as one run (one
        // record on a recorder); other shapes one by one, in data order. A
        // device may put the primitives of the batch together.
        const platform::Canvas::Batch batch(c);
        for (size_t i = 0; i < at.size();) {
            const MarkerStyle &m = styleAt(i);
            size_t end = i + 1;
            while (end < at.size() && &styleAt(end) == &m) ++end;
            if (m.kind == MarkerKind::Circle) {
                c.fillCircles(at.subspan(i, end - i), m.size, m.outline, m.fill);
            } else {
                for (size_t k = i; k < end; ++k) drawMarker(c, at[k].x(), at[k].y(), m);
            }
            i = end;
        }
        return;
    }
    std::vector<platform::Canvas::Stamp> pictures;
    pictures.reserve(styles.size());
    for (const MarkerStyle &m : styles) pictures.push_back(markerStamp(c, m));
    c.stamp(pictures, at, styleOf);

    // The current point where drawing the last marker leaves it.
    const MarkerStyle &m = styleAt(at.size() - 1);
    const QPointF p = at.back();
    const int h = int(std::lround(m.size));
    switch (m.kind) {
    case MarkerKind::None: break;
    case MarkerKind::Square: c.moveTo(p.x() + m.size, p.y() + m.size); break;
    case MarkerKind::Diamond: c.moveTo(p.x(), p.y() + h); break;
    case MarkerKind::HatchedDiamond: break;  // a filled shape moves nothing
    case MarkerKind::StrokedDiamond: c.moveTo(p.x() + numeric::sng(h - 0.6), p.y()); break;
    case MarkerKind::Circle: c.moveTo(p.x(), p.y()); break;
    }
}

void drawMarkers(platform::Canvas &c, std::span<const QPointF> at, const MarkerStyle &m)
{
    drawMarkers(c, at, std::span<const MarkerStyle>(&m, 1), {});
}

MarkerStyle sheetMarker(int plotColour)
{
    using platform::Colour;
    MarkerStyle m;
    m.kind = MarkerKind::Circle;
    m.outline = present::plot::rgb::black();
    switch (plotColour) {
    case 1:
        m.size = 8;
        m.fill = present::plot::rgb::gray();
        break;
    case 2:
        m.size = 8;
        m.fill = present::plot::rgb::white();
        break;
    case 3:
        m.size = 6;
        m.fill = present::plot::rgb::black();
        break;
    default:
        m.size = 10;
        m.fill = present::plot::rgb::black();
        break;
    }
    return m;
}

MarkerStyle windowMarker(int plotColour)
{
    using platform::Colour;
    namespace pal = platform::pal;
    switch (plotColour) {
    case 1: return {MarkerKind::Circle, 3, present::plot::palette::black(), present::plot::palette::gray()};
    case 2: return {MarkerKind::Circle, 3, present::plot::palette::black(), present::plot::palette::white()};
    default: return {MarkerKind::Circle, 2, present::plot::palette::black(), present::plot::palette::black()};
    }
}

MarkerStyle reportMarker(int choice, const MarkerSizes &sizes)
{
    using platform::Colour;
    namespace pal = platform::pal;
    const Colour black = present::plot::palette::black();
    switch (choice) {
    case 1: return {MarkerKind::Circle, sizes.disc, black, black};
    case 2: return {MarkerKind::Square, sizes.square, black, black};
    case 3: return {sizes.diamondKind, sizes.diamond, black, black};
    case 4: return {MarkerKind::Circle, sizes.openDisc, black, present::plot::palette::white()};
    default: return {MarkerKind::None, 0, black, black};
    }
}

MarkerStyle reportMarker(int choice, bool paper)
{
    return reportMarker(choice, paper ? PAPER_MARKER_SIZES : WINDOW_MARKER_SIZES);
}

MarkerStyle asOutlier(MarkerStyle m)
{
    m.outline = m.fill = present::plot::palette::red();
    return m;
}

}  // namespace present::plot

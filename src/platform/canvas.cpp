/*
 * Turns each drawing call into a DrawOp that holds its logical coordinates and the colours, pen
 * and font taken from the arguments or else from the kept state. The op goes to the virtual
 * render, which the device supplies, and most calls then move the current point. Runs of points or
 * discs pass through renderPoints and renderDiscs, which a device may override and which otherwise
 * render one op per place. Colours are resolved while the op is built, but the logical window is
 * not applied to it: toCanvas and the scales are there for that. Arguments are checked before
 * state changes, so a refused call leaves the state as it was.
 */
#include "platform/canvas.h"

#include <cmath>

namespace platform {

double unitsPerInch(Unit u)
{
    switch (u) {
    case Unit::Pixel: return 0;
    // An inch is 25.4 mm, hence 254 tenths.
    case Unit::TenthMm: return 254;
    case Unit::HundredthInch: return 100;
    case Unit::ThousandthInch: return 1000;
    }
    return 0;
}

PenStyle penStyleFromNumber(int n)
{
    // Checked before the cast, which would accept any number: 4 passes, -1 and 5 throw.
    if (n < 0 || n > 4) throw CanvasError("pen style out of range: " + std::to_string(n));
    return static_cast<PenStyle>(n);
}

bool sameState(const DrawState &a, const DrawState &b)
{
    // Coordinates are compared one by one because Qt's own == on points and rectangles is
    // approximate.
    const auto samePoint = [](QPointF p, QPointF q) { return p.x() == q.x() && p.y() == q.y(); };
    const auto sameRect = [&](const std::optional<QRectF> &r, const std::optional<QRectF> &t) {
        // Two absent rectangles are alike; one absent and one present are not.
        if (!r || !t) return !r && !t;
        return samePoint(r->topLeft(), t->topLeft()) && samePoint(r->bottomRight(), t->bottomRight());
    };
    return a.foreColour == b.foreColour && a.fillColour == b.fillColour && a.fillStyle == b.fillStyle &&
           a.drawWidth == b.drawWidth && a.drawStyle == b.drawStyle && a.font == b.font &&
           a.textColour == b.textColour && samePoint(a.current, b.current) && sameRect(a.world, b.world) &&
           sameRect(a.viewport, b.viewport) && a.palette == b.palette;
}

// turnedFace is copied first and moved second. Members initialise in their declared order, so
// turnedFace_ must stay declared before windowTurnedFace_.
Canvas::Canvas(FontUnit fontUnit, std::optional<QString> turnedFace)
    : fontUnit_(fontUnit), turnedFace_(turnedFace), windowTurnedFace_(std::move(turnedFace))
{
    state_.palette = defaultPalette();
}

void Canvas::setDrawWidth(double w)
{
    // NaN passes the first test, so isfinite is needed to stop it. Zero is allowed.
    if (w < 0 || !std::isfinite(w)) throw CanvasError("negative draw width");
    state_.drawWidth = w;
}

void Canvas::setFont(const QString &face, double size, bool bold, bool italic)
{
    // Replaces the whole setting: a call that leaves out bold and italic switches both off.
    state_.font = FontSetting{face, size, bold, italic};
}

void Canvas::setView(const QRectF &world, const QRectF &viewport)
{
    state_.world = world;
    state_.viewport = viewport;
}

void Canvas::clipTo(double x1, double y1, double x2, double y2)
{
    const QRectF r(QPointF(x1, y1), QPointF(x2, y2));
    setView(r, r);
}

void Canvas::fullView()
{
    state_.world.reset();
    state_.viewport.reset();
}

void Canvas::setPaletteEntry(int index, QRgb value)
{
    checkPaletteIndex(index);
    // The alpha bits are forced on, so an entry is always opaque: 0x000000FF is stored as
    // 0xFF0000FF.
    state_.palette[size_t(index)] = value | 0xFF000000u;
}

void Canvas::resetPalette() { state_.palette = defaultPalette(); }

QRgb Canvas::resolve(Colour c) const { return c.isEntry() ? state_.palette[size_t(c.index())] : c.value(); }

// Offset from the window's corner, scaled, then added to the viewport's corner. With a window 0 to
// 200 wide on a viewport from 100 to 200 the scale is 0.5, and x = 50 lands on 100 + 25 = 125.
QPointF Canvas::toCanvas(QPointF p) const
{
    if (!state_.world || !state_.viewport || *state_.world == *state_.viewport) return p;
    const QRectF &w = *state_.world;
    const QRectF &v = *state_.viewport;
    return {v.left() + (p.x() - w.left()) * scaleX(), v.top() + (p.y() - w.top()) * scaleY()};
}

double Canvas::scaleX() const
{
    // A window of no width would divide by zero, so it counts as unscaled.
    if (!state_.world || !state_.viewport || state_.world->width() == 0) return 1;
    return state_.viewport->width() / state_.world->width();
}

double Canvas::scaleY() const
{
    if (!state_.world || !state_.viewport || state_.world->height() == 0) return 1;
    return state_.viewport->height() / state_.world->height();
}

// The common start of the outlined primitives. Positions, and any fill, are left to the caller.
DrawOp Canvas::stroke(DrawOp::Kind k, std::optional<Colour> c, std::optional<PenStyle> style) const
{
    DrawOp op;
    op.kind = k;
    op.outline = c.value_or(state_.foreColour);
    op.outlineRgb = resolve(op.outline);
    op.width = state_.drawWidth;
    op.style = style.value_or(state_.drawStyle);
    return op;
}

void Canvas::pset(double x, double y, std::optional<Colour> c)
{
    DrawOp op = stroke(DrawOp::Kind::Point, c, PenStyle::Solid);
    op.p1 = op.p2 = {x, y};
    render(op);
    state_.current = op.p1;
}

void Canvas::psets(std::span<const QPointF> at, std::optional<Colour> c)
{
    // Must come before at.back(), which is undefined on an empty run.
    if (at.empty()) return;
    renderPoints(stroke(DrawOp::Kind::Point, c, PenStyle::Solid), at);
    // Set here as well, since a device's own renderPoints need not move the current point.
    state_.current = at.back();
}

void Canvas::renderPoints(DrawOp point, std::span<const QPointF> at)
{
    for (const QPointF &p : at) {
        point.p1 = point.p2 = p;
        render(point);
        // Moved after each render, as pset does, so a device that looks at the state sees the same
        // sequence either way.
        state_.current = p;
    }
}

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Colour> c, std::optional<PenStyle> style)
{
    DrawOp op = stroke(DrawOp::Kind::Line, c, style);
    op.p1 = {x1, y1};
    op.p2 = {x2, y2};
    render(op);
    state_.current = op.p2;
}

// The start is passed by value before line moves the current point, so successive calls join up.
void Canvas::lineTo(double x, double y, std::optional<Colour> c, std::optional<PenStyle> style)
{
    line(state_.current.x(), state_.current.y(), x, y, c, style);
}

void Canvas::box(double x1, double y1, double x2, double y2, std::optional<Colour> outline)
{
    DrawOp op = stroke(DrawOp::Kind::Box, outline, {});
    op.p1 = {x1, y1};
    op.p2 = {x2, y2};
    render(op);
    state_.current = op.p2;
}

void Canvas::fillBox(double x1, double y1, double x2, double y2, std::optional<Colour> outline,
                     std::optional<Colour> fill)
{
    DrawOp op = stroke(DrawOp::Kind::FillBox, outline, {});
    op.p1 = {x1, y1};
    op.p2 = {x2, y2};
    // The fill style is not consulted: the box is filled even when the state says Transparent.
    op.fill = fill.value_or(state_.fillColour);
    op.fillRgb = resolve(op.fill);
    render(op);
    state_.current = op.p2;
}

// Unlike the boxes, a polygon leaves the current point where it was.
void Canvas::fillPolygon(std::span<const QPointF> corners, std::optional<Colour> outline, std::optional<Colour> fill)
{
    if (corners.size() < 3) return;
    DrawOp op = stroke(DrawOp::Kind::FillPolygon, outline, PenStyle::Solid);
    op.p1 = op.p2 = corners.front();
    op.points.assign(corners.begin(), corners.end());
    op.fill = fill.value_or(state_.fillColour);
    op.fillRgb = resolve(op.fill);
    render(op);
}

void Canvas::circle(double cx, double cy, double r, std::optional<Colour> outline, double aspect)
{
    // No fill is passed on, so the inside takes the state's fill colour.
    if (state_.fillStyle == FillStyle::Solid) {
        fillCircle(cx, cy, r, outline, {}, aspect);
        return;
    }
    if (r < 0 || aspect < 0) throw CanvasError("negative radius or aspect");
    DrawOp op = stroke(DrawOp::Kind::Circle, outline, {});
    op.p1 = op.p2 = {cx, cy};
    op.radius = r;
    op.aspect = aspect;
    render(op);
    state_.current = op.p1;
}

void Canvas::fillCircle(double cx, double cy, double r, std::optional<Colour> outline, std::optional<Colour> fill,
                        double aspect)
{
    if (r < 0 || aspect < 0) throw CanvasError("negative radius or aspect");
    // Circles are outlined with a solid pen whatever style lines have.
    DrawOp op = stroke(DrawOp::Kind::FillCircle, outline, PenStyle::Solid);
    op.p1 = op.p2 = {cx, cy};
    op.radius = r;
    op.aspect = aspect;
    op.fill = fill.value_or(state_.fillColour);
    op.fillRgb = resolve(op.fill);
    render(op);
    state_.current = op.p1;
}

void Canvas::fillCircles(std::span<const QPointF> centres, double r, std::optional<Colour> outline,
                         std::optional<Colour> fill)
{
    // Tested before the empty check, so a negative radius throws even with no centres.
    if (r < 0) throw CanvasError("negative radius or aspect");
    if (centres.empty()) return;
    DrawOp op = stroke(DrawOp::Kind::FillCircle, outline, PenStyle::Solid);
    op.radius = r;
    op.fill = fill.value_or(state_.fillColour);
    op.fillRgb = resolve(op.fill);
    renderDiscs(std::move(op), centres);
    state_.current = centres.back();
}

void Canvas::renderDiscs(DrawOp disc, std::span<const QPointF> centres)
{
    for (const QPointF &c : centres) {
        disc.p1 = disc.p2 = c;
        render(disc);
    }
}

// Built without stroke, so the state's pen plays no part; the current point stays too.
void Canvas::clearArea(double x1, double y1, double x2, double y2, Colour c)
{
    DrawOp op;
    op.kind = DrawOp::Kind::ClearArea;
    op.p1 = {x1, y1};
    op.p2 = {x2, y2};
    op.fill = op.outline = c;
    op.fillRgb = op.outlineRgb = resolve(c);
    render(op);
}

void Canvas::clear(Colour c)
{
    // The whole surface, whatever logical window or clip is in force.
    const auto world = state_.world;
    const auto viewport = state_.viewport;
    // area() is in canvas units, so its corners must not go through a logical window. The saved
    // view is put back after the painting.
    fullView();
    const QRectF a = area();
    clearArea(a.left(), a.top(), a.right(), a.bottom(), c);
    state_.world = world;
    state_.viewport = viewport;
    state_.current = {0, 0};
}

void Canvas::text(double x, double y, const QString &s)
{
    moveTo(x, y);
    print(s, false);
}

void Canvas::print(const QString &s, bool lineBreak)
{
    DrawOp op;
    op.kind = DrawOp::Kind::Text;
    op.p1 = op.p2 = state_.current;
    op.text = s;
    op.font = state_.font;
    op.outline = state_.textColour;
    op.outlineRgb = resolve(op.outline);
    // An empty text renders nothing, yet a line break still takes effect.
    if (!s.isEmpty()) render(op);
    if (lineBreak) newLine();
    else state_.current.rx() += textWidth(s);
}

void Canvas::newLine()
{
    // The left edge is that of the logical window, or 0 without one.
    const double left = state_.world ? state_.world->left() : 0.0;
    state_.current = {left, state_.current.y() + textHeight()};
}

void Canvas::turnedText(double x, double y, const QString &s, std::optional<Colour> c, int quarterTurns, int magX,
                        int magY)
{
    DrawOp op = stroke(DrawOp::Kind::TurnedText, c, {});
    op.p1 = op.p2 = {x, y};
    op.text = s;
    op.font = turnedTextFont();
    // C++ remainders keep the sign, so 4 is added and the remainder taken again: -1 gives 3, 5
    // gives 1.
    op.quarterTurns = ((quarterTurns % 4) + 4) % 4;
    op.magX = std::max(1, magX);
    op.magY = std::max(1, magY);
    if (!s.isEmpty()) render(op);
}

double Canvas::textWidth(const QString &s) const
{
    if (s.isEmpty()) return 0;
    // Dividing by the scale undoes the logical window: a measure of 30 at scale 0.5 takes up 60
    // logical units.
    return measureWidth(s, state_.font) / scaleX();
}

// The text is ignored; the height depends on the font and the vertical scale alone.
double Canvas::textHeight(const QString &) const { return measureHeight(state_.font) / scaleY(); }

FontSetting Canvas::turnedTextFont() const
{
    // The size that is set carries over in both cases; only face, bold and italic can be replaced.
    FontSetting f = state_.font;
    if (turnedFace_) {
        f.face = *turnedFace_;
        f.bold = false;
        f.italic = false;
    }
    return f;
}

// windowTurnedFace_ is kept unchanged so that false can bring back the rule given at construction.
void Canvas::keepFaceForTurnedText(bool keep) { turnedFace_ = keep ? std::nullopt : windowTurnedFace_; }

// The default for canvases without stamps: it throws even for an empty run, so ask stampsPixels()
// first.
void Canvas::stamp(std::span<const Stamp>, std::span<const QPointF>, std::span<const std::uint8_t>)
{
    throw CanvasError("this canvas draws shapes, it cannot set stamps down");
}

}  // namespace platform

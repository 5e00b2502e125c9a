#include "platform/canvas.h"

#include <QPolygonF>

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <cmath>

namespace plat {

namespace {

constexpr std::array<QRgb, 16> kPalette{{
    qRgb(0, 0, 0),       qRgb(128, 128, 128), qRgb(0, 0, 128),   qRgb(0, 0, 255),
    qRgb(128, 0, 0),     qRgb(255, 0, 0),     qRgb(128, 0, 128), qRgb(255, 0, 255),
    qRgb(0, 128, 0),     qRgb(0, 255, 0),     qRgb(0, 128, 128), qRgb(0, 255, 255),
    qRgb(128, 128, 0),   qRgb(255, 255, 0),   qRgb(192, 192, 192), qRgb(255, 255, 255),
}};

// Text colours 0..7: bright black, blue, red, fuchsia, lime, aqua, yellow,
// white; normal gray, navy, maroon, purple, green, teal, olive, silver.
constexpr std::array<int, 8> kBrightText{{0, 3, 5, 7, 9, 11, 13, 15}};
constexpr std::array<int, 8> kNormalText{{1, 2, 4, 6, 8, 10, 12, 14}};

void checkPaletteIndex(int index)
{
    if (index < 0 || index > 15)
        throw CanvasError("palette colour out of range: " + std::to_string(index));
}

}  // namespace

double unitsPerInch(Unit u)
{
    switch (u) {
    case Unit::Pixel: return 0;
    case Unit::TenthMm: return 254;
    case Unit::HundredthInch: return 100;
    case Unit::ThousandthInch: return 1000;
    }
    return 0;
}

PenStyle penStyleFromNumber(int n)
{
    if (n < 0 || n > 4)
        throw CanvasError("pen style out of range: " + std::to_string(n));
    return static_cast<PenStyle>(n);
}

QRgb defaultPaletteRgb(int index)
{
    checkPaletteIndex(index);
    return kPalette[size_t(index)];
}

QRgb textColourRgb(int number, bool bright)
{
    if (number < 0 || number > 7)
        throw CanvasError("text colour out of range: " + std::to_string(number));
    return kPalette[size_t(bright ? kBrightText[size_t(number)] : kNormalText[size_t(number)])];
}

Colour Colour::rgb(int r, int g, int b)
{
    return fromRgb(qRgb(r, g, b));
}

Colour Colour::fromRgb(QRgb v)
{
    Colour c;
    c.rgb_ = v | 0xFF000000u;
    return c;
}

Colour Colour::entry(int index)
{
    checkPaletteIndex(index);
    Colour c;
    c.entry_ = index;
    return c;
}

// ---------------------------------------------------------------- Canvas

Canvas::Canvas(FontUnit fontUnit, std::optional<QString> turnedFace)
    : fontUnit_(fontUnit), turnedFace_(turnedFace), windowTurnedFace_(std::move(turnedFace))
{
    state_.palette = kPalette;
}

void Canvas::setDrawWidth(double w)
{
    if (w < 0 || !std::isfinite(w))
        throw CanvasError("negative draw width");
    state_.drawWidth = w;
}

void Canvas::setFont(const QString &face, double size, bool bold, bool italic)
{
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
    state_.palette[size_t(index)] = value | 0xFF000000u;
}

void Canvas::resetPalette()
{
    state_.palette = kPalette;
}

QRgb Canvas::resolve(Colour c) const
{
    return c.isEntry() ? state_.palette[size_t(c.index())] : c.value();
}

QPointF Canvas::toCanvas(QPointF p) const
{
    if (!state_.world || !state_.viewport || *state_.world == *state_.viewport)
        return p;
    const QRectF &w = *state_.world;
    const QRectF &v = *state_.viewport;
    return {v.left() + (p.x() - w.left()) * scaleX(), v.top() + (p.y() - w.top()) * scaleY()};
}

double Canvas::scaleX() const
{
    if (!state_.world || !state_.viewport || state_.world->width() == 0)
        return 1;
    return state_.viewport->width() / state_.world->width();
}

double Canvas::scaleY() const
{
    if (!state_.world || !state_.viewport || state_.world->height() == 0)
        return 1;
    return state_.viewport->height() / state_.world->height();
}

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

void Canvas::line(double x1, double y1, double x2, double y2, std::optional<Colour> c,
                  std::optional<PenStyle> style)
{
    DrawOp op = stroke(DrawOp::Kind::Line, c, style);
    op.p1 = {x1, y1};
    op.p2 = {x2, y2};
    render(op);
    state_.current = op.p2;
}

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
    op.fill = fill.value_or(state_.fillColour);
    op.fillRgb = resolve(op.fill);
    render(op);
    state_.current = op.p2;
}

void Canvas::fillPolygon(std::span<const QPointF> corners, std::optional<Colour> outline, std::optional<Colour> fill)
{
    if (corners.size() < 3)
        return;
    DrawOp op = stroke(DrawOp::Kind::FillPolygon, outline, PenStyle::Solid);
    op.p1 = op.p2 = corners.front();
    op.points.assign(corners.begin(), corners.end());
    op.fill = fill.value_or(state_.fillColour);
    op.fillRgb = resolve(op.fill);
    render(op);
}

void Canvas::circle(double cx, double cy, double r, std::optional<Colour> outline, double aspect)
{
    if (state_.fillStyle == FillStyle::Solid) {
        fillCircle(cx, cy, r, outline, {}, aspect);
        return;
    }
    if (r < 0 || aspect < 0)
        throw CanvasError("negative radius or aspect");
    DrawOp op = stroke(DrawOp::Kind::Circle, outline, {});
    op.p1 = op.p2 = {cx, cy};
    op.radius = r;
    op.aspect = aspect;
    render(op);
    state_.current = op.p1;
}

void Canvas::fillCircle(double cx, double cy, double r, std::optional<Colour> outline,
                        std::optional<Colour> fill, double aspect)
{
    if (r < 0 || aspect < 0)
        throw CanvasError("negative radius or aspect");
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
    if (r < 0)
        throw CanvasError("negative radius or aspect");
    if (centres.empty())
        return;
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
    if (!s.isEmpty())
        render(op);
    if (lineBreak)
        newLine();
    else
        state_.current.rx() += textWidth(s);
}

void Canvas::newLine()
{
    const double left = state_.world ? state_.world->left() : 0.0;
    state_.current = {left, state_.current.y() + textHeight()};
}

void Canvas::turnedText(double x, double y, const QString &s, std::optional<Colour> c,
                        int quarterTurns, int magX, int magY)
{
    DrawOp op = stroke(DrawOp::Kind::TurnedText, c, {});
    op.p1 = op.p2 = {x, y};
    op.text = s;
    op.font = turnedTextFont();
    op.quarterTurns = ((quarterTurns % 4) + 4) % 4;
    op.magX = std::max(1, magX);
    op.magY = std::max(1, magY);
    if (!s.isEmpty())
        render(op);
}

double Canvas::textWidth(const QString &s) const
{
    if (s.isEmpty())
        return 0;
    return measureWidth(s, state_.font) / scaleX();
}

double Canvas::textHeight(const QString &) const
{
    return measureHeight(state_.font) / scaleY();
}

FontSetting Canvas::turnedTextFont() const
{
    FontSetting f = state_.font;
    if (turnedFace_) {
        f.face = *turnedFace_;
        f.bold = false;
        f.italic = false;
    }
    return f;
}

void Canvas::keepFaceForTurnedText(bool keep)
{
    turnedFace_ = keep ? std::nullopt : windowTurnedFace_;
}

void Canvas::stamp(std::span<const Stamp>, std::span<const QPointF>, std::span<const std::uint8_t>)
{
    throw CanvasError("this canvas draws shapes, it cannot set stamps down");
}

// ---------------------------------------------------------- PainterCanvas

PainterCanvas::PainterCanvas(FontUnit fontUnit, std::optional<QString> turnedFace, double unitScale,
                             bool snapToPixels)
    : Canvas(fontUnit, std::move(turnedFace)), unitScale_(unitScale), snap_(snapToPixels)
{
}

QPointF PainterCanvas::dev(QPointF logical) const
{
    const QPointF c = toCanvas(logical) * unitScale_;
    if (!snap_)
        return c;
    // Positions reach a pixel surface as whole pixels, halves rounded up.
    return {std::floor(c.x() + 0.5), std::floor(c.y() + 0.5)};
}

double PainterCanvas::devLength(double logicalWidth) const
{
    return logicalWidth * unitScale_ * std::min(std::abs(scaleX()), std::abs(scaleY()));
}

std::optional<QRect> PainterCanvas::pixelClip() const
{
    if (!state_.viewport)
        return std::nullopt;
    const QRectF v = state_.viewport->normalized();
    const QPoint a(int(std::floor(v.left() * unitScale_ + 0.5)), int(std::floor(v.top() * unitScale_ + 0.5)));
    const QPoint b(int(std::floor(v.right() * unitScale_ + 0.5)), int(std::floor(v.bottom() * unitScale_ + 0.5)));
    return QRect(a, b);  // QRect from corners includes both
}

void PainterCanvas::applyClip(QPainter &p) const
{
    if (!state_.viewport) {
        p.setClipping(false);
        return;
    }
    if (snap_) {
        p.setClipRect(*pixelClip());
    } else {
        const QRectF v = state_.viewport->normalized();
        p.setClipRect(QRectF(v.topLeft() * unitScale_, v.bottomRight() * unitScale_));
    }
}

QFont PainterCanvas::deviceFont(const FontSetting &f) const
{
    QFont font = programFont(f.face, f.size, fontUnit(), f.bold, f.italic);
    // Point sizes follow the device's resolution through the painter; pixel
    // sizes are device pixels, which on a page are scaled like coordinates.
    if (fontUnit() == FontUnit::Pixels && !snap_)
        font.setPixelSize(std::max(1, int(std::lround(f.size * unitScale_))));
    return font;
}

void PainterCanvas::render(const DrawOp &op)
{
    QPainter *p = painter();
    if (!p || !p->isActive()) {
        release();
        return;
    }
    p->save();
    applyClip(*p);
    p->setRenderHint(QPainter::Antialiasing, !snap_);
    p->setRenderHint(QPainter::TextAntialiasing, true);

    auto makePen = [&](QRgb rgb, double logicalWidth, PenStyle style) {
        QPen pen{QColor(rgb)};
        pen.setCapStyle(Qt::SquareCap);
        pen.setJoinStyle(Qt::MiterJoin);
        const double w = devLength(logicalWidth);
        const bool thinnest = snap_ ? w < 1.5 : logicalWidth == 0;
        pen.setWidthF(thinnest ? 0.0 : (snap_ ? std::round(w) : w));
        if (style != PenStyle::Solid) {
            QList<qreal> pattern;
            switch (style) {
            case PenStyle::Dashed: pattern = {4, 2}; break;
            case PenStyle::Dotted: pattern = {1, 2}; break;
            case PenStyle::DashDot: pattern = {4, 2, 1, 2}; break;
            case PenStyle::DashDotDot: pattern = {4, 2, 1, 2, 1, 2}; break;
            case PenStyle::Solid: break;
            }
            // A thinnest pen counts its pattern in device pixels; on paper that
            // would be too fine to see, so a dot is made about 1/100 inch.
            if (thinnest && !snap_) {
                const double k = std::max(1.0, p->device()->logicalDpiX() / 100.0);
                for (auto &v : pattern)
                    v *= k;
            }
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern(pattern);
        }
        return pen;
    };

    const QPointF a = dev(op.p1);
    const QPointF b = dev(op.p2);
    using K = DrawOp::Kind;
    switch (op.kind) {
    case K::Point:
    case K::Line: {
        if (op.kind == K::Line && a != b) {
            p->setPen(makePen(op.outlineRgb, op.width, op.style));
            p->drawLine(a, b);
            break;
        }
        // A point, or a line whose ends meet: one dot in the pen's width.
        QPen pen = makePen(op.outlineRgb, op.width, PenStyle::Solid);
        if (snap_) {
            const double w = pen.widthF();
            if (w <= 1) {
                p->fillRect(QRect(a.toPoint(), QSize(1, 1)), QColor(op.outlineRgb));
            } else {
                p->setPen(Qt::NoPen);
                p->setBrush(QColor(op.outlineRgb));
                p->drawEllipse(a, w / 2, w / 2);
            }
        } else {
            pen.setCapStyle(Qt::RoundCap);
            if (pen.widthF() == 0)
                pen.setWidthF(std::max(1.0, p->device()->logicalDpiX() / 300.0));
            p->setPen(pen);
            p->drawPoint(a);
        }
        break;
    }
    case K::ClearArea:
    case K::Box:
    case K::FillBox: {
        const QRectF r = QRectF(a, b).normalized();
        if (op.kind != K::Box) {
            const QColor fill(op.fillRgb);
            if (snap_)
                p->fillRect(QRect(r.topLeft().toPoint(), r.bottomRight().toPoint()), fill);
            else
                p->fillRect(r, fill);
        }
        if (op.kind != K::ClearArea) {
            p->setPen(makePen(op.outlineRgb, op.width, op.style));
            p->setBrush(Qt::NoBrush);
            p->drawRect(r);
        }
        break;
    }
    case K::Circle:
    case K::FillCircle: {
        double rx = op.radius, ry = op.radius;
        if (op.aspect < 1)
            ry = op.radius * op.aspect;
        else if (op.aspect > 1)
            rx = op.radius / op.aspect;
        rx = rx * unitScale_ * std::abs(scaleX());
        ry = ry * unitScale_ * std::abs(scaleY());
        if (snap_) {
            rx = std::round(rx);
            ry = std::round(ry);
        }
        p->setPen(makePen(op.outlineRgb, op.width, PenStyle::Solid));
        p->setBrush(op.kind == K::FillCircle ? QBrush(QColor(op.fillRgb)) : QBrush(Qt::NoBrush));
        p->drawEllipse(a, rx, ry);
        break;
    }
    case K::FillPolygon: {
        QPolygonF poly;
        for (const QPointF &q : op.points)
            poly << dev(q);
        p->setPen(makePen(op.outlineRgb, op.width, PenStyle::Solid));
        p->setBrush(QColor(op.fillRgb));
        p->drawPolygon(poly);
        break;
    }
    case K::Text:
    case K::TurnedText: {
        const QFont f = deviceFont(op.font);
        p->setFont(f);
        p->setPen(QColor(op.outlineRgb));
        const QFontMetricsF fm(f, const_cast<QPaintDevice *>(device()));
        if (op.kind == K::Text) {
            p->drawText(QPointF(a.x(), a.y() + fm.ascent()), op.text);
        } else {
            p->translate(a);
            p->rotate(-90.0 * op.quarterTurns);
            p->scale(op.magX, op.magY);
            p->drawText(QPointF(0, fm.ascent()), op.text);
        }
        break;
    }
    }
    p->restore();
    release();
}

void PainterCanvas::renderDiscs(DrawOp disc, std::span<const QPointF> centres)
{
    QPainter *p = painter();
    if (snap_ || !p || !p->isActive()) {
        release();
        Canvas::renderDiscs(std::move(disc), centres);
        return;
    }
    p->save();
    applyClip(*p);
    p->setRenderHint(QPainter::Antialiasing, true);
    const double radius = devLength(disc.radius);
    // The thinnest pen is what a point of the page shows.
    const double pen = disc.width == 0 ? std::max(1.0, p->device()->logicalDpiX() / 300.0) : devLength(disc.width);
    QPen outer{QColor(disc.outlineRgb)};
    outer.setCapStyle(Qt::RoundCap);
    outer.setWidthF(2 * radius + pen);
    QPen inner{QColor(disc.fillRgb)};
    inner.setCapStyle(Qt::RoundCap);
    inner.setWidthF(2 * radius - pen);
    const bool filled = 2 * radius - pen > 0;
    for (const QPointF &c : centres) {
        const QPointF a = dev(c);
        p->setPen(outer);
        p->drawPoint(a);
        if (filled) {
            p->setPen(inner);
            p->drawPoint(a);
        }
    }
    p->restore();
    release();
}

double PainterCanvas::measureWidth(const QString &s, const FontSetting &f) const
{
    const QFontMetricsF fm(deviceFont(f), const_cast<QPaintDevice *>(device()));
    return fm.horizontalAdvance(s) / unitScale_;
}

double PainterCanvas::measureHeight(const FontSetting &f) const
{
    return cellHeight(deviceFont(f), device()->logicalDpiY()) / unitScale_;
}

// ---------------------------------------------------------- SurfaceCanvas

SurfaceCanvas::SurfaceCanvas(QImage &surface)
    : PainterCanvas(FontUnit::Pixels, QStringLiteral("ＭＳ 明朝"), 1.0, true), image_(&surface)
{
}

SurfaceCanvas::~SurfaceCanvas()
{
    flush();
}

QRectF SurfaceCanvas::area() const
{
    return QRectF(0, 0, image_->width() - 1, image_->height() - 1);
}

void SurfaceCanvas::flush()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
    }
}

QPainter *SurfaceCanvas::painter()
{
    if (image_->isNull())
        return nullptr;
    if (!painter_)
        painter_ = std::make_unique<QPainter>(image_);
    return painter_.get();
}

void SurfaceCanvas::release()
{
    if (holds_ == 0)
        flush();
}

const QPaintDevice *SurfaceCanvas::device() const
{
    return image_;
}

namespace {

// The opaque pixels of a stamp as runs along its rows, placed relative to
// its centre pixel, and the box they fill.
struct StampRuns {
    struct Run {
        int dy, dx, length;
        size_t first;  // into pixels
    };
    std::vector<Run> runs;
    std::vector<QRgb> pixels;
    int left = 0, top = 0, right = -1, bottom = -1;
};

StampRuns stampRuns(const QImage &picture, QPoint centre)
{
    const QImage p = picture.convertToFormat(QImage::Format_ARGB32);
    StampRuns s;
    for (int y = 0; y < p.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(p.constScanLine(y));
        for (int x = 0; x < p.width();) {
            const int a = qAlpha(row[x]);
            if (a != 0 && a != 255)
                throw CanvasError("a stamp has a pixel that is neither opaque nor transparent");
            if (a == 0) {
                ++x;
                continue;
            }
            StampRuns::Run r{y - centre.y(), x - centre.x(), 0, s.pixels.size()};
            for (; x < p.width() && qAlpha(row[x]) == 255; ++x, ++r.length)
                s.pixels.push_back(row[x]);
            if (s.runs.empty()) {
                s.left = r.dx;
                s.top = r.dy;
                s.right = r.dx + r.length - 1;
            }
            s.left = std::min(s.left, r.dx);
            s.right = std::max(s.right, r.dx + r.length - 1);
            s.bottom = r.dy;
            s.runs.push_back(r);
        }
    }
    return s;
}

}  // namespace

bool SurfaceCanvas::stampsPixels() const
{
    // Only a logical window that maps units onto pixels one to one.
    return !image_->isNull() && (!state_.world || !state_.viewport || *state_.world == *state_.viewport);
}

void SurfaceCanvas::stamp(std::span<const Stamp> pictures, std::span<const QPointF> at,
                          std::span<const std::uint8_t> which)
{
    if (!stampsPixels())
        throw CanvasError("the logical window scales: a stamp would not match the shape it stands for");
    if (!which.empty() && which.size() != at.size())
        throw CanvasError("stamp: one picture number per point");
    const size_t k = pictures.size();
    for (const std::uint8_t w : which)
        if (w >= k)
            throw CanvasError("stamp: a point names no picture");
    if (k == 0 || at.empty())
        return;
    std::vector<StampRuns> runs;
    runs.reserve(k);
    int left = 0, top = 0, right = 0, bottom = 0;  // reach of every picture
    for (const Stamp &p : pictures) {
        runs.push_back(stampRuns(p.picture, p.centre));
        const StampRuns &r = runs.back();
        if (r.runs.empty())
            continue;
        left = std::min(left, r.left);
        top = std::min(top, r.top);
        right = std::max(right, r.right);
        bottom = std::max(bottom, r.bottom);
    }
    QRect visible = image_->rect();
    if (const auto clip = pixelClip())
        visible &= *clip;
    if (visible.isEmpty())
        return;

    // Centres from which a picture reaches the visible part, one cell each
    // per picture; `last` keeps 1 + the index of the last point there.
    const int x0 = visible.left() - right;
    const int y0 = visible.top() - bottom;
    const int w = visible.width() + (right - left);
    const int h = visible.height() + (bottom - top);
    constexpr uint32_t kNone = UINT32_MAX;
    std::vector<uint32_t> last(size_t(w) * size_t(h) * k, 0);
    std::vector<uint32_t> cell(at.size(), kNone);
    auto pictureOf = [&](size_t i) -> size_t { return which.empty() ? 0 : which[i]; };
    for (size_t i = 0; i < at.size(); ++i) {
        const QPointF p = dev(at[i]);
        const double cx = p.x() - x0, cy = p.y() - y0;
        if (!(cx >= 0 && cx < w && cy >= 0 && cy < h))
            continue;  // out of reach (or not a number)
        cell[i] = uint32_t(cy) * uint32_t(w) + uint32_t(cx);
        last[cell[i] * k + pictureOf(i)] = uint32_t(i) + 1;
    }

    flush();  // the painter's work first; a held painter starts afresh after
    const QImage::Format f = image_->format();
    const bool direct = f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 ||
                        f == QImage::Format_ARGB32_Premultiplied;
    std::unique_ptr<QPainter> other;
    if (!direct) {
        other = std::make_unique<QPainter>(image_);
        other->setClipRect(visible);
    }
    uchar *bits = direct ? image_->bits() : nullptr;
    const qsizetype stride = image_->bytesPerLine();
    for (size_t i = 0; i < at.size(); ++i) {
        const size_t pic = pictureOf(i);
        if (cell[i] == kNone || last[cell[i] * k + pic] != uint32_t(i) + 1)
            continue;
        const int cx = x0 + int(cell[i] % uint32_t(w));
        const int cy = y0 + int(cell[i] / uint32_t(w));
        if (other) {
            const Stamp &st = pictures[pic];
            other->drawImage(QPoint(cx - st.centre.x(), cy - st.centre.y()), st.picture);
            continue;
        }
        const StampRuns &s = runs[pic];
        for (const StampRuns::Run &r : s.runs) {
            const int y = cy + r.dy;
            if (y < visible.top() || y > visible.bottom())
                continue;
            const int from = std::max(cx + r.dx, visible.left());
            const int to = std::min(cx + r.dx + r.length - 1, visible.right());
            if (from > to)
                continue;
            auto *row = reinterpret_cast<QRgb *>(bits + stride * y);
            std::copy_n(s.pixels.data() + r.first + (from - cx - r.dx), to - from + 1, row + from);
        }
    }
}

// ------------------------------------------------------------- PageCanvas

PageCanvas::PageCanvas(QPainter &painter, Unit unit)
    : PainterCanvas(FontUnit::Points, std::nullopt,
                    unit == Unit::Pixel ? 1.0 : painter.device()->logicalDpiX() / unitsPerInch(unit), false),
      painter_(&painter),
      unit_(unit)
{
}

QRectF PageCanvas::area() const
{
    const QPaintDevice *d = painter_->device();
    return QRectF(0, 0, d->width() / unitScale(), d->height() / unitScale());
}

bool PageCanvas::newPage()
{
    auto *paged = dynamic_cast<QPagedPaintDevice *>(painter_->device());
    if (!paged || !paged->newPage())
        return false;
    moveTo(0, 0);
    return true;
}

const QPaintDevice *PageCanvas::device() const
{
    return painter_->device();
}

// -------------------------------------------------------- RecordingCanvas

RecordingCanvas::RecordingCanvas(QSizeF area, Unit unit)
    : Canvas(unit == Unit::Pixel ? FontUnit::Pixels : FontUnit::Points,
             unit == Unit::Pixel ? std::optional<QString>(QStringLiteral("ＭＳ 明朝")) : std::nullopt),
      area_(area),
      unit_(unit)
{
}

void RecordingCanvas::render(const DrawOp &op)
{
    entries_.push_back({op, state_});
}

void RecordingCanvas::renderDiscs(DrawOp disc, std::span<const QPointF> centres)
{
    disc.p1 = disc.p2 = centres.front();
    disc.centres.assign(centres.begin(), centres.end());
    entries_.push_back({std::move(disc), state_});
}

std::vector<RecordingCanvas::Entry> RecordingCanvas::of(DrawOp::Kind k) const
{
    std::vector<Entry> out;
    for (const Entry &e : entries_) {
        if (e.op.kind != k)
            continue;
        if (e.op.centres.empty()) {
            out.push_back(e);
            continue;
        }
        Entry one{e.op, e.state};
        one.op.centres.clear();
        for (const QPointF &c : e.op.centres) {
            one.op.p1 = one.op.p2 = c;
            out.push_back(one);
        }
    }
    return out;
}

std::vector<QString> RecordingCanvas::texts() const
{
    std::vector<QString> out;
    for (const Entry &e : entries_)
        if (e.op.kind == DrawOp::Kind::Text || e.op.kind == DrawOp::Kind::TurnedText)
            out.push_back(e.op.text);
    return out;
}

double RecordingCanvas::emSize(const FontSetting &f) const
{
    const double size = f.size > 0 ? f.size : 1;
    return unit_ == Unit::Pixel ? size : size / 72.0 * unitsPerInch(unit_);
}

double RecordingCanvas::measureWidth(const QString &s, const FontSetting &f) const
{
    // Measured on a large font and scaled, so the result does not depend on
    // a device or on hinting at small sizes.
    constexpr int kRef = 1000;
    const QFont ref = programFont(f.face, kRef, FontUnit::Pixels, f.bold, f.italic);
    const double w = QFontMetricsF(ref).horizontalAdvance(s) * emSize(f) / kRef;
    return unit_ == Unit::Pixel ? std::round(w * 64) / 64 : w;
}

double RecordingCanvas::measureHeight(const FontSetting &f) const
{
    return emSize(f);
}

}  // namespace plat

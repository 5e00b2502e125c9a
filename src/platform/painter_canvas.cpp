#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QPaintDevice>
#include <QPainter>
#include <QPen>
#include <QPolygonF>
#include <cmath>

namespace plat {

PainterCanvas::PainterCanvas(FontUnit fontUnit, std::optional<QString> turnedFace, double unitScale,
                             bool snapToPixels)
    : Canvas(fontUnit, std::move(turnedFace)), unitScale_(unitScale), snap_(snapToPixels)
{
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
    using K = DrawOp::Kind;
    switch (op.kind) {
    case K::Point:
    case K::Line:
        paintLine(*p, op);
        break;
    case K::ClearArea:
    case K::Box:
    case K::FillBox:
        paintBox(*p, op);
        break;
    case K::Circle:
    case K::FillCircle:
        paintEllipse(*p, op);
        break;
    case K::FillPolygon:
        paintPolygon(*p, op);
        break;
    case K::Text:
    case K::TurnedText:
        paintText(*p, op);
        break;
    }
    p->restore();
    release();
}

QPen PainterCanvas::makePen(const QPainter &p, QRgb rgb, double logicalWidth, PenStyle style) const
{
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
            const double k = std::max(1.0, p.device()->logicalDpiX() / 100.0);
            for (auto &v : pattern)
                v *= k;
        }
        pen.setCapStyle(Qt::FlatCap);
        pen.setDashPattern(pattern);
    }
    return pen;
}

void PainterCanvas::paintLine(QPainter &p, const DrawOp &op) const
{
    const QPointF a = dev(op.p1);
    const QPointF b = dev(op.p2);
    if (op.kind == DrawOp::Kind::Line && a != b) {
        p.setPen(makePen(p, op.outlineRgb, op.width, op.style));
        p.drawLine(a, b);
        return;
    }
    // A point, or a line whose ends meet: one dot in the pen's width.
    QPen pen = makePen(p, op.outlineRgb, op.width, PenStyle::Solid);
    if (snap_) {
        const double w = pen.widthF();
        if (w <= 1) {
            p.fillRect(QRect(a.toPoint(), QSize(1, 1)), QColor(op.outlineRgb));
        } else {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(op.outlineRgb));
            p.drawEllipse(a, w / 2, w / 2);
        }
    } else {
        pen.setCapStyle(Qt::RoundCap);
        if (pen.widthF() == 0)
            pen.setWidthF(std::max(1.0, p.device()->logicalDpiX() / 300.0));
        p.setPen(pen);
        p.drawPoint(a);
    }
}

// ClearArea paints the inside only, Box the outline only, FillBox both.
void PainterCanvas::paintBox(QPainter &p, const DrawOp &op) const
{
    using K = DrawOp::Kind;
    const QRectF r = QRectF(dev(op.p1), dev(op.p2)).normalized();
    if (op.kind != K::Box) {
        const QColor fill(op.fillRgb);
        if (snap_)
            p.fillRect(QRect(r.topLeft().toPoint(), r.bottomRight().toPoint()), fill);
        else
            p.fillRect(r, fill);
    }
    if (op.kind != K::ClearArea) {
        p.setPen(makePen(p, op.outlineRgb, op.width, op.style));
        p.setBrush(Qt::NoBrush);
        p.drawRect(r);
    }
}

void PainterCanvas::paintEllipse(QPainter &p, const DrawOp &op) const
{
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
    p.setPen(makePen(p, op.outlineRgb, op.width, PenStyle::Solid));
    p.setBrush(op.kind == DrawOp::Kind::FillCircle ? QBrush(QColor(op.fillRgb)) : QBrush(Qt::NoBrush));
    p.drawEllipse(dev(op.p1), rx, ry);
}

void PainterCanvas::paintPolygon(QPainter &p, const DrawOp &op) const
{
    QPolygonF poly;
    for (const QPointF &q : op.points)
        poly << dev(q);
    p.setPen(makePen(p, op.outlineRgb, op.width, PenStyle::Solid));
    p.setBrush(QColor(op.fillRgb));
    p.drawPolygon(poly);
}

void PainterCanvas::paintText(QPainter &p, const DrawOp &op) const
{
    const QPointF a = dev(op.p1);
    const QFont f = deviceFont(op.font);
    p.setFont(f);
    p.setPen(QColor(op.outlineRgb));
    const QFontMetricsF fm(f, const_cast<QPaintDevice *>(device()));
    if (op.kind == DrawOp::Kind::Text) {
        p.drawText(QPointF(a.x(), a.y() + fm.ascent()), op.text);
    } else {
        p.translate(a);
        p.rotate(-90.0 * op.quarterTurns);
        p.scale(op.magX, op.magY);
        p.drawText(QPointF(0, fm.ascent()), op.text);
    }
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

}  // namespace plat

#include "platform/canvas.h"

#include <QFontMetricsF>
#include <QGlyphRun>
#include <QHash>
#include <QImage>
#include <QLineF>
#include <QPaintDevice>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QPolygonF>
#include <QRawFont>
#include <QRectF>
#include <QTransform>
#include <cmath>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

namespace platform {

// What a batch holds back: primitives of one colour under one clip, by the
// way they are drawn. Opaque paint of one colour gives the same page in any
// order, so each group is drawn as one path.
struct PainterCanvas::Held {
    enum class Way { Lines, Dots, RectFill, RectOutline, Shapes };
    struct Group {
        Way way;
        QPen pen;
        std::vector<QLineF> lines;
        std::vector<QPointF> dots;
        std::vector<QRectF> rects;
        QPainterPath shapes{};
    };
    QRgb rgb = 0;
    std::optional<QRectF> viewport;
    std::vector<Group> groups;

    Group &group(Way way, const QPen &pen)
    {
        for (Group &g : groups)
            if (g.way == way && g.pen == pen) return g;
        groups.push_back({way, pen, {}, {}, {}, {}});
        if (way == Way::Shapes) groups.back().shapes.setFillRule(Qt::WindingFill);
        return groups.back();
    }
};

namespace {

// A face drawn glyph by glyph (fonts.h): each glyph of the fitted font set
// on the advance the face gives it alone. Shaping every glyph as a string of
// its own for its drawing and again for its advance took most of a page's
// time, so the glyphs and advances of a face are looked up once per
// character, the glyphs and advances of a string once per string, and a
// string goes down as one run of the very glyphs at the very positions the
// glyph-by-glyph drawing gives them.
class FittedFace {
public:
    FittedFace(const QFont &fitted, const QFontMetricsF &fm) : raw_(QRawFont::fromFont(fitted)), fm_(fm) {}

    // The run of `text` from `x` on the baseline `y`, or false when a
    // character is not in the face itself (another face stands in for it,
    // which only a string of its own finds).
    bool layOut(const QString &text, double x, double y, QGlyphRun &run)
    {
        const Line &line = laidOut(text);
        if (!line.whole) return false;
        QList<QPointF> positions;
        positions.reserve(line.advances.size());
        for (const double advance : line.advances) {
            positions.push_back(QPointF(x, y));
            x += advance;
        }
        run.setRawFont(raw_);
        run.setGlyphIndexes(line.glyphs);
        run.setPositions(positions);
        return true;
    }

private:
    struct Glyph {
        quint32 index = 0;
        double advance = 0;
    };
    struct Line {
        bool whole = false;  // every character in the face
        QList<quint32> glyphs;
        std::vector<double> advances;
    };
    const Glyph &glyph(const QString &character)
    {
        auto it = glyphs_.find(character);
        if (it == glyphs_.end()) {
            const QList<quint32> index = raw_.glyphIndexesForString(character);
            it = glyphs_.insert(character, {index.size() == 1 ? index[0] : 0u, fm_.horizontalAdvance(character)});
        }
        return *it;
    }
    const Line &laidOut(const QString &text)
    {
        auto it = lines_.constFind(text);
        if (it != lines_.constEnd()) return *it;
        if (lines_.size() >= 20000) lines_.clear();
        Line line;
        line.whole = raw_.isValid();
        for (qsizetype i = 0; line.whole && i < text.size();) {
            const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
            const Glyph &g = glyph(text.mid(i, n));
            line.whole = g.index != 0;
            line.glyphs.push_back(g.index);
            line.advances.push_back(g.advance);
            i += n;
        }
        return *lines_.insert(text, std::move(line));
    }

    QRawFont raw_;
    QFontMetricsF fm_;
    QHash<QString, Glyph> glyphs_;
    QHash<QString, Line> lines_;
};

}  // namespace

// A font as this canvas's device takes it: the font drawn and the one
// measured, how it is drawn, its metrics and the widths measured so far.
// Made once per font, device resolution and kind of canvas, and kept for
// the life of the program: asking the font library for a font's family,
// metrics or key anew for each text took more than drawing it.
struct PainterCanvas::Face {
    QFont measured;    // the device font
    QFont drawn;       // as the text is drawn (overstrike, hinting)
    QFont fittedFont;  // a fitted face's glyphs
    bool overstrike = false;
    bool fitted = false;
    std::optional<QFontMetricsF> metrics;  // of `drawn` on the device
    std::optional<QFontMetricsF> measure;  // of `measured` on the device
    double em = 0;                         // the character height in device pixels
    double cell = 0;                       // cellHeight of `measured`
    std::unique_ptr<FittedFace> glyphs;    // fitted faces only
    mutable QHash<QString, double> widths;
};

namespace {

// What a face is made for: the font asked for, on a device of this
// resolution, by a canvas of this kind.
struct FaceKey {
    FontSetting font;
    FontUnit unit;
    bool snap;
    double unitScale;
    int dpiX, dpiY;
    bool operator==(const FaceKey &) const = default;
};

struct FaceKeyHash {
    size_t operator()(const FaceKey &k) const
    {
        size_t h = qHash(k.font.face);
        for (const size_t v :
             {std::hash<double>()(k.font.size), std::hash<double>()(k.unitScale), size_t(k.dpiX), size_t(k.dpiY),
              size_t(k.font.bold) | size_t(k.font.italic) << 1 | size_t(k.snap) << 2 | size_t(k.unit) << 3})
            h = h * 1000003u ^ v;
        return h;
    }
};

}  // namespace

const PainterCanvas::Face &PainterCanvas::face(const FontSetting &f) const
{
    const QPaintDevice *d = device();
    const FaceKey key{f, fontUnit(), snap_, unitScale_, d->logicalDpiX(), d->logicalDpiY()};
    thread_local std::unordered_map<FaceKey, std::unique_ptr<Face>, FaceKeyHash> faces;
    // Text comes in runs of one font.
    thread_local const Face *last = nullptr;
    thread_local FaceKey lastKey{};
    if (last && lastKey == key) return *last;
    auto it = faces.find(key);
    if (it == faces.end()) {
        auto made = std::make_unique<Face>();
        Face &e = *made;
        e.measured = deviceFont(f);
        QFont drawn = e.measured;
        // The faces have no bold of their own. Emboldened by the font engine,
        // a glyph grows on every side inside its unchanged advance, and at
        // window sizes the stems of narrow letters meet ("mm" one black
        // block). On a window the bold is the regular glyphs struck twice one
        // pixel apart, hinted on the vertical only (full hinting thins the
        // bottom strokes of some letters): neighbouring serifs stay apart and
        // every advance stays. On paper the engine's bold is fine.
        e.overstrike = snap_ && drawn.bold() && overstruckBold(drawn);
        if (e.overstrike) {
            drawn.setBold(false);
            drawn.setHintingPreference(QFont::PreferVerticalHinting);
        }
        // Small mincho text on a window: each glyph fitted to the pixels, set
        // down on the face's own advance (fonts.h). Level and turned text
        // alike, since the turned text is the level text turned.
        e.fitted = snap_ && fittedGlyphs(drawn);
        if (e.fitted) drawn.setHintingPreference(QFont::PreferVerticalHinting);
        e.drawn = drawn;
        e.fittedFont = drawn;
        e.fittedFont.setHintingPreference(QFont::PreferFullHinting);
        auto *pd = const_cast<QPaintDevice *>(d);
        e.metrics.emplace(e.drawn, pd);
        e.measure.emplace(e.measured, pd);
        e.em = e.measured.pixelSize() > 0 ? e.measured.pixelSize() : e.measured.pointSizeF() * key.dpiY / 72.0;
        e.cell = cellHeight(e.measured, key.dpiY);
        if (e.fitted) e.glyphs = std::make_unique<FittedFace>(e.fittedFont, *e.metrics);
        it = faces.emplace(key, std::move(made)).first;
    }
    last = it->second.get();
    lastKey = key;
    return *last;
}

PainterCanvas::PainterCanvas(FontUnit fontUnit, std::optional<QString> turnedFace, double unitScale,
                             bool snapToPixels)
    : Canvas(fontUnit, std::move(turnedFace)), unitScale_(unitScale), snap_(snapToPixels)
{
}

PainterCanvas::~PainterCanvas() = default;

double PainterCanvas::devLength(double logicalWidth) const
{
    return logicalWidth * unitScale_ * std::min(std::abs(scaleX()), std::abs(scaleY()));
}

std::optional<QRect> PainterCanvas::pixelClip() const
{
    if (!state_.viewport) return std::nullopt;
    const QRectF v = state_.viewport->normalized();
    const QPoint a(int(std::floor(v.left() * unitScale_ + 0.5)), int(std::floor(v.top() * unitScale_ + 0.5)));
    const QPoint b(int(std::floor(v.right() * unitScale_ + 0.5)), int(std::floor(v.bottom() * unitScale_ + 0.5)));
    return QRect(a, b);  // QRect from corners includes both
}

void PainterCanvas::applyClip(QPainter &p, const std::optional<QRectF> &viewport) const
{
    if (!viewport) {
        p.setClipping(false);
        return;
    }
    if (snap_) {
        p.setClipRect(*pixelClip());
    } else {
        const QRectF v = viewport->normalized();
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
    if (hold(op)) return;
    drawHeld();
    QPainter *p = painter();
    if (!p || !p->isActive()) {
        release();
        return;
    }
    p->save();
    applyClip(*p, state_.viewport);
    p->setRenderHint(QPainter::Antialiasing, !snap_);
    p->setRenderHint(QPainter::TextAntialiasing, true);
    using K = DrawOp::Kind;
    switch (op.kind) {
    case K::Point:
    case K::Line: paintLine(*p, op); break;
    case K::ClearArea:
    case K::Box:
    case K::FillBox: paintBox(*p, op); break;
    case K::Circle:
    case K::FillCircle: paintEllipse(*p, op); break;
    case K::FillPolygon: paintPolygon(*p, op); break;
    case K::Text:
    case K::TurnedText: paintText(*p, op); break;
    }
    p->restore();
    if (tellsReach() || reachNoted_) {
        const QRect r = reachBox(op);
        if (tellsReach()) reached(r);
        if (reachNoted_) *reachNoted_ += r;
    }
    release();
}

QRect PainterCanvas::reachBox(const DrawOp &op) const
{
    using K = DrawOp::Kind;
    // Half the widest pen, the smoothing and the rounding to pixels.
    const double pen = std::max(1.0, devLength(op.width)) + 2;
    QRectF r;
    switch (op.kind) {
    case K::Point:
    case K::Line:
    case K::Box:
    case K::FillBox:
    case K::ClearArea: r = QRectF(dev(op.p1), dev(op.p2)).normalized(); break;
    case K::Circle:
    case K::FillCircle: {
        // Neither radius of the ellipse is more than the radius.
        const double radius = std::abs(op.radius) * unitScale_ * std::max(std::abs(scaleX()), std::abs(scaleY()));
        r = QRectF(dev(op.p1), dev(op.p1)).adjusted(-radius, -radius, radius, radius);
        break;
    }
    case K::FillPolygon: {
        QPolygonF poly;
        for (const QPointF &q : op.points) poly << dev(q);
        r = poly.boundingRect();
        break;
    }
    case K::Text:
    case K::TurnedText: {
        // No glyph reaches further than three ems from its place, and a
        // string no further than three ems a character: the box of the
        // text, measured by the font size alone, with that room around it.
        const double em = face(op.font).em * std::max({1.0, double(std::abs(op.magX)), double(std::abs(op.magY))});
        const QRectF local(-3 * em, -3 * em, 3 * em * double(op.text.size() + 2), 7 * em);
        QTransform at;
        at.translate(dev(op.p1).x(), dev(op.p1).y());
        if (op.kind == K::TurnedText) at.rotate(-90.0 * op.quarterTurns);
        r = at.mapRect(local);
        break;
    }
    }
    r.adjust(-pen, -pen, pen, pen);
    QRect pixels = r.toAlignedRect();
    if (const auto clip = pixelClip()) pixels &= clip->adjusted(-1, -1, 1, 1);
    return pixels;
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
            for (auto &v : pattern) v *= k;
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
        p.setPen(dotPen(p, pen));
        p.drawPoint(a);
    }
}

QPen PainterCanvas::dotPen(const QPainter &p, QPen pen) const
{
    pen.setCapStyle(Qt::RoundCap);
    if (pen.widthF() == 0) pen.setWidthF(std::max(1.0, p.device()->logicalDpiX() / 300.0));
    return pen;
}

// ClearArea paints the inside only, Box the outline only, FillBox both.
void PainterCanvas::paintBox(QPainter &p, const DrawOp &op) const
{
    using K = DrawOp::Kind;
    const QRectF r = QRectF(dev(op.p1), dev(op.p2)).normalized();
    if (op.kind != K::Box) {
        const QColor fill(op.fillRgb);
        if (snap_) p.fillRect(QRect(r.topLeft().toPoint(), r.bottomRight().toPoint()), fill);
        else p.fillRect(r, fill);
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
    if (op.aspect < 1) ry = op.radius * op.aspect;
    else if (op.aspect > 1) rx = op.radius / op.aspect;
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
    for (const QPointF &q : op.points) poly << dev(q);
    p.setPen(makePen(p, op.outlineRgb, op.width, PenStyle::Solid));
    p.setBrush(QColor(op.fillRgb));
    p.drawPolygon(poly);
}

void PainterCanvas::paintText(QPainter &p, const DrawOp &op) const
{
    const QPointF a = dev(op.p1);
    const Face &face = this->face(op.font);
    const QFont &f = face.drawn;
    const QFontMetricsF &fm = *face.metrics;
    const bool overstrike = face.overstrike;
    const auto strike = [&](QPainter &q, QPointF at, const QString &text) {
        if (face.fitted) {
            QGlyphRun run;
            if (q.transform().isIdentity() && face.glyphs->layOut(text, at.x(), at.y(), run)) {
                q.drawGlyphRun(QPointF(0, 0), run);
                return;
            }
            q.setFont(face.fittedFont);
            double x = at.x();
            for (qsizetype i = 0; i < text.size();) {
                const qsizetype n = text[i].isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
                const QString glyph = text.mid(i, n);
                q.drawText(QPointF(x, at.y()), glyph);
                x += fm.horizontalAdvance(glyph);
                i += n;
            }
            q.setFont(f);
            return;
        }
        q.drawText(at, text);
        if (overstrike) q.drawText(at + QPointF(1, 0), text);
    };
    p.setFont(f);
    p.setPen(QColor(op.outlineRgb));
    if (op.kind == DrawOp::Kind::Text) {
        strike(p, QPointF(a.x(), a.y() + fm.ascent()), op.text);
    } else if (snap_ && op.magX == 1 && op.magY == 1) {
        // On a window surface the turned text is the level text turned, pixel
        // for pixel: glyphs drawn at an angle lose their hinting and come out
        // thin and gray beside the labels.
        const QSizeF size(fm.horizontalAdvance(op.text) + (overstrike ? 1 : 0), fm.height());
        QImage level(QSize(int(std::ceil(size.width())) + 1, int(std::ceil(size.height())) + 1),
                     QImage::Format_ARGB32_Premultiplied);
        level.setDotsPerMeterX(int(std::lround(device()->logicalDpiX() / 0.0254)));
        level.setDotsPerMeterY(int(std::lround(device()->logicalDpiY() / 0.0254)));
        level.fill(Qt::transparent);
        {
            QPainter lp(&level);
            lp.setRenderHint(QPainter::TextAntialiasing, true);
            lp.setFont(f);
            lp.setPen(QColor(op.outlineRgb));
            strike(lp, QPointF(0, fm.ascent()), op.text);
        }
        QTransform turn;
        turn.translate(a.x(), a.y());
        turn.rotate(-90.0 * op.quarterTurns);
        const QRectF at = turn.mapRect(QRectF(QPointF(0, 0), QSizeF(level.size())));
        QTransform quarter;
        quarter.rotate(-90.0 * op.quarterTurns);
        p.drawImage(QPoint(int(std::lround(at.left())), int(std::lround(at.top()))), level.transformed(quarter));
    } else {
        p.translate(a);
        p.rotate(-90.0 * op.quarterTurns);
        p.scale(op.magX, op.magY);
        strike(p, QPointF(0, fm.ascent()), op.text);
    }
}

void PainterCanvas::renderDiscs(DrawOp disc, std::span<const QPointF> centres)
{
    if (!snap_) drawHeld();
    QPainter *p = painter();
    if (snap_ || !p || !p->isActive()) {
        release();
        Canvas::renderDiscs(std::move(disc), centres);
        return;
    }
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
    if (!filled || disc.fillRgb == disc.outlineRgb) {
        // Discs of one colour: the fill dot lies inside the outline dot, and
        // the order among them changes nothing. All go down as one path.
        release();
        const Batch batch(*this);
        heldFor(disc.outlineRgb);
        Held::Group &g = held_->group(Held::Way::Dots, outer);
        for (const QPointF &c : centres) g.dots.push_back(dev(c));
        return;
    }
    p->save();
    applyClip(*p, state_.viewport);
    p->setRenderHint(QPainter::Antialiasing, true);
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

void PainterCanvas::renderPoints(DrawOp point, std::span<const QPointF> at)
{
    QPainter *p = snap_ ? painter() : nullptr;
    // What paintLine draws of a point whose pen is one pixel or less.
    if (!p || !p->isActive() || makePen(*p, point.outlineRgb, point.width, PenStyle::Solid).widthF() > 1) {
        release();
        Canvas::renderPoints(std::move(point), at);
        return;
    }
    drawHeld();
    p->save();
    applyClip(*p, state_.viewport);
    p->setRenderHint(QPainter::Antialiasing, false);
    const QColor colour(point.outlineRgb);
    QRect reach;
    for (const QPointF &c : at) {
        point.p1 = point.p2 = c;
        const QPoint a = dev(c).toPoint();
        p->fillRect(QRect(a, QSize(1, 1)), colour);
        if (tellsReach() || reachNoted_) reach |= reachBox(point);
    }
    p->restore();
    if (tellsReach() && !reach.isEmpty()) reached(reach);
    if (reachNoted_) *reachNoted_ += reach;
    release();
}

double PainterCanvas::measureWidth(const QString &s, const FontSetting &f) const
{
    // A page measures the same few labels and figures again and again, and
    // each measure shapes the text: the widths are kept by face and text (a
    // bounded store, emptied when full).
    const Face &face = this->face(f);
    auto it = face.widths.constFind(s);
    if (it == face.widths.constEnd()) {
        if (face.widths.size() >= 20000) face.widths.clear();
        it = face.widths.insert(s, face.measure->horizontalAdvance(s));
    }
    return *it / unitScale_;
}

double PainterCanvas::measureHeight(const FontSetting &f) const { return face(f).cell / unitScale_; }

void PainterCanvas::heldFor(QRgb rgb)
{
    if (!held_) held_ = std::make_unique<Held>();
    if (!held_->groups.empty() && (held_->rgb != rgb || held_->viewport != state_.viewport)) drawHeld();
    held_->rgb = rgb;
    held_->viewport = state_.viewport;
}

bool PainterCanvas::hold(const DrawOp &op)
{
    if (snap_ || !batching()) return false;
    QPainter *p = painter();
    if (!p || !p->isActive()) return false;
    using K = DrawOp::Kind;
    using Way = Held::Way;
    const bool oneColour = op.kind == K::Point || op.kind == K::Line || op.fillRgb == op.outlineRgb;
    if (op.style != PenStyle::Solid || !oneColour) return false;
    switch (op.kind) {
    case K::Point:
    case K::Line: {
        const QPointF a = dev(op.p1);
        const QPointF b = dev(op.p2);
        const QPen pen = makePen(*p, op.outlineRgb, op.width, PenStyle::Solid);
        heldFor(op.outlineRgb);
        if (op.kind == K::Line && a != b) held_->group(Way::Lines, pen).lines.emplace_back(a, b);
        else held_->group(Way::Dots, dotPen(*p, pen)).dots.push_back(a);
        break;
    }
    case K::FillBox: {
        const QRectF r = QRectF(dev(op.p1), dev(op.p2)).normalized();
        const QPen pen = makePen(*p, op.outlineRgb, op.width, PenStyle::Solid);
        heldFor(op.outlineRgb);
        held_->group(Way::RectFill, QPen(Qt::NoPen)).rects.push_back(r);
        held_->group(Way::RectOutline, pen).rects.push_back(r);
        break;
    }
    case K::FillPolygon: {
        QPolygonF poly;
        poly.reserve(qsizetype(op.points.size()));
        for (const QPointF &q : op.points) poly << dev(q);
        const QPen pen = makePen(*p, op.outlineRgb, op.width, PenStyle::Solid);
        heldFor(op.outlineRgb);
        QPainterPath &shapes = held_->group(Way::Shapes, pen).shapes;
        shapes.addPolygon(poly);
        shapes.closeSubpath();
        break;
    }
    default: return false;
    }
    release();
    return true;
}

void PainterCanvas::drawHeld()
{
    if (!held_ || held_->groups.empty()) return;
    const std::vector<Held::Group> groups = std::exchange(held_->groups, {});
    QPainter *p = painter();
    if (!p || !p->isActive()) {
        release();
        return;
    }
    p->save();
    applyClip(*p, held_->viewport);
    p->setRenderHint(QPainter::Antialiasing, true);
    const QColor colour(held_->rgb);
    using Way = Held::Way;
    for (const Held::Group &g : groups) {
        p->setPen(g.pen);
        p->setBrush(g.way == Way::RectFill || g.way == Way::Shapes ? QBrush(colour) : QBrush(Qt::NoBrush));
        switch (g.way) {
        case Way::Lines: p->drawLines(g.lines.data(), int(g.lines.size())); break;
        case Way::Dots: p->drawPoints(g.dots.data(), int(g.dots.size())); break;
        case Way::RectFill:
        case Way::RectOutline: p->drawRects(g.rects.data(), int(g.rects.size())); break;
        case Way::Shapes: p->drawPath(g.shapes); break;
        }
    }
    p->restore();
    release();
}

void PainterCanvas::endBatch() { drawHeld(); }

}  // namespace platform

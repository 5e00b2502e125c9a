#include "platform/canvas.h"
#include "platform/surface_changes.h"

#include <QPainter>
#include <algorithm>
#include <cmath>

namespace platform {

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
            if (a != 0 && a != 255) throw CanvasError("a stamp has a pixel that is neither opaque nor transparent");
            if (a == 0) {
                ++x;
                continue;
            }
            StampRuns::Run r{y - centre.y(), x - centre.x(), 0, s.pixels.size()};
            for (; x < p.width() && qAlpha(row[x]) == 255; ++x, ++r.length) s.pixels.push_back(row[x]);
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

// The box every picture reaches around its centre pixel.
struct Reach {
    int left = 0, top = 0, right = 0, bottom = 0;
};

Reach reachOf(const std::vector<StampRuns> &runs)
{
    Reach r;
    for (const StampRuns &s : runs) {
        if (s.runs.empty()) continue;
        r.left = std::min(r.left, s.left);
        r.top = std::min(r.top, s.top);
        r.right = std::max(r.right, s.right);
        r.bottom = std::max(r.bottom, s.bottom);
    }
    return r;
}

// Centres from which a picture reaches the visible part, one cell each per
// picture: `cell` holds each point's cell (x < 0 out of reach), relative to
// (x0, y0), and `last` 1 + the index of the last point of a picture on a
// cell, the only one of them set down.
struct StampCells {
    struct Cell {
        int x = -1, y = 0;
    };
    int x0 = 0, y0 = 0, w = 0, h = 0;
    std::vector<Cell> cell;
    std::vector<uint32_t> last;
    size_t slot(const Cell &c, size_t picture, size_t pictures) const
    {
        return (size_t(c.y) * size_t(w) + size_t(c.x)) * pictures + picture;
    }
    bool setDown(size_t point, size_t picture, size_t pictures) const
    {
        const Cell &c = cell[point];
        return c.x >= 0 && last[slot(c, picture, pictures)] == uint32_t(point) + 1;
    }
};

template <class DevicePoint, class PictureOf>
StampCells placeCentres(std::span<const QPointF> at, size_t pictures, const QRect &visible, const Reach &reach,
                        DevicePoint dev, PictureOf pictureOf)
{
    StampCells s;
    s.x0 = visible.left() - reach.right;
    s.y0 = visible.top() - reach.bottom;
    const int w = visible.width() + (reach.right - reach.left);
    const int h = visible.height() + (reach.bottom - reach.top);
    s.cell.resize(at.size());
    // The cells of the reachable area first, and the box the points fill:
    // only that box is counted in, as a plot fills a part of its page.
    int left = w, top = h, right = -1, bottom = -1;
    for (size_t i = 0; i < at.size(); ++i) {
        const QPointF p = dev(at[i]);
        const double cx = p.x() - s.x0, cy = p.y() - s.y0;
        if (!(cx >= 0 && cx < w && cy >= 0 && cy < h)) continue;  // out of reach (or not a number)
        const int x = int(cx), y = int(cy);
        s.cell[i] = {x, y};
        left = std::min(left, x), right = std::max(right, x);
        top = std::min(top, y), bottom = std::max(bottom, y);
    }
    if (right < 0) return s;
    s.x0 += left, s.y0 += top;
    s.w = right - left + 1, s.h = bottom - top + 1;
    s.last.assign(size_t(s.w) * size_t(s.h) * pictures, 0);
    for (size_t i = 0; i < at.size(); ++i) {
        StampCells::Cell &c = s.cell[i];
        if (c.x < 0) continue;
        c.x -= left, c.y -= top;
        s.last[s.slot(c, pictureOf(i), pictures)] = uint32_t(i) + 1;
    }
    return s;
}

// Copies a picture's opaque runs with its centre on (cx, cy), cut at `visible`,
// into 32-bit pixel rows.
void copyRuns(uchar *bits, qsizetype stride, const StampRuns &s, int cx, int cy, const QRect &visible)
{
    for (const StampRuns::Run &r : s.runs) {
        const int y = cy + r.dy;
        if (y < visible.top() || y > visible.bottom()) continue;
        const int from = std::max(cx + r.dx, visible.left());
        const int to = std::min(cx + r.dx + r.length - 1, visible.right());
        if (from > to) continue;
        auto *row = reinterpret_cast<QRgb *>(bits + stride * y);
        std::copy_n(s.pixels.data() + r.first + (from - cx - r.dx), to - from + 1, row + from);
    }
}

}  // namespace

SurfaceCanvas::SurfaceCanvas(QImage &surface)
    : PainterCanvas(FontUnit::Pixels, QStringLiteral("ＭＳ 明朝"), 1.0, true), image_(&surface)
{
}

SurfaceCanvas::~SurfaceCanvas() { flush(); }

QRectF SurfaceCanvas::area() const { return QRectF(0, 0, image_->width() - 1, image_->height() - 1); }

void SurfaceCanvas::flush()
{
    if (painter_) {
        painter_->end();
        painter_.reset();
        writes::painterEnded(image_->cacheKey());
    }
}

QPainter *SurfaceCanvas::painter()
{
    if (image_->isNull()) return nullptr;
    if (!painter_) {
        const qint64 before = image_->cacheKey();
        painter_ = std::make_unique<QPainter>(image_);
        writes::begun(before, image_->cacheKey());
        writes::painterBegun(image_->cacheKey());
    }
    return painter_.get();
}

void SurfaceCanvas::reached(const QRect &pixels) { writes::reach(image_->cacheKey(), pixels); }

void SurfaceCanvas::release()
{
    if (holds_ == 0) flush();
}

const QPaintDevice *SurfaceCanvas::device() const { return image_; }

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
    if (!which.empty() && which.size() != at.size()) throw CanvasError("stamp: one picture number per point");
    const size_t k = pictures.size();
    for (const std::uint8_t w : which)
        if (w >= k) throw CanvasError("stamp: a point names no picture");
    if (k == 0 || at.empty()) return;
    std::vector<StampRuns> runs;
    runs.reserve(k);
    for (const Stamp &p : pictures) runs.push_back(stampRuns(p.picture, p.centre));
    QRect visible = image_->rect();
    if (const auto clip = pixelClip()) visible &= *clip;
    if (visible.isEmpty()) return;

    auto pictureOf = [&](size_t i) -> size_t { return which.empty() ? 0 : which[i]; };
    // Stamping needs a logical window that maps nothing: canvas units are the points themselves.
    const StampCells cells = placeCentres(
        at, k, visible, reachOf(runs), [this](QPointF p) { return devOfCanvas(p); }, pictureOf);

    flush();  // the painter's work first; a held painter starts afresh after
    const QImage::Format f = image_->format();
    const bool direct =
        f == QImage::Format_RGB32 || f == QImage::Format_ARGB32 || f == QImage::Format_ARGB32_Premultiplied;
    std::unique_ptr<QPainter> other;
    const qint64 before = image_->cacheKey();
    if (!direct) {
        other = std::make_unique<QPainter>(image_);
        other->setClipRect(visible);
    }
    uchar *bits = direct ? image_->bits() : nullptr;
    writes::begun(before, image_->cacheKey());
    writes::reach(image_->cacheKey(), visible);
    const qsizetype stride = image_->bytesPerLine();
    for (size_t i = 0; i < at.size(); ++i) {
        const size_t pic = pictureOf(i);
        if (!cells.setDown(i, pic, k)) continue;
        const int cx = cells.x0 + cells.cell[i].x, cy = cells.y0 + cells.cell[i].y;
        if (other) {
            const Stamp &st = pictures[pic];
            other->drawImage(QPoint(cx - st.centre.x(), cy - st.centre.y()), st.picture);
            continue;
        }
        copyRuns(bits, stride, runs[pic], cx, cy, visible);
    }
}

}  // namespace platform

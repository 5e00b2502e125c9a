#include "platform/surface_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <unordered_map>
#include <vector>

namespace platform {

namespace {

// Changed rows this close together are repainted as one band: a band more
// costs the repaint more than a few unchanged rows do.
constexpr int kBandGap = 8;

bool comparable(const QImage& a, const QImage& b)
{
    if (a.size() != b.size() || a.format() != b.format()) return false;
    switch (a.format()) {
    case QImage::Format_RGB32:
    case QImage::Format_ARGB32:
    case QImage::Format_ARGB32_Premultiplied: return true;
    default: return false;
    }
}

}  // namespace

bool sameOutside(const QImage& a, const QImage& b, std::span<const QRect> except)
{
    if (a.isNull() || b.isNull() || !comparable(a, b)) return false;
    const int width = a.width();
    std::vector<bool> skipped(static_cast<size_t>(width));
    for (int y = 0; y < a.height(); ++y) {
        const auto* p = reinterpret_cast<const std::uint32_t*>(a.constScanLine(y));
        const auto* q = reinterpret_cast<const std::uint32_t*>(b.constScanLine(y));
        std::fill(skipped.begin(), skipped.end(), false);
        bool any = false;
        for (const QRect& r : except) {
            if (y < r.top() || y > r.bottom()) continue;
            for (int x = std::max(0, r.left()); x <= std::min(width - 1, r.right()); ++x) skipped[size_t(x)] = true;
            any = true;
        }
        if (!any) {
            if (std::memcmp(p, q, size_t(width) * sizeof(std::uint32_t)) != 0) return false;
            continue;
        }
        for (int x = 0; x < width;) {
            if (skipped[size_t(x)]) {
                ++x;
                continue;
            }
            int end = x;
            while (end < width && !skipped[size_t(end)]) ++end;
            if (std::memcmp(p + x, q + x, size_t(end - x) * sizeof(std::uint32_t)) != 0) return false;
            x = end;
        }
    }
    return true;
}

namespace {

// Columns [first, last] of a row to compare; none when first > last.
struct RowSpan {
    int first = 1, last = 0;
    void cover(int left, int right)
    {
        if (first > last) *this = {left, right};
        else *this = {std::min(first, left), std::max(last, right)};
    }
};

// The first and the last pixel of [first, last] where two rows known to
// differ there differ: whole blocks are compared at once first.
constexpr int kScanBlock = 16;

int firstDifferent(const std::uint32_t* a, const std::uint32_t* b, int first, int last)
{
    while (last - first + 1 >= kScanBlock && std::memcmp(a + first, b + first, sizeof(std::uint32_t[kScanBlock])) == 0)
        first += kScanBlock;
    while (a[first] == b[first]) ++first;
    return first;
}

int lastDifferent(const std::uint32_t* a, const std::uint32_t* b, int first, int last)
{
    while (last - first + 1 >= kScanBlock &&
           std::memcmp(a + last + 1 - kScanBlock, b + last + 1 - kScanBlock, sizeof(std::uint32_t[kScanBlock])) == 0)
        last -= kScanBlock;
    while (a[last] == b[last]) --last;
    return last;
}

// The changed bands within the spans of each row, copied into `shown`,
// but for the rectangles `over` under which nothing changed.
QRegion changesWithin(const QImage& surface, QImage& shown, const std::vector<RowSpan>& rows,
                      std::span<const QRect> over = {})
{
    std::vector<QRect> bands;
    QRect band;
    std::vector<char> changedUnder(over.size(), 0);
    for (int y = 0; y < surface.height(); ++y) {
        const RowSpan span = rows[size_t(y)];
        if (span.first > span.last) continue;
        const auto* now = reinterpret_cast<const std::uint32_t*>(surface.constScanLine(y));
        const auto* old = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
        if (std::memcmp(now + span.first, old + span.first,
                        size_t(span.last - span.first + 1) * sizeof(std::uint32_t)) == 0)
            continue;
        const int left = firstDifferent(now, old, span.first, span.last);
        const int right = lastDifferent(now, old, left, span.last);
        for (size_t i = 0; i < over.size(); ++i) {
            const QRect& r = over[i];
            if (changedUnder[i] || y < r.top() || y > r.bottom()) continue;
            const int from = std::max(left, r.left()), to = std::min(right, r.right());
            if (from <= to && std::memcmp(now + from, old + from, size_t(to - from + 1) * sizeof(std::uint32_t)) != 0)
                changedUnder[i] = 1;
        }
        auto* into = reinterpret_cast<std::uint32_t*>(shown.scanLine(y));
        std::copy(now + left, now + right + 1, into + left);
        const QRect row(left, y, right - left + 1, 1);
        if (!band.isNull() && y - band.bottom() <= kBandGap) {
            band = band.united(row);
        } else {
            if (!band.isNull()) bands.push_back(band);
            band = row;
        }
    }
    if (!band.isNull()) bands.push_back(band);
    QRegion changed;
    for (const QRect& b : bands) changed += b;
    for (size_t i = 0; i < over.size(); ++i)
        if (!changedUnder[i]) changed -= over[i];
    return changed;
}

// What the canvases told of one image (by its serial number, the high half
// of its cache key) since its last take.
struct Told {
    qint64 key = 0;      // the key the told writes left
    qint64 takenAt = 0;  // the key of the take they count from; 0: none
    int painters = 0;
    // The columns each row can have been written in since, row by row from
    // the top (rows beyond them none): a take compares rows so, and as many
    // places as are told cost it no more than one place does.
    std::vector<RowSpan> rows;
};

// Images come and go (every copy of a shared surface is one more); a store
// grown past this is emptied, and each image is compared whole once.
constexpr size_t kToldImages = 256;
// No image is taller (the largest a QImage can be).
constexpr int kMostRows = 32767;

std::unordered_map<qint64, Told>& told()
{
    static std::unordered_map<qint64, Told> t;  // the GUI thread alone draws on surfaces
    return t;
}

qint64 serialOf(qint64 key) { return key >> 32; }

Told* toldOf(qint64 key)
{
    auto it = told().find(serialOf(key));
    return it == told().end() ? nullptr : &it->second;
}

Told& newTold(qint64 key)
{
    if (told().size() >= kToldImages) told().clear();
    Told& t = told()[serialOf(key)];
    t = Told{};
    t.key = key;
    return t;
}

}  // namespace

namespace writes {

void begun(qint64 keyBefore, qint64 keyAfter)
{
    Told* t = toldOf(keyAfter);
    if (t && serialOf(keyBefore) == serialOf(keyAfter) && t->key == keyBefore) {
        t->key = keyAfter;
        return;
    }
    if (serialOf(keyBefore) != serialOf(keyAfter)) {
        // The write made a copy of an image that was shared: the copy has its
        // pixels, so what was told of them since their last take holds for it.
        if (const Told* from = toldOf(keyBefore); from && from->key == keyBefore && from->takenAt != 0) {
            Told carried = *from;
            carried.key = keyAfter;
            carried.painters = 0;  // a painter at work paints the image shared
            newTold(keyAfter) = std::move(carried);
            return;
        }
    }
    // Written to untold since: nothing counts.
    const int painters = t ? t->painters : 0;
    newTold(keyAfter).painters = painters;
}

void reach(qint64 key, const QRect& pixels)
{
    Told* t = toldOf(key);
    if (!t || t->key != key || pixels.isEmpty()) return;
    const int top = std::max(0, pixels.top()), bottom = std::min(kMostRows, pixels.bottom());
    if (top > bottom || pixels.right() < 0) return;
    if (t->rows.size() <= size_t(bottom)) t->rows.resize(size_t(bottom) + 1);
    const int left = std::max(0, pixels.left());
    for (int y = top; y <= bottom; ++y) t->rows[size_t(y)].cover(left, pixels.right());
}

void painterBegun(qint64 key)
{
    if (Told* t = toldOf(key)) ++t->painters;
}

void painterEnded(qint64 key)
{
    if (Told* t = toldOf(key); t && t->painters > 0) --t->painters;
}

}  // namespace writes

QRegion takeSurfaceChanges(const QImage& surface, QImage& shown)
{
    if (surface.isNull()) {
        shown = QImage();
        return {};
    }
    if (!comparable(surface, shown)) {
        shown = surface.copy();
        return QRegion(surface.rect());
    }
    return changesWithin(surface, shown, std::vector<RowSpan>(size_t(surface.height()), {0, surface.width() - 1}));
}

QRegion ShownSurface::takeChanges(const QImage& surface, std::span<const QRect> over)
{
    const qint64 key = surface.cacheKey();
    Told* t = toldOf(key);
    // A painter at work that no canvas told of paints without a trace.
    const bool untoldPainter = surface.paintingActive() && (!t || t->painters == 0);
    QRegion changed;
    if (key_ != 0 && quiet_ && !surface.paintingActive() && key == key_) {
        // Nothing written since: every write begins with a new key.
    } else if (key_ != 0 && !untoldPainter && t && t->takenAt == key_ && t->key == key &&
               comparable(surface, shown_)) {
        std::vector<RowSpan> rows(size_t(surface.height()));
        const int right = surface.width() - 1;
        for (size_t y = 0; y < rows.size() && y < t->rows.size(); ++y) {
            const RowSpan told = t->rows[y];
            if (told.first <= told.last && told.first <= right) rows[y] = {told.first, std::min(told.last, right)};
        }
        changed = changesWithin(surface, shown_, rows, over);
    } else if (comparable(surface, shown_)) {
        changed = changesWithin(surface, shown_, std::vector<RowSpan>(size_t(surface.height()), {0, surface.width() - 1}),
                                over);
    } else {
        changed = takeSurfaceChanges(surface, shown_);
    }
    key_ = surface.isNull() || untoldPainter ? 0 : key;
    quiet_ = !surface.paintingActive();
    if (key_ != 0) {
        if (!t) t = &newTold(key);
        t->key = key;
        t->takenAt = key_;
        t->rows.clear();
    }
    return changed;
}

}  // namespace platform

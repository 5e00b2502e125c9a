#include "platform/surface_changes.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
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

    const int width = surface.width();
    const size_t rowBytes = size_t(width) * sizeof(std::uint32_t);
    std::vector<QRect> bands;
    QRect band;
    for (int y = 0; y < surface.height(); ++y) {
        const auto* now = reinterpret_cast<const std::uint32_t*>(surface.constScanLine(y));
        const auto* old = reinterpret_cast<const std::uint32_t*>(shown.constScanLine(y));
        if (std::memcmp(now, old, rowBytes) == 0) continue;
        int left = 0;
        while (now[left] == old[left]) ++left;
        int right = width - 1;
        while (now[right] == old[right]) --right;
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
    return changed;
}

}  // namespace platform

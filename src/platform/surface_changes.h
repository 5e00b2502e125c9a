#pragma once
// What of a window's surface the screen does not show yet: the surface is
// compared with a copy of what was last handed to the screen, so a repaint
// covers the pixels that changed and no more, however they were drawn.
#include <QImage>
#include <QRect>
#include <QRegion>

#include <span>

namespace platform {

// The part of `surface` that differs from `shown`, as a few row bands, each
// as wide as the changes in it; those pixels are copied into `shown`, which
// then equals `surface`. A `shown` of another size or format (or none yet)
// becomes a copy of `surface` and the whole surface counts as changed.
QRegion takeSurfaceChanges(const QImage& surface, QImage& shown);

// True when `a` and `b` (32-bit images of one size and format) hold the same
// pixels everywhere but inside the rectangles `except`.
bool sameOutside(const QImage& a, const QImage& b, std::span<const QRect> except);

// Writes to a surface whose reach is known: the surface canvas tells of each
// write it begins (a painter begun on the image, its pixels taken, each of
// which changes the image's cache key) and of the pixels each primitive can
// reach. While every write to an image since its last take was told so, its
// next take compares only the places told. Told by the canvases; a write
// told of nowhere (a pixel set, a painter of anyone else begun, another image
// put in place) leaves the image's key other than the one told last, and the
// next take compares the whole image.
namespace writes {
// The image's key before and after a write the canvas begins.
void begun(qint64 keyBefore, qint64 keyAfter);
// Pixels a primitive drawn on the image of `key` can reach.
void reach(qint64 key, const QRect& pixels);
// A painter of the canvas is at work on the image of `key`, or no longer.
void painterBegun(qint64 key);
void painterEnded(qint64 key);
}  // namespace writes

// What the screen was last given of one surface. A surface that nothing has
// written to since (no painter begun on it, no pixel written, no other image
// put in its place: its cache key unchanged) and on which no painter is at
// work has no changes, and is not compared again; one that only the canvases
// wrote to since, telling where, is compared there only. A window shows its
// surface at every display pause and many times a second during long work,
// mostly with little or nothing drawn in between.
class ShownSurface {
public:
    // takeSurfaceChanges for `surface`, looking only where it can have
    // changed. The rectangles `over` are those of what stands over the
    // surface (a window's controls): one under which no pixel changed is
    // left out of the region, so that it need not be repainted for it.
    QRegion takeChanges(const QImage& surface, std::span<const QRect> over = {});
    const QImage& image() const { return shown_; }

private:
    QImage shown_;
    // The surface's cache key at the last take, 0 when a painter of no
    // canvas was at work on it then (its painting changes no key).
    qint64 key_ = 0;
    bool quiet_ = false;  // no painter was at work on it at the last take
};

}  // namespace platform

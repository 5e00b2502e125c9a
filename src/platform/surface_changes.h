#pragma once
// What of a window's surface the screen does not show yet: the surface is
// compared with a copy of what was last handed to the screen, so a repaint
// covers the pixels that changed and no more, however they were drawn.
#include <QImage>
#include <QRegion>

namespace platform {

// The part of `surface` that differs from `shown`, as a few row bands, each
// as wide as the changes in it; those pixels are copied into `shown`, which
// then equals `surface`. A `shown` of another size or format (or none yet)
// becomes a copy of `surface` and the whole surface counts as changed.
QRegion takeSurfaceChanges(const QImage& surface, QImage& shown);

}  // namespace platform

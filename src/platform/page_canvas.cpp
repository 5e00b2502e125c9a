/*
 * Draws on a caller's painter in page units, turning pages when the device has them.
 */
#include "platform/canvas.h"

#include <QPagedPaintDevice>
#include <QPaintDevice>
#include <QPainter>

namespace platform {

// At 600 dpi, a unit of 100 per inch scales by 6.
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
    // Batched shapes belong to the page being left; drawn after the turn they would land on the
    // next.
    drawHeld();
    auto *paged = dynamic_cast<QPagedPaintDevice *>(painter_->device());
    if (!paged || !paged->newPage()) return false;
    moveTo(0, 0);
    return true;
}

const QPaintDevice *PageCanvas::device() const { return painter_->device(); }

}  // namespace platform

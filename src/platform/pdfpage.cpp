/*
 * Runs a caller's drawing function once on a painter over an A4 PDF writer without margins; true
 * means that the painter both started and ended.
 */
#include "platform/pdfpage.h"

#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

namespace platform {

bool writePdf(const QString &path, PageOrientation orientation, Unit unit,
              const std::function<void(PageCanvas &)> &draw, int dotsPerInch, const QString &title)
{
    QPdfWriter writer(path);
    writer.setTitle(title);
    writer.setCreator(QStringLiteral("KORVEL"));
    writer.setResolution(dotsPerInch);
    const QPageLayout layout(
        QPageSize(QPageSize::A4),
        orientation == PageOrientation::Landscape ? QPageLayout::Landscape : QPageLayout::Portrait,
        QMarginsF(0, 0, 0, 0));
    writer.setPageLayout(layout);
    QPainter painter;
    if (!painter.begin(&writer)) return false;
    {
        // The canvas has a block of its own so that it is gone before its painter is ended.
        PageCanvas canvas(painter, unit);
        draw(canvas);
    }
    return painter.end();
}

}  // namespace platform

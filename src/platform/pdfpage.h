#pragma once
// Pages drawn straight into a PDF file: what tests print to, and where a
// page goes when no printer exists.
#include <QString>
#include <functional>

#include "platform/canvas.h"

namespace platform {

enum class PageOrientation { Portrait, Landscape };

// Draws one or more A4 pages into `path` (replaced if present). The origin is
// the top-left corner of the paper; `draw` may call canvas.newPage(). False
// when the file cannot be written.
bool writePdf(const QString &path, PageOrientation orientation, Unit unit,
              const std::function<void(PageCanvas &)> &draw, int dotsPerInch = 600,
              const QString &title = QStringLiteral("PRINTER"));

}  // namespace platform

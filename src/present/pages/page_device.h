#pragma once
// How a report page draws on one device: the window of a print preview
// (pixels, fonts by pixel height) or the printer (1/100 or 1/1000 inch,
// fonts in points). Every page is one routine drawing through one of these
// rows, so preview and printout never drift apart.
#include <QPointF>
#include <QRectF>

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/canvas.h"
#include "present/plot/markers.h"
#include "core/records/session.h"

namespace present::pages {

enum class Medium { Preview, Paper };

// Sizes of a page's kinds of text; a preview canvas takes them as pixel
// heights, a page canvas as points.
enum class TextRole { FileName, TickLabel, AxisTitle, Caption, PanelText, Legend, Heading, Count };

struct PageDevice {
    int page = 0;  // 1..11
    Medium medium = Medium::Preview;
    platform::Unit unit = platform::Unit::Pixel;  // Pixel; HundredthInch or ThousandthInch on paper
    int orientation = 1;                          // as the page draws: 1 portrait, 2 landscape; 0 = printer's own
    int scale = 1;                                // as the page draws: 1 full size, 2 half size
    QRectF sheet;                                 // preview: sheet outline on the window; paper: empty
    QRectF layout;                                // the corners the page's panels hang from
    QPointF fileNameAt;                           // top-left of the file-name line
    std::array<double, std::size_t(TextRole::Count)> font{};
    double thinPen = 0;  // 0: the thinnest line the device draws
    double framePen = 0, tickPen = 0, tickLength = 0;
    present::plot::MarkerSizes marker;  // POINT_MARKER 1..4

    double fontOf(TextRole r) const { return font[std::size_t(r)]; }
};

// The page's row for the medium, with orientation, scale and sheet set from
// the given values (pages that read no orientation or scale ignore them).
// A page outside 1..11 gives a row of page 0 with nothing to draw.
PageDevice pageDevice(int page, Medium m, int orientation, int scale);
PageDevice pageDevice(int page, Medium m, const records::ReportOptions& o);

// What the print job needs of a paper row: the A4 orientation to offer and
// the unit the page draws in.
enum class PaperOrientation { PrinterOwn, Portrait, Landscape };
struct PaperSetup {
    PaperOrientation orientation = PaperOrientation::Portrait;
    platform::Unit unit = platform::Unit::HundredthInch;
    // Coordinates from the paper's corner rather than the printable area's.
    bool fromPaperCorner = false;
    // The file name proposed when the page goes to a PDF (no printer).
    std::string pdfName{};
    bool operator==(const PaperSetup&) const = default;
};
PaperSetup paperSetup(const PageDevice& row);
// The same proposing "<data name>_page<N>.pdf" for a PDF.
PaperSetup paperSetup(const PageDevice& row, std::string_view dataName);

}  // namespace present::pages

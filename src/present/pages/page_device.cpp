/*
 * Builds the drawing settings for a report page on a print preview or on paper. A table holding
 * one row per page and medium is filled once, first with shared columns and then with each page's
 * own. A lookup copies the matching row and settles what depends on the request: orientation,
 * scale and, for a preview, the sheet outline and file-name position. The finished row can then be
 * reduced to the paper setup for a print job or PDF, so that step relies on the orientation
 * already being resolved.
 */
#include "present/pages/page_device.h"

#include "platform/printer.h"

namespace present::pages {

namespace {

constexpr int PAGE_COUNT = 11;

// Pages whose paper rows are in 1/1000 inch; the others draw in 1/100 inch.
bool paperInThousandths(int page) { return page == 1 || page == 5 || page == 6 || page == 11; }

struct DeviceTable {
    // One slot more than the page count lets a page number index its row directly.
    std::array<PageDevice, PAGE_COUNT + 1> preview{}, paper{};  // [0] unused
};

DeviceTable makeTable()
{
    DeviceTable t;
    // The columns every page shares.
    for (int p = 1; p <= PAGE_COUNT; ++p) {
        PageDevice& v = t.preview[p];
        v.page = p;
        v.medium = Medium::Preview;
        v.unit = platform::Unit::Pixel;
        v.font[std::size_t(TextRole::FileName)] = 10;
        v.marker = present::plot::WINDOW_MARKER_SIZES;

        PageDevice& d = t.paper[p];
        d.page = p;
        d.medium = Medium::Paper;
        d.unit = paperInThousandths(p) ? platform::Unit::ThousandthInch : platform::Unit::HundredthInch;
        // In thousandths (100, 50) is 0.1 by 0.05 inch, the same spot as (10, 5) in hundredths.
        d.fileNameAt = (p == 1 || p == 5 || p == 6) ? QPointF(100, 50) : QPointF(10, 5);
        d.font[std::size_t(TextRole::FileName)] = 10;
    }
    // Each page's own fields follow, page by page.
    t.paper[1].marker = present::plot::PAPER_MARKER_SIZES;
    for (int p = 2; p <= 4; ++p) t.paper[p].marker = present::plot::PAPER_HUNDREDTHS_MARKER_SIZES;
    t.paper[5].marker = present::plot::PAPER_MARKER_SIZES;
    t.paper[6].marker = present::plot::PAPER_MARKER_SIZES;
    // Must follow the assignment above, which replaces the whole set of marker sizes.
    t.paper[6].marker.openDisc = 35;
    // The accuracy pages: tick labels 12 px / 10 pt, titles, panel and legends.
    for (int p : {7, 8}) {
        // Pointers let the loop edit the table rows in place; the medium tested below was set by
        // the first loop.
        for (PageDevice* d : {&t.preview[p], &t.paper[p]}) {
            const bool paper = d->medium == Medium::Paper;
            d->font[std::size_t(TextRole::TickLabel)] = paper ? 10 : 12;
            d->font[std::size_t(TextRole::AxisTitle)] = 10;
            d->font[std::size_t(TextRole::PanelText)] = 10;
            d->font[std::size_t(TextRole::Legend)] = paper ? 10 : 8;
        }
        t.paper[p].marker = present::plot::PAPER_HUNDREDTHS_MARKER_SIZES;
    }
    // The accuracy report's plots: difference (9), residuals (10), scatter (11).
    for (int p : {9, 10}) {
        PageDevice& v = t.preview[p];
        v.font[std::size_t(TextRole::TickLabel)] = 12;
        v.font[std::size_t(TextRole::AxisTitle)] = 12;
        v.thinPen = 0, v.framePen = 2, v.tickPen = 0, v.tickLength = 3;
        PageDevice& d = t.paper[p];
        d.font[std::size_t(TextRole::TickLabel)] = 10;
        d.font[std::size_t(TextRole::AxisTitle)] = 10;
        d.thinPen = 1, d.framePen = 2, d.tickPen = 1, d.tickLength = 3;
        d.marker = present::plot::PAPER_HUNDREDTHS_MARKER_SIZES;
    }
    {
        PageDevice& v = t.preview[11];
        v.font[std::size_t(TextRole::TickLabel)] = 14;
        v.font[std::size_t(TextRole::AxisTitle)] = 14;
        v.font[std::size_t(TextRole::PanelText)] = 12;
        v.font[std::size_t(TextRole::Legend)] = 10;
        v.thinPen = 0, v.framePen = 0, v.tickPen = 2, v.tickLength = 4;
        PageDevice& d = t.paper[11];
        d.font[std::size_t(TextRole::TickLabel)] = 10;
        d.font[std::size_t(TextRole::AxisTitle)] = 12;
        d.font[std::size_t(TextRole::PanelText)] = 12;
        d.font[std::size_t(TextRole::Legend)] = 10;
        // These are thousandths: a frame pen of 20 is 0.02 inch, as wide as the 2 hundredths on
        // pages 9 and 10.
        d.thinPen = 0, d.framePen = 20, d.tickPen = 10, d.tickLength = 60;
        d.marker = present::plot::PAPER_MARKER_SIZES;
    }
    return t;
}

const DeviceTable& table()
{
    // Built on the first call and const afterwards, so callers share one table and must copy a row
    // to change it.
    static const DeviceTable t = makeTable();
    return t;
}

bool readsOrientation(int page) { return page >= 3; }
bool readsScale(int page) { return (page >= 3 && page <= 6) || page >= 9; }

// The points are opposite corners, not a size: portrait spans 480 by 575 pixels, landscape 815 by
// 535, or 810 wide on page 6.
QRectF previewSheet(int page, int orientation)
{
    if (orientation == 1) return QRectF(QPointF(270, 25), QPointF(750, 600));
    return QRectF(QPointF(90, 45), QPointF(page == 6 ? 900 : 905, 580));
}

}  // namespace

PageDevice pageDevice(int page, Medium m, int orientation, int scale)
{
    // Keeps an out-of-range page from indexing past the arrays.
    if (page < 1 || page > PAGE_COUNT) return PageDevice{};
    PageDevice row = m == Medium::Preview ? table().preview[page] : table().paper[page];
    // Any value but 1 counts as landscape, so 0 gives 2 here.
    const int asRead = orientation == 1 ? 1 : 2;
    if (m == Medium::Preview) {
        row.orientation = readsOrientation(page) ? asRead : 1;
    } else if (page <= 2) {
        row.orientation = 0;  // the printer's own
    } else if (page == 7 || page == 8) {
        // Fixed on paper whatever was asked; with orientation 1 the preview row of page 7 gets 1
        // and the paper row 2.
        row.orientation = 2;
    } else {
        row.orientation = asRead;
    }
    // Only an exact 2 halves the page; a scale of 3 falls back to 1.
    row.scale = readsScale(page) && scale == 2 ? 2 : 1;
    if (m == Medium::Preview) {
        // Needs the orientation resolved above, since the outline is chosen by it.
        row.sheet = previewSheet(page, row.orientation);
        row.fileNameAt = row.sheet.topLeft() + QPointF(10, 5);
    }
    return row;
}

PageDevice pageDevice(int page, Medium m, const records::ReportOptions& o)
{
    return pageDevice(page, m, o.ORIENTATION, o.PAGE_SCALE);
}

PaperSetup paperSetup(const PageDevice& row)
{
    PaperSetup p;
    // A preview row is in pixels, which mean nothing to a print job, so hundredths stand in.
    p.unit = row.medium == Medium::Paper ? row.unit : platform::Unit::HundredthInch;
    p.orientation = row.orientation == 0   ? PaperOrientation::PrinterOwn
                    : row.orientation == 1 ? PaperOrientation::Portrait
                                           : PaperOrientation::Landscape;
    return p;
}

PaperSetup paperSetup(const PageDevice& row, std::string_view dataName)
{
    PaperSetup p = paperSetup(row);
    p.pdfName = platform::pdfFileName(dataName, "page" + std::to_string(row.page));
    return p;
}

}  // namespace present::pages

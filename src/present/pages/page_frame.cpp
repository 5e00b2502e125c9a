/*
 * Draws the preview's page area and sheet, prints the file-name line, and reads the main graph's
 * divisions from the settings file. The three functions share no state beyond the canvas they are
 * given, and none of them changes a record. Two of them answer with an optional, and an empty one
 * tells the caller that there is nothing to keep.
 */
#include "present/pages/page_frame.h"

#include "core/files/side_files.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace present::pages {

std::optional<PageFrame> drawPreviewSurround(platform::Canvas& c, const PageDevice& row)
{
    if (row.medium != Medium::Preview) return std::nullopt;
    using platform::Colour;
    const Colour black = present::plot::palette::black();
    const double width = c.state().drawWidth;
    // The width is canvas state that later drawing depends on, so an early return added between
    // here and the restore would leave the pen at one pixel.
    c.setDrawWidth(1);

    c.fillBox(20, 15, 1000, 610, black, present::plot::palette::white());
    present::plot::bevelRings(c, 20, 15, 1000, 610, 3);

    const double L = row.sheet.left(), T = row.sheet.top(), R = row.sheet.right(), B = row.sheet.bottom();
    c.box(L, T, R, B, black);
    // Three adjacent lines make each shadow band: for R = 500 they stand at x = 501, 502 and 503,
    // starting 3 below the top edge.
    for (int i = 1; i <= 3; ++i) c.line(R + i, T + 3, R + i, B + 3, black);
    for (int i = 1; i <= 3; ++i) c.line(L + 3, B + i, R + 3, B + i, black);
    c.setDrawWidth(width);

    // Only the frame handed back is rounded; the outline above was drawn at the unrounded edges.
    return PageFrame{int(numeric::roundHalfEven(L)), int(numeric::roundHalfEven(T)), int(numeric::roundHalfEven(R)),
                     int(numeric::roundHalfEven(B))};
}

void drawFileNameLine(platform::Canvas& c, const PageDevice& row, int printFileName, const std::string& dataName)
{
    // Trimming serves this test alone; the name is printed with whatever blanks it holds.
    if (printFileName <= 0 || numeric::trim(dataName).empty()) return;
    c.setFont(present::plot::mincho(), row.fontOf(TextRole::FileName));
    c.setTextColour(present::plot::palette::black());
    c.text(row.fileNameAt.x(), row.fileNameAt.y(),
           QStringLiteral("FILE NAME ： ") + QString::fromStdString(dataName) + QStringLiteral(".CSV"));
}

std::optional<std::string> mainDivisionsReadAgain(const records::Session& s)
{
    const files::SettingsRead r = s.store.settings(s.vscPath());
    if (r.records > 0) return r.fields[files::VscField::MAIN_DIVISIONS];
    return std::nullopt;
}

}  // namespace present::pages

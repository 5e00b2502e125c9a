#include "present/pages/page_frame.h"

#include "core/files/side_files.h"
#include "core/numeric/rounding.h"
#include "core/numeric/text.h"
#include "present/plot/bevel.h"
#include "present/plot/palette.h"

namespace report {

std::optional<PageFrame> drawPreviewSurround(plat::Canvas& c, const PageDevice& row)
{
    if (row.medium != Medium::Preview) return std::nullopt;
    using plat::Colour;
    const Colour black = plot::palette::black();
    const double width = c.state().drawWidth;
    c.setDrawWidth(1);

    c.fillBox(20, 15, 1000, 610, black, plot::palette::white());
    plot::bevelRings(c, 20, 15, 1000, 610, 3);

    const double L = row.sheet.left(), T = row.sheet.top(), R = row.sheet.right(), B = row.sheet.bottom();
    c.box(L, T, R, B, black);
    for (int i = 1; i <= 3; ++i) c.line(R + i, T + 3, R + i, B + 3, black);
    for (int i = 1; i <= 3; ++i) c.line(L + 3, B + i, R + 3, B + i, black);
    c.setDrawWidth(width);

    return PageFrame{int(num::roundHalfEven(L)), int(num::roundHalfEven(T)), int(num::roundHalfEven(R)),
                     int(num::roundHalfEven(B))};
}

void drawFileNameLine(plat::Canvas& c, const PageDevice& row, int printFileName, const std::string& dataName)
{
    if (printFileName <= 0 || num::trim(dataName).empty()) return;
    c.setFont(plot::mincho(), row.fontOf(TextRole::FileName));
    c.setTextColour(plot::palette::black());
    c.text(row.fileNameAt.x(), row.fileNameAt.y(),
              QStringLiteral("FILE NAME ： ") + QString::fromStdString(dataName) + QStringLiteral(".CSV"));
}

std::optional<std::string> mainDivisionsReadAgain(const korvel::Session& s)
{
    const files::SettingsRead r = s.store.settings(s.vscPath());
    if (r.records > 0) return r.fields[files::VscField::MAIN_DIVISIONS];
    return std::nullopt;
}

}  // namespace report

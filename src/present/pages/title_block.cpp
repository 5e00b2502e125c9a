/*
 * Reads a page's two title lines and size text from the title side file and draws them. One rule,
 * storedTitleSize, turns the size text into 18, 16 or 14, and its position in kTitleSizes then
 * picks the printed size, line gap and centring step. A blank size text ends the drawing before
 * the canvas is touched.
 */
#include "present/pages/title_block.h"
#include "present/pages/page_numbers.h"

#include <algorithm>

#include "core/files/side_files.h"
#include "core/numeric/cp932.h"
#include "core/numeric/number_read.h"
#include "core/numeric/text.h"
#include "present/plot/palette.h"

namespace present::pages {

files::TitleRead readTitles(files::SettingsStore* store, const std::filesystem::path& hdi)
{
    if (store) return store->titles(hdi);
    files::SettingsStore own;
    return own.titles(hdi);
}

TitleTriple readTitleTriple(files::SettingsStore* store, const std::filesystem::path& hdi, int page)
{
    const files::TitleTripleFields f = files::titleTripleFields(page);
    // Field numbers count from 1, so a 0 must stop here: less one, it would index far outside the
    // record.
    if (f.LINE1 == 0) return {};
    const files::TitleRead r = readTitles(store, hdi);
    return {r.fields[std::size_t(f.LINE1 - 1)], r.fields[std::size_t(f.LINE2 - 1)],
            r.fields[std::size_t(f.FONT_SIZE - 1)]};
}

std::optional<int> storedTitleSize(std::string_view sizeText)
{
    const std::string_view text = numeric::trimmed(sizeText);
    if (text.empty()) return std::nullopt;
    const std::optional<short> whole = numeric::readInt16(text);
    // An unreadable number is an empty optional, which equals no size, so it falls through to 18
    // just as 15 does.
    for (const int size : kTitleSizes)
        if (whole == size) return size;
    return kTitleSizes[0];
}

namespace {

// Index of the stored size in a row's per-size columns, or -1.
int sizeIndex(const std::string& sizeText)
{
    const std::optional<int> size = storedTitleSize(sizeText);
    if (!size) return -1;
    // The search can't miss, since storedTitleSize returns only members of kTitleSizes.
    return int(std::find(kTitleSizes.begin(), kTitleSizes.end(), *size) - kTitleSizes.begin());
}

constexpr std::array<double, 3> PRINTED_SIZE{16, 14, 12};

}  // namespace

std::optional<double> titleFontSize(const std::string& sizeText)
{
    const int i = sizeIndex(sizeText);
    if (i < 0) return std::nullopt;
    return PRINTED_SIZE[std::size_t(i)];
}

void drawTitleBlock(platform::Canvas& c, const TitleTriple& t, const TitleBlockRow& row)
{
    const int i = sizeIndex(t.sizeText);
    if (i < 0) return;
    c.setFont(present::plot::mincho(), PRINTED_SIZE[std::size_t(i)]);
    c.setTextColour(present::plot::palette::black());
    double x = row.x;
    if (row.anchor == TitleBlockRow::Anchor::Centre) {
        // Leading blanks aren't measured but are still printed, so they push a line right. With 20
        // bytes and a perByte of 4, x moves left by 40.
        const int longest =
            std::max(cp932::byteLength(numeric::trim(t.line1)), cp932::byteLength(numeric::trim(t.line2)));
        x -= longest / 2.0 * row.perByte[std::size_t(i)];
    }
    c.text(x, row.y, QString::fromStdString(numeric::trimRight(t.line1)));
    c.text(x, row.y + row.gap[std::size_t(i)], QString::fromStdString(numeric::trimRight(t.line2)));
}

}  // namespace present::pages

/*
 * Works out how the pairs of a data set spread over printed pages and draws those pages on a
 * canvas. listingPages turns a pair count into page ranges, listingCell and pairRowText give the
 * place and the text of one row, and the draw functions join them with headings, frame and
 * file-name lines. What differs between the two kinds of listing comes from their ListingVariant
 * row. Pair numbers run on through the document, while the cell index starts again at 1 on each
 * listing page.
 */
#include "present/pages/pair_listing.h"

#include <algorithm>
#include <cmath>

#include "core/numeric/cp932.h"
#include "core/numeric/text.h"
#include "present/plot/palette.h"

namespace present::pages {

namespace {

using platform::Colour;

constexpr double kFramePen = 2;

using present::plot::q;

// Leading blanks up to `width` columns (a full-width character takes two);
// a longer text is kept whole.
std::string rightAligned(const std::string& s, int width)
{
    // Counted in CP932 bytes, so a full-width character weighs two columns. The subtraction below
    // runs only when len is less than width, so the unsigned size cannot wrap: "12" in 5 columns
    // gets three blanks.
    const int len = cp932::byteLength(s);
    return len >= width ? s : std::string(size_t(width - len), ' ') + s;
}

// The headings of the results page's one column and of a page's four.
const std::string kColumnHeading = "   No.     X_axis   Y_axis     ";
const std::string kPageHeading =
    "   No.     X_axis   Y_axis     No.     X_axis   Y_axis     No.     X_axis   Y_axis     No.     X_axis   Y_axis  "
    "      ";

}  // namespace

const ListingVariant& listingVariant(ListingKind k)
{
    // Both rows are built on the first call and live until the program ends, so callers may hold
    // the returned reference. Here firstPair is 61 and firstNumber 2, because the results page has
    // already taken pairs 1 to 60 and page number 1.
    static const ListingVariant sheet{
        ListingKind::ResultsSheet, present::plot::gothic(), kResultsPagePairs + 1, 2, QPointF(30, 2550), true};
    static const ListingVariant listing{
        ListingKind::DataListing, present::plot::mincho(), 1, 1, QPointF(50, 2550), false};
    return k == ListingKind::ResultsSheet ? sheet : listing;
}

std::vector<ListingPage> listingPages(int n, ListingKind kind, bool allPairs)
{
    std::vector<ListingPage> pages;
    const ListingVariant& v = listingVariant(kind);
    if (kind == ListingKind::ResultsSheet) {
        // A negative count is clamped to 0, which leaves first 1 and last 0, an empty range; the
        // page itself is still returned. A count of 100 gives 1 to 60.
        pages.push_back({1, 1, std::min(std::max(n, 0), kResultsPagePairs), true});
        if (!allPairs) return pages;
    }
    int number = v.firstNumber;
    // With n = 301 the results sheet gets 61 to 300 as page 2 and 301 to 301 as page 3, while the
    // data listing gets 1 to 240 and 241 to 301. A count below firstPair adds no page.
    for (int first = v.firstPair; first <= n; first += kPairsPerPage)
        pages.push_back({number++, first, std::min(n, first + kPairsPerPage - 1), false});
    return pages;
}

QPointF listingCell(int k)
{
    // k is 1-based, so it is shifted before dividing: k = 60 is still column 0, row 59, at (30,
    // 2482), and k = 61 opens the next column at (534, 240).
    const int c = (k - 1) / kRowsPerColumn;  // column - 1
    const int r = (k - 1) % kRowsPerColumn;
    return {30.0 + 504.0 * c, 240.0 + 38.0 * r};
}

std::string pairRowText(int i, const std::string& x, const std::string& y)
{
    return " " + rightAligned(std::to_string(i), 5) + " " + rightAligned(x, 8) + " " + rightAligned(y, 8);
}

std::string pairRowText(const records::DataSet& d, int i)
{
    // The pairs the printed figures and N were made from: the list may have
    // lost, changed or gained a pair since. Entries past the count may hold
    // what a larger earlier data set left: they are not pairs of this one.
    if (i < 1 || i > d.PAIR_COUNT) return pairRowText(i, std::string(), std::string());
    return pairRowText(i, records::pairText(d, i, 0), records::pairText(d, i, 1));
}

std::string correlationTitleLine(const PrintTexts& t) { return " 相 関 性 ： " + t.xTitle + " vs " + t.yTitle; }

void drawFileNameLines(platform::Canvas& c, const ListingVariant& v, const records::DataSet& d, const QDate& today)
{
    // A blank name drops the date line as well as the file name.
    if (numeric::trim(d.DATA_NAME).empty()) return;
    c.text(v.fileNameAt.x(), v.fileNameAt.y(), q("FILE NAME ： " + d.DATA_NAME + ".CSV"));
    if (v.dateLine)
        c.text(v.fileNameAt.x(), v.fileNameAt.y() + 40,
               q("DATE      ： ") + today.toString(QStringLiteral("yyyy/MM/dd")));
}

void drawListingPage(platform::Canvas& c, const ListingVariant& v, const ListingPage& p, const records::DataSet& d,
                     const PrintTexts& t)
{
    c.setFont(v.face, kListingFontSize);
    c.setTextColour(present::plot::rgb::black());
    c.text(50, 50, q(correlationTitleLine(t)));
    c.text(50, 95, q("    Ｎ    ： " + std::to_string(d.PAIR_COUNT)));
    c.text(1750, 105, q("( PAGE : " + std::to_string(p.number) + " )"));
    c.text(10, 174, q(kPageHeading));

    c.setDrawWidth(kFramePen);
    c.setDrawStyle(platform::PenStyle::Solid);
    c.box(10, 156, 2026, 2540, present::plot::rgb::black());
    c.line(10, 224, 2025, 224, present::plot::rgb::black());
    // The dividers between columns fall at 513.75, 1017.5 and 1521.25, and the next loop sets off
    // the number cells at 160, 663.75, 1167.5 and 1671.25. The text cells step by 504 instead,
    // which shifts them by 0.75 against the rules in the fourth column.
    for (int k = 1; k <= 3; ++k) c.line(10 + 503.75 * k, 156, 10 + 503.75 * k, 2540, present::plot::rgb::black());
    for (int k = 0; k <= 3; ++k) c.line(160 + 503.75 * k, 156, 160 + 503.75 * k, 2540, present::plot::rgb::black());

    for (int i = p.first; i <= p.last; ++i) {
        // The cell counts from the page's own first pair: on a page that begins at 61, pair 61
        // takes cell 1 and pair 121 takes cell 61, the top of the second column.
        const QPointF at = listingCell(i - p.first + 1);
        c.text(at.x(), at.y(), q(pairRowText(d, i)));
    }
    drawFileNameLines(c, v, d, t.today);
}

void drawFirstListing(platform::Canvas& c, const records::DataSet& d, const PrintTexts& t)
{
    const ListingVariant& v = listingVariant(ListingKind::ResultsSheet);
    c.setFont(v.face, kListingFontSize);
    c.setTextColour(present::plot::rgb::black());
    c.text(10, 174, q(kColumnHeading));
    for (int i = 1; i <= kResultsPagePairs; ++i) {
        const QPointF at = listingCell(i);
        // Past the data set's count a row still prints its number, with both value cells blank.
        c.text(at.x(), at.y(), q(pairRowText(d, i)));
    }
    c.setDrawWidth(kFramePen);
    c.setDrawStyle(platform::PenStyle::Solid);
    c.box(10, 156, 513.75, 2540, present::plot::rgb::black());
    c.line(10, 224, 513.75, 224, present::plot::rgb::black());
    c.line(160, 156, 160, 2540, present::plot::rgb::black());
    drawFileNameLines(c, v, d, t.today);
}

void drawDataListing(platform::Canvas& c, const records::DataSet& d, const PrintTexts& t, const NextPage& next)
{
    const ListingVariant& v = listingVariant(ListingKind::DataListing);
    bool first = true;
    for (const ListingPage& p : listingPages(d.PAIR_COUNT, ListingKind::DataListing, true)) {
        // The first page is already open, so a break comes before each later page and none after
        // the last, which would leave an empty sheet. With no pairs the loop does not run and
        // nothing is drawn.
        if (!first) next();
        first = false;
        drawListingPage(c, v, p, d, t);
    }
}

}  // namespace present::pages

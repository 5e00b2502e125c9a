#pragma once
// The printed pair listing: pages of 240 pairs in four columns of 60 rows,
// in 0.1 mm on an A4 portrait page. The results sheet lists pairs 61 on
// after its first page, the data listing every pair; they differ only in the
// rows of ListingVariant. Layout is pure; drawing walks it.
#include <QDate>
#include <QPointF>
#include <QString>

#include <functional>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "core/records/session.h"

namespace present::pages {

enum class ListingKind { ResultsSheet, DataListing };

struct ListingVariant {
    ListingKind kind;
    QString face;        // the listing's face, size kListingFontSize
    int firstPair;       // the first pair on a listing page
    int firstNumber;     // the number of the first listing page
    QPointF fileNameAt;  // "FILE NAME ： ..."
    bool dateLine;       // "DATE      ： ..." 40 units below the file name
};
const ListingVariant& listingVariant(ListingKind k);

inline constexpr double kListingFontSize = 10;
inline constexpr int kPairsPerPage = 240;
inline constexpr int kRowsPerColumn = 60;
// The results page lists pairs 1..60 in its left strip.
inline constexpr int kResultsPagePairs = 60;

// A page of a printout: its number and the pairs listed on it (none on a
// results page that lists nothing, first > last).
struct ListingPage {
    int number = 1;
    int first = 1, last = 0;
    bool resultsPage = false;  // the results sheet's first page (rows 1..60 always)
};

// Every page of a printout of n pairs. The results sheet begins with its
// results page and goes on with listing pages only for all pairs and n > 60;
// the data listing is listing pages from pair 1 (none for no pairs). A page
// breaks after every 240 pairs listed, and no page follows the last pair.
std::vector<ListingPage> listingPages(int n, ListingKind kind, bool allPairs);

// Where the k-th pair of a listing page (1..240) is printed: column
// ceil(k / 60), row (k - 1) mod 60, from (30, 240), 504 and 38 apart.
QPointF listingCell(int k);

// The 24-character row of pair i: " " + i in 5, " " + X text in 8, " " + Y
// text in 8, each right-aligned. Texts are printed as stored and a longer
// one whole (a cut would print another number). Without texts (a row past
// the data set) the cells stay blank.
std::string pairRowText(int i, const std::string& x, const std::string& y);
// The row of pair i of the data set as it was calculated (the texts of
// PAIR_TABLE's pairs): blank cells past its count.
std::string pairRowText(const records::DataSet& d, int i);

// What the printouts take from outside the records: the axis titles as the
// main window's boxes hold them and the day printed on the sheet.
struct PrintTexts {
    std::string xTitle, yTitle;  // trimmed
    QDate today;
};

// " 相 関 性 ： " + X title + " vs " + Y title.
std::string correlationTitleLine(const PrintTexts& t);

// The file-name line (and the sheet's date line) of a page, when the data
// set has a name.
void drawFileNameLines(platform::Canvas& c, const ListingVariant& v, const records::DataSet& d, const QDate& today);

// One listing page: header with its number, frame and rules, the pairs of
// the page in their cells, the file-name lines. Leaves the listing's font set.
void drawListingPage(platform::Canvas& c, const ListingVariant& v, const ListingPage& p, const records::DataSet& d,
                     const PrintTexts& t);

// The first listing on the results page: its column heading, rows 1..60
// whatever the count, its frame and the file-name lines.
void drawFirstListing(platform::Canvas& c, const records::DataSet& d, const PrintTexts& t);

// Starts the next page of the document; throws when the printer refuses.
using NextPage = std::function<void()>;

// The whole data listing, its first page already begun on `c`.
void drawDataListing(platform::Canvas& c, const records::DataSet& d, const PrintTexts& t, const NextPage& next);

}  // namespace present::pages

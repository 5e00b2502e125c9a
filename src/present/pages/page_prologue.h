#pragma once
// The first steps of every page: the one page prologue (which pairs are
// shown, the settings read again, the preview's surround, the file-name line,
// the title lines and the title-only ending) and the passes that follow it
// (the availability flags for the shown pairs, the per-pair means and
// differences with their guides). None of them writes a record: what a page
// leaves is gathered in its PageWriteBack.
#include <span>
#include <vector>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "present/pages/page_write_back.h"
#include "present/pages/title_block.h"
#include "core/records/session.h"
#include "core/stats/graph_figures.h"
#include "core/stats/page_stats.h"
#include "core/stats/page_statistics.h"

namespace present::pages {

// On which media a prologue step is taken.
enum class OnMedia { Neither, Preview, Paper, Both };

// What a page's prologue does. The steps always come in one order: the
// shown pairs, the divisions read again, the surround, the file-name line,
// the title lines read; a page that takes a step at another point (after
// its figures, or after a drawing of its own) does it there itself.
struct PrologueRow {
    bool prepare = true;                       // preparePage
    OnMedia reread = OnMedia::Neither;         // mainDivisionsReadAgain
    OnMedia fileName = OnMedia::Preview;       // the file-name line before the title-only check
    OnMedia fileNameAfter = OnMedia::Neither;  // the file-name line once the page goes on past it
    int titleTriple = 0;                       // the title file's triple shown (0: none read)
    bool titleOnly = false;                    // TITLE_ONLY ends the page after its title lines
};

// What the prologue leaves to the page.
struct PageStart {
    stats::PageSelection sel;  // empty without `prepare`
    TitleTriple titles;
    bool titleOnly = false;  // the row honours TITLE_ONLY and it is set
};

// The prologue drawn from the records as they stand; what it leaves in them
// (the sheet, the divisions read again, the shown pairs' flags) goes to `out`.
PageStart startPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s, const PrologueRow& row,
                    PageWriteBack& out);

// The title-only ending: with `start.titleOnly` the title lines at `titles`
// and true (the page ends there); otherwise the file-name line the row
// draws past the check, and false.
bool endsWithTitles(platform::Canvas& c, const PageDevice& dev, const records::Session& s, const PrologueRow& row,
                    const PageStart& start, const TitleBlockRow& titles);

// The shown pairs. When the graph window's outliers are removed, the two
// availability flags go to `out` as the calculation would set them for the
// shown pairs; with every pair shown the flags stay as they are.
stats::PageSelection preparePage(const records::Session& s, PageWriteBack& out);

// Per-pair means and X - Y differences of the shown pairs (rows 1..n, held
// from 0) with the extremes and sums.
struct PairFigures {
    stats::PairPass pass;
    std::vector<double> mean, diff;
    // The pairs themselves: the outlier screen judges their written values.
    std::vector<stats::PagePair> pairs;
};
PairFigures pairFigures(std::span<const stats::PagePair> pairs);

// The figures for PAIR_MEAN and PAIR_DIFF (without `means` PAIR_MEAN is left
// as it is).
void keepPairFigures(PageWriteBack& out, const PairFigures& f, bool means = true);

// The two guides of the difference plot as the numbers of their texts: the
// largest mean and the larger magnitude of the extreme differences, rounded
// to d + 1 decimals. Left as they are for a d without a picture or without
// pairs.
void keepDiffGuides(PageWriteBack& out, int decimals, const stats::PairPass& pass, std::size_t n);

// The statistics of the shown pairs (preparePage's selection): on all pairs
// as the calculation left them, on the kept pairs fitted again.
stats::PageStatistics pageStatistics(const records::Session& s, stats::PageSelection selection);

// Which shared fields a page leaves from its statistics.
struct PrologueWrites {
    bool lines = true;       // LS_LINE_*, DEMING_LINE_* (when there is a line)
    bool residualSd = true;  // RESIDUAL_SD: Syx of the shown pairs, 0 when not available
};
void keepPageStatistics(const records::Session& s, const stats::PageStatistics& p, PrologueWrites w,
                        PageWriteBack& out);

// The pass over the shown pairs that the difference plot and the outlier
// marks share: means and differences (kept for PAIR_MEAN and PAIR_DIFF),
// the guides, and the outlier screen, whose count is kept for
// GRAPH_OUTLIERS_FOUND (0 without pairs).
struct DifferenceWork {
    PairFigures pairs;
    stats::ShownFigure meanAbsDiff;  // M as printed
    std::vector<char> outlier;  // per shown pair
    int outlierCount = 0;
    stats::PrecisionFigures figures;
};
DifferenceWork differencePass(const records::Session& s, std::span<const stats::PagePair> pairs, PageWriteBack& out);

// Whether the difference plot's X scale copies are the main graph's X
// scale (compared exactly, as numbers read from the copies).
bool diffScaleIsMain(const records::Session& s);

}  // namespace present::pages

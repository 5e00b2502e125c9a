/*
 * Carries out the opening steps of a page and the calculations its plots draw from. startPage
 * comes first, because endsWithTitles needs the titles and the title-only flag it returns. The
 * selection made by preparePage feeds pageStatistics, and its pairs can feed differencePass. The
 * session is read only throughout, and values meant for the records collect in the caller's
 * PageWriteBack, where a member not set leaves its record alone.
 */
#include "present/pages/page_prologue.h"
#include "present/pages/page_numbers.h"

#include <algorithm>

#include "core/numeric/lambda_text.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "present/scale_rules.h"
#include "present/pages/page_frame.h"

namespace present::pages {

namespace {

bool on(OnMedia m, const PageDevice& dev)
{
    // Any medium other than Preview counts as paper. Neither matches none of the three tests and
    // so gives false.
    const bool preview = dev.medium == Medium::Preview;
    return m == OnMedia::Both || (m == OnMedia::Preview && preview) || (m == OnMedia::Paper && !preview);
}

}  // namespace

PageStart startPage(platform::Canvas& c, const PageDevice& dev, const records::Session& s, const PrologueRow& row,
                    PageWriteBack& out)
{
    PageStart start;
    if (row.prepare) start.sel = preparePage(s, out);
    // An empty answer is not assigned, so a failed read cannot replace the divisions already in
    // the settings.
    if (on(row.reread, dev))
        if (auto divisions = mainDivisionsReadAgain(s)) out.mainDivisions = std::move(divisions);
    if (auto frame = drawPreviewSurround(c, dev)) out.frame = frame;
    if (on(row.fileName, dev)) drawFileNameLine(c, dev, s.report.PRINT_FILE_NAME, s.data.DATA_NAME);
    // The titles are read whether or not the page is title-only, since endsWithTitles draws them
    // from `start`.
    if (row.titleTriple > 0) start.titles = readTitleTriple(&s.store, s.hdiPath(), row.titleTriple);
    start.titleOnly = row.titleOnly && s.report.TITLE_ONLY > 0;
    return start;
}

bool endsWithTitles(platform::Canvas& c, const PageDevice& dev, const records::Session& s, const PrologueRow& row,
                    const PageStart& start, const TitleBlockRow& titles)
{
    if (start.titleOnly) {
        drawTitleBlock(c, start.titles, titles);
        return true;
    }
    // Reached only when the page goes on, so a title-only page never gets the line asked for by
    // fileNameAfter.
    if (on(row.fileNameAfter, dev)) drawFileNameLine(c, dev, s.report.PRINT_FILE_NAME, s.data.DATA_NAME);
    return false;
}

stats::PageSelection preparePage(const records::Session& s, PageWriteBack& out)
{
    // Pairs are stored from index 1 and entry 0 is skipped, so a table of 101 entries holds 100
    // pairs and a PAIR_COUNT of 150 is cut to 100.
    const int n = std::clamp(s.data.PAIR_COUNT, 0, int(s.data.PAIR_TABLE.size()) - 1);
    const std::span<const stats::PagePair> all(s.data.PAIR_TABLE.data() + 1, std::size_t(n));
    const records::OutlierSet& o = s.outliers;
    const int listed = std::clamp(o.GRAPH_OUTLIER_COUNT, 0, std::max(0, int(o.GRAPH_OUTLIER_LIST.size()) - 1));
    // The list also starts at index 1. With nothing listed the span is made empty directly,
    // because data() + 1 is not a valid pointer into an empty list.
    const std::span<const int> list = listed > 0
                                          ? std::span<const int>(o.GRAPH_OUTLIER_LIST.data() + 1, std::size_t(listed))
                                          : std::span<const int>();
    stats::PageSelection sel = stats::pageSelection(all, o.GRAPH_OUTLIERS_REMOVED, list);
    if (sel.reduced) keepSyxFlags(out, stats::keptPairFlags(sel.pairs, numeric::lambdaValue(s.stats.LAMBDA_TEXT)));
    return sel;
}

PairFigures pairFigures(std::span<const stats::PagePair> pairs)
{
    PairFigures f;
    // Both vectors need one element per pair before pairPass receives them.
    f.mean.resize(pairs.size());
    f.diff.resize(pairs.size());
    f.pass = stats::pairPass(pairs, f.mean, f.diff);
    f.pairs.assign(pairs.begin(), pairs.end());
    return f;
}

void keepPairFigures(PageWriteBack& out, const PairFigures& f, bool means)
{
    if (means) out.pairMean = f.mean;
    out.pairDiff = f.diff;
}

void keepDiffGuides(PageWriteBack& out, int decimals, const stats::PairPass& pass, std::size_t n)
{
    const auto mask = numeric::guideMask(decimals);
    if (!mask || n == 0) return;
    const stats::DiffGuides g = stats::diffGuides(pass, decimals);
    // Formatting and reading back makes the guide equal to the number its text shows: with 1
    // decimal place the mask has 2, so 12.346 is kept as 12.35.
    out.diffXGuide = numeric::readValue(numeric::formatPicture(g.meanMax, *mask), numeric::Overflow::Zero);
    out.diffYGuide = numeric::readValue(numeric::formatPicture(g.absDiffMax, *mask), numeric::Overflow::Zero);
}

stats::PageStatistics pageStatistics(const records::Session& s, stats::PageSelection selection)
{
    const records::StatResults& r = s.stats;
    const records::CalcResult& calc = s.calc;
    stats::StoredResults stored;
    stored.r = calc.PEARSON_R;
    stored.rs = calc.SPEARMAN_RS;
    stored.rsCalculated = calc.spearmanCalculated;
    stored.lsIntercept = calc.LS_INTERCEPT;
    stored.lsSlope = calc.LS_SLOPE;
    stored.syx = calc.LS_SYX;
    // The records hold "unavailable" flags while StoredResults holds "available" ones, hence the
    // negation here and in the two structural flags below.
    stored.syxAvailable = !r.LS_SYX_UNAVAILABLE;
    stored.structuralAvailable = !r.DEMING_LINE_UNAVAILABLE;
    stored.structuralIntercept = calc.DEMING_INTERCEPT;
    stored.structuralSlope = calc.DEMING_SLOPE;
    stored.structuralSyx = calc.DEMING_SYX;
    stored.structuralSyxAvailable = !r.DEMING_SYX_UNAVAILABLE;
    return stats::pageStatistics(std::move(selection), r.LAMBDA_TEXT, stored);
}

void keepPageStatistics(const records::Session& s, const stats::PageStatistics& p, PrologueWrites w,
                        PageWriteBack& out)
{
    if (w.lines) {
        // A line that is not available is not set, so the records keep the intercept and slope of
        // an earlier page.
        if (p.lsAvailable) out.lsLine = LinePair{p.lsIntercept, p.lsSlope};
        if (p.structuralAvailable) out.demingLine = LinePair{p.structuralIntercept, p.structuralSlope};
    }
    // With every pair shown the calculation's own value is passed on; only a reduced selection
    // uses the figure fitted again.
    if (w.residualSd) out.residualSd = p.reduced ? p.syx : s.calc.LS_SYX;
}

DifferenceWork differencePass(const records::Session& s, std::span<const stats::PagePair> pairs, PageWriteBack& out)
{
    DifferenceWork w;
    // Set before the early return so that a page without pairs clears the count left by an earlier
    // page; an unset member would keep the old one.
    out.outliersFound = 0;
    const std::size_t n = pairs.size();
    if (n == 0) return w;
    w.pairs = pairFigures(pairs);
    keepPairFigures(out, w.pairs);
    keepDiffGuides(out, s.data.DECIMAL_PLACES, w.pairs.pass, n);
    // The screen starts from the mean absolute difference of the pass, so pairFigures has to run
    // first.
    const stats::OutlierScreen screen = stats::outlierScreen(pairs, w.pairs.pass.meanAbsDiff, s.data.DECIMAL_PLACES);
    w.meanAbsDiff = screen.meanAbsDiff;
    w.outlier = stats::outlierFlags(screen, n);
    w.outlierCount = int(screen.pairs.size());
    out.outliersFound = w.outlierCount;
    w.figures = stats::precisionFigures(w.pairs.pass.halfSquares, n);
    return w;
}

bool diffScaleIsMain(const records::Session& s)
{
    // Index 3 holds the maximum and index 1 the minimum. Both must match, and as numbers: a copy
    // of "10" or "10.0" equals a scale end of 10.
    return numeric::readValue(s.report.PRINT_DIFF_X_MAX, numeric::Overflow::SignedInfinity) ==
               s.mainGraph.SCALE_X[3] &&
           numeric::readValue(s.report.PRINT_DIFF_X_MIN, numeric::Overflow::SignedInfinity) == s.mainGraph.SCALE_X[1];
}

}  // namespace present::pages

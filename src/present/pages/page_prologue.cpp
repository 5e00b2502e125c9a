#include "present/pages/page_prologue.h"
#include "present/pages/page_numbers.h"

#include <algorithm>

#include "core/numeric/lambda_text.h"
#include "core/numeric/number_format.h"
#include "core/numeric/number_read.h"
#include "present/scale_rules.h"
#include "present/pages/page_frame.h"

namespace report {

namespace {

bool on(OnMedia m, const PageDevice& dev)
{
    const bool preview = dev.medium == Medium::Preview;
    return m == OnMedia::Both || (m == OnMedia::Preview && preview) || (m == OnMedia::Paper && !preview);
}

}  // namespace

PageStart startPage(plat::Canvas& c, const PageDevice& dev, korvel::Session& s, const PrologueRow& row)
{
    PageStart start;
    if (row.prepare) start.sel = preparePage(s);
    if (on(row.reread, dev)) rereadMainDivisions(s);
    drawPreviewSurround(c, dev, s.report);
    if (on(row.fileName, dev)) drawFileNameLine(c, dev, s.report.PRINT_FILE_NAME, s.data.DATA_NAME);
    if (row.titleTriple > 0) start.titles = readTitleTriple(&s.store, s.hdiPath(), row.titleTriple);
    start.titleOnly = row.titleOnly && s.report.TITLE_ONLY > 0;
    return start;
}

bool endsWithTitles(plat::Canvas& c, const PageDevice& dev, const korvel::Session& s, const PrologueRow& row,
                    const PageStart& start, const TitleBlockRow& titles)
{
    if (start.titleOnly) {
        drawTitleBlock(c, start.titles, titles);
        return true;
    }
    if (on(row.fileNameAfter, dev)) drawFileNameLine(c, dev, s.report.PRINT_FILE_NAME, s.data.DATA_NAME);
    return false;
}

stats::PageSelection preparePage(korvel::Session& s)
{
    const int n = std::clamp(s.data.PAIR_COUNT, 0, int(s.data.PAIR_TABLE.size()) - 1);
    const std::span<const stats::PagePair> all(s.data.PAIR_TABLE.data() + 1, std::size_t(n));
    const korvel::OutlierSet& o = s.outliers;
    const int listed = std::clamp(o.GRAPH_OUTLIER_COUNT, 0, std::max(0, int(o.GRAPH_OUTLIER_LIST.size()) - 1));
    const std::span<const int> list = listed > 0 ? std::span<const int>(o.GRAPH_OUTLIER_LIST.data() + 1, std::size_t(listed))
                                                 : std::span<const int>();
    stats::PageSelection sel = stats::pageSelection(all, o.GRAPH_OUTLIERS_REMOVED, list);
    if (sel.reduced) {
        const stats::SyxFlags f = stats::keptPairFlags(sel.pairs, num::lambdaValue(s.stats.LAMBDA_TEXT));
        s.stats.LS_SYX_UNAVAILABLE = f.lsUnavailable;
        s.stats.DEMING_SYX_UNAVAILABLE = f.demingUnavailable;
    }
    return sel;
}

stats::PairPass storePairPass(korvel::Session& s, std::span<const stats::PagePair> pairs, bool storeMeans)
{
    std::vector<double> scratch;
    std::vector<double>& mean = storeMeans ? s.stats.PAIR_MEAN : scratch;
    std::vector<double>& diff = s.stats.PAIR_DIFF;
    const std::size_t want = pairs.size() + 1;
    if (mean.size() < want) mean.resize(want);
    if (diff.size() < want) diff.resize(want);
    return stats::pairPass(pairs, std::span<double>(mean.data() + 1, pairs.size()),
                                           std::span<double>(diff.data() + 1, pairs.size()));
}

void storeDiffGuides(korvel::Session& s, const stats::PairPass& pass, std::size_t n)
{
    const int d = s.data.DECIMAL_PLACES;
    const auto mask = num::guideMask(d);
    if (!mask || n == 0) return;
    const stats::DiffGuides g = stats::diffGuides(pass, d);
    s.graphWindow.DIFF_X_MAX_GUIDE = num::readValue(num::formatPicture(g.meanMax, *mask), num::Overflow::Zero);
    s.graphWindow.DIFF_Y_MAX_GUIDE = num::readValue(num::formatPicture(g.absDiffMax, *mask), num::Overflow::Zero);
}

stats::PageStatistics pageStatistics(const korvel::Session& s, stats::PageSelection selection)
{
    const korvel::StatResults& r = s.stats;
    const korvel::CalcResult& calc = s.calc;
    stats::StoredResults stored;
    stored.r = calc.PEARSON_R;
    stored.rs = calc.SPEARMAN_RS;
    stored.lsIntercept = calc.LS_INTERCEPT;
    stored.lsSlope = calc.LS_SLOPE;
    stored.syx = calc.LS_SYX;
    stored.syxAvailable = !r.LS_SYX_UNAVAILABLE;
    stored.structuralAvailable = !r.DEMING_LINE_UNAVAILABLE;
    stored.structuralIntercept = calc.DEMING_INTERCEPT;
    stored.structuralSlope = calc.DEMING_SLOPE;
    stored.structuralSyx = calc.DEMING_SYX;
    stored.structuralSyxAvailable = !r.DEMING_SYX_UNAVAILABLE;
    return stats::pageStatistics(std::move(selection), r.LAMBDA_TEXT, stored);
}

void writePageStatistics(korvel::Session& s, const stats::PageStatistics& p, PrologueWrites w)
{
    korvel::StatResults& r = s.stats;
    if (w.lines) {
        if (p.lsAvailable) {
            r.LS_LINE_INTERCEPT = p.lsIntercept;
            r.LS_LINE_SLOPE = p.lsSlope;
        }
        if (p.structuralAvailable) {
            r.DEMING_LINE_INTERCEPT = p.structuralIntercept;
            r.DEMING_LINE_SLOPE = p.structuralSlope;
        }
    }
    if (w.residualSd)
        r.RESIDUAL_SD = p.reduced ? p.syx : s.calc.LS_SYX;
}

DifferenceWork differencePass(korvel::Session& s, std::span<const stats::PagePair> pairs)
{
    DifferenceWork w;
    s.outliers.GRAPH_OUTLIERS_FOUND = 0;
    const std::size_t n = pairs.size();
    if (n == 0)
        return w;
    w.pass = storePairPass(s, pairs);
    storeDiffGuides(s, w.pass, n);
    const stats::OutlierScreen screen =
        stats::outlierScreen(std::span<const double>(s.stats.PAIR_DIFF.data() + 1, n), w.pass.meanAbsDiff);
    w.meanAbsDiff = screen.meanAbsDiff;
    w.outlier.assign(n, 0);
    for (const int i : screen.pairs)
        w.outlier[std::size_t(i - 1)] = 1;
    w.outlierCount = int(screen.pairs.size());
    s.outliers.GRAPH_OUTLIERS_FOUND = w.outlierCount;
    w.figures = stats::precisionFigures(w.pass.halfSqDiffSum, n);
    return w;
}

bool diffScaleIsMain(const korvel::Session& s)
{
    return num::readValue(s.report.PRINT_DIFF_X_MAX, num::Overflow::SignedInfinity) == s.mainGraph.SCALE_X[3] &&
           num::readValue(s.report.PRINT_DIFF_X_MIN, num::Overflow::SignedInfinity) == s.mainGraph.SCALE_X[1];
}

}  // namespace report

/*
 * Connects three accuracy pages to their two sources of data: the live Session and the parameter
 * records used for printing. Each source is copied into the same page input, so one drawing
 * routine serves both. The PRIN_PRE entries draw on the canvas they are given and return a
 * PageWriteBack, which takes the page's figures on a preview only. The other three entries wrap
 * the same drawing in a print job and drop its result. The Session is read as const throughout, so
 * changes leave only through the returned value.
 */
#include "present/pages/accuracy/plot_page_entries.h"

#include <algorithm>

#include "core/numeric/lambda_text.h"
#include "core/numeric/text.h"
#include "present/scale_rules.h"
#include "present/pages/page_frame.h"
#include "present/pages/page_prologue.h"
#include "present/pages/page_slots.h"
#include "present/pages/print_job.h"

namespace present::pages::accuracy {

namespace {

using records::Session;

void keepEvalFigures(PageWriteBack& out, const std::vector<double>& mean, const std::vector<double>& diff,
                     const std::vector<double>& rel)
{
    out.pairMean = mean;
    out.pairDiff = diff;
    out.relDiff = rel;
}

// The Syx availability of the pairs a reduced preview shows.
void keepReducedFlags(PageWriteBack& out, const Session& s, const stats::SyxFlags& f)
{
    // With all pairs shown, out keeps the flags it came with; only a reduced selection has flags
    // of its own to hand back.
    if (s.outliers.EVAL_OUTLIERS_REMOVED) keepSyxFlags(out, f);
}

std::vector<stats::PagePair> keptOf(const Session& s)
{
    return stats::evalSelection(s.data.PAIR_TABLE, s.data.PAIR_COUNT, s.outliers.EVAL_OUTLIERS_REMOVED,
                                s.outliers.EVAL_OUTLIER_LIST, s.outliers.EVAL_OUTLIER_COUNT)
        .pairs;
}

// The options every page of the three takes from the Session.
template <class Input>
void optionsFromSession(Input& in, const Session& s)
{
    // The pair and outlier spans and titleStore refer into the Session, so it must outlive the
    // input. Only members common to EvalPageInput and ScatterPageInput can be set here, as the
    // template serves both.
    const auto& o = s.report;
    in.pairs1 = s.data.PAIR_TABLE;
    in.pairCount = s.data.PAIR_COUNT;
    in.outlierList1 = s.outliers.EVAL_OUTLIER_LIST;
    in.outlierCount = s.outliers.EVAL_OUTLIER_COUNT;
    in.outliersRemoved = s.outliers.EVAL_OUTLIERS_REMOVED;
    in.switchOn = s.evalWindow.ACCURACY_SWITCH;
    in.markOutliers = o.MARK_OUTLIERS;
    in.pointMarker = o.POINT_MARKER;
    in.printGrid = o.PRINT_GRID;
    in.printFileName = o.PRINT_FILE_NAME;
    in.orientation = o.ORIENTATION;
    in.pageScale = o.PAGE_SCALE;
    in.titleOnly = o.TITLE_ONLY;
    in.dataName = s.data.DATA_NAME;
    in.titleFile = s.hdiPath();
    in.titleStore = &s.store;
    in.lambdaText = s.stats.LAMBDA_TEXT;
}

// The same from a record; the outlier list is read up to its count only.
template <class Input, class Record>
void optionsFromRecord(Input& in, const Record& p)
{
    // The spans view the record's own storage, so the record must stay alive and unchanged until
    // the page is drawn.
    in.pairs1 = p.PAIRS;
    in.pairCount = p.PAIR_COUNT;
    in.outlierList1 = std::span<const int>(p.EVAL_OUTLIER_LIST.data(), p.EVAL_OUTLIER_LIST.size());
    in.outlierCount = p.EVAL_OUTLIER_COUNT;
    // The record holds this flag as a number, and only 1 counts as removed.
    in.outliersRemoved = p.EVAL_OUTLIERS_REMOVED == 1;
    in.switchOn = p.ACCURACY_SWITCH;
    in.markOutliers = p.MARK_OUTLIERS;
    in.pointMarker = p.POINT_MARKER;
    in.printGrid = p.PRINT_GRID;
    in.printFileName = p.PRINT_FILE_NAME;
    in.orientation = p.ORIENTATION;
    in.pageScale = p.PAGE_SCALE;
    in.titleOnly = p.TITLE_ONLY;
    in.dataName = p.DATA_NAME;
    // titleStore stays null on this path, so the page takes its titles through a store of its own.
    // lambdaText is not set here either: each inputFrom has to set it, or the default "1.00"
    // stands.
    in.titleFile = records::sideFilePath(p.DATA_BASE_PATH, p.CURRENT_FOLDER, ".HDI");
}

// One printed page: the paper row of the record's orientation and scale,
// drawn by `draw` inside the print job.
template <class Record, class Draw>
void printOnPaper(int page, const Record& p, QWidget* owner, Draw draw)
{
    // The row and the page input take orientation and scale from the same record, which keeps the
    // paper and the layout drawn on it in step.
    const PageDevice row = pageDevice(page, Medium::Paper, p.ORIENTATION, p.PAGE_SCALE);
    // The lambda refers to the local row and to p, so it has to run before this function returns.
    runPrintJob(owner, paperSetup(row, p.DATA_NAME), [&](platform::Canvas& c) { draw(c, row); });
}

}  // namespace

EvalPageInput diffPageInput(const Session& s)
{
    EvalPageInput in;
    optionsFromSession(in, s);
    const auto& o = s.report;
    in.xMin = o.PRINT_DIFF_X_MIN, in.xMax = o.PRINT_DIFF_X_MAX, in.xDivisions = o.PRINT_DIFF_X_DIVISIONS;
    in.yDivisions = o.PRINT_DIFF_Y_DIVISIONS, in.yStep = o.PRINT_DIFF_Y_STEP;
    in.decimals = s.data.DECIMAL_PLACES;
    return in;
}

EvalPageInput residPageInput(const Session& s)
{
    EvalPageInput in;
    optionsFromSession(in, s);
    const auto& o = s.report;
    in.xMin = o.PRINT_RESID_X_MIN, in.xMax = o.PRINT_RESID_X_MAX, in.xDivisions = o.PRINT_RESID_X_DIVISIONS;
    in.yDivisions = o.PRINT_RESID_Y_DIVISIONS, in.yStep = o.PRINT_RESID_Y_STEP;
    in.decimals = s.data.DECIMAL_PLACES;
    // Only the residual page gets this text; diffPageInput leaves it empty.
    in.yMaxText = s.mainGraph.Y_MAX_TEXT;
    return in;
}

EvalPageInput inputFrom(const DiffPageParams& p)
{
    EvalPageInput in;
    optionsFromRecord(in, p);
    in.xMin = p.PRINT_DIFF_X_MIN, in.xMax = p.PRINT_DIFF_X_MAX, in.xDivisions = p.PRINT_DIFF_X_DIVISIONS;
    in.yDivisions = p.PRINT_DIFF_Y_DIVISIONS, in.yStep = p.PRINT_DIFF_Y_STEP;
    in.decimals = p.DECIMAL_PLACES;
    // Drops the "1.00" the member starts with, since no lambda is taken from this record.
    in.lambdaText.clear();
    return in;
}

EvalPageInput inputFrom(const ResidPageParams& p)
{
    EvalPageInput in;
    optionsFromRecord(in, p);
    in.xMin = p.PRINT_RESID_X_MIN, in.xMax = p.PRINT_RESID_X_MAX, in.xDivisions = p.PRINT_RESID_X_DIVISIONS;
    in.yDivisions = p.PRINT_RESID_Y_DIVISIONS, in.yStep = p.PRINT_RESID_Y_STEP;
    in.decimals = p.DECIMAL_PLACES;
    in.lambdaText = p.LAMBDA_TEXT;
    in.yMaxText = p.Y_MAX_TEXT;
    return in;
}

ScatterPageInput scatterPageInput(const Session& s)
{
    ScatterPageInput in;
    optionsFromSession(in, s);
    const auto& o = s.report;
    const auto& g = s.mainGraph;
    in.statsPosition = o.STATS_POSITION;
    in.bootLinesOption = o.BOOT_LINES_OPTION;
    in.printLineLegend = o.PRINT_LINE_LEGEND;
    in.bootLegend = o.BOOT_LEGEND;
    // Elements 1 and 3 of a scale are its ends; element 2 is the step, which is not needed here
    // because the tick texts already exist.
    in.xMin = g.SCALE_X[1], in.xMax = g.SCALE_X[3], in.yMin = g.SCALE_Y[1], in.yMax = g.SCALE_Y[3];
    in.divisions = g.AXIS_DIVISIONS;
    // The clamp bounds only the label arrays. in.divisions keeps the raw count, and the drawing
    // leaves out tick labels unless it lies in 4..10.
    const int D = std::clamp(g.AXIS_DIVISIONS, 0, 10);
    in.xTexts.resize(std::size_t(D) + 1);
    in.yTexts.resize(std::size_t(D) + 1);
    // The loop fills the inner ticks only: with D = 5 it sets slots 1..4, and the end texts go to
    // slots 0 and 5.
    for (int k = 1; k < D; ++k) {
        in.xTexts[std::size_t(k)] = QString::fromStdString(g.X_TICK_TEXT[std::size_t(k)]);
        in.yTexts[std::size_t(k)] = QString::fromStdString(g.Y_TICK_TEXT[std::size_t(k)]);
    }
    in.xTexts.front() = QString::fromStdString(g.X_MIN_TEXT);
    in.yTexts.front() = QString::fromStdString(g.Y_MIN_TEXT);
    // With D = 0 front and back are the same slot, and the minimum text must stay in it.
    if (D > 0) {
        in.xTexts.back() = QString::fromStdString(g.X_MAX_TEXT);
        in.yTexts.back() = QString::fromStdString(g.Y_MAX_TEXT);
    }
    // On a preview the trimmed byte length of this text moves the Y title left, clear of the
    // labels. Paper measures its top label instead, so the record path does not fill it.
    in.yMaxText = g.Y_MAX_TEXT;
    in.xTitle = g.X_AXIS_TITLE;
    in.yTitle = g.Y_AXIS_TITLE;
    const auto& b = s.boot;
    // Both spans keep their unused element 0; the drawing starts at replicate 1 and stops at the
    // shorter span or at the replication count.
    in.bootSlopes1 = b.BOOT_SLOPES;
    in.bootIntercepts1 = b.BOOT_INTERCEPTS;
    in.replications = b.REPLICATIONS;
    const auto slope = limitTexts(b.SLOPE_LOWER, b.SLOPE_UPPER);
    const auto intercept = limitTexts(b.INTERCEPT_LOWER, b.INTERCEPT_UPPER);
    // The order is fixed: the statistics block prints elements 0 and 1 as the slope interval, 2
    // and 3 as the intercept interval.
    in.limitTexts = {numeric::trim(slope[0]), numeric::trim(slope[1]), numeric::trim(intercept[0]),
                     numeric::trim(intercept[1])};
    // A preview of all pairs prints the results of the calculation; whether
    // y' and Syx' can be given is still the page's own judgement.
    if (!s.outliers.EVAL_OUTLIERS_REMOVED) {
        // The two true flags are neutral, because the statistics block combines each with the
        // page's own by a logical and: own false still gives false. The pair count is not set, as
        // the block puts in the number of pairs on the page. The line drawn on a preview also
        // remains the page's own.
        const auto& r = s.calc;
        stats::ScatterStats printed;
        printed.r = r.PEARSON_R;
        printed.structuralLine = true;
        printed.a2 = r.DEMING_INTERCEPT;
        printed.b2 = r.DEMING_SLOPE;
        printed.syx2Available = true;
        printed.syx2 = r.DEMING_SYX;
        in.printed = printed;
        in.printedRLabel = r.PEARSON_SIGNIF_SHORT;
    }
    return in;
}

ScatterPageInput inputFrom(const ScatterPageParams& p)
{
    ScatterPageInput in;
    optionsFromRecord(in, p);
    in.lambdaText = p.LAMBDA_TEXT;
    in.statsPosition = p.STATS_POSITION;
    in.bootLinesOption = p.BOOT_LINES_OPTION;
    in.printLineLegend = p.PRINT_LINE_LEGEND;
    in.bootLegend = p.BOOT_LEGEND;
    in.xMin = p.SCALE_X[1], in.xMax = p.SCALE_X[3], in.yMin = p.SCALE_Y[1], in.yMax = p.SCALE_Y[3];
    in.divisions = p.AXIS_DIVISIONS;
    // A title-only page returns before any label is drawn, so the texts can stay empty.
    if (p.TITLE_ONLY == 0) {
        const int D = std::clamp(p.AXIS_DIVISIONS, 0, 10);
        // Unlike the Session path, the labels are rebuilt from numbers: ends 0 and 10 with step 2
        // and D = 5 give 0, 2, 4, 6, 8, 10 in the mask of the decimals.
        in.xTexts = scaleLabelTexts(p.SCALE_X[1], p.SCALE_X[2], p.SCALE_X[3], D, p.DECIMAL_PLACES, false);
        in.yTexts = scaleLabelTexts(p.SCALE_Y[1], p.SCALE_Y[2], p.SCALE_Y[3], D, p.DECIMAL_PLACES, true);
    }
    in.xTitle = p.X_TITLE;
    in.yTitle = p.Y_TITLE;
    in.bootSlopes1 = p.BOOT_SLOPES;
    in.bootIntercepts1 = p.BOOT_INTERCEPTS;
    in.replications = p.REPLICATIONS;
    in.limitTexts = {numeric::trim(p.SLOPE_LOWER_TEXT), numeric::trim(p.SLOPE_UPPER_TEXT),
                     numeric::trim(p.INTERCEPT_LOWER_TEXT), numeric::trim(p.INTERCEPT_UPPER_TEXT)};
    // in.printed stays unset, so both the line and the statistics rows come from what the page
    // computes from the record's pairs.
    return in;
}

PageWriteBack PRIN_PRE_9(platform::Canvas& c, const PageDevice& row, const Session& s)
{
    const bool preview = row.medium == Medium::Preview;
    PageWriteBack out;
    // Worked out here because EvalPageResult carries no such flags. Coming before the plotted
    // test, they are kept for a title-only preview too.
    if (preview) keepReducedFlags(out, s, stats::keptPairFlags(keptOf(s), numeric::lambdaValue(s.stats.LAMBDA_TEXT)));
    startPage(c, row, s, pageSlot(9)->prologue, out);
    const EvalPageResult r = drawEvalDifferencePage(c, row, diffPageInput(s));
    // Paper and title-only pages stop here, so out holds no pair figures from them.
    if (!preview || !r.plotted) return out;
    keepEvalFigures(out, r.mean, r.diff, r.rel);
    if (r.guidesSet) {
        out.diffXGuide = r.xGuide;
        out.diffYGuide = r.yGuide;
    }
    out.outliersFound = r.outlierCount;
    return out;
}

PageWriteBack PRIN_PRE_10(platform::Canvas& c, const PageDevice& row, const Session& s)
{
    const bool preview = row.medium == Medium::Preview;
    PageWriteBack out;
    if (preview) keepReducedFlags(out, s, stats::keptPairFlags(keptOf(s), numeric::lambdaValue(s.stats.LAMBDA_TEXT)));
    startPage(c, row, s, pageSlot(10)->prologue, out);
    const EvalPageResult r = drawEvalResidualPage(c, row, residPageInput(s));
    if (!preview || !r.plotted) return out;
    keepEvalFigures(out, r.mean, r.diff, r.rel);
    // The flag and the pair belong together: demingLine is filled only when the flag is false, so
    // test the flag before using the line.
    out.demingLineUnavailable = !r.lineAvailable;
    if (r.lineAvailable) out.demingLine = LinePair{r.lineIntercept, r.lineSlope};
    return out;
}

PageWriteBack PRIN_PRE_11(platform::Canvas& c, const PageDevice& row, const Session& s)
{
    const bool preview = row.medium == Medium::Preview;
    PageWriteBack out;
    startPage(c, row, s, pageSlot(11)->prologue, out);
    const ScatterPageResult r = drawEvaluationScatterPage(c, row, scatterPageInput(s));
    // No test for title-only is needed: this drawing computes its figures before it returns early,
    // so even a title-only preview hands them back.
    if (!preview) return out;
    keepEvalFigures(out, r.mean, r.diff, r.rel);
    // The flags come from the statistics the page has just computed, so the selection is not run
    // again as for pages 9 and 10.
    keepReducedFlags(out, s, r.own.flags);
    out.demingLineUnavailable = !r.own.structuralLine;
    if (r.own.structuralLine) out.demingLine = LinePair{r.own.a2, r.own.b2};
    return out;
}

void SANO_PLOT(const DiffPageParams& p, QWidget* owner)
{
    // The number picks the device row and has to match the routine called in the lambda; the
    // record's type picks the inputFrom overload.
    printOnPaper(9, p, owner,
                 [&](platform::Canvas& c, const PageDevice& row) { drawEvalDifferencePage(c, row, inputFrom(p)); });
}

void ZANSA_PLOT(const ResidPageParams& p, QWidget* owner)
{
    printOnPaper(10, p, owner,
                 [&](platform::Canvas& c, const PageDevice& row) { drawEvalResidualPage(c, row, inputFrom(p)); });
}

void SANPUZU(const ScatterPageParams& p, QWidget* owner)
{
    // The input is built inside the job and borrows the pairs and replicate arrays from p, so p
    // must last until the drawing ends.
    printOnPaper(11, p, owner, [&](platform::Canvas& c, const PageDevice& row) {
        drawEvaluationScatterPage(c, row, inputFrom(p));
    });
}

}  // namespace present::pages::accuracy

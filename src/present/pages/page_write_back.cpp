/*
 * Copies what a drawing gathered into the session's records. writeBack goes through the members,
 * using put for single values and writeRows for lists, and an empty optional leaves its record
 * unchanged.
 */
#include "present/pages/page_write_back.h"

#include <algorithm>

namespace present::pages {

namespace {

void writeRows(std::vector<double>& to, const std::optional<std::vector<double>>& rows)
{
    if (!rows) return;
    // Row i of the list goes to index i + 1: three values need a size of 4 and fill 1 to 3. Index
    // 0 is not written, and a longer array keeps its entries from 4 on.
    if (to.size() < rows->size() + 1) to.resize(rows->size() + 1, 0.0);
    std::copy(rows->begin(), rows->end(), to.begin() + 1);
}

template <class T, class V>
void put(T& field, const std::optional<V>& value)
{
    // The test is for presence and not for the value, so a stored 0 or false does overwrite the
    // record.
    if (value) field = *value;
}

}  // namespace

void keepSyxFlags(PageWriteBack& out, const stats::SyxFlags& f)
{
    out.lsSyxUnavailable = f.lsUnavailable;
    out.demingSyxUnavailable = f.demingUnavailable;
}

void writeBack(records::Session& s, const PageWriteBack& w)
{
    records::StatResults& r = s.stats;
    if (w.frame) {
        records::ReportOptions& o = s.report;
        o.PAGE_FRAME_LEFT = w.frame->left;
        o.PAGE_FRAME_RIGHT = w.frame->right;
        o.PAGE_FRAME_TOP = w.frame->top;
        o.PAGE_FRAME_BOTTOM = w.frame->bottom;
    }
    put(s.settings.MAIN_DIVISIONS, w.mainDivisions);
    put(r.LS_SYX_UNAVAILABLE, w.lsSyxUnavailable);
    put(r.DEMING_SYX_UNAVAILABLE, w.demingSyxUnavailable);
    // The comma joins both assignments into one statement under the if, so intercept and slope
    // always change together.
    if (w.lsLine) r.LS_LINE_INTERCEPT = (*w.lsLine)[0], r.LS_LINE_SLOPE = (*w.lsLine)[1];
    if (w.demingLine) r.DEMING_LINE_INTERCEPT = (*w.demingLine)[0], r.DEMING_LINE_SLOPE = (*w.demingLine)[1];
    put(r.DEMING_LINE_UNAVAILABLE, w.demingLineUnavailable);
    put(r.RESIDUAL_SD, w.residualSd);
    writeRows(r.PAIR_MEAN, w.pairMean);
    writeRows(r.PAIR_DIFF, w.pairDiff);
    writeRows(s.outliers.REL_DIFF, w.relDiff);
    put(s.graphWindow.DIFF_X_MAX_GUIDE, w.diffXGuide);
    put(s.graphWindow.DIFF_Y_MAX_GUIDE, w.diffYGuide);
    put(s.outliers.GRAPH_OUTLIERS_FOUND, w.outliersFound);
}

}  // namespace present::pages

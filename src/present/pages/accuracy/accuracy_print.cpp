// The print modules of the accuracy pages: each prints its page from the
// record it was handed, never from the Session.
#include "core/numeric/number_read.h"
#include "present/scale_rules.h"
#include "present/pages/accuracy/accuracy_page.h"

namespace present::pages::accuracy {

// Turns a print record into the page input, which the two print modules hand to the one shared
// print routine with their own line kind. The pairs, outlier list and bootstrap arrays stay views
// into the record, so it must outlive the input. The engine's figures, the scatter tick texts and
// the title store are left at their empty defaults.
AccuracyPageInput accuracyInput(const AccuracyPageParams& r, AccuracyLine line)
{
    AccuracyPageInput in;
    in.line = line;
    // Element 0 is unused, so a count of 3 takes four elements, 0 to 3. A negative count is read
    // as 0, and the array's size caps the length because first() must not exceed it.
    const std::size_t rows = std::min<std::size_t>(r.PAIRS.size(), std::size_t(std::max(0, r.PAIR_COUNT)) + 1);
    in.pairs = std::span(r.PAIRS).first(rows);
    in.reduced = r.EVAL_OUTLIERS_REMOVED == 1;
    in.outlierList = r.EVAL_OUTLIER_LIST;
    in.outlierCount = r.EVAL_OUTLIER_COUNT;
    in.lambdaText = r.LAMBDA_TEXT;
    in.residualSd = r.RESIDUAL_SD;
    in.diffCopies = {r.PRINT_DIFF_X_MIN, r.PRINT_DIFF_X_MAX, r.PRINT_DIFF_X_DIVISIONS, r.PRINT_DIFF_Y_DIVISIONS,
                     r.PRINT_DIFF_Y_STEP};
    in.residCopies = {r.PRINT_RESID_X_MIN, r.PRINT_RESID_X_MAX, r.PRINT_RESID_X_DIVISIONS, r.PRINT_RESID_Y_DIVISIONS,
                      r.PRINT_RESID_Y_STEP};
    in.scaleX = r.SCALE_X;
    in.scaleY = r.SCALE_Y;
    in.axisDivisions = r.AXIS_DIVISIONS;
    in.decimals = r.DECIMAL_PLACES;
    in.printFileName = r.PRINT_FILE_NAME;
    in.titleOnly = r.TITLE_ONLY;
    in.printGrid = r.PRINT_GRID;
    in.pointMarker = r.POINT_MARKER;
    in.markOutliers = r.MARK_OUTLIERS;
    in.lineLegend = r.PRINT_LINE_LEGEND;
    in.bootLegend = r.BOOT_LEGEND;
    in.bootLinesOption = r.BOOT_LINES_OPTION;
    in.accuracyOn = r.ACCURACY_SWITCH;
    in.dataName = r.DATA_NAME;
    // A never-saved data set names ".HDI" in the working folder.
    in.titleFile = records::sideFilePath(r.DATA_BASE_PATH, "", ".HDI");
    // Unlike the pairs, the bootstrap views are not cut to length; this count bounds the entries
    // in use, from element 1.
    in.replications = r.REPLICATIONS;
    in.bootSlopes = r.BOOT_SLOPES;
    in.bootIntercepts = r.BOOT_INTERCEPTS;
    in.slopeSe = r.SLOPE_SE, in.interceptSe = r.INTERCEPT_SE;
    in.slopeLower = r.SLOPE_LOWER, in.slopeUpper = r.SLOPE_UPPER;
    in.interceptLower = r.INTERCEPT_LOWER, in.interceptUpper = r.INTERCEPT_UPPER;
    return in;
}

void SEIKAKU_KANKEI(const AccuracyPageParams& record, QWidget* dialogOwner)
{
    // The temporary input lasts until the call returns; the sent result is not passed on.
    printAccuracyPage(accuracyInput(record, AccuracyLine::Structural), dialogOwner);
}

void SEIKAKU_KAIKI(const AccuracyPageParams& record, QWidget* dialogOwner)
{
    printAccuracyPage(accuracyInput(record, AccuracyLine::Regression), dialogOwner);
}

}  // namespace present::pages::accuracy

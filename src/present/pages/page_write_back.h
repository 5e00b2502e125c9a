#pragma once
// What a report page leaves in the records. A page draws from the records
// read-only and gives back what it leaves; its one write-back step puts that
// into the records once the drawing is done. A member left empty is a record
// the page does not touch.
#include <array>
#include <optional>
#include <string>
#include <vector>

#include "core/records/session.h"
#include "core/stats/page_stats.h"

namespace present::pages {

// The sheet a preview shows, rounded to whole pixels.
struct PageFrame {
    int left = 0, top = 0, right = 0, bottom = 0;
};

using LinePair = std::array<double, 2>;  // intercept, slope

struct PageWriteBack {
    std::optional<PageFrame> frame;             // PAGE_FRAME_*
    std::optional<std::string> mainDivisions;   // MAIN_DIVISIONS read again from the side file
    std::optional<bool> lsSyxUnavailable;       // LS_SYX_UNAVAILABLE
    std::optional<bool> demingSyxUnavailable;   // DEMING_SYX_UNAVAILABLE
    std::optional<LinePair> lsLine;             // LS_LINE_INTERCEPT, LS_LINE_SLOPE
    std::optional<LinePair> demingLine;         // DEMING_LINE_INTERCEPT, DEMING_LINE_SLOPE
    std::optional<bool> demingLineUnavailable;  // DEMING_LINE_UNAVAILABLE
    std::optional<double> residualSd;           // RESIDUAL_SD
    // Rows 1..n of PAIR_MEAN, PAIR_DIFF and REL_DIFF (held here from 0): the
    // arrays grow to hold them and never shrink, rows above n keep theirs.
    std::optional<std::vector<double>> pairMean, pairDiff, relDiff;
    std::optional<double> diffXGuide, diffYGuide;  // DIFF_X_MAX_GUIDE, DIFF_Y_MAX_GUIDE
    std::optional<int> outliersFound;              // GRAPH_OUTLIERS_FOUND
};

// Both Syx flags of a set of pairs.
void keepSyxFlags(PageWriteBack& out, const stats::SyxFlags& f);

// The write-back step of every page: the only place a page changes a record.
void writeBack(records::Session& s, const PageWriteBack& w);

}  // namespace present::pages

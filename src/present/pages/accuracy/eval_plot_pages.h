#pragma once
// Accuracy report pages 9 and 10: the evaluation pairs' difference plot
// (Y - X against the pair mean, outliers marked by their relative
// difference) and the standardized residuals about the structural line, each
// point at its pair's fitted X. One routine per page for the preview and the
// printed page: the device row says which.
#include <filesystem>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "core/stats/eval_pass.h"

namespace files {
class SettingsStore;
}

namespace present::pages::accuracy {

// Everything the two pages read.
struct EvalPageInput {
    std::span<const stats::PagePair> pairs1;  // 1-based, element 0 unused
    int pairCount = 0;
    std::span<const int> outlierList1;  // 1-based, element 0 unused
    int outlierCount = 0;
    bool outliersRemoved = false;
    // Scale texts: X minimum, X maximum, X divisions, Y divisions, Y step.
    std::string xMin, xMax, xDivisions, yDivisions, yStep;
    std::string lambdaText = "1.00";  // page 10
    int decimals = 0;
    bool switchOn = false;  // the evaluation window's accuracy option
    int markOutliers = 0, pointMarker = 1, printGrid = 0, printFileName = 0;
    int orientation = 1, pageScale = 1, titleOnly = 0;  // as the options hold them
    std::string dataName;
    std::filesystem::path titleFile;
    files::SettingsStore* titleStore = nullptr;  // the session's; none: the page's own
    std::string yMaxText;                        // the main graph's Y maximum text (page 10 on paper)
};

// What a drawing leaves for the preview to store.
struct EvalPageResult {
    bool plotted = false;                 // false in title-only
    std::vector<double> mean, diff, rel;  // per kept pair, in pair order
    int outlierCount = 0;
    bool guidesSet = false;  // page 9
    double xGuide = 0, yGuide = 0;
    bool lineAvailable = false;  // page 10
    double lineIntercept = 0, lineSlope = 0;
};

EvalPageResult drawEvalDifferencePage(platform::Canvas& c, const PageDevice& row, const EvalPageInput& in);
EvalPageResult drawEvalResidualPage(platform::Canvas& c, const PageDevice& row, const EvalPageInput& in);

}  // namespace present::pages::accuracy

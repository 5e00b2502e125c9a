#pragma once
// Accuracy report page 11: the scatter of the evaluation pairs with the
// structural line, the bootstrap replicates' lines when asked for, the
// outliers in red, the tick labels, the statistics block, the axis titles,
// the legend and the title lines. One routine for the preview and the
// printed page: the device row says which.
#include <QString>
#include <array>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/canvas.h"
#include "present/pages/page_device.h"
#include "core/stats/eval_pass.h"
#include "core/stats/page_stats.h"

namespace files {
class SettingsStore;
}

namespace present::pages::accuracy {

struct ScatterPageInput {
    std::span<const stats::PagePair> pairs1;  // 1-based, element 0 unused
    int pairCount = 0;
    std::span<const int> outlierList1;  // 1-based, element 0 unused
    int outlierCount = 0;
    bool outliersRemoved = false;
    std::string lambdaText = "1.00";
    // The figures printed when they are not the page's own (a preview of all
    // pairs prints the stored results).
    std::optional<stats::ScatterStats> printed;
    std::string printedRLabel;  // r's short label with them, as stored
    // The main graph's scale: ends of X and Y and the divisions of both.
    double xMin = 0, xMax = 0, yMin = 0, yMax = 0;
    int divisions = 0;
    std::vector<QString> xTexts, yTexts;  // label texts by division 0..D
    std::string yMaxText;                 // the Y maximum text (preview layout)
    std::string xTitle, yTitle;
    std::span<const double> bootSlopes1, bootIntercepts1;  // 1-based
    int replications = 0;
    std::array<std::string, 4> limitTexts;  // slope lower, upper; intercept lower, upper
    bool switchOn = false;
    int markOutliers = 0, pointMarker = 1, printGrid = 0, printFileName = 0;
    int orientation = 1, pageScale = 1, titleOnly = 0;
    int statsPosition = 1, bootLinesOption = 1, printLineLegend = 0, bootLegend = 0;
    std::string dataName;
    std::filesystem::path titleFile;
    files::SettingsStore* titleStore = nullptr;  // the session's; none: the page's own
};

struct ScatterPageResult {
    std::vector<double> mean, diff, rel;  // per pair on the page
    stats::ScatterStats own;              // the page's statistics of its pairs
};

ScatterPageResult drawEvaluationScatterPage(platform::Canvas& c, const PageDevice& row, const ScatterPageInput& in);

// Label texts of a scale built from its values: the ends and the inner
// values min + k step in the mask of d, as the main window makes its tick
// texts; all empty for d without a mask.
std::vector<QString> scaleLabelTexts(double min, double step, double max, int divisions, int decimals, bool yAxis);

}  // namespace present::pages::accuracy

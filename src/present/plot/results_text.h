#pragma once
// The values of the nine-line results text, line by line, with what each line
// shows: from a calculation just run, or from the kept pairs of the graph
// window's reduced view (the stored results build it from the records).
#include <cstddef>
#include <string>
#include <string_view>

#include "core/stats/calculation.h"
#include "core/stats/reduced_stats.h"

namespace present::plot {

struct ResultsText {
    std::size_t n = 0;
    double meanX = 0.0;
    double meanY = 0.0;
    double r = 0.0;
    std::string pearsonLabel;  // t-test label, may be empty
    bool showRs = false;       // the rs caption alone when false
    double rs = 0.0;
    std::string spearmanLabel;
    double lsIntercept = 0.0;
    double lsSlope = 0.0;
    bool showSyx = false;
    double syx = 0.0;
    bool showStructuralLine = false;  // no line without covariance
    double structuralIntercept = 0.0;
    double structuralSlope = 0.0;
    bool showStructuralSyx = false;  // with the lambda remark
    double structuralSyx = 0.0;
    std::string lambdaText;  // trimmed
};

// The main window's text after a calculation: the labels with their t. rs
// is shown when the calculation computed it and `skipSpearman` is false.
ResultsText resultsText(const stats::Calculation& c, std::string_view lambdaText, bool skipSpearman);

// The graph window's panel of the kept pairs: the spaced labels, and no
// Syx' where the reduced view has none. Empty for a refused set.
ResultsText keptResultsText(const stats::ReducedStatistics& r, std::string_view lambdaText, bool skipSpearman);

}  // namespace present::plot

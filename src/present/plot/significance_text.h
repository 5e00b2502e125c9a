#pragma once
// The texts of a coefficient's t test: the verdict the statistics give as a
// label in the three forms the windows, pages and stored results use.
#include <string>

#include "core/stats/correlation.h"

namespace present::plot {

// t in the picture "######.###", trimmed ("%" leads when it overflows).
std::string tStatisticText(double t);

// "(p<0.01:t=3.771)": the main window's results text, t included.
std::string tTestLabel(const stats::Significance& s);
// "( p<0.01 )": the graph window's panel and the stored results.
std::string spacedLabel(stats::Verdict v);
// "(p<0.01)": the report pages and the stored short results.
std::string compactLabel(stats::Verdict v);
// Each is empty when no test was made.

}  // namespace present::plot
